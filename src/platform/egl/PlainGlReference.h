#pragma once
// A plain OpenGL program that draws a recorded frame, for benchmarks: it shows what the machine can draw
// of the same geometry with the same states, blending and order when nothing stands between the frame
// and GL. It has its own EGL surfaceless context and back buffer (made current only while it draws, the
// caller's context is current again afterwards). Per frame it clears, uploads the vertices and draws
// the recorded draws with a program made for exactly their states; consecutive draws with the same
// states and texture are one draw call, with separate textures, or with one array texture (the draws
// then break only where the states change).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// What one recorded draw sets, in the 3D device port's state numbers. Texture stage 0 is texture x
// diffuse in colour; its alpha is texture x diffuse, the texture's or the diffuse's; stage 1 is off and
// no colour key is tested.
struct ReferenceStates {
  std::uint32_t zEnable = 0, zFunc = 0, zWrite = 0, blend = 0, srcBlend = 0, destBlend = 0, cull = 0;
  std::uint32_t alphaTest = 0, alphaRef = 0;  // the test is alpha >= reference
  std::uint32_t fog = 0, fogColour = 0;
  enum AlphaSource : std::uint32_t { kModulate, kTexture, kDiffuse } alphaSource = kModulate;
  std::uint32_t minLinear = 1, magLinear = 1, addressU = 3,
                addressV = 3;  // the port's filter and address values
  bool operator==(const ReferenceStates&) const = default;
};

// The 32-byte pre-transformed vertex of the port.
struct ReferenceVertex {
  float x, y, z, rhw;
  std::uint32_t diffuse, specular;
  float u, v;
};

struct ReferenceFrame {
  std::vector<ReferenceVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  struct Draw {
    ReferenceStates states;
    int texture = -1;  // an index of AddTexture; -1: none (white)
    std::uint32_t firstIndex = 0, indexCount = 0;
  };
  std::vector<Draw> draws;
  std::uint32_t clearColour = 0xFF000000u;
};

class PlainGlReference {
 public:
  enum class Textures { kSeparate, kArray };

  // nullptr, with the reason, when no context can be made.
  static std::unique_ptr<PlainGlReference> Create(int width, int height, std::string& error);
  virtual ~PlainGlReference() = default;

  // ARGB texels, top row first; the array kind needs every texture of one size. Returns the index.
  virtual int AddTexture(int width, int height, const std::uint32_t* argb) = 0;
  // Prepares the frame: the static index buffer, the merged draws and their programs.
  virtual bool Load(const ReferenceFrame& frame, std::string& error) = 0;
  // One whole frame, finished: clear, upload of the vertices, the draws.
  virtual void DrawFrame(Textures kind) = 0;
  virtual int DrawCalls(Textures kind) const = 0;
  // The back buffer after the last frame, ARGB, top row first.
  virtual bool ReadBack(std::vector<std::uint32_t>& argb) = 0;
};

}  // namespace plat
