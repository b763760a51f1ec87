// Reads a JsonDocument. The punctuation, plain texts and whole numbers that make up nearly all of a
// description are scanned in place; the JSON library decodes or judges every other token. Given the
// whole of a large domain, it took two fifths of a build.

#include <nlohmann/json.hpp>

#include "platform/standin/json.h"

namespace platform::standin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kUsualBytesPerValue = 12;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

bool StandsForItself(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= ' ' && byte <= '~' && c != '"' && c != '\\';
}

bool EndsWord(char c) { return c == ',' || c == '}' || c == ']' || c == '\0' || IsSpace(c); }

}  // namespace

// The source's terminating NUL stops every scan, so none checks for the end.
class JsonReader {
 public:
  JsonReader(const std::string& text, std::vector<Json>& valueStore,
             std::forward_list<std::string>& textStore)
      : source(text), at(text.c_str()), values(valueStore), decodedTexts(textStore) {}

  void ReadAll() {
    if (source.starts_with(kByteOrderMark)) at += kByteOrderMark.size();
    do {
      Json& value = Begin();
      if (Take('{')) {
        if (Open(value, Json::Kind::kObject)) continue;
      } else if (Take('[')) {
        if (Open(value, Json::Kind::kList)) continue;
      } else {
        ReadScalar(value);
      }
      while (!unclosed.empty() && !Take(',')) Close();
    } while (!unclosed.empty());
    SkipSpace();
    if (at != source.end()) Fail(at);
  }

 private:
  // Adds the next value, so far with only its key.
  Json& Begin() {
    std::string_view key;
    if (!unclosed.empty()) key = Innermost().Is(Json::Kind::kList) ? Innermost().key : ReadKey();
    Json& value = values.emplace_back();
    value.key = key;
    return value;
  }

  // Whether there is anything inside.
  bool Open(Json& container, Json::Kind kind) {
    container.kind = kind;
    if (Take(Closer(container))) return false;
    unclosed.push_back(values.size() - 1);
    return true;
  }

  void Close() {
    if (!Take(Closer(Innermost()))) Fail(at);
    Innermost().extent = static_cast<std::uint32_t>(values.size() - unclosed.back());
    unclosed.pop_back();
  }

  void ReadScalar(Json& value) {
    if (*at == '"') {
      value.kind = Json::Kind::kText;
      value.text = ReadText();
      return;
    }
    const char* start = at;
    while (!EndsWord(*at)) ++at;
    const std::string_view word(start, at);
    if (ReadInteger(word, value)) {
      value.kind = Json::Kind::kInteger;
    } else if (word == "true" || word == "false") {
      value.kind = Json::Kind::kFlag;
      value.bits = word == "true" ? 1 : 0;
    } else if (word != "null") {
      if (!nlohmann::json::parse(word, nullptr, false).is_number()) Fail(start);
      value.kind = Json::Kind::kReal;
    }
  }

  static bool ReadInteger(std::string_view word, Json& value) {
    const std::string_view digits = word.substr(word.starts_with('-') ? 1 : 0);
    if (digits.size() > 1 && digits.front() == '0') return false;
    if (digits.size() == word.size()) return ReadWhole(word, value.bits);
    std::int64_t number = 0;
    const bool read = ReadWhole(word, number);
    value.bits = static_cast<std::uint64_t>(number);
    value.negative = number < 0;
    return read;
  }

  std::string_view ReadKey() {
    SkipSpace();
    if (*at != '"') Fail(at);
    const std::string_view key = ReadText();
    if (!Take(':')) Fail(at);
    return key;
  }

  std::string_view ReadText() {
    const char* quote = at;
    const char* end = quote + 1;
    while (StandsForItself(*end)) ++end;
    if (*end != '"') return DecodeText();
    at = end + 1;
    return {quote + 1, end};
  }

  std::string_view DecodeText() {
    const char* quote = at;
    for (++at; *at != '"'; ++at) {
      if (*at == '\\') ++at;
      if (*at == '\0') Fail(quote);
    }
    const auto text = nlohmann::json::parse(quote, ++at, nullptr, false);
    if (!text.is_string()) Fail(quote);
    return decodedTexts.emplace_front(text.get_ref<const std::string&>());
  }

  void SkipSpace() {
    const char* next = at;
    while (IsSpace(*next)) ++next;
    at = next;
  }

  bool Take(char wanted) {
    SkipSpace();
    if (*at != wanted) return false;
    ++at;
    return true;
  }

  Json& Innermost() { return values[unclosed.back()]; }
  static char Closer(const Json& container) { return container.Is(Json::Kind::kList) ? ']' : '}'; }

  [[noreturn]] void Fail(const char* where) const {
    throw BadDescription("not JSON at byte " + std::to_string(where - source.data() + 1));
  }

  std::string_view source;
  const char* at;
  std::vector<Json>& values;
  std::forward_list<std::string>& decodedTexts;
  std::vector<std::size_t> unclosed;  // the containers that `at` is within, outermost first
};

JsonDocument::JsonDocument(const std::string& source) {
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) throw BadDescription("too large");
  values.reserve(source.size() / kUsualBytesPerValue);
  JsonReader(source, values, decodedTexts).ReadAll();
}

}  // namespace platform::standin
