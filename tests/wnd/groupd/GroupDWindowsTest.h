#pragma once
// What the tests of the illustration, the place list and the item list windows start from: the game
// mode on its small grid with its recording connection (the packet loop's fixture), those windows
// registered with the window manager, the interface bitmaps of their buttons and pictures, and a
// player's mouse and keys through the window manager's input path.
#include <cstdint>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/UIWindowMgr.h"
#include "uidriver/ScriptedMouse.h"

class UIListBox;

// A pointer as a window message value.
inline std::int64_t V(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// The button bitmaps' size.
constexpr int kGroupDButtonWidth = 42, kGroupDButtonHeight = 20;

class GroupDWindowsTest : public ActorPacketsTest {
 protected:
  GroupDWindowsTest();
  ~GroupDWindowsTest() override;

  // The mode on its grid, the requests empty.
  void Begin();

  // An interface bitmap in an archive of its own (name under the interface folder); a file whose bytes
  // are no bitmap when `broken`.
  static void AddUiBitmap(const std::string& name, int width, int height, bool broken = false);

  // The requests the game mode sent, by packet id.
  std::vector<Bytes> Requests(int id) const { return connection.Of(id); }

  // The player's hand: a click (press and release) at a screen point, on a control, at a point of a
  // window; a double click; a key through the window manager. Each click is a moment after the last.
  void Click(int x, int y);
  void ClickOn(const UIWindow* control);
  void ClickIn(const UIWindow* window, int x, int y);
  void DoubleClickIn(const UIWindow* window, int x, int y);
  void Key(unsigned vk);
  // A mouse pass: windows closed meanwhile go.
  void Flush();

  static UIWindowMgr& Mgr() { return *UIWindowMgr::GetInstance(); }
  template <class T>
  static T* Open(int id) {
    return dynamic_cast<T*>(Mgr().GetWindow(id));
  }
  static UIWindow* ChildById(const UIWindow* parent, int id);
  static std::vector<std::string> Rows(const UIListBox* list);
  // The point of a list row, in its window (the lists start 22 pixels down).
  static int RowY(int row, int listTop = 22);

  plat::ScopedHeadlessWindow headless;
  ScopedEmptyResources resources;
  ScriptedMouse mouse;
};
