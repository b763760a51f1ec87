// The tree listing: a developer's view of every node as the device-tree library reports it.

#include <sys/stat.h>

#include <iostream>
#include <span>
#include <string_view>
#include <utility>

#include "kdt/kdtDevTreeBase.h"
#include "kdt/kdtRawProperty.h"
#include "tk/tkText.h"

namespace {

std::string Hexadecimal(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "0x";
  // Two digits per byte, high half first: 63 gives 63 / 16 = 3 and 63 % 16 = 15, so "3f". No bytes
  // at all leave a bare "0x".
  for (const unsigned byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

// What follows a property's name. A value that cannot be shown gives way to a line that says why.
std::string ValueText(const kdtRawProperty& property) {
  // Completed below with the kind of value, which yields the name of the library call that failed.
  // The leading newline puts it on a line of its own.
  const std::string failedCall = property.InProm() ? "\ndi_prom_prop_lookup_" : "\ndi_prop_";
  std::string text;
  switch (property.Type()) {
    case DI_PROP_TYPE_BOOLEAN:
      return " true.";
    case DI_PROP_TYPE_INT: {
      const auto numbers = property.Ints();
      // A failed call is told apart from an empty list, which leaves the text empty.
      if (!numbers) return failedCall + "ints";
      for (const int number : *numbers) text += ' ' + std::to_string(number);
      return text;
    }
    case DI_PROP_TYPE_STRING: {
      const auto strings = property.Strings();
      if (!strings) return failedCall + "strings";
      for (const std::string& string : *strings) text += ' ' + string;
      return text;
    }
    case DI_PROP_TYPE_BYTE: {
      const auto bytes = property.Bytes();
      return bytes ? Hexadecimal(*bytes) : failedCall + "bytes";
    }
    // Only a kernel property gets here, because kdtGuessType does not give this code.
    case DI_PROP_TYPE_UNDEF_IT:
      return " undefined.";
    default:
      // Type() gives -1 when the bytes cannot be read, which ends here; for a PROM property that
      // is the one way in.
      return property.InProm() ? "\nError: unexpected type in DumpPromPropList"
                               : "\nError: unknown property type";
  }
}

}  // namespace

int kdtDevTreeBase::DumpNode(di_node* node, void* promHandle) {
  const DevfsPath path(di_devfs_path(node));
  std::cout << "=================== Device ===================\n";
  // Streaming a null character pointer is undefined, so a missing path prints as an empty text.
  std::cout << "Physical Path: " << (path ? path.get() : "") << '\n';

  const auto names = [](std::string_view label, const char* block, int count) {
    indent(1);
    std::cout << label;
    prt_strings(block, count);
  };
  const char* compatible = nullptr;
  // A failure count of -1, like a null block, makes kdtSplitBlock return no texts, and the label
  // then stands alone on its line.
  const int compatibleCount = di_compatible_names(node, &compatible);
  names("   compatible names: ", compatible, compatibleCount);
  // A single name is a block of one text. It may be null, which prints as nothing.
  names("   binding name:     ", di_binding_name(node), 1);
  names("   driver name:      ", di_driver_name(node), 1);

  prt_driver_ops(node);
  prt_nodeid(node);
  prt_devid(node);
  DumpPropList(node);
  DumpPromPropList(node, static_cast<di_prom_handle*>(promHandle));

  const bool hasMinors = di_minor_next(node, DI_MINOR_NIL) != DI_MINOR_NIL;
  PrintHeading("Minor nodes:", hasMinors);
  // The node goes in twice, as the root of the walk and as its argument, so that DumpMinorNode can
  // tell this node's minors from those of its descendants.
  if (hasMinors) di_walk_minor(node, nullptr, 0, node, hack_DMN);
  std::cout.flush();
  return DI_WALK_CONTINUE;
}

// Stopping at the first foreign node loses nothing, because the walk visits a node before its
// children, so the listed node's own minors have all been seen by then.
int kdtDevTreeBase::DumpMinorNode(di_node* node, di_minor* minor, void* listedNode) {
  // The library goes on into the subtree, whose nodes get their own turn.
  if (node != listedNode) return DI_WALK_TERMINATE;
  const char* nodeType = di_minor_nodetype(minor);
  indent(2);
  std::cout << "name=" << di_minor_name(minor) << ", ";
  prt_devt(di_minor_devt(minor));
  std::cout << ", spectype=" << (di_minor_spectype(minor) == S_IFCHR ? "char" : "block")
            << ", nodetype=" << (nodeType != nullptr ? nodeType : "NULL") << '\n';
  return DI_WALK_CONTINUE;
}

void kdtDevTreeBase::DumpPropList(di_node* node) {
  // DI_PROP_NIL as the previous property asks for the first one; after that each property is
  // handed back to get its successor.
  di_prop* property = di_prop_next(node, DI_PROP_NIL);
  PrintHeading("Properties:", property != DI_PROP_NIL);
  for (; property != DI_PROP_NIL; property = di_prop_next(node, property)) {
    indent(2);
    std::cout << "name=" << di_prop_name(property) << ", ";
    prt_devt(di_prop_devt(property));
    // The two parts can differ: the type is the one the library declares, while the value is read
    // by kdtRawProperty::Type(), which guesses where the library says unknown. A line may thus
    // show UNKNOWN beside a readable text.
    std::cout << ", type=" << prop_type_str(property)
              << ", value=" << ValueText(kdtRawProperty(property)) << '\n';
  }
}

// PROM properties carry neither a type nor a device number, so a line has only the name and the
// value.
void kdtDevTreeBase::DumpPromPropList(di_node* node, di_prom_handle* promHandle) {
  di_prom_prop* property = di_prom_prop_next(promHandle, node, DI_PROM_PROP_NIL);
  PrintHeading("PROM properties:", property != DI_PROM_PROP_NIL);
  for (; property != DI_PROM_PROP_NIL; property = di_prom_prop_next(promHandle, node, property)) {
    indent(2);
    std::cout << di_prom_prop_name(property) << ':'
              << ValueText(kdtRawProperty(promHandle, node, property)) << '\n';
  }
}

void kdtDevTreeBase::PrintHeading(const char* heading, bool hasItems) {
  indent(1);
  std::cout << heading << '\n';
  if (hasItems) return;
  indent(2);
  std::cout << "none\n";
}

void kdtDevTreeBase::indent(int n) {
  for (; n > 0; --n) std::cout << ' ';
}

void kdtDevTreeBase::prt_strings(const char* block, int count) {
  for (const std::string& text : kdtSplitBlock(block, count)) std::cout << text << ' ';
  std::cout << '\n';
}

void kdtDevTreeBase::prt_nodeid(di_node* node) {
  indent(1);
  std::cout << "   nodeid:           " << NodeIdName(node) << '\n';
}

void kdtDevTreeBase::prt_driver_ops(di_node* node) {
  indent(1);
  std::cout << "   driver ops:       " << DriverOpsNames(node) << '\n';
}

void kdtDevTreeBase::prt_devid(di_node* node) {
  const unsigned char* next = di_devid(node);
  if (next == nullptr) {
    std::cout << "   device id:        none\n\n";
    return;
  }
  // Returns the next `count` bytes and moves `next` past them, so the calls below must keep the
  // order of the fields in the record.
  const auto take = [&next](std::size_t count) {
    return std::span(std::exchange(next, next + count), count);
  };
  std::cout << "   device id:\n";
  for (const char* label : {" magic ", " revision ", " type "}) {
    std::cout << label << Hexadecimal(take(2));
  }
  // The loop has consumed bytes 0 to 5. The length is bytes 6 and 7, the hint 8 to 11, and the id
  // starts at 12; the hint is taken here, ahead of the id, for that reason.
  const auto length = take(2);
  const auto hint = take(4);
  std::cout << " len " << Hexadecimal(length) << '\n';
  indent(1);
  // The length is put together high byte first, whatever the host's byte order: bytes 1 and 2 give
  // 1 * 256 + 2 = 258 bytes of id.
  std::cout << tkText::Before(std::string(hint.begin(), hint.end()), '\0') << " id "
            << Hexadecimal(take(std::size_t{length[0]} * 256 + length[1])) << '\n';
}

void kdtDevTreeBase::prt_devt(unsigned long devt) {
  // Tested first, since this value has all bits set and would otherwise print as a pair of huge
  // numbers.
  if (devt == DDI_DEV_T_NONE) {
    std::cout << "dev=NONE";
  } else {
    // The major number is the upper part above 32 bits, the minor the lower: 0x2000000003 prints
    // as dev=(32/3).
    std::cout << "dev=(" << platform::MajorNumber(devt) << '/' << platform::MinorNumber(devt)
              << ')';
  }
}

std::string kdtDevTreeBase::prop_type_str(di_prop* property) {
  switch (di_prop_type(property)) {
    case DI_PROP_TYPE_BOOLEAN:
      return "BOOL";
    case DI_PROP_TYPE_INT:
      return "INT";
    case DI_PROP_TYPE_STRING:
      return "STRING";
    case DI_PROP_TYPE_BYTE:
      return "BYTE";
    case DI_PROP_TYPE_UNDEF_IT:
      return "UNDEF";
    default:
      return "UNKNOWN";
  }
}
