#include "wnd/CooldownDisplay.h"

#include <bit>
#include <cmath>

namespace {

// The depth and reciprocal depth of the fan's vertices: just in front of everything.
constexpr float kFanZ = std::bit_cast<float>(0x358637BDu);    // 0.000001
constexpr float kFanRhw = std::bit_cast<float>(0x3F7FFFEFu);  // 0.999999
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kSectorDegrees = 45.0f;
// Sectors 0, 3, 4 and 7 run along the top and bottom edges (their moving coordinate is x); the others
// along the sides (y).
constexpr bool kAlongX[8] = {true, false, false, true, true, false, false, true};

struct FanPoint {
  float x, y;
};

}  // namespace

CCooldownDisplay::CCooldownDisplay(int slot, int x, int y, std::uint32_t totalMs, std::uint32_t startTime,
                                   std::uint32_t elapsedAtStart, int mode)
    : totalMs_(totalMs),
      startTime_(startTime),
      elapsedAtStart_(elapsedAtStart),
      mode_(mode),
      x_(x),
      y_(y),
      slot_(slot),
      colour_(mode == kStatusOverlay ? kStatusColour : kSlotColour) {
  for (TLVertex& v : vertices_) v = TLVertex{0, 0, 0, 0, 0, 0, 0, 0};
}

std::uint32_t CCooldownDisplay::Elapsed(std::uint32_t clock) {
  std::uint32_t elapsed = clock + elapsedAtStart_ - startTime_;
  // A status overlay starts again as a one-minute countdown once a minute or less is left: the fan
  // restarts at the fraction of the minute already gone and completes when the status ends.
  if (mode_ == kStatusOverlay && !switched_ && totalMs_ - elapsed <= kLastMinuteMs) {
    switched_ = true;
    elapsedAtStart_ = elapsed - totalMs_ + kLastMinuteMs;
    totalMs_ = kLastMinuteMs;
    startTime_ = clock;
    sectorAngle_ = 0.0f;
    colour_ = kLastMinuteColour;
    elapsed = elapsedAtStart_;
  }
  return elapsed;
}

bool CCooldownDisplay::Build(int cx, int cy, int halfWidth, int halfHeight, std::uint32_t clock) {
  if (x_ <= 0 || y_ <= 0 || (colour_ >> 24) == 0) return false;
  const std::uint32_t elapsed = Elapsed(clock);
  if (totalMs_ == 0) return false;  // a cooldown that carries no total draws nothing

  // The sector the sweep is in, and what is left of it.
  const float angle =
      elapsed == 0 ? 0.0f : static_cast<float>(elapsed) / static_cast<float>(totalMs_) * 360.0f;
  sector_ = 7;
  for (int k = 0; k < 7; ++k) {
    if (angle < kSectorDegrees * static_cast<float>(k + 1)) {
      sector_ = k;
      break;
    }
  }
  vertexCount_ = mode_ == kStatusOverlay ? 3 * (sector_ + 1) : 3 * (8 - sector_);
  sectorAngle_ = 90.0f - (angle - kSectorDegrees * static_cast<float>(sector_));

  // The border points clockwise from twelve o'clock (y grows downward); P8 is P0 again.
  const float c[2] = {static_cast<float>(cx), static_cast<float>(cy)};
  const float left = c[0] - static_cast<float>(halfWidth), right = c[0] + static_cast<float>(halfWidth);
  const float top = c[1] - static_cast<float>(halfHeight), bottom = c[1] + static_cast<float>(halfHeight);
  const FanPoint p[9] = {{c[0], top},    {right, top}, {right, c[1]}, {right, bottom}, {c[0], bottom},
                         {left, bottom}, {left, c[1]}, {left, top},   {c[0], top}};

  auto put = [this](int n, const FanPoint& at) {
    TLVertex& v = vertices_[n];
    v.x = at.x;
    v.y = at.y;
    v.z = kFanZ;
    v.rhw = kFanRhw;
    v.diffuse = colour_;
    v.specular = 0;
    v.u = 0.0f;
    v.v = 0.0f;
  };
  // Mode 1 grows: triangle k is (C, P(k), P(k+1)). Mode 0 shrinks: its triangles run in reverse sector
  // order, triangle j being (C, P(8-j), P(7-j)). Either way the moving vertex of sector k is a third
  // vertex, sitting at P(k+1) (mode 1) or P(k) (mode 0) until the sweep moves it.
  for (int t = 0; t < 8; ++t) {
    const FanPoint& second = mode_ == kStatusOverlay ? p[t] : p[8 - t];
    const FanPoint& third = mode_ == kStatusOverlay ? p[t + 1] : p[7 - t];
    put(3 * t, FanPoint{c[0], c[1]});
    put(3 * t + 1, second);
    put(3 * t + 2, third);
  }
  for (int k = 0; k < 8; ++k) {
    SectorEdge& edge = edges_[k];
    if (edge.recorded) continue;
    const int axis = kAlongX[k] ? 0 : 1;
    const float from = axis == 0 ? p[k].x : p[k].y;
    const float to = axis == 0 ? p[k + 1].x : p[k + 1].y;
    edge = SectorEdge{true, from, from, axis == 0 ? halfWidth : halfHeight, to > from};
  }

  // The moving coordinate of the current sector's edge: where the sweep ray meets the border.
  SectorEdge& edge = edges_[sector_];
  float moving = edge.base;
  if (totalMs_ > elapsed) {
    const float run = static_cast<float>(edge.half) / std::tan(sectorAngle_ * kDegreesToRadians);
    moving = edge.towardLarger ? edge.base + run : edge.base - run;
  }
  edge.current = moving;
  // The edge's other coordinate is the same at both of its ends.
  TLVertex& v = vertices_[mode_ == kStatusOverlay ? 3 * sector_ + 2 : 3 * (7 - sector_) + 2];
  v.x = kAlongX[sector_] ? moving : p[sector_].x;
  v.y = kAlongX[sector_] ? p[sector_].y : moving;
  return true;
}

void CCooldownDisplay::Translate(float dx, float dy) {
  for (TLVertex& v : vertices_) {
    v.x += dx;
    v.y += dy;
  }
}
