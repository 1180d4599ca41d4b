#pragma once
// What the tests of the chat windows start from: a window manager of their own with the chat windows
// registered (and a journal window for the drop-down list 26), an 800 x 600 screen, the fixed-metric
// font, numbered message texts ("M190"), a working folder of their own with "SaveData", the interface
// bitmaps of the chat windows' buttons in an archive, empty chat tab lists, a message box that records
// its text, and a current game mode that keeps every message it is sent (with the texts its values
// point at and the pending chat text then). Players act through the window manager: clicks with the
// scripted mouse, keys through the manager's key path, characters through the language object.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIWindowMgr.h"
#include "wnd/ChatTabs.h"

class UINewChatWnd;

inline std::int64_t V(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

struct ChatMode : CMode {
  ChatMode();
  ~ChatMode() override;
  ChatMode(const ChatMode&) = delete;
  ChatMode& operator=(const ChatMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1;
    std::vector<std::string> texts;  // 11: the partner; 42: the three argument texts
    std::string pending;             // the window manager's pending chat text then
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  // Answers a running box with OK.
  void OnUpdate() override;
  std::vector<Message> messages;
};

class ChatTest : public ::testing::Test {
 protected:
  ChatTest();
  ~ChatTest() override;

  UIWindowMgr& Mgr() { return *mgr_; }
  // The chat window as the game makes it (message 34 with the saved values follows).
  UINewChatWnd* MakeChat();
  // A tab record for the lists, with the kinds it lets in.
  static ChatTabRecord Tab(const std::string& name, std::initializer_list<int> kinds = {});
  // A detached tab's record with its window's place (default size).
  static ChatTabRecord Placed(const std::string& name, int x, int y, std::initializer_list<int> kinds = {});
  // A chat line through the window manager (manager kind 1).
  void Line(const char* text, std::uint32_t colour, int kind, const char* name = nullptr);
  // A click through the window manager on a control (press and release a few pixels into it), or at a
  // screen point.
  void ClickOn(const UIWindow* control);
  void ClickAt(int x, int y);
  void DoubleClickAt(int x, int y);
  // A key through the window manager's key path (the focused control gets it when the manager leaves
  // it), and characters typed through the language object into the focused edit.
  void Key(unsigned vk);
  void Type(const char* text);
  // A mouse pass without input (queued windows go).
  void Flush();
  // The child of a window with that id (the last one), or null.
  static UIWindow* Child(UIWindow* parent, int id);
  // The display lines of a history box.
  static std::vector<std::string> Shown(const UIWindow* box);
  static std::vector<std::string>& Boxes();

  plat::ScopedFakeClock clock_{1000};
  plat::ScopedFixedTextPort port_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, codePage_, multi_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  std::vector<std::string> journal_;  // the drop-down list window (26)
  std::unique_ptr<ChatMode> mode_;
};
