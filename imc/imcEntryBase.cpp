#include "imc/imcEntryBase.h"

#include "imc/imcSystemEntry.h"
#include "tk/tkText.h"

namespace {

constexpr std::size_t kSortDigits = 4;

}  // namespace

imcEntryBase::imcEntryBase(int fieldCount) {
  for (int index = 0; index < fieldCount; ++index) put(index, imcInitValue);
}

const std::string& imcEntryBase::get(int index) const {
  static const std::string kNeverStored;
  const auto field = fields.find(index);
  return field != fields.end() ? field->second : kNeverStored;
}

void imcEntryBase::put(int index, std::string_view value) { fields[index] = value; }

void imcEntryBase::append(int index, std::string_view value) {
  std::string& field = fields[index];
  if (field.empty() || field == imcInitValue) {
    field = value;
  } else {
    field += tkText::Concat({", ", value});
  }
}

void imcEntryBase::append_unique(int index, std::string_view value) {
  if (!tkText::Contains(get(index), value)) append(index, value);
}

std::string imcEntryBase::get_sort_key_1(std::string_view value) {
  std::string key;
  bool inNumber = false;
  for (; !value.empty(); value.remove_prefix(1)) {
    const char c = value.front();
    if (tkText::IsDigit(c) && !inNumber) {
      const std::size_t digits = tkText::LeadingDigits(value).size();
      for (std::size_t width = digits; width < kSortDigits; ++width) key += '0';
    }
    inNumber = tkText::IsDigit(c);
    if (c != '/') key += c;
  }
  return key;
}

void imcEntryBase::SetLink(imcEntryBase* parent, imcEntryBase* newChild) {
  if (parent == nullptr || newChild == nullptr) return;
  imcEntryBase* before = nullptr;
  imcEntryBase* after = parent->GetChild();
  while (after != nullptr && after->sortKey < newChild->sortKey) {
    before = after;
    after = after->GetBrother();
  }
  if (after != nullptr) newChild->SetBrother(after);
  if (before != nullptr) {
    before->SetBrother(newChild);
  } else {
    parent->SetChild(newChild);
  }
}

std::string imcEntryBase::GetPVParent() const {
  return pvParent != nullptr ? pvParent->MkNodeName() : std::string(imcNull);
}

std::string imcEntryBase::MkNodeName() const {
  return Key() == imcSystemKey ? std::string(imcSystemKey) : NodeName(Key());
}

std::string imcEntryBase::NodeName(std::string_view prefix) const {
  return tkText::Concat({prefix, "(", Index(), ")"});
}

std::string imcEntryBase::GetTreeProp() const {
  // A related record is named by its table key and its entry number.
  const auto key = [](const imcEntryBase* record) { return record ? record->Key() : imcNull; };
  const auto number = [](const imcEntryBase* record) {
    return record ? record->GetEntryNoString() : "0";
  };
  return tkText::Join(":", {MkNodeName(), key(child), key(brother), number(child), number(brother),
                            imageName, pdistr, viewPoints, GetPVParent(), linkTo, hasMenu});
}

bool imcEntryBase::operator==(const imcEntryBase& other) const {
  return Key() == other.Key() && fields == other.fields;
}
