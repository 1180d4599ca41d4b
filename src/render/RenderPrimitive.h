#pragma once
// The records every drawing producer fills and files into the scene renderer's lists: the 32-byte
// screen vertex, the 40-byte two-texture vertex, primitives and quads that point at them, and meshes.
#include <cstdint>
#include <vector>

#include "math/Matrix3x4.h"

class CTexture;
struct DynamicVertexBuffer;

// Screen vertex: position in pixels, z-buffer depth 0..1, reciprocal view depth, ARGB diffuse, specular
// whose alpha byte is the fog factor (255: no fog), texture coordinates.
struct TLVertex {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::uint32_t diffuse = 0;
  std::uint32_t specular = 0xFF000000u;
  float u = 0, v = 0;
};
static_assert(sizeof(TLVertex) == 32, "TLVertex is the 32-byte screen vertex");

struct TLVertex2 {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::uint32_t diffuse = 0;
  std::uint32_t specular = 0xFF000000u;
  float u = 0, v = 0;
  float u2 = 0, v2 = 0;
};
static_assert(sizeof(TLVertex2) == 40, "TLVertex2 is the 40-byte two-texture screen vertex");

struct RenderPrimitive {
  TLVertex* vertices = nullptr;
  int vertexCount = 0;
  CTexture* texture = nullptr;
  std::uint16_t* indices = nullptr;
  std::uint32_t indexCount = 0;
  std::uint32_t srcBlend = 0;
  std::uint32_t destBlend = 0;
  std::uint32_t blendMode = 0;
  std::uint32_t primitiveType = 4;  // 4 triangle list, 5 triangle strip

  RenderPrimitive() = default;
  RenderPrimitive(TLVertex* v, int count) : vertices(v), vertexCount(count) {}
  // A new heap array of 3n fresh vertices for n triangles; the caller owns it (delete[]).
  void AllocTriangles(int n);
};

// A primitive with its own four vertices in strip order: top-left, top-right, bottom-left, bottom-right.
struct RenderQuad : RenderPrimitive {
  TLVertex quad[4];

  RenderQuad();
  RenderQuad(const RenderQuad& other);
  RenderQuad& operator=(const RenderQuad& other);
  // Copies x, y, z and rhw into vertex `index`.
  void SetVertexPosition(int index, const float position[4]);
};

struct LightmapPrimitive {
  TLVertex2* vertices = nullptr;
  int vertexCount = 0;
  std::uint16_t* indices = nullptr;
  std::uint32_t indexCount = 0;
  CTexture* texture = nullptr;   // stage 0
  CTexture* lightmap = nullptr;  // stage 1
  std::uint32_t primitiveType = 4;
};

struct LightmapQuad : LightmapPrimitive {
  TLVertex2 quad[4];

  LightmapQuad();
  LightmapQuad(const LightmapQuad& other);
  LightmapQuad& operator=(const LightmapQuad& other);
};

// A record that owns its vertex and index arrays (kept for the pool of such records).
struct LightmapRecord : LightmapPrimitive {
  std::vector<TLVertex2> ownVertices;
  std::vector<std::uint16_t> ownIndices;
};

struct RenderMesh {
  Matrix3x4 world;
  DynamicVertexBuffer* vertexBuffer = nullptr;
  int startVertex = 0;
  int vertexCount = 0;
  std::uint16_t* indices = nullptr;
  int indexCount = 0;
  CTexture* texture = nullptr;
};

// A vertex buffer written a frame at a time: Lock hands out room after what was written since the last
// discard, or discards and starts over when the room runs out. The vertices live in memory; Draw gives
// the last `count` locked vertices to the device as a triangle list.
struct DynamicVertexBuffer {
  int capacity = 0;
  int stride = 0;
  int used = 0;
  std::uint32_t vertexFormat = 0;
  std::vector<std::uint8_t> buffer;  // empty when not created

  bool Create(std::uint32_t fvf, int capacityVertices, int strideBytes);
  bool Lock(int count, void*& out);
  void Draw(int count);
  void Release();
};
