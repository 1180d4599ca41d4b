#include "GroupDWindowsTest.h"

#include "core/MsgStringTable.h"
#include "platform/api/Window.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "ui/UIListBox.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/UIIllustWnd.h"
#include "wnd/UIItemRepairWnd.h"
#include "wnd/UIMakeTargetListWnd.h"
#include "wnd/UIShowWarpWnd.h"
#include "wnd/UIWeaponRefineWnd.h"

namespace {

constexpr int kGroupDWindowIds[] = {kIllustWnd, kShowWarpWnd, kItemRepairWnd, kWeaponRefineWnd,
                                    kMakeTargetListWnd};

void AddGroupDButtons() {
  CQPakWriter archive;
  const auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const char* base : {"btn_ok", "btn_cancel", "btn_close"})
    for (const char* state : {"", "_a", "_b"})
      add(fixtures::PlainBitmap(std::string(base) + state + ".bmp", kGroupDButtonWidth, kGroupDButtonHeight,
                                0xFF6A8ABCu));
  add(fixtures::PlainBitmap("basic_interface\\titlebar_left.bmp", 17, 17, 0xFF304060u));
  for (const char* state : {"off", "on"})
    add(fixtures::PlainBitmap(std::string("basic_interface\\sys_close_") + state + ".bmp", 11, 11,
                              0xFF802020u));
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    add(fixtures::PlainBitmap(std::string("sysbox_") + tile + ".bmp", 14, 14, 0xFF4060A0u));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

}  // namespace

GroupDWindowsTest::GroupDWindowsTest() {
  AddGroupDButtons();
  UIIllustWnd::Register();
  UIShowWarpWnd::Register();
  UIItemRepairWnd::Register();
  UIWeaponRefineWnd::Register();
  UIMakeTargetListWnd::Register();
}

GroupDWindowsTest::~GroupDWindowsTest() {
  Stop();
  Mgr().DestroyAllWindows();
  for (int id : kGroupDWindowIds) UnregisterWindowClass(id);
  ReleaseFontCache();
}

void GroupDWindowsTest::Begin() {
  StartOnGrid();
  connection.sent.clear();
  log.events.clear();
}

void GroupDWindowsTest::AddUiBitmap(const std::string& name, int width, int height, bool broken) {
  CQPakWriter archive;
  const std::string path = "data\\texture\\" + std::string(kUiFolder) + name;
  if (broken)
    archive.Add(path, std::vector<std::uint8_t>{'B', 'M', 0xFF, 0xFF, 0x01});
  else
    archive.Add(path, fixtures::PlainBitmap(name, width, height, 0xFF8090A0u).bytes);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void GroupDWindowsTest::Click(int x, int y) {
  clock.Advance(1000);  // apart from the last click: no double click
  mouse.Press(x, y);
  Mgr().ProcessMouse();
  mouse.Release(x, y);
  Mgr().ProcessMouse();
}

void GroupDWindowsTest::ClickOn(const UIWindow* control) {
  ASSERT_NE(control, nullptr);
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  Click(x + 3, y + 3);
}

void GroupDWindowsTest::ClickIn(const UIWindow* window, int x, int y) {
  ASSERT_NE(window, nullptr);
  Click(window->X() + x, window->Y() + y);
}

void GroupDWindowsTest::DoubleClickIn(const UIWindow* window, int x, int y) {
  ASSERT_NE(window, nullptr);
  ClickIn(window, x, y);
  clock.Advance(100);
  mouse.Press(window->X() + x, window->Y() + y);
  Mgr().ProcessMouse();
  mouse.Release(window->X() + x, window->Y() + y);
  Mgr().ProcessMouse();
}

void GroupDWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (Mgr().OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void GroupDWindowsTest::Flush() {
  mouse.Idle();
  Mgr().ProcessMouse();
}

UIWindow* GroupDWindowsTest::ChildById(const UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  if (!parent) return nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}

std::vector<std::string> GroupDWindowsTest::Rows(const UIListBox* list) {
  std::vector<std::string> rows;
  if (!list) return rows;
  for (int i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetItem(i));
  return rows;
}

int GroupDWindowsTest::RowY(int row, int listTop) {
  return listTop + UIListBox::kLineHeight * row + 5;
}
