#include "NpcWindowsTest.h"

#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/DialogWindows.h"

namespace {

void AddNpcTestBitmaps() {
  CQPakWriter archive;
  const auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  for (const char* base : {"btn_next", "btn_close", "btn_exchange", "btn_buy", "btn_sell"})
    for (const char* state : {"", "_a", "_b"})
      add(fixtures::PlainBitmap(std::string(base) + state + ".bmp", kTestButtonWidth, kTestButtonHeight,
                                0xFF6A8ABCu));
  add(fixtures::PlainBitmap("checkbox_0.bmp", 13, 13, 0xFFFFFFFFu));
  add(fixtures::PlainBitmap("checkbox_1.bmp", 13, 13, 0xFF202020u));
  add(fixtures::PlainBitmap("win_msgbox.bmp", 280, 120, 0xFFF0F0F0u));
  for (const char* state : {"off", "on"})
    add(fixtures::PlainBitmap(std::string("basic_interface\\sys_close_") + state + ".bmp", 11, 11,
                              0xFF802020u));
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    add(fixtures::PlainBitmap(std::string("sysbox_") + tile + ".bmp", 14, 14, 0xFF4060A0u));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

}  // namespace

NpcWindowsTest::NpcWindowsTest() {
  AddNpcTestBitmaps();
  dialogwnd::ResetClickStamp();
  RegisterDialogWindows();
  WindowClass chatWindow;
  chatWindow.make = [this](int, int) { return new RecordingChatLines(chat); };
  RegisterWindowClass(kNewChatWnd, chatWindow);
}

NpcWindowsTest::~NpcWindowsTest() {
  Stop();
  Mgr().DestroyAllWindows();
  UnregisterDialogWindows();
  UnregisterWindowClass(kNewChatWnd);
  ReleaseFontCache();
}

TestGameMode& NpcWindowsTest::StartTalk() {
  StartOnGrid();
  StandPc(kTalkNpc, 21, 20);
  Mgr().MakeWindow(kNewChatWnd);
  connection.sent.clear();
  log.events.clear();
  chat.clear();
  return *mode;
}

void NpcWindowsTest::FeedText(int id, std::uint32_t npc, const std::string& text) {
  Bytes p = Make(id, 8 + static_cast<int>(text.size()) + 1, true);
  Put(p, 4, 4, npc);
  PutText(p, 8, text);
  FeedAndPass(p);
}

void NpcWindowsTest::Feed6(int id, std::uint32_t value) {
  Bytes p = Make(id, 6, false);
  Put(p, 2, 4, value);
  FeedAndPass(p);
}

std::uint32_t NpcWindowsTest::U32At(const Bytes& b, std::size_t at) {
  return at + 4 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
                                  static_cast<std::uint32_t>(b[at + 3]) << 24
                            : 0;
}

std::uint16_t NpcWindowsTest::U16At(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | b[at + 1] << 8) : 0;
}

void NpcWindowsTest::Click(int x, int y) {
  clock.Advance(1000);  // apart from the last click: no double click, no 300 ms guard
  mouse.Press(x, y);
  Mgr().ProcessMouse();
  mouse.Release(x, y);
  Mgr().ProcessMouse();
}

void NpcWindowsTest::ClickOn(const UIWindow* control) {
  ASSERT_NE(control, nullptr);
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  Click(x + 3, y + 3);
}

void NpcWindowsTest::ClickIn(const UIWindow* window, int x, int y) {
  ASSERT_NE(window, nullptr);
  Click(window->X() + x, window->Y() + y);
}

void NpcWindowsTest::DoubleClickIn(const UIWindow* window, int x, int y) {
  ASSERT_NE(window, nullptr);
  ClickIn(window, x, y);
  clock.Advance(100);
  mouse.Press(window->X() + x, window->Y() + y);
  Mgr().ProcessMouse();
  mouse.Release(window->X() + x, window->Y() + y);
  Mgr().ProcessMouse();
}

void NpcWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (Mgr().OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void NpcWindowsTest::Type(const char* text) {
  auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow());
  ASSERT_NE(edit, nullptr) << "no edit line has the keys";
  edit->InsertText(text);
}

void NpcWindowsTest::Flush() {
  mouse.Idle();
  Mgr().ProcessMouse();
}

UIWindow* NpcWindowsTest::ChildById(const UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  if (!parent) return nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}

std::vector<std::string> NpcWindowsTest::ChatTexts() const {
  std::vector<std::string> texts;
  for (const SeenChatLine& line : chat) texts.push_back(line.text);
  return texts;
}
