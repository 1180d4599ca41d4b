#pragma once
// What the tests of the player's own character windows start from, on top of the packet loop's
// fixture (a running game mode on a recording connection, packets fed through its loop, message texts
// "M<n>", boxes recorded): the character windows registered, the fixed-metric font, a working folder
// with a small item table (a knife of two card slots, a cap, two cards, a book), the windows' interface
// bitmaps in an archive, the mouse driven through the window manager's input path, and a test double
// of the menu strip (window 182) and of the windows the basic window's buttons open.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "state/InventoryItem.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/WindowMgrDoubles.h"

// Item ids of the test's item table.
constexpr int kTestKnife = 1201;  // two card slots
constexpr int kTestCap = 2220;
constexpr int kTestCard = 4001;   // prefix "Lucky", illustration "poring"
constexpr int kTestCard2 = 4002;  // suffix "of Might"
constexpr int kTestBook = 7000;
constexpr int kTestPotion = 501;  // its table gives it nine slots

class CharInfoTest : public GamePacketsTest {
 protected:
  CharInfoTest();
  ~CharInfoTest() override;

  UIWindowMgr& Mgr() { return *windows; }
  template <class T>
  T* Make(int id) {
    return dynamic_cast<T*>(windows->MakeWindow(id));
  }
  static UIWindow* ChildById(const UIWindow* parent, int id);

  // ---- Packets, as the server sends them ----
  // 0x00B0: one character value by its type; 0x00B1: experience, money and the next levels' needs.
  void Parameter(int type, std::int32_t value);
  void LongParameter(int type, std::int32_t value);
  // 0x00BD: the status points, the six base values and raise costs, the derived values 41 to 54.
  void StatBlock(int points, const int (&stats)[6], const int (&costs)[6], const int (&derived)[14]);
  // The requests sent of an id since the mode started (their bytes).
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }

  // ---- The mouse, through the window manager's input path ----
  void ClickAt(const UIWindow* w, int x, int y);
  void ClickOn(const UIWindow* control) { ClickAt(control, 3, 3); }
  void DoubleClickAt(const UIWindow* w, int x, int y);
  void RightClickAt(const UIWindow* w, int x, int y);
  void HoverAt(const UIWindow* w, int x, int y);
  // Runs a mouse pass so that the windows queued for destruction go, and a second's time passes.
  void Settle();

  // The texts the window drew in a fresh drawing, and whether one of them holds a part.
  std::vector<std::string> Drawn(UIWindow* w);
  static bool Holds(const std::vector<std::string>& texts, const std::string& part);
  // The texts every shown window drew (the balloons among them).
  std::vector<std::string> ScreenTexts();

  // An item as the item packets give it.
  static InventoryItem Item(int index, int itemId, int type, std::uint32_t location, int count = 1);

  // The windows the test doubles stand for, with the messages they were sent.
  std::vector<int> madeDoubles;

  plat::ScopedFixedTextPort text_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScriptedMouse mouse_;
};
