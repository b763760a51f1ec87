/*
 * Asks the kernel for its interfaces through a datagram socket that carries no traffic. Each
 * interface then passes through a chain of lookups: its address gives the host name, and the host
 * name gives the ethernet address. A missing host name ends the chain and leaves both texts empty,
 * yet the interface is still listed.
 */
#include "dev/devNetwork.h"

#include <arpa/inet.h>
#include <netinet/ether.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/network.h"
#include "tk/tkLog.h"
#include "tk/tkScoped.h"
#include "tk/tkText.h"

namespace {

using platform::InterfaceRequest;

constexpr const char* kCannotList = "Unable to build network interface table";

std::optional<std::vector<InterfaceRequest>> ListInterfaces(int socket) {
  int count = 0;
  if (platform::ioctl(socket, platform::SIOCGIFNUM, &count) == -1) return std::nullopt;
  // A negative count would become an enormous size when cast, so it is raised to 0.
  std::vector<InterfaceRequest> interfaces(static_cast<std::size_t>(std::max(count, 0)));
  platform::InterfaceListRequest list{
      .length = static_cast<int>(interfaces.size() * sizeof(InterfaceRequest)),
      .buffer = interfaces.data()};
  if (platform::ioctl(socket, platform::SIOCGIFCONF, &list) == -1) return std::nullopt;
  // The kernel writes back the number of bytes it filled. With room for four requests and three
  // returned, the list shrinks to three.
  interfaces.resize(static_cast<std::size_t>(list.length) / sizeof(InterfaceRequest));
  return interfaces;
}

// All zeros when it has none.
in_addr AddressOf(InterfaceRequest interface, int socket) {
  // The call writes its answer into the request, which is a copy, so the caller's list stays
  // unchanged.
  if (platform::ioctl(socket, platform::SIOCGIFADDR, &interface) != -1) {
    return interface.address.sin_addr;
  }
  // These two errors only mean that the interface has no such address. Others are logged, and the
  // result is zeros just the same.
  if (errno != EADDRNOTAVAIL && errno != EAFNOSUPPORT) elog.warn("error in ioctl( SIOCGIFADDR )");
  return {};
}

}  // namespace

bool devNetwork::build_network_list() {
  const tkDescriptor kernel(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (!kernel) {
    // Saved first, because logging may change errno.
    const int error = errno;
    elog.warn(kCannotList);
    elog.warn("socket() call failed: " + std::to_string(error));
    return false;
  }
  const auto interfaces = ListInterfaces(kernel.Get());
  if (!interfaces) {
    elog.warn(kCannotList);
    return false;
  }

  for (const InterfaceRequest& interface : *interfaces) {
    // The reference holds for this pass only, as the next append may move the records.
    devNetworkInfo& info = networkList.emplace_back(tkText::OfField(interface.name));
    const in_addr address = AddressOf(interface, kernel.Get());
    info.SetIPAddr(inet_ntoa(address));
    if (const char* hostName = platform::gethostbyaddr(address)) {
      info.SetHostName(hostName);
      info.SetEthernetAddr(GetEtherAddr(info.GetHostName()));
    }
    info.SetStatus("OK");
  }
  return true;
}

std::string devNetwork::GetEtherAddr(const std::string& hostName) {
  ether_addr address{};
  // Zero means success here. The static buffer of ether_ntoa is copied into the returned string.
  return platform::ether_hostton(hostName.c_str(), &address) == 0 ? ether_ntoa(&address) : "";
}

void devNetwork::Dump() const {
  for (const devNetworkInfo& interface : networkList) interface.Dump();
}
