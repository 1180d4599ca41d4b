#pragma once
// A scroll bar: an arrow at each end (13 pixels unless a derived bar sets its own), the track between them
// and a thumb whose length shows the page against the total (at least 8 pixels while the minimum-length
// option is on, as it is after construction). The position runs from 0 to the maximum. The bar tells its
// parent of the user's moves and moves by the change the parent answers:
//   vertical:   arrows 7 with -1 / +1, thumb dragged 7 with the signed change, track before / after the
//               thumb 9 / 10;
//   horizontal: arrows 11 with -1 / 12 with +1, thumb dragged 8 with the signed change, track 9 / 10.
// The wheel over a bar steps it like an arrow. No range (a total of 0, a page at or above the total, a
// bar shorter than its arrows) ever divides by nothing; the thumb then fills the track.
#include "ui/UIWindow.h"

class UIScrollBar : public UIWindow {
 public:
  static constexpr int kHorizontal = 0;
  static constexpr int kVertical = 1;
  static constexpr int kThickness = 13;
  static constexpr int kArrowSize = 13;
  static constexpr int kMinThumbLength = 8;

  using UIWindow::Create;
  // Places the bar at (x, y) and makes it length long and 13 thick in its orientation (0 horizontal, 1
  // vertical).
  void Create(int x, int y, int orientation, int length);
  // The track's length less the arrows, scaled by page / total, at least 8 with the option on (never
  // longer than the track).
  virtual int GetThumbLength();

  void SetRange(int maximum, int page, int total);
  void SetPos(int pos);
  void SetLength(int length);
  void SetMinThumbLength(bool on);
  int GetPos() const { return pos_; }
  int GetMax() const { return max_; }
  int GetPage() const { return page_; }
  int GetTotal() const { return total_; }
  int Orientation() const { return orientation_; }
  bool IsVertical() const { return orientation_ == kVertical; }
  int Length() const { return IsVertical() ? height_ : width_; }
  // Where the thumb starts along the bar.
  int ThumbStart();
  bool IsDragging() const { return dragging_; }

  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  void OnDraw() override;

 protected:
  // The length of each arrow along the bar (13 by default).
  void SetArrowSize(int size) { arrowSize_ = size < 0 ? 0 : size; }

 private:
  enum class Part { kBackArrow, kForwardArrow, kTrackBefore, kTrackAfter, kThumb };
  Part PartAt(int along);
  int TrackLength() const;
  // Sends the parent a message and moves by the change it answers.
  void Notify(int message, int value);
  void Step(int direction);

  int orientation_ = kVertical;
  int arrowSize_ = kArrowSize;
  int max_ = 0, page_ = 0, total_ = 0, pos_ = 0;
  bool minThumb_ = true;
  bool dragging_ = false;
  int grab_ = 0;
};
