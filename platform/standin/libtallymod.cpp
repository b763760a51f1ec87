/*
 * Serves the interconnect's chips, links and routes from platform/links.json. cache_qci_qrsm_data
 * begins a round, and the next getter has the file looked at again; later getters in that round
 * reuse the model. The arrays handed out belong to the model, so a pointer lasts only until a
 * getter in some later round finds the file changed. The round counter is shared, so other sources
 * can begin that round too.
 */
#include "platform/libtallymod.h"

#include <vector>

#include "platform/standin/source.h"

namespace standin = platform::standin;

namespace {

using standin::Json;

qci_data_rec ReadChip(const Json& json) {
  return {.controllerId = json.Number<int>("controllerId"),
          .portId = json.Number<int>("portId"),
          .instance = json.Number<int>("instance"),
          .paroliCount = json.Number<int>("paroliCount")};
}

// A link or route record with the three numbers that say which link it is about.
template <class Record>
Record ReadAboutLink(const Json& json) {
  // The empty braces keep fields that no reader fills from being left uninitialised.
  Record record{};
  record.controllerId = json.Number<int>("controllerId");
  record.portId = json.Number<int>("portId");
  record.portNumber = json.Number<int>("portNumber");
  return record;
}

link_data_rec ReadLink(const Json& json) {
  auto link = ReadAboutLink<link_data_rec>(json);
  link.rmtCNodeId = json.Number<int>("rmtCNodeId");
  link.rmtQNodeId = json.Number<int>("rmtQNodeId");
  link.rmtPortId = json.Number<int>("rmtPortId");
  link.rmtPortNum = json.Number<int>("rmtPortNum");
  standin::CopyText(json.Text("status"), link.status);
  standin::CopyText(json.Text("validity"), link.validity);
  link.errTakedownCnt = json.Number<int>("errTakedownCnt");
  link.cfgTakedownCnt = json.Number<int>("cfgTakedownCnt");
  link.failedBringupCnt = json.Number<int>("failedBringupCnt");
  link.maxErrs = json.Number<int>("maxErrs");
  link.avgErrs = json.Number<int>("avgErrs");
  return link;
}

route_data_rec ReadRoute(const Json& json) {
  auto route = ReadAboutLink<route_data_rec>(json);
  standin::CopyText(json.Text("clusterMembers"), route.clusterMembers);
  return route;
}

// The three arrays stand or fall together: a bad value throws out of the constructor. A link with
// "portId": 1.5, which is not a whole number, takes the chips and routes with it.
struct Interconnect {
  explicit Interconnect(const Json& top) {
    for (const Json& chip : top.Items("chips")) chips.push_back(ReadChip(chip));
    for (const Json& link : top.Items("links")) links.push_back(ReadLink(link));
    for (const Json& route : top.Items("routes")) routes.push_back(ReadRoute(route));
  }

  std::vector<qci_data_rec> chips;
  std::vector<link_data_rec> links;
  std::vector<route_data_rec> routes;
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Interconnect> interconnect(
    "platform/links.json");

// The member pointer picks which array to hand out. With no model the count is 0 and *records is
// left as it was, so a caller must go by the count before using the pointer.
template <class Record>
int HandOut(std::vector<Record> Interconnect::*array, const Record** records) {
  // A bare pointer is enough here because the source goes on owning the model after the return.
  const Interconnect* described = interconnect.Get().get();
  if (described == nullptr) return 0;
  *records = (described->*array).data();
  return static_cast<int>((described->*array).size());
}

}  // namespace

void cache_qci_qrsm_data() { standin::BeginRound(); }

int get_controller_data(const void** /*records*/) { return 0; }
int get_qci_data(const qci_data_rec** records) { return HandOut(&Interconnect::chips, records); }
int get_link_data(const link_data_rec** records) { return HandOut(&Interconnect::links, records); }
int get_route_data(const route_data_rec** records) {
  return HandOut(&Interconnect::routes, records);
}
