#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kdt/kdtDevTreeBase.h"
#include "kdt/kdtItem.h"

// A copy in memory of the kernel device tree, made by Walk(). It owns every node, property and
// value that it hands out. A PROM property replaces the kernel's of the same name.
class kdtDevTree final : public kdtDevTreeBase {
 public:
  kdtDevTree() { me = this; }

  // The nodes, each before its children.
  std::vector<const kdtItem*> GetDevList() const;

  // A property's values; none when the node lacks it, and then `type` is left as it was.
  kdtPvals GetPvals(const kdtItem* node, std::string_view name) const;
  kdtPvals GetPvals(const kdtItem* node, std::string_view name, kdtProperty::Ptype& type) const;

  // A property's first value, if it has one of that kind; otherwise 0 or the empty text.
  int GetIntPval(const kdtItem* node, std::string_view name, bool& found) const;
  std::string GetStringPval(const kdtItem* node, std::string_view name, bool& found) const;

  // The same for the first node with a physical path.
  kdtPvals GetPvals(std::string_view path, std::string_view name) const;
  const kdtPvalBase* GetPval(std::string_view path, std::string_view name) const;
  int GetIntPval(std::string_view path, std::string_view name, bool& found) const;
  std::string GetStringPval(std::string_view path, std::string_view name, bool& found) const;

  int HandleNode(di_node* node, void* promHandle) override;

  // A hook for walks over minor nodes, of which the snapshot keeps nothing.
  static int HandleMinorNodeST(di_node* node, di_minor* minor, void* argument);
  int HandleMinorNode(di_node*, di_minor*, void*) { return DI_WALK_CONTINUE; }

 private:
  void HandlePropList(di_node* node);
  void HandlePromPropList(di_node* node, di_prom_handle* promHandle);

  static inline kdtDevTree* me = nullptr;  // the snapshot last constructed

  std::vector<std::unique_ptr<kdtItem>> devList;
  std::unique_ptr<kdtItem> curItem;  // the node being built
};
