// The camera's glide, shake and matrices, the frustum culling of the scene tree and the frame's drawing.
#include "world/View.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "render/Presentation.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "state/EffectMgrLink.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/GameObject.h"
#include "world/SceneTreeNode.h"
#include "world/World.h"

namespace {

constexpr float kSpriteTilt = 0.16f;
constexpr float kReferenceDistance = 300.0f;
constexpr std::uint32_t kDestinationColour = 0xFEFF0000u;

// Into [0, 360); a value that is not a number becomes 0.
float Wrap360(float a) {
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

// Stores a factor only when it is a finite number.
void Keep(float& factor, float value) {
  if (std::isfinite(value)) factor = value;
}

IGameModeLink* ModeOf(const CWorld* world) {
  return world ? world->gameMode : nullptr;
}

}  // namespace

CView::CView(plat::IClock* clock, RandomSource random) : clock_(clock), random_(std::move(random)) {}

CView::~CView() = default;

void CView::ResetCamera() {
  latitude = requestedLatitude = -45.0f;
  longitude = requestedLongitude = 0.0f;
  distance = requestedDistance = 300.0f;
  target = requestedTarget = Vector3();
  up = Vector3(0.0f, 1.0f, 0.0f);
}

void CView::AddLongitude(float delta) {
  requestedLongitude += delta;
}

void CView::StartShake(int on, int duration, float a, float b, float c) {
  shaking = on;
  shakeStart = clock_ ? clock_->NowMs() : plat::TimeGetTime();
  shakeAmplitude[0] = a;
  shakeAmplitude[1] = b;
  shakeAmplitude[2] = c;
  shakeDuration = duration == 0 ? 650u : duration == 1 ? 200u : static_cast<std::uint32_t>(duration);
}

void CView::GetViewDirection(Vector3& out) const {
  out = target - eye;
  out.Normalize();
}

// ---- Per tick ----

void CView::Process() {
  Vector3 position;
  if (world && world->player && world->player->GetWorldPos(position)) requestedTarget = position;
  Glide();
  ShakeStep();
  UpdateCamera();
}

void CView::Glide() {
  // The glide is a tenth of the way per logic tick. The game mode also updates the view once in a frame
  // that ran no tick: that update only places a snapping camera, so the camera eases at the same pace
  // at any frame rate.
  IGameModeLink* mode = ModeOf(world);
  if (mode && mode->GetTicksInFrame() <= 0) {
    if (mode->GetCameraSnap()) target = requestedTarget;
    UpdateSpriteFactors();
    return;
  }
  // Both headings into [0, 360) first: the turn is then less than one round, however far out of range
  // a heading was set (adding 360 to 1e30 changes nothing, and a loop of such steps never ends).
  requestedLongitude = Wrap360(requestedLongitude);
  longitude = Wrap360(longitude);
  float d = requestedLongitude - longitude;
  if (d < -180.0f)
    d += 360.0f;
  else if (d >= 180.0f)
    d -= 360.0f;
  longitude = Wrap360(longitude + d / 10.0f);
  latitude += (requestedLatitude - latitude) / 10.0f;
  distance += (requestedDistance - distance) / 10.0f;
  if (mode && mode->GetCameraSnap()) {
    target = requestedTarget;
  } else {
    target.x += (requestedTarget.x - target.x) / 10.0f;
    target.y += (requestedTarget.y - target.y) / 10.0f;
    target.z += (requestedTarget.z - target.z) / 10.0f;
  }
  UpdateSpriteFactors();
}

void CView::UpdateSpriteFactors() {
  if (!std::isfinite(latitude)) return;
  const int L = static_cast<int>(std::fmod(latitude, 360.0f));
  const float s = SinDeg(-L), c = CosDeg(-L);
  const float h = g_renderer ? g_renderer->heightScale : 0.0f;
  if (h != 0.0f) {
    if (c != 0.0f) Keep(SpriteTiltSlope, s / c * kSpriteTilt / h);
    if (s != 0.0f) Keep(SpriteTiltSlopeFlat, c / s * kSpriteTilt / h);
  }
  IGameModeLink* mode = ModeOf(world);
  const float reference = mode ? mode->GetCameraDistance() : kReferenceDistance;
  if (distance != 0.0f) {
    Keep(SpriteDepthScale, s / SinDeg(45) * 0.000009f * (reference / distance));
    Keep(SpriteDepthBiasScale, reference / distance * 0.000036f);
  }
}

int CView::Random5() {
  int v = random_ ? random_() : std::rand();
  v %= 5;
  if (v < 0) v += 5;
  return v - 2;
}

void CView::ShakeStep() {
  if (!shaking) return;
  const std::uint32_t now = clock_ ? clock_->NowMs() : plat::TimeGetTime();
  if (now - shakeStart >= shakeDuration) {
    target = requestedTarget;
    distance = requestedDistance;
    latitude = requestedLatitude;
    shaking = 0;
    return;
  }
  if (!frameDrawn_) return;  // at most one step per drawn frame
  frameDrawn_ = false;
  if (!amplitudesTaken_) {
    for (int i = 0; i < 3; ++i) stepAmplitude_[i] = shakeAmplitude[i];
    amplitudesTaken_ = true;
  }
  const int r1 = Random5(), r2 = Random5(), r3 = Random5(), r4 = Random5();
  const int heading = static_cast<int>(Wrap360(longitude));
  float& a = stepAmplitude_[0];
  target.x += CosDeg(heading) * (static_cast<float>(r1) / 10.0f + a);
  target.z -= SinDeg(heading) * (static_cast<float>(r2) / 10.0f + a);
  a = -a;
  float& b = stepAmplitude_[1];
  distance += static_cast<float>(r3) / 10.0f + b;
  b = -b;
  float& c = stepAmplitude_[2];
  latitude += static_cast<float>(r4) / 15.0f + c;
  c = -c;
}

void CView::UpdateCamera() {
  Matrix3x4 turn;
  turn.MakeRotationX(DegreesToRadians(latitude));
  turn.RotateY(DegreesToRadians(longitude));
  eye = turn.TransformPoint(Vector3(0.0f, 0.0f, -distance));
  eye.Add(target);
  const C3dAttr* attr = world ? world->attr : nullptr;
  if (attr) {
    const float ground = attr->GetHeight(eye.x, eye.z);
    if (eye.y > ground) eye.y = ground;  // heights grow downward: the eye stays above the terrain
  }
  viewMatrix.MakeLookAt(eye, target, up);
  inverseViewMatrix.SetInverse(viewMatrix);
}

// ---- Culling ----

void CView::CollectLeaves() {
  leaves.inside.clear();
  leaves.crossing.clear();
  const float a = g_renderer ? g_renderer->frustumSlopeX : 0.0f;
  const float b = g_renderer ? g_renderer->frustumSlopeY : 0.0f;
  const float camera[6][4] = {{-a, 0, 1, 0}, {a, 0, 1, 0},   {0, -b, 1, 0},
                              {0, b, 1, 0},  {0, 0, 1, -10}, {0, 0, -1, 1500}};
  const float* m = viewMatrix.m;
  for (int p = 0; p < 6; ++p) {
    const float* n = camera[p];
    float* w = leaves.planes[p];
    for (int i = 0; i < 3; ++i) w[i] = m[3 * i] * n[0] + m[3 * i + 1] * n[1] + m[3 * i + 2] * n[2];
    w[3] = m[9] * n[0] + m[10] * n[1] + m[11] * n[2] + n[3];
    leaves.normals[p] = Vector3(w[0], w[1], w[2]);
  }
  if (!world) return;
  for (auto& child : world->root.children) {
    if (!child) continue;
    const Side side = TestBox(child->centre, child->halfExtent);
    if (side != Side::kOutside) Descend(*child, 1, side == Side::kInside);
  }
}

void CView::Descend(SceneTreeNode& node, int depth, bool inside) {
  if (depth >= kSceneTreeLeafDepth) {
    (inside ? leaves.inside : leaves.crossing).push_back(&node);
    return;
  }
  for (auto& child : node.children) {
    if (!child) continue;
    if (inside) {
      Descend(*child, depth + 1, true);
      continue;
    }
    const Side side = TestBox(child->centre, child->halfExtent);
    if (side != Side::kOutside) Descend(*child, depth + 1, side == Side::kInside);
  }
}

CView::Side CView::TestBox(const Vector3& c, const Vector3& h) const {
  bool allInside = true;
  for (const float* p : leaves.planes) {
    const float d = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    const float r = std::fabs(p[0] * h.x) + std::fabs(p[1] * h.y) + std::fabs(p[2] * h.z);
    if (d <= -r) return Side::kOutside;
    if (!(d > r)) allInside = false;
  }
  return allInside ? Side::kInside : Side::kCrossing;
}

CView::Side CView::TestOrientedBox(const OrientedBox& box) const {
  bool allInside = true;
  for (int i = 0; i < 6; ++i) {
    const float* p = leaves.planes[i];
    const Vector3& n = leaves.normals[i];
    const float d = Dot(n, box.centre) + p[3];
    float r = 0.0f;
    for (int k = 0; k < 3; ++k) r += std::fabs(Dot(n, box.axis[k]) * box.halfExtent[k]);
    if (d <= -r) return Side::kOutside;
    if (!(d > r)) allInside = false;
  }
  return allInside ? Side::kInside : Side::kCrossing;
}

// ---- Drawing ----

// A leaf's models not yet handled in this frame, each stamped with the frame (a model in several leaves
// is drawn once), then its ground cells. In a crossing leaf each model is tested against the frustum
// itself: drawn with clipping when it crosses, without when inside, not at all when outside. When ticks
// ran in the frame every model handled steps its animation, also when culled.
void CView::DrawLeaf(SceneTreeNode& leaf, bool crossing, bool animate, int frame) {
  for (C3dModelInstance* instance : leaf.instances) {
    if (instance->drawnFrame == frame) continue;
    const Side side = crossing ? TestOrientedBox(instance->box) : Side::kInside;
    if (animate) instance->Animate();
    if (side != Side::kOutside) instance->Render(viewMatrix, side == Side::kCrossing ? 1 : 0);
    instance->drawnFrame = frame;
  }
  if (world->ground) world->ground->DrawBlock(viewMatrix, leaf.groundCells, crossing ? 1 : 0);
}

void CView::Render() {
  frameDrawn_ = true;
  CollectLeaves();
  if (world && g_renderer) {
    g_renderer->BeginFrame();
    IGameModeLink* mode = world->gameMode;
    const bool animate = mode && mode->GetTicksInFrame() > 0;
    const int frame = g_presenter.frameNumber;
    for (SceneTreeNode* leaf : leaves.crossing) DrawLeaf(*leaf, true, animate, frame);
    for (SceneTreeNode* leaf : leaves.inside) DrawLeaf(*leaf, false, animate, frame);
    // The ground and the models start on the device while the actors and effects are filed.
    g_renderer->DrawFirstListsEarly();
    C3dGround15* ground = world->ground.get();
    if (ground && mode) {
      const CellMarks marks = mode->GetCellMarks();
      if (!marks.hoverHidden) ground->DrawGrid(viewMatrix, marks.hoverX, marks.hoverY, marks.hoverColour);
      if (marks.destinationShown && marks.destinationX != 0 && marks.destinationY != 0)
        ground->DrawGrid(viewMatrix, marks.destinationX, marks.destinationY, kDestinationColour);
    }
    for (const auto& object : world->Objects()) object->Render(viewMatrix);
    EffectMgrLink().Render(viewMatrix);
    GetViewDirection(g_renderer->viewDirection);
    leaves.inside.clear();
    leaves.crossing.clear();
    if (ground) ground->AfterRender(viewMatrix);
    return;
  }
  leaves.inside.clear();
  leaves.crossing.clear();
}
