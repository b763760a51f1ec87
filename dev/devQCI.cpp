/*
 * Finds the optical links that are present by joining three arrays. build_qci_list fetches the
 * arrays, pairs each chip with the links that share its controller id and port id, and has Join
 * build one record for each pair. Join adds the cluster members of the first route that also has
 * the link's port number. FindByPort and Dump read the list that the last build left.
 */
#include "dev/devQCI.h"

#include <algorithm>
#include <span>

#include "platform/libtallymod.h"
#include "tk/tkText.h"

namespace {

constexpr int kSkippedController = -1;
// Compared with the status before devQCIInfo puts it in capitals, so the mixed case matters.
constexpr std::string_view kNotPresent = "Link Not Present";

template <class Record>
std::span<const Record> Records(const Record* array, int count) {
  // A negative count gives an empty span; converted to size_t as it stands, it would be huge.
  return {array, static_cast<std::size_t>(std::max(count, 0))};
}

// Both ids must match, so chips with the same port id on different controllers keep their own
// links and routes.
bool BelongsTo(const qci_data_rec& chip, const auto& record) {
  return record.controllerId == chip.controllerId && record.portId == chip.portId;
}

devQCIInfo Join(const qci_data_rec& chip, const link_data_rec& link,
                std::span<const route_data_rec> routes) {
  devQCIInfo info(chip.portId, chip.controllerId, chip.paroliCount, chip.instance);
  info.SetPortNumber(link.portNumber);
  info.SetRmtCNodeId(link.rmtCNodeId);
  info.SetRmtQNodeId(link.rmtQNodeId);
  info.SetRmtPortId(link.rmtPortId);
  info.SetRmtPortNum(link.rmtPortNum);
  info.SetErrTakedownCnt(link.errTakedownCnt);
  info.SetCfgTakedownCnt(link.cfgTakedownCnt);
  info.SetFailedBringupCnt(link.failedBringupCnt);
  info.SetMaxErrs(link.maxErrs);
  info.SetAvgErrs(link.avgErrs);
  info.SetStatus(tkText::OfField(link.status));
  info.SetValidity(tkText::OfField(link.validity));

  const auto route = std::ranges::find_if(routes, [&](const route_data_rec& each) {
    return BelongsTo(chip, each) && each.portNumber == link.portNumber;
  });
  // A link without a route is still listed, with its cluster members empty.
  if (route != routes.end()) info.SetClusterMbr(tkText::OfField(route->clusterMembers));
  return info;
}

}  // namespace

bool devQCI::build_qci_list() {
  clearOut();
  const void* controllers = nullptr;
  const qci_data_rec* chips = nullptr;
  const link_data_rec* links = nullptr;
  const route_data_rec* routes = nullptr;
  cache_qci_qrsm_data();
  get_controller_data(&controllers);
  const int chipCount = get_qci_data(&chips);
  const int linkCount = get_link_data(&links);
  const int routeCount = get_route_data(&routes);
  // Having no routes is no failure, since they add only the cluster members. The list was cleared
  // above, so it is empty on this return.
  if (chipCount == 0 || linkCount == 0) return false;

  for (const qci_data_rec& chip : Records(chips, chipCount)) {
    if (chip.controllerId == kSkippedController) continue;
    for (const link_data_rec& link : Records(links, linkCount)) {
      if (BelongsTo(chip, link) && tkText::OfField(link.status) != kNotPresent) {
        qciList.push_back(Join(chip, link, Records(routes, routeCount)));
      }
    }
  }
  return true;
}

// The controller id plays no part, so of two chips with the same port id the one listed first
// wins.
const devQCIInfo* devQCI::FindByPort(int portId, int portNumber) const {
  for (const devQCIInfo& link : qciList) {
    if (link.GetPortId() == portId && link.GetPortNumber() == portNumber) return &link;
  }
  return nullptr;
}

void devQCI::Dump() const {
  for (const devQCIInfo& link : qciList) link.Dump();
}
