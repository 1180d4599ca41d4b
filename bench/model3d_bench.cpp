// Skinning cost of the 3D-model runtime: a 2,000-vertex mesh on a 20-bone chain, two bones a vertex,
// deformed by the runtime's linear blend (DeformVertices, with its binding and checks) beside a plain
// matrix-palette loop over the same vertices, weights and composite matrices. Both count vertices per
// second; the runtime's loop should keep at least 0.8 of the plain one's rate.
// A 3D actor's drawn frame: a 3,000-triangle skinned model sampled, skinned, lit and projected into the
// render lists once a frame (C3dGrannyGameActor::Render); under 300 microseconds on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actor/3dGrannyGameActor.h"
#include "encoders/GlbWriter.h"
#include "platform/api/ModelRuntime.h"
#include "platform/headless/FakeClock.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/FileStore.h"
#include "res/GrannyAnimCache.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/ScopedValue.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"

namespace {

constexpr int kBones = 20;
constexpr int kVertices = 2000;

struct Scene {
  plat::ModelSkeleton skeleton;
  plat::ModelMesh mesh;
  plat::ModelMeshBinding binding;
  plat::ModelWorldPose world;

  Scene() {
    for (int b = 0; b < kBones; ++b) {
      plat::ModelBone bone;
      bone.name = "bone" + std::to_string(b);
      bone.parent = b - 1;
      bone.rest.translation[1] = b ? 1.0f : 0.0f;
      bone.inverseBind.m[3][1] = -static_cast<float>(b);
      skeleton.bones.push_back(bone);
    }
    mesh.rigid = false;
    for (int b = 0; b < kBones; ++b) mesh.bones.push_back(b);
    for (int v = 0; v < kVertices; ++v) {
      plat::ModelSkinVertex s;
      const float y = static_cast<float>(v) * kBones / kVertices;
      s.rest = {std::cos(y * 7.0f), y, std::sin(y * 7.0f), 1, 0, 0, 0.5f, y / kBones};
      const int b = static_cast<int>(y);
      s.bone[0] = static_cast<std::uint16_t>(b);
      s.bone[1] = static_cast<std::uint16_t>(b + 1 < kBones ? b + 1 : b);
      s.weight[0] = 1.0f - (y - static_cast<float>(b));
      s.weight[1] = y - static_cast<float>(b);
      mesh.skin.push_back(s);
    }
    plat::NewMeshBinding(mesh, skeleton, skeleton, binding);
    plat::ModelLocalPose local;
    local.bones.resize(kBones);
    for (int b = 0; b < kBones; ++b) {
      local.bones[static_cast<std::size_t>(b)] = skeleton.bones[static_cast<std::size_t>(b)].rest;
      const float half = 0.05f;
      local.bones[static_cast<std::size_t>(b)].rotation[2] = std::sin(half);
      local.bones[static_cast<std::size_t>(b)].rotation[3] = std::cos(half);
    }
    plat::BuildWorldPose(skeleton, 0, kBones, local, nullptr, world);
  }
};

void BM_RuntimeDeform(benchmark::State& state) {
  Scene scene;
  std::vector<plat::ModelVertex> out(kVertices);
  for (auto _ : state) {
    plat::DeformVertices(scene.mesh, scene.binding, scene.world, out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_RuntimeDeform);

// The same deformation written as a bare palette loop: weights already summing to 1, no binding, no
// checks, no normal normalisation.
void BM_PlainPalette(benchmark::State& state) {
  Scene scene;
  std::vector<plat::ModelVertex> out(kVertices);
  const std::vector<plat::ModelMatrix>& palette = scene.world.composite;
  for (auto _ : state) {
    for (int v = 0; v < kVertices; ++v) {
      const plat::ModelSkinVertex& s = scene.mesh.skin[static_cast<std::size_t>(v)];
      float m[4][3] = {};
      for (int k = 0; k < 2; ++k) {
        const plat::ModelMatrix& c = palette[s.bone[k]];
        for (int r = 0; r < 4; ++r)
          for (int col = 0; col < 3; ++col) m[r][col] += s.weight[k] * c.m[r][col];
      }
      const plat::ModelVertex& p = s.rest;
      plat::ModelVertex& o = out[static_cast<std::size_t>(v)];
      o.px = p.px * m[0][0] + p.py * m[1][0] + p.pz * m[2][0] + m[3][0];
      o.py = p.px * m[0][1] + p.py * m[1][1] + p.pz * m[2][1] + m[3][1];
      o.pz = p.px * m[0][2] + p.py * m[1][2] + p.pz * m[2][2] + m[3][2];
      o.nx = p.nx * m[0][0] + p.ny * m[1][0] + p.nz * m[2][0];
      o.ny = p.nx * m[0][1] + p.ny * m[1][1] + p.nz * m[2][1];
      o.nz = p.nx * m[0][2] + p.ny * m[1][2] + p.nz * m[2][2];
      o.u = p.u;
      o.v = p.v;
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_PlainPalette);

// A sheet of 51 x 31 vertices (3,000 triangles) standing on the two-bone figure's skeleton, its upper
// half on the arm that the figure's animation turns.
fixtures::GlbModel ThreeThousandTriangles() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  fixtures::GlbMesh& sheet = m.meshes[0];
  sheet.positions.clear();
  sheet.normals.clear();
  sheet.uvs.clear();
  sheet.joints.clear();
  sheet.weights.clear();
  sheet.indices.clear();
  constexpr int kColumns = 51, kRows = 31;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const float y = static_cast<float>(r) / 15.0f;
      sheet.positions.insert(sheet.positions.end(), {static_cast<float>(c) / 25.0f - 1.0f, y, 0.0f});
      sheet.normals.insert(sheet.normals.end(), {0.0f, 0.0f, 1.0f});
      sheet.uvs.insert(sheet.uvs.end(), {static_cast<float>(c) / 50.0f, static_cast<float>(r) / 30.0f});
      const float arm = std::min(1.0f, y / 2.0f);
      sheet.joints.insert(sheet.joints.end(), {0, 1, 0, 0});
      sheet.weights.insert(sheet.weights.end(), {1.0f - arm, arm, 0.0f, 0.0f});
    }
  }
  for (int r = 0; r + 1 < kRows; ++r) {
    for (int c = 0; c + 1 < kColumns; ++c) {
      const auto a = static_cast<std::uint32_t>(r * kColumns + c);
      const std::uint32_t b = a + 1, d = a + kColumns, e = d + 1;
      sheet.indices.insert(sheet.indices.end(), {a, d, b, b, d, e});
    }
  }
  return m;
}

void BM_GrannyActorFrame(benchmark::State& state) {
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  RecordingErrorSink boxes;  // the render object's default sprite, which a 3D actor never draws
  plat::ScopedFakeClock clock(100000);
  CQPakWriter archive;
  archive.Add("data\\model\\3dmob\\sheet_3.gr2", fixtures::WriteGlb(ThreeThousandTriangles()));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  GetGrannyAnimCache().Release();
  GetGrannyAnimCache().SetKindModelName(3, "sheet_3.gr2");
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(640, 480);
  ScopedValue<CSceneRenderer*> installed{g_renderer, &renderer};
  Matrix3x4 camera;
  camera.MakeTranslation(0.0f, 0.0f, 100.0f);
  {
    C3dGrannyGameActor actor("sheet_3.gr2");
    actor.m_actorId = 7000;
    actor.SetJobAndSex(1000, 0, 0);
    actor.SetAction(0, 0, 0);
    for (auto _ : state) {
      clock.Advance(16);
      renderer.ResetRenderLists();
      actor.Render(camera);
      benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 3000);
  }
  GetGrannyAnimCache().Release();
}
BENCHMARK(BM_GrannyActorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
