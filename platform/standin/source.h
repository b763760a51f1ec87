#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/standin/json.h"
#include "platform/standin/root.h"

namespace platform::standin {

// Makes every description file be looked at again when it is next needed. The calls that begin a
// piece of work (opening a library handle or a socket, listing a directory) do this; the calls made
// once for each device or processor do not, and so cost no file access.
void BeginRound();

// Puts one line on standard error.
void Complain(std::string_view subject, std::string_view fault);

// Fills a fixed-size field: the text is cut to fit and terminated.
void CopyText(std::string_view text, std::span<char> field);

// Sets errno and gives the -1 of a failed call.
int Fail(int error);

// The error number that a text such as "EIO" names.
int ErrorNumber(const Json& name);

// The part of Source that does not depend on what the file describes.
class DescriptionFile {
 protected:
  explicit DescriptionFile(const char* fileName) : name(fileName) {}
  ~DescriptionFile() = default;

  // Once in each round, reads the file and adopts it if it has changed. The bytes decide that: a
  // time stamp would miss a second change within one tick of the file system's clock.
  void Update();

 private:
  struct Content {
    std::string bytes;
    int error = 0;

    bool operator==(const Content&) const = default;
  };

  virtual void Adopt(const Json& top) = 0;
  virtual void Forget() = 0;

  Content Read() const;

  const char* name;
  std::uint64_t round = 0;
  std::optional<Content> seen;
};

// One file of the described domain, parsed into a Model, which is constructed from its top value.
template <class Model>
class Source final : DescriptionFile {
 public:
  explicit Source(const char* fileName) : DescriptionFile(fileName) {}

  // Null when the source is unavailable. Copy the pointer to keep the model beyond this round.
  const std::shared_ptr<const Model>& Get() {
    Update();
    return model;
  }

  const std::shared_ptr<const Model>& GetInNewRound() {
    BeginRound();
    return Get();
  }

 private:
  void Adopt(const Json& top) override { model = std::make_shared<const Model>(top); }
  void Forget() override { model.reset(); }

  std::shared_ptr<const Model> model;
};

}  // namespace platform::standin
