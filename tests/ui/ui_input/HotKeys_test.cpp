// The window manager's hot keys: the behaviour of a key (the script's, the Shift fallback to the skill
// keys), the behaviours run from OnKeyDown on test windows, the hotkey window taking every key, the chat
// shortcuts through the mode, and the shortcut names and skill levels kept in the registry.
#include "InputTest.h"
#include "platform/api/Registry.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/ReplayLink.h"
#include "ui/WindowFactory.h"

namespace {

using HotKeys = InputTest;

TEST_F(HotKeys, ShortcutBarKeys) {
  Make(kBasicInfoWnd);
  Make(kShortCutWnd);
  Take();
  struct Row {
    unsigned key;
    int behavior;
    const char* line;
  } rows[] = {{'1', 0, "36 msg 41 0 0"},
              {'2', 8, "36 msg 41 8 0"},
              {'3', 9, "36 msg 41 0 1"},
              {'4', 35, "36 msg 41 8 3"}};
  for (const Row& r : rows) {
    link.behaviors[{static_cast<int>(r.key), 0}] = r.behavior;
    EXPECT_TRUE(Key(r.key));
    EXPECT_EQ(Take(), std::vector<std::string>{r.line}) << r.behavior;
  }
  // The bar's show message: (3, the stored shown flag).
  link.behaviors[{'5', 0}] = kHotKeyShortcutBar;
  EXPECT_TRUE(Key('5'));
  EXPECT_EQ(Take(), std::vector<std::string>{"36 msg 14 3 1"});
  // A key the script does not know goes on to the key handling; the bar hears nothing.
  Key('6');
  EXPECT_TRUE(Take().empty());
  // The bar hidden still gets the key; closed, the key is used and nothing happens.
  mgr->GetWindow(kShortCutWnd)->SetShow(false);
  Take();
  EXPECT_TRUE(Key('1'));
  EXPECT_EQ(Take(), std::vector<std::string>{"36 msg 41 0 0"});
  mgr->DeleteWindow(kShortCutWnd);
  mgr->ProcessWindows();
  Take();
  EXPECT_TRUE(Key('1'));
  EXPECT_TRUE(Take().empty());
}

// While an edit holds the focus the plain typing keys are the edit's: only function keys and keys held
// with Alt or Ctrl are hot keys; Shift does not reach the skill keys.
TEST_F(HotKeys, TypingKeysStayWithTheFocusedEdit) {
  Make(kShortCutWnd);
  JournalWindow* frame = Make(kSayDialogWnd);
  auto* edit = new JournalWindow(&journal, "edit");
  edit->Create(40, 12);
  edit->editable = true;
  frame->AddChild(edit);
  SetFocusWindow(edit);
  Take();
  link.behaviors[{'1', 0}] = 1;
  link.behaviors[{static_cast<int>(plat::kVkF1), 0}] = 2;
  link.behaviors[{'1', static_cast<int>(plat::kVkMenu)}] = 3;
  link.behaviors[{'1', static_cast<int>(plat::kVkControl)}] = 4;
  link.listZeroKeys = {'W'};
  link.skillSlots = {0};
  Key('1');
  Key(plat::kVkF1);
  Key('1', {plat::kVkMenu});
  Key('1', {plat::kVkControl});
  EXPECT_EQ(mgr->GetHotKeyBehavior('W', plat::kVkShift), -1);
  std::vector<std::string> bar;
  for (const std::string& line : Take())
    if (line.rfind("36 ", 0) == 0) bar.push_back(line);
  EXPECT_EQ(bar, (std::vector<std::string>{"36 msg 41 2 0", "36 msg 41 3 0", "36 msg 41 4 0"}));
}

TEST_F(HotKeys, ShiftFallsBackToTheSkillOfTheKeysSlot) {
  Make(kShortCutWnd);
  Take();
  link.listZeroKeys = {'Q', 'W', 'E', 'W'};
  link.skillSlots = {3};
  // W is entry 1 and 3; only slot 3 holds a skill.
  EXPECT_EQ(mgr->GetHotKeyBehavior('W', plat::kVkShift), 3);
  EXPECT_EQ(mgr->GetHotKeyBehavior('Q', plat::kVkShift), -1) << "slot 0 holds no skill";
  EXPECT_EQ(mgr->GetHotKeyBehavior('W', 0), -1) << "only with Shift";
  link.behaviors[{'W', plat::kVkShift}] = 117;
  EXPECT_EQ(mgr->GetHotKeyBehavior('W', plat::kVkShift), 117) << "the script's answer first";
  link.behaviors.clear();
  EXPECT_TRUE(Key('W', {plat::kVkShift}));
  EXPECT_EQ(Take(), std::vector<std::string>{"36 msg 41 3 0"});
}

TEST_F(HotKeys, EmotionWindowsToggleOnlyWhileTheBasicWindowIsOpen) {
  link.behaviors[{'L', plat::kVkMenu}] = kHotKeyEmotionList;
  link.behaviors[{'E', plat::kVkMenu}] = kHotKeyEmotion;
  EXPECT_TRUE(Key('L', {plat::kVkMenu}));
  EXPECT_EQ(mgr->GetWindow(kEmotionListWnd), nullptr) << "window 0 is not open";
  Make(kBasicInfoWnd);
  Make(kEmotionListWnd);  // registers the class; closed again below
  mgr->DeleteWindow(kEmotionListWnd);
  mgr->ProcessWindows();
  Key('L', {plat::kVkMenu});
  EXPECT_NE(mgr->GetWindow(kEmotionListWnd), nullptr);
  Key('L', {plat::kVkMenu});
  mgr->ProcessWindows();
  EXPECT_EQ(mgr->GetWindow(kEmotionListWnd), nullptr);
  Make(kEmotionWnd);
  Key('E', {plat::kVkMenu});
  mgr->ProcessWindows();
  EXPECT_EQ(mgr->GetWindow(kEmotionWnd), nullptr);
  Key('E', {plat::kVkMenu});
  EXPECT_NE(mgr->GetWindow(kEmotionWnd), nullptr);
}

TEST_F(HotKeys, MemorialWindowIsMadeHiddenAndShown) {
  Make(kMemorialDunWnd);
  mgr->DeleteWindow(kMemorialDunWnd);
  mgr->ProcessWindows();
  EXPECT_TRUE(mgr->RunHotKeyBehavior(kHotKeyMemorial));
  UIWindow* memorial = mgr->GetWindow(kMemorialDunWnd);
  ASSERT_NE(memorial, nullptr);
  EXPECT_TRUE(memorial->IsShown());
  mgr->RunHotKeyBehavior(kHotKeyMemorial);
  EXPECT_FALSE(memorial->IsShown());
  mgr->RunHotKeyBehavior(kHotKeyMemorial);
  EXPECT_TRUE(memorial->IsShown());
}

TEST_F(HotKeys, ReplayControlKeys) {
  Make(kReplayControlWnd);
  Take();
  struct Row {
    ReplayState state;
    int behavior;
    std::vector<std::string> lines;
  } rows[] = {
      {ReplayState::kPlayStopped, kHotKeyReplayPlay, {"187 msg 6 386 0", "187 msg 35 0 0"}},
      {ReplayState::kPlaying, kHotKeyReplayPlay, {"187 msg 6 387 0", "187 msg 35 0 0"}},
      {ReplayState::kPlaying, kHotKeyReplayFaster, {"187 msg 6 390 0"}},
      {ReplayState::kPlayingHeld, kHotKeyReplaySlower, {"187 msg 6 391 0"}},
  };
  for (const Row& r : rows) {
    replay.state = r.state;
    link.behaviors[{'P', 0}] = r.behavior;
    EXPECT_TRUE(Key('P'));
    EXPECT_EQ(Take(), r.lines) << r.behavior;
  }
  // During playback the other behaviours are refused and the key goes on.
  Make(kShortCutWnd);
  Take();
  replay.state = ReplayState::kPlaying;
  EXPECT_FALSE(mgr->RunHotKeyBehavior(0));
  EXPECT_TRUE(Take().empty());
  replay.state = ReplayState::kIdle;
  EXPECT_TRUE(mgr->RunHotKeyBehavior(0));
}

TEST_F(HotKeys, UnknownBehavioursDoNothing) {
  Make(kBasicInfoWnd);
  Make(kShortCutWnd);
  Take();
  for (int behavior : {-5, 36, 110, 115, 142, 199, 210, 100000}) {
    EXPECT_FALSE(mgr->RunHotKeyBehavior(behavior)) << behavior;
  }
  EXPECT_TRUE(Take().empty());
}

TEST_F(HotKeys, ChatShortcutsGoThroughTheMode) {
  TextMode mode;
  link.chatTexts = {{0, "/sit"}, {1, "/where now"}, {2, "/nonsense"}, {5, "hello there"}};
  link.emotions = {"/sit"};
  link.commands = {{"/where now", 17}};
  link.behaviors[{'5', plat::kVkMenu}] = 205;
  EXPECT_TRUE(Key('5', {plat::kVkMenu}));
  EXPECT_EQ(mode.messages, std::vector<std::string>{"6 hello there"});
  mode.messages.clear();
  struct Row {
    int n;
    int target;
    std::vector<std::string> messages;
  } rows[] = {
      {5, 1, {"66 hello there"}},
      {5, 2, {"129 hello there"}},
      {0, 0, {}},
      {1, 0, {"42 17 first"}},
      {2, 0, {}},
      {3, 0, {}},
      {-1, 0, {}},
      {10, 0, {}},
  };
  for (const Row& r : rows) {
    mgr->chatTarget = r.target;
    mgr->SendChatShortcut(r.n);
    EXPECT_EQ(mode.messages, r.messages) << r.n;
    mode.messages.clear();
  }
}

TEST_F(HotKeys, ChatShortcutWithoutAModeIsUsedAndSendsNothing) {
  link.chatTexts = {{5, "hello"}};
  EXPECT_TRUE(mgr->RunHotKeyBehavior(205));
}

TEST_F(HotKeys, AltTSendsTheCompanionsFollowCommands) {
  TextMode mode;
  EXPECT_TRUE(Key('T', {plat::kVkMenu}));
  EXPECT_EQ(mode.messages, (std::vector<std::string>{"190 0", "24 41"}));
  mode.messages.clear();
  replay.state = ReplayState::kPlaying;
  Key('T', {plat::kVkMenu});
  EXPECT_TRUE(mode.messages.empty()) << "not while a replay plays";
}

// While the hotkey window is open every key is its own (with the key's class), the hot keys rest.
TEST_F(HotKeys, EveryKeyGoesToTheHotKeyWindowWhileItExists) {
  std::vector<std::string> keys;
  WindowClass cls;
  cls.make = [this](int, int) -> UIWindow* { return new JournalWindow(&journal, ""); };
  cls.request = [&keys](UIWindow*, WindowRequest request, std::int64_t a1, std::int64_t a2, std::int64_t a3) {
    if (request == WindowRequest::kKeyInput)
      keys.push_back(std::to_string(a1) + " " + std::to_string(a2) + " " + std::to_string(a3));
    return std::int64_t{0};
  };
  static const WindowRule rule = MakeTestRule(kHotKeyWnd, 200, 100, 10, 10);
  if (!FindWindowRule(kHotKeyWnd)) cls.rule = &rule;
  RegisterWindowClass(kHotKeyWnd, std::move(cls));
  Make(kShortCutWnd);
  ASSERT_NE(mgr->MakeWindow(kHotKeyWnd), nullptr);
  Take();
  link.behaviors[{'1', 0}] = 0;
  EXPECT_TRUE(Key('1'));
  EXPECT_TRUE(Key(plat::kVkEscape));
  EXPECT_TRUE(Key(plat::kVkShift));
  EXPECT_TRUE(Key(plat::kVkTab, {plat::kVkMenu}));
  EXPECT_TRUE(Key('K', {plat::kVkControl}));
  EXPECT_EQ(keys, (std::vector<std::string>{"4 49 0", "0 27 0", "2 16 0", "3 9 18", "4 75 17"}));
  for (const std::string& line : Take()) EXPECT_EQ(line.find("36 msg 41"), std::string::npos) << line;
}

// The chat input's own keys: Tab steps through the chat window's edit lines (Shift+Tab backwards), and
// only while one of them holds the focus; the text-input flag follows the focus.
TEST_F(HotKeys, TabStepsThroughTheChatEdits) {
  JournalWindow* chat = Make(kNewChatWnd);
  ASSERT_NE(chat, nullptr);
  JournalWindow* lines[3];
  for (JournalWindow*& line : lines) {
    line = new JournalWindow(&journal, "edit");
    line->Create(40, 12);
    line->editable = true;
    chat->AddChild(line);
  }
  JournalWindow* other = Make(kSayDialogWnd);
  auto* outside = new JournalWindow(&journal, "outside");
  outside->Create(40, 12);
  outside->editable = true;
  other->AddChild(outside);

  EXPECT_FALSE(mgr->TextInputOn());
  EXPECT_FALSE(mgr->OnShortcutKey(plat::kVkTab, 0)) << "no edit holds the focus";
  SetFocusWindow(lines[0]);
  EXPECT_TRUE(mgr->TextInputOn());
  EXPECT_TRUE(mgr->ChatEditFocused());
  EXPECT_TRUE(mgr->OnShortcutKey(plat::kVkTab, 0));
  EXPECT_EQ(GetFocusWindow(), lines[1]);
  window_.keysDown = {plat::kVkShift};
  mgr->OnShortcutKey(plat::kVkTab, 0);
  mgr->OnShortcutKey(plat::kVkTab, 0);
  EXPECT_EQ(GetFocusWindow(), lines[2]) << "backwards, round the end";
  window_.keysDown = {plat::kVkControl};
  EXPECT_FALSE(mgr->OnShortcutKey(plat::kVkTab, 0)) << "not with Ctrl";
  window_.keysDown.clear();
  EXPECT_FALSE(mgr->OnShortcutKey('A', 0));
  lines[1]->SetShow(false);
  SetFocusWindow(lines[0]);
  mgr->OnShortcutKey(plat::kVkTab, 0);
  EXPECT_EQ(GetFocusWindow(), lines[2]) << "a hidden line is skipped";
  SetFocusWindow(outside);
  EXPECT_TRUE(mgr->TextInputOn());
  EXPECT_FALSE(mgr->ChatEditFocused());
  EXPECT_FALSE(mgr->OnShortcutKey(plat::kVkTab, 0));
  EXPECT_EQ(GetFocusWindow(), outside);
}

// Outside the chat window Tab moves between the edits of the focused edit's own window (the login
// window's account and password), wrapping; a window with one edit keeps the focus.
TEST_F(HotKeys, TabMovesBetweenTheEditsOfOneWindow) {
  JournalWindow* login = Make(kLoginWnd);
  ASSERT_NE(login, nullptr);
  JournalWindow* fields[2];
  for (JournalWindow*& field : fields) {
    field = new JournalWindow(&journal, "field");
    field->Create(100, 18);
    field->editable = true;
    login->AddChild(field);
  }
  JournalWindow* other = Make(kSayDialogWnd);
  auto* lone = new JournalWindow(&journal, "lone");
  lone->Create(40, 12);
  lone->editable = true;
  other->AddChild(lone);

  EXPECT_FALSE(mgr->TabBetweenEdits(false)) << "no edit holds the focus";
  SetFocusWindow(fields[0]);
  EXPECT_TRUE(mgr->TabBetweenEdits(false));
  EXPECT_EQ(GetFocusWindow(), fields[1]);
  EXPECT_TRUE(mgr->TabBetweenEdits(false));
  EXPECT_EQ(GetFocusWindow(), fields[0]) << "round the end";
  EXPECT_TRUE(mgr->TabBetweenEdits(true));
  EXPECT_EQ(GetFocusWindow(), fields[1]) << "backwards";
  SetFocusWindow(lone);
  EXPECT_FALSE(mgr->TabBetweenEdits(false)) << "the other window's edits are not reached";
  EXPECT_EQ(GetFocusWindow(), lone);
}

TEST_F(HotKeys, ShortcutNamesAndLevelsInTheRegistry) {
  FakeClientStateLink& state = link;  // the client state's server name
  // Before a server is chosen nothing is read or written.
  EXPECT_FALSE(mgr->SaveShortcutItems());
  state.serverName = "Iris";
  const std::string key = UIWindowMgr::ShortcutItemKey("Iris");
  EXPECT_NE(key.find("\\ShortcutItem\\Iris"), std::string::npos);
  EXPECT_EQ(UIWindowMgr::ShortcutValueName("SITEM", 0), "SITEM000");
  EXPECT_EQ(UIWindowMgr::ShortcutValueName("S_SKILL_USE_LEVEL", 35), "S_SKILL_USE_LEVEL035");
  link.names[4] = "Red Potion";
  link.levels[4] = 10;
  ASSERT_TRUE(mgr->SaveShortcutItems());
  ASSERT_TRUE(mgr->SaveSkillUseLevels());
  std::string text;
  ASSERT_TRUE(plat::RegGetString(plat::RegRoot::kLocalMachine, key, "SITEM004", text));
  EXPECT_EQ(text, "Red Potion");
  ASSERT_TRUE(plat::RegGetString(plat::RegRoot::kLocalMachine, key, "SITEM000", text));
  EXPECT_EQ(text, "nothing") << "an empty slot";
  // Back in: the names and levels return; malformed values (another type, a level out of range) leave
  // their slot alone.
  link.names.clear();
  link.levels.clear();
  link.levels[5] = 7;
  link.levels[6] = 8;
  plat::RegSetString(plat::RegRoot::kLocalMachine, key, "S_SKILL_USE_LEVEL005", "twelve");
  plat::RegSetDword(plat::RegRoot::kLocalMachine, key, "S_SKILL_USE_LEVEL006", 0xFFFFFFFFu);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, key, "SITEM007", 3);
  link.names[7] = "kept";
  mgr->LoadShortcutItems();
  mgr->LoadSkillUseLevels();
  EXPECT_EQ(link.names[4], "Red Potion");
  EXPECT_EQ(link.names[0], "nothing");
  EXPECT_EQ(link.names[7], "kept");
  EXPECT_EQ(link.levels[4], 10);
  EXPECT_EQ(link.levels[5], 7);
  EXPECT_EQ(link.levels[6], 8);
  // A server name cannot add a level to the key.
  EXPECT_EQ(UIWindowMgr::ShortcutItemKey("a\\b").find("a\\b"), std::string::npos);
}

}  // namespace
