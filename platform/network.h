#pragma once

#include <net/ethernet.h>
#include <netinet/in.h>

// The interface requests, which take an AF_INET datagram socket, and the name look-ups. A request
// returns -1 and sets errno on failure.
namespace platform {

inline constexpr unsigned long SIOCGIFNUM = 0x40046957;
inline constexpr unsigned long SIOCGIFCONF = 0xc0086914;
inline constexpr unsigned long SIOCGIFADDR = 0xc020690d;

struct InterfaceRequest {
  char name[16];
  sockaddr_in address;
};
static_assert(sizeof(InterfaceRequest) == 32);

struct InterfaceListRequest {
  int length;  // in bytes: of the buffer going in, of what was filled coming out
  InterfaceRequest* buffer;
};

int ioctl(int socket, unsigned long request, int* interfaceCount);
int ioctl(int socket, unsigned long request, InterfaceListRequest* list);
int ioctl(int socket, unsigned long request, InterfaceRequest* named);

// The official name of the host at that address, or null. It lasts until the next call here.
const char* gethostbyaddr(const in_addr& address);

// Returns 0 when the host has a registered ethernet address.
int ether_hostton(const char* hostName, ether_addr* address);

}  // namespace platform
