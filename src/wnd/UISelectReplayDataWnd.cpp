#include "wnd/UISelectReplayDataWnd.h"

#include "render/DCBitmap.h"
#include "res/ServiceSettings.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/LoginRoadSupport.h"
#include "wnd/UIReplayListBox.h"

using loginroad::AddButton;
using loginroad::FieldText;
using loginroad::FormatLine;
using loginroad::kListGrey;
using loginroad::kOffScreen;
using loginroad::kTextQuitQuestion;
using loginroad::PlayButtonSound;
using loginroad::RunBox;
using loginroad::SendToMode;

namespace {

constexpr int kInfoX = 12;
constexpr int kInfoTop = 35;
constexpr int kInfoStep = 15;

void PostDestroy(UIWindow* window) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(window);
}

}  // namespace

const char* UISelectReplayDataWnd::ServerTypeName(int serverType) {
  static const char* const kNames[] = {"Primary", "Pelmir", "Local", "InstantEvent", "PVP", "PK"};
  return serverType >= 0 && serverType < 6 ? kNames[serverType] : "";
}

void UISelectReplayDataWnd::OnCreate(int width, int height) {
  m_list = new UIReplayListBox;
  m_list->Create(6, 127, width - 12, height - 170, 0);
  m_list->SetId(kIdOk);
  m_list->SetBackColor(kListGrey, kListGrey, kListGrey);
  AddChild(m_list);
  AddButton(this, new UIBitmapButton, "btn_ok", kIdOk, 189, height - 25);
  AddButton(this, new UIBitmapButton, "btn_cancel", kIdCancel, kOffScreen, kOffScreen);
  m_exitButton = AddButton(this, new UIBitmapButton, "login_interface\\btn_exit", kIdExit, 234, height - 25);
  AddButton(this, new UIBitmapButton, "replay_interface\\btn_Loginmode", kIdNormalLogin, 100, height - 25);
  for (int i = 0; i < kInfoLines; ++i) {
    m_info[i] = new UIStaticText;
    m_info[i]->Create(width - 12, 15);
    m_info[i]->Move(kInfoX, kInfoTop + kInfoStep * i);
    m_info[i]->SetTextColor(100, 100, 200);
    AddChild(m_info[i]);
  }
  defaultOkId = kIdOk;
}

void UISelectReplayDataWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("replay_interface\\win_replaycelect1.bmp")), false);
}

const std::string& UISelectReplayDataWnd::InfoLine(int line) const {
  static const std::string none;
  return line >= 1 && line <= kInfoLines && m_info[line - 1] ? m_info[line - 1]->GetText() : none;
}

void UISelectReplayDataWnd::SetInfo(int line, const std::string& text) {
  if (line >= 1 && line <= kInfoLines && m_info[line - 1]) m_info[line - 1]->SetText(text.c_str());
}

void UISelectReplayDataWnd::ClearInfo() {
  for (int line = 1; line <= kInfoLines; ++line) SetInfo(line, "");
}

void UISelectReplayDataWnd::ShowReplayInfo() {
  IReplayLink& replay = ReplayLink();
  ClearInfo();
  if (!m_list || !replay.SelectFile(m_list->GetSelected())) return;
  if (replay.Open(kReplayOpenPlayback) != kReplayOpenOk) {
    SetInfo(2, FormatLine(kTextUnreadable, "", {}, kInfoLineBytes));
    return;
  }
  // Only the header was wanted.
  replay.Close();
  const ReplayHeader header = replay.GetHeader();
  const char* server = ServerTypeName(header.serverType);
  if (!*server) {
    SetInfo(2, FormatLine(kTextUnreadable, "", {}, kInfoLineBytes));
    return;
  }
  SetInfo(1, FormatLine(kTextServer, "s", {server}, kInfoLineBytes));
  SetInfo(2, FormatLine(kTextCharacter, "s", {FieldText(header.characterName, sizeof header.characterName)},
                        kInfoLineBytes));
  SetInfo(3, FormatLine(kTextMap, "s", {FieldText(header.mapName, sizeof header.mapName)}, kInfoLineBytes));
  SetInfo(4, FormatLine(kTextDate, "dddddd",
                        {static_cast<int>(header.year), static_cast<int>(header.month),
                         static_cast<int>(header.day), static_cast<int>(header.hour),
                         static_cast<int>(header.minute), static_cast<int>(header.second)},
                        kInfoLineBytes));
  const std::uint32_t hms = replay.GetTotalTimeHms();
  SetInfo(5, FormatLine(kTextLength, "ddd",
                        {static_cast<int>(hms & 0xFFFF), static_cast<int>((hms >> 16) & 0xFF),
                         static_cast<int>(hms >> 24)},
                        kInfoLineBytes));
}

void UISelectReplayDataWnd::OnPlay() {
  if (!m_list || m_list->GetSelected() < 0) return;
  ShowReplayInfo();
  Invalidate();
  IReplayLink& replay = ReplayLink();
  if (replay.Open(kReplayOpenPlayback) != kReplayOpenOk) {
    RunBox(kTextUnreadable, kBoxKindOk, true, true);
    return;
  }
  if (replay.GetHeader().serverType == ServerType || ServerType == kLocalServerType) {
    // The file stays open for the playback.
    SendToMode(kLoginMsgReplayPlay);
    PostDestroy(this);
    PlayButtonSound();
    return;
  }
  replay.Close();
  RunBox(kTextOtherServer, kBoxKindOk, true, true);
}

void UISelectReplayDataWnd::OnBackToLogin() {
  ReplayLink().SetState(ReplayState::kIdle);
  PostDestroy(this);
  SendToMode(kLoginMsgReplayRecord);
}

void UISelectReplayDataWnd::OnQuit() {
  if (RunBox(kTextQuitQuestion, kBoxKindYesNo, true) != kIdYes) return;
  SendToMode(kModeMsgQuit);
  PostDestroy(this);
}

std::int64_t UISelectReplayDataWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          OnPlay();
          break;
        case kIdCancel:
        case kIdNormalLogin:
          OnBackToLogin();
          break;
        case kIdExit:
          OnQuit();
          break;
        default:
          break;
      }
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      if (m_list) m_list->SendMsg(this, message);
      ShowReplayInfo();
      Invalidate();
      return 0;
    case kWndMsgSelectIndex:
      if (m_list) m_list->SendMsg(this, kWndMsgSelectIndex, v1);
      ShowReplayInfo();
      Invalidate();
      return 0;
    case kWndMsgSelectionChanged:
      ShowReplayInfo();
      Invalidate();
      return 0;
    case kWndMsgListShown:
      if (m_exitButton) m_exitButton->Move(234, m_exitButton->Y());
      return 0;
    default:
      // Enter and Escape press the default buttons (only OK is set).
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISelectReplayDataWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISelectReplayDataWnd; };
  RegisterWindowClass(kSelectReplayDataWnd, std::move(cls));
}
