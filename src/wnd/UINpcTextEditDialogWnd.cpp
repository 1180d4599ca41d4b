#include "wnd/UINpcTextEditDialogWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/WordFilter.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kTextEditMaxLength = 70;
constexpr int kEditOkFromRight = 55, kEditOkFromBottom = 32;
constexpr int kTextForbiddenWord = 14;
constexpr std::uint32_t kTextForbiddenColour = 255;
// What a played-back text input holds: the typed text is not in the recording ("임시").
constexpr char kTextEditReplayText[] = "\xC0\xD3\xBD\xC3";

}  // namespace

void UINpcTextEditDialogWnd::OnCreate(int width, int height) {
  MakeEdit(width, kTextEditMaxLength, "");
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kEditOkFromRight, height - kEditOkFromBottom);
  defaultOkId = kIdOk;
  defaultCancelId = kIdClose;
  m_npcId = -1;
}

void UINpcTextEditDialogWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

std::int64_t UINpcTextEditDialogWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgNotice) return UINpcEditDialogWnd::SendMsg(sender, message, v1, v2, v3, v4);
  // The edit's notice of a typed change is no click: nothing is recorded or done for it.
  if (sender && sender == m_edit) return 0;
  RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2));
  if (LeaveOnEscape(static_cast<int>(v1), kNpcTextEditDialogWnd)) return 0;
  if (!m_edit) return 0;
  if (dialogwnd::ReplayPlaying()) m_edit->SetText(kTextEditReplayText);
  if (v1 != kIdOk || m_edit->GetTextLength() == 0) return 0;
  const std::string text = m_edit->GetText();
  if (g_wordFilter.FindIn(text.c_str()) == 0) {
    m_edit->SetTextColor(255, 0, 0);
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(GetMessageText(kTextForbiddenWord)), kTextForbiddenColour);
    return 0;
  }
  const std::int32_t npc = m_npcId;
  dialogwnd::CloseWindow(kNpcTextEditDialogWnd);
  gamewnd::SendToMode(kModeText, npc, gamewnd::ValueOf(text.c_str()));
  return 0;
}

void UINpcTextEditDialogWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UINpcTextEditDialogWnd, id, kWidth, kHeight, 200, 200);
  };
  RegisterWindowClass(kNpcTextEditDialogWnd, std::move(cls));
}
