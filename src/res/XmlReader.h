#pragma once
// A small, forgiving reader for the client's own XML files (client information, pet and monster
// tables). It knows elements, end tags, processing instructions, comments and the entities lt, gt
// and amp; attributes, CDATA and character references are not read, and nothing is ever reported:
// malformed input gives a best-effort tree.
//
// Names and positions point into the document's own copy of the text, so a node is valid only while
// its document holds that copy (until the next Parse, Clear or the document's destruction).
#include <cstddef>
#include <string>

class CXmlNode {
 public:
  explicit CXmlNode(const char* name);
  virtual ~CXmlNode();
  CXmlNode(const CXmlNode&) = delete;
  CXmlNode& operator=(const CXmlNode&) = delete;

  const char* GetName() const { return name_; }
  // The first child / later sibling whose name equals `name` byte for byte, or null.
  CXmlNode* FindChild(const char* name) const;
  CXmlNode* FindNextSibling(const char* name) const;
  CXmlNode* GetFirstChild() const { return firstChild_; }
  CXmlNode* GetNextSibling() const { return nextSibling_; }
  // The element's own character data (children excluded, up to the first comment or empty child),
  // with line breaks removed and lt, gt and amp decoded. Kept once it is not empty.
  const std::string& GetText();
  // Makes `node` (owned from now on) the last child.
  void AppendChild(CXmlNode* node);

 protected:
  friend class CXmlDocument;
  // Deletes the children and the following siblings without recursion, so very long or very deep
  // trees cannot exhaust the stack.
  void DeleteChildren();

  const char* name_;
  const char* start_ = nullptr;    // the "<" of the start tag; null for an element without content
  const char* content_ = nullptr;  // just past the ">" of the start tag
  const char* end_ = nullptr;      // just past the ">" of the end tag (or the end of the text)
  std::string text_;
  CXmlNode* nextSibling_ = nullptr;
  CXmlNode* firstChild_ = nullptr;
  CXmlNode* lastChild_ = nullptr;
};

class CXmlDocument : public CXmlNode {
 public:
  // Elements nested deeper than this below the document are refused: their tags are skipped and
  // their content is read as content of the deepest accepted element.
  static constexpr int kMaxDepth = 256;

  CXmlDocument();
  ~CXmlDocument() override;

  // Parses [begin, end) into a new tree, replacing any earlier one. True when at least one
  // top-level element was found.
  bool Parse(const char* begin, const char* end);
  void Clear();

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
};
