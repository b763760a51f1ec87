/*
 * Feeds syslog text to the tape and DIMM error counters and checks their counts, how they follow a
 * growing or replaced log, and what they do when it cannot be read. Counts and reading place
 * outlive the counter objects, which is why a test can update through one temporary and ask
 * another. ChgSyslogFile is what makes a counter start again from nothing.
 */
#include "tests/support/domain_test.h"
#include "tk/tkDimmerr.h"
#include "tk/tkTaperr.h"

namespace {

using namespace std::string_literals;

class ErrorCounters : public DomainTest {
 protected:
  static constexpr const char* kLog = "/var/adm/messages";

  // The time is set after the write, which would otherwise change it. Tests choose the second
  // because a log is read again only once its time has moved on.
  void Append(const std::string& text, std::time_t when) {
    domain.Append(kLog, text);
    domain.SetModified(kLog, when);
  }

  // What a fresh counter makes of a log, as its dump without the frame.
  template <class Counter>
  std::string Counted(const std::string& log) {
    domain.Write(kLog, log);
    Counter counter;
    counter.ChgSyslogFile(kLog);
    counter.UpdateErrList();
    const std::string dump = StdoutOf([&] { counter.DumpErrList(); });
    // Cuts off the title line and the empty line that closes the dump.
    const std::size_t body = dump.find('\n') + 1;
    return dump.substr(body, dump.size() - body - 1);
  }

  static int TapeZeroAfterRefresh() {
    tkTaperr().UpdateErrList();
    return tkTaperr().ErrCount(0);
  }
};

// A line is taken in pieces of at most 999 characters, each adding at most one count. After 994
// x's, "st(1)" ends exactly at character 999 and "st(2)" opens the next piece, so both count;
// after 995 the closing bracket falls into the next piece and nothing does. The two huge numbers
// are 2 to the power of 32 and of 64, plus one, and must not wrap round to 1.
TEST_F(ErrorCounters, TapeLines) {
  const std::pair<std::string, const char*> cases[] = {
      {"st(0)\nst(128): x\nst(0)", "Key: 0 Value: 2\nKey: 128 Value: 1\n"},
      {"host( +7 x)\n", "Key: 7 Value: 1\n"},
      {"st(1) st(2)\n", "Key: 1 Value: 1\n"},
      {"st(x) st(2)\nst(3\nst()\n", ""},
      {"st(129)\nst(-1)\nst(4294967297)\nst(18446744073709551617)\n", ""},
      {"hidden\0st(1)\nst(2)\n"s, "Key: 2 Value: 1\n"},
      {std::string(994, 'x') + "st(1)st(2)\n", "Key: 1 Value: 1\nKey: 2 Value: 1\n"},
      {std::string(995, 'x') + "st(1)\n", ""},
      {"\n\n" + std::string(999 * 3UL - 4, 'x') + "st(1)\n" + std::string(999 * 3UL - 5, 'x') +
           "st(2)",
       "Key: 2 Value: 1\n"},
      {std::string(999 * 200UL, 'x') + "st(1)\n", "Key: 1 Value: 1\n"},
  };
  for (const auto& [log, counts] : cases) EXPECT_EQ(Counted<tkTaperr>(log), counts) << log;
}

// Leading zeros do not make a new key, so SB01/P02/B0/D03 adds to SB1/P2/B0/D3. Only the first
// "SB" in a line is tried, which is why the one inside "USB" hides the real location after it.
TEST_F(ErrorCounters, DimmLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"ECC on SB1/P2/B0/D3\nSB01/P02/B0/D03, ECC", "Key: SB1/P2/B0/D3 Value: 2\n"},
      {"ECC SB99/P9/B9/D9 SB1/P0/B0/D0\n", "Key: SB99/P9/B9/D9 Value: 1\n"},
      {"ecc SB1/P2/B0/D3\n", ""},
      {"ECC USB SB1/P2/B0/D3\n", ""},
      {"ECC SB1/P2/B0\nECC SB1/P2/B0/D 3\nECC SB1/P-2/B0/D3\n", ""},
      {"ECC SB4294967297/P2/B0/D3\n", ""},
  };
  for (const auto& [log, counts] : cases) EXPECT_EQ(Counted<tkDimmerr>(log), counts) << log;
}

TEST_F(ErrorCounters, NoLineIsLostAtABlockBoundary) {
  std::string log;
  // Indents of 0 to 36 spaces vary the line length, so block ends fall at many different places
  // within a line.
  for (std::size_t i = 0; i < 20000; ++i) log += std::string(i % 37, ' ') + "st(5)\n";
  EXPECT_EQ(Counted<tkTaperr>(log), "Key: 5 Value: 20000\n");
}

TEST_F(ErrorCounters, FollowTheLogThroughGrowthAndRotation) {
  Append("st(0)\nst(0)\n", 100);
  EXPECT_EQ(TapeZeroAfterRefresh(), 2);
  EXPECT_TRUE(tkTaperr().NewErrs());

  Append("st(0)\n", 100);
  EXPECT_EQ(TapeZeroAfterRefresh(), 2) << "the same second: not read yet";
  EXPECT_FALSE(tkTaperr().NewErrs());
  // The line held back at second 100 is read now together with this one, taking the count from 2
  // to 4.
  Append("st(0)\nquiet\n", 101);
  EXPECT_EQ(TapeZeroAfterRefresh(), 4);

  domain.Remove(kLog);
  Append("st(0)\n", 102);
  EXPECT_EQ(TapeZeroAfterRefresh(), 4) << "what a rotated log already holds is not counted";
  Append("st(0)\n", 103);
  EXPECT_EQ(TapeZeroAfterRefresh(), 5);
}

TEST_F(ErrorCounters, EachKindKeepsItsOwnPlaceAndFile) {
  Append("st(0) ECC SB0/P0/B0/D0\n", 100);
  EXPECT_EQ(TapeZeroAfterRefresh(), 1);
  // The other path holds for this one object only: it causes the single warning below and leaves
  // the count of 1 alone.
  tkTaperr("/missing").UpdateErrList();
  tkDimmerr().UpdateErrList();

  EXPECT_EQ(StdoutOf([] {
              tkTaperr().DumpErrList();
              tkDimmerr().DumpErrList();
            }),
            "========== Tape Error Counts ==========\nKey: 0 Value: 1\n\n"
            "========== DIMM Error Counts ==========\nKey: SB0/P0/B0/D0 Value: 1\n\n");
  EXPECT_THAT(Logged(), ElementsAre("warning: Could not open syslog file to collect tape errors"));
}

TEST_F(ErrorCounters, AFailedOpenOrSeekWarnsAndKeepsThePlace) {
  tkDimmerr counter;
  Append("ECC SB0/P0/B0/D0\n", 100);
  counter.UpdateErrList();

  domain.Remove(kLog);
  counter.update(1000);
  // A pipe can be opened but not positioned, hence the second message instead of the first.
  domain.MakePipe(kLog);
  counter.update(1000);
  EXPECT_THAT(Logged(), ElementsAre("warning: Could not open syslog file to collect DIMM errors",
                                    "warning: Could not read syslog file to collect DIMM errors"));

  domain.Remove(kLog);
  // The kept place is the end of the first line, so only the second is new. Starting over would
  // give 3.
  Append("ECC SB0/P0/B0/D0\nECC SB0/P0/B0/D0\n", 101);
  counter.UpdateErrList();
  EXPECT_EQ(counter.ErrCount("SB0/P0/B0/D0"), 2);
}

}  // namespace
