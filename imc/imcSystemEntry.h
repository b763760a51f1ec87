#pragma once

#include <array>
#include <string_view>

#include "imc/imcEntry.h"

inline constexpr std::string_view imcSystemKey = "system";
inline constexpr std::array imcSystemFieldNames{
    "machine",    "platform",     "hostname",    "serial_number", "os",
    "os_version", "architecture", "timestamp",   "disk_count",    "memory_size",
    "cpu_count",  "tape_count",   "change_count"};

struct imcSystemSchema {
  enum keys {
    MACHINE,
    PLATFORM,
    HOSTNAME,
    SERIAL_NUMBER,
    OS,
    OS_VERSION,
    ARCHITECTURE,
    TIMESTAMP,
    DISK_COUNT,
    MEMORY_SIZE,
    CPU_COUNT,
    TAPE_COUNT,
    CHANGE_COUNT
  };
  static constexpr imcKind kind{.className = "imcSystemEntry",
                                .key = imcSystemKey,
                                .fieldNames = imcSystemFieldNames,
                                .image = "chassis_dom",
                                .viewPoints = "front rear",
                                .labelWidth = 16,
                                .labels = {{MEMORY_SIZE, "MEMORY_COUNT"}}};
};

// The domain as a whole, and the root of the hierarchy. It takes the host's names and the time when
// it is constructed. Its identity is always "system", whatever field 0 holds.
class imcSystemEntry final : public imcEntry<imcSystemSchema> {
 public:
  imcSystemEntry();

  // There is only one system record, so a single word finds its table and then the record.
  static constexpr std::string_view StaticIndex() { return imcSystemKey; }
  static void TableKey() = delete;

  std::string_view Index() const override { return StaticIndex(); }
};
