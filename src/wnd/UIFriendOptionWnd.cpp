#include "wnd/UIFriendOptionWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/UICheckBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"

namespace {

std::int32_t* FriendOptionValue(int k) {
  CClientState& state = g_clientState;
  switch (k) {
    case 0:
      return &state.m_isShowWhisperWnd;
    case 1:
      return &state.m_isShowWhisperWnd_Friend;
    default:
      return &state.m_isPlayWhisperOpenSound;
  }
}

}  // namespace

void UIFriendOptionWnd::OnCreate(int width, int) {
  constexpr int kLabels[3] = {kTextEveryWhisper, kTextFriendWhisper, kTextSound};
  for (int k = 0; k < 3; ++k) {
    auto* box = new UICheckBox;
    const char* label = GetMessageText(kLabels[k]);
    box->Create(std::min(GetTextWidth(label) + 12, width - 15), 12);
    box->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(), label);
    box->Move(6, 21 + 16 * k);
    box->SetStateAndRedraw(*FriendOptionValue(k) != 0 ? 1 : 0);
    AddChild(box);
    boxes_[k] = box;
  }
  AddCloseButton("Alt+I", 0);
}

void UIFriendOptionWnd::OnDraw() {
  const int bar = DrawTitleBar(false, GetMessageText(kTextTitle), 0);
  DrawBackground(bar, 0, "");
  const int buttons = DrawButtonBar(0, 0, 1);
  FillRect(0, height_ - buttons - 1, width_, 1, ColorChipArgb(14, 6));
}

void UIFriendOptionWnd::StoreInfo() {
  if (!record_) return;
  StoreWindowRect(*this, record_);
}

std::int64_t UIFriendOptionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdCheckBox) {
    for (int k = 0; k < 3; ++k)
      if (sender && boxes_[k] == sender) *FriendOptionValue(k) = v2 != 0 ? 1 : 0;
    return 0;
  }
  if (message == kWndMsgNotice && v1 == kIdClose) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kFriendOptionWnd);
    return 0;
  }
  if (message == kWndMsgInfoRecord) {
    record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
    if (!record_) return 0;
    if (record_->width != 280 || record_->height != 120 ||
        !record_->OnScreen(UiScreenWidth(), UiScreenHeight())) {
      record_->x = 200;
      record_->y = 120;
      record_->width = 280;
      record_->height = 120;
    }
    Move(record_->x, record_->y);
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIFriendOptionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIFriendOptionWnd; };
  RegisterWindowClass(kFriendOptionWnd, std::move(cls));
}
