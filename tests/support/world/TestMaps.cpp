#include "support/world/TestMaps.h"

#include <algorithm>
#include <utility>

#include "writers/ModelFiles.h"
#include "writers/RsmWriter.h"

namespace mapfiles {

RsmFile BoxModel(float edge) {
  RsmFile f;
  f.textures = {"box.bmp"};
  f.shadingType = 1;
  RsmNode n = EmptyNode("root");
  const float h = edge / 2.0f;
  AddBox(n, {-h, -edge, -h}, {h, 0.0f, h}, 0, AddTexVertex(n, 0));
  f.mainNode = n.name;
  f.nodes = {n};
  return f;
}

std::string BoxModelName(int i, const std::string& extension) {
  return "box" + std::to_string(i) + "." + extension;
}

SampleMap MakeLoadMap(const LoadMapSpec& spec) {
  SampleMapOptions o;
  o.name = spec.name;
  o.width = o.height = spec.tiles;
  o.hill = o.cliff = o.pond = o.darkStrip = false;
  o.lightmaps = spec.lightmaps;
  o.textures = spec.textures;
  o.scenery = false;
  o.models = 0;
  SampleMap map = MakeSampleMap(o);
  for (const auto& cell : spec.blocked) {
    const std::size_t i = static_cast<std::size_t>(cell[1]) * map.gat.width + cell[0];
    if (i < map.gat.cells.size()) map.gat.cells[i].type = 1;
  }
  RswFile& w = map.rsw;
  if (!spec.attrName.empty() || !spec.writeAttr) w.attrName = spec.attrName;
  if (!spec.groundName.empty()) w.groundName = spec.groundName;
  w.objects.clear();
  int k = 0;
  for (const auto& p : spec.models) {
    RswObject obj;
    obj.type = 1;
    obj.model.name = "model" + std::to_string(k);
    obj.model.modelName = BoxModelName(k % std::max(spec.modelFiles, 1), spec.modelExtension);
    obj.model.animType = 0;
    obj.model.animSpeed = 0.0f;
    for (int i = 0; i < 3; ++i) obj.model.position[i] = p[static_cast<std::size_t>(i)];
    w.objects.push_back(obj);
    ++k;
  }
  for (const RswEffect& e : spec.effects) {
    RswObject obj;
    obj.type = 4;
    obj.effect = e;
    w.objects.push_back(obj);
  }
  for (const RswSound& s : spec.sounds) {
    RswObject obj;
    obj.type = 3;
    obj.sound = s;
    w.objects.push_back(obj);
  }
  // The files again, with the changed world file and attribute grid and the models.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  for (auto& f : map.files) {
    if (f.first == spec.name + ".rsw") {
      files.emplace_back(f.first, WriteRsw(w));
    } else if (f.first == spec.name + ".gat") {
      if (spec.writeAttr) files.emplace_back(f.first, WriteGat(map.gat));
    } else {
      files.push_back(std::move(f));
    }
  }
  for (int i = 0; i < std::max(spec.modelFiles, 1); ++i)
    files.emplace_back("model\\" + BoxModelName(i, spec.modelExtension),
                       WriteRsm(BoxModel(4.0f + static_cast<float>(i))));
  map.files = std::move(files);
  return map;
}

std::vector<std::array<float, 3>> SpreadModels(int n, float halfWidth, std::uint32_t seed) {
  std::vector<std::array<float, 3>> out;
  std::uint32_t s = seed ? seed : 1;
  auto next = [&s]() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < n; ++i) {
    const float x = (next() * 2.0f - 1.0f) * halfWidth;
    const float z = (next() * 2.0f - 1.0f) * halfWidth;
    out.push_back({x, 0.0f, z});
  }
  return out;
}

}  // namespace mapfiles
