#include "kdt/kdtDevTree.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "kdt/kdtRawProperty.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

// The four bytes of many a clock rate look like text: 1500 MHz is "Yh/" and a NUL.
bool IsClockRate(const kdtRawProperty& raw) {
  if (!raw.InProm() || std::string_view(raw.Name()) != "clock-frequency") return false;
  const auto data = raw.Data();
  return data && data->size() == 4;
}

// A property of those values; one without any, and a line in the log, if they could not be read.
template <class Pval, class Values>
std::unique_ptr<kdtProperty> MakeProperty(const kdtRawProperty& raw, std::string_view kind,
                                          std::optional<Values> values) {
  constexpr bool kTexts = std::is_same_v<Pval, kdtStringPval>;
  auto property = std::make_unique<kdtProperty>(
      raw.Name(), kTexts ? kdtProperty::PT_STRING : kdtProperty::PT_INT);
  if (values) {
    for (auto& value : *values) property->AddValue(std::make_unique<Pval>(std::move(value)));
  } else {
    elog.info(tkText::Concat(
        {"bad ", kind, raw.InProm() ? " PROM" : "", " property found: ", raw.Name()}));
  }
  return property;
}

std::unique_ptr<kdtProperty> ReadProperty(const kdtRawProperty& raw) {
  switch (IsClockRate(raw) ? DI_PROP_TYPE_INT : raw.Type()) {
    case DI_PROP_TYPE_BOOLEAN:
      return MakeProperty<kdtStringPval>(raw, "boolean", std::optional(std::array{"true"}));
    case DI_PROP_TYPE_INT:
      return MakeProperty<kdtIntPval>(raw, "int", raw.Ints());
    case DI_PROP_TYPE_STRING:
      return MakeProperty<kdtStringPval>(raw, "string", raw.Strings());
    case DI_PROP_TYPE_BYTE:
    case DI_PROP_TYPE_UNDEF_IT:
      return MakeProperty<kdtIntPval>(raw, "byte", raw.Bytes());
    default:
      return std::make_unique<kdtProperty>(raw.Name());
  }
}

template <class Pval>
auto FirstOf(kdtPvals values, bool& found) {
  const auto* first = values.empty() ? nullptr : dynamic_cast<const Pval*>(values.front().get());
  found = first != nullptr;
  return found ? first->GetPval() : Pval().GetPval();
}

}  // namespace

int kdtDevTree::HandleNode(di_node* node, void* promHandle) {
  curItem = std::make_unique<kdtItem>();
  curItem->SetPhysicalPath(DevfsPath(di_devfs_path(node)).get());
  const char* compatible = nullptr;
  const int compatibleCount = di_compatible_names(node, &compatible);
  curItem->SetCompatNames(kdtSplitBlock(compatible, compatibleCount));
  curItem->SetBindingName(di_binding_name(node));
  curItem->SetDriverName(di_driver_name(node));
  curItem->SetNodeId(NodeIdName(node));
  curItem->SetDriverOps(DriverOpsNames(node));
  HandlePropList(node);
  HandlePromPropList(node, static_cast<di_prom_handle*>(promHandle));
  devList.push_back(std::move(curItem));
  return DI_WALK_CONTINUE;
}

void kdtDevTree::HandlePropList(di_node* node) {
  di_prop* property = DI_PROP_NIL;
  while ((property = di_prop_next(node, property)) != DI_PROP_NIL) {
    curItem->AddProperty(ReadProperty(kdtRawProperty(property)));
  }
}

void kdtDevTree::HandlePromPropList(di_node* node, di_prom_handle* promHandle) {
  di_prom_prop* property = DI_PROM_PROP_NIL;
  while ((property = di_prom_prop_next(promHandle, node, property)) != DI_PROM_PROP_NIL) {
    curItem->AddProperty(ReadProperty(kdtRawProperty(promHandle, node, property)));
  }
}

int kdtDevTree::HandleMinorNodeST(di_node* node, di_minor* minor, void* argument) {
  return me->HandleMinorNode(node, minor, argument);
}

std::vector<const kdtItem*> kdtDevTree::GetDevList() const {
  std::vector<const kdtItem*> nodes;
  nodes.reserve(devList.size());
  for (const auto& node : devList) nodes.push_back(node.get());
  return nodes;
}

kdtPvals kdtDevTree::GetPvals(const kdtItem* node, std::string_view name) const {
  kdtProperty::Ptype ignored{};
  return GetPvals(node, name, ignored);
}

kdtPvals kdtDevTree::GetPvals(const kdtItem* node, std::string_view name,
                              kdtProperty::Ptype& type) const {
  const auto property = node->GetPropertyMap().find(name);
  if (property == node->GetPropertyMap().end()) return {};
  type = property->second->GetType();
  return property->second->GetValues();
}

int kdtDevTree::GetIntPval(const kdtItem* node, std::string_view name, bool& found) const {
  return FirstOf<kdtIntPval>(GetPvals(node, name), found);
}

std::string kdtDevTree::GetStringPval(const kdtItem* node, std::string_view name,
                                      bool& found) const {
  return FirstOf<kdtStringPval>(GetPvals(node, name), found);
}

kdtPvals kdtDevTree::GetPvals(std::string_view path, std::string_view name) const {
  const auto node = std::ranges::find(devList, path, &kdtItem::GetPhysicalPath);
  return node != devList.end() ? GetPvals(node->get(), name) : kdtPvals();
}

const kdtPvalBase* kdtDevTree::GetPval(std::string_view path, std::string_view name) const {
  const kdtPvals values = GetPvals(path, name);
  return values.empty() ? nullptr : values.front().get();
}

int kdtDevTree::GetIntPval(std::string_view path, std::string_view name, bool& found) const {
  return FirstOf<kdtIntPval>(GetPvals(path, name), found);
}

std::string kdtDevTree::GetStringPval(std::string_view path, std::string_view name,
                                      bool& found) const {
  return FirstOf<kdtStringPval>(GetPvals(path, name), found);
}
