/*
 * Answers questions about the host and the state of its processors. When a description is in use,
 * the answers to sysinfo come from it alone; otherwise they come from uname. Processor states have
 * no such second source and are found in the description or not at all.
 */
#include "platform/host.h"

#include <sys/utsname.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <optional>

#include "platform/standin/source.h"

namespace platform {
namespace {

using standin::Json;

struct Host {
  explicit Host(const Json& top) {
    constexpr std::pair<int, std::string_view> kQueries[] = {
        {SI_SYSNAME, "sysname"}, {SI_HOSTNAME, "hostname"},         {SI_RELEASE, "release"},
        {SI_VERSION, "version"}, {SI_ARCHITECTURE, "architecture"}, {SI_MACHINE, "machine"},
        {SI_HW_SERIAL, "serial"}};
    for (const auto& [command, key] : kQueries) {
      // A key left out gets no entry, so asking for it fails instead of giving an empty text.
      if (const Json* answer = top.Find(key)) answers[command] = answer->Text();
    }
  }

  std::map<int, std::string> answers;
};

// Whether the text is a decimal number and nothing else, and fits.
bool ReadWhole(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // In "12a" the conversion succeeds but stops at the "a", so the end must be compared too. An
  // empty text fails with an error.
  return error == std::errc() && end == text.end();
}

struct Processors {
  explicit Processors(const Json& top) {
    for (const Json& state : top.Members()) {
      // Members whose key is not a whole number are skipped without complaint.
      if (int id = 0; ReadWhole(state.Key(), id)) states[id] = state.Number<int>();
    }
  }

  std::map<int, int> states;
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Host> host("platform/host.json");
[[gnu::init_priority(standin::kFirst)]] standin::Source<Processors> processors(
    "platform/processors.json");

const char* DescribedAnswer(int command) {
  const auto& described = host.GetInNewRound();
  if (!described) return nullptr;
  const auto answer = described->answers.find(command);
  // The text belongs to the model and has to be copied before the model can change.
  return answer != described->answers.end() ? answer->second.c_str() : nullptr;
}

// The result points into the caller's structure, which must therefore outlive it. The serial
// number is not among what uname gives and yields null.
const char* RealAnswer(int command, utsname& names) {
  if (uname(&names) != 0) return nullptr;
  switch (command) {
    case SI_SYSNAME:
      return names.sysname;
    case SI_HOSTNAME:
      return names.nodename;
    case SI_RELEASE:
      return names.release;
    case SI_VERSION:
      return names.version;
    case SI_MACHINE:
    case SI_ARCHITECTURE:
      return names.machine;
    default:
      return nullptr;
  }
}

}  // namespace

int sysinfo(int command, char* buffer, long size) {
  utsname names{};
  const char* answer = standin::Described() ? DescribedAnswer(command) : RealAnswer(command, names);
  // The size is tested before the cast below, which would turn a negative one into a huge length.
  if (answer == nullptr || size <= 0) return standin::Fail(EINVAL);
  standin::CopyText(answer, {buffer, static_cast<std::size_t>(size)});
  return 0;
}

int processor_info(int id, ProcessorInfo* info) {
  const auto& described = processors.Get();
  if (!described) return standin::Fail(EINVAL);
  const auto state = described->states.find(id);
  // An id that is not described is an error, not a processor in some default state.
  if (state == described->states.end()) return standin::Fail(EINVAL);
  info->state = state->second;
  return 0;
}

}  // namespace platform
