#pragma once
// Building blocks for model files (".rsm") made in code: vertices, triangles wound to face a viewer,
// boxes, and loading a file image into a model resource without the resource cache.
//
// A face is drawn when its screen winding faces the camera; its normal ((c - b) x (c - a)) then points
// away from the camera. The helpers take the side the face is seen from and wind it accordingly.
#include <array>
#include <cstdint>
#include <memory>

#include "writers/RsmWriter.h"

class C3dModelRes;

namespace mapfiles {

using Point = std::array<float, 3>;

// Appends a vertex (or finds the same point already there); answers its index.
std::uint16_t AddVertex(RsmNode& node, const Point& p);
// Appends a texture vertex of that colour (0 lights at full scale, anything else at half) at the
// texture's middle; answers its index.
std::uint16_t AddTexVertex(RsmNode& node, std::uint32_t colour);
// Appends the triangle (a, b, c) wound to face a viewer on the side `toward` points to (from the face).
void AddFacingTriangle(RsmNode& node, const Point& a, const Point& b, const Point& c, const Point& toward,
                       std::uint16_t texture, std::uint16_t texVertex, std::int32_t smoothGroup = 0);
// The quad (a, b, c, d, in order around its edge) as two such triangles.
void AddFacingQuad(RsmNode& node, const Point& a, const Point& b, const Point& c, const Point& d,
                   const Point& toward, std::uint16_t texture, std::uint16_t texVertex,
                   std::int32_t smoothGroup = 0);
// The six faces of the box from min to max, each facing a viewer outside it.
void AddBox(RsmNode& node, const Point& min, const Point& max, std::uint16_t texture,
            std::uint16_t texVertex);
// A node with no geometry yet (no vertices, texture vertices or faces) and the given textures.
RsmNode EmptyNode(const std::string& name, std::vector<std::int32_t> textureIndexes = {0});

// Models of hostile shape, each node one triangle of texture 0 placed a little beside the one before:
// a chain of `depth` nodes, each the child of the one before it ("n0" the root); and a root with
// `width` children.
RsmFile ChainModel(int depth);
RsmFile WideModel(int width);

}  // namespace mapfiles

// The model of a file image, loaded as the resource cache would (its textures through the texture
// factory in use); null when it does not load.
std::unique_ptr<C3dModelRes> LoadModelRes(const mapfiles::RsmFile& file);
