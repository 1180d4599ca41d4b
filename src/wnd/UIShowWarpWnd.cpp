#include "wnd/UIShowWarpWnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/UIListBox.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kPlaceTextRandom = 212;
constexpr int kPlaceTextCancel = 218;
constexpr int kPlaceTextUnknownMap = 187;
constexpr int kPlaceListX = 12, kPlaceListY = 20;
constexpr int kPlaceListMinWidth = 20, kPlaceListMinHeight = 30;
constexpr int kPlaceCloseFromRight = 46, kPlaceCloseFromBottom = 24;
constexpr int kPlaceListGrey = 240;
constexpr std::size_t kPlaceTailLength = 3;
// A map name is at most 15 characters: longer texts are cut there.
constexpr std::size_t kPlaceNameMax = 15;

std::string PlaceRowText(const std::string& name) {
  if (name == "Random") return GetMessageText(kPlaceTextRandom);
  if (name == "cancel") return GetMessageText(kPlaceTextCancel);
  // "prontera.gat" is shown by the name of "prontera.rsw"; a name of four characters or fewer stays.
  std::string world = name;
  if (world.size() > kPlaceTailLength + 1)
    world.replace(world.size() - kPlaceTailLength, kPlaceTailLength, "rsw");
  const char* shown = g_clientState.GetMapDisplayName(world.c_str());
  return shown ? shown : GetMessageText(kPlaceTextUnknownMap);
}

}  // namespace

void UIShowWarpWnd::OnCreate(int width, int height) {
  m_listBox = new UIListBox;
  m_listBox->Create(kPlaceListX, kPlaceListY, std::max(width - 2 * kPlaceListX, kPlaceListMinWidth),
                    std::max(height - 50, kPlaceListMinHeight), 0);
  m_listBox->SetBackColor(kPlaceListGrey, kPlaceListGrey, kPlaceListGrey);
  m_listBox->SetSelected(-1);
  m_listBox->SetSelectable(false);
  AddChild(m_listBox);
  gamewnd::AddButton(this, "btn_close", kIdClose, width - kPlaceCloseFromRight,
                     height - kPlaceCloseFromBottom);
  // There is no OK button: Enter does nothing.
  defaultOkId = kIdOk;
}

void UIShowWarpWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

std::int64_t UIShowWarpWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                              static_cast<int>(v4));
      if (v1 == kIdClose) dialogwnd::CloseWindow(kShowWarpWnd);
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      m_listBox->SendMsg(this, message);
      return 0;
    case kMsgAddPlace: {
      const char* text = gamewnd::TextOf(v1);
      if (!text) return 0;
      m_listBox->AddItem(PlaceRowText(std::string(text, strnlen(text, kPlaceNameMax))).c_str());
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIShowWarpWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIShowWarpWnd; };
  RegisterWindowClass(kShowWarpWnd, std::move(cls));
}
