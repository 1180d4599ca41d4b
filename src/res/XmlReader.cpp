#include "res/XmlReader.h"

#include <cstring>
#include <vector>

namespace {

bool IsNameEnd(char c) {
  return c == '\t' || c == ' ' || c == '/' || c == '>';
}

// In this element an "&" is an ordinary byte: web addresses carry query strings without ";".
bool KeepsAmpersands(const char* name) {
  return std::strcmp(name, "registrationweb") == 0;
}

// Finds the first `c` in [p, end), or end.
char* FindByte(char* p, char* end, char c) {
  void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return hit ? static_cast<char*>(hit) : end;
}
const char* FindByte(const char* p, const char* end, char c) {
  const void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return hit ? static_cast<const char*>(hit) : end;
}

// Ends a tag name in place at its first tab, blank, "/" or ">" (or at `end`).
void TerminateName(char* name, char* end) {
  char* p = name;
  while (p < end && !IsNameEnd(*p)) ++p;
  *p = '\0';  // `end` is inside the buffer: it holds the terminating NUL
}

}  // namespace

CXmlNode::CXmlNode(const char* name) : name_(name ? name : "") {}

CXmlNode::~CXmlNode() {
  DeleteChildren();
}

void CXmlNode::DeleteChildren() {
  std::vector<CXmlNode*> pending;
  if (firstChild_) pending.push_back(firstChild_);
  firstChild_ = lastChild_ = nullptr;
  while (!pending.empty()) {
    CXmlNode* n = pending.back();
    pending.pop_back();
    if (n->firstChild_) pending.push_back(n->firstChild_);
    if (n->nextSibling_) pending.push_back(n->nextSibling_);
    n->firstChild_ = n->lastChild_ = n->nextSibling_ = nullptr;
    delete n;
  }
}

CXmlNode* CXmlNode::FindChild(const char* name) const {
  for (CXmlNode* c = firstChild_; c; c = c->nextSibling_)
    if (std::strcmp(c->name_, name) == 0) return c;
  return nullptr;
}

CXmlNode* CXmlNode::FindNextSibling(const char* name) const {
  for (CXmlNode* c = nextSibling_; c; c = c->nextSibling_)
    if (std::strcmp(c->name_, name) == 0) return c;
  return nullptr;
}

void CXmlNode::AppendChild(CXmlNode* node) {
  if (!node) return;
  if (lastChild_)
    lastChild_->nextSibling_ = node;
  else
    firstChild_ = node;
  lastChild_ = node;
}

const std::string& CXmlNode::GetText() {
  if (!text_.empty() || !start_ || !content_ || !end_) return text_;
  const bool keepAmp = KeepsAmpersands(name_);
  const CXmlNode* child = firstChild_;
  std::string out;
  const char* p = content_;
  while (p < end_) {
    const char c = *p;
    if (c == '<') {
      // A child with content is stepped over; anything else that starts with "<" ends the text.
      while (child && (!child->start_ || child->start_ < p)) child = child->nextSibling_;
      if (child && child->start_ == p) {
        p = child->end_;
        child = child->nextSibling_;
        continue;
      }
      break;
    }
    if (c == '\r' || c == '\n') {
      ++p;
      continue;
    }
    if (c == '&' && !keepAmp) {
      const std::size_t left = static_cast<std::size_t>(end_ - p - 1);
      const char* name = p + 1;
      const char* semi = FindByte(name, end_, ';');
      if (semi == end_) break;  // an unfinished entity ends the text
      if (left >= 2 && name[0] == 'l' && name[1] == 't')
        out += '<';
      else if (left >= 2 && name[0] == 'g' && name[1] == 't')
        out += '>';
      else if (left >= 3 && name[0] == 'a' && name[1] == 'm' && name[2] == 'p')
        out += '&';
      p = semi + 1;
      continue;
    }
    out += c;
    ++p;
  }
  text_ = std::move(out);
  return text_;
}

CXmlDocument::CXmlDocument() : CXmlNode("XMLDocument") {}

CXmlDocument::~CXmlDocument() {
  Clear();
}

void CXmlDocument::Clear() {
  DeleteChildren();
  text_.clear();
  delete[] buffer_;
  buffer_ = nullptr;
  size_ = 0;
  start_ = content_ = end_ = nullptr;
}

bool CXmlDocument::Parse(const char* begin, const char* end) {
  Clear();
  const std::size_t size = (begin && end > begin) ? static_cast<std::size_t>(end - begin) : 0;
  buffer_ = new char[size + 1];
  if (size) std::memcpy(buffer_, begin, size);
  buffer_[size] = '\0';
  size_ = size;
  char* const bufEnd = buffer_ + size;
  start_ = content_ = buffer_;
  end_ = bufEnd;

  // The open elements, innermost last. Reading is iterative so that nesting depth costs heap, not
  // stack; the depth limit keeps the tree itself bounded.
  std::vector<CXmlNode*> open;
  open.reserve(16);
  open.push_back(this);
  char* p = buffer_;
  while (p < bufEnd) {
    CXmlNode* e = open.back();
    if (*p != '<') {
      if (*p == '&' && !KeepsAmpersands(e->name_)) p = FindByte(p, bufEnd, ';');
      if (p < bufEnd) ++p;
      continue;
    }
    if (p[1] == '/') {  // an end tag; p[1] is at worst the terminating NUL
      char* gt = FindByte(p + 2, bufEnd, '>');
      char* after = gt < bufEnd ? gt + 1 : bufEnd;
      TerminateName(p + 2, gt);
      if (e != this && std::strcmp(p + 2, e->name_) == 0) {
        e->end_ = after;
        open.pop_back();
      }
      p = after;
      continue;
    }
    if (p[1] == '?' || p[1] == '!') {  // processing instruction, declaration or comment
      char* gt = FindByte(p + 1, bufEnd, '>');
      p = gt < bufEnd ? gt + 1 : bufEnd;
      continue;
    }
    // A start tag.
    char* gt = FindByte(p + 1, bufEnd, '>');
    char* after = gt < bufEnd ? gt + 1 : bufEnd;
    if (static_cast<int>(open.size()) > kMaxDepth) {  // refused: too deep
      p = after;
      continue;
    }
    const bool empty = gt < bufEnd && gt > p + 1 && gt[-1] == '/';
    TerminateName(p + 1, gt);
    CXmlNode* node = new CXmlNode(p + 1);
    e->AppendChild(node);
    if (!empty) {
      node->start_ = p;
      node->content_ = after;
      node->end_ = bufEnd;  // until its end tag is found
      open.push_back(node);
    }
    p = after;
  }
  return firstChild_ != nullptr;
}
