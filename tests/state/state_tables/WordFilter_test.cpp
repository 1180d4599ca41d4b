#include "state/WordFilter.h"

#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "state/StateText.h"
#include "state/Tokenizer.h"

namespace {

// "바보" (fool) and "갂" (a character whose second byte is "A"), code page 949.
const std::string kFool = "\xB9\xD9\xBA\xB8";
const std::string kTrailA = "\x81\x41";

struct FilterFixture : TablesFixture {
  explicit FilterFixture(const std::string& manner) {
    fixtures::GameDataBuilder data;
    data.DataFile("manner.txt", manner);
    EXPECT_TRUE(Write(data));
    EXPECT_TRUE(filter.Load("manner.txt"));
  }
  CWordFilter filter;
};

}  // namespace

TEST(WordFilter, FindAndMask) {
  FilterFixture f("abc\r\n  \r\n\t" + kFool + "  \r\n//comment\r\nQuiet#Two Words\r\n");
  std::vector<std::string> words;
  for (std::size_t i = 0; i < f.filter.GetWordCount(); ++i) words.push_back(f.filter.GetWord(i));
  EXPECT_EQ(words, (std::vector<std::string>{"abc", kFool, "quiet", "two words"}))
      << "a blank-only line adds no word; blanks around a word are cut; words are lower-cased";

  const struct {
    std::string text;
    bool refused;
    std::string masked;
  } rows[] = {
      {"xxABCyy", true, "xx***yy"},
      {"xxAbCyy", true, "xx***yy"},
      {"Hello abc", true, "hello ***"},
      {"a " + kFool + "!", true, "a **!"},  // two characters, two asterisks: two bytes shorter
      {"QUIET two words", true, "***** *********"},
      {"Hello there", false, "hello there"},
      {"", false, ""},
      {kTrailA + "BC", false, kTrailA + "bc"},  // "A" as a second byte is no letter
      {"abcabc", true, "******"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(f.filter.FindIn(row.text.c_str()), row.refused ? 0 : 1);
    EXPECT_EQ(f.filter.ContainsWord(row.text.c_str()), row.refused);
    std::string masked = row.text;
    f.filter.MaskWords(masked);
    EXPECT_EQ(masked, row.masked);
  }
}

// At each position the first word of the list that begins there is masked, and the position moves
// past its asterisks. A byte match across a double-byte character is no occurrence.
TEST(WordFilter, MaskingOrderAndCharacterBoundaries) {
  FilterFixture f("ab\r\nabcd\r\nbc\r\n");
  std::string text = "abcd";
  f.filter.MaskWords(text);
  EXPECT_EQ(text, "**cd") << "\"ab\" comes first in the list";
  text =
      "\x81"
      "bc"
      "bc";  // a character whose second byte is "b", then "c", then "bc"
  EXPECT_EQ(f.filter.FindIn(text.c_str()), 0);
  f.filter.MaskWords(text);
  EXPECT_EQ(text,
            "\x81"
            "bc**")
      << "the double-byte character stays whole";
  text =
      "\x81"
      "bc";
  EXPECT_EQ(f.filter.FindIn(text.c_str()), 1);
}

// Texts past the old 264- and 2048-byte work buffers are filtered in full.
TEST(WordFilter, LongTexts) {
  FilterFixture f("abc\r\n");
  const std::string pad(5000, 'x');
  EXPECT_EQ(f.filter.FindIn((pad + "ABC").c_str()), 0);
  std::string text = pad + "ABC" + pad + "abc";
  f.filter.MaskWords(text);
  EXPECT_EQ(text, pad + "***" + pad + "***");
}

TEST(WordFilter, MissingFileRefusesNothing) {
  TablesFixture f;
  CWordFilter filter;
  EXPECT_FALSE(filter.Load("manner.txt"));
  EXPECT_EQ(filter.FindIn("anything"), 1);
  std::string text = "Anything";
  filter.MaskWords(text);
  EXPECT_EQ(text, "anything");
}

TEST(StateText, LowerCaseAndCharacterCountByCodePage) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  std::string text = "AB" + kTrailA + "Z" + kFool;
  char buffer[16] = {};
  text.copy(buffer, text.size());
  EXPECT_EQ(std::string(ToLowerDbcs(buffer)), "ab" + kTrailA + "z" + kFool);
  EXPECT_EQ(CountDbcsChars(buffer), 6);
  codePage.Set(1252);  // single-byte: every byte a character, the "A" a letter
  EXPECT_EQ(std::string(ToLowerDbcs(buffer)),
            "ab\x81"
            "az" +
                kFool);
  EXPECT_EQ(CountDbcsChars(buffer), 9);
  EXPECT_EQ(CountDbcsChars("\xB9"), 1) << "a lead byte at the end counts once";
}

TEST(Tokenizer, WordsAndOneBoxForAnIndexOutside) {
  TablesFixture f;
  CTokenizer words("/hi  there \"two words\"");
  ASSERT_EQ(words.GetCount(), 3);
  EXPECT_EQ(words[0], "/hi");
  EXPECT_EQ(words[2], "two words");
  EXPECT_TRUE(f.errors.texts.empty());
  EXPECT_EQ(words[3], "");
  EXPECT_EQ(words[-1], "");
  ASSERT_EQ(f.errors.texts.size(), 2u) << "one box per bad index, not one per word";
  EXPECT_EQ(f.errors.texts[0], "Error in CTokenizer :: operator []\n/hi\nthere\ntwo words");
}
