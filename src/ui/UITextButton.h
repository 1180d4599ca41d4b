#pragma once
// A button drawn as its caption alone, in its current colour: the normal colour, the hover colour while
// the pointer is over it, the pressed colour while it is held. A press and a release inside it send the
// parent message 98 with its id and user value (not message 6).
#include <string>

#include "ui/UIButton.h"

class UITextButton : public UIButton {
 public:
  // Sets the caption and its font; the colour (GDI) becomes the normal, hover, pressed and current
  // colour. The button is sized to (caption bytes x height / 2 + 2, plus 4 when bold) x (height + 2).
  void SetText(const char* caption, std::uint32_t colour, int fontIndex = 0, int height = kDefaultFontHeight,
               bool bold = false, bool second = false);
  // The caption cut with "..." to fit the width, and the button resized to (width, height).
  void FitToWidth(int width, int height);
  // The full caption and the one shown.
  const std::string& Caption() const { return caption_; }
  const std::string& ShownCaption() const { return shown_; }

  void SetNormalColor(std::uint32_t colour);
  void SetHoverColor(std::uint32_t colour) { hoverColour_ = colour; }
  void SetPressedColor(std::uint32_t colour) { pressedColour_ = colour; }
  // The colour the caption is drawn in now.
  std::uint32_t CurrentColor() const;

  void OnLBtnUp(int x, int y) override;
  void OnDraw() override;

 private:
  std::string caption_, shown_;
  std::uint32_t normalColour_ = 0, hoverColour_ = 0, pressedColour_ = 0;
  int fontIndex_ = 0, fontHeight_ = kDefaultFontHeight;
  bool bold_ = false, second_ = false;
};
