#pragma once
// What the tests of the shortcut windows start from, on top of the packet loop's fixture (a running game
// mode on a recording connection, message texts "M<n>" with a few templates of their own, boxes
// answered from a queue): the shortcut bar, the quick slots and the hot-key window registered, the
// client state's script link installed with a hot-key script of the tests (three lists, the behaviours
// F1 to F9 for the bar's first row and F12 for its row cycle, key descriptions, SP costs, skill names,
// window sizes), two items in the item tables, the cooldown manager with its after-window hook, a
// renderer on a recording device that the window manager's drawing files into, and the mouse driven
// frame by frame through the window manager.
#include <memory>
#include <string>
#include <vector>

#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "game/packets/GamePacketsTest.h"
#include "render/SceneRenderer.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/CooltimerMgr.h"
#include "wnd/UIHotKeyWnd.h"
#include "wnd/UIQuikSlotWnd.h"
#include "wnd/UIShortCutWnd.h"

// A pointer as a window message value.
inline std::int64_t PointerValue(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// Items of the tests' tables.
constexpr int kPotion = 501;   // "Red Potion"
constexpr int kArrow = 1750;   // "Arrow"
constexpr int kScroll = 7000;  // "Odd Scroll"
// The skill list window's drag source and the inventory's.
constexpr int kSkillListSource = 8;
constexpr int kInventorySource = 1;

class ShortcutsTest : public GamePacketsTest {
 protected:
  ShortcutsTest();
  ~ShortcutsTest() override;

  // Starts the game mode on its map: the map entry shows the bar and the quick slots.
  void Enter();
  UIShortCutWnd* Bar() const;
  UIQuikSlotWnd* Quick() const;
  // A skill of the player's list (SP cost 10, self-targeted), told to the windows as the server's list
  // would (message 23).
  static void GiveSkill(int id, int level, const char* idName, int spCost = 10);
  // An inventory item (identified unless told otherwise).
  static void GiveItem(int index, int itemId, int type, int count, std::uint32_t location = 0,
                       bool identified = true);
  // The shortcut list packet 0x07D9 with the given slots (index, kind, id, level), the rest empty.
  struct SlotValue {
    int index, kind, id, level;
  };
  void FeedShortcutList(const std::vector<SlotValue>& slots);
  static ShortcutSlot TableSlot(int n) { return g_clientState.m_shortcutSlots[n]; }
  // "kind id level" of a table slot, of a bar slot as shown and of a quick slot as shown.
  static std::string Stored(int n);
  std::string Shown(int slot) const;
  std::string ShownQuick(int column) const;

  // Screen points of a bar slot's icon centre and of a quick slot's.
  void SlotPoint(int slot, int& x, int& y) const;
  void QuickPoint(int column, int& x, int& y) const;

  // The mouse through the window manager, frame by frame.
  void Click(int x, int y);
  void DoubleClick(int x, int y);
  void RightClick(int x, int y);
  // A click on a window's control of that id.
  void ClickOn(UIWindow* parent, int id);
  // A press that starts a drag in a window, then the release elsewhere as the game mode's input pass
  // takes it (the window manager's mouse pass, then game message 17 with the point).
  void Drag(int fromX, int fromY, int toX, int toY);
  // The drop of a drag another window started (the skill list, the inventory).
  void Drop(int x, int y);
  // A key through the window manager's key handling.
  void Key(unsigned key);

  // The 0x02BA requests sent, as "slot kind id level".
  std::vector<std::string> ShortcutRequests() const;
  // Mode messages sent of one id ("<id> <v1>").
  std::vector<std::string> ModeMessages(int id) const;
  // The cooldown fans the window manager's drawing filed with the renderer: "x y count" of each (its
  // centre vertex on the screen and its vertex count), in filing order.
  std::vector<std::string> Fans();
  void RenderFrame();

  // The script's record of what it was asked: ChangeUserHotKey calls ("list index name key modifier")
  // and the file SaveUserHotKeys was given (it writes the changes into that file as lines
  // "Saved[#Saved + 1] = <change>").
  std::vector<std::string> ScriptChanges();
  std::string ScriptSavedFile();
  void RunScript(const std::string& source);

  plat::ScopedHeadlessWindow headless;
  ScopedEmptyResources resources;
  TempWorkFolder folder;
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  ScopedValue<CSceneRenderer*> installedRenderer{g_renderer, &renderer};
  std::unique_ptr<CLuaBridge> lua;
  CClientStateCoreLink stateLink{g_clientState};
  ScriptedMouse mouse;
};
