// The program's scripted input (`velmoria --input FILE`): the lines it refuses, the messages each kind
// posts frame by frame, and a right drag and a wheel turn reaching the mouse state through the window
// procedure, as a player's would.
#include "app/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "core/CoreFixture.h"
#include "core/MainWindow.h"
#include "core/Mouse.h"
#include "platform/api/Clock.h"

namespace {

TEST(ScriptedInput, RefusesMalformedLinesWithTheirNumber) {
  const char* const bad[] = {
      "1 key 65 meta\n",     // an unknown modifier
      "1 key 0\n",           // no such key
      "1 rclick 5\n",        // half a point
      "1 drag 1 2 3\n",      // half an end
      "1 rdrag -1 2 3 4\n",  // off the window
      "1 move 40000 2\n",    //
      "1 wheel 0\n",         // no turn
      "1 wheel 40000\n",     // beyond a message's word
      "1 wheel\n",           //
      "1 scroll 120\n",      // an unknown kind
      "0 click 1 2\n",       // frames count from 1
      "1 until\n",           // no text to wait for
      "1 until  \t\n",       //
  };
  for (const char* script : bad) {
    CScriptedInput input;
    std::string error;
    EXPECT_FALSE(input.LoadScript(std::string("# a comment\n\n") + script, error)) << script;
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << script << ": " << error;
  }
}

// What one pumped frame posted: message, wparam, and the point or the key data of lparam.
struct Posted {
  int frame;
  unsigned message;
  std::uintptr_t wparam;
  std::intptr_t lparam;
  bool operator==(const Posted&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Posted& p) {
  return out << "{frame " << p.frame << ", 0x" << std::hex << p.message << ", 0x" << p.wparam << ", 0x"
             << p.lparam << std::dec << "}";
}

TEST(ScriptedInput, PostsEachKindOverItsFrames) {
  const auto at = [](int x, int y) { return plat::MakePointLparam(x, y); };
  const auto keyDown = [](bool alt) { return plat::MakeKeyLparam(0, false, alt, false, false); };
  const auto keyUp = [](bool alt) { return plat::MakeKeyLparam(0, false, alt, true, true); };
  const unsigned l = plat::kMkLButton, r = plat::kMkRButton;
  struct Case {
    const char* script;
    std::vector<Posted> posted;
  };
  const Case cases[] = {
      {"1 click 10 20",
       {{1, plat::kWmMouseMove, 0, at(10, 20)},
        {1, plat::kWmLButtonDown, l, at(10, 20)},
        {2, plat::kWmLButtonUp, 0, at(10, 20)}}},
      {"1 rclick 10 20",
       {{1, plat::kWmMouseMove, 0, at(10, 20)},
        {1, plat::kWmRButtonDown, r, at(10, 20)},
        {2, plat::kWmRButtonUp, 0, at(10, 20)}}},
      {"1 drag 5 6 50 60",
       {{1, plat::kWmMouseMove, 0, at(5, 6)},
        {1, plat::kWmLButtonDown, l, at(5, 6)},
        {2, plat::kWmMouseMove, l, at(50, 60)},
        {3, plat::kWmLButtonUp, 0, at(50, 60)}}},
      // The left button held while the right one drags: both show in the move.
      {"1 rdrag 5 6 7 8\n1 drag 5 6 9 9",
       {{1, plat::kWmMouseMove, 0, at(5, 6)},
        {1, plat::kWmRButtonDown, r, at(5, 6)},
        {1, plat::kWmMouseMove, r, at(5, 6)},
        {1, plat::kWmLButtonDown, l | r, at(5, 6)},
        {2, plat::kWmMouseMove, l | r, at(7, 8)},
        {2, plat::kWmMouseMove, l | r, at(9, 9)},
        {3, plat::kWmRButtonUp, l, at(9, 9)},
        {3, plat::kWmLButtonUp, 0, at(9, 9)}}},
      {"2 move 7 8", {{2, plat::kWmMouseMove, 0, at(7, 8)}}},
      {"1 wheel -240", {{1, plat::kWmMouseWheel, 0xFF10u << 16, 0}}},
      {"1 key 65", {{1, plat::kWmKeyDown, 65, keyDown(false)}, {1, plat::kWmKeyUp, 65, keyUp(false)}}},
      {"1 key 65 ctrl shift",
       {{1, plat::kWmKeyDown, plat::kVkShift, keyDown(false)},
        {1, plat::kWmKeyDown, plat::kVkControl, keyDown(false)},
        {1, plat::kWmKeyDown, 65, keyDown(false)},
        {1, plat::kWmKeyUp, 65, keyUp(false)},
        {2, plat::kWmKeyUp, plat::kVkControl, keyUp(false)},
        {2, plat::kWmKeyUp, plat::kVkShift, keyUp(false)}}},
      // With Alt every key is a system key marked with Alt, but for Alt's own release.
      {"1 key 69 alt",
       {{1, plat::kWmSysKeyDown, plat::kVkMenu, keyDown(true)},
        {1, plat::kWmSysKeyDown, 69, keyDown(true)},
        {1, plat::kWmSysKeyUp, 69, keyUp(true)},
        {2, plat::kWmSysKeyUp, plat::kVkMenu, keyUp(false)}}},
      // Alt goes down first and comes up last, so Shift is an Alt-held key both ways.
      {"1 key 70 shift alt",
       {{1, plat::kWmSysKeyDown, plat::kVkMenu, keyDown(true)},
        {1, plat::kWmSysKeyDown, plat::kVkShift, keyDown(true)},
        {1, plat::kWmSysKeyDown, 70, keyDown(true)},
        {1, plat::kWmSysKeyUp, 70, keyUp(true)},
        {2, plat::kWmSysKeyUp, plat::kVkShift, keyUp(true)},
        {2, plat::kWmSysKeyUp, plat::kVkMenu, keyUp(false)}}},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    g_mainWindow.window = 7;
    CScriptedInput input;
    std::string error;
    ASSERT_TRUE(input.LoadScript(c.script, error)) << c.script << ": " << error;
    input.Install();
    std::vector<Posted> posted;
    for (int frame = 1; frame <= 4; ++frame) {
      input.OnPump(frame);
      for (const plat::Msg& m : f.window.queue) {
        EXPECT_EQ(m.window, 7u);
        posted.push_back({frame, m.message, m.wparam, m.lparam});
      }
      f.window.queue.clear();
    }
    EXPECT_EQ(posted, c.posted) << c.script;
    input.Remove();
  }
}

// A key's modifiers read as held while its messages are handled, and not after the next frame.
TEST(ScriptedInput, ModifiersHeldUntilTheNextFrame) {
  CoreFixture f;
  g_mainWindow.window = 7;
  CScriptedInput input;
  std::string error;
  ASSERT_TRUE(input.LoadScript("1 key 83 alt ctrl\n", error)) << error;
  input.Install();
  input.OnPump(1);
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkMenu));
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkShift));
  input.OnPump(2);
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkMenu));
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  input.Remove();
}

// Through the window procedure and the frame's mouse update, as the camera reads it: the right button
// pressed at the drag's start, held while the pointer moves 40 pixels, released; then a notch of the
// wheel.
TEST(ScriptedInput, RightDragAndWheelReachTheMouseState) {
  CoreFixture f;
  ASSERT_TRUE(CreateMainWindow(plat::kSwShow, &MainWndProc));
  CScriptedInput input;
  std::string error;
  ASSERT_TRUE(input.LoadScript("1 rdrag 100 50 140 50\n4 wheel 120\n", error)) << error;
  input.Install();
  const auto frame = [&](int n) {
    input.OnPump(n);
    for (const plat::Msg& m : f.window.queue) MainWndProc(m.window, m.message, m.wparam, m.lparam);
    f.window.queue.clear();
    g_mouse.Update();
  };
  frame(1);
  EXPECT_EQ(g_mouse.GetRButton(), kMousePressed);
  EXPECT_EQ(g_mouse.GetX(), 100);
  frame(2);
  EXPECT_EQ(g_mouse.GetRButton(), kMouseHeld);
  EXPECT_EQ(g_mouse.GetX(), 140);
  EXPECT_EQ(g_mouse.GetDx(), 40);
  frame(3);
  EXPECT_EQ(g_mouse.GetRButton(), kMouseReleased);
  EXPECT_EQ(g_mouse.GetLButton(), kMouseUp);
  EXPECT_EQ(g_mouse.GetWheel(), 0);
  frame(4);
  EXPECT_EQ(g_mouse.GetWheel(), 120);
  input.Remove();
}

// An until holds the later events and the run's end while its trace line has not come: the line
// lets them go on at their distance, a line that came before the until's frame counts, the untils
// take their lines in turn, and without its line the script goes on after the time-out.
class StepClock : public plat::IClock {
 public:
  StepClock() { plat::SetClock(this); }
  ~StepClock() override { plat::SetClock(nullptr); }
  StepClock(const StepClock&) = delete;
  StepClock& operator=(const StepClock&) = delete;
  std::uint32_t NowMs() override { return now; }
  std::uint32_t now = 0;
};

TEST(ScriptedInput, UntilWaitsForItsTraceLine) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::pair<int, const char*>> traces;  // a line traced before the frame's pump
    std::uint32_t msPerFrame;
    std::vector<int> keyFrames;  // the frames of the key presses
    int limit;                   // the frame limit after frame 40 (20 at the start)
  };
  const Case cases[] = {
      {"the line comes at frame 9",
       "2 until ready\n3 key 65\n5 key 66",
       {{9, "server ready now"}},
       1,
       {9, 11},
       26},
      {"the line came before", "4 until ready\n5 key 65", {{2, "ready"}}, 1, {5}, 20},
      // The blanks round the text are no part of it.
      {"blanks", "2 until \t ready  \n3 key 65", {{4, "is ready."}}, 1, {4}, 21},
      {"no until", "5 key 65", {{2, "ready"}}, 1, {5}, 20},
      // The second until needs a line of its own after the first one's.
      {"in turn",
       "2 until state 7\n3 key 65\n4 until state 7\n5 key 66",
       {{3, "state 7"}, {6, "state 10"}, {8, "state 7"}},
       1,
       {3, 8},
       23},
      // A line that holds the second until's text before the first one's line counts for nothing.
      {"only the next",
       "2 until alpha\n3 key 65\n4 until beta\n5 key 66",
       {{1, "beta"}, {6, "alpha"}},
       1,
       {6},
       56},
      // Without its line the script goes on once the clock has moved by the time-out.
      {"time-out", "1 until never\n2 key 65", {}, CScriptedInput::kUntilTimeoutMs / 10, {11}, 29},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    StepClock clock;
    g_mainWindow.window = 7;
    SetFrameLimit(20);
    CScriptedInput input;
    std::string error;
    ASSERT_TRUE(input.LoadScript(c.script, error)) << c.name << ": " << error;
    input.Install();
    std::vector<int> keyFrames;
    for (int frame = 1; frame <= 40; ++frame) {
      for (const auto& [at, line] : c.traces)
        if (at == frame) input.OnTrace(line);
      input.OnPump(frame);
      for (const plat::Msg& m : f.window.queue)
        if (m.message == plat::kWmKeyDown) keyFrames.push_back(frame);
      f.window.queue.clear();
      clock.now += c.msPerFrame;
    }
    EXPECT_EQ(keyFrames, c.keyFrames) << c.name;
    EXPECT_EQ(FrameLimit(), c.limit) << c.name;
    input.Remove();
    SetFrameLimit(0);
  }
}

}  // namespace
