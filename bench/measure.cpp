// measure TALLYD PACKAGE: prints the figures, for the domains that bench/run has put into the
// working directory. The two sides of a ratio are timed in turns, and each time is a median.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tcl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/agent.h"

void ddlPrint(const char* level, const char* message) {
  if (std::string_view(level) == "error") std::fputs(message, stderr);
}

namespace {

namespace fs = std::filesystem;

// Something to be timed; it gives its own milliseconds, so that it can prepare unobserved.
using Trial = std::function<double()>;

double Milliseconds(const auto& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Compare(const char* figure, const char* goal, int rounds, const Trial& ours,
             const Trial& base) {
  std::array<std::vector<double>, 2> times;
  for (int round = 0; round < rounds; ++round) {
    times[0].push_back(ours());
    times[1].push_back(base());
  }
  for (auto& side : times) std::ranges::sort(side);
  const auto median = [](const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; };
  std::printf("%-44s %8.2f ms / %7.2f ms = %6.3f  (%s)\n", figure, median(times[0]),
              median(times[1]), median(times[0]) / median(times[1]), goal);
}

struct Usage {
  double milliseconds;
  long peakKiB;
};

// Runs a whole process, discarding its output.
Usage Run(std::vector<const char*> command) {
  command.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  int status = -1;
  rusage used{};
  const double elapsed = Milliseconds([&] {
    pid_t child = 0;
    auto* arguments = const_cast<char**>(command.data());
    if (posix_spawnp(&child, command[0], &actions, nullptr, arguments, environ) == 0) {
      wait4(child, &status, 0, &used);
    }
  });
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) throw std::runtime_error(std::string(command[0]) + " failed");
  return {elapsed, used.ru_maxrss};
}

// Each run consumes the enclosure file, which is then put back.
Usage RunTool(const char* tallyd, const fs::path& domain) {
  const fs::path enclosures = domain / "tmp/tallymod_enclosures.txt";
  fs::copy_file(enclosures, domain / "kept");
  setenv("TALLYMOD_ROOT", domain.c_str(), 1);
  const Usage usage = Run({tallyd});
  fs::rename(domain / "kept", enclosures);
  return usage;
}

void ReadTwiceWithFgets(const char* path) {
  std::array<char, 1000> line{};
  for (int pass = 0; pass < 2; ++pass) {
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) throw std::runtime_error(std::string("cannot read ") + path);
    while (std::fgets(line.data(), line.size(), file) != nullptr) {
    }
    std::fclose(file);
  }
}

void MeasureTool(const char* tallyd) {
  const auto tool = [tallyd](const char* domain) {
    return [=] { return RunTool(tallyd, domain).milliseconds; };
  };
  const auto peer = [] {
    return Run({"lstopo-no-graphics", "-i", "peer.xml", "-v", "--of", "console"}).milliseconds;
  };
  // Plugins that the machine happens to have would double the time that lstopo takes.
  setenv("HWLOC_PLUGINS_PATH", "none", 1);
  Compare("tallyd, full domain / lstopo without plugins", "for comparison", 101, tool("full"),
          peer);
  Compare("tallyd, 20,000 disks / 2,000 disks", "at most 13", 21, tool("20000-disks"),
          tool("2000-disks"));
  Compare("tallyd, 100 MB log / two fgets passes", "at most 1.5", 11, tool("long-log"),
          [] { return Milliseconds([] { ReadTwiceWithFgets("long-log/var/adm/messages"); }); });
  std::printf("peak memory with a 100 MB log: %ld KiB; with a 100 kB log: %ld KiB\n",
              RunTool(tallyd, "long-log").peakKiB, RunTool(tallyd, "full").peakKiB);
}

long ResidentKiB() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1024;
}

long Descriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

void MeasurePackage(const char* package) {
  setenv("TALLYMOD_ROOT", "full", 1);
  Tcl_Interp* interp = Tcl_CreateInterp();
  const auto expect = [interp](const std::string& script, std::string_view result) {
    if (Tcl_Eval(interp, script.c_str()) != TCL_OK || Tcl_GetStringResult(interp) != result) {
      throw std::runtime_error(script + ": " + Tcl_GetStringResult(interp));
    }
  };
  const auto rebuild = [&] { expect("tallymod_dr_refresh; tallymod_refreshmodel", "1"); };
  expect("load {" + std::string(package) + "} Tallymod; tallymod_refreshmodel", "1");
  expect("lrange [tallymod_getvalue system] end-4 end-2", "1000 294912 72");  // disks, MB, CPUs

  Compare(
      "idle refresh / forced rebuild", "at most 0.1", 101,
      [&] { return Milliseconds([&] { expect("tallymod_refreshmodel", "0"); }); },
      [&] { return Milliseconds(rebuild); });

  const auto rebuildAndRead = [&](int times) {
    for (; times > 0; --times) {
      rebuild();
      expect(
          "foreach key {system CPU HPCI QPCI MCPU PCI PAR QCI PROC MEMCTRL MEMBANK DIMM disk tape "
          "network} {llength [tallymod_getvalue $key]}",
          "");
    }
  };
  rebuildAndRead(100);
  const long memory = ResidentKiB();
  const long descriptors = Descriptors();
  rebuildAndRead(2000);
  std::printf(
      "after 2,000 rebuilds with table reads: %+ld KiB resident (under 1024), %+ld descriptors\n",
      ResidentKiB() - memory, Descriptors() - descriptors);
}

}  // namespace

int main(int argc, char* argv[]) try {
  if (argc != 3) throw std::invalid_argument("usage: measure TALLYD PACKAGE");
  MeasureTool(argv[1]);
  MeasurePackage(argv[2]);
} catch (const std::exception& failure) {
  std::fprintf(stderr, "measure: %s\n", failure.what());
  return 1;
}
