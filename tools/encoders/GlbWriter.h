#pragma once
// A writer of glTF 2.0 binary content (GLB) for the 3D models made in code: nodes with their rest
// transforms, one skin, meshes (rigid or skinned, with a base-colour image), animations of the nodes'
// translation, rotation and scale, and embedded PNG or JPEG images. It writes what it is given, also
// what a reader must refuse (a joint beyond the skin, an outside URI), for the tests of the reader.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "writers/FormatBytes.h"

namespace fixtures {

struct GlbNode {
  std::string name;
  int parent = -1;
  float translation[3] = {0, 0, 0};
  float rotation[4] = {0, 0, 0, 1};  // x, y, z, w
  float scale[3] = {1, 1, 1};
  int mesh = -1;
  bool skinned = false;  // the mesh is deformed by skin 0
};

struct GlbMesh {
  std::string name;
  std::vector<float> positions;       // 3 per vertex
  std::vector<float> normals;         // 3 per vertex, or none
  std::vector<float> uvs;             // 2 per vertex, or none
  std::vector<std::uint16_t> joints;  // 4 per vertex (skinned meshes)
  std::vector<float> weights;         // 4 per vertex (skinned meshes)
  std::vector<std::uint32_t> indices;
  int image = -1;  // the base-colour image, or -1
};

struct GlbChannel {
  int node = 0;
  std::string path = "rotation";         // "translation", "rotation" or "scale"
  std::string interpolation = "LINEAR";  // "STEP", "LINEAR" or "CUBICSPLINE"
  std::vector<float> times;
  std::vector<float> values;  // 3 or 4 per key; a cubic spline: in-tangent, value, out-tangent
};

struct GlbAnimation {
  std::string name;
  std::vector<GlbChannel> channels;
};

struct GlbImage {
  std::string name;
  Bytes data;  // PNG or JPEG
  std::string mime = "image/png";
  std::string uri;  // when set, the image names this URI instead of embedding its data
};

struct GlbModel {
  std::vector<GlbNode> nodes;
  std::vector<GlbMesh> meshes;
  std::vector<int> joints;         // skin 0's joints (node indices); none: no skin
  std::vector<float> inverseBind;  // 16 per joint, row-major for row vectors; none: identities
  std::vector<GlbAnimation> animations;
  std::vector<GlbImage> images;
  std::string bufferUri;  // when set, the buffer names this URI instead of the binary chunk
};

Bytes WriteGlb(const GlbModel& model);

// The JSON chunk of a GLB image, and the image rebuilt with the JSON edited (for damaged files).
std::string GlbJson(const Bytes& glb);
Bytes EditGlbJson(const Bytes& glb, const std::function<void(std::string&)>& edit);

// An RGBA PNG of pixels 0xAARRGGBB, top row first.
Bytes WritePngRgba(int width, int height, const std::vector<std::uint32_t>& pixels);

// A small skinned figure in the model's frame (x right, y up):
//   node 0 "root" at the origin and node 1 "arm", its child at (0, 1, 0), are the skin's joints;
//   node 2 "body" holds the skinned mesh: vertex 0 (0, 0, 0) on the root, vertex 1 (0.5, 0.5, 0)
//   half on each bone, vertex 2 (1, 2, 0) and vertex 3 (-1, 2, 0) on the arm, normals (0, 0, 1);
//   node 3 "sword", a child of the arm at (1, 0, 0) relative to it, holds a rigid triangle with a
//   corner at its origin;
//   animation 0 "wave" turns the arm about z from 0 degrees at 0 s to 90 degrees at 1 s (linear).
// Both meshes use image 0, a 2x2 PNG (red, green, blue, white).
GlbModel TwoBoneFigure();

// The figure's skinned part for another skeleton: bones "hat", "root" and "arm" (so its bone indices
// are not the figure's), one vertex (1, 2, 0) on "arm" and two on "root", bound the same way.
GlbModel HatPart();

}  // namespace fixtures
