#include "PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace sampledata {

namespace {
constexpr float kPi = 3.14159265358979f;
}

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0) {}

std::uint8_t PixelCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void PixelCanvas::Set(int x, int y, std::uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = index;
}

template <typename Inside>
void PixelCanvas::FillWhere(Inside inside, std::uint8_t index) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) Set(x, y, index);
    }
  }
}

void PixelCanvas::FillPolygon(const std::vector<Point>& pts, std::uint8_t index) {
  if (pts.size() < 3) return;
  FillWhere(
      [&](float px, float py) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Point& a = pts[i];
          const Point& b = pts[j];
          if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
      },
      index);
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, std::uint8_t index) {
  FillWhere(
      [&](float px, float py) {
        const float dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
      },
      index);
}

void PixelCanvas::FillArc(float cx, float cy, float innerR, float outerR, float fromDeg, float spanDeg,
                          std::uint8_t index) {
  FillWhere(
      [&](float px, float py) {
        const float dx = px - cx, dy = py - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r < innerR || r > outerR) return false;
        if (spanDeg >= 360.0f) return true;
        float a = std::atan2(dy, dx) * 180.0f / kPi - fromDeg;
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        return a <= spanDeg;
      },
      index);
}

void PixelCanvas::FillLine(float x0, float y0, float x1, float y1, float width, std::uint8_t index) {
  const float half = width / 2.0f;
  const float vx = x1 - x0, vy = y1 - y0;
  const float len2 = vx * vx + vy * vy;
  FillWhere(
      [&](float px, float py) {
        float t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float dx = px - (x0 + t * vx), dy = py - (y0 + t * vy);
        return dx * dx + dy * dy <= half * half;
      },
      index);
}

void PixelCanvas::FillRect(float left, float top, float right, float bottom, std::uint8_t index) {
  FillWhere([&](float px, float py) { return px >= left && px < right && py >= top && py < bottom; }, index);
}

void PixelCanvas::RecolourRows(int top, int bottom, std::uint8_t from, std::uint8_t to) {
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) == from) Set(x, y, to);
    }
  }
}

void PixelCanvas::Outline(std::uint8_t index) {
  std::vector<std::uint8_t> out = pixels_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) != 0) continue;
      if (At(x - 1, y) || At(x + 1, y) || At(x, y - 1) || At(x, y + 1))
        out[static_cast<std::size_t>(y) * width_ + x] = index;
    }
  }
  pixels_ = std::move(out);
}

void PixelCanvas::Stamp(const PixelCanvas& other, int dx, int dy) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) {
      if (std::uint8_t v = other.At(x, y)) Set(x + dx, y + dy, v);
    }
  }
}

int PixelCanvas::DrawnCount() const {
  return static_cast<int>(
      std::count_if(pixels_.begin(), pixels_.end(), [](std::uint8_t v) { return v != 0; }));
}

Point Polar(float cx, float cy, float radius, float deg) {
  const float a = deg * kPi / 180.0f;
  return {cx + radius * std::cos(a), cy + radius * std::sin(a)};
}

std::vector<Point> Rotated(const std::vector<Point>& points, float cx, float cy, float deg) {
  const float a = deg * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) {
    const float x = p.x - cx, y = p.y - cy;
    out.push_back({cx + c * x - s * y, cy + s * x + c * y});
  }
  return out;
}

std::vector<Point> Moved(const std::vector<Point>& points, float dx, float dy) {
  std::vector<Point> out = points;
  for (Point& p : out) p.x += dx, p.y += dy;
  return out;
}

}  // namespace sampledata
