#pragma once
// CEZ2STRParticle: a particle that plays an effect animation file (.str): up to 60 layers, each with a
// texture list and key frames, drawn as screen-aligned quads anchored at the particle's projected
// position. Its effect class loads the file, calls Advance once per logic tick (one animation frame a
// tick) after setting `position`, and Draw once per drawn frame with the view matrix.
//
// The particle holds one lock on the loaded animation; it gives it up when another file replaces it and
// when it goes back to its pool (ForgetResources).
#include <cstdint>
#include <string>

#include "effect/Particle.h"

class CEZeffectRes;
struct StrKeyFrame;
struct StrLayer;

// The values of one .str layer as they stand in the current animation frame.
struct StrLayerState {
  float x = 0, y = 0;  // on the 640 x 480 reference screen, (320, 240) at the anchor
  float u = 0, v = 0, us = 0, vs = 0;
  float unused[4] = {0, 0, 0, 0};
  float cornerX[4] = {0, 0, 0, 0};
  float cornerY[4] = {0, 0, 0, 0};
  float textureFrame = 0;
  std::int32_t animationType = 0;
  float animationDelay = 0;
  float angle = 0;  // 1024 units a full turn
  float red = 0, green = 0, blue = 0, alpha = 0;
  std::int32_t srcBlend = 0, destBlend = 0;
  std::int32_t stageMode = 0;
};

// The key arithmetic of .str animations, which this particle and the skill effect object share.
namespace strkey {

// A float truncated toward zero into an int, held within the range of int (0 for NaN).
int TruncToInt(float value);
// A colour or alpha value as the byte it is drawn with (its int's low 8 bits).
std::uint32_t Channel(float value);
// A layer's key count as far as its keys are there.
int KeyCount(const StrLayer& layer);
// A layer state set to a whole key.
void CopyKey(const StrKeyFrame& k, StrLayerState& s);
// A change key's deltas added to a layer state, all but the texture frame (NextTextureFrame).
void AddKeyDeltas(const StrKeyFrame& k, StrLayerState& s);
// The texture frame after a change key: by the key's animation type over n textures, `elapsed` frames
// after the key that was current when the step began.
float NextTextureFrame(float t, const StrKeyFrame& k, int n, int elapsed);

// A layer's quad on the reference screen, relative to the anchor and before the projection's scale:
// the strip's vertices (bottom-left, top-left, bottom-right, top-right) turned by the layer's angle,
// their texture coordinates before the image's ratio, and the colour it is drawn with. Corners given
// right to left or bottom to top draw the picture mirrored.
struct LayerQuad {
  float x[4], y[4], u[4], v[4];
  std::uint32_t diffuse;
};
LayerQuad MakeLayerQuad(const StrLayerState& s);

}  // namespace strkey

class CEZ2STRParticle : public CParticle {
 public:
  static constexpr int kMaxLayers = 128;

  CEZ2STRParticle(const Vector3& position, int renderFlags);
  ~CEZ2STRParticle() override;

  // CParticle::Reset plus no animation, no finished layers, frame 0, key 0 for every layer.
  void Reset();
  void ForgetResources();
  // Replaces the held animation with the named .str file (under "texture\effect\") and starts it; the
  // folder part of the name finds the layer textures. A file that does not load draws nothing.
  void LoadStr(const std::string& name);
  // One animation frame: the anchor is the projected position moved by (dx, dy) pixels; false when there
  // is nothing (more) to play, with `life` -1 once an animation without `loop` has ended.
  bool Advance(float dx, float dy, float dz);
  // Files a quad for every layer but layer 0 that has values this frame.
  void Draw(const Matrix3x4& view);

  CEZeffectRes* strRes = nullptr;
  StrLayerState layerStates[kMaxLayers];
  std::int32_t layersFinished = 0;
  std::int32_t activeLayerCount = 0;
  bool layerDrawn[kMaxLayers] = {};
  std::int32_t keyIndex[kMaxLayers] = {};
  float anchor[2] = {0.0f, 0.0f};
  std::int32_t strFrame = 0;
  bool loop = false;
  std::string folder;

 private:
  void StartAnimation();
  int LayerCount() const;
  // Applies key k of layer e to its state; `since` is the frame of the key current when the step began.
  void ApplyKey(int e, int k, int since);
  // Whether layer e has been counted among the finished ones.
  bool counted_[kMaxLayers] = {};
};
