#include "res/XmlReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

bool ParseText(CXmlDocument& doc, const std::string& text) {
  return doc.Parse(text.data(), text.data() + text.size());
}

struct TextCase {
  const char* what;
  const char* xml;
  const char* element;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.what;
}

class XmlText : public testing::TestWithParam<TextCase> {};

TEST_P(XmlText, ElementTextIsRead) {
  const TextCase& c = GetParam();
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, c.xml)) << c.what;
  CXmlNode* root = doc.GetFirstChild();
  ASSERT_NE(root, nullptr);
  CXmlNode* e = std::string(root->GetName()) == c.element ? root : root->FindChild(c.element);
  ASSERT_NE(e, nullptr) << c.what;
  EXPECT_EQ(e->GetText(), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlText,
    testing::Values(TextCase{"three entities", "<r><v>a &lt; b &amp; c</v></r>", "v", "a < b & c"},
                    TextCase{"gt and unknown entities", "<r><v>x&quot;y &gt; &#65;z</v></r>", "v", "xy > z"},
                    TextCase{"registration page keeps &",
                             "<r><registrationweb>http://h/p?a=1&b=2</registrationweb></r>",
                             "registrationweb", "http://h/p?a=1&b=2"},
                    TextCase{"line breaks removed, blanks kept", "<r><v>one\r\n   two\n\tthree</v></r>", "v",
                             "one   two\tthree"},
                    TextCase{"text around children", "<r>before<c>in</c>between<d>x</d>after</r>", "r",
                             "beforebetweenafter"},
                    TextCase{"a comment ends the text", "<r>ab<!-- c -->cd</r>", "r", "ab"},
                    TextCase{"an empty child ends the text", "<r>ab<e/>cd</r>", "r", "ab"},
                    TextCase{"attributes are not read", "<r><v id=\"3\" x='y'>val</v></r>", "v", "val"},
                    TextCase{"entity without ; ends the text", "<r><v>ab&ltcd</v></r>", "v", "ab"},
                    TextCase{"missing end tag runs to the end", "<r><v>open text", "v", "open text"},
                    TextCase{"foreign end tag ignored by the reader", "<r><v>ab</x>cd</v></r>", "v", "ab"}),
    [](const testing::TestParamInfo<TextCase>& i) { return "case" + std::to_string(i.index); });

TEST(XmlReader, PrologAndCommentsMakeNoNodes) {
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, "<?xml version=\"1.0\"?>\n<!-- note -->\n<!DOCTYPE x>\n<root><a>1</a></root>"));
  CXmlNode* root = doc.GetFirstChild();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->GetName(), "root");
  EXPECT_EQ(root->GetNextSibling(), nullptr);
  ASSERT_NE(root->GetFirstChild(), nullptr);
  EXPECT_EQ(root->GetFirstChild()->GetNextSibling(), nullptr);
}

TEST(XmlReader, EmptyElementsKeepTheirSiblings) {
  for (const char* xml : {"<r><a/><b>2</b></r>", "<r><a /><b>2</b></r>", "<r><a x=\"1\"/><b>2</b></r>"}) {
    CXmlDocument doc;
    ASSERT_TRUE(ParseText(doc, xml));
    CXmlNode* r = doc.FindChild("r");
    ASSERT_NE(r, nullptr);
    CXmlNode* a = r->FindChild("a");
    ASSERT_NE(a, nullptr) << xml;
    EXPECT_EQ(a->GetText(), "");
    CXmlNode* b = r->FindChild("b");
    ASSERT_NE(b, nullptr) << xml;
    EXPECT_EQ(b->GetText(), "2");
    EXPECT_EQ(a->GetNextSibling(), b) << xml;
  }
}

TEST(XmlReader, SameNameSiblingsAndExactNames) {
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(
      doc, "<clientinfo><connection>1</connection><other/><connection>2</connection></clientinfo>"));
  EXPECT_EQ(doc.FindChild("ClientInfo"), nullptr);  // names are compared exactly
  CXmlNode* root = doc.FindChild("clientinfo");
  ASSERT_NE(root, nullptr);
  CXmlNode* first = root->FindChild("connection");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetText(), "1");
  CXmlNode* second = first->FindNextSibling("connection");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetText(), "2");
  EXPECT_EQ(second->FindNextSibling("connection"), nullptr);
}

TEST(XmlReader, BareAmpersandSwallowsUpToTheNextSemicolon) {
  // The structure scan skips from "&" to the next ";" wherever it is, tags included.
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, "<r><a>x & y</a><b>z;</b><c>w</c></r>"));
  CXmlNode* r = doc.FindChild("r");
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->FindChild("a"), nullptr);
  EXPECT_EQ(r->FindChild("b"), nullptr);
  // After the skip "</b>" matches nothing open and the rest still parses.
  CXmlNode* a = r->FindChild("a");
  EXPECT_NE(a->FindChild("c"), nullptr);
}

TEST(XmlReader, NoElementGivesFalse) {
  CXmlDocument doc;
  EXPECT_FALSE(ParseText(doc, ""));
  EXPECT_FALSE(ParseText(doc, "just text"));
  EXPECT_FALSE(ParseText(doc, "<?xml?><!-- only -->"));
  EXPECT_EQ(doc.GetFirstChild(), nullptr);
  EXPECT_FALSE(doc.Parse(nullptr, nullptr));
}

TEST(XmlReader, SecondParseReplacesTheTree) {
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, "<a><x>1</x></a>"));
  ASSERT_TRUE(ParseText(doc, "<b><y>2</y></b>"));
  EXPECT_EQ(doc.FindChild("a"), nullptr);
  ASSERT_NE(doc.FindChild("b"), nullptr);
  EXPECT_EQ(doc.FindChild("b")->FindChild("y")->GetText(), "2");
  doc.Clear();
  EXPECT_EQ(doc.GetFirstChild(), nullptr);
}

TEST(XmlReader, TextIsKeptOnceComputed) {
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, "<r><v>abc</v></r>"));
  CXmlNode* v = doc.FindChild("r")->FindChild("v");
  const std::string* first = &v->GetText();
  EXPECT_EQ(first, &v->GetText());
  EXPECT_EQ(*first, "abc");
}

TEST(XmlReader, TruncatedInputsGiveABestEffortTree) {
  // The input, then the top-level elements it gives (name and text each), "" for none.
  struct Case {
    const char* xml;
    const char* tree;
  };
  const Case cases[] = {{"<", "[]"},
                        {"</", ""},
                        {"<a", "[a]"},
                        {"<a/", "[a]"},
                        {"<a>&", "[a]"},
                        {"<a>xy&", "[a:xy]"},
                        {"<a><", "[a]"},
                        {"<a>xy<", "[a:xy]"},
                        {"<a></", "[a]"},
                        {"<a></a", "[a]"},
                        {"<a>xy</a", "[a:xy]"},
                        {"<!--", ""},
                        {"<?", ""},
                        {"<a>&amp", "[a]"},
                        {"<a>x&lt;y&amp", "[a:x<y]"},
                        {"<a>1</a><b>2", "[a:1][b:2]"}};
  for (const Case& c : cases) {
    CXmlDocument doc;
    const bool parsed = ParseText(doc, c.xml);
    std::string tree;
    for (CXmlNode* n = doc.GetFirstChild(); n; n = n->GetNextSibling()) {
      tree += "[" + std::string(n->GetName());
      if (!n->GetText().empty()) tree += ":" + n->GetText();
      tree += "]";
    }
    EXPECT_EQ(tree, c.tree) << c.xml;
    EXPECT_EQ(parsed, !tree.empty()) << c.xml;
  }
}

TEST(XmlReader, EmbeddedNulBytesAreSafe) {
  const std::string xml("<r><v>a\0b</v><w\0x>c</w></r>", 27);
  CXmlDocument doc;
  ASSERT_TRUE(doc.Parse(xml.data(), xml.data() + xml.size()));
  CXmlNode* v = doc.FindChild("r")->FindChild("v");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetText(), std::string("a\0b", 3));
}

TEST(XmlReader, DeepFileIsLimitedWithoutOverflow) {
  const int depth = 10000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<n>";
  xml += "leaf";
  for (int i = 0; i < depth; ++i) xml += "</n>";
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, xml));
  int levels = 0;
  CXmlNode* deepest = nullptr;
  for (CXmlNode* n = doc.GetFirstChild(); n; n = n->GetFirstChild()) {
    ++levels;
    deepest = n;
  }
  EXPECT_EQ(levels, CXmlDocument::kMaxDepth);
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(deepest->GetText(), "");  // the refused tags start right after it
  EXPECT_EQ(doc.GetFirstChild()->GetText(), "");
}

TEST(XmlReader, DeepUnclosedAndWideFilesAreFreed) {
  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "<n>";
  std::string wide = "<r>";
  for (int i = 0; i < 100000; ++i) wide += "<e/>";
  wide += "</r>";
  CXmlDocument doc;
  ASSERT_TRUE(ParseText(doc, deep));
  ASSERT_TRUE(ParseText(doc, wide));
  int count = 0;
  for (CXmlNode* n = doc.FindChild("r")->GetFirstChild(); n; n = n->GetNextSibling()) ++count;
  EXPECT_EQ(count, 100000);
}

TEST(XmlReader, AppendChildAddsLast) {
  CXmlNode parent("p");
  parent.AppendChild(new CXmlNode("a"));
  parent.AppendChild(new CXmlNode("b"));
  ASSERT_NE(parent.FindChild("b"), nullptr);
  EXPECT_EQ(parent.GetFirstChild()->GetNextSibling(), parent.FindChild("b"));
}

}  // namespace
