#pragma once
// The list of replay files of the replay file selection window: a list box whose press selects the line
// under the mouse and tells its parent (message 80) that the selection changed.
#include "ui/UIListBox.h"

class UIReplayListBox : public UIListBox {
 public:
  void OnLBtnDown(int x, int y) override;
};
