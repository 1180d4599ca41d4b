#pragma once
// The entry request window of the battleground entry queue (window 210): when the battleground is ready
// it asks the player to enter, counting down from 20 seconds. OK (id 0) accepts, Cancel (id 1) and the
// end of the count-down decline; each sends the ready reply and closes this window and the stand-by
// window. The title bar's close button closes nothing.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIStaticText;
class UITextViewer;

class UIEntryQueueRequestWnd : public UIFrameWnd {
 public:
  enum : int { kIdAccept = 0, kIdDecline = 1 };
  static constexpr int kWidth = 300, kHeight = 250;
  static constexpr std::uint32_t kStepMs = 1000;
  static constexpr int kSeconds = 20;

  bool Init();

  void OnProcess() override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  std::uint32_t Elapsed() const { return elapsed_; }
  UITextViewer* Viewer() const { return viewer_; }
  UIStaticText* CountDown() const { return countDown_; }

  static void Register();

 private:
  UITextViewer* viewer_ = nullptr;
  UIStaticText* countDown_ = nullptr;
  std::uint32_t elapsed_ = 0;
  std::uint32_t lastDelta_ = 0;
  std::uint32_t lastStepTime_ = 0;
  bool stepped_ = false;  // whether a step was counted yet (the first pass always counts one)
};
