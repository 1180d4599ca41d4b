#pragma once
// A pop-up menu of text rows over a translucent dark box (291): the window manager fills the box, the
// window's own rectangle, just before it draws the menu. The row under the mouse is lit; a click on an
// enabled row reports its command id to the menu itself as message 48, which it takes and ignores (no
// feature fills the menu yet).
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

struct TransMenuItem {
  char name[24] = {};
  std::int32_t commandId = 0;
  std::uint8_t enabled = 0;
};

class UITransMenuWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgCommand = 48;
  static constexpr int kLineHeight = 12;
  static constexpr int kMargin = 5;
  static constexpr std::uint32_t kBoxColour = 0x66000000;

  UITransMenuWnd();

  void Resize(int width, int height) override;
  void Move(int x, int y) override;
  bool GetTransBoxInfo(TransBoxInfo& info) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // A row: a name of 24 bytes or more is refused. The menu is sized to its rows.
  bool AddItem(const char* name, std::int32_t commandId, bool enabled);
  void ClearItems() { rows_.clear(); }
  void SetItemEnabled(std::int32_t commandId, bool enabled);
  // The row under a window y, or -1.
  int ItemIndexAtY(int y) const;
  int HoveredRow() const { return hovered_; }
  const std::vector<TransMenuItem>& Items() const { return rows_; }

  static void Register();

 private:
  // The row pitch of the hit test and the window's height.
  static constexpr int kPitch = kMargin / 2 + kLineHeight;

  std::vector<TransMenuItem> rows_;
  TransBoxInfo box_;
  int hovered_ = -1;
};
