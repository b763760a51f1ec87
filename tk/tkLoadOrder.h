#pragma once

// The init_priority of each static object: they are constructed in this order, whatever the linker
// would choose, and destroyed in the reverse.
namespace tkLoadOrder {

inline constexpr int kLog = 1000;
inline constexpr int kEnclosures = 1001;
inline constexpr int kTapeErrors = 1002;
inline constexpr int kDimmErrors = 1003;
inline constexpr int kCardXRef = 1004;
inline constexpr int kManager = 1005;

}  // namespace tkLoadOrder
