#include "SettingsTest.h"

#include <cstring>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Window.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/core/NumberedMessages.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"

namespace {

// The box of the tests: a framed window that keeps nothing; what it was asked goes to Boxes().
class SettingsRecordedBox : public UIFrameWnd {};

// A window that lists the messages it gets.
class SettingsLinesWnd : public UIFrameWnd {
 public:
  explicit SettingsLinesWnd(std::vector<std::string>& lines) : lines_(lines) {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgAddLine)
      lines_.push_back("31 " +
                       std::string(v1 ? reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)) : ""));
    else if (message != kWndMsgInfoRecord)
      lines_.push_back(std::to_string(message) + " " + std::to_string(v1));
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  std::vector<std::string>& lines_;
};

// The game mode's messages whose requests the tests read from the connection.
bool Forwarded(int message) {
  for (int m : {11, 25, 88, 128, 251})
    if (m == message) return true;
  return false;
}

void AddSettingsArchive() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("checkbox_0.bmp", 13, 13, 0xFFFFFFFF));
  add(fixtures::PlainBitmap("checkbox_1.bmp", 13, 13, 0xFF20A020));
  add(fixtures::PlainBitmap("btn_resize.bmp", 16, 16, 0xFF808080));
  add(fixtures::PlainBitmap("basic_interface\\sys_close_off.bmp", 11, 11, 0xFF405070));
  add(fixtures::PlainBitmap("basic_interface\\sys_close_on.bmp", 11, 11, 0xFF506080));
  for (const char* esc : {"esc_01", "esc_02", "esc_05", "esc_06", "esc_07", "esc_08", "esc_09", "esc_10"})
    for (const char* state : {"a", "b", "c"})
      add(fixtures::PlainBitmap(std::string(esc) + state + ".bmp", SettingsTest::kEscButtonWidth,
                                SettingsTest::kEscButtonHeight, 0xFF3050A0));
  for (const char* icon :
       {"info", "skill", "item", "map", "party", "guild", "quest", "option", "booking", "rec", "battle"})
    for (const char* state : {"_1", "_2", "_3"})
      add(fixtures::PlainBitmap(std::string("VO_menu_icon\\") + icon + state + ".bmp",
                                SettingsTest::kIconSide, SettingsTest::kIconSide, 0xFF60A060));
  for (const char* state : {"_1", "_2", "_3"})
    add(fixtures::PlainBitmap(std::string("basic_interface\\tarvosystem\\renewal\\mail") + state + ".bmp",
                              SettingsTest::kIconSide, SettingsTest::kIconSide, 0xFF60A060));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadSettingsTexts() {
  LoadNumberedMessages();
}

std::string TextAt(std::int64_t v) {
  return v ? std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v))) : std::string();
}

}  // namespace

// ---- The game mode ----

SettingsGame::SettingsGame(CConnection* connection) : CGameMode(connection) {
  g_modeController.current = this;
  g_modeController.currentType = kModeGame;
}

SettingsGame::~SettingsGame() {
  if (g_modeController.current == this) g_modeController.current = nullptr;
}

std::int64_t SettingsGame::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                   std::int64_t v4) {
  Message m{message, v1, v2, {}, {}};
  if (message == 11 || message == 101) m.text = TextAt(v1);
  if (message == 42) m.text = TextAt(v2);
  if (message == 11 || message == 42) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) m.pending = mgr->GetChatText();
  }
  messages.push_back(m);
  return Forwarded(message) ? CGameMode::SendMsg(message, v1, v2, v3, v4) : 0;
}

void SettingsGame::OnUpdate() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->IsModalRunning()) return;
  int answer = kIdYes;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  mgr->SetModalResult(answer);
}

std::vector<int> SettingsGame::Ids() const {
  std::vector<int> ids;
  for (const Message& m : messages) ids.push_back(m.id);
  return ids;
}

// ---- The client state's link ----

SettingsStateLink::SettingsStateLink() : CClientStateCoreLink(g_clientState) {
  SetClientStateLink(this);
}

SettingsStateLink::~SettingsStateLink() {
  SetClientStateLink(nullptr);
}

bool SettingsStateLink::GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) {
  if (windowId != kButtonsOfBasicWnd) return false;
  width = stripWidth;
  height = SettingsTest::kIconSide;
  x = 0;
  y = 0;
  return true;
}

// ---- The fixture ----

std::vector<SettingsBox>& SettingsTest::Boxes() {
  static std::vector<SettingsBox> boxes;
  return boxes;
}

SettingsTest::SettingsTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0),
      divisor_(TextureQualityDivisor, 1),
      trilinearOption_(TrilinearFilterOption, 0),
      trilinear_(g_setupRegistry.trilinearFilter, 0),
      halving_(GetSpriteHalvingSwitches(), SpriteHalvingSwitches{}) {
  ResetStateGlobals();
  AddSettingsArchive();
  LoadSettingsTexts();
  Boxes().clear();
  SetMessageBoxMaker([](const MessageBoxRequest& request) -> UIWindow* {
    Boxes().push_back(SettingsBox{request.text, request.kind});
    auto* box = new SettingsRecordedBox;
    box->Create(request.width, request.height);
    return box;
  });
  RegisterIngameWindows();
  SetWindowMgrLink(&windowLink_);
  g_clientState.BuildChatCommandTable();
  g_clientState.SetCharName("Hero");
  CGameMode::InstallPacketHandlers();
  game_ = std::make_unique<SettingsGame>(&connection_);
}

SettingsTest::~SettingsTest() {
  mgr_->DestroyAllWindows();
  game_.reset();
  UnregisterIngameWindows();
  for (int id : recorded_) UnregisterWindowClass(id);
  SetMessageBoxMaker(nullptr);
  SetWindowMgrLink(nullptr);
  ResetMessageTable();
  ResetStateGlobals();
}

UIWindow* SettingsTest::ChildById(const UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}

void SettingsTest::ClickAt(const UIWindow* window, int x, int y) {
  int ax = x, ay = y;
  window->GetAbsolutePos(ax, ay);
  mouse_.Press(ax, ay);
  mgr_->ProcessMouse();
  mouse_.Release(ax, ay);
  mgr_->ProcessMouse();
}

void SettingsTest::DoubleClickAt(const UIWindow* window, int x, int y) {
  ClickAt(window, x, y);
  ClickAt(window, x, y);
}

bool SettingsTest::Key(unsigned key) {
  return mgr_->OnKeyDown(key, 0, true);
}

void SettingsTest::TypeLine(const char* text) {
  auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow());
  ASSERT_NE(edit, nullptr) << "no edit has the focus";
  edit->InsertText(text);
  edit->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
}

void SettingsTest::Flush() {
  mouse_.Idle();
  mgr_->ProcessMouse();
}

void SettingsTest::RecordLines(int id) {
  std::vector<std::string>* lines = &lines_[id];
  WindowClass cls;
  cls.make = [lines](int, int) -> UIWindow* { return new SettingsLinesWnd(*lines); };
  RegisterWindowClass(id, std::move(cls));
  recorded_.push_back(id);
}

void SettingsTest::Record(int id) {
  RegisterJournalClass(id, &journal_);
  recorded_.push_back(id);
}
