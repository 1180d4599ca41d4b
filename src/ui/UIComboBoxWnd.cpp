#include "ui/UIComboBoxWnd.h"

#include <algorithm>
#include <memory>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxDefWnd.h"
#include "ui/WindowFactory.h"

void UIComboBoxWnd::OnCreate(int width, int height) {
  m_comboBox = new UIComboBox;
  m_comboBox->Create(0, 0, width, height, 1);
  AddChild(m_comboBox);
}

void UIComboBoxWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (!m_comboBox) return;
  m_comboBox->Resize(width, height);
  // Selected while the window was still one line high, the list scrolled to its selection: now that
  // more lines show, it starts from its top again as far as the selection stays in view.
  const int selected = m_comboBox->GetSelected(), visible = std::max(m_comboBox->VisibleLines(), 1);
  const int first = selected >= visible ? selected - visible + 1 : 0;
  m_comboBox->Scroll(first - m_comboBox->FirstVisible());
  m_comboBox->UpdateScrollBar();
  m_comboBox->Invalidate();
}

void UIComboBoxWnd::OnDraw() {
  ClearSurface(kTransparentKey);
}

void UIComboBoxWnd::SetSecondaryControl(UIComboBoxDefWnd* control) {
  if (!control) return;
  m_owner = control;
  m_ownerAlive = control->Watch();
}

std::int64_t UIComboBoxWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgChoice && m_owner && m_ownerAlive && *m_ownerAlive)
    return m_owner->SendMsg(this, message, v1, v2, v3, v4);
  return m_comboBox ? m_comboBox->SendMsg(sender, message, v1, v2, v3, v4) : 0;
}

void UIComboBoxWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIComboBoxWnd; };
  RegisterWindowClass(kComboBoxWnd, std::move(cls));
}
