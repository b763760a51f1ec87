#pragma once

#include <cstdint>

// Kernel statistics. Records and values belong to the handle and last until it is closed.

struct kstat_ctl;
struct kstat_record;

// Null on failure.
kstat_ctl* kstat_open();
void kstat_close(kstat_ctl* kc);

// The first record of that module and instance, or null. A null `name` matches any record.
const kstat_record* kstat_lookup(kstat_ctl* kc, const char* module, int instance, const char* name);

// Brings the record's values up to date. Returns -1 on failure.
int kstat_read(kstat_ctl* kc, const kstat_record* record);

// Null when the record has no value of that name.
const std::uint32_t* kstat_data_lookup(const kstat_record* record, const char* name);
