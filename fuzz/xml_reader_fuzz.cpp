// Feeds arbitrary bytes to the XML reader and reads every element's text. The tree has no more
// elements than the input has "<" bytes, no deeper nesting than the limit, names and texts no longer
// than the input, and the look-ups find the first element of a name. A document is accepted when it
// has an element.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "res/XmlReader.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CXmlDocument doc;
  const char* begin = reinterpret_cast<const char*>(data);
  const bool parsed = doc.Parse(begin, begin + size);
  FUZZ_CHECK(parsed == (doc.GetFirstChild() != nullptr));
  const auto tags = static_cast<std::size_t>(std::count(begin, begin + size, '<'));
  std::size_t elements = 0;
  std::vector<std::pair<CXmlNode*, int>> pending;  // an element and its depth
  if (doc.GetFirstChild()) pending.emplace_back(doc.GetFirstChild(), 1);
  while (!pending.empty()) {
    auto [n, depth] = pending.back();
    pending.pop_back();
    FUZZ_CHECK(++elements <= tags);
    FUZZ_CHECK(depth <= CXmlDocument::kMaxDepth);
    FUZZ_CHECK(std::strlen(n->GetName()) < size && n->GetText().size() <= size);
    FUZZ_CHECK(&n->GetText() == &n->GetText());
    if (CXmlNode* c = n->GetFirstChild()) {
      CXmlNode* first = n->FindChild(c->GetName());
      FUZZ_CHECK(first == c);
      pending.emplace_back(c, depth + 1);
    }
    (void)n->FindChild("connection");
    if (CXmlNode* s = n->GetNextSibling()) {
      FUZZ_CHECK(n->FindNextSibling(s->GetName()) == s);
      pending.emplace_back(s, depth);
    }
  }
  return parsed;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\n<clientinfo><servicetype>america</servicetype>"
      "<servertype>primary</servertype><readfolder/><connection><address>127.0.0.1</address>"
      "<port>6900</port><registrationweb>http://x/?a=1&b=2</registrationweb><aid><admin>7</admin></aid>"
      "</connection></clientinfo>",
      "<r>a &lt; b &amp; c<!-- c --><e /><d>x&quot;y</d></r>",
      "<a><b><c><d>deep</d></c></b></a></x>",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
