#pragma once
// The stand-by window of the battleground entry queue (window 209): while the player waits in a queue,
// the queue's name, the persons it needs and the player's waiting number. Its cancel-waiting button
// (id 0) asks the server to take the player out of the queue; its close button (id 1) only closes the
// window. The entry-queue manager opens, fills and closes it.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UIEntryQueueStandByWnd : public UIFrameWnd {
 public:
  enum : int { kIdCancelWaiting = 0, kIdCloseWindow = 1 };
  static constexpr int kWidth = 280, kHeight = 120;

  // Builds the window at its size and centred place; the window manager calls it after construction.
  bool Init();
  // Stores the three values and shows them as the window's three lines.
  void SetInfo(const char* queueName, std::int32_t persons, std::int32_t waiting);

  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const std::string& QueueName() const { return queueName_; }
  std::int32_t Persons() const { return persons_; }
  std::int32_t Waiting() const { return waiting_; }
  UITextViewer* Viewer() const { return viewer_; }

  static void Register();

 private:
  std::string queueName_;
  std::int32_t persons_ = 0;
  std::int32_t waiting_ = 0;
  UITextViewer* viewer_ = nullptr;
  std::string lines_[3];
};
