#include "wnd/UINpcEditDialogWnd.h"

#include "core/WindowIds.h"
#include "res/ServiceSettings.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/UICntWnd.h"
#include "wnd/UISayDialogWnd.h"

namespace {

constexpr int kNumberEditX = 15, kNumberEditY = 22;
constexpr int kNumberEditWidthLess = 77, kNumberEditHeight = 16;
constexpr int kNumberEditGrey = 232;
constexpr int kNumberMaxLength = 12;
constexpr int kNumberOkFromRight = 55, kNumberOkFromBottom = 32;
constexpr int kNumberLabelX = 15, kNumberLabelY = 6;
constexpr int kNumberServicePortuguese = 12;

}  // namespace

void UINpcEditDialogWnd::MakeEdit(int width, int maxLength, const char* text) {
  m_edit = new UIEditCtrl;
  m_edit->UIWindow::Create(width - kNumberEditWidthLess, kNumberEditHeight);
  m_edit->Move(kNumberEditX, kNumberEditY);
  m_edit->SetBackColor(kNumberEditGrey, kNumberEditGrey, kNumberEditGrey);
  m_edit->maxLength = maxLength;
  m_edit->SetText(text);
  // Enter leaves the text: a refused one stays there to be corrected.
  m_edit->keepText = true;
  AddChild(m_edit);
  SetFocusWindow(m_edit);
  m_edit->SelectAll();
}

void UINpcEditDialogWnd::OnCreate(int width, int height) {
  MakeEdit(width, kNumberMaxLength, "0");
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kNumberOkFromRight, height - kNumberOkFromBottom);
  defaultOkId = kIdOk;
  defaultCancelId = kIdClose;
  m_npcId = -1;
}

bool UINpcEditDialogWnd::LeaveOnEscape(int id, int windowId) {
  if (id != kIdClose) return false;
  const std::int32_t npc = m_npcId;
  dialogwnd::CloseWindow(windowId);
  if (npc != -1) gamewnd::SendToMode(UISayDialogWnd::kModeClose, npc);
  return true;
}

void UINpcEditDialogWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  PrintText(kNumberLabelX, kNumberLabelY,
            ServiceType == kNumberServicePortuguese ? "Insira o Numero" : "Input number ");
}

std::int64_t UINpcEditDialogWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  if (dialogwnd::RefusedWhileMailOpen()) return 0;
  switch (message) {
    case kMsgNpcId:
      m_npcId = static_cast<std::int32_t>(v1);
      return 0;
    case kWndMsgNotice: {
      // The edit's notice of a typed change is no click: nothing is recorded or done for it.
      if (sender && sender == m_edit) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2));
      if (LeaveOnEscape(static_cast<int>(v1), kNpcEditDialogWnd)) return 0;
      if (v1 != kIdOk || !m_edit || m_edit->GetTextLength() == 0) return 0;
      const std::int32_t value = UICntWnd::ParseAmount(m_edit->GetText());
      const std::int32_t npc = m_npcId;
      dialogwnd::CloseWindow(kNpcEditDialogWnd);
      gamewnd::SendToMode(kModeNumber, npc, value);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UINpcEditDialogWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UINpcEditDialogWnd, id, kWidth, kHeight, 200, 200);
  };
  RegisterWindowClass(kNpcEditDialogWnd, std::move(cls));
}
