#pragma once
// What every owner of a skinned model instance keeps and does to draw it (the 3D actors, their corpses
// and the 3D player character): one primitive per mesh with room for the mesh's triangles and one
// vertex array the model resource deforms that mesh into, for at most the first 30 meshes; the
// animation clock read from the 3D-model runtime's clock; the model matrix of a figure turned by its
// yaw; and the drawing of the meshes skinned, lit by one light direction and projected to the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "platform/api/ModelRuntime.h"
#include "render/RenderPrimitive.h"

class C3dGrannyModelRes;
class CTexture;
struct PickRect;

// The animation clock of an owner: seconds times 2, advanced from the clock port's readings.
class CGrannyClock {
 public:
  // Starts again at 0 from now.
  void Restart();
  // Adds twice the seconds since the last reading (divided by `divisor`) and keeps now.
  void Advance(float divisor = 1.0f);
  float Value() const { return value_; }
  void Set(float value) { value_ = value; }

 private:
  float value_ = 0.0f;
  plat::ModelClockValue last_;
};

// A mesh as drawn: its vertices (position, normal, u, v), indices and triangle count, matrix and
// texture, as the resource gave them in the last full draw.
struct GrannyDrawnMesh {
  const plat::ModelVertex* vertices = nullptr;
  const std::uint16_t* indices = nullptr;
  int triangles = 0;
  std::size_t vertexCount = 0;
  Matrix3x4 matrix;
  CTexture* texture = nullptr;
  bool hasTexture = false;
  bool drawn = false;
};

// How the meshes are lit and which texture and matrix they take.
struct GrannyDrawStyle {
  Matrix3x4 model;           // the figure's placement in the world
  Vector3 light;             // unit light direction the normals are compared with
  int lightRange = 128;      // grey = range x (light . normal) + base, 0 <= light . normal <= 1
  int lightBase = 127;       //
  std::uint8_t alpha = 255;  // the vertices' alpha
  bool meshMatrix = true;    // the mesh's own matrix goes before the model matrix
  bool needTexture = true;   // a mesh without a texture is skipped
  int emblemMesh = -1;       // this mesh takes `emblem` as its texture instead of its own
  CTexture* emblem = nullptr;
  bool lightFromBehind = false;  // takes 1 - light . normal instead
  // The matrix a mesh takes before the model matrix, given its own (replaces `meshMatrix` when set).
  std::function<Matrix3x4(int, const Matrix3x4&)> placement;
};

class C3dGrannyMeshSet {
 public:
  static constexpr int kMaxMeshes = 30;

  C3dGrannyMeshSet() = default;
  C3dGrannyMeshSet(const C3dGrannyMeshSet&) = delete;
  C3dGrannyMeshSet& operator=(const C3dGrannyMeshSet&) = delete;
  ~C3dGrannyMeshSet() { Clear(); }

  // A primitive with room for each mesh's triangles and a zeroed vertex array (large enough for the
  // mesh's own vertices too), for the first 30 meshes of the model; the previous ones are freed.
  void Build(const C3dGrannyModelRes& res);
  void Clear();
  int Count() const { return static_cast<int>(slots_.size()); }
  RenderPrimitive& Primitive(int mesh) { return slots_[static_cast<std::size_t>(mesh)].primitive; }
  const RenderPrimitive& Primitive(int mesh) const {
    return slots_[static_cast<std::size_t>(mesh)].primitive;
  }
  std::vector<plat::ModelVertex>& Vertices(int mesh) {
    return slots_[static_cast<std::size_t>(mesh)].vertices;
  }
  const GrannyDrawnMesh& Drawn(int mesh) const { return slots_[static_cast<std::size_t>(mesh)].drawn; }

  // Deforms every mesh by `pose` (null: the resource's own last pose), lights it and queues it through
  // the renderer with `view`. `onMesh` sees each mesh that is drawn (index and its vertices as fetched)
  // before it is projected. Answers the number of meshes queued; nothing without a renderer.
  int Draw(C3dGrannyModelRes& res, const plat::ModelWorldPose* pose, const Matrix3x4& view,
           const GrannyDrawStyle& style,
           const std::function<void(int, const GrannyDrawnMesh&)>& onMesh = nullptr);
  // Queues again the meshes of the last Draw, projected anew through the model and view matrices (the
  // colours, u and v stay): nothing is sampled or deformed. Answers the number of meshes queued.
  int Redraw(const Matrix3x4& view, const Matrix3x4& model, bool meshMatrix,
             const std::function<Matrix3x4(int, const Matrix3x4&)>& placement = nullptr);

 private:
  struct Slot {
    RenderPrimitive primitive;
    std::unique_ptr<TLVertex[]> room;  // the primitive's vertices
    int triangles = 0;
    std::vector<plat::ModelVertex> vertices;
    GrannyDrawnMesh drawn;
  };
  void Project(Slot& slot, const Matrix3x4& full);
  std::vector<Slot> slots_;
};

// Fetches a model through the resource cache and locks it (the caller unlocks it), makes an instance
// of it when asked (the caller frees it with the model's runtime) and builds `meshes` for it. Null, and
// nothing made, when the model does not load.
C3dGrannyModelRes* GrannyAcquireModel(const std::string& name, bool instantiate,
                                      plat::ModelInstance*& instance, C3dGrannyMeshSet& meshes);

// The placement of a figure whose model stands z up: turned about x by a quarter when the model's name
// holds "90", else by a half; then about y by (yaw + 180) degrees; then moved to `position`.
Matrix3x4 GrannyModelMatrix(const char* modelName, float yaw, const Vector3& position);
// A direction given as a point seen through the inverse of `view`, normalised (0 when it is 0).
Vector3 GrannyLightThroughInverse(const Vector3& direction, const Matrix3x4& view);
// The grey of a vertex with the light: range x clamp(light . normal, 0, 1) + base, truncated (from
// behind: 1 - light . normal in place of light . normal).
int GrannyGrey(const Vector3& light, const plat::ModelVertex& v, int range, int base,
               bool fromBehind = false);
// The screen point of a figure at `position` and, when its model's box seen through the model and
// view matrices is on the screen, its pick box (true). Nothing (false, the point at 0, 0) without a
// renderer.
bool GrannyScreenBox(const C3dGrannyModelRes& res, const Matrix3x4& view, const Matrix3x4& model,
                     const Vector3& position, PickRect& box, int& sx, int& sy);
