#include "res/ImfRes.h"

#include <algorithm>
#include <cstring>

#include "math/SpanReader.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {
CImfRes g_imfPrototype;
CResTypeRegistration g_imfType("imf", &g_imfPrototype);
}  // namespace

CImfRes::CImfRes() {
  std::memset(actionCounts, 0, sizeof actionCounts);
  std::memset(frameCounts, 0, sizeof frameCounts);
}

bool CImfRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) return false;
  return LoadFromMemory(file.Data(), file.GetSize());
}

bool CImfRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  SpanReader in(data, size);
  float version = 0.0f;
  std::int32_t lastLayer = -1;
  if (!in.Read(version) || !(version >= 1.01f)) return false;
  if (!in.Skip(4) || !in.Read(lastLayer)) return false;
  if (lastLayer >= kMaxLayers) return false;
  const int layerCount = lastLayer < 0 ? 0 : lastLayer + 1;

  std::vector<std::vector<ImfAction>> next(layerCount);
  std::int32_t nextActions[kMaxLayers] = {};
  std::int32_t nextFrames[kMaxLayers][kMaxActions] = {};
  // Counts below 0 are kept as read and read nothing (no actions, no frames); counts past the fixed
  // arrays are refused.
  for (int l = 0; l < layerCount; ++l) {
    std::int32_t actions = 0;
    if (!in.Read(actions) || actions > kMaxActions || !in.Fits(std::max(actions, 0), 4)) return false;
    nextActions[l] = actions;
    next[l].resize(static_cast<std::size_t>(std::max(actions, 0)));
    for (int a = 0; a < actions; ++a) {
      std::int32_t frames = 0;
      if (!in.Read(frames) || !in.Fits(std::max(frames, 0), 12)) return false;
      nextFrames[l][a] = frames;
      ImfAction& act = next[l][a];
      const std::size_t n = static_cast<std::size_t>(std::max(frames, 0));
      act.priorities.resize(n);
      act.anchorX.resize(n);
      act.anchorY.resize(n);
      for (int f = 0; f < frames; ++f) {
        in.Read(act.priorities[f]);
        in.Read(act.anchorX[f]);
        in.Read(act.anchorY[f]);
      }
    }
  }
  layers = std::move(next);
  std::memcpy(actionCounts, nextActions, sizeof actionCounts);
  std::memcpy(frameCounts, nextFrames, sizeof frameCounts);
  return true;
}

const ImfAction* CImfRes::FindAction(int layer, int action) const {
  if (static_cast<unsigned>(layer) >= layers.size()) return nullptr;
  const auto& actions = layers[layer];
  return static_cast<unsigned>(action) < actions.size() ? &actions[action] : nullptr;
}

int CImfRes::GetLayerAtPriority(int priority, int action, int frame) const {
  const ImfAction* own = FindAction(priority, action);
  if (!own || static_cast<unsigned>(frame) >= own->priorities.size()) return -1;
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const ImfAction* a = FindAction(static_cast<int>(l), action);
    if (a && static_cast<unsigned>(frame) < a->priorities.size() && a->priorities[frame] == priority) {
      return static_cast<int>(l);
    }
  }
  return -1;
}

std::pair<std::int32_t, std::int32_t> CImfRes::GetAnchor(int layer, int action, int frame) const {
  const ImfAction* a = FindAction(layer, action);
  if (!a || static_cast<unsigned>(frame) >= a->anchorX.size()) return {0, 0};
  return {a->anchorX[frame], a->anchorY[frame]};
}

int CImfRes::GetActionCount(int layer) const {
  return static_cast<unsigned>(layer) < layers.size() ? static_cast<int>(layers[layer].size()) : -1;
}

int CImfRes::GetFrameCount(int layer, int action) const {
  const ImfAction* a = FindAction(layer, action);
  return a ? static_cast<int>(a->priorities.size()) : -1;
}

int CImfRes::GetPriority(int layer, int action, int frame) const {
  const ImfAction* a = FindAction(layer, action);
  if (!a || static_cast<unsigned>(frame) >= a->priorities.size()) return -1;
  return a->priorities[frame];
}

int CImfRes::GetLongestFrameCount(int layer) const {
  if (static_cast<unsigned>(layer) >= layers.size()) return -1;
  int longest = 0;
  for (const auto& a : layers[layer]) longest = std::max(longest, static_cast<int>(a.priorities.size()));
  return longest;
}

std::vector<std::uint32_t> CImfRes::MakeChecksums() const {
  std::vector<std::uint32_t> sums(layers.size() + 1, 0);
  for (std::size_t l = 0; l < layers.size(); ++l) {
    std::uint32_t sum = 0;  // unsigned: the sum wraps instead of overflowing
    for (const ImfAction& a : layers[l]) {
      const std::size_t frames = std::min({a.priorities.size(), a.anchorX.size(), a.anchorY.size()});
      for (std::size_t f = 0; f < frames; ++f) {
        sum += static_cast<std::uint32_t>(a.priorities[f]) + static_cast<std::uint32_t>(a.anchorX[f]) +
               static_cast<std::uint32_t>(a.anchorY[f]);
      }
    }
    sums[l] = sum;
    sums.back() += sum;
  }
  return sums;
}
