#include "render/RenderPrimitive.h"

#include <cstring>

#include "platform/api/Device3D.h"

void RenderPrimitive::AllocTriangles(int n) {
  vertices = n > 0 ? new TLVertex[static_cast<std::size_t>(n) * 3] : nullptr;
}

RenderQuad::RenderQuad() {
  vertices = quad;
  vertexCount = 4;
  primitiveType = 5;
}

RenderQuad::RenderQuad(const RenderQuad& other) : RenderPrimitive(other) {
  std::memcpy(static_cast<void*>(quad), other.quad, sizeof quad);
  vertices = quad;
}

RenderQuad& RenderQuad::operator=(const RenderQuad& other) {
  RenderPrimitive::operator=(other);
  std::memcpy(static_cast<void*>(quad), other.quad, sizeof quad);
  vertices = quad;
  return *this;
}

void RenderQuad::SetVertexPosition(int index, const float position[4]) {
  std::memcpy(&vertices[index].x, position, 4 * sizeof(float));
}

LightmapQuad::LightmapQuad() {
  vertices = quad;
  vertexCount = 4;
  primitiveType = 5;
}

LightmapQuad::LightmapQuad(const LightmapQuad& other) : LightmapPrimitive(other) {
  std::memcpy(static_cast<void*>(quad), other.quad, sizeof quad);
  vertices = quad;
}

LightmapQuad& LightmapQuad::operator=(const LightmapQuad& other) {
  LightmapPrimitive::operator=(other);
  std::memcpy(static_cast<void*>(quad), other.quad, sizeof quad);
  vertices = quad;
  return *this;
}

bool DynamicVertexBuffer::Create(std::uint32_t fvf, int capacityVertices, int strideBytes) {
  Release();
  if (capacityVertices <= 0 || strideBytes <= 0) return false;
  capacity = capacityVertices;
  stride = strideBytes;
  used = 0;
  vertexFormat = fvf;
  buffer.assign(static_cast<std::size_t>(capacity) * stride, 0);
  return true;
}

bool DynamicVertexBuffer::Lock(int count, void*& out) {
  if (buffer.empty() || count < 0 || count > capacity) return false;
  if (used + count > capacity) {
    used = count;
    out = buffer.data();
    return true;
  }
  out = buffer.data() + static_cast<std::size_t>(stride) * used;
  used += count;
  return true;
}

void DynamicVertexBuffer::Draw(int count) {
  if (buffer.empty() || count <= 0 || count > used) return;
  plat::Device3DPort().DrawPrimitive(plat::kPrimTriangleList, vertexFormat,
                                     buffer.data() + static_cast<std::size_t>(stride) * (used - count),
                                     count);
}

void DynamicVertexBuffer::Release() {
  buffer.clear();
  buffer.shrink_to_fit();
  used = 0;
}
