#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/standin/json.h"

namespace platform::standin {

// The memory of one model. Its many small texts and arrays are packed together and released at
// once.
class Arena : public std::pmr::monotonic_buffer_resource {
 public:
  template <class T>
  std::span<T> Array(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "no destructor is ever run");
    if (count == 0) return {};
    T* first = std::pmr::polymorphic_allocator<T>(this).allocate(count);
    std::uninitialized_value_construct_n(first, count);
    return {first, count};
  }

  // What `read` makes of each of the values.
  template <class T>
  std::span<T> Array(Json::Children values, const auto& read) {
    const std::span<T> array = Array<T>(values.size());
    auto next = array.begin();
    for (const Json& value : values) *next++ = read(value);
    return array;
  }

  // A copy of the text, with a NUL after it.
  const char* Keep(std::string_view text) {
    char* copy = Array<char>(text.size() + 1).data();
    text.copy(copy, text.size());
    return copy;
  }
};

}  // namespace platform::standin
