#pragma once

#include <ctime>

// The attachment points of dynamic reconfiguration.

// The texts belong to the library and last until the next listing.
struct cfga_list_data {
  const char* logicalId;
  const char* physicalId;
  const char* pointClass;
  const char* occupantType;
  const char* info;
  int receptacleState;
  int occupantState;
  int condition;
  int busy;
  std::time_t statusTime;  // -1 when there is none
};

namespace platform {

inline constexpr int kConfigOk = 0;
inline constexpr int kListAllPoints = 4;

}  // namespace platform

// Gives kConfigOk or an error code. The caller frees `*records` and `*errorText`, where set.
int config_list_ext(int idCount, const char* const* ids, cfga_list_data** records, int* count,
                    const char* hardwareOptions, const char* listingOptions, char** errorText,
                    int flags);

const char* config_strerror(int code);
