/*
 * Answers queries for interfaces, host names and Ethernet addresses, from platform/network.json
 * when a root is described and from the real host otherwise. The ioctl overloads suit a client
 * that asks for the count, then the list, then the address of each name; only the count begins a
 * new round. They share the Network type, in which `interfaces` keeps the listing and `answers`
 * the result for each name.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/ether.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "platform/standin/source.h"

namespace platform {
namespace {

using standin::Fail;
using standin::Json;

std::optional<in_addr> ParseAddress(std::string_view text) {
  in_addr address{};
  if (inet_pton(AF_INET, std::string(text).c_str(), &address) != 1) return std::nullopt;
  return address;
}

struct Network {
  struct Answer {
    in_addr address{};
    int error = 0;
  };

  Network() = default;

  explicit Network(const Json& top) {
    for (const Json& interface : top.Items("interfaces")) {
      Add(interface.Text("name"), Read(interface));
    }
    for (const Json& host : top.Members("hosts")) {
      // A key that is not an IPv4 address is passed over, whereas a bad interface or Ethernet
      // address rejects the file.
      if (const auto address = ParseAddress(host.Key())) hosts[address->s_addr] = host.Text();
    }
    for (const Json& ether : top.Members("ethers")) {
      // The entry exists before its text is parsed, but a failure throws out of the constructor,
      // so no half-filled entry can be looked up.
      ether_addr& address = ethers[std::string(ether.Key())];
      if (ether_aton_r(std::string(ether.Text()).c_str(), &address) == nullptr) {
        ether.Reject("not an ethernet address");
      }
    }
  }

  static Answer Read(const Json& interface) {
    Answer answer;
    if (const std::string_view text = interface.Text("address"); !text.empty()) {
      const auto address = ParseAddress(text);
      // A non-empty text shows that the member exists, so Find cannot give null here. Rejecting
      // through the member puts its key in the message.
      if (!address) interface.Find("address")->Reject("not an IPv4 address");
      answer.address = *address;
    }
    if (const Json* error = interface.Find("error")) answer.error = standin::ErrorNumber(*error);
    return answer;
  }

  void Add(std::string_view name, const Answer& answer) {
    InterfaceRequest& listed = interfaces.emplace_back();
    standin::CopyText(name, listed.name);
    // Keyed by the name as cut to fit the field, since that is what a caller reads from the list
    // and sends back. An interface with two addresses is listed twice, and the first address is
    // its answer.
    answers.try_emplace(listed.name, answer);
  }

  std::vector<InterfaceRequest> interfaces;
  std::map<std::string, Answer, std::less<>> answers;  // by interface name
  std::map<in_addr_t, std::string> hosts;
  std::map<std::string, ether_addr, std::less<>> ethers;
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Network> described("platform/network.json");

std::shared_ptr<const Network> RealInterfaces() try {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return nullptr;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);
  auto real = std::make_shared<Network>();
  for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
    // An interface may have no address at all, which getifaddrs reports as null.
    if (each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET) continue;
    sockaddr_in address{};
    std::memcpy(&address, each->ifa_addr, sizeof address);
    const std::string_view name = each->ifa_name;
    real->Add(name == "lo" ? "lo0" : name, {.address = address.sin_addr});
  }
  return real;
} catch (const std::bad_alloc&) {
  return nullptr;
}

// On the real host each call lists the interfaces afresh, so the count and the list can differ if
// one comes or goes in between.
std::shared_ptr<const Network> Interfaces() {
  return standin::Described() ? described.Get() : RealInterfaces();
}

}  // namespace

int ioctl(int /*socket*/, unsigned long request, int* interfaceCount) {
  standin::BeginRound();
  const auto network = Interfaces();
  if (request != SIOCGIFNUM || !network) return Fail(EINVAL);
  *interfaceCount = static_cast<int>(network->interfaces.size());
  return 0;
}

int ioctl(int /*socket*/, unsigned long request, InterfaceListRequest* list) {
  const auto network = Interfaces();
  // A negative length has to be refused before the cast below, which would turn it into an
  // enormous size.
  if (request != SIOCGIFCONF || !network || list->length < 0) return Fail(EINVAL);
  // Only whole entries count: a buffer of two and a half entries receives two, and the length is
  // set to the bytes of those two.
  const std::size_t room = static_cast<std::size_t>(list->length) / sizeof(InterfaceRequest);
  const std::size_t count = std::min(room, network->interfaces.size());
  std::copy_n(network->interfaces.begin(), count, list->buffer);
  list->length = static_cast<int>(count * sizeof(InterfaceRequest));
  return 0;
}

int ioctl(int /*socket*/, unsigned long request, InterfaceRequest* named) {
  const auto network = Interfaces();
  if (request != SIOCGIFADDR || !network) return Fail(EINVAL);
  // strnlen stops at the end of the field, so a name that fills it without a terminator is still
  // read within bounds.
  const auto answer = network->answers.find(
      std::string_view(named->name, strnlen(named->name, sizeof named->name)));
  if (answer == network->answers.end()) return Fail(ENXIO);
  if (answer->second.error != 0) return Fail(answer->second.error);
  named->address = {};
  named->address.sin_family = AF_INET;
  named->address.sin_addr = answer->second.address;
  return 0;
}

// The text belongs to the model or, on the real host, to the C library, whose next lookup may
// overwrite it. A caller that keeps it must copy it.
const char* gethostbyaddr(const in_addr& address) {
  if (!standin::Described()) {
    const hostent* host = ::gethostbyaddr(&address, sizeof address, AF_INET);
    return host != nullptr ? host->h_name : nullptr;
  }
  const auto& network = described.Get();
  if (!network) return nullptr;
  const auto host = network->hosts.find(address.s_addr);
  return host != network->hosts.end() ? host->second.c_str() : nullptr;
}

int ether_hostton(const char* hostName, ether_addr* address) {
  if (!standin::Described()) return ::ether_hostton(hostName, address);
  const auto& network = described.Get();
  if (!network) return -1;
  const auto ether = network->ethers.find(std::string_view(hostName));
  if (ether == network->ethers.end()) return -1;
  *address = ether->second;
  return 0;
}

}  // namespace platform
