#pragma once
// The reason prompt for expelling a member (window 76): the leave prompt with its own label and a target
// (guild id, account id, character id) given by message 34. OK closes the prompt and sends the target and
// the reason to the game mode (message 111), which sends it only for the master or a holder of the expel
// right.
#include <cstdint>

#include "wnd/UIGuildLeaveReasonDescWnd.h"

class UIGuildBanReasonDescWnd : public UIGuildLeaveReasonDescWnd {
 public:
  static constexpr int kModeExpel = 111;
  static constexpr int kTextExpel = 524;

  void OnCreate(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const std::uint32_t* Target() const { return target_; }

 protected:
  void Confirm() override;
  int WindowId() const override;

 private:
  std::uint32_t target_[3] = {};
};
