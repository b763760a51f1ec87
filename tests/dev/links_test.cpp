#include <algorithm>

#include "dev/devQCI.h"
#include "platform/libtallymod.h"
#include "tests/support/domain_test.h"

namespace {

// When set, these stand in for the library's records.
const link_data_rec* ownLink = nullptr;
const route_data_rec* ownRoute = nullptr;

}  // namespace

extern "C" {
int __real_get_link_data(const link_data_rec** records);
int __real_get_route_data(const route_data_rec** records);

int __wrap_get_link_data(const link_data_rec** records) {
  *records = ownLink;
  return ownLink != nullptr ? 1 : __real_get_link_data(records);
}

int __wrap_get_route_data(const route_data_rec** records) {
  *records = ownRoute;
  return ownRoute != nullptr ? 1 : __real_get_route_data(records);
}
}

namespace {

class Links : public DomainTest {
 protected:
  ~Links() override {
    ownLink = nullptr;
    ownRoute = nullptr;
  }

  devQCI links;
};

TEST_F(Links, JoinsEachChipWithItsPresentLinksAndTheirFirstRoute) {
  domain.Describe("links", R"({
      "chips": [{"portId": 61, "instance": 7}, {"portId": 93, "controllerId": -1},
                {"portId": 61, "instance": 8}],
      "links": [{"portId": 61, "portNumber": 2, "status": "link not present"},
                {"portId": 61, "portNumber": 1, "status": "Link Not Present"},
                {"portId": 61, "portNumber": 3, "controllerId": 4},
                {"portId": 93, "controllerId": -1},
                {"portId": 61, "status": "Up"}],
      "routes": [{"portId": 61, "controllerId": 4, "clusterMembers": "other"},
                 {"portId": 61, "clusterMembers": "dom-b"},
                 {"portId": 61, "clusterMembers": "late"}]})");
  EXPECT_TRUE(links.build_qci_list());

  std::vector<std::string> listed;
  for (const devQCIInfo& link : links.GetQCIList()) {
    listed.push_back(
        tkText::Join("|", {std::to_string(link.GetInstance()), std::to_string(link.GetPortNumber()),
                           link.GetStatus(), link.GetClusterMbr()}));
  }
  EXPECT_THAT(listed, ElementsAre("7|2|LINK NOT PRESENT|", "7|0|UP|dom-b", "8|2|LINK NOT PRESENT|",
                                  "8|0|UP|dom-b"));
  EXPECT_EQ(links.FindByPort(61, 0), &links.GetQCIList()[1]);
  EXPECT_EQ(links.FindByPort(61, 1), nullptr);

  domain.Describe("links", R"({"chips": [{}]})");
  EXPECT_FALSE(links.build_qci_list());
  EXPECT_THAT(links.GetQCIList(), IsEmpty());
}

TEST_F(Links, AnUnterminatedTextEndsWithItsField) {
  link_data_rec link{};
  route_data_rec route{};
  std::ranges::fill(link.status, 's');
  std::ranges::fill(link.validity, 'v');
  link.errTakedownCnt = -1;
  std::ranges::fill(route.clusterMembers, 'm');
  ownLink = &link;
  ownRoute = &route;
  domain.Describe("links", R"({"chips": [{}]})");
  links.Search();

  const devQCIInfo& listed = links.GetQCIList().at(0);
  EXPECT_EQ(listed.GetStatus(), std::string(64, 'S'));
  EXPECT_EQ(listed.GetValidity(), std::string(32, 'V'));
  EXPECT_EQ(listed.GetClusterMbr(), std::string(264, 'm'));
}

TEST_F(Links, EveryFieldReachesTheDump) {
  domain.Describe("links", R"({
      "chips": [{"portId": 1, "controllerId": 2, "paroliCount": 3, "instance": 4}],
      "links": [{"portId": 1, "controllerId": 2, "portNumber": 5, "rmtCNodeId": 6, "rmtQNodeId": 7,
                 "rmtPortId": 8, "rmtPortNum": 9, "errTakedownCnt": 10, "cfgTakedownCnt": 11,
                 "failedBringupCnt": 12, "maxErrs": 13, "avgErrs": 14, "status": "Up",
                 "validity": "Valid"}],
      "routes": [{"portId": 1, "controllerId": 2, "portNumber": 5, "clusterMembers": "dom-b"}]})");
  links.Search();
  EXPECT_EQ(StdoutOf([&] { links.Dump(); }), R"(********** devQCIInfo **********
PortId:           1
ControllerId:     2
ParoliCount:      3
Instance:         4
PortNumber:       5
RmtCNodeId:       6
RmtQNodeId:       7
RmtPortId:        8
RmtPortNum:       9
ErrTakedownCnt:   10
CfgTakedownCnt:   11
FailedBringupCnt: 12
MaxErrs:          13
AvgErrs:          14
Status:           UP
Validity:         VALID
ClusterMbr:       dom-b
*********************************
)");
}

}  // namespace
