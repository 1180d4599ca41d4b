// The small system windows driven as a player drives them: the party settings, the minimap zoom, the
// skill name, graffiti and automatic reply prompts, the character name box, the command list and the
// chat-ban list.
#include <algorithm>
#include <cstring>
#include <lua.hpp>

#include "SystemWindowsTest.h"
#include "core/ClientInfo.h"
#include "core/LoginModeMessages.h"
#include "core/LuaBridge.h"
#include "core/WindowMgrLink.h"
#include "state/ChatBanLog.h"
#include "state/ClientState.h"
#include "ui/UIComboBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIScrollBar.h"
#include "ui/UITab.h"
#include "ui/UITransBalloonText.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/UIAutoMessageWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UICommandListWnd.h"
#include "wnd/UIEmailAddressWnd.h"
#include "wnd/UIGraffiStrboxWnd.h"
#include "wnd/UIMinimapZoomWnd.h"
#include "wnd/UIPartySettingWnd.h"
#include "wnd/UIProhibitListWnd.h"
#include "wnd/UISkillNameChangeWnd.h"

namespace {

// ---- Party settings ----

class PartySettingsTest : public SystemWindowsTest {
 protected:
  ~PartySettingsTest() override {
    g_clientState.m_partyMembers.clear();
    g_clientState.m_isPartyLeader = 0;
    std::memset(g_clientState.m_partyFlags, 0, sizeof g_clientState.m_partyFlags);
  }
  // A party of two with the options given; the player leads it or not.
  static void JoinParty(bool leader, int exp, int pickup, int distribute) {
    PartyMemberInfo me;
    me.valid = 1;
    me.accountId = 1;
    me.name = "Hero";
    PartyMemberInfo other = me;
    other.accountId = 2;
    other.name = "Maren";
    g_clientState.m_partyMembers = {me, other};
    g_clientState.m_isPartyLeader = leader ? 1 : 0;
    g_clientState.m_partyFlags[0] = exp;
    g_clientState.m_partyFlags[1] = pickup;
    g_clientState.m_partyFlags[2] = distribute;
  }
  UIPartySettingWnd* Open() { return Make<UIPartySettingWnd>(kPartySettingWnd); }
};

TEST_F(PartySettingsTest, OutsideAPartyOkFormsThePartyWithTheItemRules) {
  UIPartySettingWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Height(), UIPartySettingWnd::kNoPartyHeight);
  EXPECT_EQ(w->Radio(0, 0), nullptr) << "no experience pair";
  ClickOn(w->Radio(1, 1));
  EXPECT_TRUE(w->Radio(1, 1)->IsChecked());
  EXPECT_FALSE(w->Radio(1, 0)->IsChecked());
  ClickOn(ChildById(w, kIdOk));
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UIPartySettingWnd::kModeMakeParty}));
  EXPECT_EQ(Mode().messages[0].v1, 0);
  EXPECT_EQ(Mode().messages[0].v2, 1);
  EXPECT_EQ(Mode().messages[0].v3, 0);
  EXPECT_EQ(Mgr().GetWindow(kPartySettingWnd), nullptr);
}

TEST_F(PartySettingsTest, TheLeaderSendsOnlyAChange) {
  JoinParty(true, 2, 1, 1);  // experience 2 shows as each taking his own
  UIPartySettingWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Height(), UIPartySettingWnd::kPartyHeight);
  EXPECT_TRUE(w->Radio(0, 0)->IsChecked());
  EXPECT_TRUE(w->Radio(1, 1)->IsChecked());
  ClickOn(ChildById(w, kIdOk));
  EXPECT_TRUE(Mode().messages.empty()) << "nothing changed";
  EXPECT_EQ(Mgr().GetWindow(kPartySettingWnd), nullptr);
  Flush();
  w = Open();
  ClickOn(w->Radio(0, 1));
  ClickOn(w->Radio(2, 0));
  ClickOn(ChildById(w, kIdOk));
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UIPartySettingWnd::kModePartyOptions}));
  EXPECT_EQ(Mode().messages[0].v1, 1);
  EXPECT_EQ(Mode().messages[0].v2, 1);
  EXPECT_EQ(Mode().messages[0].v3, 0);
}

TEST_F(PartySettingsTest, AMemberSeesTheRulesButCannotChangeThem) {
  JoinParty(false, 1, 0, 1);
  UIPartySettingWnd* w = Open();
  ASSERT_NE(w, nullptr);
  for (int pair = 0; pair < 3; ++pair) EXPECT_TRUE(w->Radio(pair, 0)->IsDisabled()) << pair;
  ClickOn(w->Radio(1, 1));
  EXPECT_EQ(w->ItemPickup(), 0);
  // A radio's notice that reaches the window all the same only says who may change them.
  w->SendMsg(w->Radio(1, 1), kWndMsgNotice, kIdRadio);
  EXPECT_EQ(w->ItemPickup(), 0);
  ASSERT_FALSE(Mgr().PendingChatLines().empty());
  EXPECT_EQ(Mgr().PendingChatLines().back().text, "M294");
  EXPECT_EQ(Mgr().PendingChatLines().back().colour, UIPartySettingWnd::kLeaderOnlyColour);
  ClickOn(ChildById(w, kIdOk));
  EXPECT_TRUE(Mode().messages.empty());
}

TEST_F(PartySettingsTest, ThePartysAnswerRereadsOrClosesTheWindow) {
  JoinParty(true, 0, 0, 0);
  UIPartySettingWnd* w = Open();
  g_clientState.m_partyFlags[1] = 1;
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_TRUE(w->Radio(1, 1)->IsChecked());
  EXPECT_EQ(w->ItemPickup(), 1);
  Mgr().DeleteWindow(kPartySettingWnd);
  Flush();
  // The window of a party being made closes when the party's options arrive.
  g_clientState.m_partyMembers.clear();
  ASSERT_NE(Open(), nullptr);
  Mgr().GetWindow(kPartySettingWnd)->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(Mgr().GetWindow(kPartySettingWnd), nullptr);
  EXPECT_TRUE(Mode().messages.empty());
}

TEST_F(PartySettingsTest, ItsPlaceIsKept) {
  UIPartySettingWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), ScreenCenteredX(200)) << "a record never written keeps the window's own place";
  w->Move(50, 60);
  Mgr().DeleteWindow(kPartySettingWnd);
  Flush();
  w = Open();
  EXPECT_EQ(w->X(), 50);
  EXPECT_EQ(w->Y(), 60);
  // A place saved on a larger screen, off this one, is not used: the window opens where it is made.
  Mgr().DeleteWindow(kPartySettingWnd);
  Flush();
  WindowInfoRecord* record = Mgr().GetInfoRecord(kPartySettingWnd);
  ASSERT_NE(record, nullptr);
  record->x = kScreenW - 100;
  record->y = 60;
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), ScreenCenteredX(200));
  EXPECT_EQ(w->Y(), ScaleToScreenHeight(120));
  EXPECT_EQ(record->x, w->X()) << "the record takes the window's place";
}

// ---- Minimap zoom ----

TEST_F(SystemWindowsTest, MinimapZoomStepsWithinOneAndFour) {
  const struct {
    float from;
    bool in;
    float to;
  } cases[] = {{1.0f, true, 4.0f / 3.0f}, {3.5f, true, 4.0f},  {4.0f, true, 4.0f},
               {2.0f, false, 1.5f},       {1.2f, false, 1.0f}, {1.0f, false, 1.0f}};
  UIWindow* w = Mgr().MakeWindow(kMinimapZoomWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), kScreenW - 29);
  EXPECT_EQ(w->Y(), 17);
  for (const auto& c : cases) {
    Mgr().minimapZoom = c.from;
    ClickAt(w, 5, c.in ? 5 : 17);
    EXPECT_FLOAT_EQ(Mgr().minimapZoom, c.to) << c.from << (c.in ? " in" : " out");
  }
  Mgr().minimapZoom = 1.0f;
}

// ---- One-line prompts ----

TEST_F(SystemWindowsTest, SkillNamePromptRenamesOnlyWithASkillAndAText) {
  auto* w = Make<UISkillNameChangeWnd>(kSkillNameChangeWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GetFocusWindow(), w->Edit());
  // No skill given: OK only closes.
  Type("Heal");
  Key(plat::kVkReturn);
  EXPECT_TRUE(Mode().messages.empty());
  EXPECT_EQ(Mgr().GetWindow(kSkillNameChangeWnd), nullptr);
  Flush();

  w = Make<UISkillNameChangeWnd>(kSkillNameChangeWnd);
  w->SendMsg(nullptr, UISkillNameChangeWnd::kMsgSkill, 28);
  EXPECT_EQ(w->SkillId(), 28);
  EXPECT_FALSE(w->SkillName().empty());
  EXPECT_EQ(w->Edit()->GetText(), w->SkillName());
  EXPECT_EQ(GetFocusWindow(), w->Edit());
  Type("My Heal");  // replaces the name, which was all selected
  Key(plat::kVkReturn);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UISkillNameChangeWnd::kModeRenameSkill}));
  EXPECT_EQ(Mode().messages[0].v1, 28);
  EXPECT_EQ(Mode().messages[0].text, "My Heal");
  Flush();

  // An emptied name closes without a request.
  w = Make<UISkillNameChangeWnd>(kSkillNameChangeWnd);
  w->SendMsg(nullptr, UISkillNameChangeWnd::kMsgSkill, 28);
  w->Edit()->SetText("");
  ClickOn(ChildById(w, kIdOk));
  EXPECT_EQ(Mode().messages.size(), 1u);
  EXPECT_EQ(Mgr().GetWindow(kSkillNameChangeWnd), nullptr);
}

TEST_F(SystemWindowsTest, GraffitiPromptsSendTheirOwnValuesAndText) {
  auto* a = Make<UIGraffiStrboxWnd>(kGraffiStrboxWnd);
  auto* b = Make<UIGraffiStrboxWnd>(kGraffiStrboxWnd);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, a) << "a new prompt on every request";
  const std::int32_t va[4] = {220, 10, 20, 1}, vb[4] = {220, 30, 40, 5};
  a->SendMsg(nullptr, UIGraffiStrboxWnd::kMsgSkill, SysV(va));
  b->SendMsg(nullptr, UIGraffiStrboxWnd::kMsgSkill, SysV(vb));
  EXPECT_EQ(GetFocusWindow(), b->Edit());
  Type("a text much longer than twenty bytes");
  EXPECT_EQ(b->Edit()->GetText().size(), static_cast<std::size_t>(UIGraffiStrboxWnd::kMaxBytes));
  Key(plat::kVkReturn);
  EXPECT_TRUE(Mgr().IsQueued(b));
  a->Edit()->SetText("first");
  ClickOn(ChildById(a, kIdOk));  // the mouse pass destroys b first
  ASSERT_EQ(Mode().Ids(), std::vector<int>({131, 131}));
  EXPECT_EQ(Mode().messages[0].ints, std::vector<std::int32_t>({220, 30, 40, 5}));
  EXPECT_EQ(Mode().messages[0].text, "a text much longer t");
  EXPECT_EQ(Mode().messages[1].ints, std::vector<std::int32_t>({220, 10, 20, 1}));
  EXPECT_EQ(Mode().messages[1].text, "first");
  EXPECT_TRUE(Mgr().IsQueued(a));
  Flush();
  EXPECT_EQ(Count(kGraffiStrboxWnd), 0);
  auto* c = Make<UIGraffiStrboxWnd>(kGraffiStrboxWnd);
  ClickOn(ChildById(c, kIdCancel));
  EXPECT_TRUE(Mgr().IsQueued(c));
  EXPECT_EQ(Mode().messages.size(), 2u);
}

TEST_F(SystemWindowsTest, AutomaticReplyIsStoredAndSaidInTheChat) {
  ScopedValue<std::string> reply(g_clientState.m_autoReplyText, "Away");
  auto* w = Make<UIAutoMessageWnd>(kAutoMessageWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Edit()->GetText(), "Away");
  EXPECT_NE(GetFocusWindow(), w->Edit()) << "the focus is not moved";
  ClickOn(w->Edit());
  w->Edit()->SelectAll();
  Type("Back soon");
  Key(plat::kVkReturn);
  EXPECT_EQ(g_clientState.m_autoReplyText, "Back soon");
  ASSERT_FALSE(Mgr().PendingChatLines().empty());
  EXPECT_EQ(Mgr().PendingChatLines().back().text, "M942");
  EXPECT_EQ(Mgr().GetWindow(kAutoMessageWnd), nullptr);
  EXPECT_TRUE(Mode().messages.empty());
}

TEST_F(SystemWindowsTest, CharacterNameBoxRunsUntilItsOkAndTypingDoesNotEndIt) {
  UseMode(kModeLogin);
  int frame = 0;
  int nested = 0;
  Mode().step = [&] {
    ++frame;
    if (frame == 1) {
      // The box runs without a focus: a click into its edit line, then the name (every change tells the
      // window, which goes on).
      auto* box = dynamic_cast<UIEmailAddressWnd*>(Mgr().GetModalBox());
      if (!box) return false;
      ClickOn(box->Edit());
      Type("Aria");
      nested = Mgr().MakeEmailAddressWnd();
      return true;
    }
    if (frame == 2) {
      Key(plat::kVkReturn);
      return true;
    }
    return false;
  };
  EXPECT_EQ(Mgr().MakeEmailAddressWnd(), kIdOk);
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(nested, kIdCancel) << "refused while a box runs";
  ASSERT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgGetRequestText, kLoginMsgSetRequestText}));
  EXPECT_EQ(Mode().messages[1].text, "Aria");
}

// The amount prompt as a player answers it: typing keeps it open (every change tells the window), Enter
// or OK sends the number typed, Escape closes it without a word.
TEST_F(SystemWindowsTest, AmountPromptStaysOpenWhileTypingAndEndsOnlyOnOkEnterOrEscape) {
  enum End { kEnter, kOk, kEscape };
  const struct {
    const char* what;
    const char* typed;
    bool backspace;
    const char* more;
    End end;
    bool sent;
    std::int64_t value;
  } cases[] = {
      {"typed, Enter", "25", false, "", kEnter, true, 25},
      {"typed, OK", "310", false, "", kOk, true, 310},
      {"typed, Escape", "25", false, "", kEscape, false, 0},
      {"corrected, Enter", "7", true, "3", kEnter, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mode().messages.clear();
    UICntWnd* w = UICntWnd::Open(151, "M389");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(GetFocusWindow(), w->NumberField());
    Type(c.typed);  // replaces the selected "1"
    if (c.backspace) Key(plat::kVkBack);
    Type(c.more);
    EXPECT_FALSE(Mgr().IsQueued(w)) << "typing ended the prompt";
    EXPECT_TRUE(Mode().messages.empty());
    switch (c.end) {
      case kEnter:
        Key(plat::kVkReturn);
        break;
      case kOk:
        ClickOn(ChildById(w, kIdOk));
        break;
      case kEscape:
        Key(plat::kVkEscape);
        break;
    }
    if (c.sent) {
      ASSERT_EQ(Mode().Ids(), std::vector<int>({151}));
      EXPECT_EQ(Mode().messages[0].v1, c.value);
    } else {
      EXPECT_TRUE(Mode().messages.empty());
    }
    Flush();
    EXPECT_EQ(std::count(Mgr().Windows().begin(), Mgr().Windows().end(), w), 0) << "still open";
  }
}

// ---- Command list ----

class CommandListTest : public SystemWindowsTest {
 protected:
  CommandListTest() : shortcuts_(g_clientState.m_commandListShortcuts) {}
  // n plain commands "/c0" ... with the ids 500 + i.
  void Commands(int n) {
    words_.clear();
    for (int i = 0; i < n; ++i) words_.push_back("/c" + std::to_string(i));
    g_clientState.m_commandListShortcuts.clear();
    for (int i = 0; i < n; ++i) g_clientState.m_commandListShortcuts.emplace_back(words_[i].c_str(), 500 + i);
  }
  UICommandListWnd* OpenOnCommands() {
    auto* w = Make<UICommandListWnd>(kCommandListWnd);
    if (w) ClickAt(w->Tab(), 5, 60);  // the second tab
    return w;
  }

  ScopedValue<std::vector<std::pair<const char*, std::int32_t>>> shortcuts_;
  std::vector<std::string> words_;
};

TEST_F(CommandListTest, ScrollsOnlyWhenTheLinesOutgrowTheRows) {
  const struct {
    int entries;
    bool scrolls;
    int range;
  } cases[] = {{16, false, 0}, {17, true, 1}, {30, true, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    Commands(c.entries);
    UICommandListWnd* w = OpenOnCommands();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SelectedTab(), 1);
    EXPECT_EQ(w->Rows(), 8);
    EXPECT_EQ(w->CanScroll(), c.scrolls);
    EXPECT_EQ(w->ScrollBar()->GetMax(), c.range);
    Mgr().DeleteWindow(kCommandListWnd);
    Flush();
  }
}

TEST_F(CommandListTest, AClickRunsTheCommandUnderIt) {
  Commands(30);
  UICommandListWnd* w = OpenOnCommands();
  ASSERT_NE(w, nullptr);
  // The hit test: the title strip and below the last row are no entry.
  EXPECT_EQ(w->HitTest(30, 10), -1);
  EXPECT_EQ(w->HitTest(30, 8 * 20 + 17), -1);
  EXPECT_EQ(w->HitTest(30, 20), 0);
  EXPECT_EQ(w->HitTest(200, 20), 1);
  EXPECT_EQ(w->HitTest(200, 8 * 20 + 16), 15);
  ClickAt(w, 200, 45);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UICommandListWnd::kModeChatCommand}));
  EXPECT_EQ(Mode().messages[0].v1, 503);
  // The wheel scrolls three lines down; the entries under the rows follow.
  int x = 0, y = 0;
  w->GetAbsolutePos(x, y);
  mouse_.Move(x + 100, y + 50);
  Mgr().ProcessMouse();
  mouse_.Wheel(-120);
  Mgr().ProcessMouse();
  EXPECT_EQ(w->FirstLine(), 3);
  EXPECT_EQ(w->HitTest(30, 20), 6);
  // Page down: rows - 1 lines, held to the last page.
  EXPECT_EQ(w->SendMsg(nullptr, kWndMsgPageDown), 4);
  EXPECT_EQ(w->SendMsg(nullptr, kWndMsgPageDown), 0);
  EXPECT_EQ(w->FirstLine(), 7);
}

TEST_F(CommandListTest, TheEntryUnderThePointerShowsItsHelp) {
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(luaL_dostring(lua.State(),
                          "function l_GetCmdHelpMsg(c, v) if c == '/c4' then return '' end "
                          "return 'help ' .. c .. ' ' .. v end"),
            0);
  ScopedValue<CLuaBridge*> host(g_clientState.m_luaHost, &lua);
  // The mode's balloon through the core's link, for this test only.
  struct Link {
    CWindowMgrCoreLink core;
    Link() { SetWindowMgrLink(&core); }
    ~Link() { SetWindowMgrLink(nullptr); }
  } link;
  const auto balloonLine = [this]() -> std::string {
    for (UIWindow* w : Mgr().Windows())
      if (auto* b = dynamic_cast<UITransBalloonText*>(w)) return b->GetLine(0);
    return "";
  };
  Commands(30);
  UICommandListWnd* w = OpenOnCommands();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  w->GetAbsolutePos(x, y);
  // The title strip and the strip below the last row are no entry: nothing is lit, no help shows.
  for (const int wy : {10, 8 * 20 + 17}) {
    SCOPED_TRACE(wy);
    Hover(x + 60, y + wy);
    EXPECT_EQ(w->HoverIndex(), -1);
    EXPECT_EQ(balloonLine(), "");
  }
  // An entry whose help is empty is lit but shows nothing.
  Hover(x + 70, y + 65);
  EXPECT_EQ(w->HoverIndex(), 4);
  EXPECT_EQ(balloonLine(), "");
  // The first column of the second row: "/c2", asked with -1 (no switch), shown over that cell.
  Hover(x + 70, y + 45);
  EXPECT_EQ(w->HoverIndex(), 2);
  EXPECT_EQ(balloonLine(), "help /c2 -1");
  for (UIWindow* b : Mgr().Windows())
    if (dynamic_cast<UITransBalloonText*>(b)) {
      EXPECT_EQ(b->X(), x + (70 - 40) / 20 * 20 + 40);
      EXPECT_EQ(b->Y(), y + (45 - 17) / 20 * 20 + 1);
    }
  Mgr().DestroyAllWindows();
  Mode().balloon = nullptr;
}

TEST_F(CommandListTest, SwitchesAreTheTablesOptionCommandsOnce) {
  g_clientState.BuildChatCommandTable();
  const std::vector<UICommandListWnd::Entry> switches = UICommandListWnd::SwitchEntries();
  ASSERT_FALSE(switches.empty());
  std::vector<std::int32_t> ids;
  for (const auto& e : switches) {
    ChatCommandId id = 0;
    EXPECT_EQ(e.value, g_clientState.FindCmdOnOffVariable(e.text, &id)) << e.text;
    EXPECT_EQ(id, e.id);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), e.id), 0) << e.text;
    ids.push_back(e.id);
  }
  auto* w = Make<UICommandListWnd>(kCommandListWnd);
  ASSERT_EQ(w->SelectedTab(), 0);
  ClickAt(w, 30, 25);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UICommandListWnd::kModeChatCommand}));
  EXPECT_EQ(Mode().messages[0].v1, switches[0].id);
}

// ---- Chat-ban list ----

class ChatBanListTest : public SystemWindowsTest {
 protected:
  ChatBanListTest()
      : log_(g_clientState.m_prohibitLog),
        server_(g_clientState.m_serverName, "Sv"),
        account_(g_clientState.m_accountId, 77),
        admins_(ClientInfo().adminList),
        yellow_(ClientInfo().yellowList) {}
  static ChatBanRecord Record(int target, const char* server, int minutes, std::uint32_t date,
                              std::uint32_t time) {
    ChatBanRecord r;
    r.targetId = target;
    r.minutes = minutes;
    r.date = date;
    r.time = time;
    SetChatBanText(r.accountName, "acc");
    SetChatBanText(r.charName, "Bob");
    SetChatBanText(r.serverName, server);
    return r;
  }
  UIProhibitListWnd* Open(int kind) {
    auto* w = Make<UIProhibitListWnd>(kProhibitListWnd);
    if (w) w->SendMsg(nullptr, kWndMsgInfoRecord, kind);
    return w;
  }
  int AmountPrompt() const {
    for (UIWindow* w : mgr_->Windows())
      if (auto* prompt = dynamic_cast<UICntWnd*>(w)) return prompt->ModeMessage();
    return 0;
  }

  ScopedValue<std::vector<ChatBanRecord>> log_;
  ScopedValue<std::string> server_;
  ScopedValue<std::int32_t> account_;
  ScopedValue<std::vector<std::uint32_t>> admins_, yellow_;
};

TEST_F(ChatBanListTest, ShowsTheBansOfThePlayerOnThisServerAndFollowsTheLog) {
  const std::uint32_t date = (2011u << 16) | (7u << 8) | 5u, time = (9u << 16) | (8u << 8) | 7u;
  g_clientState.m_prohibitLog = {Record(7, "Other", 10, date, time), Record(8, "Sv", 20, date, time),
                                 Record(7, "Sv", 30, date, time)};
  UIProhibitListWnd* w = Open(7);
  ASSERT_NE(w, nullptr);
  std::vector<std::string> drawn = Drawn(w);
  EXPECT_TRUE(Holds(drawn, "AccountName : acc        CharacterName : Bob"));
  EXPECT_TRUE(Holds(drawn, "ServerName : Sv"));
  const std::string line =
      "ProhibitTime : 30\xba\xd0   LogTime : 2011\xb3\xe2 7\xbf\xf9 5\xc0\xcf   9\xbd\xc3 8\xba\xd0 "
      "7\xc3\xca";
  EXPECT_TRUE(Holds(drawn, line));
  EXPECT_FALSE(Holds(drawn, "ProhibitTime : 10")) << "another server";
  EXPECT_FALSE(Holds(drawn, "ProhibitTime : 20")) << "another player";
  // A ban logged while the window is open shows in its next drawing.
  g_clientState.m_prohibitLog.push_back(Record(7, "Sv", 45, date, time));
  Mgr().ProcessWindows();
  EXPECT_TRUE(w->IsDirty());
  Mgr().RenderWindows();
  EXPECT_TRUE(Holds(w->DrawnTexts(), "ProhibitTime : 45"));
}

TEST_F(ChatBanListTest, CommandsAreOnlyForTheListedAccounts) {
  UIProhibitListWnd* w = Open(7);
  ASSERT_NE(w, nullptr);
  for (int row = 0; row < 3; ++row) w->SendMsg(nullptr, kWndMsgChoice, row);
  EXPECT_TRUE(Mode().messages.empty());
  EXPECT_EQ(AmountPrompt(), 0);

  ClientInfo().adminList = {77};
  w->SendMsg(nullptr, kWndMsgChoice, 1);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UIProhibitListWnd::kModeShorten}));
  EXPECT_EQ(Mode().messages[0].v1, UIProhibitListWnd::kLiftMinutes);
  w->SendMsg(nullptr, kWndMsgChoice, 0);
  EXPECT_EQ(AmountPrompt(), 0) << "lengthening is the yellow-name accounts'";
  w->SendMsg(nullptr, kWndMsgChoice, 2);
  EXPECT_EQ(AmountPrompt(), UIProhibitListWnd::kModeShorten);
}

TEST_F(ChatBanListTest, TheCommandDropDownIsChosenFromWithTheMouse) {
  // The drop-down list reaches its owner through the window manager's link.
  struct Link {
    CComboBoxMgrLink combo;
    Link() { SetComboBoxLink(&combo); }
    ~Link() { SetComboBoxLink(nullptr); }
  } link;
  ClientInfo().adminList = {77};
  UIProhibitListWnd* w = Open(7);
  ASSERT_NE(w, nullptr);
  // The area right of the drop-down button (350, 59) opens the list of the three commands under it.
  ClickAt(w, 355, 62);
  UIWindow* list = Mgr().GetWindow(kComboBoxWnd);
  ASSERT_NE(list, nullptr);
  int wx = 0, wy = 0, lx = 0, ly = 0;
  w->GetAbsolutePos(wx, wy);
  list->GetAbsolutePos(lx, ly);
  EXPECT_EQ(lx, wx + 160);
  EXPECT_EQ(ly, wy + 44);
  EXPECT_EQ(list->Width(), 130);
  EXPECT_EQ(list->Height(), 48);
  // The second line lifts the ban: 30000 minutes off.
  ClickAt(list, 20, 16 + 8);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({UIProhibitListWnd::kModeShorten}));
  EXPECT_EQ(Mode().messages[0].v1, UIProhibitListWnd::kLiftMinutes);
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kComboBoxWnd), nullptr) << "the list closes once chosen";
}

TEST_F(ChatBanListTest, YellowNameAccountsLengthenABan) {
  ClientInfo().yellowList = {77};
  UIProhibitListWnd* w = Open(7);
  w->SendMsg(nullptr, kWndMsgChoice, 0);
  EXPECT_EQ(AmountPrompt(), UIProhibitListWnd::kModeLengthen);
  w->SendMsg(nullptr, kWndMsgChoice, 1);
  EXPECT_TRUE(Mode().messages.empty()) << "lifting is the administrators'";
}

}  // namespace
