#pragma once
// A skinned 3D model (".gr2", glTF binary content) read through the 3D-model runtime: the file's
// textures, its first model instantiated once with mesh bindings, index copies and rigid vertex copies,
// and what the 3D actors ask of it: start and free animation controls, sample a world pose at a time,
// fetch a mesh's vertices, indices, texture and matrix for drawing, bind the meshes to another model's
// skeleton, find the hair pivot mesh and project the model's box to a screen rectangle.
//
// The model's kind (which row of the animation cache its animations come from) is the number after
// the first '_' of its file name: "x_3.gr2" is kind 3. The resource's world pose and local pose are
// shared by all its users and hold the last sampled pose. Actors make their own instances of the model
// (GetFile, model 0) and own their controls: a control that has played out stays valid until its owner
// frees it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "platform/api/ModelRuntime.h"
#include "res/GrannyModelRecord.h"
#include "res/Res.h"
#include "res/TextureFactory.h"

class CGrannyAnimCache;

// The hair pivot of a player character's head: the index of the mesh whose name holds "hair_pivot",
// and that mesh's matrix each time it is fetched.
struct GrannyHairPivot {
  std::int32_t meshIndex = -1;
  Matrix3x4 matrix;
};

// A projected box: its screen edges and the reciprocal of its depth.
struct GrannyScreenRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  float rhw = 0;
};

// The renderer's projection: scale and screen centre in x and y, and the screen's size.
struct GrannyProjection {
  float scaleX = 0, scaleY = 0;
  float centreX = 0, centreY = 0;
  int screenWidth = 0, screenHeight = 0;
};

class C3dGrannyModelRes : public CRes {
 public:
  // Meshes with more triangles than this are reported when the model loads.
  static constexpr int kManyTriangles = 10000;

  C3dGrannyModelRes() = default;
  ~C3dGrannyModelRes() override;

  CRes* Clone() override { return new C3dGrannyModelRes; }
  bool Load(const char* path) override;
  void Reset() override;

  // Re-activates an existing control and returns it; else starts the cache's animation of (kind,
  // slot) on the instance at time 0 with the loop count (0: for ever). Null without an animation.
  plat::ModelControl* PlayAnimation(int slot, plat::ModelInstance* instance, plat::ModelControl* existing,
                                    int loopCount);
  // Deactivates and frees a control; null does nothing.
  void FreeControl(plat::ModelControl* control);
  // Sets the instance's clock, samples its animations and builds the resource's world pose from them.
  // Null without a model record. Controls that have played out are left to their owners.
  const plat::ModelWorldPose* SampleWorldPose(float seconds, plat::ModelInstance* instance);
  // The triangles of a mesh (0 beyond the meshes).
  int GetTriangleCount(int mesh) const;
  // The vertex copy of a rigid mesh; null for a deformable mesh or beyond the meshes.
  const plat::ModelVertex* GetRigidVertices(int mesh) const;
  // A mesh for drawing: its texture (null when none), its 16-bit indices, its triangle count, its
  // matrix (a rigid mesh's bone in the resource's own world pose, else the identity) and its vertices:
  // a rigid mesh's copy, or a deformable mesh skinned by `pose` (null: the resource's own) into the
  // deform buffer. Null (and the outputs cleared) beyond the meshes, for a deformable mesh when no
  // buffer large enough is set or the binding does not fit the pose.
  const plat::ModelVertex* GetMeshBuffers(int mesh, TexturePtr& texture, const std::uint16_t*& indices,
                                          int& triangleCount, Matrix3x4& matrix,
                                          const plat::ModelWorldPose* pose = nullptr);
  // Rebinds every mesh from this model's skeleton to the other model's by bone name.
  void BindToSkeletonOf(const C3dGrannyModelRes& other);
  // With a hair pivot record set: the first mesh whose name holds "hair_pivot" goes into it (true).
  bool FindHairPivot();
  // The model's box seen through view matrix `view` after `model`, from the viewer at `eye`, on the
  // screen; false when every edge lies beyond the screen.
  bool ProjectScreenRect(GrannyScreenRect& rect, const Matrix3x4& view, const Matrix3x4& model,
                         const Vector3& eye, const GrannyProjection& projection) const;

  // Where deformed vertices go: the caller's buffer of `capacity` vertices (at least the largest
  // deform size / 32), set before a deformable mesh is fetched.
  void SetDeformBuffer(plat::ModelVertex* buffer, std::size_t capacity) {
    deformBuffer_ = buffer;
    deformCapacity_ = capacity;
  }
  void SetHairPivot(GrannyHairPivot* pivot) { hairPivot_ = pivot; }
  GrannyHairPivot* GetHairPivot() const { return hairPivot_; }

  // The file and its runtime, for the actors' own instances of model 0.
  const plat::ModelFile* GetFile() const { return file_; }
  plat::IModelRuntime* GetRuntime() const { return runtime_; }
  const plat::ModelSkeleton* GetSkeleton() const { return skeleton_; }
  const plat::ModelDesc* GetModel() const { return model_; }
  const GrannyModelRecord* GetModelRecord() const { return record_; }
  const std::vector<GrannyTextureRecord>& GetTextureRecords() const { return textures_; }
  int GetMeshCount() const { return record_ ? static_cast<int>(record_->meshes.size()) : 0; }
  int GetModelCount() const { return modelCount_; }
  int GetKind() const { return kind_; }
  int GetLargestBoneCount() const { return sizes_.largestBoneCount; }
  std::size_t GetLargestDeformSize() const { return sizes_.largestDeformSize; }
  int GetDeformFlag() const { return deformFlag_; }
  const std::string& GetPath() const { return path_; }
  const Vector3& GetCentreOffset() const { return centreOffset_; }
  float GetBoxWidth() const { return boxWidth_; }
  float GetBoxHeight() const { return boxHeight_; }
  void SetBox(const Vector3& centreOffset, float width, float height) {
    centreOffset_ = centreOffset;
    boxWidth_ = width;
    boxHeight_ = height;
  }

  // The kind in a model file's name: the number of the up to four characters after its first '_',
  // up to the first '.'. False when the name holds no '_'.
  static bool ParseKind(const char* path, int& kind);

 private:
  const GrannyMeshRecord* Mesh(int mesh) const;

  plat::IModelRuntime* runtime_ = nullptr;  // the runtime that read the file
  plat::ModelFile* file_ = nullptr;
  std::vector<GrannyTextureRecord> textures_;
  int modelCount_ = 0;
  GrannyModelRecord* record_ = nullptr;
  GrannyRecordSizes sizes_;
  plat::ModelLocalPose localPose_;
  int deformFlag_ = 0;
  plat::ModelVertex* deformBuffer_ = nullptr;
  std::size_t deformCapacity_ = 0;
  std::string path_;
  const plat::ModelDesc* model_ = nullptr;
  Vector3 centreOffset_;
  float boxWidth_ = 0, boxHeight_ = 0;
  CGrannyAnimCache* cache_ = nullptr;
  int kind_ = 0;
  GrannyHairPivot* hairPivot_ = nullptr;
  const plat::ModelSkeleton* skeleton_ = nullptr;
};
