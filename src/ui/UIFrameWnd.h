#pragma once
// The framed window every window of the game derives from: a title strip (the top 17 pixels) that moves
// the window when dragged, with half transparency and snapping; default OK and cancel buttons pressed
// by Enter and Escape; the frame's buttons (base icon, minimise, close); and the drawing of its title
// bar, background and button bar from the interface bitmaps of "유저인터페이스\basic_interface\".
#include "ui/UIWindow.h"

class UIBitmapButton;

class UIFrameWnd : public UIWindow {
 public:
  static constexpr int kTitleBarHeight = 17;
  // A press at y up to this value starts a move.
  static constexpr int kTitleStripBottom = 16;
  static constexpr int kDragAlpha = 128;
  static constexpr int kResizeDirection = 7;  // the lower-right grip's direction in message 14
  // The title's white and its black shadow (GDI colours).
  static constexpr std::uint32_t kTitleColour = 0xFFFFFF;
  static constexpr std::uint32_t kTitleShadow = 0x000000;
  // A button bar whose bitmaps are missing is laid out with this height.
  static constexpr int kDefaultButtonBarHeight = 21;

  // Sets the position, then keeps the window on the screen.
  void Move(int x, int y) override;
  // A press on the title strip starts moving the window: capture, half transparency, snapping.
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  // Ends a move: capture released, full alpha.
  void OnLBtnUp(int x, int y) override;
  // 0 and 1: message 6 with the default OK or cancel id to the window itself (nothing when that id is
  // 553 or 0); 14 with direction 7: resize to (width, height); others: 0.
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // A top-level window is moved so that it lies on the screen (its top-left corner wins when it is
  // larger than the screen).
  void ClampToScreen();

  // The frame's buttons, added as children and returned. xRef 0 stands for the window's width.
  UIBitmapButton* AddBaseButton();
  UIBitmapButton* AddMinimizeButton(const char* toolTip, int xRef);
  UIBitmapButton* AddCloseButton(const char* toolTip, int xRef);

  // Tiles the title bar across the top (width 0: the window's), prints the title white at (19, 4) over
  // black at (18, 3) and the base icon at (3, 3) when asked; returns the bar height (17).
  int DrawTitleBar(bool showBaseIcon, const char* title, int width);
  // The named bitmap at (0, topY), or with an empty name a fill from topY down in colour chip (2, 2)
  // framed in colour chip (14, 6).
  void DrawBackground(int topY, int width, const char* bitmapName);
  // Tiles the button bar along the bottom edge, rows high (variant 0: "btnbar_left/mid/right", n: the
  // names with n appended); returns the row height.
  int DrawButtonBar(int variant, int width, int rows);

  bool IsDragging() const { return dragging_; }

  int defaultOkId = kIdNone;
  int defaultCancelId = kIdNone;

 protected:
  // Tiles left, middle and right pieces across [0, width) at y; answers the height of the left piece.
  int TileBar(int y, int width, const char* left, const char* mid, const char* right);

  bool dragging_ = false;
  int dragX_ = 0;
  int dragY_ = 0;
};

// A colour-chip cell as an opaque ARGB colour.
std::uint32_t ColorChipArgb(int column, int row);
