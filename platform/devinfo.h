#pragma once

// The kernel device tree and its PROM properties. Nodes, properties, texts and arrays belong to the
// snapshot and last until di_fini.

struct di_node;
struct di_prop;
struct di_minor;
struct di_prom_handle;
struct di_prom_prop;

inline constexpr di_node* DI_NODE_NIL = nullptr;
inline constexpr di_prop* DI_PROP_NIL = nullptr;
inline constexpr di_minor* DI_MINOR_NIL = nullptr;
inline constexpr di_prom_handle* DI_PROM_HANDLE_NIL = nullptr;
inline constexpr di_prom_prop* DI_PROM_PROP_NIL = nullptr;

// Snapshots.

inline constexpr unsigned DINFOCPYALL = 0xDF07;  // the subtree, its properties and its minor nodes

di_node* di_init(const char* path, unsigned flags);
void di_fini(di_node* root);

// Walks: a node before its children, and its whole subtree before its next sibling.

inline constexpr unsigned DI_WALK_CLDFIRST = 0;
inline constexpr int DI_WALK_CONTINUE = 0;
inline constexpr int DI_WALK_TERMINATE = -1;

void di_walk_node(di_node* root, unsigned flags, void* argument, int (*visit)(di_node*, void*));
void di_walk_minor(di_node* root, const char* nodeType, unsigned flags, void* argument,
                   int (*visit)(di_node*, di_minor*, void*));

// Nodes. A block of texts holds one after the other, each with its NUL.

inline constexpr int DI_PROM_NODEID = -3;
inline constexpr int DI_SID_NODEID = -2;
inline constexpr int DI_PSEUDO_NODEID = -1;

inline constexpr unsigned DI_BUS_OPS = 1;
inline constexpr unsigned DI_CB_OPS = 2;
inline constexpr unsigned DI_STREAM_OPS = 4;

char* di_devfs_path(di_node* node);  // the caller's, to be given to di_devfs_path_free
void di_devfs_path_free(char* path);
int di_compatible_names(di_node* node, const char** block);
const char* di_binding_name(di_node* node);  // may be null
const char* di_driver_name(di_node* node);   // may be null
int di_nodeid(di_node* node);
unsigned di_driver_ops(di_node* node);

// Null, or the id behind a 12-byte header: the 16-bit words magic, revision, type and the id's
// length, and then a driver hint of four characters.
const unsigned char* di_devid(di_node* node);

// Device numbers.

inline constexpr unsigned long DDI_DEV_T_NONE = ~0UL;

namespace platform {

inline constexpr int kMinorNumberBits = 32;
constexpr unsigned MajorNumber(unsigned long devt) {
  return static_cast<unsigned>(devt >> kMinorNumberBits);
}
constexpr unsigned MinorNumber(unsigned long devt) { return static_cast<unsigned>(devt); }

}  // namespace platform

// Kernel properties. The value calls give a count, or -1 on failure.

inline constexpr int DI_PROP_TYPE_BOOLEAN = 0;
inline constexpr int DI_PROP_TYPE_INT = 1;
inline constexpr int DI_PROP_TYPE_STRING = 2;
inline constexpr int DI_PROP_TYPE_BYTE = 3;
inline constexpr int DI_PROP_TYPE_UNKNOWN = 4;
inline constexpr int DI_PROP_TYPE_UNDEF_IT = 5;

di_prop* di_prop_next(di_node* node, di_prop* previous);
const char* di_prop_name(di_prop* property);
int di_prop_type(di_prop* property);
unsigned long di_prop_devt(di_prop* property);
int di_prop_ints(di_prop* property, const int** values);
int di_prop_strings(di_prop* property, const char** block);
int di_prop_bytes(di_prop* property, const unsigned char** values);

// PROM properties, which have no type.

di_prom_handle* di_prom_init();
void di_prom_fini(di_prom_handle* prom);
di_prom_prop* di_prom_prop_next(di_prom_handle* prom, di_node* node, di_prom_prop* previous);
const char* di_prom_prop_name(di_prom_prop* property);
int di_prom_prop_data(di_prom_prop* property, const unsigned char** values);
int di_prom_prop_lookup_ints(di_prom_handle* prom, di_node* node, const char* name,
                             const int** values);
int di_prom_prop_lookup_strings(di_prom_handle* prom, di_node* node, const char* name,
                                const char** block);
int di_prom_prop_lookup_bytes(di_prom_handle* prom, di_node* node, const char* name,
                              const unsigned char** values);

// Minor nodes.

di_minor* di_minor_next(di_node* node, di_minor* previous);
const char* di_minor_name(di_minor* minor);
unsigned long di_minor_devt(di_minor* minor);
unsigned di_minor_spectype(di_minor* minor);     // S_IFCHR or S_IFBLK
const char* di_minor_nodetype(di_minor* minor);  // may be null
