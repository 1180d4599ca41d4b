#pragma once
// What the tests of the NPC dialogue windows, the accept prompts, the trade window and the choice
// lists start from: the game mode on its small grid with its recording connection (the packet loop's
// fixture), the real windows registered with the window manager, the interface bitmaps of their
// buttons, a chat window that keeps the lines it is given, and a player's mouse and keys through the
// window manager's input path.
#include <cstdint>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/UIWindowMgr.h"
#include "uidriver/ScriptedMouse.h"

// A pointer as a window message value.
inline std::int64_t V(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// The NPC of the conversations: a character standing next to the player.
constexpr std::uint32_t kTalkNpc = 110001;
// The button bitmaps' size.
constexpr int kTestButtonWidth = 42, kTestButtonHeight = 20;

class NpcWindowsTest : public ActorPacketsTest {
 protected:
  NpcWindowsTest();
  ~NpcWindowsTest() override;

  // The mode on its grid with the NPC listed, the chat window open, the logs and requests empty.
  TestGameMode& StartTalk();

  // Packets of the server: a text packet (0x00B4 dialogue line, 0x00B7 menu) and a 6-byte packet of a
  // 32-bit value at 2 (0x00B5 next, 0x00B6 close, 0x0142 number, 0x01D4 text input).
  void FeedText(int id, std::uint32_t npc, const std::string& text);
  void Feed6(int id, std::uint32_t value);

  // The requests the game mode sent, by packet id.
  std::vector<Bytes> Requests(int id) const { return connection.Of(id); }
  static std::uint32_t U32At(const Bytes& b, std::size_t at);
  static std::uint16_t U16At(const Bytes& b, std::size_t at);

  // The player's hand: a click (press and release) at a screen point, on a control, at a point of a
  // window; a double click; keys through the window manager (the focused control when it leaves them);
  // typing into the focused edit line. Each click is a moment after the last one.
  void Click(int x, int y);
  void ClickOn(const UIWindow* control);
  void ClickIn(const UIWindow* window, int x, int y);
  void DoubleClickIn(const UIWindow* window, int x, int y);
  void Key(unsigned vk);
  void Type(const char* text);
  // A mouse pass: windows closed meanwhile go.
  void Flush();

  static UIWindowMgr& Mgr() { return *UIWindowMgr::GetInstance(); }
  template <class T>
  static T* Open(int id) {
    return dynamic_cast<T*>(Mgr().GetWindow(id));
  }
  static UIWindow* ChildById(const UIWindow* parent, int id);
  // The lines the chat window was given.
  std::vector<std::string> ChatTexts() const;

  plat::ScopedHeadlessWindow headless;
  ScopedEmptyResources resources;
  ScriptedMouse mouse;
  std::vector<SeenChatLine> chat;
};
