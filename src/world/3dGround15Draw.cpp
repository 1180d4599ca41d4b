// The ground's drawing: blocks of tiles with their water, single surfaces, the cursor grid and
// textures laid on attribute cells; and the water's animation.
#include <algorithm>
#include <cstdio>
#include <string>

#include "math/AngleTables.h"
#include "math/Saturating.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "world/3dGround15.h"
#include "world/SceneValues.h"

namespace {

constexpr std::uint32_t kWaterColour = 0x90FFFFFFu;
constexpr int kWaterFrames = 32;
// The most logic ticks one water frame lasts (about three days).
constexpr int kMaxWaterAnimSpeed = 1 << 24;
// A cell texture lies this much nearer than the ground in depth.
constexpr float kCellTextureLift = 0.000030517578f;

// True when all four projected points lie beyond one edge of the screen.
bool OffScreen(const float p[4][4], int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  bool right = true, left = true, below = true, above = true;
  for (int i = 0; i < 4; ++i) {
    right = right && p[i][0] >= w;
    left = left && p[i][0] < 0.0f;
    below = below && p[i][1] >= h;
    above = above && p[i][1] < 0.0f;
  }
  return right || left || below || above;
}

std::uint32_t Tinted(std::uint32_t colour) {
  std::uint32_t out = colour & 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    const int shift = 16 - 8 * c;
    const float channel = static_cast<float>((colour >> shift) & 0xFF) * SceneTint[c];
    out |= static_cast<std::uint32_t>(ClampToByte(channel)) << shift;
  }
  return out;
}

void SetPosition(TLVertex& v, const float p[4]) {
  v.x = p[0];
  v.y = p[1];
  v.z = p[2];
  v.rhw = p[3];
}

void SetPosition(TLVertex2& v, const float p[4]) {
  v.x = p[0];
  v.y = p[1];
  v.z = p[2];
  v.rhw = p[3];
}

}  // namespace

void C3dGround15::DrawBlock(const Matrix3x4& view, const TileRect& rect, int clip) {
  const int frame = g_presenter.frameNumber;
  for (int row = std::max(rect.top, 0); row <= rect.bottom && row < height; ++row) {
    for (int col = std::max(rect.left, 0); col <= rect.right && col < width; ++col) {
      GroundCell& cell = *Cell(col, row);
      if (cell.drawnFrame == frame) continue;
      cell.drawnFrame = frame;
      DrawTile(view, col, row, cell, clip);
    }
  }
}

void C3dGround15::DrawTile(const Matrix3x4& view, int col, int row, GroundCell& cell, int clip) {
  if (cell.top) {
    DrawWater(view, col, row, cell);
    DrawSurface(view, *cell.top, clip);
  }
  if (cell.front) DrawSurface(view, *cell.front, clip);
  if (cell.side) DrawSurface(view, *cell.side, clip);
}

void C3dGround15::DrawBlockPlain(const Matrix3x4& view, const TileRect& rect, int clip) {
  const int frame = g_presenter.frameNumber;
  for (int row = std::max(rect.top, 0); row <= rect.bottom && row < height; ++row) {
    for (int col = std::max(rect.left, 0); col <= rect.right && col < width; ++col) {
      GroundCell& cell = *Cell(col, row);
      if (cell.drawnFrame == frame) continue;
      cell.drawnFrame = frame;
      if (cell.top) DrawSurfacePlain(view, *cell.top, clip);
      if (cell.front) DrawSurfacePlain(view, *cell.front, clip);
      if (cell.side) DrawSurfacePlain(view, *cell.side, clip);
    }
  }
}

void C3dGround15::DrawSurface(const Matrix3x4& view, GroundSurface& s, int clip) {
  CSceneRenderer* r = g_renderer;
  if (!r) return;
  float p[4][4];
  for (int i = 0; i < 4; ++i) r->ProjectVertex(s.v[i].x, s.v[i].y, s.v[i].z, view, p[i]);
  if (clip && OffScreen(p, r->screenWidth, r->screenHeight)) return;
  std::uint32_t colour[4];
  for (int i = 0; i < 4; ++i)
    colour[i] =
        PlayerBlind || !s.seeThrough ? Tinted(s.v[i].colour) : (s.v[i].colour & 0xFFFFFFu) | 0x80000000u;

  if (LightmapSwitch) {
    // A surface without a lightmap of its own is drawn with one that leaves it as it is.
    CTexture* lightmap = s.lightmapTexture ? s.lightmapTexture : lightmaps.NeutralLightmap();
    const float neutral = 0.5f;
    if (LightmapStageSupported) {
      LightmapQuad* q = r->NewLightmapQuad();
      q->texture = s.texture;
      q->lightmap = lightmap;
      for (int i = 0; i < 4; ++i) {
        TLVertex2& v = q->quad[i];
        SetPosition(v, p[i]);
        v.diffuse = colour[i];
        v.u = s.v[i].u;
        v.v = s.v[i].v;
        v.u2 = s.lightmapTexture ? s.v[i].lu : neutral;
        v.v2 = s.lightmapTexture ? s.v[i].lv : neutral;
      }
      r->AddLightmapPrimitive(q, 0);
      return;
    }
    RenderQuad* q = r->NewQuad();
    q->texture = lightmap;
    for (int i = 0; i < 4; ++i) {
      TLVertex& v = q->quad[i];
      SetPosition(v, p[i]);
      v.diffuse = colour[i];
      v.u = s.lightmapTexture ? s.v[i].lu : neutral;
      v.v = s.lightmapTexture ? s.v[i].lv : neutral;
    }
    r->AddPrimitive(q, kRenderGroundLight);
  }
  RenderQuad* q = r->NewQuad();
  q->texture = s.texture;
  for (int i = 0; i < 4; ++i) {
    TLVertex& v = q->quad[i];
    SetPosition(v, p[i]);
    v.diffuse = colour[i];
    v.u = s.v[i].u;
    v.v = s.v[i].v;
  }
  r->AddPrimitive(q, kRenderGround);
}

void C3dGround15::DrawSurfacePlain(const Matrix3x4& view, GroundSurface& s, int clip) {
  CSceneRenderer* r = g_renderer;
  if (!r) return;
  float p[4][4];
  for (int i = 0; i < 4; ++i) r->ProjectVertex(s.v[i].x, s.v[i].y, s.v[i].z, view, p[i]);
  if (clip && OffScreen(p, r->screenWidth, r->screenHeight)) return;
  RenderQuad* q = r->NewQuad();
  q->texture = s.texture;
  for (int i = 0; i < 4; ++i) {
    TLVertex& v = q->quad[i];
    SetPosition(v, p[i]);
    v.diffuse = (s.v[i].colour & 0xFFFFFFu) | 0x80000000u;
    v.u = s.v[i].u;
    v.v = s.v[i].v;
  }
  r->AddPrimitive(q, kRenderGround);
}

void C3dGround15::DrawGrid(const Matrix3x4& view, int a, int b, std::uint32_t colour) {
  if (a < 0 || b < 0) return;
  const GroundCell* cell = Cell(a / 2, b / 2);
  if (!cell || !cell->top) return;
  static const float kWholeTexture[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  DrawCellTexture(view, a, b, colour, g_texMgr.GetTexture("grid.tga"), kWholeTexture);
}

void C3dGround15::DrawCellTexture(const Matrix3x4& view, int a, int b, std::uint32_t colour,
                                  CTexture* texture, const float uv[8]) {
  CSceneRenderer* r = g_renderer;
  Vector3 c[4];
  if (!r || !GetAttrCellCorners(c, a, b)) return;
  const float left = static_cast<float>(a / 2 - width / 2) * tileSize, right = left + tileSize;
  const float nearEdge = static_cast<float>(b / 2 - height / 2) * tileSize, farEdge = nearEdge + tileSize;
  for (Vector3& p : c) {
    if (a & 1) {
      if (p.x < right) p.x = (p.x + right) / 2.0f;
    } else if (p.x > left) {
      p.x = p.x - (p.x - left) / 2.0f;
    }
    if (b & 1) {
      if (p.z < farEdge) p.z = (p.z + farEdge) / 2.0f;
    } else if (p.z > nearEdge) {
      p.z = p.z - (p.z - nearEdge) / 2.0f;
    }
  }
  RenderQuad* q = r->NewQuad();
  const float ru = ImageRatioU(texture), rv = ImageRatioV(texture);
  for (int i = 0; i < 4; ++i) {
    float p[4];
    r->ProjectVertex(c[i], view, p);
    p[2] -= kCellTextureLift;
    q->SetVertexPosition(i, p);
    q->quad[i].u = uv[2 * i] * ru;
    q->quad[i].v = uv[2 * i + 1] * rv;
    q->quad[i].diffuse = colour;
  }
  q->srcBlend = plat::kBlendSrcAlpha;
  q->destBlend = plat::kBlendInvSrcAlpha;
  q->texture = texture;
  r->AddPrimitive(q, kRenderTranslucent);
}

// ---- Water ----

void C3dGround15::SetWater(float level, int type, int animSpeed, int pitch, int speed, float heightOfWaves) {
  waterLevel = level;
  waterType = type;
  // The step divides by it, and counts to 32 times it: 1 at least, and at most what that count holds.
  waterAnimSpeed = std::clamp(animSpeed, 1, kMaxWaterAnimSpeed);
  wavePitch = pitch;
  waveSpeed = speed % 360;
  waveHeight = heightOfWaves;
}

std::string C3dGround15::WaterFrameName(int type, int frame) {
  char name[64];
  // "워터" in code page 949.
  std::snprintf(name, sizeof name, "\xBF\xF6\xC5\xCD\\water%d%02d.jpg", type, frame);
  return name;
}

void C3dGround15::StepWater() {
  const int speed = waterAnimSpeed > 0 ? waterAnimSpeed : 1;
  if (++waterFrameCounter >= speed * kWaterFrames) waterFrameCounter = 0;
  const int frame = waterFrameCounter / speed % kWaterFrames;
  waterTexture = g_texMgr.GetTexture(WaterFrameName(waterType, frame));
  wavePhase += waveSpeed;
  if (wavePhase > 180) wavePhase -= 360;
  if (wavePhase < -180) wavePhase += 360;  // a negative speed of file data: the phase stays in one round
}

CTexture* C3dGround15::GetWaterTexture() {
  if (!waterTexture) StepWater();
  return waterTexture;
}

float C3dGround15::WaveHeightAt(int sum) const {
  if (waveHeight == 0.0f) return waterLevel;
  // In 64 bits (the pitch of file data can be any int), brought into one round as SinDeg would.
  std::int64_t degrees = static_cast<std::int64_t>(wavePitch) * sum + wavePhase;
  if (degrees > 360 || degrees < -360) degrees %= 360;
  return waterLevel + waveHeight * SinDeg(static_cast<int>(degrees));
}

void C3dGround15::DrawWater(const Matrix3x4& view, int col, int row, GroundCell& cell) {
  CSceneRenderer* r = g_renderer;
  if (!r || !cell.top) return;
  const int sum = col + row;
  const float c = WaveHeightAt(sum);
  bool deeper = false;
  for (const GroundVertex& v : cell.top->v) deeper = deeper || c < v.y;
  if (!deeper) return;
  cell.water[0].y = WaveHeightAt(sum - 1);
  cell.water[1].y = c;
  cell.water[2].y = c;
  cell.water[3].y = WaveHeightAt(sum + 1);
  float p[4][4];
  for (int i = 0; i < 4; ++i) r->ProjectVertex(cell.water[i], view, p[i]);
  // Only water that faces the camera.
  if (!((p[1][1] - p[0][1]) * (p[2][0] - p[0][0]) > (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]))) return;
  RenderQuad* q = r->NewQuad();
  for (int i = 0; i < 4; ++i) q->SetVertexPosition(i, p[i]);
  std::uint32_t colour = kWaterColour;
  if (!PlayerBlind && waterType == 4) {
    colour = 0xFF000000u;
    for (int k = 0; k < 3; ++k)
      colour |= static_cast<std::uint32_t>(ClampToByte(255.0f * MapLightColour[k])) << (16 - 8 * k);
  }
  const float i0 = 0.25f * static_cast<float>(col % 4), j0 = 0.25f * static_cast<float>(row % 4);
  const float uv[4][2] = {{i0, j0}, {i0 + 0.25f, j0}, {i0, j0 + 0.25f}, {i0 + 0.25f, j0 + 0.25f}};
  for (int i = 0; i < 4; ++i) {
    q->quad[i].diffuse = colour;
    q->quad[i].u = uv[i][0];
    q->quad[i].v = uv[i][1];
  }
  q->texture = GetWaterTexture();
  r->AddPrimitive(q, kRenderTranslucent);
}
