/*
 * Answers a listing of attachment points from a JSON description. The points are turned into
 * records when the model is built, and each listing hands the caller a fresh array of them. The
 * ids, options and flags do not affect the result, and the error text is left untouched.
 */
#include "platform/cfgadm.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/standin/arena.h"
#include "platform/standin/source.h"

namespace standin = platform::standin;

namespace {

constexpr int kLibraryError = 1;

struct Attachments {
  explicit Attachments(const standin::Json& top) {
    for (const standin::Json& point : top.Items()) {
      const auto text = [&](const char* key) { return texts.Keep(point.Text(key)); };
      records.push_back({.logicalId = text("logical_id"),
                         .physicalId = text("physical_id"),
                         .pointClass = text("class"),
                         .occupantType = text("type"),
                         .info = text("info"),
                         .receptacleState = point.Number<int>("receptacle"),
                         .occupantState = point.Number<int>("occupant"),
                         .condition = point.Number<int>("condition"),
                         .busy = point.Number<int>("busy"),
                         .statusTime = point.Number<std::time_t>("time", -1)});
    }
  }

  // The records point into this arena. When the vector grows, the records move but their texts
  // stay put.
  standin::Arena texts;
  std::vector<cfga_list_data> records;
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Attachments> attachments(
    "platform/attachments.json");

}  // namespace

int config_list_ext(int /*idCount*/, const char* const* /*ids*/, cfga_list_data** records,
                    int* count, const char* /*hardwareOptions*/, const char* /*listingOptions*/,
                    char** /*errorText*/, int /*flags*/) {
  const auto& described = attachments.GetInNewRound();
  if (!described) return kLibraryError;
  // One record more than needed is allocated, because calloc may return null for a size of zero
  // and an empty list would then look like a failure.
  const std::size_t size = described->records.size();
  *records = static_cast<cfga_list_data*>(std::calloc(size + 1, sizeof(cfga_list_data)));
  if (*records == nullptr) return kLibraryError;
  // A shallow copy: the texts stay in the model's arena and must not be freed with the array.
  std::ranges::copy(described->records, *records);
  *count = static_cast<int>(size);
  return platform::kConfigOk;
}

const char* config_strerror(int /*code*/) { return "Library error"; }
