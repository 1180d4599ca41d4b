#pragma once
// The playback bar's progress bar: the playback clock over the total length. A click sends the parent
// message 125 with the clicked place and the current place in per mille of the bar (replays shorter
// than the seek threshold take no clicks); resting the mouse on it shows the played share, and for a
// long replay the time under the mouse when it lies ahead, in the mode's balloon.
#include <cstdint>
#include <string>

#include "ui/UIBarGraph3.h"

class UIReplayBarGraph : public UIBarGraph4 {
 public:
  enum : int { kTextAhead = 1975, kTextPlayed = 1976 };
  static constexpr std::size_t kBalloonBytes = 259;

  void OnLBtnUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;

  // The balloon text for the mouse at x ("" when the values give none).
  std::string HoverText(int x) const;

  std::int32_t m_seekThreshold = 300000;
};
