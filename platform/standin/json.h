#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::standin {

// What is wrong with a description file.
class BadDescription : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One value of a JsonDocument, which owns it. Asking a value for what it is not throws
// BadDescription, so a reader states the format and gets the checking with it.
class Json {
 public:
  enum class Kind : std::uint8_t { kNull, kFlag, kInteger, kReal, kText, kList, kObject };
  class Children;

  bool Is(Kind wanted) const { return kind == wanted; }

  // The value's name in the object that holds it.
  std::string_view Key() const { return key; }

  bool Flag() const;
  std::string_view Text() const;
  Children Items() const;
  Children Members() const;  // in the order written

  template <std::integral T>
  T Number() const {
    Require(Kind::kInteger, "expected a whole number");
    const bool fits = negative ? static_cast<std::int64_t>(bits) >= Lowest<T>()
                               : bits <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!fits) Reject("number out of range");
    return static_cast<T>(bits);
  }

  // Members of an object. One that is left out is null, or reads as false, empty or `fallback`.
  const Json* Find(std::string_view name) const;
  bool Flag(std::string_view name) const;
  std::string_view Text(std::string_view name) const;
  Children Items(std::string_view name) const;
  Children Members(std::string_view name) const;

  template <std::integral T>
  T Number(std::string_view name, T fallback = 0) const {
    const Json* member = Find(name);
    return member != nullptr ? member->Number<T>() : fallback;
  }

  [[noreturn]] void Reject(std::string_view fault) const;

 private:
  friend class JsonReader;

  template <std::integral T>
  static constexpr std::int64_t Lowest() {
    return std::numeric_limits<T>::min();
  }

  void Require(Kind wanted, std::string_view fault) const {
    if (kind != wanted) Reject(fault);
  }

  std::string_view key;  // an item of a list has the list's
  std::string_view text;
  std::uint64_t bits = 0;
  std::size_t extent = 1;  // this value and all within it, which follow it in the document
  Kind kind = Kind::kNull;
  bool negative = false;
};

// The values directly within a list or object, for a range-based loop.
class Json::Children {
 public:
  struct Iterator {
    const Json& operator*() const { return *at; }
    void operator++() { at += at->extent; }
    bool operator==(const Iterator&) const = default;

    const Json* at = nullptr;
  };

  Children() = default;
  explicit Children(const Json& parent) : first{&parent + 1}, last{&parent + parent.extent} {}

  Iterator begin() const { return first; }
  Iterator end() const { return last; }
  bool empty() const { return first == last; }

  std::size_t size() const {
    std::size_t count = 0;
    for (Iterator child = first; child != last; ++child) ++count;
    return count;
  }

 private:
  Iterator first;
  Iterator last;
};

// A parsed file, held as one flat array: members keep their order, an object of 20,000 members
// costs no more than a list, and no depth of nesting can overflow the stack.
class JsonDocument {
 public:
  // Throws BadDescription, with the line and column, when the source is not JSON.
  explicit JsonDocument(std::string_view source);
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  const Json& Top() const { return values.front(); }

 private:
  friend class JsonReader;

  std::vector<Json> values;
  std::deque<std::string> texts;  // which the values' keys and texts point into
};

}  // namespace platform::standin
