/*
 * Turns a JSON description into a tree of nodes, properties and minor nodes whose memory belongs
 * to one arena. The constructor at the end starts a reader at the top value, and the reader calls
 * itself for the children, carrying the path along. A property value is first written out as
 * bytes, high byte first, and its words are then read back from those bytes, so that both views
 * agree whatever the byte order of the host. Input that does not fit is rejected through the JSON
 * value at fault.
 */
#include "platform/standin/device_tree.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace platform::standin {
namespace {

// Building the tree and walking it both recurse.
constexpr int kGreatestDepth = 1000;

// The bytes 01 02 give 258. The cast to unsigned char keeps a byte above 127 from being
// sign-extended over the bytes before it.
std::uint32_t HighByteFirst(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// A word may be written signed or unsigned.
std::uint32_t Word(const Json& number) {
  // Read in 64 bits so that both ranges fit. Then -1 and 4294967295 give the same word.
  const auto value = number.Number<std::int64_t>();
  if (value < INT32_MIN || value > UINT32_MAX) number.Reject("number out of range");
  return static_cast<std::uint32_t>(value);
}

// The number 258 is appended as 00 00 01 02, which HighByteFirst turns back into 258.
void AppendWord(std::string& bytes, const Json& number) {
  const std::uint32_t word = Word(number);
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

// The NUL ends each text, so a list becomes one block of texts laid end to end.
void AppendText(std::string& bytes, const Json& text) { bytes.append(text.Text()) += '\0'; }

std::string FromHexadecimal(const Json& text) {
  std::string bytes;
  for (std::string_view digits = text.Text(); !digits.empty(); digits.remove_prefix(2)) {
    unsigned char byte = 0;
    const char* pair = digits.data();
    // The size is tested first, so an odd last digit is never read as a pair. In "1g" the
    // conversion stops after one digit, which the end pointer shows.
    if (digits.size() < 2 || std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
      text.Reject("expected pairs of hexadecimal digits");
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// Appends a value, in any of its forms, and gives the type code of that form.
int AppendValue(std::string& bytes, const Json& value) {
  const auto appendAll = [&](const Json& values, auto append, int type) {
    if (!values.Is(Json::Kind::kList)) {
      append(bytes, values);
    } else {
      for (const Json& item : values.Items()) append(bytes, item);
    }
    return type;
  };

  if (value.Is(Json::Kind::kFlag)) {
    if (!value.Flag()) value.Reject("a property cannot be false");
    return DI_PROP_TYPE_BOOLEAN;
  }
  if (!value.Is(Json::Kind::kObject)) {
    // The first item decides the form of the whole list. An empty list has no first item and
    // becomes an integer property without bytes.
    const bool listed = value.Is(Json::Kind::kList) && !value.Items().empty();
    return (listed ? *value.Items().begin() : value).Is(Json::Kind::kText)
               ? appendAll(value, AppendText, DI_PROP_TYPE_STRING)
               : appendAll(value, AppendWord, DI_PROP_TYPE_INT);
  }
  if (const Json* ints = value.Find("ints")) return appendAll(*ints, AppendWord, DI_PROP_TYPE_INT);
  if (const Json* texts = value.Find("strings")) {
    return appendAll(*texts, AppendText, DI_PROP_TYPE_STRING);
  }
  if (const Json* digits = value.Find("bytes")) {
    bytes += FromHexadecimal(*digits);
    return DI_PROP_TYPE_BYTE;
  }
  // An object with none of the three keys appends nothing and counts as a boolean property, like a
  // plain true.
  return DI_PROP_TYPE_BOOLEAN;
}

unsigned long DeviceNumber(const Json* pair) {
  if (pair == nullptr) return DDI_DEV_T_NONE;
  if (pair->Items().size() != 2) pair->Reject("expected a major and a minor number");
  unsigned long devt = 0;
  for (const Json& number : pair->Items()) {
    // The major number comes first and is shifted up to make room: the pair 5, 2 gives 5 <<
    // kMinorNumberBits | 2.
    devt = devt << kMinorNumberBits | number.Number<std::uint32_t>();
  }
  return devt;
}

unsigned SpecType(const Json* name) {
  if (name == nullptr || name->Text() == "char") return S_IFCHR;
  if (name->Text() == "block") return S_IFBLK;
  name->Reject("expected char or block");
}

class TreeReader {
 public:
  explicit TreeReader(Arena& memory) : arena(memory) {}

  // The braced initialisers run in the order written, so the node's own path is kept before the
  // children extend the shared buffer. The array of children gets its place before the first child
  // is read, which keeps siblings adjacent even though their descendants use the same arena.
  di_node Node(const Json& json, int depth) {
    if (depth > kGreatestDepth) json.Reject("nested too deeply");
    const std::size_t parentLength = path.size();
    // The root adds nothing to the buffer, so its child "a" becomes "/a" and not "//a", and a
    // child "b" of that becomes "/a/b".
    if (depth > 0) path.append("/").append(json.Text("name"));

    const Json::Children compatible = json.Items("compatible");
    const Json* driverOps = json.Find("driver_ops");
    const di_node node{
        .path = depth > 0 ? arena.Keep(path) : "/",
        .binding = NullableText(json.Find("binding")),
        .driver = NullableText(json.Find("driver")),
        .deviceId = DeviceId(json.Find("devid")),
        .compatible = Block(compatible),
        .compatibleCount = static_cast<int>(compatible.size()),
        .nodeId = json.Number("nodeid", DI_PROM_NODEID),
        .driverOps = driverOps != nullptr ? Word(*driverOps) : 0,
        .properties = Properties<di_prop>(json.Members("props")),
        .promProperties = Properties<di_prom_prop>(json.Members("prom")),
        .minors = arena.Array<di_minor>(json.Items("minors"),
                                        [&](const Json& minor) { return Minor(minor); }),
        .children = arena.Array<di_node>(
            json.Items("children"), [&](const Json& child) { return Node(child, depth + 1); })};
    // Cuts this node's name off again, so that the next sibling starts from the parent's path.
    path.resize(parentLength);
    return node;
  }

 private:
  template <class Record>
  std::span<Record> Properties(Json::Children members) {
    return arena.Array<Record>(members,
                               [&](const Json& member) { return Record{Property(member)}; });
  }

  di_prop Property(const Json& json) {
    bytes.clear();
    const int typeOfForm = AppendValue(bytes, json);
    // Counts whole words: six bytes give one word, and the last two bytes appear in the byte view
    // alone.
    const std::span<int> words = arena.Array<int>(bytes.size() / kWordSize);
    for (std::size_t i = 0; i < words.size(); ++i) {
      words[i] = static_cast<int>(HighByteFirst({&bytes[i * kWordSize], kWordSize}));
    }
    // Options can be given in the object form alone. There, a "type" replaces the type code that
    // the form of the value implies.
    const bool hasOptions = json.Is(Json::Kind::kObject);
    return {.name = arena.Keep(json.Key()),
            .bytes = {arena.Keep(bytes), bytes.size()},
            .words = words.data(),
            .devt = DeviceNumber(hasOptions ? json.Find("dev") : nullptr),
            .type = hasOptions ? json.Number("type", typeOfForm) : typeOfForm,
            .unreadable = hasOptions && json.Flag("unreadable")};
  }

  di_minor Minor(const Json& json) {
    return {.name = arena.Keep(json.Text("name")),
            .nodeType = NullableText(json.Find("nodetype")),
            .devt = DeviceNumber(json.Find("dev")),
            .specType = SpecType(json.Find("spectype"))};
  }

  const char* Block(Json::Children texts) {
    bytes.clear();
    for (const Json& text : texts) AppendText(bytes, text);
    return arena.Keep(bytes);
  }

  // A name that may be left out or written as null.
  const char* NullableText(const Json* text) {
    return text == nullptr || text->Is(Json::Kind::kNull) ? nullptr : arena.Keep(text->Text());
  }

  const char* DeviceId(const Json* digits) {
    constexpr std::size_t kLengthOffset = 6;
    constexpr std::size_t kHeaderSize = 12;
    if (digits == nullptr || digits->Text().empty()) return nullptr;
    const std::string id = FromHexadecimal(*digits);
    // The size of the header is tested first, since the unsigned subtraction would wrap for a
    // shorter id. A stated length of 8 needs at least 20 bytes in total.
    if (id.size() < kHeaderSize ||
        id.size() - kHeaderSize < HighByteFirst(id.substr(kLengthOffset, 2))) {
      digits->Reject("shorter than its header says");
    }
    return arena.Keep(id);
  }

  Arena& arena;
  std::string path;   // of the node being read; empty for the root
  std::string bytes;  // of the value being read
};

}  // namespace

// The root is given its place in the arena first and filled in afterwards. The arena must stay
// declared before it, because members are initialised in order of declaration.
DeviceTree::DeviceTree(const Json& top)
    : root(arena.Array<di_node>(1).data()), promUnavailable(top.Flag("prom_unavailable")) {
  *root = TreeReader(arena).Node(top, 0);
}

}  // namespace platform::standin
