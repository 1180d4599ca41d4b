// What the message table gives from the built-in message texts for the Korean service (service type 0)
// and for the others.
#include "data/BuiltinMessageTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "platform/api/CodePage.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/ScopedEmptyResources.h"

namespace {

// The text as UTF-8; a failure (and an empty text) when it is not valid code-page-949 text.
std::string Utf8(const char* cp949) {
  bool ok = false;
  std::string out = plat::MultiByteToUtf8(949, cp949, &ok);
  EXPECT_TRUE(ok) << "not code-page-949 text: " << cp949;
  return ok ? out : std::string();
}

class BuiltinMessageTextTest : public testing::Test {
 protected:
  BuiltinMessageTextTest() {
    ResetMessageTable();
    SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  }
  ~BuiltinMessageTextTest() override {
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
  }
  TempWorkFolder dir;
  ScopedEmptyResources resources;
  FakeUiLink ui;
  ScopedValue<int> service{ServiceType, 0};
  ScopedValue<int> multiCodePage{MultiCodePageMode, 0};
};

TEST_F(BuiltinMessageTextTest, TheKoreanServiceGetsTheBuiltInTexts) {
  dir.Write("data/msgStringTable.txt", "file zero#file one#");  // not read for service type 0
  LoadMessageTable();
  // One number for each way the texts are quoted, and the blanks and line breaks they keep.
  const struct {
    int n;
    const char* utf8;
  } cases[] = {
      {942, "부재시 타인의 귓말에 자동응답합니다."},
      {3068, "HP"},
      {698, "/최소화"},
      {3091, "Select Skin"},
      {721, "채팅 금지 시간 줄이기(로그 삭제 안됨)"},
      {3090, "<Basic Skin>"},
      {531, "이름이 너무 깁니다. 한글 11자 영문 23자 이내로 써주십시오."},
      {3574, "message"},
      {190, "영어만 됩니다."},
      {546, "/기쁨"},  // not one of the chat-command words that share its number
      {94, " 파티에서 초청 메시지가 왔습니다. 합류하겠습니까?"},
      {737, "  청혼을 해왔습니다. 승낙하시겠습니까?"},
      {1028, "한번 지정하시면 변경이 불가능합니다!     이 맵으로 지정하시겠습니까?"},
      {2020,
       " 청소년 보호법에 따라, 잠시 후 0시 부터 6시 까지 만 16세 미만 고객님들의 게임 이용이 제한됩니다."},
      {2130, "아닐 경우 전장 종료 후 저장된 위치로"},
      {2145, "보상(패) :"},
      {1712, "공격"},
      {1296, "책갈피"},
      {3192, "제목"},
      {2604, "메일을 열 수 없습니다."},
      {3028, "비속어가 포함되어있습니다.\n다시 한번 확인해주세요."},
      {3190, "메일함을 불러오는 중 입니다.\n불필요한 메일은 ^c92114삭제^000000해 주세요~!!"},
      {1629, "소드맨"},
      {1687, "소울링커"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(GetMessageText(c.n)), c.utf8) << c.n;
}

TEST_F(BuiltinMessageTextTest, NumbersQuotedWithoutTheirTextKeepNoMsg) {
  LoadMessageTable();
  const int cases[] = {
      888,   // only described
      248,   // given an English meaning only
      267,   // a mode message
      85,    // a window message beside a button name
      27,    // a window message with the text "cancel"
      521,   // a gloss in parentheses
      1650,  // inside a range named by its ends
      1942,  // used, never quoted
      3830,
  };
  for (int n : cases) EXPECT_STREQ(GetMessageText(n), "NO MSG") << n;
  EXPECT_STREQ(GetMessageText(3831), "NO MSG : 3831");
}

TEST_F(BuiltinMessageTextTest, OtherServicesStillReadTheFile) {
  dir.Write("data/msgStringTable.txt", "file zero#file one#");
  service.Set(1);
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(0), "file zero");
  EXPECT_STREQ(GetMessageText(1), "file one");
  EXPECT_STREQ(GetMessageText(942), "NO MSG");
  service.Set(0);
  LoadMessageTable();
  EXPECT_EQ(Utf8(GetMessageText(0)), "동의 하십니까?");
  EXPECT_STREQ(GetMessageText(1), "NO MSG");
}

TEST_F(BuiltinMessageTextTest, CommandTextsTakeNoCodePageMarker) {
  LoadMessageTable();
  multiCodePage.Set(1);
  ui.marker = "|81";
  EXPECT_EQ(Utf8(GetMessageText(546)), "/기쁨");
  EXPECT_EQ(Utf8(GetMessageText(3034)), "/100");
  EXPECT_EQ(Utf8(GetMessageText(942)), "|81부재시 타인의 귓말에 자동응답합니다.");
  EXPECT_STREQ(GetMessageText(888), "NO MSG");
}

TEST_F(BuiltinMessageTextTest, SlotsPointIntoTheBuiltInData) {
  LoadMessageTable();
  const char* const* slots = BuiltinMessageSlots();
  for (std::size_t i = 0; i < BuiltinMessageRowCount(); ++i) {
    const int n = BuiltinMessageRows()[i].number;
    EXPECT_EQ(GetRawMessageText(n), slots[n]) << n;
  }
}

}  // namespace
