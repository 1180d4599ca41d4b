#pragma once
// The item merge window (window 227): the inventory entries the server offers to merge (packet 0x096D,
// message 34 with the indexes) as icons with their counts and check boxes in a scrollable, resizable
// grid. OK (169) sends the ticked indexes, at least two, in 0x096E; Cancel (170) and the close button
// (186) send 0x0974 and close the window. Ctrl with a tick selects every offered entry of that item kind
// and nothing else. The result packet closes it; on success message 60 sets the merged entry's count.
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;

class CMergeItemWnd : public UIFrameWnd {
 public:
  static constexpr int kCell = 35;
  static constexpr int kGridX = 10, kGridY = 20;

  void Resize(int width, int height) override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnWheel(int delta) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The inventory index of the icon under (x, y); -1 when none.
  int HitTest(int x, int y) const;
  const std::vector<UICheckBox*>& Boxes() const { return boxes_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int FirstRow() const { return firstRow_; }
  int MaxFirstRow() const { return maxFirstRow_; }
  UIScrollBar* ScrollBar() const { return scrollBar_; }

  static void Register();

 private:
  void Fit(int width, int height);
  void UpdateScroll();
  void Fill(const std::uint16_t* indexes, int count);
  void SelectGroup(int index);
  void SendMerge();
  void Cancel();
  void ApplyResult(int index, int count);

  UIBitmapButton* ok_ = nullptr;
  UIBitmapButton* cancel_ = nullptr;
  UIBitmapButton* close_ = nullptr;
  std::vector<UICheckBox*> boxes_;
  UIResizer* grip_ = nullptr;
  UIScrollBar* scrollBar_ = nullptr;
  int itemCount_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  int cells_ = 0;
  int firstRow_ = 0;
  int maxFirstRow_ = 0;
};
