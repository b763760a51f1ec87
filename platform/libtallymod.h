#pragma once

#include <cstdint>

// The link-data library, a shared library of its own: interconnect chips, their links and routes.

struct qci_data_rec {
  std::int32_t controllerId;  // -1 in a record that is to be skipped
  std::int32_t portId;
  std::int32_t instance;
  std::int32_t paroliCount;
};

struct link_data_rec {
  std::int32_t controllerId;
  std::int32_t portId;
  std::int32_t portNumber;
  std::int32_t rmtCNodeId;
  std::int32_t rmtQNodeId;
  std::int32_t rmtPortId;
  std::int32_t rmtPortNum;
  char status[64];
  char validity[32];
  std::int32_t errTakedownCnt;
  std::int32_t cfgTakedownCnt;
  std::int32_t failedBringupCnt;
  std::int32_t maxErrs;
  std::int32_t avgErrs;
};

struct route_data_rec {
  std::int32_t controllerId;
  std::int32_t portId;
  std::int32_t portNumber;
  char unused[68];
  char clusterMembers[264];
};

static_assert(sizeof(qci_data_rec) == 16 && sizeof(link_data_rec) == 144 &&
              sizeof(route_data_rec) == 344);

#pragma GCC visibility push(default)
extern "C" {

// Gathers the data that the other calls hand out.
void cache_qci_qrsm_data();

// Each gives the number of records. They stay the library's and last until the next gathering.
int get_controller_data(const void** records);
int get_qci_data(const qci_data_rec** records);
int get_link_data(const link_data_rec** records);
int get_route_data(const route_data_rec** records);
}
#pragma GCC visibility pop
