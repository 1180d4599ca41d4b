#include "wnd/UISecondPasswordEditWnd.h"

#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/WindowFactory.h"

void UISecondPasswordEditWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISecondPasswordEditWnd; };
  cls.afterMake = [](UIWindow* window, int) {
    if (auto* keypad = dynamic_cast<UISecondPasswordEditWnd*>(window)) {
      keypad->BuildKeypad(static_cast<std::uint32_t>(g_clientState.m_pinSeed));
      keypad->SetWindowKind(kKindEdit);
    }
  };
  RegisterWindowClass(kSecondPasswordEditWnd, std::move(cls));
}
