#pragma once

#include <string>
#include <utility>

// One disk enclosure and its world-wide names.
class tkEnclItem {
 public:
  tkEnclItem() = default;
  tkEnclItem(std::string enclName, std::string node, std::string portA, std::string portB)
      : nodeWWN(std::move(node)),
        portAWWN(std::move(portA)),
        portBWWN(std::move(portB)),
        enclosureName(std::move(enclName)) {}

  const std::string& GetNodeWWN() const { return nodeWWN; }
  const std::string& GetPortAWWN() const { return portAWWN; }
  const std::string& GetPortBWWN() const { return portBWWN; }
  const std::string& GetEnclosureName() const { return enclosureName; }

  void SetNodeWWN(const std::string& value) { nodeWWN = value; }
  void SetPortAWWN(const std::string& value) { portAWWN = value; }
  void SetPortBWWN(const std::string& value) { portBWWN = value; }
  void SetEnclosureName(const std::string& value) { enclosureName = value; }

  void Dump() const;

 private:
  std::string nodeWWN;
  std::string portAWWN;
  std::string portBWWN;
  std::string enclosureName;
};
