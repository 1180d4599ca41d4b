#include "support/wnd/LoginWindowsTest.h"

#include <cstring>

#include "core/IntroMovie.h"
#include "support/core/NumberedMessages.h"
#include "ui/UIBitmapButton.h"

namespace {

// The basic bitmaps the road's windows share with the other windows (the dialog buttons, the check
// boxes, the colour chip): plain colours of their sample sizes.
void AddInterfaceArchive() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("checkbox_0.bmp", 13, 13, 0xFFA02020));
  add(fixtures::PlainBitmap("checkbox_1.bmp", 13, 13, 0xFF20A020));
  add(fixtures::PlainBitmap("colorchip.bmp", 32, 8, 0xFFE8E8E8));
  for (const fixtures::InterfaceBitmap& f : fixtures::DrawLoginRoadBitmaps()) add(f);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

}  // namespace

void LoginRoadMode::OnUpdate() {
  ++frames;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->IsModalRunning()) return;
  if (mgr->GetModalBox() != runningBox) {
    runningBox = mgr->GetModalBox();
    boxFrames = 0;
  }
  ++boxFrames;
  // A box that nothing closes: OK after many frames, so that a test never hangs.
  if (boxFrames > 1000) {
    mgr->SetModalResult(kIdOk);
    return;
  }
  if (step && step(boxFrames)) return;
  auto* box = dynamic_cast<UIMessageBox*>(mgr->GetModalBox());
  BoxSeen seen;
  if (box) {
    seen.text = box->ShownText();
    seen.title = box->Title();
    for (UIWindow* child : box->Children()) {
      if (dynamic_cast<UIBitmapButton*>(child)) seen.buttons.push_back(child->Id());
    }
    seen.defaultOk = box->defaultOkId;
    seen.defaultCancel = box->defaultCancelId;
  }
  int answer = kAnswerEnter;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  seen.answer = answer;
  boxes.push_back(seen);
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (answer == kAnswerEnter) {
    mgr->OnKeyDown(plat::kVkReturn, lparam, true);
  } else if (answer == kAnswerEscape) {
    mgr->OnKeyDown(plat::kVkEscape, lparam, true);
  } else if (box) {
    box->SendMsg(box, kWndMsgNotice, answer);
  } else {
    mgr->SetModalResult(answer);
  }
}

LoginWindowsTest::LoginWindowsTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      language_(LanguageKind, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0) {
  AddInterfaceArchive();
  LoadTexts();
  RegisterLoginRoadWindows();
  g_clientState.m_accountId = 0;
  g_clientState.m_channelCopId = 0;
  std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
  g_clientState.m_posX = g_clientState.m_posY = 0;
  g_clientState.SetCharSex(0);
  mode_ = std::make_unique<LoginRoadMode>();
}

LoginWindowsTest::~LoginWindowsTest() {
  mode_.reset();
  mgr_->DestroyAllWindows();
  UnregisterLoginRoadWindows();
  ResetMessageTable();
}

void LoginWindowsTest::LoadTexts() {
  LoadNumberedMessages({
      {1955, "%02d:%02d:%02d / %02d:%02d:%02d"},
      {1964, "Server %s"},
      // 38 bytes before the name: a 64-byte name takes the line past 99 bytes.
      {1965, "The character who played this replay: %s"},
      {1966, "Map %s"},
      {1967, "%04d-%02d-%02d %02d:%02d:%02d"},
      {1968, "Length %d:%02d:%02d"},
      {1975, "%.1f%% -> %02d:%02d:%02d"},
      {1976, "%.1f%%"},
      // A text with a conversion the window does not supply stands as it is.
      {1963, "speed %s %n"},
  });
}

UIWindow* LoginWindowsTest::ChildById(UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children()) {
    if (child && child->Id() == id) found = child;
  }
  return found;
}

void LoginWindowsTest::ScreenPos(const UIWindow* w, int& x, int& y) {
  x = y = 0;
  w->GetAbsolutePos(x, y);
}

void LoginWindowsTest::Click(int x, int y) {
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
}

void LoginWindowsTest::ClickOn(const UIWindow* control) {
  int x = 0, y = 0;
  ScreenPos(control, x, y);
  Click(x + 3, y + 3);
}

void LoginWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (mgr_->OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void LoginWindowsTest::Type(const char* text) {
  if (auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow())) edit->InsertText(text);
}

void LoginWindowsTest::WriteMovieFile() {
  folder_.Write(kIntroMovieFile, std::string("movie"));
}
