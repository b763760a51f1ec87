#include <stdexcept>

#include "kdt/kdtDevTree.h"
#include "tests/support/domain_test.h"

namespace {

using namespace std::string_literals;

class Snapshot : public DomainTest {
 protected:
  // The root's property "p" as its type and its values.
  std::string Read(const std::string& rootMembers, const char* name = "p") {
    domain.Describe("devtree", '{' + rootMembers + '}');
    kdtDevTree tree;
    tree.Walk();
    kdtProperty::Ptype type{};
    const kdtPvals values = tree.GetPvals(tree.GetDevList().at(0), name, type);
    std::string text = type == kdtProperty::PT_INT ? "int" : "text";
    for (const auto& value : values) text += '|' + kdtTextOf(*value);
    return text;
  }
};

TEST(TypeGuess, TakesPrintableRunsForText) {
  const std::pair<std::string, int> cases[] = {{"", 0},          {"cpu\0"s, 2},  {"cpu", 2},
                                               {"a\0b c\0"s, 2}, {"\0"s, 3},     {"\0\0\0\x1c"s, 1},
                                               {"ab\0\0"s, 1},   {"ab\0\1"s, 1}, {"ab\0\1x"s, 3},
                                               {"caf\xe9", 1},   {"a\x7f", 3},   {"Yh/\0"s, 2}};
  for (const auto& [bytes, type] : cases) {
    const auto* data = reinterpret_cast<const signed char*>(bytes.data());
    EXPECT_EQ(kdtDevTreeBase::prop_type_guess(data, static_cast<int>(bytes.size())), type) << bytes;
  }
  EXPECT_EQ(kdtDevTreeBase::prop_type_guess(nullptr, -1), -1);
}

TEST(TreeNode, AddsCompatibleNamesEvenItsOwn) {
  kdtItem node;
  node.SetCompatNames({"a", "b"});
  node.SetCompatNames(node.GetCompatNames());
  EXPECT_THAT(node.GetCompatNames(), ElementsAre("a", "b", "a", "b"));
}

TEST_F(Snapshot, KernelPropertiesGoByTheirTypeAndPromPropertiesByTheGuess) {
  const struct {
    const char *value, *inKernel, *inProm;
  } cases[] = {
      {"true", "text|true", "text|true"},
      {"[]", "int", "text|true"},
      {"[28, -5, 4294967295]", "int|28|-5|-1", "int|28|-5|-1"},
      {"1633837824", "int|1633837824", "text|abc"},
      {R"(["a", "b"])", "text|a|b", "text|a|b"},
      {R"(["a", ""])", "text|a|", "int|97|0|0"},
      {R"({"bytes": "00ff"})", "int|0|255", "int|0|255"},
      {R"({"bytes": "610062"})", "int|97|0|98", "text|a|b"},
      {R"({"strings": ["x"], "type": 4})", "text|x", "text|x"},
      {R"({"ints": [258], "type": 5})", "int|0|0|1|2", "int|258"},
      {R"({"ints": [258], "type": 6})", "int", "int|258"},
  };
  for (const auto& [value, inKernel, inProm] : cases) {
    EXPECT_EQ(Read(R"("props": {"p": )"s + value + '}'), inKernel) << value;
    EXPECT_EQ(Read(R"("props": {"p": "replaced"}, "prom": {"p": )"s + value + '}'), inProm)
        << value;
  }
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(Snapshot, AnUnreadablePropertyKeepsItsTypeAndIsLogged) {
  const std::string properties = R"({"i": {"ints": [1], "unreadable": true},
      "p": {"strings": ["x"], "unreadable": true}, "b": {"bytes": "01", "unreadable": true},
      "u": {"type": 4, "unreadable": true}})";
  EXPECT_EQ(Read(R"("props": )" + properties + R"(, "prom": )" + properties), "text");
  EXPECT_THAT(
      Logged(),
      ElementsAre("info: bad int property found: i", "info: bad string property found: p",
                  "info: bad byte property found: b", "info: bad int PROM property found: i",
                  "info: bad string PROM property found: p",
                  "info: bad byte PROM property found: b"));
}

TEST_F(Snapshot, AFourByteClockIsAnIntegerEvenWhenItLooksLikeText) {
  EXPECT_EQ(Read(R"("prom": {"clock-frequency": 1500000000})", "clock-frequency"),
            "int|1500000000");
  EXPECT_EQ(Read(R"("prom": {"clock-frequency": "fast"})", "clock-frequency"), "text|fast");
  EXPECT_EQ(Read(R"("prom": {"p": 1500000000})"), "text|Yh/");
}

TEST_F(Snapshot, ListsEachNodeBeforeItsChildrenAndAnswersByPath) {
  domain.Describe("devtree", R"({"children": [
      {"name": "a", "props": {"n": [1, 2], "t": "first"}, "children": [{"name": "b@1"}]},
      {"name": "a", "props": {"n": 3}}]})");
  kdtDevTree tree;
  domain.Describe("devtree", "{}");
  const kdtDevTree later;
  tree.Walk();

  std::vector<std::string> paths;
  for (const kdtItem* node : tree.GetDevList()) paths.push_back(node->GetPhysicalPath());
  EXPECT_THAT(paths, ElementsAre("/", "/a", "/a/b@1", "/a"));

  bool found = false;
  EXPECT_TRUE(tree.GetIntPval("/a", "n", found) == 1 && found);
  EXPECT_TRUE(tree.GetIntPval("/a", "t", found) == 0 && !found);
  EXPECT_TRUE(tree.GetStringPval("/a", "t", found) == "first" && found);
  EXPECT_TRUE(tree.GetStringPval("/b", "t", found).empty() && !found);
  EXPECT_EQ(kdtTextOf(*tree.GetPval("/a", "n")), "1");
  EXPECT_EQ(tree.GetPval("/a", "absent"), nullptr);
}

TEST_F(Snapshot, OneThatCannotBeOpenedWarnsAndHasNoNodes) {
  for (const char* failedCall : {"di_init", "di_prom_init"}) {
    kdtDevTree tree;
    tree.Walk();
    EXPECT_THAT(tree.GetDevList(), IsEmpty());
    EXPECT_EQ(StdoutOf([&] { tree.Dump(); }), "");
    EXPECT_THAT(Logged(), ElementsAre("warning: Unable to initialize a kernel device tree",
                                      "warning: "s + failedCall + "() failed"));
    domain.Describe("devtree", R"({"prom_unavailable": true})");
  }
}

TEST_F(Snapshot, AnExceptionEndsTheWalkAndComesOutAfterIt) {
  struct Failing : kdtDevTreeBase {
    int HandleNode(di_node*, void*) override {
      ++visits;
      throw std::runtime_error("no room");
    }
    int visits = 0;
  };
  domain.Describe("devtree", R"({"children": [{}]})");
  Failing tree;
  EXPECT_THROW(tree.Walk(), std::runtime_error);
  EXPECT_EQ(tree.visits, 1);
}

TEST_F(Snapshot, ABadDescriptionIsRefusedWhole) {
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += R"({"children": [)";
  for (int i = 0; i < 50000; ++i) deep += "]}";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"props": {"p": 4294967296}})", R"("p": number out of range)"},
      {R"({"props": {"p": [1, "a"]}})", R"("p": expected a whole number)"},
      {R"({"prom": {"p": false}})", R"("p": a property cannot be false)"},
      {R"({"prom": {"p": {"bytes": "0g"}}})", R"("bytes": expected pairs of hexadecimal digits)"},
      {R"({"prom": {"p": {"bytes": "012"}}})", R"("bytes": expected pairs of hexadecimal digits)"},
      {R"({"minors": [{"dev": [1]}]})", R"("dev": expected a major and a minor number)"},
      {R"({"devid": "69640001000300027364000001"})", R"("devid": shorter than its header says)"},
      {deep, R"("children": nested too deeply)"},
  };
  for (const auto& [json, fault] : cases) {
    domain.Describe("devtree", json);
    EXPECT_EQ(StderrOf([] { EXPECT_EQ(di_init("/", DINFOCPYALL), DI_NODE_NIL); }),
              "tallymod: platform/devtree.json: "s + fault + '\n');
  }
}

}  // namespace
