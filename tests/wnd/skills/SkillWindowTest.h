#pragma once
// What the skill window's tests start from, on top of the packet loop's fixture: the window classes of
// the skill windows, the interface bitmaps of its buttons in an archive, a data script that names the
// skills and says which use level can be chosen, three skill-tree pages laid out as the tree script
// would, a local player, and a scripted mouse through the window manager. The rebirth menu's buttons
// are there too.
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "core/LuaBridge.h"
#include "game/packets/GamePacketsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/UITabControl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/SkillWindows.h"
#include "wnd/UINewSkillListWnd.h"

// Skills of the tests: on page 0 Bash (5) and Provoke (6), and Magnum (7) that needs both at level 3;
// on page 1 Heal (28, its use level chosen); outside the tree First Aid (142).
enum : int { kBash = 5, kProvoke = 6, kMagnum = 7, kHeal = 28, kFirstAid = 142 };

// One record of a skill list packet.
struct SkillRecord {
  int id;
  int type;  // 0 passive, 4 self
  int level;
  int sp;
  int upgradable;
};

class SkillWindowTest : public GamePacketsTest {
 protected:
  SkillWindowTest() {
    CQPakWriter archive;
    auto add = [&](const std::string& name, int w, int h) {
      const fixtures::InterfaceBitmap f = fixtures::PlainBitmap(name, w, h, 0xFF808080);
      archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
    };
    for (const char* n : {"skill_up_a", "skill_up_b", "skill_up_c"})
      add(std::string("basic_interface\\") + n + ".bmp", 16, 12);
    for (const char* n : {"arw_left", "arw_right"}) add(std::string("basic_interface\\") + n + ".bmp", 8, 8);
    for (const char* n :
         {"btn_apply", "btn_apply_a", "btn_apply_b", "btn_reset", "btn_reset_a", "btn_reset_b"})
      add(std::string(n) + ".bmp", 42, 20);
    for (const char* n : {"sys_close_off", "sys_close_on"})
      add(std::string("basic_interface\\") + n + ".bmp", 11, 11);
    for (const char* n : {"esc_01", "esc_02", "esc_03", "esc_04", "esc_05"})
      for (const char* state : {"a", "b", "c"}) add(std::string(n) + state + ".bmp", 60, 18);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));

    lua.Open();
    const char* script =
        "function GetSkillName(id) return 'Skill' .. id end\n"
        "function GetSkillIdName(id) return 'SK_' .. id end\n"
        "function IsLevelUseSkill(id) return id == 28 end\n";
    EXPECT_EQ(luaL_dostring(lua.State(), script), 0);
    g_clientState.m_luaHost = &lua;
    g_clientState.m_accountId = 2000001;
    g_clientState.SizeSkillValueTables();
    RegisterSkillWindows();

    CClientState& s = g_clientState;
    s.AddSkillTreeEntry(0, kBash, "SM_BASH", 0, 10, 1);
    s.AddSkillTreeEntry(0, kProvoke, "SM_PROVOKE", 1, 10, 1);
    s.AddSkillTreeEntry(0, kMagnum, "SM_MAGNUM", 2, 10, 1);
    s.AddSkillTreeLink(kMagnum, kBash, 3);
    s.AddSkillTreeLink(kMagnum, kProvoke, 3);
    s.AddSkillTreeEntry(1, kHeal, "AL_HEAL", 0, 10, 1);
  }
  ~SkillWindowTest() override {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    Stop();
    UnregisterSkillWindows();
    g_clientState.m_luaHost = nullptr;
  }

  // The mode with a local player, the skills of the tests received through the packet loop, the points
  // to spend, and the window opened in the view asked for.
  UINewSkillListWnd& Open(bool listView, int points = 5) {
    StartLoop();
    auto made = std::make_unique<CPlayer>();
    CPlayer* raw = made.get();
    mode->m_world->AddObject(std::move(made));
    mode->m_world->player = raw;
    g_clientState.m_skillPoints = points;
    g_clientState.m_isSimpleSkillWnd = listView ? 1 : 0;
    FeedAndPass(SkillList({{kBash, 1, 1, 8, 1},
                           {kProvoke, 1, 1, 4, 1},
                           {kMagnum, 1, 0, 30, 1},
                           {kHeal, 4, 3, 13, 1},
                           {kFirstAid, 4, 1, 3, 0}}));
    auto* w = dynamic_cast<UINewSkillListWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kNewSkillListWnd));
    EXPECT_NE(w, nullptr);
    connection.sent.clear();
    return *w;
  }

  static Bytes SkillList(const std::vector<SkillRecord>& records) {
    Bytes p(4 + 37 * records.size(), 0);
    support::PutU16(p, 0, 0x010F);
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    std::size_t at = 4;
    for (const SkillRecord& r : records) {
      support::PutU16(p, at, static_cast<std::uint16_t>(r.id));
      Put32(p, at + 2, static_cast<std::uint32_t>(r.type));
      support::PutU16(p, at + 6, static_cast<std::uint16_t>(r.level));
      support::PutU16(p, at + 8, static_cast<std::uint16_t>(r.sp));
      p[at + 36] = static_cast<std::uint8_t>(r.upgradable);
      at += 37;
    }
    return p;
  }

  // Screen position of a point of a window.
  static void At(const UIWindow* w, int x, int y, int& sx, int& sy) {
    w->GetAbsolutePos(sx, sy);
    sx += x;
    sy += y;
  }
  void Process() { UIWindowMgr::GetInstance()->ProcessMouse(); }
  void ClickAt(const UIWindow* w, int x, int y) {
    int sx = 0, sy = 0;
    At(w, x, y, sx, sy);
    mouse.Press(sx, sy);
    Process();
    mouse.Release(sx, sy);
    Process();
  }
  void DoubleClickAt(const UIWindow* w, int x, int y) {
    ClickAt(w, x, y);
    ClickAt(w, x, y);
  }
  void RightClickAt(const UIWindow* w, int x, int y) {
    int sx = 0, sy = 0;
    At(w, x, y, sx, sy);
    mouse.RightPress(sx, sy);
    Process();
    mouse.RightRelease(sx, sy);
    Process();
  }
  // Rests the pointer on a point: a move, then a frame without input (the hover).
  void HoverAt(const UIWindow* w, int x, int y) {
    int sx = 0, sy = 0;
    At(w, x, y, sx, sy);
    mouse.Move(sx, sy);
    Process();
    mouse.Idle();
    Process();
  }
  // Clicks a tab of the window's strip.
  void ClickTab(UINewSkillListWnd& w, int tab) {
    // The tabs stand one under another down the window's left edge.
    UITabControl* strip = w.Tabs();
    for (int y = 0; y < strip->Height(); ++y) {
      if (strip->HitTest(strip->Width() / 2, y) == tab) {
        ClickAt(strip, strip->Width() / 2, y + 2);
        return;
      }
    }
    ADD_FAILURE() << "no tab " << tab;
  }
  // The skill ids of the skill-up requests sent, in order.
  std::vector<int> RaisedSkills() const {
    std::vector<int> ids;
    for (const Bytes& p : connection.Of(0x0112)) ids.push_back(p[2] | p[3] << 8);
    return ids;
  }

  ScopedEmptyResources resources;
  ScriptedMouse mouse;
  CLuaBridge lua;
};
