#include "ChatTest.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "platform/api/Window.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "support/core/NumberedMessages.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIListBox.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/ChatWindows.h"
#include "wnd/UINewChatWnd.h"

namespace {

class ChatRecordedBox : public UIFrameWnd {};

// The bitmaps of the chat windows' buttons, grips and check box, each a plain face.
void AddChatBitmaps() {
  CQPakWriter archive;
  auto add = [&](const std::string& name, int w, int h) {
    const fixtures::InterfaceBitmap b = fixtures::PlainBitmap(name, w, h, 0xFF506070u);
    archive.Add("data\\texture\\" + std::string(kUiFolder) + b.name, b.bytes);
  };
  for (const char* base : {"battle_option2", "stickoff", "battle_option", "wnd_mini", "stickon"}) {
    add(std::string("basic_interface\\") + base + "_a.bmp", 12, 12);
    add(std::string("basic_interface\\") + base + "_b.bmp", 12, 12);
  }
  for (const char* name : {"dialog_btn0.bmp", "dialog_btn1.bmp", "dialog_btn2.bmp"})
    add(std::string("basic_interface\\") + name, 12, 14);
  for (const char* name : {"sys_base_off.bmp", "sys_base_on.bmp"})
    add(std::string("basic_interface\\") + name, 12, 12);
  add("btn_resize.bmp", 14, 14);
  add("checkbox_0.bmp", 12, 12);
  add("checkbox_1.bmp", 12, 12);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadChatTexts() {
  LoadNumberedMessages();
}

std::string ChatTextOf(std::int64_t v) {
  return v ? std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v))) : std::string();
}

}  // namespace

ChatMode::ChatMode() {
  g_modeController.current = this;
  g_modeController.currentType = kModeGame;
}

ChatMode::~ChatMode() {
  if (g_modeController.current == this) g_modeController.current = nullptr;
}

std::int64_t ChatMode::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                               std::int64_t v4) {
  Message m{message, v1, {}, {}};
  if (message == 11) m.texts = {ChatTextOf(v1)};
  if (message == 42) m.texts = {ChatTextOf(v2), ChatTextOf(v3), ChatTextOf(v4)};
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) m.pending = mgr->GetChatText();
  messages.push_back(m);
  return 0;
}

void ChatMode::OnUpdate() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && mgr->IsModalRunning()) mgr->SetModalResult(kIdOk);
}

std::vector<std::string>& ChatTest::Boxes() {
  static std::vector<std::string> boxes;
  return boxes;
}

ChatTest::ChatTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0) {
  AddChatBitmaps();
  LoadChatTexts();
  ResetScriptData();
  g_clientState.m_canDragWnd = 1;
  g_clientState.m_chatInputMode = 0;
  g_clientState.SetCharName("Hero");
  folder_.Write("SaveData/keep.txt", std::string());
  Boxes().clear();
  SetMessageBoxMaker([](const MessageBoxRequest& request) -> UIWindow* {
    Boxes().push_back(request.text);
    auto* box = new ChatRecordedBox;
    box->Create(request.width, request.height);
    return box;
  });
  RegisterChatWindows();
  RegisterJournalClass(kComboBoxWnd, &journal_);
  mode_ = std::make_unique<ChatMode>();
}

ChatTest::~ChatTest() {
  mgr_->DestroyAllWindows();
  mode_.reset();
  UnregisterChatWindows();
  UnregisterWindowClass(kComboBoxWnd);
  SetMessageBoxMaker(nullptr);
  ResetScriptData();
  g_clientState.m_canDragWnd = 0;
  g_clientState.m_chatInputMode = 0;
  g_clientState.SetCharName("");
  ResetMessageTable();
}

UINewChatWnd* ChatTest::MakeChat() {
  return dynamic_cast<UINewChatWnd*>(mgr_->MakeWindow(kNewChatWnd));
}

ChatTabRecord ChatTest::Tab(const std::string& name, std::initializer_list<int> kinds) {
  ChatTabRecord record;
  record.name = name;
  for (int k : kinds) record.options[k] = true;
  return record;
}

ChatTabRecord ChatTest::Placed(const std::string& name, int x, int y, std::initializer_list<int> kinds) {
  ChatTabRecord record = Tab(name, kinds);
  record.values[kChatTabX] = x;
  record.values[kChatTabY] = y;
  return record;
}

void ChatTest::Line(const char* text, std::uint32_t colour, int kind, const char* name) {
  mgr_->SendMsg(kMgrChatLine, V(text), colour, kind, V(name));
}

void ChatTest::ClickAt(int x, int y) {
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
  // Far enough apart that the next press is no double click.
  clock_.Advance(1000);
}

void ChatTest::DoubleClickAt(int x, int y) {
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
  clock_.Advance(1000);
}

void ChatTest::ClickOn(const UIWindow* control) {
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  ClickAt(x + 3, y + 3);
}

void ChatTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (mgr_->OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void ChatTest::Type(const char* text) {
  for (const char* p = text; *p; ++p) Language().OnChar(static_cast<unsigned char>(*p), 0);
}

void ChatTest::Flush() {
  mouse_.Idle();
  mgr_->ProcessMouse();
}

std::vector<std::string> ChatTest::Shown(const UIWindow* box) {
  std::vector<std::string> out;
  if (const auto* list = dynamic_cast<const UIListBox*>(box))
    for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetItem(i));
  return out;
}

UIWindow* ChatTest::Child(UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}
