#pragma once
// A drop-down control: a box showing the selected line with an arrow at its right end. A press opens the
// drop-down list window (26) through the window manager's link, filled with its lines; the row chosen
// there comes back as message 39 and is selected. Every change of the selection (39, 18 / 19, not
// SelectByIndex) sends the parent message 6 with the control's id and the new index. Its lines are a list
// box's (AddItem, message 31, ResetContent), drawn closed.
#include <memory>
#include <string>

#include "ui/UIListBox.h"
#include "ui/UiControlSupport.h"

class UIComboBoxDefWnd : public UIListBox {
 public:
  static constexpr int kArrowWidth = 13;

  // Selects a line (-1 none; others outside the lines are ignored) without telling the parent.
  void SelectByIndex(int index);
  // The selected line's text ("" without a selection).
  const std::string& GetCurrentText() const;
  // Whether the control still exists, for the drop-down list window that answers it.
  std::shared_ptr<const bool> Watch() const { return life_.Watch(); }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnWheel(int delta) override;
  void OnDraw() override;

 private:
  // Selects a line and tells the parent when it changed.
  void Choose(int index);

  LifeToken life_;
};
