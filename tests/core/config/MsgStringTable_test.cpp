#include "core/MsgStringTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "PictureTypes.h"
#include "ScratchDir.h"
#include "core/ClientInfo.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/ScopedEmptyResources.h"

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
    RegisterPictureTypes();
  }
  ~MessageTableTest() override {
    ResetClientInfo();
    ResetMessageTable();
  }
  ScratchDir dir;
  ScopedEmptyResources resources;
  FakeUiLink host;
  ScopedValue<int> service{ServiceType};
  ScopedValue<int> multiCodePage{MultiCodePageMode};
};

TEST_F(MessageTableTest, NumbersAndNoMsgForms) {
  service.Set(1);
  dir.Write("data\\msgStringTable.txt", TableText(kMessageCount));
  LoadMessageTable();
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "m0"},           {101, "m101"},
               {3830, "m3830"},     {3831, "NO MSG : 3831"},
               {-1, "NO MSG : -1"}, {-2147483647 - 1, "NO MSG : -214748364"}};  // cut to 19 characters
  for (const auto& c : cases) EXPECT_STREQ(GetMessageText(c.n), c.text) << c.n;
  EXPECT_STREQ(GetRawMessageText(3831), "NO MSG");
  EXPECT_STREQ(GetRawMessageText(-1), "NO MSG");
}

TEST_F(MessageTableTest, ShortTableLeavesNoMsgSlots) {
  service.Set(1);
  dir.Write("data\\msgStringTable.txt", TableText(3000));
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(2999), "m2999");
  EXPECT_STREQ(GetMessageText(3000), "NO MSG");
  EXPECT_STREQ(GetMessageText(3830), "NO MSG");
}

TEST_F(MessageTableTest, MissingTableAndCommentFields) {
  service.Set(1);
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "NO MSG");
  dir.Write("data\\msgStringTable.txt", "a#//skipped#b#\n//x#c#");
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "a");
  EXPECT_STREQ(GetMessageText(1), "b");
  EXPECT_STREQ(GetMessageText(2), "c");
}

TEST_F(MessageTableTest, LocalisedTableIsPreferred) {
  service.Set(1);
  dir.Write("data\\msgStringTable.txt", "plain#");
  dir.Write("data\\lang\\msgStringTable.txt", "localised#");
  host.localized = {"msgStringTable.txt"};
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "localised");
}

TEST_F(MessageTableTest, BuiltinTableForKorea) {
  static const char* const kTexts[] = {"zero", "one"};
  SetBuiltinMessageTable(kTexts, 2);
  service.Set(0);
  dir.Write("data\\msgStringTable.txt", "file#");
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(1), "one");
  EXPECT_STREQ(GetMessageText(2), "NO MSG");
  SetBuiltinMessageTable(nullptr, 0);
  LoadMessageTable();  // without a built-in table the file serves
  EXPECT_STREQ(GetMessageText(0), "file");
}

TEST_F(MessageTableTest, CodePageMarkerInMultiCodePageMode) {
  service.Set(10);
  dir.Write("data\\msgStringTable.txt", "hello#/sit#NO MSG#");
  LoadMessageTable();
  multiCodePage.Set(1);
  host.marker = "|a1";
  EXPECT_STREQ(GetMessageText(0), "|a1hello");
  EXPECT_STREQ(GetMessageText(1), "/sit");
  EXPECT_STREQ(GetMessageText(2), "NO MSG");
  EXPECT_STREQ(GetMessageText(3), "NO MSG");
  host.marker = "|b2";
  EXPECT_STREQ(GetMessageText(0), "|a1hello");  // kept from the first request
  service.Set(19);
  EXPECT_STREQ(GetMessageText(0), "|b2hello");  // rebuilt on every request
  multiCodePage.Set(0);
  EXPECT_STREQ(GetMessageText(0), "hello");
}

TEST_F(MessageTableTest, LongPrefixedMessageIsCut) {
  service.Set(10);
  dir.Write("data\\msgStringTable.txt", std::string(400, 'x') + "#");
  LoadMessageTable();
  multiCodePage.Set(1);
  host.marker = "|00";
  EXPECT_EQ(std::strlen(GetMessageText(0)), 259u);
}

TEST_F(MessageTableTest, TextsStayValidAcrossReloads) {
  service.Set(1);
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
  service.Set(0);
  host.localized = {path};
  for (const std::string& name :
       {"lang\\" + path, std::string("UI\\btn_ok.bmp"), std::string("skin\\dark\\btn_ok.bmp")})
    dir.WriteGame("data\\texture\\" + name, "bmp");
  host.skins = 1;
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), path);
  EXPECT_EQ(host.unpacked, 0);
  // The game mode picks the skin.
  CMode game;
  g_modeController.current = &game;
  g_modeController.currentType = kModeGame;
  EXPECT_STREQ(ResolveUiResourcePath(path.c_str()), "skin\\dark\\btn_ok.bmp");
  EXPECT_EQ(host.unpacked, 1);
  // Outside the game mode other services pick the localised copy, then "UI\".
  g_modeController.currentType = kModeLogin;
  service.Set(1);
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), "lang\\" + path);
  host.localized.clear();
  EXPECT_STREQ(ResolveUiResourcePath(path.c_str()), "UI\\btn_ok.bmp");
  std::filesystem::remove_all(dir.path() / "data");
  EXPECT_EQ(ResolveUiResourcePath(path.c_str()), path);
  EXPECT_STREQ(ResolveUiResourcePath(""), "");
  EXPECT_STREQ(ResolveUiResourcePath("short.bmp"), "short.bmp");
  g_modeController = CModeController();
}

TEST_F(MessageTableTest, SpecialAccountsAndMirroredLetters) {
  service.Set(0);
  EXPECT_TRUE(IsSpecialAccount(100001u));
  EXPECT_FALSE(IsSpecialAccount(5u));
  char text[] = "Abz\xB0\xBF-9";
  MirrorLetters(text);
  EXPECT_STREQ(text, "Zya\xBF\xB0-9");
  MirrorLetters(text);
  EXPECT_STREQ(text, "Abz\xB0\xBF-9");
  for (int s : {1, 5, 19}) {
    service.Set(s);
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
