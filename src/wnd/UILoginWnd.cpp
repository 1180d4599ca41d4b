#include "wnd/UILoginWnd.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ClientInfo.h"
#include "core/IntroMovie.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Registry.h"
#include "platform/api/Shell.h"
#include "render/DCBitmap.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIPasswordEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"

using loginroad::AddButton;
using loginroad::kLm;
using loginroad::kTextQuitQuestion;
using loginroad::kTextRegisterQuestion;
using loginroad::kTextReplayTip;
using loginroad::kTextRequestTip;
using loginroad::kTextShortLogin;
using loginroad::PlayButtonSound;
using loginroad::ProgramKey;
using loginroad::SendToMode;
using loginroad::StartReplayChoice;

namespace {

constexpr const char* kLoginFolder = "login_interface\\";
// The buttons' row.
constexpr int kButtonY = 96;
// The edits' place and size.
constexpr int kEditX = 92;
constexpr int kPasswordY = 62;
constexpr int kAccountY = 30;
constexpr int kEditWidth = 100;
constexpr int kEditHeight = 16;
constexpr int kEditGrey = 242;
// The 52-byte buffer "ID" is read into and written from.
constexpr std::size_t kIdBufferBytes = 52;
constexpr std::size_t kIdLastByte = 50;

// The services whose players register an account through the request button.
bool HasAccountRequest() {
  switch (ServiceType) {
    case 0:
    case 3:
    case 10:
    case 11:
    case 13:
    case 14:
      return true;
    default:
      return false;
  }
}

// The intro button plays the movie of the working folder, so it shows when that file is there.
bool IntroMovieExists() {
  return plat::Exists(kIntroMovieFile) && !plat::IsFolder(kIntroMovieFile);
}

}  // namespace

void UILoginWnd::OnCreate(int, int height) {
  AddButton(this, new UIBitmapButton, std::string(kLoginFolder) + "btn_connect", kIdConnect, 189, kButtonY);
  AddButton(this, new UIBitmapButton, std::string(kLoginFolder) + "btn_exit", kIdExit, 234, kButtonY);
  m_cancelButton = AddButton(this, new UIBitmapButton, "btn_cancel", kIdCancel, 434, kButtonY);
  if (HasAccountRequest()) {
    UIBitmapButton* request = AddButton(this, new UIBitmapButton, std::string(kLoginFolder) + "btn_request",
                                        kIdRequest, 4, kButtonY);
    request->SetToolTip(GetMessageText(kTextRequestTip));
    if (IntroMovieExists())
      AddButton(this, new UIBitmapButton, std::string(kLoginFolder) + "btn_intro", kIdIntro, 137, kButtonY);
  }
  defaultOkId = kIdConnect;

  // The password edit first: the account edit is added above it.
  m_passwordEdit = new UIPasswordEditCtrl;
  m_passwordEdit->Create(kEditWidth, kEditHeight);
  m_passwordEdit->Move(kEditX, kPasswordY);
  m_accountEdit = new UIEditCtrl;
  m_accountEdit->Create(kEditWidth, kEditHeight);
  m_accountEdit->Move(kEditX, kAccountY);
  for (UIEditCtrl* edit : {static_cast<UIEditCtrl*>(m_passwordEdit), m_accountEdit}) {
    edit->maxLength = kEditMaxBytes;
    edit->SetBackColor(kEditGrey, kEditGrey, kEditGrey);
    // Enter presses the connect button; the texts stay when the login is refused.
    edit->keepText = true;
    AddChild(edit);
  }
  LoadSavedAccount();
  m_passwordEdit->SetText("");

  m_saveCheck = new UICheckBox;
  m_saveCheck->SetBitmapsAndSize(UiPath(std::string(kLoginFolder) + "chk_saveon.bmp").c_str(),
                                 UiPath(std::string(kLoginFolder) + "chk_saveoff.bmp").c_str());
  m_saveCheck->SetId(kIdSaveCheck);
  m_saveCheck->Move(232, 33);
  AddChild(m_saveCheck);
  // The state as it was saved, without the click's notice (which would save it again).
  m_saveCheck->SetStateAndRedraw(m_saveAccount);

  UIBitmapButton* replay =
      AddButton(this, new UIBitmapButton, "replay_interface\\btn_replay", kIdReplay, 10, height - 24);
  replay->SetToolTip(GetMessageText(kTextReplayTip));

  SetFocusWindow(m_accountEdit->GetTextLength() > 0 ? static_cast<UIWindow*>(m_passwordEdit) : m_accountEdit);
}

void UILoginWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(std::string(kLoginFolder) + "win_login.bmp")), false);
}

void UILoginWnd::StoreInfo() {
  SaveAccount();
}

void UILoginWnd::LoadSavedAccount() {
  if (!plat::RegistryPort().KeyExists(kLm, ProgramKey())) {
    m_accountEdit->SetText("");
    m_passwordEdit->SetText("");
    return;
  }
  std::uint32_t check = 0;
  plat::RegGetDword(kLm, ProgramKey(), "CHECKSAVE", check);
  m_saveAccount = check == 1 ? 1 : 0;
  // At most 51 bytes of the value, whatever its length; byte 50 ends the name.
  char id[kIdBufferBytes] = {};
  plat::RegValue value;
  if (plat::RegistryPort().QueryValue(kLm, ProgramKey(), "ID", value))
    std::memcpy(id, value.data.data(), std::min(value.data.size(), static_cast<std::size_t>(kIdValueBytes)));
  id[kIdLastByte] = 0;
  if (m_saveAccount) {
    m_accountEdit->SetText(id);
    m_passwordEdit->SetText("");
  }
}

void UILoginWnd::SaveAccount() {
  if (!plat::RegistryPort().CreateKey(kLm, ProgramKey())) return;
  char id[kIdBufferBytes] = {};
  if (m_saveAccount && m_accountEdit) {
    const std::string& account = m_accountEdit->GetText();
    std::memcpy(id, account.data(), std::min(account.size(), kIdLastByte));
  }
  id[kIdLastByte] = 0;
  plat::RegValue value;
  value.type = plat::kRegSz;
  value.data.assign(id, id + kIdValueBytes);
  plat::RegistryPort().SetValue(kLm, ProgramKey(), "ID", value);
  plat::RegSetDword(kLm, ProgramKey(), "CHECKSAVE", m_saveAccount ? 1 : 0);
  plat::RegSetDword(kLm, ProgramKey(), "BITWISE", 1);
}

void UILoginWnd::OnConnect() {
  PlayButtonSound();
  if (m_passwordEdit->GetTextLength() < kMinLoginBytes || m_accountEdit->GetTextLength() < kMinLoginBytes) {
    RunBox(kTextShortLogin, kBoxKindOk, true);
    return;
  }
  SendToMode(kLoginMsgPassword, reinterpret_cast<std::intptr_t>(m_passwordEdit->GetText().c_str()));
  // The mode keeps its own copy: the typed password goes at once.
  m_passwordEdit->Wipe();
  SendToMode(kLoginMsgAccount, reinterpret_cast<std::intptr_t>(m_accountEdit->GetText().c_str()));
  SendToMode(kLoginMsgConnect);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
  SaveAccount();
}

void UILoginWnd::OnExit() {
  SaveAccount();
  if (RunBox(kTextQuitQuestion, kBoxKindYesNo, true) != kIdYes) return;
  SendToMode(kModeMsgQuit);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
}

void UILoginWnd::OnAccountRequest() {
  // Only http and https pages open, through the shell port.
  const std::string& page = ClientInfo().registrationWeb;
  if (ServiceType == 0) {
    if (g_clientState.m_channelCopId == 1) {
      g_modeController.Quit();
      plat::ShellPort().OpenUrl(page);
      return;
    }
    if (RunBox(kTextRegisterQuestion, kBoxKindYesNo, true) != kIdYes) return;
  }
  g_modeController.Quit();
  plat::ShellPort().OpenUrl(page);
}

std::int64_t UILoginWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgShowExtraButton) {
    if (m_cancelButton) m_cancelButton->Move(234, kButtonY);
    return 0;
  }
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  switch (v1) {
    case kIdConnect:
      OnConnect();
      break;
    case kIdCancel:
      SendToMode(kLoginMsgNoticeClosed);
      break;
    case kIdSaveCheck:
      m_saveAccount = v2 ? 1 : 0;
      SaveAccount();
      break;
    case kIdExit:
      OnExit();
      break;
    case kIdRequest:
      OnAccountRequest();
      break;
    case kIdIntro:
      PlayIntroMovie(0);
      break;
    case kIdReplay:
      StartReplayChoice(this);
      break;
    default:
      break;
  }
  return 0;
}

void UILoginWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UILoginWnd; };
  RegisterWindowClass(kLoginWnd, std::move(cls));
}
