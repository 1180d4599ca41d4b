#pragma once
// A strip of captioned tabs side by side, each as wide as its caption plus the padding and as high as
// the tab height (16 unless its creator says otherwise); the strip is as wide as its tabs. In the
// stacked style the tabs stand one under another in a column as wide as the tab height, each as long
// as the longest caption plus the padding, neighbours sharing one pixel, the captions running down
// them; stacked tabs are not renamed in place. A press on a
// tab selects it and sends the parent message 22 with its index. A tab pressed and dragged more than 10
// pixels off the strip is dragged out: its release sends the parent message 117 with the index. A double
// click renames a tab in place: an edit box over it, Enter keeps the new name (and sends the parent 116
// with the name, the index and the strip's width), Escape drops it. A dragged object dropped on the strip
// goes to the parent's OnDrop in the strip's coordinates. Tabs are drawn from the skin's colour chips:
// the selected one in chip (2, 2), the others in chip (30, 2) or their own colour.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIWindow.h"

class UIEditCtrl;

class UITabControl : public UIWindow {
 public:
  static constexpr int kDefaultTabHeight = 16;
  static constexpr int kDefaultPadding = 8;
  static constexpr int kDragOutDistance = 10;
  static constexpr std::int64_t kStripColour = -1;  // a tab without a colour of its own
  static constexpr int kStyleSideBySide = 0;
  static constexpr int kStyleStacked = 1;

  using UIWindow::Create;
  // The style (side by side, or stacked), the tab height, the padding added to every
  // caption's width, the strip's background (ARGB; the colour key leaves it clear) and the captions'
  // GDI colour.
  void Create(int style, int tabHeight = kDefaultTabHeight, int padding = kDefaultPadding,
              std::uint32_t stripColour = 0xFFFF00FF, std::uint32_t textColour = 0x000000);
  // Appends a tab; answers its index. The first tab added is selected.
  int AddTab(const char* caption);
  // Removes a tab; the selection goes back to the first tab (-1 when none is left).
  void RemoveTab(int index);
  // Gives a tab a new caption and tells the parent (message 116).
  void RenameTab(int index, const char* caption);
  int GetTabCount() const { return static_cast<int>(tabs_.size()); }
  int GetSelected() const { return selected_; }
  // Selects a tab without telling the parent.
  void SetSelected(int index);
  const std::string& GetCaption(int index) const;
  // A tab's own background (ARGB), or -1 for the strip's.
  void SetTabColor(int index, std::int64_t colour);
  std::int64_t GetTabColor(int index) const;
  // The tab at a point of the strip, or -1.
  int HitTest(int x, int y) const;
  int Style() const { return style_; }
  bool Stacked() const { return style_ == kStyleStacked; }
  // Side by side: the sum of the tabs' widths. Stacked: the column's length.
  int StripWidth() const;
  UIEditCtrl* RenameEdit() const { return renameEdit_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnDraw() override;

 private:
  struct Tab {
    std::string caption;
    int width = 0;
    std::int64_t colour = kStripColour;
  };
  void Relayout();
  // Where a tab starts along the strip (x side by side, y stacked).
  int TabLeft(int index) const;
  void DrawStacked();
  // Whether a tab's caption is drawn bold: the selected tab's, where it fits.
  bool CaptionBold(const Tab& tab, int index) const;
  // A stacked tab's caption, turned, centred along the tab that starts at top and is length long.
  void DrawTurnedCaption(const std::string& caption, int top, int length, std::uint32_t fill, bool bold);
  void EndRename(bool keep);

  std::vector<Tab> tabs_;
  int selected_ = -1;
  int style_ = 0;
  int tabHeight_ = kDefaultTabHeight;
  int padding_ = kDefaultPadding;
  std::uint32_t stripColour_ = 0xFFFF00FF;
  std::uint32_t textColour_ = 0x000000;
  int pressed_ = -1;
  int pressX_ = 0, pressY_ = 0;
  bool draggedOut_ = false;
  UIEditCtrl* renameEdit_ = nullptr;
  int renaming_ = -1;
};
