#include "wnd/UIChatRoomChangeWnd.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/GameModeLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"

namespace {
constexpr int kRoomChangeTitleText = 126;
}  // namespace

UIChatRoomChangeWnd::UIChatRoomChangeWnd()
    : UIChatRoomMakeWnd(kChatRoomChangeWnd, kRoomChangeTitleText, kModeChangeRoom) {}

std::int64_t UIChatRoomChangeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgInfoRecord) return UIChatRoomMakeWnd::SendMsg(sender, message, v1, v2, v3, v4);
  const auto* room = reinterpret_cast<const ChatRoomInfo*>(static_cast<std::intptr_t>(v1));
  if (!room) return 0;
  m_userLimit = room->userLimit;
  // The label names the room's own limit: its row's text, or the number for a limit the list lacks.
  const std::string number = std::to_string(room->userLimit) + " ";
  const auto row = std::find(m_limitTexts.begin(), m_limitTexts.end(), number);
  if (m_limitText) m_limitText->SetText(row != m_limitTexts.end() ? row->c_str() : number.c_str());
  if (m_passwordEdit) m_passwordEdit->SetText(room->password.c_str());
  if (m_titleEdit) {
    m_titleEdit->SetText(room->title.c_str());
    SetFocusWindow(m_titleEdit);
    m_titleEdit->SelectAll();
  }
  ChooseRadio(room->type == 0 ? 1 : 0);
  if (m_okButton) m_okButton->SetToolTip("");
  Invalidate();
  return 0;
}

void UIChatRoomChangeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChatRoomChangeWnd; };
  cls.afterMake = &UIChatRoomMakeWnd::AfterMake;
  RegisterWindowClass(kChatRoomChangeWnd, std::move(cls));
}
