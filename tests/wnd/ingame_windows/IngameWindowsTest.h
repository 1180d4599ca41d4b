#pragma once
// What the tests of the game windows start from: a window manager of their own with the game windows
// registered, an 800 x 600 screen, the fixed-metric font, numbered message texts ("M17"; the
// templates the windows format hold conversions), a working folder of their own, the interface bitmaps
// and two item icons in an archive, a message box that records what it was asked, and a current game
// mode that keeps every message (with the texts and records its values point at, read when sent) and
// answers the modal boxes with scripted buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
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

// A pointer as a window message value.
inline std::int64_t V(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// A box that ran: its text and kind.
struct BoxAsked {
  std::string text;
  int kind = 0;
};

struct IngameMode : CMode {
  IngameMode() {
    g_modeController.current = this;
    g_modeController.currentType = kModeGame;
  }
  ~IngameMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  IngameMode(const IngameMode&) = delete;
  IngameMode& operator=(const IngameMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1, v2, v3;
    std::string text;                // 11, 145, 186, 47, 46: the text v1 points at; 131: the trap text
    std::string pending;             // 11, 42: the window manager's pending chat text then
    std::vector<std::int32_t> ints;  // 131: skill id, x, y, level
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t) override;
  // Answers a running box with the next scripted button (yes when none is left).
  void OnUpdate() override;

  std::vector<int> Ids() const;
  std::vector<Message> messages;
  std::deque<int> answers;
};

class IngameWindowsTest : public ::testing::Test {
 protected:
  IngameWindowsTest();
  ~IngameWindowsTest() override;

  UIWindowMgr& Mgr() { return *mgr_; }
  template <class T>
  T* Make(int id) {
    return dynamic_cast<T*>(mgr_->MakeWindow(id));
  }
  static UIWindow* ChildById(UIWindow* parent, int id);
  // The boxes that ran, in order.
  static std::vector<BoxAsked>& Boxes();
  // A click through the window manager on a control (press and release a few pixels into it).
  void ClickOn(const UIWindow* control);
  // Runs a mouse pass so that the windows queued for destruction go.
  void Flush();
  static void LoadTexts();

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, codePage_, multi_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  std::unique_ptr<IngameMode> mode_;
};

// Item ids of the two sample icons and their resource names.
constexpr int kPotionId = 501;
constexpr int kKnifeId = 1201;
