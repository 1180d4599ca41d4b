// Parses arbitrary bytes as a model file; a loaded model's node tree is walked to its roots.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/3dModelRes.h"
#include "support/RsmWriter.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dModelRes model;
  if (model.LoadFromMemory(data, size)) {
    for (const auto& n : model.nodes) {
      std::size_t depth = 0;
      for (const C3dModelNode* p = n->parent; p; p = p->parent) {
        if (++depth > model.nodes.size()) std::abort();  // a cycle got through
      }
      const CMeshNormalBuilder& m = *n->mesh;
      if (m.cornerNormals.size() != m.faces.size() * 3) std::abort();
      Matrix3x4 out;
      n->rotKeys.Evaluate(5, out);
      n->posKeys.Evaluate(5, out);
    }
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint8_t minor : {1, 3, 5}) {
    mapfiles::RsmFile f;
    f.minor = minor;
    f.textures = {"a.bmp", "b.bmp"};
    mapfiles::RsmNode child;
    child.name = "child";
    child.parentName = "root";
    child.textureIndexes = {1};
    child.rotKeys = {{0, 0, 0, 0, 1}, {10, 0, 1, 0, 0}};
    f.nodes.push_back(child);
    f.posKeys = {{0, 1, 1, 1}};
    f.boxes.resize(1);
    seeds.push_back(mapfiles::WriteRsm(f));
  }
}
