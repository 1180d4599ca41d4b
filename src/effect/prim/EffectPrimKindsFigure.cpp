// Sprite figures with glowing outlines (kinds 152, 153, 167 and 168): an .act/.spr animation drawn the
// way actors are, rather than textured shapes: a figure standing on the ground under its owner (168),
// an apparition outlined in its slots' colours (153), three drifting ghost copies with green outlines
// (152) and up to four haloed copies of a flying sprite particle (167).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// Render-list flags of the figures: alpha-blended, and additive (source alpha onto the scene).
constexpr int kFigureBlended = 0x101;
constexpr int kFigureAdditive = 5;
// Depth biases of a figure and of its outline (the outline lies just behind the figure).
constexpr double kFigureBias = 0.0001;
constexpr double kOutlineBias = 0.0002;

// A projected point the layers of a figure are placed from.
struct FigurePoint {
  double sx = 0.0, sy = 0.0;  // screen position
  double scale = 0.0;         // the sprite scale at its depth
  double depth = 0.0;         // its view depth
};

// Projects a world point; false when it lies behind the eye.
bool FigureProject(const Vector3& point, const Matrix3x4& view, FigurePoint& out) {
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(point, view, sx, sy, rhw);
  if (rhw == 0.0f) return false;
  const float* m = view.m;
  out.sx = sx;
  out.sy = sy;
  out.scale = g_renderer->ScaleByProjection(rhw);
  out.depth = static_cast<double>(point.x) * m[2] + static_cast<double>(point.y) * m[5] +
              static_cast<double>(point.z) * m[8] + m[11];
  return true;
}

// The image a layer shows; null for an empty layer or one naming an image the sprite lacks.
const SprImage* FigureLayerImage(const CSprRes& spr, const ActLayer& layer) {
  if (layer.imageIndex < 0 || layer.imageKind < 0 || layer.imageKind > 1) return nullptr;
  const std::vector<SprImage>& list = spr.images[layer.imageKind];
  if (static_cast<std::size_t>(layer.imageIndex) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(layer.imageIndex)];
}

// A layer's screen rectangle at size factor f (mirrored layers swap left and right).
struct FigureRect {
  double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;
};

FigureRect FigureLayerRect(const FigurePoint& pt, const ActLayer& layer, const SprImage& image, double f,
                           bool mayMirror) {
  const double ys = f * layer.scaleY * pt.scale;
  const double xs = f * layer.scaleX * pt.scale;
  FigureRect r;
  r.top = pt.sy + layer.y * ys;
  r.bottom = pt.sy + (static_cast<double>(layer.y) + image.FullHeight()) * ys;
  const double nearX = pt.sx + layer.x * xs;
  const double farX = pt.sx + (static_cast<double>(layer.x) + image.FullWidth()) * xs;
  const bool mirrored = mayMirror && (layer.mirror & 1) != 0;
  r.left = mirrored ? farX : nearX;
  r.right = mirrored ? nearX : farX;
  return r;
}

bool FigureOffScreen(const FigureRect& r) {
  const double width = g_renderer->screenWidth, height = g_renderer->screenHeight;
  const double lo = std::min(r.left, r.right), hi = std::max(r.left, r.right);
  return r.top >= height || r.bottom <= 0.0 || lo >= width || hi <= 0.0;
}

// The rectangle grown by `by` pixels on every side (outward, whichever way a mirrored layer runs).
FigureRect FigureGrow(FigureRect r, double by) {
  r.top -= by;
  r.bottom += by;
  if (r.left <= r.right) {
    r.left -= by;
    r.right += by;
  } else {
    r.left += by;
    r.right -= by;
  }
  return r;
}

// A standing sprite's quad: the rows' depths 1 / ((row - sy) * slope + D) + bias.
SpriteQuad FigureQuad(const FigurePoint& pt, const FigureRect& r, double bias, std::uint32_t colour,
                      float angle, const SprImage& image) {
  const double slope = SpriteTiltSlope;
  SpriteQuad quad;
  quad.top = static_cast<float>(r.top);
  quad.bottom = static_cast<float>(r.bottom);
  quad.left = static_cast<float>(r.left);
  quad.right = static_cast<float>(r.right);
  quad.bottomDepth = static_cast<float>(1.0 / ((r.bottom - pt.sy) * slope + pt.depth) + bias);
  quad.topDepth = static_cast<float>(1.0 / ((r.top - pt.sy) * slope + pt.depth) + bias);
  quad.colour = colour;
  quad.angle = angle;
  quad.image = &image;
  return quad;
}

// An alpha as the top byte of a colour: truncated and kept within 0..255.
std::uint32_t FigureAlphaByte(double alpha) {
  if (!(alpha > 0.0)) return 0;
  if (alpha >= 255.0) return 255;
  return static_cast<std::uint32_t>(alpha);
}

std::uint32_t FigureColour(std::uint32_t alpha, int red, int green, int blue) {
  return (alpha << 24) | ((static_cast<std::uint32_t>(red) & 0xFFu) << 16) |
         ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) | (static_cast<std::uint32_t>(blue) & 0xFFu);
}

std::uint32_t FigureLayerColour(std::uint32_t alpha, const ActLayer& layer) {
  return FigureColour(alpha, layer.colour[0], layer.colour[1], layer.colour[2]);
}

// The outline colour of an apparition's slot by its colour group and shade (0, 1 or any other).
void FigureOutlineColour(int group, int shade, int& red, int& green, int& blue) {
  struct Row {
    int group;
    int rgb[3][3];
  };
  static constexpr Row kRows[] = {
      {2, {{255, 255, 1}, {255, 255, 51}, {255, 255, 101}}},
      {3, {{1, 1, 255}, {51, 51, 255}, {101, 101, 255}}},
      {4, {{255, 1, 1}, {255, 51, 51}, {255, 101, 101}}},
      {6, {{255, 1, 255}, {255, 51, 255}, {255, 101, 255}}},
      {7, {{1, 255, 255}, {51, 255, 255}, {101, 255, 255}}},
      {8, {{151, 151, 151}, {201, 201, 201}, {255, 255, 255}}},
      {13, {{71, 71, 255}, {101, 101, 255}, {131, 131, 255}}},
  };
  static constexpr int kOther[3][3] = {{1, 255, 1}, {51, 255, 51}, {101, 255, 101}};
  const int column = shade == 0 ? 0 : (shade == 1 ? 1 : 2);
  const int(*rgb)[3] = kOther;
  for (const Row& row : kRows)
    if (row.group == group) rgb = row.rgb;
  red = rgb[column][0];
  green = rgb[column][1];
  blue = rgb[column][2];
}

// Whole degrees of a wander angle or drift direction for the tables; 0 for a value without one.
int FigureDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// The part records drawn: the first m_partCount, at least one and at most all of them.
int FigurePartsInUse(int count) {
  return count < 1 ? 1 : (count > CEffectPrim::kMaxParts ? CEffectPrim::kMaxParts : count);
}

// A slot's tick counter plus one, held at its largest value.
void FigureAge(PrimSlot& slot) {
  if (slot.age < std::numeric_limits<std::int32_t>::max()) ++slot.age;
}

// Whether a slot's age has passed the start of its closing fade (duration less `fade` ticks).
bool FigureClosing(const PrimSlot& slot, int duration, int fade) {
  return static_cast<std::int64_t>(slot.age) > static_cast<std::int64_t>(duration) - fade;
}

}  // namespace

// ---- Kind 168: a figure standing on the ground under its owner ----

bool CEffectPrim::ProcessKind168() {
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  return StepActFrame();
}

void CEffectPrim::RenderKind168(const Matrix3x4& view) {
  const CActRes* act = GetActRes();
  const CSprRes* spr = GetSprRes();
  if (!g_renderer || !act || !spr) return;
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  // It stands on the ground; without a map it stands at its own height.
  Vector3 point = m_pos;
  CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) point.y = world->attr->GetHeight(point.x, point.z);
  FigurePoint pt;
  if (!FigureProject(point, view, pt)) return;
  const CActFrame& frame = act->GetFrame(m_curAction, m_animFrame);
  const double slope = SpriteTiltSlopeFlat;
  for (const ActLayer& layer : frame.layers) {
    // The first empty or off-screen layer ends the figure's drawing for this frame.
    const SprImage* image = FigureLayerImage(*spr, layer);
    if (!image) return;
    FigureRect r = FigureLayerRect(pt, layer, *image, 1.0, false);
    r.right += 1.0;
    r.bottom += 1.0;
    if (FigureOffScreen(r)) return;
    SpriteQuad quad;
    quad.top = static_cast<float>(r.top);
    quad.bottom = static_cast<float>(r.bottom);
    quad.left = static_cast<float>(r.left);
    quad.right = static_cast<float>(r.right);
    quad.bottomDepth = static_cast<float>(1.0 / (pt.depth - (r.bottom - pt.sy) * slope) + 0.00001);
    quad.topDepth = static_cast<float>(1.0 / (pt.depth - (r.top - pt.sy) * slope) + 0.00001);
    quad.colour = FigureLayerColour(layer.colour[3], layer);
    quad.angle = static_cast<float>(layer.angle);
    quad.image = image;
    DrawQuad(quad, &spr->palette, m_blend);
  }
}

// ---- Kind 153: an apparition outlined in its slots' colours ----

bool CEffectPrim::ProcessKind153() {
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    FigureAge(slot);
    if (slot.age < 50) m_alpha = std::min(m_alpha + 5.0f, 150.0f);
    if (FigureClosing(slot, m_duration, 50)) m_alpha = std::max(m_alpha - 5.0f, 0.0f);
  }
  StepAlpha();
  ShiftTrail();
  return StepActFrame();
}

void CEffectPrim::RenderKind153(const Matrix3x4& view) {
  const CActRes* act = GetActRes();
  const CSprRes* spr = GetSprRes();
  if (!g_renderer || !act || !spr || !(m_alpha > 0.0f)) return;
  const std::uint32_t a = FigureAlphaByte(m_alpha);
  const CActFrame& frame = act->GetFrame(m_curAction, m_animFrame);
  const int parts = FigurePartsInUse(m_partCount);
  for (const PrimSlot& slot : m_slots) {
    if (slot.active <= 0) continue;
    int red = 0, green = 0, blue = 0;
    FigureOutlineColour(slot.pointFlags[0], slot.pointFlags[1], red, green, blue);
    const std::uint32_t outline = FigureColour(a, red, green, blue);
    const bool redFigure = slot.pointFlags[2] == 1;
    for (int j = 0; j < parts; ++j) {
      FigurePoint pt;
      if (!FigureProject(m_parts[j].position, view, pt)) continue;
      for (const ActLayer& layer : frame.layers) {
        const SprImage* image = FigureLayerImage(*spr, layer);
        if (!image) continue;
        const FigureRect r = FigureLayerRect(pt, layer, *image, m_parts[j].size, true);
        if (FigureOffScreen(r)) continue;
        const float angle = static_cast<float>(layer.angle) + m_spin;
        const std::uint32_t colour = redFigure ? FigureColour(a, 255, 1, 1) : FigureLayerColour(a, layer);
        DrawQuad(FigureQuad(pt, r, kFigureBias, colour, angle, *image), &spr->palette,
                 redFigure ? kFigureAdditive : kFigureBlended);
        DrawQuad(FigureQuad(pt, FigureGrow(r, 1.0), kOutlineBias, outline, angle, *image), &spr->palette,
                 kFigureAdditive);
      }
    }
  }
}

// ---- Kind 152: three ghost copies drifting about the figure on the screen ----

bool CEffectPrim::ProcessKind152() {
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    FigureAge(slot);
    if (slot.age < 30) {
      if (slot.pointFlags[0] == 2)
        m_alpha = std::min(m_alpha + 3.0f, 100.0f);
      else
        m_alpha = std::min(m_alpha + 1.0f, 10.0f);
    }
    if (FigureClosing(slot, m_duration, 30)) m_alpha = std::max(m_alpha - 3.0f, 0.0f);
    // Six wander angles, each turning 2 degrees a tick toward its own target, which moves on when
    // reached.
    for (int i = 0; i < 6; ++i) {
      float& angle = slot.heights[i];
      float& target = slot.heights[i + 6];
      if (target <= angle) {
        angle -= 2.0f;
        if (angle <= target) target = static_cast<float>(std::rand() % 360);
      } else {
        angle += 2.0f;
        if (angle >= target) target = static_cast<float>(std::rand() % 360);
      }
      if (angle < 0.0f)
        angle += 360.0f;
      else if (angle >= 360.0f)
        angle -= 360.0f;
    }
    const float v = slot.radius;
    const float* w = slot.heights;
    slot.corners[2].x += v * CosDeg(FigureDegrees(w[0]));
    slot.corners[2].y += v * SinDeg(FigureDegrees(w[1]));
    slot.corners[0].x -= v * CosDeg(FigureDegrees(w[2]));
    slot.corners[0].y += v * SinDeg(FigureDegrees(w[3]));
    slot.corners[3].x -= v * CosDeg(FigureDegrees(w[4]));
    slot.corners[3].y -= v * SinDeg(FigureDegrees(w[5]));
  }
  StepAlpha();
  ShiftTrail();
  return StepActFrame();
}

void CEffectPrim::RenderKind152(const Matrix3x4& view) {
  const CActRes* act = GetActRes();
  const CSprRes* spr = GetSprRes();
  if (!g_renderer || !act || !spr || !(m_alpha > 0.0f)) return;
  const std::uint32_t a = FigureAlphaByte(m_alpha);
  const CActFrame& frame = act->GetFrame(m_curAction, m_animFrame);
  const int parts = FigurePartsInUse(m_partCount);
  for (const PrimSlot& slot : m_slots) {
    if (slot.active <= 0) continue;
    const std::uint32_t outline =
        slot.pointFlags[0] == 2 ? FigureColour(a, 10, 255, 10) : FigureColour(a, 100, 255, 100);
    // The copies in drawing order: the first, the second (at half strength), the third.
    const Vector3* shifts[3] = {&slot.corners[2], &slot.corners[0], &slot.corners[3]};
    for (int j = 0; j < parts; ++j) {
      FigurePoint base;
      if (!FigureProject(m_parts[j].position, view, base)) continue;
      for (const ActLayer& layer : frame.layers) {
        const SprImage* image = FigureLayerImage(*spr, layer);
        if (!image) continue;
        const float angle = static_cast<float>(layer.angle) + m_spin;
        for (int c = 0; c < 3; ++c) {
          FigurePoint pt = base;
          pt.sx += shifts[c]->x;
          pt.sy += shifts[c]->y;
          const FigureRect r = FigureLayerRect(pt, layer, *image, m_parts[j].size, true);
          if (FigureOffScreen(r)) continue;
          const std::uint32_t strength = c == 1 ? a / 2 : a;
          DrawQuad(FigureQuad(pt, r, kFigureBias, FigureLayerColour(strength, layer), angle, *image),
                   &spr->palette, kFigureBlended);
          DrawQuad(FigureQuad(pt, FigureGrow(r, 2.0), kOutlineBias, outline, angle, *image), &spr->palette,
                   kFigureAdditive);
        }
      }
    }
  }
}

// ---- Kind 167: haloed copies of a flying sprite particle ----

bool CEffectPrim::ProcessKind167() {
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    const int direction = slot.startAngle;
    slot.corners[0].x += slot.heights[0] * CosDeg(direction);
    slot.corners[0].z += slot.heights[0] * SinDeg(direction);
  }
  return ProcessKind5();
}

void CEffectPrim::RenderKind167(const Matrix3x4& view) {
  const CActRes* act = GetActRes();
  const CSprRes* spr = GetSprRes();
  if (!g_renderer || !act || !spr) return;
  const CActFrame& frame = act->GetFrame(m_curAction, m_animFrame);
  const int parts = FigurePartsInUse(m_partCount);
  const bool layerColour = (m_flags & kFlagLayerColour) != 0;
  for (const PrimSlot& slot : m_slots) {
    // Mode 1 draws blue; any other mode keeps the layer's own colour.
    const bool blue = slot.pointFlags[0] == 1;
    for (int j = 0; j < parts; ++j) {
      const PrimPart& part = m_parts[j];
      const Vector3& shift = slot.corners[0];
      FigurePoint pt;
      const Vector3 point(part.position.x + shift.x, part.position.y + shift.y, part.position.z + shift.z);
      if (!FigureProject(point, view, pt)) continue;
      for (const ActLayer& layer : frame.layers) {
        const SprImage* image = FigureLayerImage(*spr, layer);
        if (!image) continue;
        const FigureRect r = FigureLayerRect(pt, layer, *image, part.size, true);
        if (FigureOffScreen(r)) continue;
        const float angle = static_cast<float>(layer.angle) + m_spin;
        std::uint32_t figure = part.argb, halo = part.argb;
        if (layerColour) {
          const double la = layer.colour[3];
          figure = blue ? FigureColour(FigureAlphaByte(la * 0.85), 55, 55, 255)
                        : FigureLayerColour(FigureAlphaByte(la * 0.85), layer);
          halo = blue ? FigureColour(FigureAlphaByte(la * 0.5), 55, 55, 255)
                      : FigureColour(FigureAlphaByte(la * 0.5), layer.colour[0], 55, 55);
        }
        DrawQuad(FigureQuad(pt, r, kFigureBias, figure, angle, *image), &spr->palette, kFigureAdditive);
        DrawQuad(FigureQuad(pt, FigureGrow(r, 4.0), kOutlineBias, halo, angle, *image), &spr->palette,
                 kFigureAdditive);
      }
    }
  }
}
