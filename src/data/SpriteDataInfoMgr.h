#pragma once
// CSpriteDataInfoMgr: the start-up singleton that holds the compiled-in frame counts and frame
// delays of known sprite action files (.act). Both tables are keyed by the bare action file name
// (code-page-949 bytes, compared byte by byte, no case folding) and hold one value per action slot
// (action * 8 + direction). The actors' animation asks them when it sets an action or plays one
// through once; an answer of 0 tells the caller to take the action file's own value.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "res/Singleton.h"

class CSpriteDataInfoMgr : public TSingleton<CSpriteDataInfoMgr> {
 public:
  using FrameCountMap = std::map<std::string, std::vector<std::int32_t>, std::less<>>;
  using FrameDelayMap = std::map<std::string, std::vector<float>, std::less<>>;

  // CreateInstance makes the one instance with empty tables; false when one exists already (it stays
  // as it is) or when memory runs out (no instance then).

  virtual ~CSpriteDataInfoMgr();

  // Fills the frame-count table, then the frame-delay table. False only when memory ran out on the
  // way; the rows inserted until then stay, and every other lookup answers 0.
  bool Init();
  void BuildFrameCounts();
  void BuildFrameDelays();

  // The value stored for `slot` in the row of `name`; 0 when the table has no such name or the slot
  // lies outside the row (negative, or at or past its length).
  std::int32_t GetFrameCount(std::string_view name, std::int32_t slot) const;
  float GetFrameDelay(std::string_view name, std::int32_t slot) const;
  // True when the frame-count table holds a count for (name, slot) and that count is not `value`.
  bool FrameCountDiffers(std::string_view name, std::int32_t slot, std::int32_t value) const;

  const FrameCountMap& FrameCounts() const { return frameCounts_; }
  const FrameDelayMap& FrameDelays() const { return frameDelays_; }

 private:
  CSpriteDataInfoMgr();
  CSpriteDataInfoMgr(const CSpriteDataInfoMgr&) = delete;
  CSpriteDataInfoMgr& operator=(const CSpriteDataInfoMgr&) = delete;
  friend class TSingleton<CSpriteDataInfoMgr>;
  bool InstanceReady() const { return initialized_; }

  bool initialized_ = false;
  // Declared in this order so that the destructor frees the delay table before the count table.
  FrameCountMap frameCounts_;
  FrameDelayMap frameDelays_;
};
