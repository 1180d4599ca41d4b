#pragma once
// What the guild window's tests start from, on top of the packet loop's fixture: the guild pages and
// prompts and the pop-up menu registered, a choice window that records what it is given, the interface
// bitmaps of their buttons in an archive, a working folder of their own, the player "Hero", the guild
// packets the server sends, and a scripted mouse through the window manager.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/GuildWindows.h"
#include "wnd/UIGuildWnd.h"
#include "wnd/UIMenuWnd.h"

inline std::uint32_t U32At(const support::Bytes& p, std::size_t at) {
  return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<std::uint32_t>(p[at + 3]) << 24;
}

constexpr std::int32_t kHeroAccount = 2000001, kHeroChar = 150001;
constexpr std::int32_t kGuildId = 77;

// The choice window (26): the items it was given and its owner.
class RecordedChoiceWnd : public UIWindow {
 public:
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    if (message == kWndMsgAddLine)
      items.emplace_back(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)));
    if (message == kWndMsgOwner) owner = static_cast<int>(v1);
    return 0;
  }
  std::vector<std::string> items;
  int owner = 0;
};

// One member of the member list packet.
struct MemberRow {
  std::int32_t account;
  std::int32_t charId;
  std::string name;
  std::int32_t position;
  std::int32_t online;
};

class GuildWindowTest : public GamePacketsTest {
 protected:
  GuildWindowTest() {
    CQPakWriter archive;
    auto add = [&](const std::string& name, int w, int h) {
      const fixtures::InterfaceBitmap f = fixtures::PlainBitmap(name, w, h, 0xFF808080);
      archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
    };
    for (const char* base : {"btn_ok", "btn_cancel", "btn_send", "btn_edit", "btn_use", "btn_close"})
      for (const char* state : {"", "_a", "_b"}) add(std::string(base) + state + ".bmp", 42, 20);
    for (const char* n :
         {"skill_up_a", "skill_up_b", "skill_up_c", "txtbox_btn_a", "txtbox_btn_b", "txtbox_btn_c"})
      add(std::string("basic_interface\\") + n + ".bmp", 12, 12);
    for (const char* n : {"checkbox_0", "checkbox_1"}) add(std::string(n) + ".bmp", 12, 12);
    for (int k = 1; k <= 7; ++k)
      for (const char* state : {"", "_a", "_b"})
        add("basic_interface\\mesbtn_0" + std::to_string(k) + state + ".bmp", 24, 24);
    for (const char* n : {"sys_close_off", "sys_close_on"})
      add(std::string("basic_interface\\") + n + ".bmp", 11, 11);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    RegisterGuildWindows();
    UIMenuWnd::Register();
    WindowClass choice;
    choice.make = [](int, int) -> UIWindow* { return new RecordedChoiceWnd; };
    RegisterWindowClass(kComboBoxWnd, choice);
  }
  ~GuildWindowTest() override {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    Stop();
    UnregisterGuildWindows();
    UnregisterWindowClass(kMenuWnd);
    UnregisterWindowClass(kComboBoxWnd);
    g_guildInfo.Reset();
  }

  // The mode running with the player "Hero" in a guild whose master is `master`.
  void Begin(const std::string& master = "Hero") {
    StartLoop();
    g_clientState.SetCharName("Hero");
    g_clientState.m_accountId = kHeroAccount;
    g_clientState.m_charId = kHeroChar;
    FeedAndPass(GuildValues("Knights", master));
    connection.sent.clear();
  }

  static Bytes GuildValues(const std::string& name, const std::string& master) {
    Bytes p = AtTableLength(0x01B6);
    Put32(p, 2, kGuildId);
    Put32(p, 6, 12);
    Put32(p, 10, 3);
    Put32(p, 14, 16);
    PutText(p, 46, name);
    PutText(p, 70, master);
    return p;
  }
  static Bytes TabMask(std::uint32_t mask) {
    Bytes p = AtTableLength(0x014E);
    Put32(p, 2, mask);
    return p;
  }
  // The player's own position: its rights word (0x10 the expel right).
  static Bytes OwnPosition(std::uint32_t rights, bool master) {
    Bytes p = AtTableLength(0x016C);
    Put32(p, 2, kGuildId);
    Put32(p, 10, rights);
    p[14] = master ? 1 : 0;
    return p;
  }
  static Bytes Members(const std::vector<MemberRow>& rows) {
    Bytes p = Packet(0x0154, 4 + 104 * rows.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    std::size_t at = 4;
    for (const MemberRow& m : rows) {
      Put32(p, at, static_cast<std::uint32_t>(m.account));
      Put32(p, at + 4, static_cast<std::uint32_t>(m.charId));
      Put32(p, at + 22, static_cast<std::uint32_t>(m.online));
      Put32(p, at + 26, static_cast<std::uint32_t>(m.position));
      PutText(p, at + 80, m.name.substr(0, 24));
      at += 104;
    }
    return p;
  }
  static Bytes PositionTitles(const std::vector<std::string>& titles) {
    Bytes p = Packet(0x0166, 4 + 28 * titles.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    for (std::size_t i = 0; i < titles.size(); ++i) {
      Put32(p, 4 + 28 * i, static_cast<std::uint32_t>(i));
      PutText(p, 4 + 28 * i + 4, titles[i]);
    }
    return p;
  }
  // Positions 0 .. n - 1: rights word, ranking and tax each.
  static Bytes Positions(const std::vector<std::array<std::int32_t, 3>>& values) {
    Bytes p = Packet(0x0160, 4 + 16 * values.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
      Put32(p, 4 + 16 * i, static_cast<std::uint32_t>(i));
      for (std::size_t v = 0; v < 3; ++v)
        Put32(p, 4 + 16 * i + 4 + 4 * v, static_cast<std::uint32_t>(values[i][v]));
    }
    return p;
  }

  UIGuildWnd* Page() const {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    for (int id = kFirstGuildPageWnd; id <= kLastGuildPageWnd; ++id)
      if (UIWindow* w = mgr->GetWindow(id)) return dynamic_cast<UIGuildWnd*>(w);
    return nullptr;
  }
  template <class T>
  T* Open(int id) {
    return dynamic_cast<T*>(UIWindowMgr::GetInstance()->MakeWindow(id));
  }
  static UIWindow* ChildById(UIWindow* parent, int id) {
    UIWindow* found = nullptr;
    for (UIWindow* child : parent->Children())
      if (child && child->Id() == id) found = child;
    return found;
  }
  RecordedChoiceWnd* Choice() const {
    return dynamic_cast<RecordedChoiceWnd*>(UIWindowMgr::GetInstance()->GetWindow(kComboBoxWnd));
  }
  UIMenuWnd* Menu() const {
    return dynamic_cast<UIMenuWnd*>(UIWindowMgr::GetInstance()->GetWindow(kMenuWnd));
  }

  void Process() { UIWindowMgr::GetInstance()->ProcessMouse(); }
  void Flush() {
    mouse.Idle();
    Process();
  }
  void ClickAt(const UIWindow* w, int x, int y) {
    int sx = x, sy = y;
    w->GetAbsolutePos(sx, sy);
    mouse.Press(sx, sy);
    Process();
    mouse.Release(sx, sy);
    Process();
  }
  void ClickOn(const UIWindow* control) { ClickAt(control, 3, 3); }
  void RightClickAt(const UIWindow* w, int x, int y) {
    int sx = x, sy = y;
    w->GetAbsolutePos(sx, sy);
    mouse.RightPress(sx, sy);
    Process();
    mouse.RightRelease(sx, sy);
    Process();
  }
  // The open menu's item texts (each item fills two half rows of the menu).
  std::vector<std::string> MenuTexts() const {
    std::vector<std::string> texts;
    const UIMenuWnd* menu = Menu();
    if (!menu) return texts;
    for (int i = 0; i < static_cast<int>(menu->Entries().size()); ++i)
      if (i == 0 || menu->ItemOfEntry(i) != menu->ItemOfEntry(i - 1))
        texts.push_back(menu->Entries()[static_cast<std::size_t>(i)]);
    return texts;
  }
  // Chooses the menu entry of that text through a click on it.
  void ChooseMenuEntry(const std::string& text) {
    UIMenuWnd* menu = Menu();
    ASSERT_NE(menu, nullptr);
    const auto& entries = menu->Entries();
    const auto it = std::find(entries.begin(), entries.end(), text);
    ASSERT_NE(it, entries.end()) << text;
    const int index = static_cast<int>(it - entries.begin());
    for (int y = 0; y < menu->Height(); ++y) {
      if (menu->EntryAt(4, y) != index) continue;
      int sx = 4, sy = y;
      menu->GetAbsolutePos(sx, sy);
      mouse.Move(sx, sy);
      Process();
      mouse.Press(sx, sy);
      Process();
      mouse.Release(sx, sy);
      Process();
      return;
    }
    ADD_FAILURE() << "no row for " << text;
  }
  // Types into the focused edit box as the player does.
  void Type(const char* text) {
    auto* edit = dynamic_cast<UIEditCtrl*>(UIWindowMgr::GetInstance()->GetFocusWindow());
    ASSERT_NE(edit, nullptr);
    edit->InsertText(text);
  }
  // The chat lines the windows wrote (no chat window here: they wait), as "text colour-hex".
  static std::vector<std::string> ChatLines() {
    std::vector<std::string> lines;
    for (const auto& line : UIWindowMgr::GetInstance()->PendingChatLines()) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "%06x", line.colour);
      lines.push_back(line.text + " " + colour);
    }
    return lines;
  }
  // The requests of an id sent so far.
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }
  static std::string TextAt(const Bytes& p, std::size_t at, std::size_t width) {
    std::string s;
    for (std::size_t i = at; i < at + width && p[i]; ++i) s.push_back(static_cast<char>(p[i]));
    return s;
  }

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScriptedMouse mouse;
};
