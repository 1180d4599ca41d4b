#pragma once
// A small palette-index canvas for drawing the sample sprites: filled polygons, discs, rings, arcs and
// thick lines sampled at pixel centres, a one-pixel outline around what was drawn, and stamping one
// canvas onto another. Index 0 is transparent.
#include <cstdint>
#include <vector>

namespace sampledata {

struct Point {
  float x = 0, y = 0;
};

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t At(int x, int y) const;
  void Set(int x, int y, std::uint8_t index);
  const std::vector<std::uint8_t>& Indexes() const { return pixels_; }

  // Even-odd fill of a closed polygon.
  void FillPolygon(const std::vector<Point>& points, std::uint8_t index);
  void FillEllipse(float cx, float cy, float rx, float ry, std::uint8_t index);
  // The band between two radii, limited to the angles from `fromDeg` going clockwise on screen by
  // `spanDeg` (360: the whole ring). Angle 0 points right, 90 down.
  void FillArc(float cx, float cy, float innerR, float outerR, float fromDeg, float spanDeg,
               std::uint8_t index);
  void FillLine(float x0, float y0, float x1, float y1, float width, std::uint8_t index);
  void FillRect(float left, float top, float right, float bottom, std::uint8_t index);
  // Recolours the drawn pixels of rows top..bottom-1 (pixel rows) with `index`.
  void RecolourRows(int top, int bottom, std::uint8_t from, std::uint8_t to);
  // Every transparent pixel that touches a drawn pixel side by side becomes `index`.
  void Outline(std::uint8_t index);
  // Copies the drawn pixels of `other` onto this canvas, moved by (dx, dy).
  void Stamp(const PixelCanvas& other, int dx = 0, int dy = 0);
  int DrawnCount() const;

 private:
  template <typename Inside>
  void FillWhere(Inside inside, std::uint8_t index);

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

// A point at a distance and an angle (degrees, clockwise on screen from the right) from a centre.
Point Polar(float cx, float cy, float radius, float deg);
// The points rotated about a centre by `deg` degrees (clockwise on screen).
std::vector<Point> Rotated(const std::vector<Point>& points, float cx, float cy, float deg);
std::vector<Point> Moved(const std::vector<Point>& points, float dx, float dy);

}  // namespace sampledata
