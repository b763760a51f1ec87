#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The test process's private domain, emptied on construction. Paths are the domain's own, such as
// "/etc/path_to_inst"; missing folders are created.
class ScratchDomain {
 public:
  ScratchDomain();

  const std::filesystem::path& Root() const { return root; }
  std::filesystem::path Path(std::string_view path) const;

  // Adds everything in a described domain.
  void CopyFrom(const std::filesystem::path& described) const;

  void Write(std::string_view path, std::string_view text) const;
  void Append(std::string_view path, std::string_view text) const;
  void Link(std::string_view path, std::string_view target) const;
  void MakeFolder(std::string_view path) const;
  void MakePipe(std::string_view path) const;
  void Remove(std::string_view path) const;
  void SetModified(std::string_view path, std::time_t when) const;

  // Writes platform/<source>.json.
  void Describe(std::string_view source, std::string_view json) const;

  std::string Read(std::string_view path) const;
  bool Exists(std::string_view path) const;  // a link counts, with or without a target
  std::vector<std::string> List(std::string_view path) const;

 private:
  std::filesystem::path Prepared(std::string_view path) const;

  std::filesystem::path root;
};

std::string ReadFile(const std::filesystem::path& path);
std::vector<std::string> Lines(std::string_view text);

// The text with each match of an extended regular expression replaced.
std::string Replaced(std::string text, const char* pattern, std::string_view replacement);
inline constexpr const char* kTimePattern = "[A-Z].. [A-Z].. .. ..:..:.. [0-9]{4}";

// What the action writes to standard output or standard error.
std::string StdoutOf(const std::function<void()>& action);
std::string StderrOf(const std::function<void()>& action);

// Runs the action with one of the process's resource limits lowered.
void WithLimit(int resource, unsigned long limit, const std::function<void()>& action);
