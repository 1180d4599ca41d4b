#pragma once
// CParticle: one textured quad of an effect, with a position, colour, alpha, size, texture, a local
// transform and four local corner points, drawn as a camera-facing billboard or as a quad in world
// coordinates. The particle has no behaviour beyond reset, its setters and drawing: its effect class
// moves it. Particles come from the pools of CEffectMemoryMgr (TakeEffectParticle and its siblings) and
// go back there once (GiveBackEffectParticle), at the latest in their effect's Release.
//
// The quad a particle files into the renderer's lists is its own `quad`: it must stay untouched until
// the lists are drawn at the end of the frame, which is why effects are destroyed only when the renderer
// resets its lists.
#include <cstdint>
#include <string>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "render/RenderPrimitive.h"

class CTexture;

// One of a particle's values for its effect class: a whole number or a float, as the class uses it.
union ParticleValue {
  std::int32_t i;
  float f;
};

// The arguments of CParticle::Render as one record.
struct ParticleDrawParams {
  std::uint8_t worldSpace = 0;
  float vA = 0.0f, vB = 1.0f, uA = 0.0f, uB = 1.0f;
  std::uint8_t drawFlag = 0;
  std::uint8_t computeDepth = 1;
};

class CParticle {
 public:
  static constexpr int kUserValues = 30;
  // Render flags of the ordinary particle: the blended list drawn in submission order.
  static constexpr int kDefaultRenderFlags = 5;

  CParticle(const Vector3& position, int renderFlags);
  virtual ~CParticle();
  CParticle(const CParticle&) = delete;
  CParticle& operator=(const CParticle&) = delete;

  // The initial values: full size, white, opaque, no texture, speed, angle, life, offset, age and flags
  // 0, a cleared quad, identity transform, no depth bias, the unit corners, blend 5 and 2. The velocity,
  // tags, user values, second transform, position, render flags, pool index and the corners' colours and
  // texture coordinates are kept.
  void Reset();
  // Gives up the resources the particle holds (the sprite and .str particles hold some); its pool calls
  // it when the particle comes back.
  void ForgetResources() {}

  // The shared texture of a file name under the texture folder (the default texture when it does not
  // load).
  void SetTexture(const std::string& name);
  // Stores each channel as a 16-bit value unless it is -1.
  void SetColor(int r, int g, int b);
  // The unit square (-1, 1, 1), (1, 1, 1), (-1, -1, 1), (1, -1, 1) into four corners' x, y, z.
  static void SetDefaultCorners(TLVertex corners[4]);
  // The particle's colour into the diffuse of four corners and their texture coordinates: corner 0
  // (uA, vA), 1 (uB, vA), 2 (uA, vB), 3 (uB, vB).
  void SetCornerColorsAndUv(TLVertex corners[4], float vA, float vB, float uA, float uB) const;
  // (alpha << 24) | (red << 16) | (green << 8) | blue, each channel held within 0 to 255.
  std::uint32_t Colour() const;

  // Projects the corners and files `quad` under `renderFlags`. Billboard (not world space): `transform`,
  // a turn about the vertical axis by the camera's heading, the translation to `position`, the view.
  // World space: `transform` (which holds the position) and the view. `depthBias` is added to every
  // projected rhw; with computeDepth the depth follows the new rhw, otherwise it is 0. Nothing is drawn
  // when all four corners are at the origin, or without a renderer or a view.
  void Render(bool worldSpace, float vA, float vB, float uA, float uB, std::uint8_t drawFlag,
              bool computeDepth);
  void RenderWithParams(const ParticleDrawParams& params);

  std::int32_t tags[4] = {0, 0, 0, 0};  // marks of the effect class; the particle never reads them
  CTexture* texture = nullptr;
  std::int32_t renderFlags;
  float size = 1.0f;
  Vector3 position;
  Vector3 velocity;  // zero at construction only
  std::int16_t red = 255, green = 255, blue = 255;
  std::int32_t alpha = 255;
  ParticleValue userData[kUserValues] = {};
  float speed = 0.0f;
  float angle = 0.0f;  // degrees
  float life = 0.0f;   // seconds, 0 unlimited; -1 when a play-once sprite has ended
  Vector3 offset;
  std::int32_t age = 0;  // logic ticks, advanced by the effect class
  std::uint32_t flags = 0;
  RenderQuad quad;
  Matrix3x4 extraTransform;
  Matrix3x4 transform;
  TLVertex corners[4];
  std::int32_t srcBlend = 5;
  std::int32_t destBlend = 2;
  std::int32_t poolIndex = -1;
  float depthBias = 0.0f;
  // The draw flag of the last Render (the map chain's hoops pass 1); the renderer does not read it.
  std::uint8_t drawFlag = 0;
  // Set by the pools while the particle waits in one, so that it is never given back twice.
  bool pooled = false;
};
