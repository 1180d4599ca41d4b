#define GL_GLEXT_PROTOTYPES 1
#include "platform/gl/GlDeviceCore.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {
constexpr std::size_t kBatchVertices = 1u << 16;
constexpr std::size_t kRingVertices = 1u << 18;
constexpr std::size_t kRingIndices = 3u << 18;
}  // namespace

struct GlDeviceCore::Texture {
  TextureDesc desc;
  GLuint colour = 0;
  GLuint key = 0;  // one byte per texel: 255 where the texel is the colour key
  std::vector<std::vector<std::uint8_t>> levels;  // the pixels as given, for read-back
};

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
uniform vec2 uScreen;
uniform float uYSign;  // -1: y is flipped here; +1: the clip control puts the origin at the top
out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vUv0;
out vec2 vUv1;
void main() {
  float w = (aPos.w > 0.0 && !isinf(aPos.w)) ? 1.0 / aPos.w : 1.0;
  vec2 ndc = vec2((aPos.x + 0.5) / uScreen.x * 2.0 - 1.0, uYSign * ((aPos.y + 0.5) / uScreen.y * 2.0 - 1.0));
  gl_Position = vec4(ndc, aPos.z * 2.0 - 1.0, 1.0) * w;
  vDiffuse = aDiffuse;
  vSpecular = aSpecular;
  vUv0 = aUv0;
  vUv1 = aUv1;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uKey0;
uniform sampler2D uKey1;
uniform int uColorOp[2];
uniform int uColorArg1[2];
uniform int uColorArg2[2];
uniform int uAlphaOp[2];
uniform int uAlphaArg1[2];
uniform int uAlphaArg2[2];
uniform int uCoord[2];
uniform int uKeyOn;
uniform ivec2 uAlphaTest;  // function (0: off), reference
uniform int uFog;
uniform vec4 uFogColor;
out vec4 fragColour;

vec4 Arg(int a, vec4 tex, vec4 cur) {
  int sel = a & 15;
  vec4 v = sel == 0 ? vDiffuse : sel == 1 ? cur : sel == 2 ? tex : sel == 4 ? vSpecular : vec4(1.0);
  if ((a & 16) != 0) v = vec4(1.0) - v;
  if ((a & 32) != 0) v = vec4(v.a);
  return v;
}

vec4 Op(int op, vec4 a1, vec4 a2, vec4 tex, vec4 cur) {
  if (op == 2) return a1;
  if (op == 3) return a2;
  if (op == 4) return a1 * a2;
  if (op == 5) return a1 * a2 * 2.0;
  if (op == 6) return a1 * a2 * 4.0;
  if (op == 7) return a1 + a2;
  if (op == 8) return a1 + a2 - 0.5;
  if (op == 9) return (a1 + a2 - 0.5) * 2.0;
  if (op == 10) return a1 - a2;
  if (op == 11) return a1 + a2 - a1 * a2;
  if (op == 12) return mix(a2, a1, vDiffuse.a);
  if (op == 13) return mix(a2, a1, tex.a);
  if (op == 15) return a1 + a2 * (1.0 - tex.a);
  if (op == 16) return mix(a2, a1, cur.a);
  if (op == 18) return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
  if (op == 19) return vec4(a1.rgb * a2.rgb + a1.a, a1.a);
  return cur;
}

bool Passes(int func, int a, int ref) {
  if (func == 1) return false;
  if (func == 2) return a < ref;
  if (func == 3) return a == ref;
  if (func == 4) return a <= ref;
  if (func == 5) return a > ref;
  if (func == 6) return a != ref;
  if (func == 7) return a >= ref;
  return true;
}

void main() {
  vec2 uv[2] = vec2[2](vUv0, vUv1);
  vec4 cur = vDiffuse;
  for (int s = 0; s < 2; ++s) {
    if (uColorOp[s] == 1) break;
    vec2 c = uv[uCoord[s] == 1 ? 1 : 0];
    vec4 tex = s == 0 ? texture(uTex0, c) : texture(uTex1, c);
    if (uKeyOn != 0 && (s == 0 ? texture(uKey0, c).r : texture(uKey1, c).r) >= 0.5) discard;
    vec3 rgb = Op(uColorOp[s], Arg(uColorArg1[s], tex, cur), Arg(uColorArg2[s], tex, cur), tex, cur).rgb;
    float a = uAlphaOp[s] == 1 ? cur.a
                               : Op(uAlphaOp[s], Arg(uAlphaArg1[s], tex, cur), Arg(uAlphaArg2[s], tex, cur),
                                    tex, cur).a;
    cur = clamp(vec4(rgb, a), 0.0, 1.0);
  }
  if (uAlphaTest.x != 0 && !Passes(uAlphaTest.x, int(cur.a * 255.0 + 0.5), uAlphaTest.y)) discard;
  if (uFog != 0) cur.rgb = mix(uFogColor.rgb, cur.rgb, clamp(vSpecular.a, 0.0, 1.0));
  fragColour = cur;
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLenum BlendOf(std::uint32_t factor) {
  switch (factor) {
    case kBlendZero: return GL_ZERO;
    case kBlendOne: return GL_ONE;
    case kBlendSrcColor: return GL_SRC_COLOR;
    case kBlendInvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case kBlendSrcAlpha: return GL_SRC_ALPHA;
    case kBlendInvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case kBlendDestAlpha: return GL_DST_ALPHA;
    case kBlendInvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case kBlendDestColor: return GL_DST_COLOR;
    case kBlendInvDestColor: return GL_ONE_MINUS_DST_COLOR;
    case kBlendSrcAlphaSat: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
  }
}

GLenum CompareOf(std::uint32_t func) {
  switch (func) {
    case kCmpNever: return GL_NEVER;
    case kCmpLess: return GL_LESS;
    case kCmpEqual: return GL_EQUAL;
    case kCmpLessEqual: return GL_LEQUAL;
    case kCmpGreater: return GL_GREATER;
    case kCmpNotEqual: return GL_NOTEQUAL;
    case kCmpGreaterEqual: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

GLenum WrapOf(std::uint32_t address) {
  switch (address) {
    case kTaddMirror: return GL_MIRRORED_REPEAT;
    case kTaddClamp: return GL_CLAMP_TO_EDGE;
    case kTaddBorder: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
  }
}

bool StateAffectsDrawing(std::uint32_t state) {
  switch (state) {
    case kRsZEnable: case kRsZWriteEnable: case kRsAlphaTestEnable: case kRsSrcBlend: case kRsDestBlend:
    case kRsCullMode: case kRsZFunc: case kRsAlphaRef: case kRsAlphaFunc: case kRsAlphaBlendEnable:
    case kRsFogEnable: case kRsFogColor: case kRsColorKeyEnable:
      return true;
    default:
      return false;
  }
}

}  // namespace

void KeepGlDriversLoaded() {
  // The drivers a GL context loads are never unloaded again: their memory is theirs until the process
  // ends, and a leak checker can still name it (an unloaded driver's allocations show as anonymous).
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) -> int {
        const char* name = info->dlpi_name;
        if (name && *name &&
            (std::strstr(name, "_dri.so") || std::strstr(name, "mesa") || std::strstr(name, "gallium") ||
             std::strstr(name, "LLVM") || std::strstr(name, "glapi"))) {
          if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
        }
        return 0;
      },
      nullptr);
}

GlDeviceCore::GlDeviceCore() {
  vertices_.reserve(1 << 16);
  indices_.reserve(1 << 17);
}

GlDeviceCore::~GlDeviceCore() = default;

PixelFormat GlDeviceCore::PrimaryFormat() const {
  return mode_.bitsPerPixel == 32 ? PixelFormat::kXrgb8888 : PixelFormat::kRgb565;
}

bool GlDeviceCore::GetCaps(DeviceCaps& caps) {
  if (!started_) return false;
  caps = DeviceCaps{};
  caps.rasterCaps = kRasterFogVertex;
  caps.textureFilterCaps = kFilterLinearMipLinear;
  caps.minTextureWidth = caps.minTextureHeight = 1;
  caps.maxTextureWidth = caps.maxTextureHeight = static_cast<std::uint32_t>(maxTextureSize_);
  caps.maxTextureAspectRatio = 0;
  caps.maxTextureBlendStages = 2;
  caps.textureOpCaps = kTexOpCapModulateAlphaAddColor;
  return true;
}

bool GlDeviceCore::StartGl(const DeviceMode& mode, std::string& error) {
  mode_ = mode;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTex0"), 0);
  glUniform1i(glGetUniformLocation(program_, "uTex1"), 1);
  glUniform1i(glGetUniformLocation(program_, "uKey0"), 2);
  glUniform1i(glGetUniformLocation(program_, "uKey1"), 3);
  uScreen_ = glGetUniformLocation(program_, "uScreen");
  uColorOp_ = glGetUniformLocation(program_, "uColorOp");
  uColorArg1_ = glGetUniformLocation(program_, "uColorArg1");
  uColorArg2_ = glGetUniformLocation(program_, "uColorArg2");
  uAlphaOp_ = glGetUniformLocation(program_, "uAlphaOp");
  uAlphaArg1_ = glGetUniformLocation(program_, "uAlphaArg1");
  uAlphaArg2_ = glGetUniformLocation(program_, "uAlphaArg2");
  uCoord_ = glGetUniformLocation(program_, "uCoord");
  uKeyOn_ = glGetUniformLocation(program_, "uKeyOn");
  uAlphaTest_ = glGetUniformLocation(program_, "uAlphaTest");
  uFog_ = glGetUniformLocation(program_, "uFog");
  uFogColor_ = glGetUniformLocation(program_, "uFogColor");
  glUniform2f(uScreen_, static_cast<float>(mode.width), static_cast<float>(mode.height));
  // With the window origin at the top (clip control), pixel centres that lie exactly on a top or left
  // edge are drawn as the fixed-function convention wants; without it, y is flipped in the shader.
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  clipControl_ = major > 4 || (major == 4 && minor >= 5);
  if (clipControl_) glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  glUniform1f(glGetUniformLocation(program_, "uYSign"), clipControl_ ? 1.0f : -1.0f);

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingVertices * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingIndices * sizeof(std::uint32_t)), nullptr,
               GL_STREAM_DRAW);
  vboUsed_ = eboUsed_ = 0;
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, diffuse)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, specular)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u0)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u1)));

  // The back buffer.
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mode.width, mode.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, mode.width, mode.height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the back buffer cannot be made";
    started_ = true;
    StopGl();
    return false;
  }
  glViewport(0, 0, mode.width, mode.height);

  // Stand-ins for a stage without a texture (opaque white) and a texture without a colour key.
  const std::uint32_t whitePixel = 0xFFFFFFFFu;
  const std::uint8_t zero = 0;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &whitePixel);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glGenTextures(1, &noKey_);
  glBindTexture(GL_TEXTURE_2D, noKey_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &zero);
  glGenSamplers(2, samplers_);
  GLint maxSize = 2048;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  maxTextureSize_ = std::min(maxSize, 4096);

  states_.Reset();
  bound_[0] = bound_[1] = 0;
  started_ = true;
  statesDirty_ = true;
  ApplyStates();
  KeepGlDriversLoaded();
  return true;
}

void GlDeviceCore::StopGl() {
  if (!started_) return;
  for (auto& t : textures_)
    if (t) {
      glDeleteTextures(1, &t->colour);
      if (t->key) glDeleteTextures(1, &t->key);
    }
  textures_.clear();
  glDeleteSamplers(2, samplers_);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &noKey_);
  glDeleteFramebuffers(1, &fbo_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
  program_ = vao_ = vbo_ = ebo_ = fbo_ = colour_ = depth_ = white_ = noKey_ = 0;
  for (TextureHandle& overlay : overlays_) overlay = 0;
  nextOverlay_ = 0;
  samplers_[0] = samplers_[1] = 0;
  vertices_.clear();
  indices_.clear();
  started_ = false;
  inScene_ = false;
}

GlDeviceCore::Texture* GlDeviceCore::Find(TextureHandle handle) {
  if (handle == 0 || handle > textures_.size()) return nullptr;
  return textures_[handle - 1].get();
}

void GlDeviceCore::Dirty() {
  FlushBatch();
  statesDirty_ = true;
}

void GlDeviceCore::ApplyStates() {
  if (!started_) return;
  if (!statesDirty_ && texturesDirty_) {
    // Only the bindings changed (the common case between primitives): rebind, unless a texture's mip
    // levels call for another minification filter.
    texturesDirty_ = false;
    for (int s = 0; s < 2; ++s) {
      Texture* t = Find(bound_[s]);
      if ((t && t->desc.mipLevels > 1) != samplerMips_[s]) {
        statesDirty_ = true;
        break;
      }
      glActiveTexture(GL_TEXTURE0 + s);
      glBindTexture(GL_TEXTURE_2D, t ? t->colour : white_);
      glActiveTexture(GL_TEXTURE2 + s);
      glBindTexture(GL_TEXTURE_2D, t && t->key ? t->key : noKey_);
    }
  }
  if (!statesDirty_) return;
  statesDirty_ = false;
  texturesDirty_ = false;
  const std::uint32_t* rs = states_.render;
  if (rs[kRsZEnable]) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(CompareOf(rs[kRsZFunc]));
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(rs[kRsZWriteEnable] ? GL_TRUE : GL_FALSE);
  if (rs[kRsAlphaBlendEnable]) {
    glEnable(GL_BLEND);
    glBlendFunc(BlendOf(rs[kRsSrcBlend]), BlendOf(rs[kRsDestBlend]));
  } else {
    glDisable(GL_BLEND);
  }
  // Windings are those seen on the screen with y down. GL decides the winding in its window space:
  // with the origin at the top (clip control) that space is y-down too, so screen-clockwise triangles
  // are GL's front faces; with y flipped in the shader they are its back faces.
  const GLenum clockwiseFaces = clipControl_ ? GL_FRONT : GL_BACK;
  const GLenum counterClockwiseFaces = clipControl_ ? GL_BACK : GL_FRONT;
  if (rs[kRsCullMode] == kCullCw) {
    glEnable(GL_CULL_FACE);
    glCullFace(clockwiseFaces);
  } else if (rs[kRsCullMode] == kCullCcw) {
    glEnable(GL_CULL_FACE);
    glCullFace(counterClockwiseFaces);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glFrontFace(GL_CCW);
  glUniform2i(uAlphaTest_, rs[kRsAlphaTestEnable] ? static_cast<GLint>(rs[kRsAlphaFunc]) : 0,
              static_cast<GLint>(rs[kRsAlphaRef] & 0xFF));
  glUniform1i(uFog_, rs[kRsFogEnable] ? 1 : 0);
  const std::uint32_t fc = rs[kRsFogColor];
  glUniform4f(uFogColor_, ((fc >> 16) & 0xFF) / 255.0f, ((fc >> 8) & 0xFF) / 255.0f, (fc & 0xFF) / 255.0f, 1.0f);
  glUniform1i(uKeyOn_, rs[kRsColorKeyEnable] ? 1 : 0);

  GLint colorOp[2], colorArg1[2], colorArg2[2], alphaOp[2], alphaArg1[2], alphaArg2[2], coord[2];
  for (int s = 0; s < 2; ++s) {
    const std::uint32_t* st = states_.stage[s];
    colorOp[s] = static_cast<GLint>(st[kTssColorOp]);
    colorArg1[s] = static_cast<GLint>(st[kTssColorArg1]);
    colorArg2[s] = static_cast<GLint>(st[kTssColorArg2]);
    alphaOp[s] = static_cast<GLint>(st[kTssAlphaOp]);
    alphaArg1[s] = static_cast<GLint>(st[kTssAlphaArg1]);
    alphaArg2[s] = static_cast<GLint>(st[kTssAlphaArg2]);
    coord[s] = static_cast<GLint>(st[kTssTexCoordIndex] & 7);
    Texture* t = Find(bound_[s]);
    glActiveTexture(GL_TEXTURE0 + s);
    glBindTexture(GL_TEXTURE_2D, t ? t->colour : white_);
    glActiveTexture(GL_TEXTURE2 + s);
    glBindTexture(GL_TEXTURE_2D, t && t->key ? t->key : noKey_);
    const bool mips = t && t->desc.mipLevels > 1;
    samplerMips_[s] = mips;
    const bool linear = st[kTssMinFilter] >= kTexfLinear;
    GLenum minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (mips && st[kTssMipFilter] == kMipPoint) minFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mips && st[kTssMipFilter] == kMipLinear) minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    const GLuint sampler = samplers_[s];
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, st[kTssMagFilter] >= kTexfLinear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapOf(st[kTssAddressU])));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(WrapOf(st[kTssAddressV])));
    const std::uint32_t bc = st[kTssBorderColor];
    const float border[4] = {((bc >> 16) & 0xFF) / 255.0f, ((bc >> 8) & 0xFF) / 255.0f, (bc & 0xFF) / 255.0f,
                             ((bc >> 24) & 0xFF) / 255.0f};
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    glBindSampler(s, sampler);
    glBindSampler(2 + s, sampler);
  }
  glUniform1iv(uColorOp_, 2, colorOp);
  glUniform1iv(uColorArg1_, 2, colorArg1);
  glUniform1iv(uColorArg2_, 2, colorArg2);
  glUniform1iv(uAlphaOp_, 2, alphaOp);
  glUniform1iv(uAlphaArg1_, 2, alphaArg1);
  glUniform1iv(uAlphaArg2_, 2, alphaArg2);
  glUniform1iv(uCoord_, 2, coord);
}

void GlDeviceCore::FlushBatch() {
  if (indices_.empty() || !started_) {
    indices_.clear();
    vertices_.clear();
    return;
  }
  ApplyStates();
  // The buffers are rings written without synchronisation at ranges no earlier draw of this ring uses,
  // so writing never waits for (or forces) the rasterisation of what is already queued.
  const std::size_t nv = vertices_.size(), ni = indices_.size();
  if (nv > kRingVertices || ni > kRingIndices) {  // one primitive larger than the rings: not drawn
    vertices_.clear();
    indices_.clear();
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (vboUsed_ + nv > kRingVertices || eboUsed_ + ni > kRingIndices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingVertices * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingIndices * sizeof(std::uint32_t)), nullptr,
                 GL_STREAM_DRAW);
    vboUsed_ = eboUsed_ = 0;
  }
  const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
  if (void* p = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(vboUsed_ * sizeof(Vertex)),
                                 static_cast<GLsizeiptr>(nv * sizeof(Vertex)), access)) {
    std::memcpy(p, vertices_.data(), nv * sizeof(Vertex));
    glUnmapBuffer(GL_ARRAY_BUFFER);
  }
  if (void* p = glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(eboUsed_ * sizeof(std::uint32_t)),
                                 static_cast<GLsizeiptr>(ni * sizeof(std::uint32_t)), access)) {
    std::memcpy(p, indices_.data(), ni * sizeof(std::uint32_t));
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
  }
  glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(ni), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(eboUsed_ * sizeof(std::uint32_t)), static_cast<GLint>(vboUsed_));
  vboUsed_ += nv;
  eboUsed_ += ni;
  ++glDraws_;
  vertices_.clear();
  indices_.clear();
}

void GlDeviceCore::Clear(std::uint32_t argb) { ClearViewport(kClearTarget | kClearZBuffer, argb, 1.0f); }

bool GlDeviceCore::BeginScene() {
  if (!started_ || inScene_) return false;
  inScene_ = true;
  return true;
}

void GlDeviceCore::EndScene() {
  FlushBatch();
  inScene_ = false;
}

void GlDeviceCore::ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) {
  if (!started_) return;
  FlushBatch();
  GLbitfield mask = 0;
  if (flags & kClearTarget) {
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                 ((argb >> 24) & 0xFF) / 255.0f);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (flags & kClearZBuffer) {
    glDepthMask(GL_TRUE);
    glClearDepth(z);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  glClear(mask);
  statesDirty_ = true;  // the depth mask
}

void GlDeviceCore::SetRenderState(std::uint32_t state, std::uint32_t value) {
  if (state >= kRenderStateCount || states_.render[state] == value) return;
  if (StateAffectsDrawing(state)) Dirty();
  states_.render[state] = value;
}

std::uint32_t GlDeviceCore::GetRenderState(std::uint32_t state) const {
  return state < kRenderStateCount ? states_.render[state] : 0;
}

void GlDeviceCore::SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) {
  if (stage < 0 || stage >= kTextureStages || state >= kStageStateCount) return;
  std::uint32_t* st = states_.stage[stage];
  if (state == kTssAddress) {
    if (st[kTssAddressU] == value && st[kTssAddressV] == value) return;
    if (stage < 2) Dirty();
    st[kTssAddress] = st[kTssAddressU] = st[kTssAddressV] = value;
    return;
  }
  if (st[state] == value) return;
  if (stage < 2) Dirty();
  st[state] = value;
}

void GlDeviceCore::SetTexture(int stage, TextureHandle texture) {
  if (stage < 0 || stage >= 2 || bound_[stage] == texture) return;
  FlushBatch();
  texturesDirty_ = true;
  bound_[stage] = texture;
}

void GlDeviceCore::Append(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
                          const std::uint16_t* indices, int indexCount) {
  if (!started_ || !vertices || vertexCount <= 0) return;
  if (fvf != kFvfTLVertex && fvf != kFvfTLVertex2) return;  // only pre-transformed vertices are drawn
  if (type != kPrimTriangleList && type != kPrimTriangleStrip && type != kPrimTriangleFan) return;
  ApplyStates();
  if (vertices_.size() + static_cast<std::size_t>(vertexCount) > kBatchVertices) FlushBatch();
  const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
  const std::uint8_t* p = static_cast<const std::uint8_t*>(vertices);
  const int stride = VertexStride(fvf);
  vertices_.resize(vertices_.size() + static_cast<std::size_t>(vertexCount));
  Vertex* out = &vertices_[base];
  for (int i = 0; i < vertexCount; ++i, p += stride) {
    std::memcpy(&out[i], p, 32);
    if (fvf == kFvfTLVertex2) {
      std::memcpy(&out[i].u1, p + 32, 8);
    } else {
      out[i].u1 = out[i].u0;
      out[i].v1 = out[i].v0;
    }
  }
  const int count = indices ? indexCount : vertexCount;
  auto at = [&](int i) -> std::uint32_t {
    const std::uint32_t v = indices ? indices[i] : static_cast<std::uint32_t>(i);
    return base + std::min<std::uint32_t>(v, static_cast<std::uint32_t>(vertexCount - 1));
  };
  if (type == kPrimTriangleList) {
    for (int i = 0; i + 2 < count; i += 3) indices_.insert(indices_.end(), {at(i), at(i + 1), at(i + 2)});
  } else if (type == kPrimTriangleStrip) {
    for (int i = 0; i + 2 < count; ++i) {
      if (i & 1)
        indices_.insert(indices_.end(), {at(i + 1), at(i), at(i + 2)});
      else
        indices_.insert(indices_.end(), {at(i), at(i + 1), at(i + 2)});
    }
  } else {
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {at(0), at(i), at(i + 1)});
  }
}

void GlDeviceCore::DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount) {
  Append(type, fvf, vertices, vertexCount, nullptr, 0);
}

void GlDeviceCore::DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                        int vertexCount, const std::uint16_t* indices, int indexCount) {
  if (!indices || indexCount <= 0) return;
  Append(type, fvf, vertices, vertexCount, indices, indexCount);
}

TextureHandle GlDeviceCore::CreateTexture(const TextureDesc& desc) {
  if (!started_ || desc.width <= 0 || desc.height <= 0 || desc.width > maxTextureSize_ ||
      desc.height > maxTextureSize_ || BytesPerPixel(desc.format) == 0 || desc.mipLevels < 1 || desc.mipLevels > 16)
    return 0;
  auto t = std::make_unique<Texture>();
  t->desc = desc;
  glGenTextures(1, &t->colour);
  glBindTexture(GL_TEXTURE_2D, t->colour);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, desc.mipLevels - 1);
  if (desc.colorKey) {
    glGenTextures(1, &t->key);
    glBindTexture(GL_TEXTURE_2D, t->key);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, desc.mipLevels - 1);
  }
  int w = desc.width, h = desc.height;
  for (int level = 0; level < desc.mipLevels; ++level) {
    t->levels.emplace_back(static_cast<std::size_t>(w) * h * BytesPerPixel(desc.format), 0);
    std::vector<std::uint32_t> zero(static_cast<std::size_t>(w) * h, 0);
    glBindTexture(GL_TEXTURE_2D, t->colour);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, zero.data());
    if (t->key) {
      glBindTexture(GL_TEXTURE_2D, t->key);
      glTexImage2D(GL_TEXTURE_2D, level, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    }
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
  }
  statesDirty_ = true;  // the texture unit's binding moved
  textures_.push_back(std::move(t));
  return static_cast<TextureHandle>(textures_.size());
}

void GlDeviceCore::DestroyTexture(TextureHandle texture) {
  Texture* t = Find(texture);
  if (!t) return;
  FlushBatch();
  glDeleteTextures(1, &t->colour);
  if (t->key) glDeleteTextures(1, &t->key);
  textures_[texture - 1].reset();
  for (TextureHandle& b : bound_)
    if (b == texture) b = 0;
  statesDirty_ = true;
}

bool GlDeviceCore::UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) {
  Texture* t = Find(texture);
  if (!t || !pixels || level < 0 || level >= t->desc.mipLevels) return false;
  const int w = std::max(1, t->desc.width >> level), h = std::max(1, t->desc.height >> level);
  const int bpp = BytesPerPixel(t->desc.format);
  if (pitch < w * bpp) return false;
  FlushBatch();
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
  std::vector<std::uint8_t> key(t->key ? argb.size() : 0);
  std::vector<std::uint8_t>& copy = t->levels[level];
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch;
    std::memcpy(&copy[static_cast<std::size_t>(y) * w * bpp], row, static_cast<std::size_t>(w) * bpp);
    for (int x = 0; x < w; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + x * bpp, bpp);
      // The first row given is GL's t = 0, as it is v = 0 of the vertices.
      const std::size_t at = static_cast<std::size_t>(y) * w + x;
      argb[at] = PixelToArgb(t->desc.format, pixel);
      if (t->key) key[at] = pixel == t->desc.colorKeyValue ? 255 : 0;
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, t->colour);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, argb.data());
  if (t->key) {
    glBindTexture(GL_TEXTURE_2D, t->key);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RED, GL_UNSIGNED_BYTE, key.data());
  }
  statesDirty_ = true;
  return true;
}

bool GlDeviceCore::ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels, int& pitch) {
  Texture* t = Find(texture);
  if (!t || level < 0 || level >= t->desc.mipLevels) return false;
  pixels = t->levels[level];
  pitch = std::max(1, t->desc.width >> level) * BytesPerPixel(t->desc.format);
  return true;
}

bool GlDeviceCore::ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) {
  if (!started_) return false;
  FlushBatch();
  const int w = mode_.width, h = mode_.height;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, argb.data());
  const PixelFormat f = PrimaryFormat();
  const int bpp = BytesPerPixel(f);
  pitch = w * bpp;
  pixels.assign(static_cast<std::size_t>(pitch) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = ArgbToPixel(f, argb[static_cast<std::size_t>(h - 1 - y) * w + x]);
      std::memcpy(&pixels[static_cast<std::size_t>(y) * pitch + x * bpp], &p, bpp);
    }
  return true;
}

bool GlDeviceCore::WriteBackBuffer(const std::uint8_t* pixels, int pitch) {
  if (!started_ || !pixels) return false;
  const PixelFormat f = PrimaryFormat();
  const int bpp = BytesPerPixel(f);
  const int w = mode_.width, h = mode_.height;
  if (pitch < w * bpp) return false;
  FlushBatch();
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = 0;
      std::memcpy(&p, pixels + static_cast<std::size_t>(y) * pitch + x * bpp, bpp);
      argb[static_cast<std::size_t>(h - 1 - y) * w + x] = PixelToArgb(f, p);
    }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, argb.data());
  statesDirty_ = true;
  return true;
}

bool GlDeviceCore::DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb) {
  if (!started_ || !argb || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_)
    return false;
  FlushBatch();
  TextureHandle& overlay = overlays_[nextOverlay_];
  nextOverlay_ = (nextOverlay_ + 1) % kOverlayTextures;
  if (!overlay) {
    TextureDesc desc;
    desc.width = width;
    desc.height = height;
    desc.format = PixelFormat::kArgb8888;
    overlay = CreateTexture(desc);
  }
  Texture* t = Find(overlay);
  if (!t) return false;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t->colour);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb);

  // The image's texels straight onto the pixels: no depth, fog, blending or colour key; the alpha test
  // drops the transparent texels. The caller's states come back afterwards.
  const DeviceStates saved = states_;
  const TextureHandle savedBound[2] = {bound_[0], bound_[1]};
  std::uint32_t* rs = states_.render;
  rs[kRsZEnable] = 0;
  rs[kRsZWriteEnable] = 0;
  rs[kRsAlphaBlendEnable] = 0;
  rs[kRsAlphaTestEnable] = 1;
  rs[kRsAlphaFunc] = kCmpGreaterEqual;
  rs[kRsAlphaRef] = 1;
  rs[kRsFogEnable] = 0;
  rs[kRsColorKeyEnable] = 0;
  rs[kRsCullMode] = kCullNone;
  std::uint32_t* st = states_.stage[0];
  st[kTssColorOp] = kTopSelectArg1;
  st[kTssColorArg1] = kTaTexture;
  st[kTssAlphaOp] = kTopSelectArg1;
  st[kTssAlphaArg1] = kTaTexture;
  st[kTssTexCoordIndex] = 0;
  st[kTssMagFilter] = kTexfPoint;
  st[kTssMinFilter] = kTexfPoint;
  st[kTssMipFilter] = kMipNone;
  states_.stage[1][kTssColorOp] = kTopDisable;
  states_.stage[1][kTssAlphaOp] = kTopDisable;
  bound_[0] = overlay;
  bound_[1] = 0;
  statesDirty_ = true;

  const float left = static_cast<float>(x) - 0.5f, top = static_cast<float>(y) - 0.5f;
  const float right = left + static_cast<float>(width), bottom = top + static_cast<float>(height);
  struct QuadVertex {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u, v;
  };
  const QuadVertex quad[4] = {{left, top, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                              {right, top, 0, 1, 0xFFFFFFFFu, 0, 1, 0},
                              {left, bottom, 0, 1, 0xFFFFFFFFu, 0, 0, 1},
                              {right, bottom, 0, 1, 0xFFFFFFFFu, 0, 1, 1}};
  DrawPrimitive(kPrimTriangleStrip, kFvfTLVertex, quad, 4);
  FlushBatch();

  states_ = saved;
  bound_[0] = savedBound[0];
  bound_[1] = savedBound[1];
  statesDirty_ = true;
  return true;
}

void GlDeviceCore::BlitToWindow(int width, int height) {
  FlushBatch();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, mode_.width, mode_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

}  // namespace plat
