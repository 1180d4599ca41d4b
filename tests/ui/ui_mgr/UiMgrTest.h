#pragma once
// What every test of the window manager starts from: a manager of its own with no window classes, an
// 800 x 600 screen, the fixed-metric font and the Korean service's text settings, a fake clock, an
// in-memory registry, a headless window port (keys held are its keys), a mouse at rest, no mode, no
// capture, no focus; everything put back afterwards. Test windows write into one journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/SnapMgr.h"
#include "ui/UiState.h"
#include "ui/WindowRules.h"

// A mode whose frame step runs a script: step(frame) with frames counted from 1. It is the mode
// controller's current mode (of the given type) for its lifetime.
struct FrameStepMode : CMode {
  explicit FrameStepMode(int type = kModeGame) {
    g_modeController.current = this;
    g_modeController.currentType = type;
  }
  ~FrameStepMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  FrameStepMode(const FrameStepMode&) = delete;
  FrameStepMode& operator=(const FrameStepMode&) = delete;
  void OnUpdate() override {
    ++frames;
    if (step) step(frames);
  }
  int frames = 0;
  std::function<void(int frame)> step;
};

class UiMgrTest : public ::testing::Test {
 protected:
  UiMgrTest()
      : service_(ServiceType, 0),
        language_(LanguageKind, 0),
        codePage_(ServiceCodePage, 949),
        multi_(MultiCodePageMode, 0) {}

  // Registers the journal class for an id and makes it.
  JournalWindow* Make(int id) {
    if (!FindWindowClass(id)) RegisterJournalClass(id, &journal);
    return dynamic_cast<JournalWindow*>(mgr->MakeWindow(id));
  }
  // A journal window made outside the factory and added on top.
  JournalWindow* Add(const std::string& name, int x, int y, int w, int h) {
    auto* win = new JournalWindow(&journal, name);
    win->Create(w, h);
    win->Move(x, y);
    mgr->AddWindow(win);
    return win;
  }
  // A child control of a window.
  JournalWindow* Child(UIWindow* parent, const std::string& name, int x, int y, int w, int h) {
    auto* c = new JournalWindow(&journal, name);
    c->Create(w, h);
    parent->AddChild(c);
    c->Move(x, y);
    return c;
  }
  // The journal's lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  ScopedValue<int> service_, language_, codePage_, multi_;
  std::vector<std::string> journal;
  ScopedWindowMgr mgr;
  UiFixture ui_;
  ScriptedMouse mouse;
};

// Code page 949 syllables: 가 (2 bytes).
#define HANGUL_GA "\xB0\xA1"
