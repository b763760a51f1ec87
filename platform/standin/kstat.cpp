#include "platform/kstat.h"

#include <cerrno>
#include <map>
#include <new>
#include <unordered_map>

#include "platform/standin/source.h"

namespace standin = platform::standin;

struct kstat_record {
  bool unreadable = false;
  std::map<std::string, std::uint32_t, std::less<>> values;
};

namespace {

struct Statistics {
  explicit Statistics(const standin::Json& top) {
    for (const standin::Json& item : top.Items()) {
      kstat_record record;
      record.unreadable = item.Flag("unreadable");
      for (const standin::Json& value : item.Members("values")) {
        record.values[std::string(value.Key())] = value.Number<std::uint32_t>();
      }
      modules[std::string(item.Text("module"))].try_emplace(item.Number<int>("instance"),
                                                            std::move(record));
    }
  }

  std::map<std::string, std::unordered_map<int, kstat_record>, std::less<>> modules;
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
  const auto instances = kc->statistics->modules.find(std::string_view(module));
  if (instances == kc->statistics->modules.end()) return nullptr;
  const auto record = instances->second.find(instance);
  return record != instances->second.end() ? &record->second : nullptr;
}

int kstat_read(kstat_ctl* /*kc*/, const kstat_record* record) {
  return record->unreadable ? standin::Fail(EIO) : 0;
}

const std::uint32_t* kstat_data_lookup(const kstat_record* record, const char* name) {
  const auto value = record->values.find(std::string_view(name));
  return value != record->values.end() ? &value->second : nullptr;
}
