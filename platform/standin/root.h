#pragma once

#include <string>

namespace platform::standin {

// The init_priority of the stand-in's static objects: the earliest there is, so that the system's
// own static objects can call the platform while they are constructed and destroyed.
inline constexpr int kFirst = 101;

// The absolute path of the described domain, fixed at load; empty when there is none.
const std::string& Root();

inline bool Described() { return !Root().empty(); }

}  // namespace platform::standin
