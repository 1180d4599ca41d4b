#include "wnd/UIChangeNameWnd.h"

#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "net/VelConnection.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/WordFilter.h"
#include "ui/UIBitmapEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kRenameNotLatin = 3538, kRenameNotAscii = 2018, kRenameTooShort = 21, kRenameFiltered = 20;
constexpr int kRenameBlankEdged = 199, kRenameTooLong = 531, kRenameAsk = 1213;
constexpr int kRenameMinBytes = 4;
constexpr int kRenameBoxKind = 0;

// An error box; nothing of the window is used after it (the box runs the mode's frames).
void RenameError(int text) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->RunModalMessageBox(GetMessageText(text), kRenameBoxKind, true, false, 0,
                            GetMessageText(gamewnd::kTextCaption), gamewnd::kBoxWidth, gamewnd::kBoxHeight,
                            0);
}

}  // namespace

void UIChangeNameWnd::OnCreate(int width, int height) {
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 93, height - 24);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);
  m_edit = new UIBitmapEditCtrl;
  m_edit->UIWindow::Create(120, 18);
  m_edit->SetBitmap(UiPath("login_interface\\name-edit.bmp").c_str());
  m_edit->Move(60, 44);
  m_edit->maxLength = kMaxNameBytes;
  m_edit->SetId(kIdOk);
  AddChild(m_edit);
  defaultOkId = kIdOk;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(m_edit);
}

void UIChangeNameWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("login_interface\\change_name.bmp")), false);
}

bool UIChangeNameWnd::IsReservedName(const std::string& name) {
  // The reserved "콴도르", in the code page the typed name comes in.
  if (name.find("\xC4\xE4\xB5\xB5\xB8\xA3") != std::string::npos) return true;
  std::string lower = name;
  LowerCaseDbcs(lower);
  if (lower.find("quandor") != std::string::npos) return true;
  const std::size_t gm = lower.find("[gm");
  return gm != std::string::npos && gm <= 2;
}

void UIChangeNameWnd::OnOk() {
  const std::string typed = m_edit->GetText();
  if (!IsLatinOrCyrillicName(typed)) return RenameError(kRenameNotLatin);
  if (ServiceType == 1 && !CClientState::IsAsciiOnly(typed.c_str())) {
    m_edit->SetText("");
    return RenameError(kRenameNotAscii);
  }
  if (typed.size() < kRenameMinBytes) return RenameError(kRenameTooShort);
  if (g_wordFilter.ContainsWord(typed.c_str())) {
    const bool blanks = CClientState::IsBlankOrSpaceEdged(typed.c_str()) != 0;
    RenameError(kRenameFiltered);
    if (blanks) RenameError(kRenameBlankEdged);
    return;
  }
  if (CClientState::IsBlankOrSpaceEdged(typed.c_str())) return RenameError(kRenameBlankEdged);
  if (typed.size() >= kMaxNameBytes) {
    m_edit->SetText("");
    return RenameError(kRenameTooLong);
  }
  char name[kMaxNameBytes] = {};
  std::memcpy(name, typed.data(), typed.size());
  // The record lies in the login mode's list, whose later records move up when a character is
  // deleted: it is read again only while it still holds the character the window was opened for.
  if (m_record && m_record->CharId() == m_copy.CharId()) m_copy.Assign(m_record->Bytes());
  std::memcpy(m_copy.Bytes() + CharacterRecord::kNameAt, name, sizeof name);
  if (IsReservedName(typed)) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  const std::string ask = gamewnd::FormatText(kRenameAsk, "s", {typed.c_str()});
  // The record may go while the box runs the mode's frames: what is sent is taken before it.
  const std::int32_t charId = m_copy.CharId();
  if (mgr->RunModalMessageBox(ask.c_str(), kBoxKindYesNo, true, false, 0,
                              GetMessageText(gamewnd::kTextCaption), gamewnd::kBoxWidth, gamewnd::kBoxHeight,
                              0) != kIdYes)
    return;
  std::uint8_t packet[2 + 4 + kMaxNameBytes] = {0xFC, 0x08};
  for (int i = 0; i < 4; ++i)
    packet[2 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(charId) >> (8 * i));
  std::memcpy(packet + 6, name, sizeof name);
  CVelConnection::GetInstance()->Send(static_cast<int>(sizeof packet), packet);
  g_clientState.m_changedNameCharId = charId;
  std::memcpy(g_clientState.m_changedName, name, sizeof name);
  if (UIWindow* self = mgr->GetWindow(kChangeNameWnd)) mgr->PostDestroyWindow(self);
}

std::int64_t UIChangeNameWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgEnter:
      return SendMsg(this, kWndMsgNotice, defaultOkId);
    case kWndMsgInfoRecord:
      m_record = reinterpret_cast<const CharacterRecord*>(static_cast<std::intptr_t>(v1));
      if (m_record) {
        m_copy.Assign(m_record->Bytes());
        m_edit->SetText(
            gamewnd::FieldText(reinterpret_cast<const char*>(m_record->Bytes() + CharacterRecord::kNameAt),
                               CharacterRecord::kNameWidth)
                .c_str());
      }
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        // The edit bears the OK button's id, and every change of its text arrives here as a notice
        // with that id: only the button (or Enter, sent by the window itself) is a press of OK.
        if (sender && sender == m_edit) return 0;
        OnOk();
      } else if (v1 == kIdCancel) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
      }
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIChangeNameWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChangeNameWnd; };
  RegisterWindowClass(kChangeNameWnd, std::move(cls));
}
