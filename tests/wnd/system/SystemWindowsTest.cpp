#include "SystemWindowsTest.h"

#include <algorithm>

#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "platform/api/Window.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "support/core/NumberedMessages.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/SystemWindows.h"
#include "wnd/UITalkboxTrapInputWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

// The bitmaps the windows load, plain colours of their sizes.
void AddSystemBitmaps() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  auto plain = [&](const std::string& name, int w, int h, std::uint32_t colour) {
    add(fixtures::PlainBitmap(name, w, h, colour));
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  for (const char* suffix : {"", "_a", "_b"})
    for (const char* name : {"btn_back", "btn_next", "btn_close"})
      plain(std::string(name) + suffix + ".bmp", 42, 20, 0xFF5A7AAC);
  for (const char* name : {"esc_01", "esc_02", "esc_03", "esc_04"})
    for (const char* state : {"a", "b", "c"}) plain(std::string(name) + state + ".bmp", 222, 20, 0xFF7A5AAC);
  plain("checkbox_0.bmp", 13, 13, 0xFFA02020);
  plain("checkbox_1.bmp", 13, 13, 0xFF20A020);
  plain("win_msgbox.bmp", 280, 120, 0xFFF0F0F0);
  for (const char* name : {"lv_up_off", "lv_up_on", "quest_off", "quest_on"})
    plain(std::string("basic_interface\\") + name + ".bmp", 43, 43, 0xFFE0C040);
  for (const char* name : {"map_plus0", "map_plus1", "map_minus0", "map_minus1"})
    plain(std::string("map\\") + name + ".bmp", 12, 12, 0xFF40C0E0);
  for (const char* state : {"a", "b", "c"})
    plain(std::string("basic_interface\\txtbox_btn_") + state + ".bmp", 13, 18, 0xFFA0A0C0);
  for (const char* name : {"sys_close_off", "sys_close_on", "sys_base_off", "sys_base_on"})
    plain(std::string("basic_interface\\") + name + ".bmp", 11, 11, 0xFF303030);
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    plain(std::string("sysbox_") + tile + ".bmp", 14, 14, 0xFF4060A0);
  plain("item\\red_potion.bmp", 24, 24, 0xFFE02020);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadSystemItems(const TempWorkFolder& folder) {
  ScopedValue<int> service(ServiceType, 1);
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(kSysPotionId, "Red_Potion", {})
      .ItemResNames(kSysPotionId, "red_potion", "red_potion");
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

void LoadSystemTexts() {
  LoadNumberedMessages({{327, "%s zeny"}, {153, "%s %d ea"}, {696, " x%d"}});
}

std::string TextAt(std::int64_t v) {
  return v ? std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v))) : std::string();
}

}  // namespace

std::int64_t SystemMode::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                 std::int64_t) {
  Message m{message, v1, v2, v3, {}, {}};
  switch (message) {
    case 98:
      m.text = TextAt(v2);
      break;
    case 10012:
      m.text = TextAt(v1);
      break;
    case 131:
      if (v1) {
        const auto* r = reinterpret_cast<const TrapTextRequest*>(static_cast<std::intptr_t>(v1));
        m.ints = {r->skillId, r->targetX, r->targetY, r->level};
        m.text = r->text ? r->text : "";
      }
      break;
    default:
      break;
  }
  messages.push_back(m);
  if (onMessage) onMessage(message);
  return 0;
}

void SystemMode::OnUpdate() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->IsModalRunning()) return;
  if (step && step()) return;
  int answer = kIdOk;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  mgr->SetModalResult(answer);
}

std::vector<int> SystemMode::Ids() const {
  std::vector<int> ids;
  for (const Message& m : messages) ids.push_back(m.id);
  return ids;
}

SystemWindowsTest::SystemWindowsTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0),
      ui_(kScreenW, kScreenH) {
  AddSystemBitmaps();
  LoadSystemTexts();
  LoadSystemItems(folder_);
  RegisterLoginRoadWindows();
  RegisterSystemWindows();
  mode_ = std::make_unique<SystemMode>(kModeGame);
}

SystemWindowsTest::~SystemWindowsTest() {
  mode_.reset();
  mgr_->DestroyAllWindows();
  UnregisterSystemWindows();
  UnregisterLoginRoadWindows();
  ResetMessageTable();
  ReleaseFontCache();
}

void SystemWindowsTest::UseMode(int type) {
  mode_.reset();
  mode_ = std::make_unique<SystemMode>(type);
}

UIWindow* SystemWindowsTest::ChildById(UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}

void SystemWindowsTest::Click(int x, int y) {
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
}

void SystemWindowsTest::ClickOn(const UIWindow* control) {
  ClickAt(control, 3, 3);
}

void SystemWindowsTest::ClickAt(const UIWindow* window, int x, int y) {
  int ax = 0, ay = 0;
  window->GetAbsolutePos(ax, ay);
  Click(ax + x, ay + y);
}

void SystemWindowsTest::Hover(int x, int y) {
  mouse_.Move(x, y);
  mgr_->ProcessMouse();
  mouse_.Idle();
  mgr_->ProcessMouse();
}

void SystemWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (mgr_->OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void SystemWindowsTest::Type(const char* text) {
  if (auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow())) edit->InsertText(text);
}

void SystemWindowsTest::Flush() {
  mouse_.Idle();
  mgr_->ProcessMouse();
}

std::vector<std::string> SystemWindowsTest::Drawn(UIWindow* window) {
  if (!window) return {};
  window->RefreshAll();
  mgr_->RenderWindows();
  return window->DrawnTexts();
}

bool SystemWindowsTest::Holds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

int SystemWindowsTest::Count(int id) const {
  int n = 0;
  for (UIWindow* w : mgr_->Windows()) n += w->Id() == id ? 1 : 0;
  return n;
}
