// Fills a JsonDocument from the JSON library's parse of a whole file.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/standin/json.h"

namespace platform::standin {
namespace {

// The library's message without the exception id and the place that it begins with.
std::string_view Reason(std::string_view message) {
  for (const std::string_view separator : {"] ", ": "}) {
    const std::size_t at = message.find(separator);
    if (at != std::string_view::npos) message.remove_prefix(at + separator.size());
  }
  return message;
}

}  // namespace

// Takes the library's events, each of which answers whether the parse is to go on.
class JsonReader final : public nlohmann::json::json_sax_t {
 public:
  JsonReader(std::string_view text, JsonDocument& toFill)
      : source(text), values(toFill.values), texts(toFill.texts) {}

  void ReadAll() {
    nlohmann::json::sax_parse(source, this);
    // The library takes a NUL for the end of the file.
    if (const std::size_t nul = source.find('\0'); nul != std::string_view::npos) {
      Fail(nul, "unexpected NUL");
    }
  }

  bool null() override { return Add(Kind::kNull); }
  bool boolean(bool flag) override { return Add(Kind::kFlag, flag ? 1 : 0); }
  bool number_unsigned(std::uint64_t number) override { return Add(Kind::kInteger, number); }
  bool number_float(double, const std::string&) override { return Add(Kind::kReal); }
  bool binary(binary_t&) override { return true; }  // JSON has no such values

  bool number_integer(std::int64_t number) override {
    Add(Kind::kInteger, static_cast<std::uint64_t>(number));
    values.back().negative = number < 0;
    return true;
  }

  bool string(std::string& text) override {
    Add(Kind::kText);
    values.back().text = texts.emplace_back(text);
    return true;
  }

  bool key(std::string& name) override {
    lastKey = texts.emplace_back(name);
    return true;
  }

  bool start_object(std::size_t) override { return Open(Kind::kObject); }
  bool start_array(std::size_t) override { return Open(Kind::kList); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t bytesRead, const std::string&,
                   const nlohmann::json::exception& error) override {
    Fail(bytesRead - 1, Reason(error.what()));
  }

 private:
  using Kind = Json::Kind;

  bool Add(Kind kind, std::uint64_t bits = 0) {
    Json value;
    value.key = !unclosed.empty() && Innermost().Is(Kind::kList) ? Innermost().key : lastKey;
    value.kind = kind;
    value.bits = bits;
    values.push_back(value);
    return true;
  }

  bool Open(Kind kind) {
    Add(kind);
    unclosed.push_back(values.size() - 1);
    return true;
  }

  bool Close() {
    Innermost().extent = values.size() - unclosed.back();
    unclosed.pop_back();
    return true;
  }

  Json& Innermost() { return values[unclosed.back()]; }

  // The place is counted here because the library names none for a number that overflows, and
  // gives column 0 for a fault at the end of a line.
  [[noreturn]] void Fail(std::size_t offset, std::string_view reason) const {
    const std::string_view before = source.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    throw BadDescription("not JSON at line " +
                         std::to_string(std::ranges::count(before, '\n') + 1) + ", column " +
                         std::to_string(offset - lineStart + 1) + ": " + std::string(reason));
  }

  std::string_view source;
  std::vector<Json>& values;
  std::deque<std::string>& texts;
  std::string_view lastKey;
  std::vector<std::size_t> unclosed;  // the containers being read, outermost first
};

JsonDocument::JsonDocument(std::string_view source) { JsonReader(source, *this).ReadAll(); }

}  // namespace platform::standin
