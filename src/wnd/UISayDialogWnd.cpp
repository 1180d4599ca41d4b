#include "wnd/UISayDialogWnd.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/WindowIds.h"
#include "ui/ReplayRecords.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kSayMargin = 10;
constexpr int kSayViewerHeightLess = 40;
constexpr int kSayButtonGap = 4;
constexpr int kSayButtonFromBottom = 24;
constexpr int kSayDefaultX = 200;
constexpr int kSayDefaultY = 100;
constexpr int kSayMaxWrap = 4096;
// State records.
enum : std::uint16_t {
  kSayRecordBegin = 22500,
  kSayRecordEnd = 22501,
  kSayRecordLine = 22503,
  kSayRecordClearFlag = 22504,
};

}  // namespace

void UISayDialogWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (m_textViewer)
    m_textViewer->Resize(std::max(width - 2 * kSayMargin, 1), std::max(height - kSayViewerHeightLess, 1));
}

void UISayDialogWnd::StoreInfo() {
  // Only the NPC dialogue's own size is kept: the login's larger agreement would leave a record that
  // the next NPC dialogue refuses, and its saved place would be lost.
  if (width_ == kWidth && height_ == kHeight) StoreWindowRect(*this, m_infoRecord);
}

void UISayDialogWnd::OnCreate(int width, int height) {
  m_textViewer = new UITextViewer;
  m_textViewer->Create(kSayMargin, kSayMargin, width - 2 * kSayMargin, height - kSayViewerHeightLess, 1);
  AddChild(m_textViewer);
  defaultOkId = kIdNone;
  // Escape ends the conversation as the close button does, so the server and the world click hear of it.
  defaultCancelId = kIdClose;
  m_npcId = 0;
  m_clearOnNextText = 0;
}

void UISayDialogWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

UIBitmapButton* UISayDialogWnd::FindButton(int id) const {
  for (UIBitmapButton* button : m_buttons)
    if (button->Id() == id) return button;
  return nullptr;
}

void UISayDialogWnd::AddButton(int id, const char* name) {
  int right = width_ - kSayButtonGap;
  for (const UIBitmapButton* listed : m_buttons) right -= listed->Width() + kSayButtonGap;
  UIBitmapButton* button = gamewnd::AddButton(this, name ? name : "", id, 0, 0);
  button->Move(right - button->Width(), height_ - kSayButtonFromBottom);
  m_buttons.push_back(button);
}

void UISayDialogWnd::RemoveButton(int id) {
  auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                         [id](const UIBitmapButton* b) { return b->Id() == id; });
  if (it == m_buttons.end()) return;
  UIBitmapButton* button = *it;
  m_buttons.erase(it);
  // Out of sight at once; it goes at the manager's next pass (it may be the button being clicked).
  button->Move(width_, height_);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->PostDestroyWindow(button);
  else
    RemoveChild(button, true);
  Invalidate();
}

void UISayDialogWnd::OnButton(int id, std::int64_t userValue, std::int64_t recordedNpc) {
  RecordReplayWindowEvent(id, static_cast<int>(userValue), 0, m_npcId);
  if (dialogwnd::PlayingBack()) m_npcId = static_cast<std::int32_t>(recordedNpc);
  const int message = m_clickMessage;
  const std::int32_t npc = m_npcId;
  if (id == kIdNext) {
    if (!dialogwnd::TakeClickStamp()) return;
    m_clearOnNextText = 1;
    SendMsg(this, kMsgRemoveNext);
    // Last: the answer may close this window.
    gamewnd::SendToMode(message, npc, kIdNext);
    return;
  }
  if (id == kIdNone) return;
  // Close (186) while "next" is shown (Escape) ends the NPC's conversation; otherwise every button
  // answers with the stored message (the login's agreement: 10018 with disagree 186 or agree 203).
  gamewnd::SendToMode(id == kIdClose && message == kModeNext ? kModeClose : message, npc, id);
}

void UISayDialogWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  WalkReplayRecords(data, length, kSayRecordBegin, kSayRecordEnd,
                    [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id == kSayRecordLine) {
                        const std::string line = dialogwnd::RecordText(bytes, n);
                        SendMsg(this, kMsgText, gamewnd::ValueOf(line.c_str()), 0, 0);
                      } else if (id == kSayRecordClearFlag) {
                        m_clearOnNextText = dialogwnd::RecordNumber(bytes, n);
                      }
                    });
}

std::int64_t UISayDialogWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (dialogwnd::RefusedWhileMailOpen()) return 0;
  switch (message) {
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1), v2, v4);
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      if (m_textViewer) m_textViewer->SendMsg(this, message);
      return 0;
    case kMsgShowNext:
      RemoveButton(kIdNext);
      defaultOkId = kIdNext;
      m_clickMessage = kModeNext;
      SendMsg(this, kMsgAddButton, kIdNext, gamewnd::ValueOf("btn_next"));
      Invalidate();
      return 0;
    case kMsgText:
      if (v1 && m_textViewer) {
        if (m_clearOnNextText) {
          m_textViewer->ResetContent();
          m_clearOnNextText = 0;
        }
        const int wrap = v3 > 0 ? static_cast<int>(std::min<std::int64_t>(v3, kSayMaxWrap))
                                : UITextViewer::kDefaultWrapBytes;
        m_textViewer->AddText(gamewnd::TextOf(v1), wrap, true, false);
      }
      m_npcId = static_cast<std::int32_t>(v2);
      Invalidate();
      return 0;
    case kMsgRemoveNext:
      defaultOkId = kIdNone;
      SendMsg(this, kMsgRemoveButton, kIdNext);
      Invalidate();
      return 0;
    case kWndMsgInfoRecord:
      dialogwnd::KeepInfoRecord(*this, m_infoRecord, v1, kWidth, kHeight, kSayDefaultX, kSayDefaultY);
      return 0;
    case kMsgShowClose:
      RemoveButton(kIdNext);
      defaultOkId = kIdClose;
      m_clickMessage = kModeClose;
      SendMsg(this, kMsgAddButton, kIdClose, gamewnd::ValueOf("btn_close"));
      Invalidate();
      return 0;
    case kMsgClear:
      if (m_textViewer) m_textViewer->ResetContent();
      return 0;
    case kMsgSetAnswer:
      m_clickMessage = static_cast<int>(v1);
      return 0;
    case kMsgAddButton:
      AddButton(static_cast<int>(v1), gamewnd::TextOf(v2));
      return 0;
    case kMsgRemoveButton:
      RemoveButton(static_cast<int>(v1));
      return 0;
    case kWndMsgStateRecords:
      if (v1 && v2 > 0)
        RestoreState(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
                     static_cast<std::uint32_t>(std::min<std::int64_t>(v2, UINT32_MAX)));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISayDialogWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kSayRecordBegin);
  if (m_textViewer)
    for (int i = 0; i < m_textViewer->GetCount(); ++i)
      dialogwnd::AppendTextRecord(out, kSayRecordLine, m_textViewer->GetItem(i));
  dialogwnd::AppendNumberRecord(out, kSayRecordClearFlag, m_clearOnNextText, 4);
  dialogwnd::AppendRecord(out, kSayRecordEnd);
}

void UISayDialogWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISayDialogWnd; };
  RegisterWindowClass(kSayDialogWnd, std::move(cls));
}
