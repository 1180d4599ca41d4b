#pragma once
// An invisible button: a click area only (its surface stays the colour key). A click sends the parent
// message 6 with its id and user value.
#include "ui/UIButton.h"

class UINoneVisibleButton : public UIButton {
 public:
  void OnDraw() override;
};
