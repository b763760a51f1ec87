/*
 * Checks the helpers that build location names, split bit fields, name device classes and query
 * processors and disk error counters. The conversions are tested from tables of input and expected
 * result. The host queries first describe their source as JSON in the domain, then ask for entries
 * that are present, absent or unreadable.
 */
#include <climits>
#include <tuple>

#include "tests/support/domain_test.h"
#include "tk/tkClassCode.h"
#include "tk/tkUtils.h"

namespace {

// Arguments that fit no known place shorten the name instead of failing: MakePdistr(2, "A") gives
// a bare "IOSLOT" and MakePdistr_paroli(0) gives nothing. A negative board number is printed as it
// is.
TEST(Locations, NameEachPlaceAndPosition) {
  const std::pair<std::string, const char*> cases[] = {
      {tkUtils::ConvCPUBrd(3, 1), "SB3"},
      {tkUtils::ConvCPU(4, 0, 2), "SB4/P2"},
      {tkUtils::ConvCPU(7, 1, 0), "IO7/P0"},
      {tkUtils::ConvMem(7, 1, 0), "SB7/P0"},
      {tkUtils::ConvMem(-1, 0, 3, 1, 2), "SB-1/P3/B1/D2"},
      {tkUtils::ConvIOCard(3, 1, 1, "A"), "IO3/C3V1"},
      {tkUtils::ConvIOCard(2, 1, 0, "a"), "IO2/C5V0"},
      {tkUtils::ConvParoliCard(1, 2), "IO1/PAR0"},
      {tkUtils::ConvParoliCard(1, 0), "IO1/PAR1"},
      {tkUtils::MakePdistr(1, 12), "SLOT121"},
      {tkUtils::MakePdistr(1, "A"), "IOSLOT2"},
      {tkUtils::MakePdistr(0, "B"), "IOSLOT1"},
      {tkUtils::MakePdistr(2, "A"), "IOSLOT"},
      {tkUtils::MakePdistr(0, "AB"), "IOSLOT"},
      {tkUtils::MakePdistr(3, 1, 2), "DIMM312"},
      {tkUtils::MakePdistr_paroli(3), "PAR1"},
      {tkUtils::MakePdistr_paroli(0), ""},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

// The low five bits are the agent and the rest is the expander: 0x9d is 157, or 4 times 32 plus
// 29. For -1 the sign is kept above, giving -1 and 31.
TEST(Bits, PortIdsSplitWithTheirSign) {
  for (const auto& [port, expander, agent] : {std::tuple{0x9d, 4, 29}, {-1, -1, 31}}) {
    std::pair<int, int> split;
    tkUtils::ConvPortId(port, split.first, split.second);
    EXPECT_EQ(split, std::pair(expander, agent));
  }
}

// Both ends of the range are included: 300 is 100101100 in binary, and bits 2 to 5 are 1011, or
// 11. A negative value or a reversed range gives 0. Positions past the top of an int count as zero
// bits, where a plain shift by 40 would be undefined.
TEST(Bits, ExtractionNeverOverflows) {
  const std::array<int, 4> cases[] = {{300, 2, 5, 11},
                                      {-1, 0, 7, 0},
                                      {300, 5, 2, 0},
                                      {INT_MAX, 0, 30, INT_MAX},
                                      {INT_MAX, 0, 31, INT_MAX},
                                      {INT_MAX, 30, 99, 1},
                                      {INT_MAX, 40, 50, 0}};
  for (const auto& [value, low, high, bits] : cases) {
    EXPECT_EQ(tkUtils::extract_bits(value, low, high), bits) << value << ' ' << low << ' ' << high;
    EXPECT_EQ(tkClassCode::extract_bits(value, low, high), bits);
  }
}

// The base class is the third byte from the right, so the extra high byte in 0x1020300 is ignored.
// 0x13 is the last entry of the name table; 0x14 lies beyond it and falls back to class 0.
TEST(ClassCode, NamesTheClass) {
  const std::pair<int, const char*> cases[] = {
      {0x020000, "Network Controller(Ethernet)"},
      {0x020400, "Network Controller(other)"},
      {0x010400, "Mass Storage Controller(RAID)"},
      {0x010500, "Mass Storage Controller(other)"},
      {0x1020300, "Network Controller(ATM)"},
      {0x060400, "Bridge Device"},
      {0x130000, "Undefined"},
      {0x140101, "Backward Compatible Base Class"},
      {-1, "Backward Compatible Base Class"},
  };
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(tkClassCode(code).GetClassStr(), name);
    EXPECT_EQ(tkClassCode(code).IsBridgeDevice(), code == 0x060400);
  }
}

// An unknown base class clears the code itself too, whereas -5 is kept as the code while its three
// parts are 0.
TEST(ClassCode, KeepsOnlyACodeOfAKnownClass) {
  const auto fields = [](int value) {
    const tkClassCode code(value);
    return std::vector{code.GetClassCode(), code.GetBaseClass(), code.GetSubClass(),
                       code.GetProgIf()};
  };
  EXPECT_THAT(fields(0x0c0310), ElementsAre(0x0c0310, 12, 3, 16));
  EXPECT_THAT(fields(0xff0310), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(fields(-5), ElementsAre(-5, 0, 0, 0));
}

using HostQueries = DomainTest;

TEST_F(HostQueries, NameTheProcessorState) {
  // Processor -1 has the same value as the online processor 0, yet must stay UNKNOWN, as must 4,
  // which has no entry.
  domain.Describe("processors", R"({"0": 2, "1": 1, "2": 5, "3": 4, "-1": 2, "note": "ignored"})");
  const std::pair<int, const char*> cases[] = {{0, "ONLINE"},  {1, "OFFLINE"}, {2, "POWEROFF"},
                                               {3, "UNKNOWN"}, {4, "UNKNOWN"}, {-1, "UNKNOWN"}};
  for (const auto& [id, status] : cases) EXPECT_EQ(tkUtils::CPUStatus(id), status) << id;
}

TEST_F(HostQueries, ReadDiskCountersOrFailWithZeros) {
  // The first of the two matching entries is used, and its missing soft count reads as 0. The
  // entry for instance 1 exists but is unreadable.
  domain.Describe("kstats", R"([
    {"module": "sderr", "values": {"Hard Errors": 4294967295, "Transport Errors": 3}},
    {"module": "sderr", "values": {"Hard Errors": 9}},
    {"module": "sderr", "instance": 1, "unreadable": true, "values": {"Soft Errors": 2}}])");
  const tkKstatHandle kc(kstat_open());
  const auto read = [](kstat_ctl* handle, const char* driver, int instance) {
    // Starting from 7 shows that a failure really writes the zeros.
    unsigned hard = 7, soft = 7, transport = 7;
    const bool found = tkUtils::DiskErrCnts(handle, driver, instance, hard, soft, transport);
    return std::tuple(found, hard, soft, transport);
  };
  const std::tuple failure(false, 0U, 0U, 0U);

  EXPECT_EQ(read(kc.get(), "sd", 0), std::tuple(true, 4294967295U, 0U, 3U));
  EXPECT_EQ(read(kc.get(), "sd", 1), failure);
  EXPECT_EQ(read(kc.get(), "sd", -1), failure);
  EXPECT_EQ(read(kc.get(), "ssd", 0), failure);
  EXPECT_EQ(read(nullptr, "sd", 0), failure);
}

}  // namespace
