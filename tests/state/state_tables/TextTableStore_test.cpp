#include "state/TextTableStore.h"

#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "support/core/CoreLinkDoubles.h"

namespace {

using Tokens = std::vector<std::string>;

}  // namespace

// One file per row, read in each mode.
TEST(TextTableStore, ModesSeparatorsAndComments) {
  const struct {
    const char* what;
    std::string bytes;
    Tokens mode0, mode1, mode2;
  } rows[] = {
      {"a row", "12#Apple#\r\n", {"12", "Apple"}, {"12", "Apple"}, {"12", "<null>", "Apple", "<null>"}},
      {"two lines without #", "a\r\nb\r\n", {}, {"a", "b"}, {"a", "b"}},
      {"a comment line with #", "//x#y#\r\n1#\r\n", {"1"}, {"1"}, {"1", "<null>"}},
      {"two # in a row", "##", {"", ""}, {"", ""}, {"", "<null>", "", "<null>"}},
      {"an LF-only line's tail", "1#tail\n2#\r\n", {"1", "2"}, {"1", "2"}, {"1", "<null>", "2", "<null>"}},
      {"a final text without #", "1#2#last", {"1", "2"}, {"1", "2"}, {"1", "<null>", "2", "<null>"}},
      {"a text ended by CR", "1#text\r\n", {"1"}, {"1", "text"}, {"1", "<null>", "text"}},
      {"an empty line and a CR comment", "a\r\n\r\n//note\r\nb#", {"b"}, {"a", "b"}, {"a", "b", "<null>"}},
      {"one slash is no comment", "/#x#", {"/", "x"}, {"/", "x"}, {"/", "<null>", "x", "<null>"}},
      {"a comment ends at its line", "//c#d\r\ne#", {"e"}, {"e"}, {"e", "<null>"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TablesFixture f;
    ASSERT_TRUE(f.WriteData("t.txt", row.bytes));
    CTextTableStore store;
    std::vector<char*> tokens;
    const Tokens* expected[] = {&row.mode0, &row.mode1, &row.mode2};
    for (int mode = 0; mode < 3; ++mode) {
      ASSERT_TRUE(store.LoadTextTable(tokens, "t.txt", mode));
      EXPECT_EQ(Texts(tokens), *expected[mode]) << "mode " << mode;
    }
    EXPECT_EQ(store.BufferCount(), 3u) << "every read keeps its own text";
  }
}

TEST(TextTableStore, EmptyMissingAndLocalisedFiles) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  data.DataFile("empty.txt", "").DataFile("lang\\t.txt", "local#\r\n").DataFile("t.txt", "plain#\r\n");
  ASSERT_TRUE(f.Mount(data));  // an archive can hold an empty file (a loose empty file reads as missing)
  CTextTableStore store;
  std::vector<char*> tokens;

  EXPECT_TRUE(store.LoadTextTable(tokens, "empty.txt", 2));
  EXPECT_TRUE(tokens.empty());
  EXPECT_GE(tokens.capacity(), 4096u);

  ASSERT_TRUE(store.LoadTextTable(tokens, "t.txt", 0));
  EXPECT_EQ(Texts(tokens), Tokens{"plain"});
  EXPECT_FALSE(store.LoadTextTable(tokens, "missing.txt", 0));
  EXPECT_TRUE(tokens.empty()) << "a failed read empties the vector too";

  // With a language object the name goes through its localised path first.
  FakeUiLink ui;
  ui.localized.insert("t.txt");
  ASSERT_TRUE(store.LoadTextTable(tokens, "t.txt", 0));
  EXPECT_EQ(Texts(tokens), Tokens{"local"});

  const std::size_t kept = store.BufferCount();
  EXPECT_EQ(kept, 3u);
  store.Clear();
  EXPECT_EQ(store.BufferCount(), 0u);
}

// Tokens are cut in place: they point into the kept text, one after another.
TEST(TextTableStore, TokensPointIntoTheKeptText) {
  CTextTableStore store;
  std::vector<char*> tokens;
  const std::string text = "501#Red_Potion#\r\n502#Orange#\r\n";
  store.LoadTextTableFromMemory(tokens, text.data(), text.size(), 0);
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1], tokens[0] + 4);
  EXPECT_EQ(tokens[2], tokens[0] + 17);
  EXPECT_STREQ(tokens[3], "Orange");
}
