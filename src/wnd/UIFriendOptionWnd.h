#pragma once
// The friend options (window 68, the messenger's side window on its friend tab): three check boxes for
// the whisper options (a whisper window for every whisper, for whispers from friends, a sound when one
// opens), kept in the client state. Its place is kept in its record.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UICheckBox;
struct WindowInfoRecord;

class UIFriendOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kTextTitle = 355, kTextEveryWhisper = 361, kTextFriendWhisper = 359, kTextSound = 362;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UICheckBox* Box(int k) const { return k >= 0 && k < 3 ? boxes_[k] : nullptr; }

  static void Register();

 private:
  UICheckBox* boxes_[3] = {};
  WindowInfoRecord* record_ = nullptr;
};
