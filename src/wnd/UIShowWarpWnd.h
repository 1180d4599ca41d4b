#pragma once
// The place list (window 308): the warp destinations of packet 0x0ABF, one row per map by its display
// name ("Random" and "cancel" by message texts 212 and 218), for reading only: rows are not picked by
// clicks, and the close button closes the list. Message 34 appends a destination.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIListBox;

class UIShowWarpWnd : public UIFrameWnd {
 public:
  enum : int { kMsgAddPlace = 34 };  // (map name)

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIListBox* List() const { return m_listBox; }

  static void Register();

 private:
  UIListBox* m_listBox = nullptr;
};
