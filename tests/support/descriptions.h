#pragma once

#include <initializer_list>
#include <string>

// Short ways to write the JSON of a described domain.

using JsonTexts = std::initializer_list<std::string>;

inline std::string List(JsonTexts items) {
  std::string text;
  for (const std::string& item : items) text.append(text.empty() ? "" : ", ").append(item);
  return '[' + text + ']';
}

inline std::string Tree(JsonTexts nodes) { return R"({"children": )" + List(nodes) + '}'; }

// `prom` is the members of the node's "prom" object.
inline std::string Node(const std::string& name, const std::string& prom, JsonTexts children = {}) {
  return R"({"name": ")" + name + R"(", "prom": {)" + prom + R"(}, "children": )" + List(children) +
         '}';
}

// A node with a device type and a port id.
inline std::string Agent(const std::string& type, int portId, const std::string& moreProm = "",
                         const std::string& name = "node", JsonTexts children = {}) {
  return Node(name,
              R"("device_type": ")" + type + R"(", "portid": )" + std::to_string(portId) +
                  (moreProm.empty() ? "" : ", " + moreProm),
              children);
}

inline std::string Leaf(const std::string& name, int portId, JsonTexts functions) {
  return Agent("pci", portId, "", name, functions);
}

// An attachment point, connected, configured and in good condition unless `more` says otherwise.
inline std::string Point(const std::string& id, const std::string& pointClass,
                         const std::string& type, const std::string& more = "") {
  return R"({"logical_id": ")" + id + R"(", "class": ")" + pointClass + R"(", "type": ")" + type +
         R"(", "receptacle": 3, "occupant": 5, "condition": 1)" +
         (more.empty() ? "" : ", " + more) + '}';
}
