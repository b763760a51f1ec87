#include "platform/standin/device_tree.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <utility>

namespace {

using platform::standin::Json;

// Building, walking and releasing the tree all recurse.
constexpr int kGreatestDepth = 1000;

constexpr std::size_t kWordSize = 4;

std::uint32_t HighByteFirst(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// A word may be written signed or unsigned.
std::uint32_t Word(const Json& number) {
  const auto value = number.Number<std::int64_t>();
  if (value < INT32_MIN || value > UINT32_MAX) number.Reject("number out of range");
  return static_cast<std::uint32_t>(value);
}

void AppendWord(std::string& bytes, const Json& number) {
  const std::uint32_t word = Word(number);
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

void AppendText(std::string& bytes, const Json& text) { bytes.append(text.Text()) += '\0'; }

std::string FromHexadecimal(const Json& text) {
  std::string bytes;
  for (std::string_view digits = text.Text(); !digits.empty(); digits.remove_prefix(2)) {
    unsigned char byte = 0;
    const char* pair = digits.data();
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
  return DI_PROP_TYPE_BOOLEAN;
}

unsigned long DeviceNumber(const Json* pair) {
  if (pair == nullptr) return DDI_DEV_T_NONE;
  if (pair->Items().size() != 2) pair->Reject("expected a major and a minor number");
  unsigned long devt = 0;
  for (const Json& number : pair->Items()) {
    devt = devt << platform::kMinorNumberBits | number.Number<std::uint32_t>();
  }
  return devt;
}

unsigned SpecType(const Json* name) {
  if (name == nullptr || name->Text() == "char") return S_IFCHR;
  if (name->Text() == "block") return S_IFBLK;
  name->Reject("expected char or block");
}

std::string DeviceId(const Json* digits) {
  constexpr std::size_t kLengthOffset = 6;
  constexpr std::size_t kHeaderSize = 12;
  if (digits == nullptr || digits->Text().empty()) return {};
  std::string id = FromHexadecimal(*digits);
  if (id.size() < kHeaderSize ||
      id.size() - kHeaderSize < HighByteFirst(id.substr(kLengthOffset, 2))) {
    digits->Reject("shorter than its header says");
  }
  return id;
}

// A name that may be left out or written as null.
std::optional<std::string> NullableText(const Json& object, std::string_view key) {
  const Json* text = object.Find(key);
  if (text == nullptr || text->Is(Json::Kind::kNull)) return std::nullopt;
  return std::string(text->Text());
}

template <class Record>
std::vector<Record> ReadAll(Json::Children values) {
  std::vector<Record> records;
  records.reserve(values.size());
  for (const Json& value : values) records.emplace_back(value);
  return records;
}

}  // namespace

di_prop::di_prop(const Json& json) : name(json.Key()), type(AppendValue(bytes, json)) {
  if (json.Is(Json::Kind::kObject)) {
    type = json.Number("type", type);
    devt = DeviceNumber(json.Find("dev"));
    unreadable = json.Flag("unreadable");
  }
  words.reserve(bytes.size() / kWordSize);
  for (std::string_view rest = bytes; rest.size() >= kWordSize; rest.remove_prefix(kWordSize)) {
    words.push_back(static_cast<int>(HighByteFirst(rest.substr(0, kWordSize))));
  }
}

di_minor::di_minor(const Json& json)
    : name(json.Text("name")),
      devt(DeviceNumber(json.Find("dev"))),
      specType(SpecType(json.Find("spectype"))),
      nodeType(NullableText(json, "nodetype")) {}

di_node::di_node(const Json& json, std::string fullPath, int depth)
    : path(std::move(fullPath)),
      binding(NullableText(json, "binding")),
      driver(NullableText(json, "driver")),
      nodeId(json.Number("nodeid", DI_PROM_NODEID)),
      driverOps(json.Find("driver_ops") != nullptr ? Word(*json.Find("driver_ops")) : 0),
      deviceId(DeviceId(json.Find("devid"))),
      properties(ReadAll<di_prop>(json.Members("props"))),
      promProperties(ReadAll<di_prom_prop>(json.Members("prom"))),
      minors(ReadAll<di_minor>(json.Items("minors"))) {
  if (depth > kGreatestDepth) json.Reject("nested too deeply");
  for (const Json& name : json.Items("compatible")) {
    AppendText(compatible, name);
    ++compatibleCount;
  }
  const Json::Children described = json.Items("children");
  children.reserve(described.size());
  for (const Json& child : described) {
    std::string childPath = depth == 0 ? path : path + '/';
    childPath += child.Text("name");
    children.emplace_back(child, std::move(childPath), depth + 1);
  }
}
