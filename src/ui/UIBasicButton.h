#pragma once
// A plain push button 20 pixels high with a centred caption, drawn from the skin's colour chips (no
// bitmaps): a box in the window frame's colour around the window fill, the caption black (grey while
// disabled), one pixel lower while pressed. A click sends the parent message 6 like every button.
#include <string>

#include "ui/UIButton.h"

class UIBasicButton : public UIButton {
 public:
  static constexpr int kHeight = 20;
  static constexpr std::uint32_t kDisabledTextColour = 0xB5B5B5;

  // Sizes the button to width x 20 and sets the caption, cut with "..." when it does not fit.
  void SetTextFitting(int width, const char* caption);
  const std::string& Caption() const { return caption_; }

  void OnDraw() override;

 private:
  std::string caption_, shown_;
};
