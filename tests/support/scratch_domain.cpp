/*
 * Gives tests a throwaway directory tree, addressed by absolute paths that land under root, and
 * helpers that capture output, rewrite text and lower resource limits. The tree is emptied when a
 * domain is constructed, not when it is destroyed. The folder is the same each time, so
 * constructing a second domain wipes the files of the first.
 */
#include "tests/support/scratch_domain.h"

#include <regex.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Points the descriptor at an anonymous memory file while the action runs, so output written below
// stdio is caught too. The first flush keeps text buffered earlier out of the capture; the second
// brings the action's own text in before the descriptor is restored.
std::string OutputOf(int descriptor, const std::function<void()>& action) {
  std::fflush(nullptr);
  const int capture = memfd_create("output", 0);
  const int saved = dup(descriptor);
  dup2(capture, descriptor);
  action();
  std::fflush(nullptr);
  dup2(saved, descriptor);
  close(saved);

  std::string text(static_cast<std::size_t>(lseek(capture, 0, SEEK_END)), '\0');
  // Reads from offset 0 explicitly, because measuring the size has left the file's position at its
  // end.
  if (pread(capture, text.data(), text.size(), 0) < 0) text = "(capture failed)";
  close(capture);
  return text;
}

}  // namespace

ScratchDomain::ScratchDomain() {
  // Only with-scratch-root sets this one, so no domain of the user's is ever emptied.
  const char* scratch = std::getenv("TALLYMOD_SCRATCH");
  if (scratch == nullptr) throw std::runtime_error("run the tests through ctest");
  root = fs::path(scratch) / "root";
  fs::remove_all(root);
  MakeFolder("/tmp");
}

// Drops the leading slash, since joining an absolute path would replace root: "/tmp/a" becomes
// tmp/a under root, and "/" is root itself. An empty path throws.
fs::path ScratchDomain::Path(std::string_view path) const { return root / path.substr(1); }

fs::path ScratchDomain::Prepared(std::string_view path) const {
  fs::create_directories(Path(path).parent_path());
  return Path(path);
}

void ScratchDomain::CopyFrom(const fs::path& described) const {
  fs::copy(described, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void ScratchDomain::Write(std::string_view path, std::string_view text) const {
  std::ofstream(Prepared(path)) << text;
}

void ScratchDomain::Append(std::string_view path, std::string_view text) const {
  std::ofstream(Prepared(path), std::ios::app) << text;
}

void ScratchDomain::Link(std::string_view path, std::string_view target) const {
  // The target is stored as given, so a relative one is resolved from the link's own folder.
  fs::create_symlink(target, Prepared(path));
}

void ScratchDomain::MakeFolder(std::string_view path) const { fs::create_directories(Path(path)); }

void ScratchDomain::MakePipe(std::string_view path) const {
  if (mkfifo(Prepared(path).c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
}

void ScratchDomain::Remove(std::string_view path) const { fs::remove_all(Path(path)); }

void ScratchDomain::SetModified(std::string_view path, std::time_t when) const {
  const utimbuf times{when, when};
  if (utime(Path(path).c_str(), &times) != 0) throw std::runtime_error("utime failed");
}

void ScratchDomain::Describe(std::string_view source, std::string_view json) const {
  Write("/platform/" + std::string(source) + ".json", json);
}

std::string ScratchDomain::Read(std::string_view path) const { return ReadFile(Path(path)); }

bool ScratchDomain::Exists(std::string_view path) const {
  return fs::exists(fs::symlink_status(Path(path)));
}

std::vector<std::string> ScratchDomain::List(std::string_view path) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Path(path))) {
    names.push_back(entry.path().filename());
  }
  // A directory is iterated in no particular order, so sorting lets tests compare whole lists.
  std::ranges::sort(names);
  return names;
}

std::string ReadFile(const fs::path& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  // A last line without a newline still counts, and a final newline adds no empty line.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Replaced(std::string text, const char* pattern, std::string_view replacement) {
  regex_t compiled{};
  if (regcomp(&compiled, pattern, REG_EXTENDED) != 0) throw std::invalid_argument(pattern);
  regmatch_t match{};
  // Each search begins after the last replacement, so inserted text is not matched again: with X
  // replaced by yy, "aXbX" becomes "ayybX" and the search goes on at "bX". The pattern must not
  // match an empty string, or the loop may never end.
  for (std::size_t at = 0; regexec(&compiled, &text[at], 1, &match, 0) == 0;
       at += replacement.size()) {
    at += static_cast<std::size_t>(match.rm_so);
    text.replace(at, static_cast<std::size_t>(match.rm_eo - match.rm_so), replacement);
  }
  regfree(&compiled);
  return text;
}

std::string StdoutOf(const std::function<void()>& action) {
  return OutputOf(STDOUT_FILENO, action);
}

std::string StderrOf(const std::function<void()>& action) {
  return OutputOf(STDERR_FILENO, action);
}

void WithLimit(int resource, unsigned long limit, const std::function<void()>& action) {
  std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the size limit is to fail, as on a full disk
  rlimit usual{};
  getrlimit(resource, &usual);
  // Only the soft limit is lowered; keeping the hard one is what allows the old value to be
  // restored without privilege.
  const rlimit lowered{limit, usual.rlim_max};
  setrlimit(resource, &lowered);
  action();
  setrlimit(resource, &usual);
}
