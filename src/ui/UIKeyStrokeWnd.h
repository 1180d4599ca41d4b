#pragma once
// Window 85: the input method's composition (the keystrokes of a reading, a syllable being built) shown
// by the caret of the focused edit, before it becomes part of the text. It sits just under the edit (above
// it when there is no room below), follows the caret, sizes itself to the composition, underlines the
// clause being converted and draws the composition's own caret. The mouse passes through it. A masked
// edit's composition shows as mask characters. The window procedure opens it while the language object
// reports a composition and invalidates it at every change; its layout follows then. When the
// composition is dropped without a message (the focus moved), it closes itself at the next frame.
#include "ui/UIWindow.h"

class UIKeyStrokeWnd : public UIWindow {
 public:
  static constexpr int kPadding = 3;
  static constexpr int kHeight = kDefaultFontHeight + 6;
  static constexpr std::uint32_t kBackColour = 0xFFFFFFF0u;
  static constexpr std::uint32_t kBorderColour = 0xFF606060u;

  void Invalidate() override;
  bool IsHitTestable() override { return false; }
  // Closes itself once the composition is gone without a message saying so (the focus moved).
  void OnProcess() override;
  void OnDraw() override;
  const std::string& Text() const { return text_; }

 private:
  // Takes the composition from the language object, sizes and places the window.
  void Layout();

  std::string text_;
  int caret_ = 0;
  int clauseBegin_ = 0, clauseEnd_ = 0;
  bool laying_ = false;
};
