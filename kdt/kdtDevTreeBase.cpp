#include "kdt/kdtDevTreeBase.h"

#include <utility>

#include "kdt/kdtTypeGuess.h"
#include "tk/tkLog.h"

kdtDevTreeBase::kdtDevTreeBase() : root(di_init("/", DINFOCPYALL)) {
  me = this;
  if (root) prom.reset(di_prom_init());
  valid = root && prom;
  if (valid) return;
  elog.warn("Unable to initialize a kernel device tree");
  elog.warn(root ? "di_prom_init() failed" : "di_init() failed");
  root.reset();
}

void kdtDevTreeBase::Walk() { WalkWith(hack_HN); }

void kdtDevTreeBase::Dump() { WalkWith(hack_DN); }

void kdtDevTreeBase::WalkWith(int (*callback)(di_node*, void*)) {
  if (!valid) return;
  me = this;
  di_walk_node(root.get(), DI_WALK_CLDFIRST, prom.get(), callback);
  if (walkFailure) std::rethrow_exception(std::exchange(walkFailure, nullptr));
}

int kdtDevTreeBase::Guarded(const auto& visit) noexcept {
  try {
    return walkFailure ? DI_WALK_TERMINATE : visit();
  } catch (...) {
    walkFailure = std::current_exception();
    return DI_WALK_TERMINATE;
  }
}

int kdtDevTreeBase::HandleNodeST(di_node* node, void* promHandle) {
  return me->Guarded([&] { return me->HandleNode(node, promHandle); });
}

int kdtDevTreeBase::DumpNodeST(di_node* node, void* promHandle) {
  return me->Guarded([&] { return DumpNode(node, promHandle); });
}

int kdtDevTreeBase::DumpMinorNodeST(di_node* node, di_minor* minor, void* listedNode) {
  return me->Guarded([&] { return DumpMinorNode(node, minor, listedNode); });
}

int kdtDevTreeBase::prop_type_guess(const signed char* data, int length) {
  if (length < 0) return -1;
  return kdtGuessType(
      {reinterpret_cast<const unsigned char*>(data), static_cast<std::size_t>(length)});
}

const char* kdtDevTreeBase::NodeIdName(di_node* node) {
  switch (di_nodeid(node)) {
    case DI_PROM_NODEID:
      return "DI_PROM_NODEID";
    case DI_SID_NODEID:
      return "DI_SID_NODEID";
    case DI_PSEUDO_NODEID:
      return "DI_PSEUDO_NODEID";
    default:
      return "unknown";
  }
}

std::string kdtDevTreeBase::DriverOpsNames(di_node* node) {
  const unsigned ops = di_driver_ops(node);
  if (ops == 0) return "none";
  std::string names;
  if ((ops & DI_BUS_OPS) != 0) names += "DI_BUS_OPS ";
  if ((ops & DI_CB_OPS) != 0) names += "DI_CB_OPS ";
  if ((ops & DI_STREAM_OPS) != 0) names += "DI_STREAM_OPS";
  return names;
}

int hack_HN(di_node* node, void* promHandle) {
  return kdtDevTreeBase::HandleNodeST(node, promHandle);
}

int hack_DN(di_node* node, void* promHandle) {
  return kdtDevTreeBase::DumpNodeST(node, promHandle);
}

int hack_DMN(di_node* node, di_minor* minor, void* listedNode) {
  return kdtDevTreeBase::DumpMinorNodeST(node, minor, listedNode);
}
