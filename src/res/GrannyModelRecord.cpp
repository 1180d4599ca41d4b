#include "res/GrannyModelRecord.h"

#include <algorithm>

GrannyModelRecord* NewGrannyModelRecord(plat::IModelRuntime& runtime, const plat::ModelFile* file, int model,
                                        bool withCopies, const std::vector<GrannyTextureRecord>& textures,
                                        GrannyRecordSizes& sizes) {
  const plat::ModelFileInfo* info = file ? runtime.GetFileInfo(file) : nullptr;
  if (!info || model < 0 || static_cast<std::size_t>(model) >= info->models.size()) return nullptr;
  plat::ModelInstance* instance = runtime.InstantiateModel(file, model);
  if (!instance) return nullptr;
  auto* record = new GrannyModelRecord;
  record->instance = instance;
  static const plat::ModelSkeleton kNoSkeleton;
  const plat::ModelSkeleton* skeleton = runtime.GetSourceSkeleton(instance);
  if (!skeleton) skeleton = &kNoSkeleton;
  const std::size_t bones = skeleton->bones.size();
  record->worldPose.world.resize(bones);
  record->worldPose.composite.resize(bones);
  sizes.largestBoneCount = std::max(sizes.largestBoneCount, static_cast<int>(bones));

  const plat::ModelDesc& desc = info->models[static_cast<std::size_t>(model)];
  record->meshes.resize(desc.meshes.size());
  for (std::size_t i = 0; i < desc.meshes.size(); ++i) {
    const plat::ModelMesh& mesh = desc.meshes[i];
    GrannyMeshRecord& m = record->meshes[i];
    m.mesh = &mesh;
    plat::NewMeshBinding(mesh, *skeleton, *skeleton, m.binding);
    m.indices = mesh.indices;
    if (mesh.rigid) {
      if (withCopies) m.vertices = mesh.vertices;
    } else {
      sizes.largestDeformSize =
          std::max(sizes.largestDeformSize, mesh.VertexCount() * sizeof(plat::ModelVertex));
      m.deformer = true;
    }
    if (!withCopies) continue;
    // A mesh has one material binding: its base-colour texture, looked up among the records by name.
    const GrannyTextureRecord* bound = nullptr;
    if (mesh.texture >= 0 && static_cast<std::size_t>(mesh.texture) < info->textures.size()) {
      const std::string& name = info->textures[static_cast<std::size_t>(mesh.texture)].name;
      for (const GrannyTextureRecord& t : textures) {
        if (t.name == name) {
          bound = &t;
          break;
        }
      }
    }
    m.materials.push_back(bound);
  }
  return record;
}

void FreeGrannyModelRecord(plat::IModelRuntime& runtime, GrannyModelRecord* record) {
  if (!record) return;
  runtime.FreeModelInstance(record->instance);
  delete record;
}
