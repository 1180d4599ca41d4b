// Feeds arbitrary bytes to the 3D-model runtime's glTF reader. Whatever it reads must hold together:
// indices within the vertices, every bone a mesh or vertex names within the skeleton, parents before
// their children, textures of their stated size, animations with a duration that is finite; and the
// model must instantiate, play, sample and deform without a fault. A file is accepted when it reads.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "encoders/GlbWriter.h"
#include "encoders/SampleFigures.h"
#include "platform/api/ModelRuntime.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::IModelRuntime& rt = plat::GltfModelRuntime();
  std::string error;
  plat::ModelFile* file = rt.ReadFile(data, size, error);
  if (!file) {
    FUZZ_CHECK(!error.empty());
    return false;
  }
  const plat::ModelFileInfo* info = rt.GetFileInfo(file);
  FUZZ_CHECK(info != nullptr);
  for (const plat::ModelTexture& t : info->textures)
    FUZZ_CHECK(t.width > 0 && t.height > 0 &&
               t.rgba.size() == static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
  for (const plat::ModelSkeleton& s : info->skeletons)
    for (std::size_t b = 0; b < s.bones.size(); ++b) FUZZ_CHECK(s.bones[b].parent < static_cast<int>(b));
  for (const plat::ModelAnimationDesc& a : info->animations) FUZZ_CHECK(std::isfinite(a.duration));
  for (std::size_t m = 0; m < info->models.size(); ++m) {
    const plat::ModelDesc& model = info->models[m];
    FUZZ_CHECK(model.skeleton >= 0 && static_cast<std::size_t>(model.skeleton) < info->skeletons.size());
    const plat::ModelSkeleton& skeleton = info->skeletons[static_cast<std::size_t>(model.skeleton)];
    for (const plat::ModelMesh& mesh : model.meshes) {
      FUZZ_CHECK(mesh.indices.size() % 3 == 0);
      for (std::uint16_t i : mesh.indices) FUZZ_CHECK(i < mesh.VertexCount());
      for (int b : mesh.bones) FUZZ_CHECK(b >= 0 && static_cast<std::size_t>(b) < skeleton.bones.size());
      FUZZ_CHECK(mesh.texture < static_cast<int>(info->textures.size()));
      for (const plat::ModelSkinVertex& v : mesh.skin)
        for (int k = 0; k < 4; ++k) FUZZ_CHECK(v.weight[k] == 0 || v.bone[k] < mesh.bones.size());
    }
    plat::ModelInstance* instance = rt.InstantiateModel(file, static_cast<int>(m));
    FUZZ_CHECK(instance != nullptr);
    std::vector<plat::ModelControl*> controls;
    for (std::size_t a = 0; a < info->animations.size() && a < 4; ++a) {
      controls.push_back(rt.PlayControlledAnimation(0, file, static_cast<int>(a), instance));
      rt.SetControlLoopCount(controls.back(), static_cast<int>(a % 2));
    }
    const int n = static_cast<int>(skeleton.bones.size());
    plat::ModelLocalPose local;
    plat::ModelWorldPose world;
    for (float t : {0.0f, 0.37f, 5.0f}) {
      rt.SetModelClock(instance, t);
      rt.SampleModelAnimations(instance, 0, n, local);
      plat::BuildWorldPose(skeleton, 0, n, local, nullptr, world);
      for (const plat::ModelMesh& mesh : model.meshes) {
        plat::ModelMeshBinding binding;
        FUZZ_CHECK(plat::NewMeshBinding(mesh, skeleton, skeleton, binding));
        if (mesh.rigid) {
          plat::RigidMeshMatrix(mesh, binding, world);
        } else {
          std::vector<plat::ModelVertex> out(mesh.VertexCount());
          FUZZ_CHECK(plat::DeformVertices(mesh, binding, world, out.data(), out.size()));
        }
      }
    }
    rt.FreeModelInstance(instance);
    for (plat::ModelControl* c : controls) {
      rt.GetControlDurationLeft(c);
      rt.FreeControl(c);
    }
  }
  rt.FreeFile(file);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back(fixtures::WriteGlb(fixtures::TwoBoneFigure()));
  seeds.push_back(fixtures::WriteGlb(fixtures::HatPart()));
  fixtures::GlbModel cubic = fixtures::TwoBoneFigure();
  cubic.animations[0].channels[0].interpolation = "STEP";
  fixtures::GlbChannel move;
  move.node = 0;
  move.path = "translation";
  move.interpolation = "CUBICSPLINE";
  move.times = {0, 0.5f};
  move.values = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0};
  cubic.animations[0].channels.push_back(move);
  cubic.images.clear();
  for (fixtures::GlbMesh& m : cubic.meshes) m.image = -1;
  seeds.push_back(fixtures::WriteGlb(cubic));
  seeds.push_back(fixtures::WriteGlb(fixtures::SampleFigure(fixtures::FigureAction::kMove)));
  seeds.push_back(fixtures::WriteGlb(fixtures::SampleGuildFlag()));
  // A buffer in a base64 data URI instead of the binary chunk.
  fixtures::GlbModel dataUri = fixtures::TwoBoneFigure();
  dataUri.images.clear();
  for (fixtures::GlbMesh& m : dataUri.meshes) m.image = -1;
  const fixtures::Bytes plain = fixtures::WriteGlb(dataUri);
  std::uint32_t json = 0, bin = 0;
  std::memcpy(&json, plain.data() + 12, 4);
  std::memcpy(&bin, plain.data() + 20 + json, 4);
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string uri = "data:application/octet-stream;base64,";
  // Zeros past the buffer's length round it up to whole base64 groups (the reader keeps its length).
  std::vector<std::uint8_t> b(plain.begin() + 28 + json, plain.begin() + 28 + json + bin);
  while (b.size() % 3) b.push_back(0);
  for (std::size_t i = 0; i < b.size(); i += 3) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(b[i]) << 16 | static_cast<std::uint32_t>(b[i + 1]) << 8 | b[i + 2];
    for (int s : {18, 12, 6, 0}) uri += kDigits[(v >> s) & 63];
  }
  dataUri.bufferUri = uri;
  seeds.push_back(fixtures::WriteGlb(dataUri));
}
