#pragma once
// What the tests of the settings windows, the Esc menu, the menu strip and the whisper windows start
// from: a window manager of their own with the game windows registered, an 800 x 600 screen, the
// fixed-metric font, message texts "M<n>", a working folder of their own, the interface bitmaps the
// windows load (plain faces of known sizes) in an archive, a recording sound manager, a recording
// message box answered from a queue, and a game mode (not on a map) whose messages are logged and whose
// requests go out on a recording connection. Recording windows stand for the windows these open whose
// classes are not built.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SetupRegistry.h"
#include "game/mode/GameMode.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/RenderGlobals.h"
#include "res/ServiceSettings.h"
#include "res/SpriteHalvingSwitches.h"
#include "samples/RecordingSoundMgr.h"
#include "state/ClientStateCoreLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/game/GameDoubles.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowMgrCoreLink.h"

// A box that ran: its text and kind.
struct SettingsBox {
  std::string text;
  int kind = 0;
};

// The game mode of the tests: its messages logged (the texts of 11 and 101 and the pending chat text of
// 11 and 42 read when sent); the requests of 11, 25, 88, 128 and 251 go on to the game mode itself,
// which sends them on its connection. Its frame step only answers a running box.
class SettingsGame : public CGameMode {
 public:
  explicit SettingsGame(CConnection* connection);
  ~SettingsGame() override;
  SettingsGame(const SettingsGame&) = delete;
  SettingsGame& operator=(const SettingsGame&) = delete;

  struct Message {
    int id;
    std::int64_t v1, v2;
    std::string text;     // 11, 101: the text v1 points at; 42: the first argument
    std::string pending;  // 11, 42: the window manager's pending chat text then
  };
  std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                       std::int64_t v4 = 0) override;
  void OnUpdate() override;

  std::vector<int> Ids() const;
  std::vector<Message> messages;
  std::deque<int> answers;  // the buttons boxes are answered with (yes when none is left)
};

// The client state's link with the script's place of the menu strip (window 182).
class SettingsStateLink : public CClientStateCoreLink {
 public:
  SettingsStateLink();
  ~SettingsStateLink() override;
  bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) override;
  int stripWidth = 100;
};

class SettingsTest : public ::testing::Test {
 public:
  // The sizes of the test bitmaps.
  static constexpr int kEscButtonWidth = 100, kEscButtonHeight = 20;
  static constexpr int kIconSide = 36;

 protected:
  SettingsTest();
  ~SettingsTest() override;

  UIWindowMgr& Mgr() { return *mgr_; }
  static UIWindow* ChildById(const UIWindow* parent, int id);
  static std::vector<SettingsBox>& Boxes();
  // A click through the window manager at a window's point (press and release).
  void ClickAt(const UIWindow* window, int x, int y);
  // A click a few pixels into a control.
  void ClickOn(const UIWindow* control) { ClickAt(control, 3, 3); }
  void DoubleClickAt(const UIWindow* window, int x, int y);
  // A key through the window manager's key handling.
  bool Key(unsigned key);
  // Text typed into the focused edit, then Enter as the window procedure hands it to that edit.
  void TypeLine(const char* text);
  // A mouse pass: the windows queued for destruction go.
  void Flush();
  // Makes the window of an id a recording one (its journal lines "<id> msg ...").
  void Record(int id);
  // Makes the window of an id one that lists the messages it gets: "31 <text>" for a line, "<message>
  // <v1>" for the others.
  void RecordLines(int id);
  std::vector<std::string>& LinesOf(int id) { return lines_[id]; }
  // The requests sent on the connection with a packet id.
  std::vector<std::vector<std::uint8_t>> Sent(int packetId) const { return connection_.Of(packetId); }

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, codePage_, multi_;
  ScopedValue<int> divisor_, trilinearOption_;
  ScopedValue<std::int32_t> trilinear_;
  ScopedValue<SpriteHalvingSwitches> halving_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  RecordingSoundMgr sound_;
  SettingsStateLink link_;
  CWindowMgrCoreLink windowLink_;
  GameRecordingConnection connection_;
  std::unique_ptr<SettingsGame> game_;
  std::vector<std::string> journal_;
  std::vector<int> recorded_;
  std::map<int, std::vector<std::string>> lines_;
};
