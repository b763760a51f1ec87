/*
 * Implements the device-tree library on top of the described tree. Opening a snapshot stores a
 * share in the current tree and returns its root; nodes, properties and minor nodes are then plain
 * pointers into that tree, valid while a share in it is held. The stepping calls move through
 * adjacent records, and the walks visit a node before its children. Properties of the PROM have
 * their own list in each node, but they are read by the same functions as the ordinary ones.
 */
#include "platform/devinfo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/standin/device_tree.h"
#include "platform/standin/source.h"

namespace standin = platform::standin;

// Carries no data. It merely gives callers a distinct pointer that can be tested for null and
// released.
struct di_prom_handle {};

namespace {

using standin::DeviceTree;

[[gnu::init_priority(standin::kFirst)]] standin::Source<DeviceTree> described(
    "platform/devtree.json");

// One entry for each open snapshot, which outlives any change to the file.
[[gnu::init_priority(standin::kFirst)]] std::vector<std::shared_ptr<const DeviceTree>> snapshots;

const unsigned char* AsBytes(const char* bytes) {
  return reinterpret_cast<const unsigned char*>(bytes);
}

int RawBytes(const di_prop& property, const unsigned char** values) {
  *values = AsBytes(property.bytes.data());
  return static_cast<int>(property.bytes.size());
}

// Starts at the first record when there is no previous one, and gives null after the last or for
// an empty list. The previous record must come from the same list, since the step is plain pointer
// arithmetic.
template <class Record>
Record* Next(std::span<Record> records, Record* previous) {
  Record* next = previous != nullptr ? previous + 1 : records.data();
  return next != records.data() + records.size() ? next : nullptr;
}

// False once a visit has ended the walk.
bool Walk(di_node& node, const auto& visit) {
  return visit(node) &&
         std::ranges::all_of(node.children, [&](di_node& child) { return Walk(child, visit); });
}

// Accepts null, so the look-ups by name can pass on the result of a search that found nothing.
bool Readable(const di_prop* property) { return property != nullptr && !property->unreadable; }

// Of a repeated name the last counts.
di_prop* FindInProm(di_node* node, const char* name) {
  auto& properties = node->promProperties;
  // Searches from the back, so that the first match is the last one described.
  const auto found = std::find_if(properties.rbegin(), properties.rend(), [&](const di_prop& each) {
    return std::strcmp(each.name, name) == 0;
  });
  return found != properties.rend() ? &*found : nullptr;
}

}  // namespace

di_node* di_init(const char* /*path*/, unsigned /*flags*/) try {
  const auto& tree = described.GetInNewRound();
  // Opening the same tree twice adds two entries with the same root, and each needs its own
  // di_fini. The path and the flags are ignored: the whole tree is given.
  return tree ? snapshots.emplace_back(tree)->root : DI_NODE_NIL;
} catch (const std::bad_alloc&) {
  return DI_NODE_NIL;
}

void di_fini(di_node* root) {
  // Removes one entry for this root. Pointers into the tree must not be used after the last share
  // in it is gone. A root that is not in the list changes nothing.
  const auto snapshot =
      std::ranges::find(snapshots, root, [](const auto& tree) { return tree->root; });
  if (snapshot != snapshots.end()) snapshots.erase(snapshot);
}

void di_walk_node(di_node* root, unsigned /*flags*/, void* argument,
                  int (*visit)(di_node*, void*)) {
  Walk(*root, [&](di_node& node) { return visit(&node, argument) != DI_WALK_TERMINATE; });
}

void di_walk_minor(di_node* root, const char* /*nodeType*/, unsigned /*flags*/, void* argument,
                   int (*visit)(di_node*, di_minor*, void*)) {
  Walk(*root, [&](di_node& node) {
    // The minor nodes of a node come before those of its children. The node type asked for is not
    // used as a filter, so the visitor also sees minor nodes of other types.
    return std::ranges::all_of(node.minors, [&](di_minor& minor) {
      return visit(&node, &minor, argument) != DI_WALK_TERMINATE;
    });
  });
}

// This path is a copy that the caller releases with di_devfs_path_free, while the other texts
// handed out here belong to the tree.
char* di_devfs_path(di_node* node) { return strdup(node->path); }
void di_devfs_path_free(char* path) { std::free(path); }

int di_compatible_names(di_node* node, const char** block) {
  *block = node->compatible;
  return node->compatibleCount;
}

const char* di_binding_name(di_node* node) { return node->binding; }
const char* di_driver_name(di_node* node) { return node->driver; }
int di_nodeid(di_node* node) { return node->nodeId; }
unsigned di_driver_ops(di_node* node) { return node->driverOps; }

// Stays null for a node without a device id.
const unsigned char* di_devid(di_node* node) { return AsBytes(node->deviceId); }

di_prop* di_prop_next(di_node* node, di_prop* previous) { return Next(node->properties, previous); }
const char* di_prop_name(di_prop* property) { return property->name; }
int di_prop_type(di_prop* property) { return property->type; }
unsigned long di_prop_devt(di_prop* property) { return property->devt; }

int di_prop_ints(di_prop* property, const int** values) {
  if (!Readable(property)) return standin::Fail(ENXIO);
  *values = property->words;
  // Counts whole words, just as the array was built: 8 bytes give 2, and a property without bytes
  // gives 0.
  return static_cast<int>(property->bytes.size() / standin::kWordSize);
}

int di_prop_strings(di_prop* property, const char** block) {
  if (!Readable(property)) return standin::Fail(ENXIO);
  const std::string_view bytes = property->bytes;
  *block = bytes.data();
  // A last text without its own NUL still counts: the five bytes "ab", NUL, "cd" hold one NUL but
  // two texts. Reading the second is possible because the tree keeps a NUL after the bytes.
  const bool unterminated = !bytes.empty() && bytes.back() != '\0';
  return static_cast<int>(std::ranges::count(bytes, '\0')) + (unterminated ? 1 : 0);
}

int di_prop_bytes(di_prop* property, const unsigned char** values) {
  return Readable(property) ? RawBytes(*property, values) : standin::Fail(ENXIO);
}

di_prom_handle* di_prom_init() {
  const auto& tree = described.Get();
  // Null when there is no tree, when the tree is marked as having no PROM access, or when the
  // allocation fails.
  return tree && !tree->promUnavailable ? new (std::nothrow) di_prom_handle : DI_PROM_HANDLE_NIL;
}

// The pointer deletes the handle as it goes out of scope, and null is accepted.
void di_prom_fini(di_prom_handle* prom) { const std::unique_ptr<di_prom_handle> released(prom); }

di_prom_prop* di_prom_prop_next(di_prom_handle* /*prom*/, di_node* node, di_prom_prop* previous) {
  return Next(node->promProperties, previous);
}

const char* di_prom_prop_name(di_prom_prop* property) { return di_prop_name(property); }

int di_prom_prop_data(di_prom_prop* property, const unsigned char** values) {
  // Does not look at the unreadable mark, which the look-ups by name below do check.
  return RawBytes(*property, values);
}

int di_prom_prop_lookup_ints(di_prom_handle* /*prom*/, di_node* node, const char* name,
                             const int** values) {
  // A missing name and an unreadable property give the same result, ENXIO.
  return di_prop_ints(FindInProm(node, name), values);
}

int di_prom_prop_lookup_strings(di_prom_handle* /*prom*/, di_node* node, const char* name,
                                const char** block) {
  return di_prop_strings(FindInProm(node, name), block);
}

int di_prom_prop_lookup_bytes(di_prom_handle* /*prom*/, di_node* node, const char* name,
                              const unsigned char** values) {
  return di_prop_bytes(FindInProm(node, name), values);
}

di_minor* di_minor_next(di_node* node, di_minor* previous) { return Next(node->minors, previous); }
const char* di_minor_name(di_minor* minor) { return minor->name; }
unsigned long di_minor_devt(di_minor* minor) { return minor->devt; }
unsigned di_minor_spectype(di_minor* minor) { return minor->specType; }
const char* di_minor_nodetype(di_minor* minor) { return minor->nodeType; }
