#include "res/3dGrannyModelRes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "math/FloatMath.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/GrannyAnimCache.h"
#include "res/ResourceTypes.h"

namespace {

C3dGrannyModelRes g_grannyModelPrototype;
CResTypeRegistration g_grannyModelType("gr2", &g_grannyModelPrototype);

Matrix3x4 ToMatrix3x4(const plat::ModelMatrix& m) {
  Matrix3x4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) out.m[3 * r + c] = m.m[r][c];
  }
  return out;
}

// A texture image as 0xAARRGGBB pixels (alpha 255 when the image has none); false when its size does
// not match its pixels.
bool ImagePixels(const plat::ModelTexture& t, std::vector<std::uint32_t>& pixels) {
  if (t.width <= 0 || t.height <= 0) return false;
  const std::size_t count = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
  if (t.rgba.size() != count * 4) return false;
  pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &t.rgba[i * 4];
    const std::uint32_t alpha = t.hasAlpha ? p[3] : 0xFFu;
    pixels[i] =
        alpha << 24 | static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  }
  return true;
}

// Whether a screen coordinate, truncated toward zero, lies in 0..limit (a negative one never does).
bool EdgeOnScreen(float v, int limit) {
  return v > -1.0f && static_cast<double>(v) < static_cast<double>(limit) + 1.0;
}

}  // namespace

C3dGrannyModelRes::~C3dGrannyModelRes() {
  C3dGrannyModelRes::Reset();
}

bool C3dGrannyModelRes::ParseKind(const char* path, int& kind) {
  const char* underscore = path ? std::strchr(path, '_') : nullptr;
  if (!underscore) return false;
  char digits[5] = {};
  for (int i = 0; i < 4 && underscore[1 + i] && underscore[1 + i] != '.'; ++i) digits[i] = underscore[1 + i];
  kind = std::atoi(digits);
  return true;
}

bool C3dGrannyModelRes::Load(const char* path) {
  Reset();
  cache_ = &GetGrannyAnimCache();
  if (!ParseKind(path, kind_)) return false;

  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) {
    ShowErrorBox((std::string("Cannot find File : ") + path).c_str());
    return false;
  }
  plat::IModelRuntime& runtime = plat::ModelRuntime();
  std::string error;
  plat::ModelFile* read = runtime.ReadFile(file.Data(), file.GetSize(), error);
  file.Close();
  if (!read) {
    ShowErrorBox("Unable to load file .gr2 (C3dGrannyModelRes :: Load)");
    return false;
  }
  runtime_ = &runtime;
  file_ = read;
  const plat::ModelFileInfo* info = runtime.GetFileInfo(file_);
  path_ = path;
  if (!info) {
    ShowErrorBox("Unable to access file data .gr2");
    return false;
  }

  textures_.resize(info->textures.size());
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i < info->textures.size(); ++i) {
    const plat::ModelTexture& t = info->textures[i];
    textures_[i].name = t.name;
    if (!ImagePixels(t, pixels)) {
      ShowErrorBox("This sample only works with single-image : ColorMapTextureType textures");
      continue;
    }
    textures_[i].texture =
        GetTextureFactory().CreateFromPixels(t.width, t.height, pixels.data(), t.width, t.height);
  }

  modelCount_ = static_cast<int>(info->models.size());
  record_ = NewGrannyModelRecord(runtime, file_, 0, true, textures_, sizes_);
  skeleton_ = info->skeletons.empty() ? nullptr : &info->skeletons.front();
  model_ = info->models.empty() ? nullptr : &info->models.front();
  localPose_.bones.resize(static_cast<std::size_t>(sizes_.largestBoneCount));
  deformFlag_ = sizes_.largestDeformSize != 0 ? 4 : 0;

  if (record_) {
    for (const GrannyMeshRecord& m : record_->meshes) {
      if (static_cast<int>(m.indices.size() / 3) > kManyTriangles)
        ShowErrorBox("too many vertex granny model!");
    }
  }
  centreOffset_ = Vector3(0, 0, 0);
  boxWidth_ = 10.0f;
  boxHeight_ = 10.0f;
  return true;
}

void C3dGrannyModelRes::Reset() {
  if (record_) FreeGrannyModelRecord(*runtime_, record_);
  record_ = nullptr;
  textures_.clear();
  localPose_.bones.clear();
  if (file_) runtime_->FreeFile(file_);
  file_ = nullptr;
  runtime_ = nullptr;
  skeleton_ = nullptr;
  model_ = nullptr;
  modelCount_ = 0;
  sizes_ = GrannyRecordSizes{};
  deformFlag_ = 0;
}

const GrannyMeshRecord* C3dGrannyModelRes::Mesh(int mesh) const {
  if (!record_ || mesh < 0 || static_cast<std::size_t>(mesh) >= record_->meshes.size()) return nullptr;
  return &record_->meshes[static_cast<std::size_t>(mesh)];
}

plat::ModelControl* C3dGrannyModelRes::PlayAnimation(int slot, plat::ModelInstance* instance,
                                                     plat::ModelControl* existing, int loopCount) {
  plat::IModelRuntime& runtime = runtime_ ? *runtime_ : plat::ModelRuntime();
  if (existing) {
    runtime.SetControlActive(existing, true);
    return existing;
  }
  if (!cache_ || !instance) return nullptr;
  const GrannyAnimation* animation = cache_->GetAnimation(kind_, slot);
  if (!animation) return nullptr;
  plat::ModelControl* control =
      runtime.PlayControlledAnimation(0.0f, animation->file, animation->index, instance);
  if (!control) return nullptr;
  runtime.SetControlLoopCount(control, loopCount);
  return control;
}

void C3dGrannyModelRes::FreeControl(plat::ModelControl* control) {
  if (!control) return;
  plat::IModelRuntime& runtime = runtime_ ? *runtime_ : plat::ModelRuntime();
  runtime.SetControlActive(control, false);
  runtime.FreeControl(control);
}

const plat::ModelWorldPose* C3dGrannyModelRes::SampleWorldPose(float seconds, plat::ModelInstance* instance) {
  if (!record_ || !instance) return nullptr;
  const plat::ModelSkeleton* skeleton = runtime_->GetSourceSkeleton(instance);
  if (!skeleton) return nullptr;
  const int bones = static_cast<int>(skeleton->bones.size());
  runtime_->SetModelClock(instance, seconds);
  runtime_->SampleModelAnimations(instance, 0, bones, localPose_);
  plat::BuildWorldPose(*skeleton, 0, bones, localPose_, nullptr, record_->worldPose);
  return &record_->worldPose;
}

int C3dGrannyModelRes::GetTriangleCount(int mesh) const {
  const GrannyMeshRecord* m = Mesh(mesh);
  return m ? static_cast<int>(m->indices.size() / 3) : 0;
}

const plat::ModelVertex* C3dGrannyModelRes::GetRigidVertices(int mesh) const {
  const GrannyMeshRecord* m = Mesh(mesh);
  return m && m->mesh->rigid ? m->vertices.data() : nullptr;
}

const plat::ModelVertex* C3dGrannyModelRes::GetMeshBuffers(int mesh, TexturePtr& texture,
                                                           const std::uint16_t*& indices, int& triangleCount,
                                                           Matrix3x4& matrix,
                                                           const plat::ModelWorldPose* pose) {
  texture.reset();
  indices = nullptr;
  triangleCount = 0;
  matrix.MakeIdentity();
  const GrannyMeshRecord* m = Mesh(mesh);
  if (!m) return nullptr;
  // The texture of the first triangle group's material (the mesh's only one).
  constexpr std::size_t kMaterial = 0;
  if (kMaterial < m->materials.size() && m->materials[kMaterial]) texture = m->materials[kMaterial]->texture;
  indices = m->indices.data();
  triangleCount = static_cast<int>(m->indices.size() / 3);
  if (m->mesh->rigid) {
    matrix = ToMatrix3x4(plat::RigidMeshMatrix(*m->mesh, m->binding, record_->worldPose));
    if (hairPivot_ && m->mesh->name.find("hair_pivot") != std::string::npos) hairPivot_->matrix = matrix;
    return m->vertices.data();
  }
  if (!m->deformer || !deformBuffer_) return nullptr;
  if (!plat::DeformVertices(*m->mesh, m->binding, pose ? *pose : record_->worldPose, deformBuffer_,
                            deformCapacity_))
    return nullptr;
  return deformBuffer_;
}

void C3dGrannyModelRes::BindToSkeletonOf(const C3dGrannyModelRes& other) {
  if (!record_ || !skeleton_ || !other.skeleton_) return;
  for (GrannyMeshRecord& m : record_->meshes) {
    m.binding.bones.clear();
    plat::NewMeshBinding(*m.mesh, *skeleton_, *other.skeleton_, m.binding);
  }
}

bool C3dGrannyModelRes::FindHairPivot() {
  if (!hairPivot_ || !record_) return false;
  for (std::size_t i = 0; i < record_->meshes.size(); ++i) {
    if (record_->meshes[i].mesh->name.find("hair_pivot") != std::string::npos) {
      hairPivot_->meshIndex = static_cast<std::int32_t>(i);
      return true;
    }
  }
  return false;
}

bool C3dGrannyModelRes::ProjectScreenRect(GrannyScreenRect& rect, const Matrix3x4& view,
                                          const Matrix3x4& model, const Vector3& eye,
                                          const GrannyProjection& projection) const {
  Matrix3x4 turn;
  turn.MakeRotationZ(3.141592f);
  const Vector3 c = turn.TransformPoint(centreOffset_);
  Matrix3x4 modelView;
  modelView.Multiply(model, view);
  const Vector3 p = modelView.TransformPoint(c);
  const Vector3 d = eye - c;
  const float length = d.Length();
  // A viewer at the box's centre sees it from the side.
  const float s = length > 0 ? std::min(1.0f, FloatAbs(d.y) / length) : 0.0f;
  const float hw = FloatSqrt(boxWidth_ * boxWidth_ * 0.5f);
  const float h = boxHeight_ - (boxHeight_ - boxWidth_) * s;
  const float hh = FloatSqrt(h * h * 0.5f);
  rect.rhw = 1.0f / p.z;
  rect.left = (p.x - hw) * projection.scaleX * rect.rhw + projection.centreX;
  rect.top = (p.y - hh) * projection.scaleY * rect.rhw + projection.centreY;
  rect.right = (p.x + hw) * projection.scaleX * rect.rhw + projection.centreX;
  rect.bottom = (p.y + hh) * projection.scaleY * rect.rhw + projection.centreY;
  return EdgeOnScreen(rect.left, projection.screenWidth) ||
         EdgeOnScreen(rect.right, projection.screenWidth) ||
         EdgeOnScreen(rect.top, projection.screenHeight) ||
         EdgeOnScreen(rect.bottom, projection.screenHeight);
}
