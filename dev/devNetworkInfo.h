#pragma once

#include <string>
#include <string_view>

// One IPv4 network interface. The host name is the one registered for its address, and the ethernet
// address the one registered for that name; either may be empty.
class devNetworkInfo {
 public:
  devNetworkInfo() = default;
  explicit devNetworkInfo(std::string_view name) : ifName(name) {}

  const std::string& GetIFName() const { return ifName; }
  const std::string& GetEthernetAddr() const { return ethernetAddr; }
  const std::string& GetIPAddr() const { return ipAddr; }
  const std::string& GetHostName() const { return hostName; }
  const std::string& GetStatus() const { return status; }
  const std::string& GetErrorCode() const { return errorCode; }

  void SetIFName(std::string_view value) { ifName = value; }
  void SetEthernetAddr(std::string_view value) { ethernetAddr = value; }
  void SetIPAddr(std::string_view value) { ipAddr = value; }
  void SetHostName(std::string_view value) { hostName = value; }
  void SetStatus(std::string_view value) { status = value; }
  void SetErrorCode(std::string_view value) { errorCode = value; }

  void Dump() const;

 private:
  std::string ifName;
  std::string ethernetAddr;
  std::string ipAddr;
  std::string hostName;
  std::string status;
  std::string errorCode;
};
