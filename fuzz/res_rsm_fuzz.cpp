// Parses arbitrary bytes as a model file. A loaded model's records fit in the file, every face's
// indexes name what its node holds, the node tree is a forest whose parent and child links agree, and
// the look-ups find what they name. Models of hundreds of nodes come from a few input bytes
// (GeneratedModels.h).
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzTarget.h"
#include "GeneratedModels.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/3dModelRes.h"
#include "writers/ModelFiles.h"
#include "writers/RsmWriter.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> generated;
  if (GeneratedModelFile(data, size, generated)) {
    data = generated.data();
    size = generated.size();
  }
  plat::ScopedMessageBoxRecorder boxes;
  C3dModelRes model;
  if (!model.LoadFromMemory(data, size)) {
    FUZZ_CHECK(model.nodes.empty() && model.meshes.empty());  // a refused file leaves the model empty
    return false;
  }
  // A node takes at least 188 bytes, a texture name 40, a volume box 36; its vertices at least 12,
  // texture vertices 8 and faces 20 bytes each.
  std::size_t records =
      188 * model.nodes.size() + 40 * model.textureNames.size() + 36 * model.volumeBoxes.size();
  FUZZ_CHECK(model.rootNames.size() == 1 && model.meshes.size() <= model.nodes.size());
  // The first node of each name, and each node's depth (each found once, from its nearest ancestor of
  // known depth): linear in the nodes, so deep chains and wide trees check quickly.
  std::unordered_map<std::string, const C3dModelNode*> firstOfName;
  for (const auto& n : model.nodes) firstOfName.emplace(n->name, n.get());
  std::unordered_map<const C3dModelNode*, std::size_t> depthOf;
  const auto depth = [&](const C3dModelNode* node) {
    std::vector<const C3dModelNode*> path;  // the node and its ancestors of no known depth yet
    const C3dModelNode* p = node;
    while (p && depthOf.count(p) == 0) {
      path.push_back(p);
      FUZZ_CHECK(path.size() <= model.nodes.size());  // no cycle
      p = p->parent;
    }
    std::size_t d = p ? depthOf[p] + 1 : 0;
    for (auto it = path.rbegin(); it != path.rend(); ++it) depthOf[*it] = d++;
    return depthOf[node];
  };
  for (const auto& n : model.nodes) {
    const CMeshNormalBuilder& m = *n->mesh;
    records += 12 * m.vertices.size() + 8 * m.texVertices.size() + 20 * m.faces.size();
    FUZZ_CHECK(m.cornerNormals.size() == m.faces.size() * 3);
    for (const ModelFace& f : m.faces) {
      for (int k = 0; k < 3; ++k)
        FUZZ_CHECK(f.vertex[k] < m.vertices.size() && f.texVertex[k] < m.texVertices.size());
      // A smoothing group outside the 32 gives its face a flat normal; it is kept as read.
      FUZZ_CHECK(f.texture < n->textureNames.size());
    }
    FUZZ_CHECK(n->textures.size() == n->textureNames.size());
    for (const std::string& t : n->textureNames) {
      FUZZ_CHECK(std::find(model.textureNames.begin(), model.textureNames.end(), t) !=
                 model.textureNames.end());
    }
    FUZZ_CHECK(depth(n.get()) < model.nodes.size());
    if (n->parent) {
      const auto& siblings = n->parent->children;
      FUZZ_CHECK(std::find(siblings.begin(), siblings.end(), n.get()) != siblings.end());
      FUZZ_CHECK(n->parentName == n->parent->name);
    }
    for (const C3dModelNode* c : n->children) FUZZ_CHECK(c->parent == n.get());
    const C3dModelNode* first = firstOfName.at(n->name);
    FUZZ_CHECK(first && first->name == n->name);
    if (n.get() == model.nodes.front().get()) FUZZ_CHECK(model.FindNode(n->name) == first);
    FUZZ_CHECK(model.meshes.count(n->name) == 1);
    Matrix3x4 out;
    n->rotKeys.Evaluate(5, out);
    n->posKeys.Evaluate(5, out);
  }
  FUZZ_CHECK(records <= size);
  return true;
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
  // Depth and width: a chain of nodes each under the one before, and a root with many children.
  // Hundreds of nodes are made from a few bytes (GeneratedModels.h; kept in the regressions).
  seeds.push_back(mapfiles::WriteRsm(mapfiles::ChainModel(16)));
  seeds.push_back(mapfiles::WriteRsm(mapfiles::WideModel(16)));
}
