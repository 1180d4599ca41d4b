// Feeds arbitrary bytes to the animated model reader, then walks what loaded: the node tree from
// every root, and the vertex-colour routine on every frame kind.
#include <vector>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/3dAnimModelRes.h"
#include "support/RsxWriter.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dAnimModelRes m;
  const bool ok = m.LoadFromMemory(data, size);
  if (!ok) return 0;
  const Vector3 light(0, 0, -1), diffuse(1, 1, 1), ambient(0.1f, 0.1f, 0.1f);
  for (const auto& n : m.nodes) {
    if (n->parent) continue;
    for (int kind = 0; kind < 3; ++kind) {
      n->ComputeVertexColours(0, Matrix3x4::Identity(), light, diffuse, ambient, kind, 0xFF);
      n->ComputeVertexColours(m.frameCount - 1, Matrix3x4::Identity(), light, diffuse, ambient, kind, 0x80);
    }
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  RsxFile s;
  s.frameCount = 3;
  s.textures = {"a.bmp", "b.bmp"};
  s.mainName = "body";
  s.nodes = {TriangleNode("body", "", 3), TriangleNode("arm", "body", 3)};
  s.nodes[0].textures = {1};
  seeds.push_back(WriteRsx(s));
  s.minor = 4;
  s.nodes[1].shared = 0;
  s.nodes[1].texSets.assign(3, s.nodes[1].texSets[0]);
  seeds.push_back(WriteRsx(s));
  s.minor = 1;
  s.nodes.clear();
  seeds.push_back(WriteRsx(s));
}
