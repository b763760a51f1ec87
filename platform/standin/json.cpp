/*
 * Gives typed, checked reads of a parsed JSON value. The plain accessors test the kind through
 * Require, and a mismatch ends in Reject, which throws BadDescription. The overloads that take a
 * name go through Find: a member left out gives false, an empty text or no children, while one of
 * the wrong kind, an explicit null included, still throws.
 */
#include "platform/standin/json.h"

namespace platform::standin {

bool Json::Flag() const {
  Require(Kind::kFlag, "expected true or false");
  return bits != 0;
}

std::string_view Json::Text() const {
  Require(Kind::kText, "expected a text");
  return text;
}

Json::Children Json::Items() const {
  Require(Kind::kList, "expected a list");
  return Children(*this);
}

Json::Children Json::Members() const {
  Require(Kind::kObject, "expected an object");
  return Children(*this);
}

// A value that is not an object throws in Members(), so null means only that the name is absent.
const Json* Json::Find(std::string_view name) const {
  const Json* found = nullptr;  // of a repeated key the last counts, as is usual in JSON
  for (const Json& member : Members()) {
    if (member.key == name) found = &member;
  }
  return found;
}

bool Json::Flag(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr && member->Flag();
}

std::string_view Json::Text(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Text() : "";
}

Json::Children Json::Items(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Items() : Children();
}

Json::Children Json::Members(std::string_view name) const {
  const Json* member = Find(name);
  return member != nullptr ? member->Members() : Children();
}

// A key is quoted up to its first 100 characters, which bounds what it adds to the message.
void Json::Reject(std::string_view fault) const {
  if (key.empty()) throw BadDescription(std::string(fault));
  throw BadDescription('"' + std::string(key.substr(0, 100)) + "\": " + std::string(fault));
}

}  // namespace platform::standin
