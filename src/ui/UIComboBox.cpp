#include "ui/UIComboBox.h"

#include "core/WindowIds.h"
#include "core/WindowMessages.h"

namespace {
IComboBoxLink* g_comboBoxLink = nullptr;
}

UIWindow* IComboBoxLink::FindWindow(int) {
  return nullptr;
}
void IComboBoxLink::CloseWindow(int) {}
UIWindow* IComboBoxLink::OpenDropList(UIComboBoxDefWnd*) {
  return nullptr;
}

IComboBoxLink& ComboBoxLink() {
  static IComboBoxLink none;
  return g_comboBoxLink ? *g_comboBoxLink : none;
}

void SetComboBoxLink(IComboBoxLink* link) {
  g_comboBoxLink = link;
}

void UIComboBox::Choose() {
  IComboBoxLink& link = ComboBoxLink();
  const int selected = selected_;
  if (UIWindow* owner = link.FindWindow(ownerId_)) {
    const auto alive = life_.Watch();
    owner->SendMsg(this, kWndMsgChoice, selected);
    if (!*alive) return;
  }
  // Closing window 26 deletes this list when it is that window's: nothing follows.
  link.CloseWindow(kComboBoxWnd);
}

std::int64_t UIComboBox::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgAddLine:
      AddItem(reinterpret_cast<const char*>(v1));
      return 0;
    case kWndMsgOwner:
      ownerId_ = static_cast<int>(v1);
      return 0;
    case kWndMsgEnter:
      Choose();
      return 0;
    default:
      return UIListBox::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIComboBox::OnLBtnDown(int x, int y) {
  UIListBox::OnLBtnDown(x, y);
  pressedLine_ = LineAt(x, y);
}

void UIComboBox::OnLBtnUp(int x, int y) {
  const int pressed = pressedLine_;
  pressedLine_ = -1;
  const int line = LineAt(x, y);
  if (line >= 0 && line == pressed && line == selected_) Choose();
}

void UIComboBox::OnLBtnDblClk(int, int) {
  // The release of each click chooses already.
}
