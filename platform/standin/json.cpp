#include "platform/standin/json.h"

#include <nlohmann/json.hpp>

namespace platform::standin {

// Takes the parser's events and lays the values out in document order.
class JsonBuilder {
 public:
  // `textStore` has room for the whole source, so that views into it stay valid.
  JsonBuilder(std::vector<Json>& valueStore, std::string& textStore)
      : values(valueStore), texts(textStore) {}

  bool null() { return Add(Json::Kind::kNull); }
  bool boolean(bool value) { return Add(Json::Kind::kFlag, value ? 1 : 0); }
  bool number_unsigned(std::uint64_t value) { return Add(Json::Kind::kInteger, value); }
  bool number_float(double, const std::string&) { return Add(Json::Kind::kReal); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool number_integer(std::int64_t value) {
    Add(Json::Kind::kInteger, static_cast<std::uint64_t>(value));
    values.back().negative = value < 0;
    return true;
  }

  bool string(const std::string& value) {
    Add(Json::Kind::kText);
    values.back().text = Keep(value);
    return true;
  }

  bool key(const std::string& name) {
    currentKey = Keep(name);
    return true;
  }

  bool start_object(std::size_t) { return Open(Json::Kind::kObject); }
  bool start_array(std::size_t) { return Open(Json::Kind::kList); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    throw BadDescription("not JSON at byte " + std::to_string(position));
  }

 private:
  bool Add(Json::Kind kind, std::uint64_t bits = 0) {
    Json& value = values.emplace_back();
    value.key = currentKey;
    value.kind = kind;
    value.bits = bits;
    return true;
  }

  bool Open(Json::Kind kind) {
    unclosed.push_back(values.size());
    return Add(kind);
  }

  bool Close() {
    Json& container = values[unclosed.back()];
    container.extent = static_cast<std::uint32_t>(values.size() - unclosed.back());
    currentKey = container.key;
    unclosed.pop_back();
    return true;
  }

  std::string_view Keep(const std::string& text) {
    texts += text;
    return {texts.data() + texts.size() - text.size(), text.size()};
  }

  std::vector<Json>& values;
  std::string& texts;
  std::vector<std::size_t> unclosed;
  std::string_view currentKey;
};

JsonDocument::JsonDocument(std::string_view source) {
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) throw BadDescription("too large");
  // The parser would take a NUL for the end of the file.
  if (source.find('\0') != std::string_view::npos) throw BadDescription("not JSON: holds a NUL");
  texts.reserve(source.size());
  JsonBuilder builder(values, texts);
  nlohmann::json::sax_parse(source.begin(), source.end(), &builder);
}

bool Json::Flag() const {
  Require(Kind::kFlag, "expected true or false");
  return bits != 0;
}

std::string_view Json::Text() const {
  Require(Kind::kText, "expected a text");
  return text;
}

Json::Children Json::Items() const {
  Require(Kind::kList, "expected a list");
  return Children(*this);
}

Json::Children Json::Members() const {
  Require(Kind::kObject, "expected an object");
  return Children(*this);
}

const Json* Json::Find(std::string_view name) const {
  const Json* found = nullptr;  // of a repeated key the last counts, as is usual in JSON
  for (const Json& member : Members()) {
    if (member.key == name) found = &member;
  }
  return found;
}

bool Json::Flag(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr && member->Flag();
}

std::string_view Json::Text(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Text() : "";
}

Json::Children Json::Items(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Items() : Children();
}

Json::Children Json::Members(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Members() : Children();
}

void Json::Reject(std::string_view fault) const {
  if (key.empty()) throw BadDescription(std::string(fault));
  throw BadDescription('"' + std::string(key.substr(0, 100)) + "\": " + std::string(fault));
}

}  // namespace platform::standin
