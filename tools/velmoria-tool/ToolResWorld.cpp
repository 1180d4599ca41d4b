// `res info` for the map and model formats: ".gat", ".gnd", ".rsw" and ".rsm".
#include <string>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "res/3dAttr.h"
#include "res/3dModelRes.h"
#include "res/3dWorldRes.h"
#include "res/GndRes.h"

namespace {

bool DescribeGat(const std::vector<unsigned char>& bytes, std::string& out) {
  C3dAttr attr;
  if (!attr.LoadFromMemory(bytes.data(), bytes.size())) {
    out = "error: not a readable ground attribute file\n";
    return true;
  }
  ResInfoLine(out, "format: ground attribute (gat)");
  ResInfoLine(out, "version: %u.%u", bytes.size() > 5 ? bytes[4] : 0u, bytes.size() > 5 ? bytes[5] : 0u);
  ResInfoLine(out, "cells: %d x %d", attr.width, attr.height);
  if (attr.width > 0 && attr.height > 0) {
    float lo, hi;
    attr.GetHeightRange(0, 0, attr.width - 1, attr.height - 1, lo, hi);
    int blocked = 0;
    for (const AttrCell& c : attr.cells) blocked += (c.type == 1 || c.type == 5);
    ResInfoLine(out, "heights: %g to %g", lo, hi);
    ResInfoLine(out, "not walkable cells: %d", blocked);
  }
  return true;
}

bool DescribeGnd(const std::vector<unsigned char>& bytes, std::string& out) {
  CGndRes gnd;
  if (!gnd.LoadFromMemory(bytes.data(), bytes.size())) {
    out = "error: not a readable ground mesh file\n";
    return true;
  }
  ResInfoLine(out, "format: ground mesh (gnd)");
  ResInfoLine(out, "version: %u.%u", gnd.major, gnd.minor);
  ResInfoLine(out, "tiles: %d x %d, tile size %g", gnd.width, gnd.height, gnd.tileSize);
  ResInfoLine(out, "textures: %d", gnd.textureCount);
  for (const std::string& t : gnd.textureNames) ResInfoLine(out, "  %s", t.c_str());
  ResInfoLine(out, "lightmaps: %d%s", gnd.lightmapCount, gnd.minor == 7 ? " (raw)" : " (packed)");
  if (gnd.minor != 7) ResInfoLine(out, "packed blocks: %zu", gnd.packedBlocks.size() / kPackedBlockBytes);
  ResInfoLine(out, "surfaces: %d", gnd.surfaceCount);
  return true;
}

bool DescribeRsw(const std::vector<unsigned char>& bytes, std::string& out) {
  C3dWorldRes w;
  if (!w.LoadFromMemory(bytes.data(), bytes.size())) {
    out = "error: not a readable world file\n";
    return true;
  }
  ResInfoLine(out, "format: world (rsw)");
  ResInfoLine(out, "version: %u.%u", w.major, w.minor);
  ResInfoLine(out, "ground: %s", w.groundName.c_str());
  ResInfoLine(out, "attributes: %s", w.attrName.c_str());
  ResInfoLine(out, "source: %s", w.sourceName.c_str());
  ResInfoLine(out, "water: level %g, type %d, wave height %g, speed %g, pitch %g, animation speed %d",
              w.waterLevel, w.waterType, w.waveHeight, w.waveSpeed, w.wavePitch, w.waterAnimSpeed);
  // The direction comes from whole degrees through an approximate pi: four places, without its noise.
  ResInfoLine(out, "light: angles %d %d, direction (%.4f, %.4f, %.4f)", w.lightLongitude, w.lightLatitude,
              w.lightDirection.x, w.lightDirection.y, w.lightDirection.z);
  ResInfoLine(out, "diffuse: %g %g %g", w.diffuse[0], w.diffuse[1], w.diffuse[2]);
  ResInfoLine(out, "ambient: %g %g %g", w.ambient[0], w.ambient[1], w.ambient[2]);
  ResInfoLine(out, "bounds: %d %d %d %d", w.bounds[0], w.bounds[1], w.bounds[2], w.bounds[3]);
  ResInfoLine(out, "objects: %zu models, %zu sounds, %zu effects, %d of unknown type", w.models.size(),
              w.sounds.size(), w.effects.size(), w.unknownObjects);
  ResInfoLine(out, "quad tree: %s", w.quadTree ? "yes" : "no");
  return true;
}

bool DescribeRsm(const std::string& name, const std::vector<unsigned char>& bytes, std::string& out) {
  C3dModelRes m;
  if (!m.LoadFromMemory(bytes.data(), bytes.size(), name)) {
    out = "error: not a readable model file\n";
    return true;
  }
  std::size_t faces = 0, vertices = 0;
  for (const auto& n : m.nodes) {
    faces += n->mesh->faces.size();
    vertices += n->mesh->vertices.size();
  }
  ResInfoLine(out, "format: model (rsm)");
  ResInfoLine(out, "version: %u.%u", m.major, m.minor);
  ResInfoLine(out, "animation length: %d, shading: %d, alpha: %u", m.animLength, m.shadingType, m.alpha);
  ResInfoLine(out, "textures: %zu", m.textureNames.size());
  for (const std::string& t : m.textureNames) ResInfoLine(out, "  %s", t.c_str());
  ResInfoLine(out, "main node: %s", m.rootNames.empty() ? "" : m.rootNames[0].c_str());
  ResInfoLine(out, "nodes: %zu, vertices: %zu, faces: %zu", m.nodes.size(), vertices, faces);
  for (const auto& n : m.nodes) {
    ResInfoLine(
        out, "  %s (parent %s): %zu vertices, %zu faces, %zu textures, %zu rotation keys, %zu position keys",
        n->name.c_str(), n->parentName.empty() ? "-" : n->parentName.c_str(), n->mesh->vertices.size(),
        n->mesh->faces.size(), n->textureNames.size(), n->rotKeys.keys.size(), n->posKeys.keys.size());
  }
  ResInfoLine(out, "volume boxes: %zu", m.volumeBoxes.size());
  for (const ModelVolumeBox& b : m.volumeBoxes) {
    ResInfoLine(out, "  size (%g, %g, %g) at (%g, %g, %g) flag %d", b.size.x, b.size.y, b.size.z,
                b.position.x, b.position.y, b.position.z, b.flag);
  }
  return true;
}

}  // namespace

bool DescribeWorldResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out) {
  const std::string ext = LowerExtension(name);
  out.clear();
  if (ext == "gat") return DescribeGat(bytes, out);
  if (ext == "gnd") return DescribeGnd(bytes, out);
  if (ext == "rsw") return DescribeRsw(bytes, out);
  if (ext == "rsm") return DescribeRsm(name, bytes, out);
  return false;
}
