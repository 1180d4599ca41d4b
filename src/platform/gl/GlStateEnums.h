#pragma once
// The device's render-state values as OpenGL enums: blend factors, compare functions and texture
// address modes. Both the OpenGL device and the plain reference renderer that checks it use these,
// so the two always read a state value the same way. (The values are GLenum/GLint numbers; the header
// stays free of the GL headers.)
#include <cstdint>

namespace plat {

// A blend factor (kBlend...); an unknown one is GL_ONE.
std::uint32_t GlBlendFactor(std::uint32_t factor);
// A compare function (kCmp...); an unknown one is GL_ALWAYS.
std::uint32_t GlCompareFunc(std::uint32_t func);
// A texture address mode (kTadd...); an unknown one is GL_REPEAT.
std::int32_t GlTextureWrap(std::uint32_t address);

}  // namespace plat
