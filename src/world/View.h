#pragma once
// The game's camera and the drawing of the world. The view keeps a target point, a tilt (latitude), a
// heading (longitude, degrees in [0, 360)) and a distance, each gliding a tenth of the way per logic
// tick towards its requested value; the target follows the local player. Process also steps camera
// shakes, rewrites the sprite factors and builds the view matrix with the eye never below the ground.
// Render culls the scene tree's leaves against the frustum and queues their models and ground cells,
// the cell marks, every object of the world and the effects into the renderer's lists.
//
// The shake's clock and random numbers come from the sources given at construction (the clock port
// and the C library's rand by default).
#include <cstdint>
#include <functional>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Ray.h"
#include "math/Vector3.h"
#include "world/WorldGlobals.h"

namespace plat {
class IClock;
}
class CWorld;
class SceneTreeNode;

// The factors of the sprite drawing that every CView::Process rewrites: the renderer's depth slopes
// SpriteTiltSlope and SpriteTiltSlopeFlat (RenderGlobals.h), SpriteDepthScale and
// SpriteDepthBiasScale (WorldGlobals.h).

// The leaves the last render found: wholly inside the frustum, or across its boundary; and the six
// frustum planes in world space (inside where n.p + d >= 0), as four floats and as the normal alone.
struct VisibleLeafSet {
  std::vector<SceneTreeNode*> inside;
  std::vector<SceneTreeNode*> crossing;
  float planes[6][4] = {};
  Vector3 normals[6];
};

class CView {
 public:
  enum class Side { kOutside, kCrossing, kInside };
  // A source of numbers from 0 to RAND_MAX.
  using RandomSource = std::function<int()>;

  // Everything 0, no shake, no world; the clock port and rand unless others are given.
  explicit CView(plat::IClock* clock = nullptr, RandomSource random = nullptr);
  virtual ~CView();
  CView(const CView&) = delete;
  CView& operator=(const CView&) = delete;

  // Latitude -45, longitude 0, distance 300, target (0, 0, 0), the requested values alike, up (0, 1, 0).
  virtual void ResetCamera();
  virtual void Reserved() {}
  // Queues the frame's drawing (after the game mode emptied the pick tree).
  virtual void Render();
  // One logic tick: follow the player, glide, shake, camera.
  virtual void Process();

  // Turns the requested heading (the game mode's mouse rotation).
  void AddLongitude(float delta);
  // Starts (or stops) a shake: amplitudes a for the target, b for the distance and c for the latitude;
  // duration code 0 lasts 650 ms, 1 lasts 200 ms, any other value that many ms.
  void StartShake(int on, int duration, float a, float b, float c);
  // The unit vector from the eye to the target.
  void GetViewDirection(Vector3& out) const;

  // The eye and the view matrices from the current target, latitude, longitude and distance.
  void UpdateCamera();
  // The frustum planes of the current view matrix, and the leaves of the world's tree against them.
  void CollectLeaves();
  // An axis-aligned box (centre, half extents) or a model's oriented box against the frustum planes.
  Side TestBox(const Vector3& centre, const Vector3& half) const;
  Side TestOrientedBox(const OrientedBox& box) const;

  float shakeAmplitude[3] = {0, 0, 0};  // target, distance, latitude
  int shaking = 0;
  std::uint32_t shakeStart = 0;
  std::uint32_t shakeDuration = 0;
  Vector3 target;
  float latitude = 0.0f;
  float longitude = 0.0f;
  float distance = 0.0f;
  Vector3 requestedTarget;
  float requestedLatitude = 0.0f;
  float requestedLongitude = 0.0f;
  float requestedDistance = 0.0f;
  Vector3 eye;
  Vector3 up;
  Matrix3x4 viewMatrix;
  Matrix3x4 inverseViewMatrix;
  VisibleLeafSet leaves;
  CWorld* world = nullptr;

 private:
  void Glide();
  void UpdateSpriteFactors();
  void ShakeStep();
  int Random5();
  void Descend(SceneTreeNode& node, int depth, bool inside);
  void DrawLeaf(SceneTreeNode& leaf, bool crossing, bool animate, int frame);

  plat::IClock* clock_;
  RandomSource random_;
  bool frameDrawn_ = false;             // a frame was drawn since the last shake step
  float stepAmplitude_[3] = {0, 0, 0};  // the signed amplitudes the shake steps alternate
  bool amplitudesTaken_ = false;
};
