#pragma once
// CMultiTexParticle: a particle laid on one attribute cell of the ground with two textures, filed into
// the renderer's multi-texture list (which fogs its vertices).
#include <vector>

#include "effect/Particle.h"

class CMultiTexParticle : public CParticle {
 public:
  CMultiTexParticle(const Vector3& position, int renderFlags);
  ~CMultiTexParticle() override;

  // CParticle::Reset plus no stage textures and no scroll.
  void Reset();
  // Replaces the ground quad's vertices with n fresh ones (position and rhw 0, diffuse and specular
  // 0xFFFFFFFF, texture coordinates 0) and no indices. Effects call it with 4.
  void SetVertexCount(int n);
  // Draws the ground quad on attribute cell (cellX, cellY) with its corners' heights: nothing without a
  // ground, for a cell outside the map or without four vertices.
  void RenderOnCell(int cellX, int cellY);

  LightmapPrimitive groundQuad;
  CTexture* stageTexture0 = nullptr;
  CTexture* stageTexture1 = nullptr;
  float stageUv0[4][2] = {};
  float stageUv1[4][2] = {};
  float uvScroll[2] = {0.0f, 0.0f};  // added to every stage-0 pair when drawing

 private:
  std::vector<TLVertex2> vertices_;
};
