#include "app/core/MsgStringTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FakeConfigHost.h"
#include "ScratchDir.h"
#include "app/core/ClientInfo.h"

namespace {

// A table of `count` fields "m0#", "m1#", ... with a comment line and an unterminated line mixed in.
std::string TableText(int count) {
  std::string t = "//comment line#\n";
  for (int i = 0; i < count; ++i) {
    t += "m" + std::to_string(i) + "#";
    if (i % 100 == 0) t += "\r\ndropped text without terminator\n";
  }
  return t;
}

class MessageTableTest : public testing::Test {
 protected:
  MessageTableTest() {
    ResetClientInfo();
    ResetMessageTable();
    SetBuiltinMessageTable(nullptr, 0);
  }
  ~MessageTableTest() override {
    ResetClientInfo();
    ResetMessageTable();
  }
  ScratchDir dir;
  FakeConfigHost host;
};

TEST_F(MessageTableTest, NumbersAndNoMsgForms) {
  ServiceType = 1;
  dir.Write("data\\msgStringTable.txt", TableText(kMessageCount));
  LoadMessageTable();
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "m0"}, {101, "m101"}, {3830, "m3830"}, {3831, "NO MSG : 3831"}, {-1, "NO MSG : -1"},
               {-2147483647 - 1, "NO MSG : -214748364"}};  // cut to 19 characters
  for (const auto& c : cases) EXPECT_STREQ(GetMessageText(c.n), c.text) << c.n;
  EXPECT_STREQ(GetRawMessageText(3831), "NO MSG");
  EXPECT_STREQ(GetRawMessageText(-1), "NO MSG");
}

TEST_F(MessageTableTest, ShortTableLeavesNoMsgSlots) {
  ServiceType = 1;
  dir.Write("data\\msgStringTable.txt", TableText(3000));
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(2999), "m2999");
  EXPECT_STREQ(GetMessageText(3000), "NO MSG");
  EXPECT_STREQ(GetMessageText(3830), "NO MSG");
}

TEST_F(MessageTableTest, MissingTableAndCommentFields) {
  ServiceType = 1;
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "NO MSG");
  dir.Write("data\\msgStringTable.txt", "a#//skipped#b#\n//x#c#");
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "a");
  EXPECT_STREQ(GetMessageText(1), "b");
  EXPECT_STREQ(GetMessageText(2), "c");
}

TEST_F(MessageTableTest, LocalisedTableIsPreferred) {
  ServiceType = 1;
  dir.Write("data\\msgStringTable.txt", "plain#");
  dir.Write("data\\lang\\msgStringTable.txt", "localised#");
  host.localized = {"msgStringTable.txt"};
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "localised");
}

TEST_F(MessageTableTest, BuiltinTableForKorea) {
  static const char* const kTexts[] = {"zero", "one"};
  SetBuiltinMessageTable(kTexts, 2);
  ServiceType = 0;
  dir.Write("data\\msgStringTable.txt", "file#");
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(1), "one");
  EXPECT_STREQ(GetMessageText(2), "NO MSG");
  SetBuiltinMessageTable(nullptr, 0);
  LoadMessageTable();  // without a built-in table the file serves
  EXPECT_STREQ(GetMessageText(0), "file");
}

TEST_F(MessageTableTest, CodePageMarkerInMultiCodePageMode) {
  ServiceType = 10;
  dir.Write("data\\msgStringTable.txt", "hello#/sit#NO MSG#");
  LoadMessageTable();
  MultiCodePageMode = 1;
  host.marker = "|a1";
  EXPECT_STREQ(GetMessageText(0), "|a1hello");
  EXPECT_STREQ(GetMessageText(1), "/sit");
  EXPECT_STREQ(GetMessageText(2), "NO MSG");
  EXPECT_STREQ(GetMessageText(3), "NO MSG");
  host.marker = "|b2";
  EXPECT_STREQ(GetMessageText(0), "|a1hello");  // kept from the first request
  ServiceType = 19;
  EXPECT_STREQ(GetMessageText(0), "|b2hello");  // rebuilt on every request
  MultiCodePageMode = 0;
  EXPECT_STREQ(GetMessageText(0), "hello");
}

TEST_F(MessageTableTest, LongPrefixedMessageIsCut) {
  ServiceType = 10;
  dir.Write("data\\msgStringTable.txt", std::string(400, 'x') + "#");
  LoadMessageTable();
  MultiCodePageMode = 1;
  host.marker = "|00";
  EXPECT_EQ(std::strlen(GetMessageText(0)), 259u);
}

TEST_F(MessageTableTest, TextsStayValidAcrossReloads) {
  ServiceType = 1;
  dir.Write("data\\msgStringTable.txt", "first#");
  LoadMessageTable();
  const char* before = GetMessageText(0);
  dir.Write("data\\msgStringTable.txt", "second#");
  LoadMessageTable();
  EXPECT_STREQ(before, "first");
  EXPECT_STREQ(GetMessageText(0), "second");
}

TEST_F(MessageTableTest, UiPathResolution) {
  const std::string path = std::string(kUiFolder) + "btn_ok.bmp";
  // Korea, login mode: the path itself, no localised folder asked.
  ServiceType = 0;
  host.localized = {path};
  host.resources = {"lang\\" + path, "UI\\btn_ok.bmp", "skin\\dark\\btn_ok.bmp"};
  host.skins = 1;
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), path);
  // The game mode picks the skin.
  host.gameMode = true;
  EXPECT_STREQ(ResolveUiResourcePath(path.c_str()), "skin\\dark\\btn_ok.bmp");
  // Outside the game mode other services pick the localised copy, then "UI\".
  host.gameMode = false;
  ServiceType = 1;
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), "lang\\" + path);
  host.localized.clear();
  EXPECT_STREQ(ResolveUiResourcePath(path.c_str()), "UI\\btn_ok.bmp");
  host.resources.clear();
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), path);
  EXPECT_STREQ(ResolveUiResourcePath(""), "");
  EXPECT_STREQ(ResolveUiResourcePath("short.bmp"), "short.bmp");
}

TEST_F(MessageTableTest, SpecialAccountsAndMirroredLetters) {
  ServiceType = 0;
  EXPECT_TRUE(IsSpecialAccount(100001u));
  EXPECT_FALSE(IsSpecialAccount(5u));
  char text[] = "Abz\xB0\xBF-9";
  MirrorLetters(text);
  EXPECT_STREQ(text, "Zya\xBF\xB0-9");
  MirrorLetters(text);
  EXPECT_STREQ(text, "Abz\xB0\xBF-9");
  for (int s : {1, 5, 19}) {
    ServiceType = s;
    EXPECT_FALSE(IsSpecialAccount(100001u));
    MirrorLetters(text);
    EXPECT_STREQ(text, "Abz\xB0\xBF-9");
  }
}

TEST(TextTableFields, FieldsFollowLinesAndHashes) {
  const std::string t = "a#b#\nhalf line\nc#//d#e\r\n#";
  const std::vector<std::string> f = SplitTextTableFields(t.data(), t.size());
  EXPECT_EQ(f, (std::vector<std::string>{"a", "b", "c", ""}));
}

}  // namespace
