#include "render/TestScene.h"

#include <cmath>
#include <memory>

#include "render/SceneRenderer.h"
#include "render/ScreenDraw.h"
#include "render/Texture.h"

namespace {
std::unique_ptr<CTexture> g_checker;

CTexture* Checker() {
  if (!g_checker) {
    g_checker = std::make_unique<CTexture>(8, 8, plat::PixelFormat::kArgb4444);
    std::uint16_t texels[64];
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) texels[y * 8 + x] = ((x / 2 + y / 2) & 1) ? 0xFFFF : 0xF36C;
    g_checker->Update(texels, 16);
  }
  return g_checker.get();
}
}  // namespace

void FileTestScene(CSceneRenderer& r, int frame) {
  (void)frame;  // the scene stands still, so a screenshot shows the same picture at any frame
  const int w = r.screenWidth, h = r.screenHeight;
  // The background is the clear colour: screen rectangles are drawn last and would cover the rest.
  r.backgroundColour = 0xFF203060;
  r.ClearToBackground();
  DrawScreenRect(20, 20, w / 3, 40, 0xC0FFD040);
  DrawScreenImage(static_cast<float>(w / 2 - 64), static_cast<float>(h / 2 - 64), 128, 128, 0xFFFFFFFF,
                  Checker());
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 0.5235988f;
    DrawScreenLine(static_cast<float>(w / 2), static_cast<float>(h / 2), w / 2 + std::cos(a) * h * 0.45f,
                   h / 2 + std::sin(a) * h * 0.45f, 1.5f, nullptr, 0xFFFFFFFF);
  }
  RenderQuad* glow = r.NewQuad();
  const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) {
    glow->quad[k].x = w * 0.7f + xs[k] * 120;
    glow->quad[k].y = h * 0.15f + ys[k] * 120;
    glow->quad[k].z = 0.1f;
    glow->quad[k].rhw = 1.0f;
    glow->quad[k].diffuse = k == 0 ? 0xFF800000 : 0xFF0000A0;
  }
  r.AddPrimitive(glow, kRenderScreen | kRenderAdditive | kRenderTranslucent);
  DrawScreenRectBlended(w / 10, h * 3 / 4, w / 4, h / 8, 0x8000FF80);

  // A triangle in front of the camera, projected and fogged by depth.
  Matrix3x4 view;
  view.m[11] = 150.0f;
  TLVertex* v = r.AllocVertices(3);
  const Vector3 points[3] = {Vector3(-20, 10, 0), Vector3(20, 10, 0), Vector3(0, -20, 0)};
  const std::uint32_t colours[3] = {0xFFFF4040, 0xFF40FF40, 0xFF4040FF};
  for (int i = 0; i < 3; ++i) {
    r.ProjectVertex(points[i], view, &v[i].x);
    v[i].diffuse = colours[i];
    v[i].specular = CSceneRenderer::FogFactorSpecular(v[i].rhw);
  }
  RenderPrimitive* p = r.NewPrimitive();
  p->vertices = v;
  p->vertexCount = 3;
  r.AddPrimitive(p, 0);  // no flags: the opaque list
}

void ReleaseTestScene() {
  g_checker.reset();
}
