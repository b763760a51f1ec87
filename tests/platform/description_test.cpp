#include "platform/host.h"
#include "tests/support/domain_test.h"
#include "tk/tkUtils.h"

namespace {

using namespace std::string_literals;

class Description : public DomainTest {
 protected:
  static bool StatisticsOpen() { return tkKstatHandle(kstat_open()) != nullptr; }
};

TEST_F(Description, AMissingFileIsSilentAndABadOneGetsOneLine) {
  EXPECT_EQ(StderrOf([] { EXPECT_FALSE(StatisticsOpen()); }), "");

  const std::pair<std::string, const char*> cases[] = {
      {"{}", "expected a list"},
      {"[5]", "expected an object"},
      {std::string(100000, '[') + std::string(100000, ']'), "expected an object"},
      {R"([{"module": 5}])", R"("module": expected a text)"},
      {R"([{"instance": 1.5}])", R"("instance": expected a whole number)"},
      {R"([{"instance": 2147483648}])", R"("instance": number out of range)"},
      {R"([{"instance": -2147483649}])", R"("instance": number out of range)"},
      {R"([{"values": {"a\nb": -1}}])", R"("a?b": number out of range)"},
      {R"([{"module": "m"}, 5])", "expected an object"},
      {R"([{"unreadable": 1}])", R"("unreadable": expected true or false)"},
  };
  for (const auto& [json, fault] : cases) {
    domain.Describe("kstats", json);
    EXPECT_EQ(StderrOf([] { EXPECT_FALSE(StatisticsOpen() || StatisticsOpen()); }),
              "tallymod: platform/kstats.json: "s + fault + '\n');
  }

  domain.Remove("/platform/kstats.json");
  domain.MakePipe("/platform/kstats.json");
  EXPECT_EQ(StderrOf([] { EXPECT_FALSE(StatisticsOpen()); }),
            "tallymod: platform/kstats.json: not a regular file\n");
}

TEST_F(Description, ASyntaxErrorIsPlacedByLineAndColumn) {
  const std::pair<std::string, const char*> cases[] = {
      {"[{", "line 1, column 3: syntax error"},
      {"[]\0x"s, "line 1, column 3: unexpected NUL"},
      {"", "line 1, column 1: syntax error"},
      {"[\n  {},\n  {},\n]", "line 4, column 1: syntax error"},
      {"[{}}", "line 1, column 4: syntax error"},
      {"[{\n  \"a\" 1\n}]", "line 2, column 7: syntax error"},
      {"[{\n  \"a\": \"open\n}]", "line 2, column 13: syntax error"},
      {"[\n1e999]", "line 2, column 5: number overflow"},
      {R"([{"a": 01}])", "line 1, column 9: syntax error"},
      {R"([{"a": truth}])", "line 1, column 11: syntax error"},
      {R"([{"a": "\ud800"}])", "line 1, column 15: syntax error"},
      {"[{\"a\": \"\xff\"}]", "line 1, column 9: syntax error"},
      {R"([{"a": "cut\)", "line 1, column 13: syntax error"},
  };
  for (const auto& [json, fault] : cases) {
    domain.Describe("kstats", json);
    EXPECT_THAT(
        Lines(StderrOf([] { EXPECT_FALSE(StatisticsOpen() || StatisticsOpen()); })),
        ElementsAre(testing::StartsWith("tallymod: platform/kstats.json: not JSON at "s + fault)));
  }
}

TEST_F(Description, AChangeOfTheSameSizeAndTimeIsSeenAndSparesOpenHandles) {
  const auto openWith = [&](const std::string& count) {
    domain.Describe("kstats", R"([{"module": "m", "values": {"n": )" + count + "}}]");
    domain.SetModified("/platform/kstats.json", 100);
    return tkKstatHandle(kstat_open());
  };
  const tkKstatHandle before = openWith("1");
  const tkKstatHandle after = openWith("2");

  EXPECT_EQ(*kstat_data_lookup(kstat_lookup(before.get(), "m", 0, nullptr), "n"), 1U);
  EXPECT_EQ(*kstat_data_lookup(kstat_lookup(after.get(), "m", 0, nullptr), "n"), 2U);
}

TEST_F(Description, EscapesAndEveryKindOfNumberAreRead) {
  domain.Describe("kstats",
                  "\xef\xbb\xbf\r\n\t"
                  R"([{"other": [1.5e-3, 99999999999999999999, [], {}],
      "module": "\u00e9 \"é\\", "instance": -0, "values": {"\u006e": 4294967295}}] )");
  const tkKstatHandle kc(kstat_open());
  ASSERT_TRUE(kc);
  const kstat_record* record = kstat_lookup(kc.get(), R"(é "é\)", 0, nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*kstat_data_lookup(record, "n"), 4294967295U);
}

TEST_F(Description, HostAnswersAreCutToFitAndFailWhenLeftOut) {
  domain.Describe("host", R"({"hostname": "dom-a", "unknown": [null]})");
  char answer[4] = "";
  EXPECT_EQ(platform::sysinfo(platform::SI_HOSTNAME, answer, sizeof answer), 0);
  EXPECT_STREQ(answer, "dom");
  EXPECT_EQ(platform::sysinfo(platform::SI_RELEASE, answer, sizeof answer), -1);
}

}  // namespace
