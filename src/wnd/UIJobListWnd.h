#pragma once
// The job list window of a registered recruitment (window 170): one check box per wanted job of
// BookingJobSet; OK sends the changed jobs (0x0808) when at least one stays ticked.
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

class UICheckBox;
struct WindowInfoRecord;

class UIJobListWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 152, kHeight = 199;
  static constexpr std::uint16_t kChangeRequest = 0x0808;
  enum : int { kIdOk = 169, kIdClose = 186 };
  enum : int { kTextNoneTicked = 1767 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The check boxes made anew from BookingJobSet.
  void BuildJobChecks();
  // The box of each entry of BookingJobSet in order (null for an entry without one).
  const std::vector<UICheckBox*>& Boxes() const { return m_boxes; }

  static void Register();

 private:
  void SendChange();

  std::vector<UICheckBox*> m_boxes;
  WindowInfoRecord* m_info = nullptr;
};
