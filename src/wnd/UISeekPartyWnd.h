#pragma once
// The party booking registration window (window 164), open while the player's recruitment is
// registered: the level range in the title, a small animation and the time since the registration. The
// cancel button (186) asks the server to remove the recruitment (0x0806); the server's reply closes the
// window. The rewrite button (269) opens the job list window (170) to change the wanted jobs.
#include <cstdint>
#include <map>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
struct WindowInfoRecord;

// The jobs of the player's registered recruitment: job code -> selected flag, at most six, in code order.
std::map<std::int16_t, std::uint8_t>& BookingJobSet();

class UISeekPartyWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 152, kHeight = 199;
  static constexpr int kStepMs = 1000;
  static constexpr int kTypeCount = 5;
  static constexpr std::uint16_t kCancelRequest = 0x0806;
  enum : int { kIdCancel = 186, kIdMinimise = 187, kIdRewrite = 269 };
  enum : int { kTextTitle = 1754 };

  UISeekPartyWnd();

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The registered jobs: the codes in order up to the first negative one, at most six, each selected.
  static void SetRegisteredJobs(const std::int16_t* codes);
  // The frame counts of the animation types.
  static int FrameCount(int type);

  int AnimationType() const { return m_type; }
  void SetAnimationType(int type) { m_type = type >= 0 && type < kTypeCount ? type : 0; }
  int Frame() const { return m_frame; }
  std::uint32_t ElapsedMs() const { return m_elapsed; }

  static void Register();

 private:
  int m_type = 0;
  int m_frame = 1;
  std::uint32_t m_elapsed = 0;
  std::uint32_t m_lastStep = 0;
  bool m_stepped = false;
  bool m_minimised = false;
  int m_savedHeight = kHeight;
  UIBitmapButton* m_cancel = nullptr;
  UIBitmapButton* m_rewrite = nullptr;
  WindowInfoRecord* m_info = nullptr;
};
