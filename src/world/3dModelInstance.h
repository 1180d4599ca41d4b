#pragma once
// A placed 3D model (a house, a tree, a bridge of the map, a skill object's model, the sky box): a tree
// of C3dNode built from a model resource, placed by position, rotation (degrees) and scale, animated by
// key frames, bounded by boxes for culling and picking, and carrying the model's collision volumes for
// the world's height and walk queries. Lit once after it is built (ApplyLighting) and drawn each frame
// (Render) into the renderer's lists.
//
// The instance matrix is: translation by the centring offset, scale, rotation about y, x and z, then
// translation by the position (row vectors). Setting position, rotation, scale or frame only marks it
// dirty; every operation that needs it recomputes it first. The bounds and volume-box corners are those
// of Create and stay so when the instance is re-placed.
//
// An instance holds a lock on its model resource from Create to its destruction: the resource cache
// never unloads a mesh that an instance draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Ray.h"
#include "math/Vector3.h"
#include "world/3dNode.h"

class C3dGround15;
class C3dModelRes;
struct WorldModelInstance;

// A collision volume of the model, placed with the instance.
struct VolumeBox {
  Vector3 half;      // half size
  Vector3 position;  // in the model
  Vector3 rotation;  // degrees
  // World corners, in the order (-x, -y, -z), (+x, -y, -z), (+x, +y, -z), (-x, +y, -z), (-x, -y, +z),
  // (+x, -y, +z), (+x, +y, +z), (-x, +y, +z) of the half size.
  Vector3 corners[8];
  Matrix3x4 matrix;  // rotation about x, y, z, then the position
  Matrix3x4 inverse;
  int topOnly = 0;  // set: the box only lifts points onto its top
};

class C3dModelInstance {
 public:
  C3dModelInstance();
  ~C3dModelInstance();
  C3dModelInstance(const C3dModelInstance&) = delete;
  C3dModelInstance& operator=(const C3dModelInstance&) = delete;

  // The resource's volume boxes (half size, position, rotation, top-only flag); corners and matrices
  // are filled by Create.
  void CopyVolumeBoxes(const C3dModelRes& model);
  void SetPosition(const Vector3& p);
  void SetRotation(const Vector3& degrees);
  void SetScale(const Vector3& s);

  // Builds the node tree from the resource's first node, takes its shading type and animation length,
  // sets frame 0 and computes the bounds. False (and nothing built) for a missing resource or one
  // without nodes.
  bool Create(C3dModelRes* model);
  // Sets the node tree's frame (skill objects and the sky box choose their frames).
  void SetAnimFrame(int frame);
  // One animation step: the tree takes the current frame, then the frame advances by speed x 100;
  // type 1 (play once) stops before the length, type 2 (loop) wraps modulo the length (0 taken as 1).
  void Animate();
  // Recomputes the matrix and its inverse and clears the dirty flag.
  void UpdateMatrix();

  // While see-through is enabled, a ray that hits the oriented box marks every node see-through: the
  // next drawn frame draws them at alpha 128.
  void TestSeeThrough(const BoundedRay& ray);
  // True when the point lies inside a volume box (bounds included).
  bool IsInVolume(const Vector3& point);
  // Moves the point out of the first volume box that holds it: onto half a unit above the top of a
  // top-only box (keeping its world x and z), else half a unit beyond the nearer of the box's x and z
  // sides (the depths compared as whole units; equal depths push along z).
  void PushOutOfVolume(Vector3& point);
  // Lowers height (heights grow downward) to the highest volume-box top that lies at most one unit
  // above the point.
  void GetVolumeTopHeight(const Vector3& point, float& height);

  // Lights every node with the world's light (direction, diffuse and ambient factors); face light
  // records take the ground's cell colours when a ground is given. Runs on the model loader thread or
  // the main thread; only this instance's records are written.
  void ApplyLighting(const Vector3& lightDirection, const Vector3& diffuse, const Vector3& ambient,
                     const C3dGround15* ground = nullptr);
  // Draws the instance into the renderer's lists with the view matrix; clip 1 for an instance that
  // crosses the view's edges, 0 for one wholly inside.
  void Render(const Matrix3x4& view, int clip);

  // True when an odd number of the scale factors is negative.
  bool IsMirrored() const;
  const C3dModelRes* Model() const { return model_; }

  std::unique_ptr<C3dNode> root;
  std::string name;  // the world's model record name
  Vector3 position;
  Vector3 rotation;  // degrees
  Vector3 scale{1.0f, 1.0f, 1.0f};
  int shadingType = 0;  // 0 none, 1 flat, 2 smooth
  int animFrame = 0;
  int animType = 2;
  int animLength = 0;
  float animSpeed = 0.0f;
  Matrix3x4 matrix;
  Matrix3x4 inverse;
  Vector3 centringOffset;
  int dirty = 1;
  OrientedBox box;
  Vector3 modelMin, modelMax;  // the model box, before the instance matrix
  Vector3 corners[8];          // the model box's corners through the matrix (volume-box order)
  Vector3 worldMin, worldMax;  // the world-space box of the corners
  int drawnFrame = 0;          // the frame counter when the view last handled the instance
  int seeThroughEnabled = 0;
  std::uint8_t alpha = 255;
  std::vector<VolumeBox> volumeBoxes;
  int blockType = 0;  // nonzero: no part in the world's height and collision queries

 private:
  Matrix3x4 BuildMatrix() const;
  void ComputeBounds();
  void ReleaseModel();

  C3dModelRes* model_ = nullptr;  // locked while held
};

// An instance for a world file's model entry, lit with the world's light over the ground: null when
// the entry's model does not load or has no node. Safe on the model loader thread (resources come
// through the resource cache's lock).
std::unique_ptr<C3dModelInstance> CreateModelInstance(const WorldModelInstance& entry,
                                                      const Vector3& lightDirection, const Vector3& diffuse,
                                                      const Vector3& ambient, const C3dGround15* ground);
