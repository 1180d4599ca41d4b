#include "render/SkyBox.h"

#include <cmath>
#include <cstdio>

#include "render/SceneRenderer.h"
#include "res/3dModelRes.h"
#include "res/ResourceCache.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kFlareHalfSizePixels = 290.0f;
constexpr float kModelScale = 30.0f;
constexpr float kModelHeight = 1200.0f;

struct ElementRow {
  std::int32_t texture;
  float distance, size, red, green, blue;
};
constexpr ElementRow kFlareTable[LensFlare::kElements] = {
    {2, 181.8f, 0.45f, 0.0f, 0.0f, 1.0f}, {1, 98.1f, 0.3f, 0.0f, 1.0f, 0.0f},
    {1, 95.4f, 0.67f, 1.0f, 0.0f, 0.0f},  {1, 92.7f, 0.06f, 0.6f, 0.0f, 0.0f},
    {3, 90.0f, 0.15f, 0.4f, 0.0f, 0.0f},  {1, 4.5f, 0.7f, 0.3f, 0.0f, 0.0f},
    {3, 1.8f, 0.07f, 0.3f, 0.0f, 0.0f},   {0, 0.0f, 0.06f, 0.3f, 0.0f, 0.0f},
    {4, -2.25f, 0.15f, 0.5f, 0.0f, 0.0f}, {4, -3.6f, 0.03f, 0.6f, 0.0f, 0.0f},
    {4, -5.4f, 0.06f, 0.4f, 0.0f, 0.0f},  {4, -90.0f, 0.04f, 0.2f, 0.0f, 0.0f},
};

constexpr float kCorners[8][3] = {
    {-1250, -450, 1250},  {1250, -450, 1250},  {-1250, 650, 1250},  {1250, 650, 1250},
    {-1250, -450, -1250}, {1250, -450, -1250}, {-1250, 650, -1250}, {1250, 650, -1250},
};
constexpr float kFadePoints[2][3] = {{-1250, -350, 1240}, {1250, 100, 1250}};

// The faces, each as corner numbers in strip order seen from inside the cube, and its image. The
// back face is the one at +z, straight ahead at yaw 0; left is the face at -x.
struct Face {
  int corner[4];
  const char* texture;
};
constexpr Face kBack = {{2, 3, 0, 1}, "effect\\skybox_back.bmp"};
constexpr Face kFront = {{7, 6, 5, 4}, "effect\\skybox_front.bmp"};
constexpr Face kLeft = {{6, 2, 4, 0}, "effect\\skybox_left.bmp"};
constexpr Face kRight = {{3, 7, 1, 5}, "effect\\skybox_right.bmp"};
constexpr Face kTop = {{6, 7, 2, 3}, "effect\\skybox_top.bmp"};

constexpr float kStripU[4] = {0, 1, 0, 1};
constexpr float kStripV[4] = {0, 0, 1, 1};

// 0 <= degrees < 360.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d = 0.0f;  // a tiny negative remainder rounds up to 360
  return d;
}

Vector3 RotatedAbout(const Vector3& centre, const Matrix3x4& rotation, const float offset[3]) {
  Vector3 p = rotation.TransformPoint(Vector3(offset[0], offset[1], offset[2]));
  p.Add(centre);
  return p;
}

SkyVertex Projected(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& world, std::uint32_t colour) {
  float s[4] = {0, 0, 0, 0};
  canvas.Project(world, view, s);
  SkyVertex v;
  v.x = s[0];
  v.y = s[1];
  v.z = s[2];
  v.rhw = s[3];
  v.colour = colour;
  return v;
}

int ChannelByte(float c) {
  return static_cast<int>(c * 255.0f);
}

}  // namespace

// ---- Scene canvas --------------------------------------------------------------------------------

void CSkySceneCanvas::Project(const Vector3& point, const Matrix3x4& view, float xyzrhw[4]) {
  renderer_.ProjectVertex(point, view, xyzrhw);
}

void CSkySceneCanvas::QueueQuad(const SkyQuad& quad, unsigned flags) {
  RenderQuad* q = renderer_.NewQuad();
  if (!q) return;
  for (int c = 0; c < 4; ++c) {
    const SkyVertex& v = quad.v[c];
    TLVertex& t = q->quad[c];
    t.x = v.x;
    t.y = v.y;
    t.z = v.z;
    t.rhw = v.rhw;
    t.diffuse = v.colour;
    t.u = v.u;
    t.v = v.v;
  }
  q->texture = !quad.texture.empty() && textureLookup_ ? textureLookup_(quad.texture.c_str()) : nullptr;
  q->srcBlend = quad.srcBlend;
  q->destBlend = quad.destBlend;
  renderer_.AddPrimitive(q, flags);
}

// ---- Lens flare ----------------------------------------------------------------------------------

void LensFlare::Init() {
  for (int i = 0; i < kElements; ++i) {
    const ElementRow& row = kFlareTable[i];
    LensFlareElement& e = elements[i];
    e = LensFlareElement();
    e.texture = row.texture;
    e.distance = row.distance;
    e.size = row.size;
    e.red = row.red;
    e.green = row.green;
    e.blue = row.blue;
    colours[i] = PackColour(e);
  }
  sunPosition.Clear();
}

std::uint32_t LensFlare::PackColour(const LensFlareElement& e) {
  return 0xFF000000u + (static_cast<std::uint32_t>(ChannelByte(e.red)) << 16) +
         (static_cast<std::uint32_t>(ChannelByte(e.green)) << 8) +
         static_cast<std::uint32_t>(ChannelByte(e.blue));
}

void LensFlare::Update(const Vector3& cameraPos, const Vector3& forward, const Vector3& sunDir) {
  sunPosition = cameraPos;
  sunPosition.Add(sunDir);
  Vector3 ahead = forward;
  ahead.Normalize();
  const float reach = sunDir.Length();
  const Vector3 centre(cameraPos.x + ahead.x * reach, cameraPos.y + ahead.y * reach,
                       cameraPos.z + ahead.z * reach);
  // From the sun to the view centre; its length is 90 units. A sun that is not ahead of the camera
  // has no flare: every element stays at the sun, behind the view.
  Vector3 axis = centre - sunPosition;
  if (!(Dot(sunDir, ahead) > 0.0f)) axis.Clear();
  for (LensFlareElement& e : elements) {
    const float k = e.distance / 90.0f;
    e.position.Set(sunPosition.x + axis.x * k, sunPosition.y + axis.y * k, sunPosition.z + axis.z * k);
    e.computedSize = e.size;
  }
}

void LensFlare::Draw(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos,
                     const Vector3& unit) {
  for (int i = 0; i < kElements; ++i) {
    const LensFlareElement& e = elements[i];
    Vector3 toElement = e.position - cameraPos;
    toElement.Normalize();
    if (!(Dot(toElement, unit) < 0.0f)) continue;
    const SkyVertex centre = Projected(canvas, view, e.position, colours[i]);
    const float half = e.computedSize * kFlareHalfSizePixels;
    SkyQuad q;
    for (int c = 0; c < 4; ++c) {
      q.v[c] = centre;
      q.v[c].x = centre.x + (c & 1 ? half : -half);
      q.v[c].y = centre.y + (c & 2 ? half : -half);
      q.v[c].u = kStripU[c];
      q.v[c].v = kStripV[c];
    }
    std::snprintf(textureName, sizeof textureName, "effect\\flare%d.bmp", static_cast<int>(e.texture));
    q.texture = textureName;
    q.srcBlend = 2;
    q.destBlend = 2;
    canvas.QueueQuad(q, kSkyListCustomBlend);
  }
}

// ---- Sky box -------------------------------------------------------------------------------------

CSkyBox::~CSkyBox() {
  Release();
}

void CSkyBox::CreateCube() {
  way = Way::kCube;
  for (int i = 0; i < 8; ++i) {
    corners[i] = SkyVertex();
    corners[i].x = kCorners[i][0];
    corners[i].y = kCorners[i][1];
    corners[i].z = kCorners[i][2];
  }
  for (int i = 0; i < 2; ++i) {
    fadePoints[i] = SkyVertex();
    fadePoints[i].x = kFadePoints[i][0];
    fadePoints[i].y = kFadePoints[i][1];
    fadePoints[i].z = kFadePoints[i][2];
  }
  spinAngle = 0.0f;
  flare.Init();
}

bool CSkyBox::CreateModel(SkySceneModelFactory factory) {
  auto* res = dynamic_cast<C3dModelRes*>(GetResourceCache().GetRes("skybox.rsm"));
  if (!res || !factory) return false;
  std::unique_ptr<ISkySceneModel> made = factory(*res, kModelScale, 1.0f / kModelScale);
  if (!made) return false;
  Release();
  model = res;
  instance = std::move(made);
  way = Way::kModel;
  for (int i = 0; i < 2; ++i) {
    fadePoints[i] = SkyVertex();
    fadePoints[i].x = kFadePoints[i][0];
    fadePoints[i].y = kFadePoints[i][1];
    fadePoints[i].z = kFadePoints[i][2];
  }
  flare.Init();
  return true;
}

void CSkyBox::Release() {
  instance.reset();
}

void CSkyBox::Draw(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg,
                   float pitchDeg, const Vector3& sunDir) {
  if (way == Way::kCube) {
    DrawCube(canvas, view, cameraPos, yawDeg, pitchDeg);
  } else if (way == Way::kModel && instance) {
    instance->SetPosition(Vector3(cameraPos.x, cameraPos.y + kModelHeight, cameraPos.z));
    instance->Update();
    instance->Draw(view);
  } else {
    return;
  }
  DrawFade(canvas, view, cameraPos, yawDeg);
  DrawFlare(canvas, view, cameraPos, sunDir);
}

void CSkyBox::DrawCube(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg,
                       float pitchDeg) {
  spinAngle += 0.1f;
  if (spinAngle >= 360.0f) spinAngle -= 360.0f;
  Matrix3x4 spin;
  spin.MakeRotationY(spinAngle * kDegToRad);
  SkyVertex screen[8];
  for (int i = 0; i < 8; ++i) {
    const float offset[3] = {corners[i].x, corners[i].y, corners[i].z};
    screen[i] = Projected(canvas, view, RotatedAbout(cameraPos, spin, offset), corners[i].colour);
  }

  const float facing = WrapDegrees(yawDeg - spinAngle);
  auto queue = [&](const Face& face) {
    SkyQuad q;
    for (int c = 0; c < 4; ++c) {
      q.v[c] = screen[face.corner[c]];
      q.v[c].u = kStripU[c];
      q.v[c].v = kStripV[c];
    }
    q.texture = face.texture;
    canvas.QueueQuad(q, kSkyListAdditive);
  };
  if (facing > 270.0f || facing < 90.0f) queue(kBack);
  if (facing >= 90.0f && facing <= 270.0f) queue(kFront);
  queue(facing >= 180.0f ? kLeft : kRight);
  if (pitchDeg > -11.0f) queue(kTop);
}

void CSkyBox::DrawFade(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg) {
  Matrix3x4 turn;
  turn.MakeRotationY(yawDeg * kDegToRad);
  SkyVertex p[2];
  for (int i = 0; i < 2; ++i) {
    const float offset[3] = {fadePoints[i].x, fadePoints[i].y, fadePoints[i].z};
    p[i] = Projected(canvas, view, RotatedAbout(cameraPos, turn, offset), 0);
  }
  // The quad spanned by the two points: transparent white along the first point's height, opaque
  // white along the second's.
  SkyQuad q;
  for (int c = 0; c < 4; ++c) {
    const SkyVertex& row = p[c < 2 ? 0 : 1];
    q.v[c] = row;
    q.v[c].x = p[c & 1].x;
    q.v[c].colour = c < 2 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    q.v[c].u = kStripU[c];
    q.v[c].v = kStripV[c];
  }
  q.srcBlend = 5;
  q.destBlend = 6;
  canvas.QueueQuad(q, kSkyListAdditive);
}

void CSkyBox::DrawFlare(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos,
                        const Vector3& sunDir) {
  const Vector3 forward = view.GetColumnZ();
  flare.Update(cameraPos, forward, sunDir);
  const Vector3 behind(-forward.x, -forward.y, -forward.z);
  Vector3 unit = behind;
  unit.Normalize();
  flare.Draw(canvas, view, cameraPos, unit);
}
