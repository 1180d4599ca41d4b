#pragma once
// The clock wipe drawn over a square icon while a cooldown or a timed status runs: a fan of eight
// triangles around the icon's centre, one per 45-degree sector, sweeping clockwise from twelve o'clock.
// A slot overlay (mode 0, translucent black) covers the part of the cooldown still to run, so the
// uncovered part grows; a status-icon overlay (mode 1, translucent white) covers the part already
// elapsed and, in the last minute of its status, starts again as a one-minute countdown in orange.
// The fan is rebuilt from scratch at every draw into the overlay's own 24 screen vertices.
#include <cstdint>

#include "render/RenderPrimitive.h"

class CCooldownDisplay {
 public:
  enum Mode : int { kSlotOverlay = 0, kStatusOverlay = 1 };
  static constexpr int kMaxVertices = 24;
  static constexpr std::uint32_t kSlotColour = 0xAA000000u;
  static constexpr std::uint32_t kStatusColour = 0xAAFFFFFFu;
  static constexpr std::uint32_t kLastMinuteColour = 0xAAFF6633u;
  static constexpr std::uint32_t kLastMinuteMs = 60000;

  // x, y: a slot overlay's icon corner in its window, a status overlay's icon centre on the screen.
  CCooldownDisplay(int slot, int x, int y, std::uint32_t totalMs, std::uint32_t startTime,
                   std::uint32_t elapsedAtStart, int mode);

  // Brings the sweep up to the clock and builds the fan around (cx, cy) with the half sizes; false when
  // nothing is to be drawn (a position not above 0, a transparent colour, no total time).
  bool Build(int cx, int cy, int halfWidth, int halfHeight, std::uint32_t clock);
  // Every built vertex moved by (dx, dy).
  void Translate(float dx, float dy);

  const TLVertex* Vertices() const { return vertices_; }
  int VertexCount() const { return vertexCount_; }
  int Sector() const { return sector_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  void SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int Slot() const { return slot_; }
  std::uint32_t Colour() const { return colour_; }
  std::uint32_t TotalMs() const { return totalMs_; }
  bool Switched() const { return switched_; }

 private:
  // One sector's moving edge: the coordinate the sweep starts from on the edge's axis, where it is now,
  // the half size it runs over and whether it runs toward larger coordinates.
  struct SectorEdge {
    bool recorded = false;
    float base = 0.0f;
    float current = 0.0f;
    int half = 0;
    bool towardLarger = true;
  };
  // The elapsed time at the clock (mode 1 switching to the last-minute countdown once).
  std::uint32_t Elapsed(std::uint32_t clock);

  SectorEdge edges_[8];
  int sector_ = 0;
  int vertexCount_ = kMaxVertices;
  float sectorAngle_ = 0.0f;
  std::uint32_t totalMs_ = 0;
  std::uint32_t startTime_ = 0;
  std::uint32_t elapsedAtStart_ = 0;
  bool switched_ = false;
  int mode_ = kSlotOverlay;
  TLVertex vertices_[kMaxVertices];
  int x_ = 0, y_ = 0;
  int slot_ = 0;
  std::uint32_t colour_ = kSlotColour;
};
