#pragma once
// A strip of tabs drawn as one picture per selected tab (a name format holding "%02d", numbered with the
// selected tab + 1), vertical when it is taller than wide: a press at y selects tab y / (height / count)
// (x for a horizontal strip), at most the last, and sends the parent message 22 with it. Message 13 with
// an index selects that tab without telling the parent. Without its pictures the strip is drawn from the
// skin's colour chips.
#include <string>

#include "ui/UIWindow.h"

class UITab : public UIWindow {
 public:
  // The number of tabs and the picture name format ("유저인터페이스\basic_interface\tab_cmd_%02d.bmp").
  void SetTabs(int count, const char* pictureFormat);
  int TabCount() const { return count_; }
  int Selected() const { return state_; }
  const std::string& PictureFormat() const { return picture_; }
  // The name of the picture of a selected tab.
  std::string PictureName(int selected) const;
  // The tab at a point (-1 without tabs or outside the strip).
  int TabAt(int x, int y) const;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnDraw() override;

 private:
  bool Vertical() const { return height_ >= width_; }

  int count_ = 0;
  std::string picture_;
};
