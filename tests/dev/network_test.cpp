#include <cerrno>

#include "dev/devNetwork.h"
#include "tests/support/domain_test.h"
#include "tk/tkText.h"

namespace {

bool socketsOpen = true;

}  // namespace

extern "C" int __real_socket(int family, int type, int protocol);
extern "C" int __wrap_socket(int family, int type, int protocol) {
  errno = EMFILE;
  return socketsOpen ? __real_socket(family, type, protocol) : -1;
}

namespace {

class Interfaces : public DomainTest {
 protected:
  std::vector<std::string> Listed() const {
    std::vector<std::string> lines;
    for (const devNetworkInfo& each : network.GetNetworkList()) {
      lines.push_back(tkText::Join("|", {each.GetIFName(), each.GetIPAddr(), each.GetHostName(),
                                         each.GetEthernetAddr(), each.GetStatus()}));
    }
    return lines;
  }

  devNetwork network;
};

TEST_F(Interfaces, EveryOneIsListedWithWhatIsRegisteredForItsAddress) {
  domain.Describe("network", R"({
      "interfaces": [
          {"name": "lo0", "address": "127.0.0.1"}, {"name": "net0", "address": "192.0.2.1"},
          {"name": "net1", "error": "EADDRNOTAVAIL"}, {"name": "net2", "error": "EAFNOSUPPORT"},
          {"name": "net3", "error": "EIO"}, {"name": "net0", "address": "192.0.2.9"},
          {"name": "a-name-too-long-to-fit", "address": "192.0.2.2"}],
      "hosts": {"192.0.2.1": "dom-a", "192.0.2.2": "dom-b"},
      "ethers": {"dom-a": "02:00:00:0A:0b:10"}})");
  EXPECT_TRUE(network.build_network_list());
  EXPECT_THAT(Listed(), ElementsAre("lo0|127.0.0.1|||OK", "net0|192.0.2.1|dom-a|2:0:0:a:b:10|OK",
                                    "net1|0.0.0.0|||OK", "net2|0.0.0.0|||OK", "net3|0.0.0.0|||OK",
                                    "net0|192.0.2.1|dom-a|2:0:0:a:b:10|OK",
                                    "a-name-too-long|192.0.2.2|dom-b||OK"));
  EXPECT_THAT(Logged(), ElementsAre("warning: error in ioctl( SIOCGIFADDR )"));
  EXPECT_THAT(StdoutOf([&] { network.Dump(); }),
              HasSubstr("\n********** devNetworkInfo **********\nInterface Name:   net0\n"
                        "Host Name:        dom-a\nEthernet Address: 2:0:0:a:b:10\n"
                        "IP Address:       192.0.2.1\nStatus:           OK\nError Code:       \n"
                        "************************************\n"));

  network.Search();
  EXPECT_EQ(Listed().size(), 14U) << "a second listing appends";
}

TEST_F(Interfaces, AFailedListingIsReportedAsOne) {
  const std::string cannot = "warning: Unable to build network interface table";
  EXPECT_FALSE(network.build_network_list());
  EXPECT_THAT(Logged(), ElementsAre(cannot));

  domain.Describe("network", "{}");
  EXPECT_TRUE(network.build_network_list());
  socketsOpen = false;
  EXPECT_FALSE(network.build_network_list());
  socketsOpen = true;
  EXPECT_THAT(Logged(),
              ElementsAre(cannot, "warning: socket() call failed: " + std::to_string(EMFILE)));
  EXPECT_THAT(Listed(), IsEmpty());
}

}  // namespace
