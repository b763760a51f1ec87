#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_domain.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture of the tests that call the layers directly: an empty domain, and the process-wide
// state as it is at load. These tests link the package's form of the log stream and play the agent.
class DomainTest : public testing::Test {
 protected:
  DomainTest();

  // The messages since the last call, each as "level: text".
  static std::vector<std::string> Logged();

  const ScratchDomain domain;
};
