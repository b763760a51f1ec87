#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

struct Tcl_Interp;

// The text of a field that has not been filled.
inline constexpr std::string_view imcInitValue = "--";
inline constexpr std::string_view imcEntryBaseKey = "bad key";

// What the probe server reads as an absent link or attribute, and as no image.
inline constexpr std::string_view imcNull = "null";
inline constexpr std::string_view imcNoImage = "-";

// One record of the inventory: its text fields, its place in the hierarchy, and the attributes by
// which the probe server draws it. Records are owned by their tables; links own nothing.
class imcEntryBase {
 public:
  imcEntryBase() = default;
  imcEntryBase(const imcEntryBase&) = delete;
  imcEntryBase& operator=(const imcEntryBase&) = delete;
  virtual ~imcEntryBase() = default;

  // The key of the record's table, and the record's identity within it.
  virtual std::string_view Key() const { return imcEntryBaseKey; }
  virtual std::string_view Index() const { return imcEntryBaseKey; }

  // Fields. `get` answers "" for an index that holds nothing.
  virtual int GetFieldCount() const { return 0; }
  virtual std::string_view GetFieldName(int /*index*/) const { return {}; }
  const std::string& get(int index) const;
  void put(int index, std::string_view value);
  // Adds an item to a list joined by ", ".
  void append(int index, std::string_view value);
  // The same, unless the value occurs anywhere in the field already.
  void append_unique(int index, std::string_view value);

  // The sort key of a text drops its slashes and pads its numbers, so that plain order is natural.
  static std::string get_sort_key_1(std::string_view value);
  void set_sort_key_1(std::string_view value) { sortKey = get_sort_key_1(value); }
  const std::string& GetSortKey() const { return sortKey; }

  // The record's position in its table, from 1; 0 until the table is numbered.
  virtual int GetEntryNo() const { return entryNo; }
  virtual void SetEntryNo(int number) { entryNo = number; }
  virtual std::string GetEntryNoString() const { return std::to_string(entryNo); }

  // Links a record, once, under a parent. Children stay in sort-key order, the newest first among
  // equals. Nothing happens when either is null.
  static void SetLink(imcEntryBase* parent, imcEntryBase* newChild);
  virtual imcEntryBase* GetBrother() const { return brother; }
  virtual void SetBrother(imcEntryBase* record) { brother = record; }
  virtual imcEntryBase* GetChild() const { return child; }
  virtual void SetChild(imcEntryBase* record) { child = record; }

  // Tree-view attributes.
  const std::string& GetImageName() const { return imageName; }
  const std::string& GetPdistr() const { return pdistr; }
  const std::string& GetViewPoints() const { return viewPoints; }
  const std::string& GetLinkTo() const { return linkTo; }
  const std::string& GetHasMenu() const { return hasMenu; }
  std::string GetPVParent() const;  // the node name of the physical-view parent
  void SetImageName(std::string_view value) { imageName = value; }
  void SetPdistr(std::string_view value) { pdistr = value; }
  void SetViewPoints(std::string_view value) { viewPoints = value; }
  void SetLinkTo(std::string_view value) { linkTo = value; }
  void SetHasMenu(std::string_view value) { hasMenu = value; }
  void SetPVParent(const imcEntryBase* record) { pvParent = record; }

  // Published texts. Nothing in any of them is escaped.
  virtual std::string MkNodeName() const;
  virtual std::string GetTreeProp() const;

  // The record's Tcl elements (package only), or its block of the text report. Always false.
  bool AppendElements(Tcl_Interp* interp) const;
  bool AppendElements(std::string& out) const;

  // The hierarchy print: with a header from this record, or of a node, its subtree and its
  // brothers.
  void FormPrintHier(std::ostream& os) const;
  static void FormPrint(const imcEntryBase* node, int level, std::ostream& os);

  const char* cvtString(const std::string& text) const { return text.c_str(); }

  // Records are equal when their kinds and fields are; operator() is true when they differ.
  bool operator==(const imcEntryBase& other) const;
  bool operator()(const imcEntryBase& other) const { return !(*this == other); }

 protected:
  // A record whose fields have not been filled.
  explicit imcEntryBase(int fieldCount);

  // The prefix, then the identity in parentheses.
  std::string NodeName(std::string_view prefix) const;

 private:
  std::map<int, std::string> fields;  // adding one moves no other, which may be the value given
  int entryNo = 0;
  std::string sortKey;
  imcEntryBase* brother = nullptr;
  imcEntryBase* child = nullptr;
  std::string imageName{imcNoImage};
  std::string pdistr{imcNull};  // position in the physical view
  std::string viewPoints{imcNull};
  const imcEntryBase* pvParent = nullptr;
  std::string linkTo{imcNull};
  std::string hasMenu{imcNull};
};
