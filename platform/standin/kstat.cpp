/*
 * Answers kernel-statistics lookups from platform/kstats.json. kstat_open begins a new round and
 * puts a shared pointer to the parsed Statistics in the handle. Records and numbers found through
 * the handle therefore stay valid until kstat_close, even if a changed file is adopted meanwhile.
 */
#include "platform/kstat.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <new>

#include "platform/standin/arena.h"
#include "platform/standin/source.h"

namespace standin = platform::standin;

struct kstat_record {
  struct Value {
    const char* name;
    std::uint32_t number;
  };

  std::span<const Value> values;
  bool unreadable;
};

namespace {

using standin::Json;

struct Statistics {
  explicit Statistics(const Json& top) {
    const auto readValue = [this](const Json& value) {
      // The JSON document is gone once the model is built, so names go through the arena instead
      // of being viewed in place. A number that is negative or above 4294967295 throws, which
      // costs the whole file.
      return kstat_record::Value{arena.Keep(value.Key()), value.Number<std::uint32_t>()};
    };
    for (const Json& item : top.Items()) {
      const kstat_record record{arena.Array<kstat_record::Value>(item.Members("values"), readValue),
                                item.Flag("unreadable")};
      // Of two items with the same instance and module the first is kept.
      records.try_emplace({item.Number<int>("instance"), arena.Keep(item.Text("module"))}, record);
    }
  }

  standin::Arena arena;
  // Declared after the arena so that it is destroyed first, while the memory of its nodes still
  // exists.
  std::pmr::map<std::pair<int, std::string_view>, kstat_record> records{&arena};
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Statistics> statistics(
    "platform/kstats.json");

}  // namespace

struct kstat_ctl {
  std::shared_ptr<const Statistics> statistics;
};

kstat_ctl* kstat_open() {
  const auto& described = statistics.GetInNewRound();
  return described ? new (std::nothrow) kstat_ctl{described} : nullptr;
}

void kstat_close(kstat_ctl* kc) { const std::unique_ptr<kstat_ctl> released(kc); }

const kstat_record* kstat_lookup(kstat_ctl* kc, const char* module, int instance,
                                 const char* /*name*/) {
  const auto record = kc->statistics->records.find({instance, module});
  return record != kc->statistics->records.end() ? &record->second : nullptr;
}

int kstat_read(kstat_ctl* /*kc*/, const kstat_record* record) {
  return record->unreadable ? standin::Fail(EIO) : 0;
}

const std::uint32_t* kstat_data_lookup(const kstat_record* record, const char* name) {
  const std::uint32_t* found = nullptr;  // of a repeated name the last counts
  for (const kstat_record::Value& value : record->values) {
    if (std::strcmp(value.name, name) == 0) found = &value.number;
  }
  return found;
}
