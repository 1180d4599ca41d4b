#pragma once
// What the tests of the party booking and store search windows start from, on top of the packet loop's
// fixture (a running game mode on a recording connection, message texts "M<n>", boxes answered from a
// queue): the booking windows, the store search window and the drop-down list window (26) registered,
// the booking scripts of the tests
// (regions "All", "Rune" and "Schwarz" with their maps, a help text), items and cards in the item tables,
// and the mouse and keyboard driven through the window manager.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "game/packets/GamePacketsTest.h"
#include "state/ClientState.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/WindowMgrCoreLink.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/GroupBWindows.h"

class BookingTest : public GamePacketsTest {
 protected:
  BookingTest();
  ~BookingTest() override;

  // The mouse through the window manager, frame by frame.
  void Click(int x, int y);
  void DoubleClick(int x, int y);
  void RightClick(int x, int y);
  void Hover(int x, int y);
  void Wheel(int x, int y, int delta);
  // A click on the control of that id of a window (its top-left corner + 3).
  void ClickOn(UIWindow* parent, int id);
  void ClickControl(UIWindow* control);
  // Clicks an edit box and types the text into it.
  void TypeInto(UIWindow* edit, const std::string& text);
  // Opens a drop-down by a click and clicks its line in the list window.
  void Choose(UIWindow* dropDown, int line);
  // The requests sent of an id.
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }
  // The texts of the boxes shown so far (and forgets them).
  std::vector<std::string> BoxTexts();
  // A 48-byte booking record.
  static Bytes BookingRecord(std::int32_t index, const std::string& leader, int level, int mapCode,
                             std::vector<int> jobs);
  void RenderFrame();

  plat::ScopedHeadlessWindow headless;
  ScopedEmptyResources resources;
  TempWorkFolder folder;
  std::unique_ptr<CLuaBridge> lua;
  CComboBoxMgrLink comboLink;
  CGroupBWindows groupB;
  ScriptedMouse mouse;
  std::vector<std::string> whispers;
};

// 16-bit and 32-bit little-endian values of a request.
inline int I16At(const Bytes& p, std::size_t at) {
  return static_cast<std::int16_t>(p[at] | p[at + 1] << 8);
}
inline std::int32_t I32At(const Bytes& p, std::size_t at) {
  return static_cast<std::int32_t>(p[at] | p[at + 1] << 8 | p[at + 2] << 16 |
                                   static_cast<std::uint32_t>(p[at + 3]) << 24);
}
