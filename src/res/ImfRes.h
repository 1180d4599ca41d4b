#pragma once
// The .imf file of a player character's layered sprite: for every layer, action and frame a drawing
// priority and an anchor point.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "res/Res.h"

struct ImfAction {
  std::vector<std::int32_t> priorities;  // one per frame
  std::vector<std::int32_t> anchorX;
  std::vector<std::int32_t> anchorY;
};

class CImfRes : public CRes {
 public:
  static constexpr int kMaxLayers = 15;
  static constexpr int kMaxActions = 104;

  CImfRes();
  CRes* Clone() override { return new CImfRes; }
  // A missing file fails without a message.
  bool Load(const char* path) override;

  // False, silently, for a version below 1.01 or a malformed file; the object is then unchanged.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // The first layer whose priority at the action and frame equals priority; -1 when none does or when
  // the layer numbered priority has no such action or frame.
  int GetLayerAtPriority(int priority, int action, int frame) const;
  // The anchor of a frame; (0, 0) outside the file.
  std::pair<std::int32_t, std::int32_t> GetAnchor(int layer, int action, int frame) const;
  int GetLayerCount() const { return static_cast<int>(layers.size()); }
  int GetActionCount(int layer) const;
  int GetFrameCount(int layer, int action) const;
  // -1 outside the file.
  int GetPriority(int layer, int action, int frame) const;
  int GetLongestFrameCount(int layer) const;
  // Checksums of the layers: for each layer the 32-bit wrapping sum of the priorities, anchor x and
  // anchor y of all its frames, then one more value, the sum over every layer. So the result holds
  // GetLayerCount() + 1 values; a file without layers gives the single total 0.
  std::vector<std::uint32_t> MakeChecksums() const;

  std::vector<std::vector<ImfAction>> layers;
  std::int32_t actionCounts[kMaxLayers];
  std::int32_t frameCounts[kMaxLayers][kMaxActions];

 private:
  const ImfAction* FindAction(int layer, int action) const;
};
