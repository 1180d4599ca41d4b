#pragma once
// The making result window (window 81): an item's name with the success or failure texts; message 40
// (item id, success) fills it, any button closes it. Nothing in the game opens it yet.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIMakeTargetResultWnd : public UIFrameWnd {
 public:
  enum : int { kMsgResult = 40 };  // (item id, non-zero: success)

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  std::int32_t ItemId() const { return m_itemId; }
  bool Succeeded() const { return m_success != 0; }

  static void Register();

 private:
  std::int32_t m_itemId = 0;
  std::uint8_t m_success = 0;
};
