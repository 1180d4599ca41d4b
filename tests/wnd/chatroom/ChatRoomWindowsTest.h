#pragma once
// What the chat-room window tests start from, on top of the packet loop's fixture (a running game mode
// on a recording connection, message texts "M<n>", boxes recorded and answered): the maker, settings
// and password windows and the drop-down list window registered, a plain framed stand-in for the chat
// room itself (window 28), the windows' interface bitmaps as plain faces in an archive, a word filter
// with one word, the fixed-metric font and the mouse driven through the window manager's input path.
#include <cstdint>
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/WindowMgrCoreLink.h"

class ChatRoomWindowsTest : public GamePacketsTest {
 protected:
  ChatRoomWindowsTest();
  ~ChatRoomWindowsTest() override;

  UIWindowMgr& Mgr() { return *windows; }
  static UIWindow* ChildById(const UIWindow* parent, int id);
  // A click through the window manager at a window's point (press and release), then a mouse pass.
  void ClickAt(const UIWindow* w, int x, int y);
  void ClickOn(const UIWindow* control) { ClickAt(control, 3, 3); }
  // Text typed into the focused edit (as the language object puts it in).
  void Type(const char* text);
  // A key through the window manager's key handling.
  bool Key(unsigned key);
  // A mouse pass: the windows queued for destruction go.
  void Settle();
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }

  plat::ScopedFixedTextPort text_;
  ScopedEmptyResources resources_;
  ScriptedMouse mouse_;
  CComboBoxMgrLink comboLink_;
};
