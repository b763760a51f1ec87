#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_domain.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture of the tests that use what was built, on a domain that starts empty.
class DeliverableTest : public testing::Test {
 protected:
  static constexpr const char* kExample = SOURCE_DIR "/examples/domain";

  // A larger domain, and beside it outputs that were worked out without this program.
  static constexpr const char* kReference = SOURCE_DIR "/tests/domains/three-expanders/domain";
  static std::string Expected(const std::string& name);

  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };

  // Runs a shell command in the domain's folder. $SOURCE and $BUILD name those two folders.
  Outcome Run(const std::string& command) const;

  // A print with the time stamp that the expected ones have.
  static std::string AtEpoch(const std::string& print);

  const ScratchDomain domain;
};
