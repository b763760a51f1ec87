#pragma once

#include <map>
#include <string>
#include <utility>

// An ethernet address, as ether_ntoa writes it, and the id of the PCI card that owns it.
class devNetworkXRef {
 public:
  devNetworkXRef() = default;
  explicit devNetworkXRef(std::string ether, std::string card = "")
      : etherAddr(std::move(ether)), ioCardId(std::move(card)) {}

  const std::string& GetEtherAddr() const { return etherAddr; }
  const std::string& GetIOCardId() const { return ioCardId; }
  void SetEtherAddr(const std::string& value) { etherAddr = value; }
  void SetIOCardId(const std::string& value) { ioCardId = value; }

  // Only the address counts.
  bool operator==(const devNetworkXRef& other) const { return etherAddr == other.etherAddr; }
  bool operator<(const devNetworkXRef& other) const { return etherAddr < other.etherAddr; }

 private:
  std::string etherAddr;
  std::string ioCardId;
};

// By ethernet address. The device-tree stage refills it, and the device stage finds each network
// interface's card in it.
extern std::map<std::string, devNetworkXRef> cardXRef;
