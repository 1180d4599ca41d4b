#include "wnd/UISelectServerWnd.h"

#include "platform/api/Registry.h"
#include "render/DCBitmap.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIServerListBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"

using loginroad::AddButton;
using loginroad::kButtonBarVariant;
using loginroad::kListGrey;
using loginroad::kLm;
using loginroad::kOffScreen;
using loginroad::kTextQuitQuestion;
using loginroad::kZoneChoiceSubState;
using loginroad::LoginSubState;
using loginroad::PlayButtonSound;
using loginroad::ProgramKey;
using loginroad::SendToMode;
using loginroad::StartReplayChoice;

namespace {

// The button bar's variant.

}  // namespace

void UISelectServerWnd::OnCreate(int width, int height) {
  m_list = new UIServerListBox;
  m_list->Create(12, 22, width - 24, height - 55, 0);
  m_list->SetId(kIdOk);
  m_list->SetBackColor(kListGrey, kListGrey, kListGrey);
  AddChild(m_list);
  AddButton(this, new UIBitmapButton, "btn_ok", kIdOk, 189, height - 24);
  AddButton(this, new UIBitmapButton, "btn_cancel", kIdCancel, 234, height - 24);
  m_exitButton =
      AddButton(this, new UIBitmapButton, "login_interface\\btn_exit", kIdExit, kOffScreen, kOffScreen);
  const bool zoneChoice = LoginSubState() == kZoneChoiceSubState;
  AddButton(this, new UIBitmapButton, "replay_interface\\btn_replay", kIdReplay,
            zoneChoice ? kOffScreen : 130, zoneChoice ? kOffScreen : height - 24);
  defaultOkId = kIdOk;
}

void UISelectServerWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  std::string picture = UiPath("login_interface\\win_service.bmp");
  if (LoginSubState() == kZoneChoiceSubState) {
    const std::string zones = UiPath("login_interface\\win_selectmap.bmp");
    if (GetResourceCache().ExistsByString(zones)) picture = zones;
  }
  DrawBitmap(0, 0, LoadUiBitmap(picture), false);
  DrawBackground(kTitleBarHeight, width_, "");
  DrawButtonBar(kButtonBarVariant, width_, 1);
}

void UISelectServerWnd::LoadSavedIndex(const std::string& valueName) {
  m_savedIndex = ServiceType;
  if (!plat::RegistryPort().KeyExists(kLm, ProgramKey())) return;
  std::uint32_t value = 0;
  if (plat::RegGetDword(kLm, ProgramKey(), valueName, value)) m_savedIndex = static_cast<std::int32_t>(value);
}

void UISelectServerWnd::SaveIndex(const std::string& valueName) {
  m_savedIndex = m_list ? m_list->GetSelected() : -1;
  if (!plat::RegistryPort().CreateKey(kLm, ProgramKey())) return;
  plat::RegSetDword(kLm, ProgramKey(), valueName, static_cast<std::uint32_t>(m_savedIndex));
}

void UISelectServerWnd::AddLine(const std::string& text, const std::string& tooltip) {
  if (!m_list) return;
  m_list->AddItem(text.c_str());
  m_tooltips.resize(static_cast<std::size_t>(m_list->GetCount() - 1));
  m_tooltips.push_back(tooltip);
}

const std::string& UISelectServerWnd::LineTooltip(int index) const {
  static const std::string kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= m_tooltips.size()) return kNone;
  return m_tooltips[static_cast<std::size_t>(index)];
}

void UISelectServerWnd::OnOk() {
  if (!m_list || m_list->GetSelected() < 0) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
  SendToMode(m_resultMessage, m_list->GetSelected());
  PlayButtonSound();
  SaveIndex(m_registryValueName);
}

void UISelectServerWnd::OnExit() {
  if (RunBox(kTextQuitQuestion, kBoxKindYesNo, true) != kIdYes) return;
  SendToMode(kModeMsgQuit);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
}

std::int64_t UISelectServerWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgSetAnswer: {
      m_resultMessage = static_cast<std::int32_t>(v1);
      const char* name = gamewnd::TextOf(v2);
      m_registryValueName = name ? name : "";
      LoadSavedIndex(m_registryValueName);
      return 0;
    }
    case kWndMsgListFilled:
      if (m_list) m_list->SendMsg(this, kWndMsgListFilled, m_savedIndex);
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      if (m_list) m_list->SendMsg(this, message);
      return 0;
    case kWndMsgListShown:
      if (m_exitButton) m_exitButton->Move(234, height_ - 24);
      return 0;
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          OnOk();
          return 0;
        case kIdCancel:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
          SendToMode(kLoginMsgListCancel);
          return 0;
        case kIdExit:
          OnExit();
          return 0;
        case kIdReplay:
          StartReplayChoice(this);
          return 0;
        default:
          return 0;
      }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISelectServerWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISelectServerWnd; };
  RegisterWindowClass(kSelectServerWnd, std::move(cls));
}
