#pragma once
// What the tests of the character selection and creation windows start from: a window manager of
// their own with the login road's and these windows registered, an 800 x 600 screen, the fixed-metric
// font, the windows' bitmaps and the sample sprites in an archive, numbered message texts ("M19"; the
// templates the windows format hold conversions), a fake clock and calendar, an in-memory registry,
// the built-in sprite-name tables of the program's client state, recording windows for the ids these
// windows only open (18, 128, 199, 200), a recording slot menu, and a current mode that plays the
// login mode: it answers message 8 from a character list the test fills, hands out the creation
// defaults (10016), keeps every message with its text or values, and answers the modal boxes that run
// during its frames.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Mode.h"
#include "net/CharacterRecord.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/RecordingWindow.h"
#include "support/ui/UiFixture.h"
#include "support/ui/WindowMgrDoubles.h"
#include "ui/UIWindowMgr.h"
#include "wnd/SlotMenuLink.h"

class UISelectCharWnd;
class UIMakeCharWnd;

// A box that ran: its text and the answer it got.
struct CharBoxSeen {
  std::string text;
  int answer = 0;
};

struct CharSelectMode : CMode {
  CharSelectMode();
  ~CharSelectMode() override;
  CharSelectMode(const CharSelectMode&) = delete;
  CharSelectMode& operator=(const CharSelectMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1;
    std::string text;                  // 10015
    std::vector<std::int32_t> values;  // 10017
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  void OnUpdate() override;

  // Message ids other than 8 and 10016, in order.
  std::vector<int> Ids() const;
  CharacterRecord* Find(int slot);

  std::vector<CharacterRecord> list;
  std::int32_t defaults[8] = {5, 5, 5, 5, 5, 5, 0, 1};
  std::vector<Message> messages;
  std::deque<int> answers;  // box answers (button ids); none: OK / Enter
  std::vector<CharBoxSeen> boxes;
};

struct RecordingSlotMenu : ISlotMenuLink {
  void AddItem(int code, bool first) override { items.push_back({code, first}); }
  std::vector<std::pair<int, bool>> items;
};

class CharSelectTest : public ::testing::Test {
 protected:
  CharSelectTest();
  ~CharSelectTest() override;

  // The sample characters in the mode's list; slot counts n + p + b and both limits.
  void UseSamples();
  void SetSlots(int normal, int premium, int billing, int usable, int creatable);
  // A character in a slot of the mode's list.
  CharacterRecord& AddCharacter(std::int32_t id, int slot, int sex = 1, int job = 0);
  UISelectCharWnd* OpenSelect();
  UIMakeCharWnd* OpenMake();
  // A click through the window manager, one frame for press and release.
  void Click(int x, int y);
  void ClickOn(const UIWindow* control);
  void RightClickOn(const UIWindow* control);
  void SetSavedSlot(std::uint32_t value);
  std::uint32_t SavedSlot();
  // Draws the window's surface (its previews queued).
  static void Draw(UIWindow* w);

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  plat::ScopedMemoryRegistry registry_;
  plat::ScopedHeadlessWindow window_;
  ScopedEmptyResources resources_;
  TempWorkFolder folder_;
  ScopedValue<int> service_, server_, language_, codePage_, multi_;
  ScopedWindowMgr mgr_;
  UiFixture ui_;
  ScriptedMouse mouse_;
  RecordingSlotMenu menu_;
  std::unique_ptr<CharSelectMode> mode_;
};

// What reached the recording windows of ids 18, 128, 199 and 200: "make 128", "128 34" (message id)
// lines, and the last v1 of message 34 to window 128.
extern std::vector<std::string> g_otherWindows;
extern std::int64_t g_renameEntry;
