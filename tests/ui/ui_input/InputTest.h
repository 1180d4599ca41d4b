#pragma once
// What the hot-key and replay tests of the window manager start from: a manager of their own with no
// window classes, an 800 x 600 screen, the fixed-metric font, the Korean service's text settings, an
// in-memory registry, a headless window port (keys held are its keys), an up-link whose script and
// client state the test fills, a replay stream that records, and a mode that keeps what it is sent.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UiState.h"
#include "ui/WindowRules.h"

// The script and the client state as the test sets them (the selected server and the rest of the
// client state as FakeClientStateLink answers them).
struct TestUpLink : FakeClientStateLink {
  int GetBehaviorOfHotKey(int key, int modifier) override {
    auto it = behaviors.find({key, modifier});
    return it == behaviors.end() ? -1 : it->second;
  }
  int GetHotKeyListSize(int list) override { return list == 0 ? static_cast<int>(listZeroKeys.size()) : 0; }
  int GetHotKeyCode(int list, int index) override {
    return list == 0 && index >= 0 && index < static_cast<int>(listZeroKeys.size()) ? listZeroKeys[index] : 0;
  }
  bool ShortcutSlotHoldsSkill(int slot) override { return skillSlots.count(slot) != 0; }
  std::string GetChatShortcutText(int n) override {
    auto it = chatTexts.find(n);
    return it == chatTexts.end() ? std::string() : it->second;
  }
  bool IsEmotionText(const char* text) override { return emotions.count(text) != 0; }
  int ParseChatCommand(const char* text, std::string args[3], int& offset) override {
    offset = -1;
    auto it = commands.find(text);
    if (it == commands.end()) return -1;
    args[0] = "first";
    return it->second;
  }
  std::string GetShortcutName(int slot) override { return names[slot]; }
  void SetShortcutName(int slot, const std::string& name) override { names[slot] = name; }
  int GetShortcutUseLevel(int slot) override { return levels[slot]; }
  void SetShortcutUseLevel(int slot, int level) override { levels[slot] = level; }

  std::map<std::pair<int, int>, int> behaviors;
  std::vector<int> listZeroKeys;
  std::set<int> skillSlots;
  std::map<int, std::string> chatTexts;
  std::set<std::string> emotions;
  std::map<std::string, int> commands;
  std::map<int, std::string> names;
  std::map<int, int> levels;
};

// A mode that writes what it is sent (texts copied while they are alive) into a list.
struct TextMode : CMode {
  TextMode() {
    g_modeController.current = this;
    g_modeController.currentType = kModeGame;
  }
  ~TextMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  TextMode(const TextMode&) = delete;
  TextMode& operator=(const TextMode&) = delete;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t, std::int64_t) override {
    std::string line = std::to_string(message);
    if (message == 6 || message == 66 || message == 129) {
      line += std::string(" ") + reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
    } else if (message == 42) {
      line += " " + std::to_string(v1) + " " + reinterpret_cast<const char*>(static_cast<std::intptr_t>(v2));
    } else {
      line += " " + std::to_string(v1);
    }
    messages.push_back(line);
    return 0;
  }
  std::vector<std::string> messages;
};

class InputTest : public ::testing::Test {
 protected:
  InputTest()
      : service_(ServiceType, 0),
        language_(LanguageKind, 0),
        codePage_(ServiceCodePage, 949),
        multi_(MultiCodePageMode, 0) {}

  // Registers the journal class for an id (with the id's rule, or a test rule for an id without one)
  // and makes it.
  JournalWindow* Make(int id) {
    if (!FindWindowClass(id)) {
      static std::map<int, WindowRule> rules;
      const WindowRule* rule = nullptr;
      if (!FindWindowRule(id)) rule = &(rules[id] = MakeTestRule(id, 100, 60, 10, 10));
      RegisterJournalClass(id, &journal, rule);
    }
    return dynamic_cast<JournalWindow*>(mgr->MakeWindow(id));
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
  bool Key(unsigned key, std::vector<unsigned> held = {}) {
    window_.keysDown = held;
    window_.keysDown.push_back(key);
    const bool used = mgr->OnKeyDown(key, plat::MakeKeyLparam(0, false, false, false, false), true);
    window_.keysDown.clear();
    return used;
  }

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  ScopedValue<int> service_, language_, codePage_, multi_;
  TestUpLink link;
  RecordingReplayRecorder replay;
  std::vector<std::string> journal;
  ScopedWindowMgr mgr;
  UiFixture ui_;
};
