#pragma once
// A button of the replay bars: a release over it sends its parent message 6 (id, user value) and then
// message 35, which swaps the playback bar's start and pause buttons; a button without a parent sends
// the current mode its id instead. A release elsewhere only ends the hover look.
#include "ui/UIBitmapButton.h"
#include "ui/UiControlSupport.h"

class UIReplayButton : public UIBitmapButton {
 public:
  void OnLBtnUp(int x, int y) override;

 private:
  LifeToken life_;
};
