#include "ChatRoomWindowsTest.h"

#include <memory>

#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/WordFilter.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiState.h"
#include "wnd/UIChatRoomChangeWnd.h"
#include "wnd/UIChatRoomMakeWnd.h"
#include "wnd/UIPasswordWnd.h"

namespace {

class ChatRoomStandInWnd : public UIFrameWnd {};

void AddChatRoomArchive() {
  CQPakWriter archive;
  const std::string root = "data\\texture\\" + std::string(kUiFolder);
  struct Face {
    const char* name;
    int width, height;
  };
  const Face faces[] = {{"btn_ok", 42, 20},
                        {"btn_ok_a", 42, 20},
                        {"btn_ok_b", 42, 20},
                        {"btn_cancel", 42, 20},
                        {"btn_cancel_a", 42, 20},
                        {"btn_cancel_b", 42, 20},
                        {"basic_interface\\txtbox_btn_a", 13, 13},
                        {"basic_interface\\txtbox_btn_b", 13, 13},
                        {"basic_interface\\txtbox_btn_c", 13, 13},
                        {"basic_interface\\sys_close_off", 11, 11},
                        {"basic_interface\\sys_close_on", 11, 11}};
  for (const Face& f : faces) {
    const fixtures::InterfaceBitmap b =
        fixtures::PlainBitmap(std::string(f.name) + ".bmp", f.width, f.height, 0xFF607080);
    archive.Add(root + b.name, b.bytes);
  }
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

}  // namespace

ChatRoomWindowsTest::ChatRoomWindowsTest() {
  AddChatRoomArchive();
  UIChatRoomMakeWnd::Register();
  UIChatRoomChangeWnd::Register();
  UIPasswordWnd::Register();
  UIComboBoxWnd::Register();
  WindowClass room;
  room.make = [](int, int) -> UIWindow* { return new ChatRoomStandInWnd; };
  RegisterWindowClass(kChatRoomWnd, room);
  SetComboBoxLink(&comboLink_);
  StartLoop();
  // After the mode's start, which loads the service's own word list.
  const char words[] = "badword\r\n";
  g_wordFilter.LoadFromMemory(words, sizeof words - 1);
  g_clientState.SetCharName("Hero");
}

ChatRoomWindowsTest::~ChatRoomWindowsTest() {
  Stop();
  windows->DestroyAllWindows();
  for (int id : {kChatRoomMakeWnd, kChatRoomChangeWnd, kPasswordWnd, kComboBoxWnd, kChatRoomWnd})
    UnregisterWindowClass(id);
  g_wordFilter.Clear();
  SetComboBoxLink(nullptr);
  g_clientState.SetCharName("");
  ReleaseFontCache();
}

UIWindow* ChatRoomWindowsTest::ChildById(const UIWindow* parent, int id) {
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) return child;
  return nullptr;
}

void ChatRoomWindowsTest::ClickAt(const UIWindow* w, int x, int y) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  mouse_.Press(ax + x, ay + y);
  windows->ProcessMouse();
  mouse_.Release(ax + x, ay + y);
  windows->ProcessMouse();
  clock.Advance(1000);
}

void ChatRoomWindowsTest::Type(const char* text) {
  auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow());
  ASSERT_NE(edit, nullptr) << "no edit has the focus";
  edit->InsertText(text);
}

bool ChatRoomWindowsTest::Key(unsigned key) {
  return windows->OnKeyDown(key, 0, true);
}

void ChatRoomWindowsTest::Settle() {
  mouse_.Idle();
  windows->ProcessMouse();
  clock.Advance(1000);
}
