#pragma once
// The 3D-model runtime port: skinned and rigid models read from memory, their instances, animation
// controls that run on an instance's clock with a loop count, poses sampled from them, meshes deformed
// into 32-byte vertices (position, normal, u, v), rigid meshes with their bone's matrix, mesh bindings
// to another model's skeleton by bone name, and the models' textures as RGBA images. It is shaped like
// the calls the game's model resource and 3D actors make of their skinned-model runtime.
//
// Matrices are 4x4, row-major, for row vectors (p' = p M): the translation is in the last row, and
// A * B applies A first. A bone's composite matrix (its inverse bind matrix, then its world matrix)
// carries a vertex of the model at rest to where the pose puts it.
//
// Ownership: a file, an instance and a control each belong to whoever made them and are freed only by
// that owner. A control that has played out reports its time left as 0 or less and no longer shapes the
// pose, but it stays valid until its owner frees it; freeing an instance leaves the controls started on
// it valid (detached) for their owners to free.
//
// Backends: the glTF one (src/platform/gltf) reads glTF 2.0 binary content with every buffer and image
// embedded, and is the port of every run (it needs no device); the null one reads nothing and serves
// failure tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct ModelVertex {
  float px = 0, py = 0, pz = 0;
  float nx = 0, ny = 0, nz = 0;
  float u = 0, v = 0;
};
static_assert(sizeof(ModelVertex) == 32, "vertices are 32 bytes: position, normal, u, v");

struct ModelMatrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
ModelMatrix ModelMultiply(const ModelMatrix& a, const ModelMatrix& b);  // a first, then b
// The inverse of an affine matrix (the last column 0, 0, 0, 1); the identity when it is singular.
ModelMatrix ModelAffineInverse(const ModelMatrix& a);

// A bone's transform relative to its parent: scale, then rotation (unit quaternion x, y, z, w), then
// translation.
struct ModelTransform {
  float translation[3] = {0, 0, 0};
  float rotation[4] = {0, 0, 0, 1};
  float scale[3] = {1, 1, 1};
};
ModelMatrix ModelTransformMatrix(const ModelTransform& t);

struct ModelBone {
  std::string name;
  int parent = -1;  // always below the bone's own index; -1 for a root
  ModelTransform rest;
  // Fixed transform between the parent bone's frame and this bone's (the identity unless the file
  // has frames between them that are not bones).
  ModelMatrix offset;
  ModelMatrix inverseBind;  // model space at rest -> the bone's frame
};

struct ModelSkeleton {
  std::string name;
  std::vector<ModelBone> bones;  // parents before children
};

// An image of the file, 8-bit red, green, blue, alpha with a stride of width x 4.
struct ModelTexture {
  std::string name;
  int width = 0, height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;
};

// A vertex of a deformable mesh: its place at rest and up to four bones (indices into the mesh's own
// bone list) with their weights.
struct ModelSkinVertex {
  ModelVertex rest;
  std::uint16_t bone[4] = {0, 0, 0, 0};
  float weight[4] = {0, 0, 0, 0};
};

struct ModelMesh {
  std::string name;
  bool rigid = true;
  std::vector<std::uint16_t> indices;  // triangle list
  // The skeleton's bones this mesh is bound to: a rigid mesh hangs from its only entry (none: it stays
  // where it is at rest); a deformable mesh's vertices name entries of this list.
  std::vector<int> bones;
  int texture = -1;                   // the file's texture of its material's base colour; -1 none
  std::vector<ModelVertex> vertices;  // rigid: in model space at rest
  std::vector<ModelSkinVertex> skin;  // deformable
  std::size_t VertexCount() const { return rigid ? vertices.size() : skin.size(); }
};

struct ModelDesc {
  std::string name;
  int skeleton = -1;  // index into the file's skeletons
  std::vector<ModelMesh> meshes;
};

struct ModelAnimationDesc {
  std::string name;
  float duration = 0;  // seconds of one loop
};

struct ModelFileInfo {
  std::vector<ModelTexture> textures;
  std::vector<ModelSkeleton> skeletons;
  std::vector<ModelDesc> models;
  std::vector<ModelAnimationDesc> animations;
};

// Per bone of a skeleton.
struct ModelLocalPose {
  std::vector<ModelTransform> bones;
};
struct ModelWorldPose {
  std::vector<ModelMatrix> world;      // the bone's frame -> model space
  std::vector<ModelMatrix> composite;  // inverse bind, then world
};

// Which bone of a skeleton drives each entry of a mesh's bone list (-1: none).
struct ModelMeshBinding {
  std::vector<int> bones;
};

class ModelFile {
 public:
  virtual ~ModelFile() = default;
};
class ModelInstance {
 public:
  virtual ~ModelInstance() = default;
};
class ModelControl {
 public:
  virtual ~ModelControl() = default;
};

class IModelRuntime {
 public:
  virtual ~IModelRuntime() = default;

  // A whole file image; null (with the reason) when it cannot be read. The bytes are not kept.
  virtual ModelFile* ReadFile(const void* bytes, std::size_t size, std::string& error) = 0;
  virtual void FreeFile(ModelFile* file) = 0;
  virtual const ModelFileInfo* GetFileInfo(const ModelFile* file) = 0;

  // An instance of one of the file's models, on its own clock (0 at first); the file must outlive it.
  virtual ModelInstance* InstantiateModel(const ModelFile* file, int model) = 0;
  virtual void FreeModelInstance(ModelInstance* instance) = 0;
  virtual const ModelSkeleton* GetSourceSkeleton(const ModelInstance* instance) = 0;

  // Starts an animation of a file (which must outlive the control) on an instance: its tracks drive
  // the bones of the same name. The control starts at the instance-clock time `startTime`, active,
  // playing once.
  virtual ModelControl* PlayControlledAnimation(float startTime, const ModelFile* file, int animation,
                                                ModelInstance* instance) = 0;
  // 0 loops for ever; n plays the animation n times, after which the control is complete.
  virtual void SetControlLoopCount(ModelControl* control, int loops) = 0;
  virtual void SetControlActive(ModelControl* control, bool active) = 0;
  // Seconds until the control is complete on its instance's clock; 0 or less once it is, a very large
  // value while it loops for ever.
  virtual float GetControlDurationLeft(const ModelControl* control) = 0;
  virtual void FreeControl(ModelControl* control) = 0;

  // Sets the instance's clock (seconds); its controls follow it.
  virtual void SetModelClock(ModelInstance* instance, float seconds) = 0;
  // The local pose of bones [first, first + count) from the instance's active controls that are not
  // complete at its clock (blended equally where several drive a bone); bones no control drives keep
  // their rest transform. The pose is sized to the skeleton.
  virtual void SampleModelAnimations(ModelInstance* instance, int firstBone, int boneCount,
                                     ModelLocalPose& pose) = 0;
};

// The runtime in use: the glTF runtime unless another one is installed. SetModelRuntime(nullptr)
// restores it; the caller keeps ownership.
IModelRuntime& ModelRuntime();
void SetModelRuntime(IModelRuntime* runtime);

IModelRuntime& GltfModelRuntime();
// Reads nothing: every file is refused, and so nothing else has anything to act on.
std::unique_ptr<IModelRuntime> MakeNullModelRuntime();

// ---------------------------------------------------------------------------------------------------
// What works on the descriptions alone, the same for every backend.

// The world and composite matrices of every bone (the pose is sized to the skeleton), from the local
// pose for bones [first, first + count) and from the rest transform for the others. `offset`, when
// given, is applied after every root bone's matrices.
void BuildWorldPose(const ModelSkeleton& skeleton, int firstBone, int boneCount, const ModelLocalPose& local,
                    const ModelMatrix* offset, ModelWorldPose& world);

// Binds a mesh of a model on skeleton `from` to skeleton `to`: to its own skeleton entry for entry; to
// another one by bone name (the first bone of that name), a bone without a namesake there left unbound
// (-1). False, leaving the binding empty, when a bone the mesh hangs from (a rigid mesh's, or one a
// vertex has weight on) has no namesake.
bool NewMeshBinding(const ModelMesh& mesh, const ModelSkeleton& from, const ModelSkeleton& to,
                    ModelMeshBinding& binding);

// Deforms a mesh by a world pose through a binding: each vertex is carried by the weighted sum of its
// bones' composite matrices (weights scaled to a sum of 1; a vertex without weight stays at rest), its
// normal by the same matrix and normalised. False, writing nothing, when the mesh is rigid, `capacity`
// is below its vertex count, or the binding is shorter than the mesh's bone list or binds a bone the
// pose lacks.
bool DeformVertices(const ModelMesh& mesh, const ModelMeshBinding& binding, const ModelWorldPose& pose,
                    ModelVertex* out, std::size_t capacity);

// The matrix of a rigid mesh: the composite matrix of its bone through the binding (the identity for a
// mesh hanging from no bone, or when the binding or pose lacks the bone).
ModelMatrix RigidMeshMatrix(const ModelMesh& mesh, const ModelMeshBinding& binding,
                            const ModelWorldPose& pose);

// The animation clock: values read from the clock port, and the seconds from one to a later one (the
// signed difference, so a wrap of the millisecond counter counts as the short step it is).
struct ModelClockValue {
  std::uint32_t ms = 0;
};
ModelClockValue ModelClockNow();
float ModelSecondsElapsed(ModelClockValue earlier, ModelClockValue later);

}  // namespace plat
