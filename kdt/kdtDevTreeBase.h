#pragma once

#include <exception>
#include <string>

#include "platform/devinfo.h"
#include "tk/tkScoped.h"

// An open snapshot of the kernel device tree, with access to the PROM. One that could not be opened
// says so in the log and has no nodes.
class kdtDevTreeBase {
 public:
  kdtDevTreeBase();
  virtual ~kdtDevTreeBase() = default;

  // Hands every node to HandleNode, each before its children.
  void Walk();
  virtual int HandleNode(di_node* node, void* promHandle) = 0;

  // kdtGuessType, for bytes and a length as the library gives them; -1 for a negative length.
  static int prop_type_guess(const signed char* data, int length);

  // Lists every node on standard output, straight from the library.
  void Dump();

  // The library's callbacks reach the snapshot that is being walked through these.
  static int HandleNodeST(di_node* node, void* promHandle);
  static int DumpNodeST(di_node* node, void* promHandle);
  static int DumpMinorNodeST(di_node* node, di_minor* minor, void* listedNode);

 protected:
  using DevfsPath = tkHandle<char, di_devfs_path_free>;

  static const char* NodeIdName(di_node* node);
  static std::string DriverOpsNames(di_node* node);

 private:
  void WalkWith(int (*callback)(di_node*, void*));

  // An exception must not unwind through the library: it ends the walk and is thrown after it.
  int Guarded(const auto& visit) noexcept;

  // The listing, in kdtListing.cpp.
  static int DumpNode(di_node* node, void* promHandle);
  static int DumpMinorNode(di_node* node, di_minor* minor, void* listedNode);
  static void DumpPropList(di_node* node);
  static void DumpPromPropList(di_node* node, di_prom_handle* promHandle);
  static void PrintHeading(const char* heading, bool hasItems);
  static void indent(int n);
  static void prt_strings(const char* block, int count);
  static void prt_nodeid(di_node* node);
  static void prt_driver_ops(di_node* node);
  static void prt_devid(di_node* node);
  static void prt_devt(unsigned long devt);
  static std::string prop_type_str(di_prop* property);

  static inline kdtDevTreeBase* me = nullptr;  // the snapshot last constructed or walked

  tkHandle<di_node, di_fini> root;
  tkHandle<di_prom_handle, di_prom_fini> prom;  // after `root`, so that it is released first
  bool valid = false;
  std::exception_ptr walkFailure;
};

// The plain functions that the library calls.
extern "C" {
int hack_HN(di_node* node, void* promHandle);
int hack_DN(di_node* node, void* promHandle);
int hack_DMN(di_node* node, di_minor* minor, void* listedNode);
}
