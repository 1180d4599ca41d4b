#include "wnd/UIChatRoomMakeWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/WordFilter.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::AddButton3;
using gamewnd::RunBox;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kRoomMakeTitleText = 125;
constexpr int kRoomMakeKindText = 130;
constexpr int kRoomMakeRefusedText = 661;
constexpr std::uint32_t kRoomMakeRefusedColour = 0x0000FF;
constexpr int kRoomMakePublicText = 201, kRoomMakePrivateText = 200;
constexpr int kRoomMakeListWidth = 74, kRoomMakeRowHeight = 16, kRoomMakeListMaxHeight = 48;
constexpr int kRoomMakeListX = 45, kRoomMakeListStep = 137, kRoomMakeListY = 64;
constexpr std::uint32_t kRoomMakeTitleLight = 0xFFFFFF, kRoomMakeTitleDark = 0x000000;
// The record's values the window leaves to the server: no member count yet, no room id yet.
constexpr std::int32_t kRoomMakeNoCount = 0, kRoomMakeNoRoomId = -1;

UIEditCtrl* MakeRoomEdit(UIWindow* parent, int width, int x, int y, int maxBytes) {
  auto* edit = new UIEditCtrl;
  edit->UIWindow::Create(width, 16);
  edit->Move(x, y);
  edit->maxLength = maxBytes;
  edit->SetBackColor(242, 242, 242);
  edit->SetText("");
  parent->AddChild(edit);
  return edit;
}

UIRadioBtn* MakeRoomRadio(UIWindow* parent, int width, int x, int text, bool checked) {
  auto* radio = new UIRadioBtn;
  radio->UIWindow::Create(width, 12);
  radio->Move(x, 70);
  radio->SetText(GetMessageText(text));
  radio->SendMsg(nullptr, kWndMsgSelect, checked ? 1 : 0);
  parent->AddChild(radio);
  return radio;
}

UIStaticText* MakeRoomLabel(UIWindow* parent, int x, const std::string& text) {
  auto* label = new UIStaticText;
  label->UIWindow::Create(68, 14);
  label->Move(x, 49);
  label->SetText(text.c_str());
  parent->AddChild(label);
  return label;
}

}  // namespace

UIChatRoomMakeWnd::UIChatRoomMakeWnd()
    : UIChatRoomMakeWnd(kChatRoomMakeWnd, kRoomMakeTitleText, kModeMakeRoom) {}

UIChatRoomMakeWnd::UIChatRoomMakeWnd(int windowId, int titleText, int modeMessage)
    : m_windowId(windowId), m_modeMessage(modeMessage), m_title(GetMessageText(titleText)) {}

UIChatRoomMakeWnd::~UIChatRoomMakeWnd() = default;

void UIChatRoomMakeWnd::OnCreate(int, int) {
  // A character under the status that forbids chat rooms is told so; the maker is closed once the
  // manager has filed it (AfterMake), so creation goes on here.
  if (CClientState::HasStatus29())
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(kRoomMakeRefusedText)), kRoomMakeRefusedColour);
  m_userLimit = 20;
  m_roomKind = 0;
  m_limitTexts = {"2 ", "3 ", "5 ", "10 ", "15 ", "20 "};
  m_limitValues = {2, 3, 5, 10, 15, 20};
  m_kindTexts = {GetMessageText(kRoomMakeKindText)};
  m_kindValues = {0};

  m_closeButton = AddCloseButton("Alt+C", 0);
  m_okButton = AddButton(this, "btn_ok", kIdOk, 189, 96);
  AddButton(this, "btn_cancel", kIdCancel, 234, 96);
  defaultOkId = kIdOk;
  for (const int id : {kIdLimitList, kIdKindList})
    AddButton3(this, "basic_interface\\txtbox_btn_a", "basic_interface\\txtbox_btn_b",
               "basic_interface\\txtbox_btn_c", id, id == kIdLimitList ? 119 : 256, 46);

  m_titleEdit = MakeRoomEdit(this, 228, 45, 24, kTitleMaxBytes);
  m_passwordEdit = MakeRoomEdit(this, 90, 182, 70, kPasswordMaxBytes);
  m_passwordEdit->maskChar = '*';
  SetFocusWindow(m_titleEdit);
  m_privacy = 0;

  m_publicRadios[0] = MakeRoomRadio(this, 40, 44, kRoomMakePublicText, true);
  m_publicRadios[1] = MakeRoomRadio(this, 52, 84, kRoomMakePrivateText, false);

  m_limitText = MakeRoomLabel(this, 48, m_limitTexts.back());
  m_kindText = MakeRoomLabel(this, 187, m_kindTexts.front());
}

void UIChatRoomMakeWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\titlebar_fix.bmp")), false);
  DrawBitmap(0, 17, LoadUiBitmap(UiPath("basic_interface\\chatwin0_bg.bmp")), false);
  PrintText(9, 4, m_title.c_str(), 0, 0, 12, kRoomMakeTitleLight);
  PrintText(8, 3, m_title.c_str(), 0, 0, 12, kRoomMakeTitleDark);
}

int UIChatRoomMakeWnd::CheckRoom(const std::string& title, const std::string& password, bool isPublic) {
  if (title.empty()) return kTextNoTitle;
  if (g_wordFilter.ContainsWord(title.c_str())) return kTextFilteredTitle;
  if (ServiceType == 1 && !CClientState::IsAsciiOnly(title.c_str())) return kTextNotAscii;
  if (!isPublic && password.size() < kPasswordMinBytes)
    return password.empty() ? kTextNoPassword : kTextShortPassword;
  return 0;
}

void UIChatRoomMakeWnd::Confirm() {
  const std::string title = m_titleEdit ? m_titleEdit->GetText() : std::string();
  const std::string password = m_passwordEdit ? m_passwordEdit->GetText() : std::string();
  const bool isPublic = m_privacy == 0;
  if (const int refusal = CheckRoom(title, password, isPublic)) {
    // The box runs the mode's frames, which may close this window: nothing of it is used after.
    RunBox(GetMessageText(refusal), kBoxKindOk);
    return;
  }
  CGameMode::ChatRoomSettings room;
  room.title = title.c_str();
  room.password = password.c_str();
  room.limit = m_userLimit;
  room.publicFlag = isPublic ? 1 : 0;
  room.second = kRoomMakeNoCount;
  room.fourth = kRoomMakeNoRoomId;
  const int windowId = m_windowId;
  SendToMode(m_modeMessage, ValueOf(&room));
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(windowId);
}

void UIChatRoomMakeWnd::Close() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(m_windowId);
}

void UIChatRoomMakeWnd::ChooseRadio(int index) {
  m_privacy = index;
  for (int i = 0; i < 2; ++i) {
    if (!m_publicRadios[i]) continue;
    m_publicRadios[i]->Invalidate();
    m_publicRadios[i]->SendMsg(this, kWndMsgSelect, i == index ? 1 : 0);
  }
}

void UIChatRoomMakeWnd::OpenList(int list) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  mgr->DeleteWindow(kComboBoxWnd);
  UIWindow* combo = mgr->MakeWindow(kComboBoxWnd);
  if (!combo) return;
  m_openList = list;
  const std::vector<std::string>& texts = list == 0 ? m_limitTexts : m_kindTexts;
  for (const std::string& text : texts) combo->SendMsg(this, kWndMsgAddLine, ValueOf(text.c_str()));
  combo->SendMsg(this, kWndMsgSelectIndex, 0);
  const int rows = static_cast<int>(texts.size());
  combo->Resize(kRoomMakeListWidth, std::min(rows * kRoomMakeRowHeight, kRoomMakeListMaxHeight));
  combo->SendMsg(this, kWndMsgOwner, m_windowId);
  int x = kRoomMakeListX + kRoomMakeListStep * list, y = kRoomMakeListY;
  GetAbsolutePos(x, y);
  combo->Move(x, y);
}

void UIChatRoomMakeWnd::TakeChoice(std::int64_t row) {
  const bool limits = m_openList == 0;
  const std::vector<std::string>& texts = limits ? m_limitTexts : m_kindTexts;
  const std::vector<std::int32_t>& values = limits ? m_limitValues : m_kindValues;
  // A row outside the list (a stale list, another window's choice) changes nothing.
  if (row < 0 || row >= static_cast<std::int64_t>(std::min(texts.size(), values.size()))) return;
  const auto at = static_cast<std::size_t>(row);
  UIStaticText* label = limits ? m_limitText : m_kindText;
  (limits ? m_userLimit : m_roomKind) = values[at];
  if (label) label->SetText(texts[at].c_str());
  Invalidate();
}

std::int64_t UIChatRoomMakeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          Confirm();
          return 0;
        case kIdCancel:
        case kIdClose:
          Close();
          return 0;
        case kIdRadio:
          for (int i = 0; i < 2; ++i)
            if (sender && sender == m_publicRadios[i]) ChooseRadio(i);
          return 0;
        case kIdLimitList:
          OpenList(0);
          return 0;
        case kIdKindList:
          OpenList(1);
          return 0;
        default:
          return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
      }
    case kWndMsgChoice:
      TakeChoice(v1);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIChatRoomMakeWnd::AfterMake(UIWindow*, int) {
  if (!CClientState::HasStatus29()) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kChatRoomMakeWnd);
}

void UIChatRoomMakeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChatRoomMakeWnd; };
  cls.afterMake = &UIChatRoomMakeWnd::AfterMake;
  RegisterWindowClass(kChatRoomMakeWnd, std::move(cls));
}
