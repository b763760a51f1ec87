#pragma once

#include <memory>
#include <utility>

#include "platform/devices.h"

// Small owners, so that no path out of a function leaks what it opened.

template <auto Release>
struct tkReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

// A library handle that is given back through `Release`.
template <class T, auto Release>
using tkHandle = std::unique_ptr<T, tkReleaseWith<Release>>;

// A file descriptor; false when the open that made it failed.
class tkDescriptor {
 public:
  tkDescriptor() = default;
  explicit tkDescriptor(int opened) : descriptor(opened) {}
  tkDescriptor(tkDescriptor&& other) noexcept : descriptor(other.Release()) {}
  tkDescriptor& operator=(tkDescriptor&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
  }
  ~tkDescriptor() {
    if (*this) platform::close(descriptor);
  }

  explicit operator bool() const { return descriptor >= 0; }
  int Get() const { return descriptor; }
  int Release() { return std::exchange(descriptor, -1); }

 private:
  int descriptor = -1;
};

// Points a member at an object for the length of a scope; it is null afterwards.
template <class T>
class tkScopedPointer {
 public:
  tkScopedPointer(T*& member, T* target) : pointer(member) { pointer = target; }
  tkScopedPointer(const tkScopedPointer&) = delete;
  tkScopedPointer& operator=(const tkScopedPointer&) = delete;
  ~tkScopedPointer() { pointer = nullptr; }

 private:
  T*& pointer;
};
