// Feeds arbitrary bytes to the XML reader and reads every element's text.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "res/XmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CXmlDocument doc;
  const char* begin = reinterpret_cast<const char*>(data);
  doc.Parse(begin, begin + size);
  std::vector<CXmlNode*> pending;
  if (doc.GetFirstChild()) pending.push_back(doc.GetFirstChild());
  while (!pending.empty()) {
    CXmlNode* n = pending.back();
    pending.pop_back();
    (void)n->GetText();
    (void)n->FindChild("connection");
    if (n->GetFirstChild()) pending.push_back(n->GetFirstChild());
    if (n->GetNextSibling()) pending.push_back(n->GetNextSibling());
  }
  return 0;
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
