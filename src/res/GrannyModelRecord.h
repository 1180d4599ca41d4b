#pragma once
// What the skinned-model resources keep of one instantiated model: the instance, a world pose for its
// skeleton, and per mesh its binding, whether it deforms, a 16-bit copy of its indices, a copy of a
// rigid mesh's vertices and the texture records of its materials.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/ModelRuntime.h"
#include "res/TextureFactory.h"

// One texture of a model file: its name in the file and the texture made from its image (null when
// the image is not usable).
struct GrannyTextureRecord {
  std::string name;
  TexturePtr texture;
};

struct GrannyMeshRecord {
  const plat::ModelMesh* mesh = nullptr;
  plat::ModelMeshBinding binding;
  bool deformer = false;  // a deformable mesh that can be skinned
  std::vector<std::uint16_t> indices;
  std::vector<plat::ModelVertex> vertices;  // rigid meshes only
  // Per material binding, the texture record of its base-colour texture (null: none).
  std::vector<const GrannyTextureRecord*> materials;
};

struct GrannyModelRecord {
  plat::ModelInstance* instance = nullptr;
  plat::ModelWorldPose worldPose;
  std::vector<GrannyMeshRecord> meshes;
};

// The sizes the users of the records' poses and deform buffers need: the largest bone count and the
// largest deformable mesh in bytes (32 per vertex).
struct GrannyRecordSizes {
  int largestBoneCount = 0;
  std::size_t largestDeformSize = 0;
};

// Instantiates model `model` of a file and fills a record for it, raising the sizes. `withCopies`
// copies rigid vertices and looks up the texture records of the meshes' materials in `textures` by
// name (exact comparison). Null when the file has no such model or it cannot be instantiated.
GrannyModelRecord* NewGrannyModelRecord(plat::IModelRuntime& runtime, const plat::ModelFile* file, int model,
                                        bool withCopies, const std::vector<GrannyTextureRecord>& textures,
                                        GrannyRecordSizes& sizes);
// Frees the instance and the record; null does nothing.
void FreeGrannyModelRecord(plat::IModelRuntime& runtime, GrannyModelRecord* record);
