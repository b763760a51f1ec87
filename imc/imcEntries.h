/*
 * Describes each kind of record as data and leaves the work to the imcEntry template. A kind
 * consists of a table key, an array of field names, a schema with an enum of field numbers and an
 * imcKind, and a class derived from imcEntry. The enum and the array are matched by position
 * alone, so a field must be added, moved or removed at the same place in both. The number of names
 * gives the record its field count.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "imc/imcEntry.h"

// The fourteen kinds of record that the acquisition fills. Field 0 is a record's identity, and the
// order of the fields is the order in which they are published.

inline constexpr std::string_view imcCPUMemBrdKey = "CPU";
// The array's size is deduced from this list. If a name were left out, the names after it would
// move down by one and the last key would lie beyond the field count.
inline constexpr std::array imcCPUMemBrdFieldNames{
    "board_number", "board_type", "memory_size", "memory_controllers",
    "memory_banks", "cpu_list",   "board_state", "last_change"};

// Field numbers hold for one kind only: BOARD_STATE is 6 here and 2 in imcPCIBrdSchema. Each enum
// is a type of its own and putValue takes just that type, so a key of another kind does not
// compile.
struct imcCPUMemBrdSchema {
  enum keys {
    BOARD_NUMBER,
    BOARD_TYPE,
    MEMORY_SIZE,
    MEMORY_CONTROLLERS,
    MEMORY_BANKS,
    CPU_LIST,
    BOARD_STATE,
    LAST_CHANGE
  };
  // Dump pads each label to labelWidth, colon included, and does not cut a longer one.
  // "MEMORY_CONTROLLERS:" has 19 characters and would push its value out of the column;
  // "MEMORY_CTRLRS:" has 14 and leaves one blank at width 15. The initializers must keep the order
  // of imcKind's members.
  static constexpr imcKind kind{.className = "imcCPUMemBrdEntry",
                                .key = imcCPUMemBrdKey,
                                .fieldNames = imcCPUMemBrdFieldNames,
                                .image = "cpu",
                                .viewPoints = "top",
                                .labelWidth = 15,
                                .labels = {{MEMORY_CONTROLLERS, "MEMORY_CTRLRS"}}};
};

// A CPU/memory board. Its table is "CPU"; the processors are in "PROC".
class imcCPUMemBrdEntry final : public imcEntry<imcCPUMemBrdSchema> {};

inline constexpr std::string_view imcPCIBrdKey = "HPCI";
inline constexpr std::array imcPCIBrdFieldNames{"board_number", "board_type", "board_state",
                                                "last_change", "io_cards"};

// Has the same fields at the same numbers as imcQIBrdSchema, but the two enums are different
// types. Code that serves both kinds has to take its keys from the class of the record at hand.
struct imcPCIBrdSchema {
  enum keys { BOARD_NUMBER, BOARD_TYPE, BOARD_STATE, LAST_CHANGE, IO_CARDS };
  // No label is listed, so Dump uses the field names in capitals. The longest, "BOARD_NUMBER:",
  // has 13 characters and fits the width of 15.
  static constexpr imcKind kind{.className = "imcPCIBrdEntry",
                                .key = imcPCIBrdKey,
                                .fieldNames = imcPCIBrdFieldNames,
                                .image = "hpci",
                                .viewPoints = "top",
                                .labelWidth = 15};
};

// A PCI I/O board.
class imcPCIBrdEntry final : public imcEntry<imcPCIBrdSchema> {};

// The key is what separates these boards from the "HPCI" ones in the tables, since the field names
// are the same.
inline constexpr std::string_view imcQIBrdKey = "QPCI";
inline constexpr std::array imcQIBrdFieldNames{"board_number", "board_type", "board_state",
                                               "last_change", "io_cards"};

struct imcQIBrdSchema {
  enum keys { BOARD_NUMBER, BOARD_TYPE, BOARD_STATE, LAST_CHANGE, IO_CARDS };
  // Apart from the class name, the key and the image, this matches the kind of imcPCIBrdSchema.
  static constexpr imcKind kind{.className = "imcQIBrdEntry",
                                .key = imcQIBrdKey,
                                .fieldNames = imcQIBrdFieldNames,
                                .image = "qpci",
                                .viewPoints = "top",
                                .labelWidth = 15};
};

// An interconnect interface board: an I/O board that carries an interconnect chip.
class imcQIBrdEntry final : public imcEntry<imcQIBrdSchema> {};

inline constexpr std::string_view imcDualCPUBrdKey = "MCPU";
inline constexpr std::array imcDualCPUBrdFieldNames{"board_number", "board_type", "cpu_list",
                                                    "board_state", "last_change"};

// The memory fields of imcCPUMemBrdSchema are absent, which moves the later numbers down: CPU_LIST
// is 2 here and 5 there, BOARD_STATE 3 and not 6.
struct imcDualCPUBrdSchema {
  enum keys { BOARD_NUMBER, BOARD_TYPE, CPU_LIST, BOARD_STATE, LAST_CHANGE };
  static constexpr imcKind kind{.className = "imcDualCPUBrdEntry",
                                .key = imcDualCPUBrdKey,
                                .fieldNames = imcDualCPUBrdFieldNames,
                                .image = "dcpu",
                                .viewPoints = "top",
                                .labelWidth = 15};
};

// A board with two processors and no memory, in an I/O slot.
class imcDualCPUBrdEntry final : public imcEntry<imcDualCPUBrdSchema> {};

inline constexpr std::string_view imcPCICardKey = "PCI";
inline constexpr std::array imcPCICardFieldNames{
    "card_id",      "device_type", "device_class", "board_state", "last_change", "name",
    "manufacturer", "model",       "version",      "revision_id", "vendor_id"};

// MkNodeName looks for the voltage in CARD_ID, so that field must be stored before the node name
// is made. It is also the identity, so putValue sets the sort key from it.
struct imcPCICardSchema {
  enum keys {
    CARD_ID,
    DEVICE_TYPE,
    DEVICE_CLASS,
    BOARD_STATE,
    LAST_CHANGE,
    NAME,
    MANUFACTURER,
    MODEL,
    VERSION,
    REVISION_ID,
    VENDOR_ID
  };
  // No view points are given, so the kind gets imcNull for them, unlike the four board kinds,
  // which have "top". The longest labels, such as "MANUFACTURER:", have 13 characters.
  static constexpr imcKind kind{.className = "imcPCICardEntry",
                                .key = imcPCICardKey,
                                .fieldNames = imcPCICardFieldNames,
                                .image = "card",
                                .labelWidth = 14};
};

// A PCI card, with all its functions.
class imcPCICardEntry final : public imcEntry<imcPCICardSchema> {
 public:
  // For a card whose functions share one record. It goes straight to append_unique without
  // putValue's step for the sort key, so the identity should be stored with putValue.
  void appendUniqueValue(keys field, std::string_view value) { append_unique(field, value); }

  // Named after the slot's voltage: "C3V(IO3/C3V1)".
  std::string MkNodeName() const override;
};

inline constexpr std::string_view imcParoliCardKey = "PAR";
inline constexpr std::array imcParoliCardFieldNames{"card_id",       "type",
                                                    "link_number",   "link_validity",
                                                    "link_status",   "remote_link_number",
                                                    "remote_portid", "remote_cluster_members"};

// TYPE decides the node name, and only the exact text "DOUBLE" gives the double form. The fields
// that begin with REMOTE concern the far end of the link.
struct imcParoliCardSchema {
  enum keys {
    CARD_ID,
    TYPE,
    LINK_NUMBER,
    LINK_VALIDITY,
    LINK_STATUS,
    REMOTE_LINK_NUMBER,
    REMOTE_PORTID,
    REMOTE_CLUSTER_MEMBERS
  };
  // "REMOTE_CLUSTER_MEMBERS:" has 23 characters, too many for a width of 20, hence the shorter
  // label. The longest that remains is "REMOTE_LINK_NUMBER:" with 19. The published field name is
  // not affected.
  static constexpr imcKind kind{.className = "imcParoliCardEntry",
                                .key = imcParoliCardKey,
                                .fieldNames = imcParoliCardFieldNames,
                                .image = "paroli",
                                .labelWidth = 20,
                                .labels = {{REMOTE_CLUSTER_MEMBERS, "REMOTE_CLUSTER"}}};
};

// An optical link card.
class imcParoliCardEntry final : public imcEntry<imcParoliCardSchema> {
 public:
  // Named after the card's width: "PARD(IO5/PAR0)" for a double one, "PARS(...)" for any other.
  std::string MkNodeName() const override;
};

inline constexpr std::string_view imcQCIKey = "QCI";
inline constexpr std::array imcQCIFieldNames{"qci_id", "name", "compatible", "number_of_parolis"};

struct imcQCISchema {
  enum keys { QCI_ID, NAME, COMPATIBLE, NUMBER_OF_PAROLIS };
  // With no image named, the kind gets imcNoImage. "NUMBER_OF_PAROLIS:" would take 18 characters
  // where 14 are allowed; "PAROLI_COUNT:" takes 13.
  static constexpr imcKind kind{.className = "imcQCIEntry",
                                .key = imcQCIKey,
                                .fieldNames = imcQCIFieldNames,
                                .labelWidth = 14,
                                .labels = {{NUMBER_OF_PAROLIS, "PAROLI_COUNT"}}};
};

// An interconnect chip. Nothing links to it, so only its table shows it.
class imcQCIEntry final : public imcEntry<imcQCISchema> {};

inline constexpr std::string_view imcCPUKey = "PROC";
// The names count row by row, five to a row: "status" opens the third row and is therefore field
// 10, which is STATUS in the enum.
inline constexpr std::array imcCPUFieldNames{
    "cpu_id",        "cpu_number",      "module_revision", "module_type",     "manufacturer",
    "sparc_version", "clock_frequency", "inst_cache_size", "data_cache_size", "ext_cache_size",
    "status",        "dr_state",        "last_change"};

// CPU_ID is the identity and so the sort key; CPU_NUMBER is an ordinary field, and storing it does
// not change the order.
struct imcCPUSchema {
  enum keys {
    CPU_ID,
    CPU_NUMBER,
    MODULE_REVISION,
    MODULE_TYPE,
    MANUFACTURER,
    SPARC_VERSION,
    CLOCK_FREQUENCY,
    INST_CACHE_SIZE,
    DATA_CACHE_SIZE,
    EXT_CACHE_SIZE,
    STATUS,
    DR_STATE,
    LAST_CHANGE
  };
  // The width is set by "INST_CACHE_SIZE:" and "DATA_CACHE_SIZE:", which have 16 characters and
  // leave one blank at 17. The three listed labels are shorter than that.
  static constexpr imcKind kind{.className = "imcCPUEntry",
                                .key = imcCPUKey,
                                .fieldNames = imcCPUFieldNames,
                                .image = "proc",
                                .labelWidth = 17,
                                .labels = {{MODULE_REVISION, "MODULE_REV"},
                                           {SPARC_VERSION, "SPARC_VER"},
                                           {CLOCK_FREQUENCY, "CLOCK_FREQ"}}};
};

// A processor.
class imcCPUEntry final : public imcEntry<imcCPUSchema> {};

inline constexpr std::string_view imcMemoryCtrlrKey = "MEMCTRL";
inline constexpr std::array imcMemoryCtrlrFieldNames{"controller_id", "memory_banks", "state",
                                                     "last_change"};

// The state is called STATE here and in imcDIMMSchema, but BOARD_STATE in the board kinds and
// DR_STATE for a processor. The published names differ in the same way.
struct imcMemoryCtrlrSchema {
  enum keys { CONTROLLER_ID, MEMORY_BANKS, STATE, LAST_CHANGE };
  // Has neither an image nor view points, so both take the defaults of imcKind. "CONTROLLER_ID:"
  // has 14 characters and sets the width.
  static constexpr imcKind kind{.className = "imcMemoryCtrlrEntry",
                                .key = imcMemoryCtrlrKey,
                                .fieldNames = imcMemoryCtrlrFieldNames,
                                .labelWidth = 15};
};

// A memory controller, which serves two banks.
class imcMemoryCtrlrEntry final : public imcEntry<imcMemoryCtrlrSchema> {};

inline constexpr std::string_view imcMemoryBankKey = "MEMBANK";
inline constexpr std::array imcMemoryBankFieldNames{
    "bank_id",         "memory_size", "dimm_list", "lb0_post_status",
    "lb1_post_status", "cpu_id",      "seeprom_id"};

// CPU_ID is an ordinary field here, number 5, while in imcCPUSchema it is the identity. The two
// post statuses belong to the two logical banks, which share this one record.
struct imcMemoryBankSchema {
  enum keys {
    BANK_ID,
    MEMORY_SIZE,
    DIMM_LIST,
    LB0_POST_STATUS,
    LB1_POST_STATUS,
    CPU_ID,
    SEEPROM_ID
  };
  // "LB0_POST_STATUS:" and "LB1_POST_STATUS:" have 16 characters and leave one blank at width 17.
  static constexpr imcKind kind{.className = "imcMemoryBankEntry",
                                .key = imcMemoryBankKey,
                                .fieldNames = imcMemoryBankFieldNames,
                                .labelWidth = 17};
};

// A physical memory bank: four DIMMs that make up two logical banks.
class imcMemoryBankEntry final : public imcEntry<imcMemoryBankSchema> {};

inline constexpr std::string_view imcDIMMKey = "DIMM";
inline constexpr std::array imcDIMMFieldNames{"dimm_id", "type", "seeprom_id", "state",
                                              "memory_error"};

// SEEPROM_ID is field 2 here but 6 in imcMemoryBankSchema, so a number must not be carried from
// one kind to the other.
struct imcDIMMSchema {
  enum keys { DIMM_ID, TYPE, SEEPROM_ID, STATE, MEMORY_ERROR };
  // "MEMORY_ERROR:" is the longest label, with 13 characters.
  static constexpr imcKind kind{.className = "imcDIMMEntry",
                                .key = imcDIMMKey,
                                .fieldNames = imcDIMMFieldNames,
                                .image = "dimm",
                                .labelWidth = 14};
};

// A memory module.
class imcDIMMEntry final : public imcEntry<imcDIMMSchema> {};

inline constexpr std::string_view imcDiskKey = "disk";
// One name to a line, in the order of the enum below; the thirteenth, "transport_error_count", is
// field 12.
inline constexpr std::array imcDiskFieldNames{"device_id",
                                              "card_id",
                                              "enclosure_name",
                                              "path",
                                              "block_size",
                                              "block_count",
                                              "block_available",
                                              "file_count",
                                              "file_available",
                                              "status",
                                              "hardware_error_count",
                                              "software_error_count",
                                              "transport_error_count"};

// CARD_ID is field 1 in the disk, tape and network kinds alike, and its published name is the same
// as that of a PCI card's identity.
struct imcDiskSchema {
  enum keys {
    DEVICE_ID,
    CARD_ID,
    ENCLOSURE_NAME,
    PATH,
    BLOCK_SIZE,
    BLOCK_COUNT,
    BLOCK_AVAILABLE,
    FILE_COUNT,
    FILE_AVAILABLE,
    STATUS,
    HARDWARE_ERROR_COUNT,
    SOFTWARE_ERROR_COUNT,
    TRANSPORT_ERROR_COUNT
  };
  // These six labels fill the array in imcKind, which has room for six; a seventh would not
  // compile until that array grows. "TRANSPORT_ERROR_COUNT:" would need 22 characters, while
  // "TRANS_ERRORS:" needs 13 and fits in 14.
  static constexpr imcKind kind{.className = "imcDiskEntry",
                                .key = imcDiskKey,
                                .fieldNames = imcDiskFieldNames,
                                .labelWidth = 14,
                                .labels = {{ENCLOSURE_NAME, "ENCL_NAME"},
                                           {BLOCK_AVAILABLE, "BLOCK_AVAIL"},
                                           {FILE_AVAILABLE, "FILE_AVAIL"},
                                           {HARDWARE_ERROR_COUNT, "HARD_ERRORS"},
                                           {SOFTWARE_ERROR_COUNT, "SOFT_ERRORS"},
                                           {TRANSPORT_ERROR_COUNT, "TRANS_ERRORS"}}};
};

// A disk, reached by one path or two.
class imcDiskEntry final : public imcEntry<imcDiskSchema> {};

inline constexpr std::string_view imcTapeKey = "tape";
inline constexpr std::array imcTapeFieldNames{"device_id",   "card_id", "path",
                                              "device_name", "status",  "tape_error_count"};

// DEVICE_ID is the identity; DEVICE_NAME is an ordinary field, and storing it leaves the sort key
// alone.
struct imcTapeSchema {
  enum keys { DEVICE_ID, CARD_ID, PATH, DEVICE_NAME, STATUS, TAPE_ERROR_COUNT };
  // "TAPE_ERROR_COUNT:" has 17 characters and would overrun the width of 13. With the shorter
  // label the longest is "DEVICE_NAME:" with 12.
  static constexpr imcKind kind{.className = "imcTapeEntry",
                                .key = imcTapeKey,
                                .fieldNames = imcTapeFieldNames,
                                .labelWidth = 13,
                                .labels = {{TAPE_ERROR_COUNT, "TAPE_ERROR"}}};
};

// A tape drive.
class imcTapeEntry final : public imcEntry<imcTapeSchema> {};

inline constexpr std::string_view imcNetworkKey = "network";
inline constexpr std::array imcNetworkFieldNames{
    "interface_name", "card_id", "hostname", "ethernet_addr", "ip_addr", "status", "error_text"};

// INTERFACE_NAME is the identity, so interfaces are sorted by name and not by address.
struct imcNetworkSchema {
  enum keys { INTERFACE_NAME, CARD_ID, HOSTNAME, ETHERNET_ADDR, IP_ADDR, STATUS, ERROR_TEXT };
  // A label need not be shorter than the name: ERROR_TEXT is printed as "NETWORK_ERROR", yet its
  // field name stays "error_text". That label and "ETHERNET_ADDR:" both take 14 characters with
  // the colon, one less than the width.
  static constexpr imcKind kind{
      .className = "imcNetworkEntry",
      .key = imcNetworkKey,
      .fieldNames = imcNetworkFieldNames,
      .labelWidth = 15,
      .labels = {
          {INTERFACE_NAME, "IF_NAME"}, {HOSTNAME, "HOST_NAME"}, {ERROR_TEXT, "NETWORK_ERROR"}}};
};

// A network interface.
class imcNetworkEntry final : public imcEntry<imcNetworkSchema> {};
