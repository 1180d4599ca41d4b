#pragma once
// What the tests of the small system windows start from: a window manager of their own with these
// windows and the login road's registered, an 800 x 600 screen, the fixed-metric font, numbered message
// texts ("M17", a few formats of the item notice), the windows' bitmaps and two items' tables, a fake
// clock, an in-memory registry, a working folder of their own, and a current mode (the game mode's type
// unless a test says otherwise) that keeps every message with the texts and records it points at and
// answers the modal boxes that run during its frames. Clicks go through the window manager's mouse pass,
// keys through its key handling and then to the focused control, as the window procedure sends them.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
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
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIWindowMgr.h"

// A pointer as a window message value.
inline std::int64_t SysV(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

struct SystemMode : CMode {
  explicit SystemMode(int type) {
    g_modeController.current = this;
    g_modeController.currentType = type;
  }
  ~SystemMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  SystemMode(const SystemMode&) = delete;
  SystemMode& operator=(const SystemMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1, v2, v3;
    std::string text;                // 98: v2's text; 10012: v1's text; 131: the record's text
    std::vector<std::int32_t> ints;  // 131: skill id, x, y, level
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t) override;
  // Runs the frame hook, then answers a running box with the next scripted button (OK when none is
  // left).
  void OnUpdate() override;

  std::vector<int> Ids() const;
  std::vector<Message> messages;
  std::deque<int> answers;
  std::function<void(int message)> onMessage;
  // Called in every frame of a modal box before it is answered; true leaves it unanswered this frame.
  std::function<bool()> step;
};

class SystemWindowsTest : public ::testing::Test {
 protected:
  static constexpr int kScreenW = 800, kScreenH = 600;

  SystemWindowsTest();
  ~SystemWindowsTest() override;

  UIWindowMgr& Mgr() { return *mgr_; }
  template <class T>
  T* Make(int id) {
    return dynamic_cast<T*>(mgr_->MakeWindow(id));
  }
  // The mode of the test: the game mode's type by default; the login mode's for the road's windows.
  SystemMode& Mode() { return *mode_; }
  void UseMode(int type);
  static UIWindow* ChildById(UIWindow* parent, int id);
  // A press and a release at a screen point, a mouse pass each.
  void Click(int x, int y);
  // A click a few pixels into a control (or at a point of a window).
  void ClickOn(const UIWindow* control);
  void ClickAt(const UIWindow* window, int x, int y);
  // The pointer resting at a screen point (a move, then a pass without input).
  void Hover(int x, int y);
  // A key as the window procedure passes it on: the window manager first, then the focused control.
  void Key(unsigned vk);
  // Typed text into the focused edit line.
  void Type(const char* text);
  // A mouse pass without input: the windows queued for destruction go.
  void Flush();
  // The texts a window drew in a fresh drawing.
  std::vector<std::string> Drawn(UIWindow* window);
  static bool Holds(const std::vector<std::string>& texts, const std::string& part);
  int Count(int id) const;

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, codePage_, multi_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  // What the journal windows a test registers wrote; it outlives them.
  std::vector<std::string> journal_;
  std::unique_ptr<SystemMode> mode_;
};

// Item ids of the tables the fixture writes.
constexpr int kSysPotionId = 501;
