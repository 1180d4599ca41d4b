#include "SampleCursors.h"

#include <cmath>

#include "writers/SpriteWriters.h"

namespace sampledata {

namespace {

constexpr int kSize = 32;
// The centre of the centred cursors: the middle of pixel (16, 16).
constexpr float kC = 16.5f;

// Draws one part on a canvas of its own, rings it with black and lays it over `c`: parts drawn one
// after another keep a black line between them (the fingers of a hand, the guard of a sword).
template <typename Draw>
void Part(PixelCanvas& c, Draw draw) {
  PixelCanvas p(kSize, kSize);
  draw(p);
  p.Outline(kBlack);
  c.Stamp(p);
}

const std::vector<Point> kArrow = {{1, 1},         {1, 19.5f},    {5.2f, 15.3f}, {8.3f, 22},
                                   {11.2f, 20.7f}, {8.2f, 14.2f}, {14.5f, 13.5f}};

SampleCursor Arrow() {
  SampleCursor s{"arrow", 1, 1, {}};
  PixelCanvas c(kSize, kSize);
  Part(c, [](PixelCanvas& p) { p.FillPolygon(kArrow, kWhite); });
  s.frames.push_back(c);
  return s;
}

// An arrow with a speech bubble whose three dots appear one after another (played once).
SampleCursor Talk() {
  SampleCursor s{"arrow with a speech bubble", 1, 1, {}};
  for (int k = 0; k < 4; ++k) {
    PixelCanvas c(kSize, kSize);
    Part(c, [](PixelCanvas& p) { p.FillPolygon(kArrow, kWhite); });
    Part(c, [](PixelCanvas& p) {
      p.FillEllipse(23.2f, 8.5f, 7.8f, 6.0f, kWhite);
      p.FillPolygon({{17, 12}, {21, 13.5f}, {15.5f, 17.5f}}, kWhite);
    });
    for (int d = 0; d < k; ++d)
      c.FillEllipse(19.5f + 3.8f * static_cast<float>(d), 8.5f, 1.3f, 1.3f, kDarkGrey);
    s.frames.push_back(c);
  }
  return s;
}

// A gloved hand pointing up with its index finger; the pressed frame lowers it by one pixel, which
// keeps the finger's outline on the hot spot.
PixelCanvas PointingHand(float dy) {
  PixelCanvas c(kSize, kSize);
  for (float x : {13.8f, 17.8f, 21.6f}) {
    Part(c, [&](PixelCanvas& p) { p.FillLine(x, 13.5f + dy, x, 18 + dy, 4.2f, kWhite); });
  }
  Part(c, [&](PixelCanvas& p) {
    p.FillRect(7.5f, 15.5f + dy, 24, 24 + dy, kWhite);
    p.FillEllipse(15.75f, 23.5f + dy, 8.25f, 3.5f, kWhite);
  });
  Part(c, [&](PixelCanvas& p) { p.FillLine(8.5f, 20 + dy, 3.5f, 14.5f + dy, 4.2f, kWhite); });
  Part(c, [&](PixelCanvas& p) { p.FillLine(9.5f, 3.2f + dy, 9.5f, 17 + dy, 4.6f, kWhite); });
  Part(c, [&](PixelCanvas& p) { p.FillRect(8.5f, 25 + dy, 23, 28.5f + dy, kBlue); });
  return c;
}

SampleCursor PointHand() {
  SampleCursor s{"pointing hand", 9, 1, {}};
  s.frames.push_back(PointingHand(0));
  s.frames.push_back(PointingHand(1));
  return s;
}

// A ring closing in on the clicked spot.
SampleCursor GroundMarker() {
  SampleCursor s{"closing ring", 16, 16, {}};
  for (float r : {13.0f, 10.0f, 7.0f, 4.0f}) {
    PixelCanvas c(kSize, kSize);
    Part(c, [&](PixelCanvas& p) { p.FillArc(kC, kC, r - 2.2f, r, 0, 360, kWhite); });
    Part(c, [](PixelCanvas& p) { p.FillEllipse(kC, kC, 1.4f, 1.4f, kWhite); });
    s.frames.push_back(c);
  }
  return s;
}

// Two curved arrows chasing each other round the centre.
SampleCursor Rotate() {
  SampleCursor s{"two arrows turning round", 16, 16, {}};
  for (int k = 0; k < 8; ++k) {
    PixelCanvas c(kSize, kSize);
    for (int i = 0; i < 2; ++i) {
      const float a0 = static_cast<float>(k) * 22.5f + static_cast<float>(i) * 180.0f, a1 = a0 + 115.0f;
      Part(c, [&](PixelCanvas& p) {
        p.FillArc(kC, kC, 8.0f, 11.5f, a0, 117.0f, kGold);
        p.FillPolygon({Polar(kC, kC, 5.5f, a1), Polar(kC, kC, 14.0f, a1), Polar(kC, kC, 9.75f, a1 + 30.0f)},
                      kGold);
      });
    }
    Part(c, [](PixelCanvas& p) { p.FillEllipse(kC, kC, 1.5f, 1.5f, kLightGrey); });
    s.frames.push_back(c);
  }
  return s;
}

// A sword pointing up and to the left with its tip on the hot spot; the second frame glints.
SampleCursor Sword() {
  SampleCursor s{"sword", 1, 1, {}};
  const float r = std::sqrt(0.5f);
  auto at = [&](float t, float side) { return Point{1.2f + (t + side) * r, 1.2f + (t - side) * r}; };
  for (int k = 0; k < 2; ++k) {
    PixelCanvas c(kSize, kSize);
    Part(c, [&](PixelCanvas& p) {
      p.FillPolygon({at(0, 0), at(4, 2), at(21, 2), at(21, -2), at(4, -2)}, kLightGrey);
      p.FillPolygon({at(0, 0), at(4, -2), at(21, -2), at(21, 0)}, kWhite);
    });
    Part(c, [&](PixelCanvas& p) {
      p.FillPolygon({at(21, -6.5f), at(21, 6.5f), at(23.5f, 6.5f), at(23.5f, -6.5f)}, kGold);
    });
    Part(c, [&](PixelCanvas& p) {
      const Point a = at(23.5f, 0), b = at(29, 0);
      p.FillLine(a.x, a.y, b.x, b.y, 3.0f, kBrown);
    });
    Part(c, [&](PixelCanvas& p) {
      const Point m = at(30.3f, 0);
      p.FillEllipse(m.x, m.y, 2.2f, 2.2f, kGold);
    });
    if (k == 1) {
      const Point g = at(11, 0);
      c.FillLine(g.x - 3, g.y, g.x + 3, g.y, 1.2f, kWhite);
      c.FillLine(g.x, g.y - 3, g.x, g.y + 3, 1.2f, kWhite);
    }
    s.frames.push_back(c);
  }
  return s;
}

// An hourglass whose sand runs down.
SampleCursor Hourglass() {
  SampleCursor s{"hourglass", 16, 16, {}};
  const std::vector<Point> glass = {{9.5f, 6}, {23.5f, 6}, {18, 16.5f}, {23.5f, 27}, {9.5f, 27}, {15, 16.5f}};
  for (int k = 0; k < 4; ++k) {
    PixelCanvas c(kSize, kSize);
    Part(c, [&](PixelCanvas& p) {
      p.FillPolygon(glass, kPaleBlue);
      p.RecolourRows(7 + 3 * k, 16, kPaleBlue, kSand);
      p.RecolourRows(27 - 3 * k, 27, kPaleBlue, kSand);
      if (k == 1 || k == 2) p.FillLine(kC, 16, kC, static_cast<float>(27 - 3 * k), 1.0f, kSand);
    });
    Part(c, [](PixelCanvas& p) { p.FillRect(7, 3, 26, 6.5f, kBrown); });
    Part(c, [](PixelCanvas& p) { p.FillRect(7, 26.5f, 26, 30, kBrown); });
    s.frames.push_back(c);
  }
  return s;
}

// A three-armed whirl turning.
SampleCursor Portal() {
  SampleCursor s{"blue whirl", 16, 16, {}};
  for (int k = 0; k < 8; ++k) {
    PixelCanvas c(kSize, kSize);
    Part(c, [&](PixelCanvas& p) {
      for (int arm = 0; arm < 3; ++arm) {
        for (int i = 0; i <= 25; ++i) {
          const float t = static_cast<float>(i) / 25.0f;
          const Point q =
              Polar(kC, kC, 2.0f + 11.0f * t, static_cast<float>(k * 15 + arm * 120) + t * 300.0f);
          const float dot = 0.9f + 1.3f * t;
          p.FillEllipse(q.x, q.y, dot, dot, t < 0.35f ? kWhite : t < 0.7f ? kLightBlue : kBlue);
        }
      }
    });
    s.frames.push_back(c);
  }
  return s;
}

// Four arrows pointing away from the centre.
SampleCursor Move() {
  SampleCursor s{"four-way arrows", 16, 16, {}};
  PixelCanvas c(kSize, kSize);
  Part(c, [](PixelCanvas& p) {
    p.FillRect(14.8f, 8, 18.2f, 25, kWhite);
    p.FillRect(8, 14.8f, 25, 18.2f, kWhite);
    const std::vector<Point> head = {{kC, 2.5f}, {11, 9}, {22, 9}};
    for (int i = 0; i < 4; ++i) p.FillPolygon(Rotated(head, kC, kC, 90.0f * static_cast<float>(i)), kWhite);
  });
  Part(c, [](PixelCanvas& p) { p.FillEllipse(kC, kC, 1.5f, 1.5f, kGold); });
  s.frames.push_back(c);
  return s;
}

// A gloved hand closing into a fist.
SampleCursor Grab() {
  SampleCursor s{"hand closing", 16, 19, {}};
  const float lengths[3] = {9.0f, 5.5f, 2.0f};
  for (int k = 0; k < 3; ++k) {
    PixelCanvas c(kSize, kSize);
    for (float x : {10.5f, 14.5f, 18.5f, 22.5f}) {
      const float spread = k == 0 ? (x - kC) * 0.3f : 0.0f;
      Part(c, [&](PixelCanvas& p) { p.FillLine(x, 16, x + spread, 16 - lengths[k], 3.8f, kWhite); });
    }
    Part(c, [](PixelCanvas& p) {
      p.FillRect(8.5f, 15, 24.5f, 20, kWhite);
      p.FillEllipse(kC, 19.5f, 8.0f, 6.0f, kWhite);
    });
    Part(c, [&](PixelCanvas& p) {
      const Point tips[3] = {{3.5f, 15.5f}, {6.0f, 16.0f}, {12.0f, 16.5f}};
      p.FillLine(9, 20.5f, tips[k].x, tips[k].y, 4.0f, kWhite);
    });
    Part(c, [](PixelCanvas& p) { p.FillRect(10, 25, 23, 29.5f, kBlue); });
    s.frames.push_back(c);
  }
  return s;
}

// A pale ring with four diamonds turning slowly: a skill waits for a place or a target.
SampleCursor SkillNoTarget() {
  SampleCursor s{"pale ring with diamonds", 16, 16, {}};
  for (int k = 0; k < 4; ++k) {
    PixelCanvas c(kSize, kSize);
    Part(c, [](PixelCanvas& p) { p.FillArc(kC, kC, 10.0f, 11.8f, 0, 360, kLightGrey); });
    for (int i = 0; i < 4; ++i) {
      const Point m = Polar(kC, kC, 10.9f, static_cast<float>(k) * 22.5f + static_cast<float>(i) * 90.0f);
      Part(c, [&](PixelCanvas& p) {
        p.FillPolygon({{m.x, m.y - 3}, {m.x + 3, m.y}, {m.x, m.y + 3}, {m.x - 3, m.y}}, kPaleBlue);
      });
    }
    Part(c, [](PixelCanvas& p) { p.FillEllipse(kC, kC, 1.4f, 1.4f, kLightGrey); });
    s.frames.push_back(c);
  }
  return s;
}

// A red crosshair that pulses: a skill aimed at the target under the pointer.
SampleCursor SkillTarget() {
  SampleCursor s{"red crosshair", 16, 16, {}};
  for (float r : {9.0f, 10.0f, 11.0f, 10.0f}) {
    PixelCanvas c(kSize, kSize);
    Part(c, [&](PixelCanvas& p) {
      p.FillArc(kC, kC, r - 1.7f, r, 0, 360, kRed);
      for (int i = 0; i < 4; ++i) {
        const Point a = Polar(kC, kC, 4.5f, 90.0f * static_cast<float>(i));
        const Point b = Polar(kC, kC, 14.2f, 90.0f * static_cast<float>(i));
        p.FillLine(a.x, a.y, b.x, b.y, 2.0f, kRed);
      }
    });
    Part(c, [](PixelCanvas& p) { p.FillEllipse(kC, kC, 1.5f, 1.5f, kGold); });
    s.frames.push_back(c);
  }
  return s;
}

// Half of n, rounded away from zero: the reader moves a stored centre offset by this much.
int HalfUp(int n) {
  return n / 2 + n % 2;
}

}  // namespace

std::vector<SampleCursor> DrawCursors() {
  return {Arrow(),     Talk(),   PointHand(), GroundMarker(), Rotate(),        Sword(),
          Hourglass(), Portal(), Move(),      Grab(),         SkillNoTarget(), SkillTarget()};
}

std::array<std::uint8_t, 1024> CursorPalette() {
  static const std::uint8_t kRgb[kColourCount][3] = {
      {255, 0, 255},   {8, 8, 12},     {255, 255, 255}, {200, 200, 208}, {150, 150, 160}, {80, 80, 90},
      {240, 200, 64},  {176, 128, 32}, {224, 40, 40},   {128, 16, 16},   {48, 96, 208},   {112, 176, 255},
      {200, 228, 255}, {120, 72, 32},  {232, 196, 120}, {160, 80, 200},
  };
  std::array<std::uint8_t, 1024> palette{};
  for (int i = 0; i < kColourCount; ++i) {
    for (int c = 0; c < 3; ++c) palette[static_cast<std::size_t>(i) * 4 + c] = kRgb[i][c];
  }
  return palette;
}

fixtures::Bytes WriteCursorAct(const std::vector<SampleCursor>& cursors) {
  fixtures::ActFileDesc act;
  act.version = 0x0205;
  int image = 0;
  for (const SampleCursor& cursor : cursors) {
    std::vector<fixtures::ActFrameDesc> frames;
    for (const PixelCanvas& picture : cursor.frames) {
      fixtures::ActLayerDesc layer;
      // The file keeps the offset of the picture's centre from the anchor; the hot spot goes on the
      // anchor.
      layer.x = HalfUp(picture.Width()) - cursor.hotX;
      layer.y = HalfUp(picture.Height()) - cursor.hotY;
      layer.width = picture.Width();
      layer.height = picture.Height();
      layer.imageIndex = image++;
      fixtures::ActFrameDesc frame;
      frame.layers.push_back(layer);
      frames.push_back(frame);
    }
    act.actions.push_back(frames);
    act.delays.push_back(4.0f);
  }
  return fixtures::WriteAct(act);
}

fixtures::Bytes WriteCursorSpr(const std::vector<SampleCursor>& cursors) {
  fixtures::SprFileDesc spr;
  spr.version = 0x0201;
  for (const SampleCursor& cursor : cursors) {
    for (const PixelCanvas& picture : cursor.frames) {
      spr.paletteImages.push_back({static_cast<std::uint16_t>(picture.Width()),
                                   static_cast<std::uint16_t>(picture.Height()), picture.Indexes()});
    }
  }
  spr.palette = CursorPalette();
  return fixtures::WriteSpr(spr);
}

}  // namespace sampledata
