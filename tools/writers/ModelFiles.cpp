#include "writers/ModelFiles.h"

#include "res/3dModelRes.h"

namespace mapfiles {

namespace {

Point Minus(const Point& a, const Point& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Point Cross(const Point& a, const Point& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float DotOf(const Point& a, const Point& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

std::uint16_t AddVertex(RsmNode& node, const Point& p) {
  // Faces share a corner's vertex (smooth shading sums the normals of the faces at a vertex).
  for (std::size_t i = 0; i < node.vertices.size(); ++i)
    if (node.vertices[i] == p) return static_cast<std::uint16_t>(i);
  node.vertices.push_back(p);
  return static_cast<std::uint16_t>(node.vertices.size() - 1);
}

std::uint16_t AddTexVertex(RsmNode& node, std::uint32_t colour) {
  RsmTexVertex tv;
  tv.colour = colour;
  tv.u = 0.5f;
  tv.v = 0.5f;
  node.texVertices.push_back(tv);
  return static_cast<std::uint16_t>(node.texVertices.size() - 1);
}

void AddFacingTriangle(RsmNode& node, const Point& a, const Point& b, const Point& c, const Point& toward,
                       std::uint16_t texture, std::uint16_t texVertex, std::int32_t smoothGroup) {
  // Facing the viewer: the normal (c - b) x (c - a) points away from it.
  const bool swap = DotOf(Cross(Minus(c, b), Minus(c, a)), toward) > 0.0f;
  RsmFace f;
  f.vertex[0] = AddVertex(node, a);
  f.vertex[1] = AddVertex(node, swap ? c : b);
  f.vertex[2] = AddVertex(node, swap ? b : c);
  f.texVertex[0] = f.texVertex[1] = f.texVertex[2] = texVertex;
  f.texture = texture;
  f.smoothGroup = smoothGroup;
  node.faces.push_back(f);
}

void AddFacingQuad(RsmNode& node, const Point& a, const Point& b, const Point& c, const Point& d,
                   const Point& toward, std::uint16_t texture, std::uint16_t texVertex,
                   std::int32_t smoothGroup) {
  AddFacingTriangle(node, a, b, c, toward, texture, texVertex, smoothGroup);
  AddFacingTriangle(node, a, c, d, toward, texture, texVertex, smoothGroup);
}

void AddBox(RsmNode& node, const Point& lo, const Point& hi, std::uint16_t texture, std::uint16_t texVertex) {
  auto at = [&](int i) -> Point {
    return {i & 1 ? hi[0] : lo[0], i & 2 ? hi[1] : lo[1], i & 4 ? hi[2] : lo[2]};
  };
  // Each face: its four corners around the edge (as corner bit patterns) and its outward direction.
  const struct {
    int c[4];
    Point out;
  } faces[6] = {{{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},  {{0, 1, 5, 4}, {0, -1, 0}},
                {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}}};
  for (const auto& f : faces)
    AddFacingQuad(node, at(f.c[0]), at(f.c[1]), at(f.c[2]), at(f.c[3]), f.out, texture, texVertex);
}

RsmNode EmptyNode(const std::string& name, std::vector<std::int32_t> textureIndexes) {
  RsmNode n;
  n.name = name;
  n.textureIndexes = std::move(textureIndexes);
  n.vertices.clear();
  n.texVertices.clear();
  n.faces.clear();
  return n;
}

}  // namespace mapfiles

namespace mapfiles {

namespace {

RsmNode SmallTriangle(int i) {
  RsmNode n;
  n.name = "n" + std::to_string(i);
  n.position[0] = 0.01f;
  n.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  n.faces[0].twoSided = 1;  // drawn from either side
  return n;
}

}  // namespace

RsmFile ChainModel(int depth) {
  RsmFile f;
  f.mainNode = "n0";
  f.nodes.clear();
  for (int i = 0; i < depth; ++i) {
    RsmNode n = SmallTriangle(i);
    if (i > 0) n.parentName = "n" + std::to_string(i - 1);
    f.nodes.push_back(std::move(n));
  }
  return f;
}

RsmFile WideModel(int width) {
  RsmFile f;
  f.mainNode = "n0";
  f.nodes.clear();
  f.nodes.push_back(SmallTriangle(0));
  for (int i = 1; i <= width; ++i) {
    RsmNode n = SmallTriangle(i);
    n.parentName = "n0";
    f.nodes.push_back(std::move(n));
  }
  return f;
}

}  // namespace mapfiles

std::unique_ptr<C3dModelRes> LoadModelRes(const mapfiles::RsmFile& file) {
  auto model = std::make_unique<C3dModelRes>();
  const std::vector<std::uint8_t> bytes = mapfiles::WriteRsm(file);
  if (!model->LoadFromMemory(bytes.data(), bytes.size(), "test.rsm")) return nullptr;
  return model;
}
