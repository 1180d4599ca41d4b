// The rename window: the typed name's checks (each refusal's box, the edit kept or cleared), the
// names refused silently, and the confirmed rename request through the connection.
#include <cstring>
#include <string_view>

#include "SkillWindowTest.h"
#include "net/CharacterRecord.h"
#include "net/VelConnection.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "ui/Language.h"
#include "ui/UIBitmapEditCtrl.h"
#include "wnd/UIChangeNameWnd.h"

namespace {

class ChangeNameTest : public SkillWindowTest {
 protected:
  ChangeNameTest() {
    std::uint8_t bytes[CharacterRecord::kSize] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(bytes + CharacterRecord::kNameAt, "Aldric", 6);
    record.Assign(bytes);
  }
  UIChangeNameWnd* OpenRename() {
    StartLoop();
    auto* w = dynamic_cast<UIChangeNameWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kChangeNameWnd));
    if (w) w->SendMsg(nullptr, kWndMsgInfoRecord, V(&record));
    return w;
  }
  static std::int64_t V(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
  }
  // Types the name and presses Enter in the edit (the window's default button).
  void Submit(UIChangeNameWnd& w, const std::string& name) {
    w.Edit()->SetText(name.c_str());
    w.SendMsg(w.Edit(), kWndMsgEnter);
  }
  CharacterRecord record;
};

TEST_F(ChangeNameTest, EachRefusedNameShowsItsBoxAndKeepsOrClearsTheEdit) {
  UIChangeNameWnd* w = OpenRename();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Edit()->GetText(), "Aldric");
  struct Case {
    std::string name, box, left;
  } const cases[] = {
      {"Al", "M21", "Al"},
      {std::string(24, 'a'), "M531", ""},
      {"名前名前", "M3538", "名前名前"},
  };
  for (const Case& c : cases) {
    boxes.clear();
    Submit(*w, c.name);
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, c.box);
    EXPECT_EQ(w->Edit()->GetText(), c.left);
  }
}

TEST_F(ChangeNameTest, ReservedNamesAreRefusedSilently) {
  struct Case {
    const char* name;
    bool reserved;
  } const cases[] = {{"[GM]Bob", true},
                     {"a[gmBob", true},
                     {"ab[gm Bob", true},
                     {"abc[gm Bob", false},
                     {"TheQuAnDoR", true},
                     {"Aldric", false},
                     // "콴도르" and "Bob콴도르" in code page 949, as names are typed and kept
                     {"\xC4\xE4\xB5\xB5\xB8\xA3", true},
                     {"Bob\xC4\xE4\xB5\xB5\xB8\xA3", true},
                     // another Korean name ("콴도")
                     {"\xC4\xE4\xB5\xB5", false}};
  for (const Case& c : cases) EXPECT_EQ(UIChangeNameWnd::IsReservedName(c.name), c.reserved) << c.name;
}

TEST_F(ChangeNameTest, ATypedKoreanNameIsCheckedInItsCodePageAndNothingIsSent) {
  ScopedValue<int> codePage(ServiceCodePage, 949);
  UIChangeNameWnd* w = OpenRename();
  ASSERT_NE(w, nullptr);
  w->Edit()->SetText("");
  ClickAt(w->Edit(), 3, 3);
  // "콴도르" typed on the keyboard: the edit keeps it in the code page, where the reserved name is found.
  // Typing is no press of OK: no box comes before Enter.
  for (char16_t unit : std::u16string_view(u"\uCF74\uB3C4\uB974")) Language().OnChar(unit, 0);
  const std::string typed = w->Edit()->GetText();
  EXPECT_EQ(typed, "\xC4\xE4\xB5\xB5\xB8\xA3");
  EXPECT_TRUE(UIChangeNameWnd::IsReservedName(typed));
  EXPECT_TRUE(boxes.empty());
  // Enter: a Korean name is refused with its box (it is not Latin or Cyrillic); no rename is asked.
  w->SendMsg(w->Edit(), kWndMsgEnter);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M3538");
  EXPECT_EQ(g_clientState.m_changedNameCharId, 0);
}

TEST_F(ChangeNameTest, AConfirmedRenameSendsTheRequestAndClosesTheWindow) {
  support::ScriptedPeer peer;
  ASSERT_TRUE(support::DialVelConnection(peer));
  UIChangeNameWnd* w = OpenRename();
  ASSERT_NE(w, nullptr);
  // Refused at the confirmation: nothing goes out and the window stays.
  answers.push_back(kIdNo);
  Submit(*w, "Bertram");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1213");
  CVelConnection::GetInstance()->Poll();
  EXPECT_TRUE(peer.ReadAvailable(30).empty());
  answers.push_back(kIdYes);
  Submit(*w, "Bertram");
  CVelConnection::GetInstance()->Poll();
  Bytes out;
  ASSERT_TRUE(peer.ReadExactly(30, &out));
  Bytes expected(30, 0);
  expected[0] = 0xFC;
  expected[1] = 0x08;
  expected[2] = 0x04;
  expected[3] = 0x03;
  expected[4] = 0x02;
  expected[5] = 0x01;
  std::memcpy(expected.data() + 6, "Bertram", 7);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(g_clientState.m_changedNameCharId, 0x01020304);
  EXPECT_STREQ(g_clientState.m_changedName, "Bertram");
  mouse.Idle();
  Process();
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kChangeNameWnd), nullptr);
  CVelConnection::GetInstance()->Disconnect();
}

// The window is handed the record in the login mode's list by address; a deletion of another
// character moves the later records up (or clears the last): the rename still names the character the
// window was opened for, never whichever record now stands at that address.
TEST_F(ChangeNameTest, ARecordMovedUnderTheWindowStillRenamesItsCharacter) {
  struct Case {
    const char* what;
    bool cleared;  // else the next character moved up into the record
  } const cases[] = {{"another character moved in", false}, {"the record cleared", true}};
  support::ScriptedPeer peer;
  ASSERT_TRUE(support::DialVelConnection(peer));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t bytes[CharacterRecord::kSize] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(bytes + CharacterRecord::kNameAt, "Aldric", 6);
    record.Assign(bytes);
    UIChangeNameWnd* w = OpenRename();
    ASSERT_NE(w, nullptr);
    std::uint8_t other[CharacterRecord::kSize] = {0x08, 0x07, 0x06, 0x05};
    std::memcpy(other + CharacterRecord::kNameAt, "Other", 5);
    if (c.cleared)
      record.Clear();
    else
      record.Assign(other);
    g_clientState.m_changedNameCharId = 0;
    answers.push_back(kIdYes);
    Submit(*w, "Bertram");
    CVelConnection::GetInstance()->Poll();
    Bytes out;
    ASSERT_TRUE(peer.ReadExactly(30, &out));
    EXPECT_EQ((Bytes{out[2], out[3], out[4], out[5]}), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(g_clientState.m_changedNameCharId, 0x01020304);
    mouse.Idle();
    Process();
    Stop();  // each case starts the mode again
  }
  CVelConnection::GetInstance()->Disconnect();
}

}  // namespace
