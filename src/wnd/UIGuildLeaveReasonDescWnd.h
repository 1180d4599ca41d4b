#pragma once
// The reason prompt for leaving the guild (window 75, 280 x 80): a label, an edit box of at most 39 bytes
// that takes the focus, and OK (Enter) and cancel. OK sends the reason to the game mode (message 110) and
// closes the prompt.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

class UIGuildLeaveReasonDescWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxReason = 39;
  static constexpr int kModeLeave = 110;
  static constexpr int kTextLeave = 523;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return edit_; }
  UIStaticText* Label() const { return label_; }

 protected:
  // OK pressed: the request with the typed reason.
  virtual void Confirm();
  virtual int WindowId() const;
  void Close() const;

  UIEditCtrl* edit_ = nullptr;
  UIStaticText* label_ = nullptr;
};
