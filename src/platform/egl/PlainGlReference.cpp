#define GL_GLEXT_PROTOTYPES 1
#include "platform/egl/PlainGlReference.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <map>
#include <tuple>

#include "platform/api/Device3D.h"
#include "platform/egl/SurfacelessContext.h"
#include "platform/gl/GlStateEnums.h"

namespace plat {
namespace {

const char* const kReferenceVertexShader = R"(
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aLayer;
uniform vec2 uScreen;
uniform float uYSign;
out vec4 vDiffuse;
out float vFog;
out vec3 vUv;
void main() {
  float w = (aPos.w > 0.0 && !isinf(aPos.w)) ? 1.0 / aPos.w : 1.0;
  vec2 ndc = vec2((aPos.x + 0.5) / uScreen.x * 2.0 - 1.0, uYSign * ((aPos.y + 0.5) / uScreen.y * 2.0 - 1.0));
  gl_Position = vec4(ndc, aPos.z * 2.0 - 1.0, 1.0) * w;
  vDiffuse = aDiffuse;
  vFog = aSpecular.a;
  vUv = vec3(aUv, aLayer);
}
)";

const char* const kReferenceFragmentShader = R"(
in vec4 vDiffuse;
in float vFog;
in vec3 vUv;
#if ARRAY
uniform sampler2DArray uTex;
#define SAMPLE texture(uTex, vUv)
#else
uniform sampler2D uTex;
#define SAMPLE texture(uTex, vUv.xy)
#endif
uniform int uAlphaRef;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
  vec4 t = SAMPLE;
#if ALPHA == 0
  vec4 c = t * vDiffuse;
#elif ALPHA == 1
  vec4 c = vec4(t.rgb * vDiffuse.rgb, t.a);
#else
  vec4 c = vec4(t.rgb * vDiffuse.rgb, vDiffuse.a);
#endif
#if ALPHA_TEST
  if (int(c.a * 255.0 + 0.5) < uAlphaRef) discard;
#endif
#if FOG
  c.rgb = mix(uFogColour, c.rgb, clamp(vFog, 0.0, 1.0));
#endif
  fragColour = c;
}
)";

struct ArrayVertex {
  ReferenceVertex v;
  float layer;
};

class EglPlainReference : public PlainGlReference {
 public:
  ~EglPlainReference() override {
    if (context_ == EGL_NO_CONTEXT) return;
    {
      Current use(*this);
      for (auto& [key, program] : programs_) glDeleteProgram(program.id);
      glDeleteTextures(static_cast<GLsizei>(separate_.size()), separate_.data());
      if (array_) glDeleteTextures(1, &array_);
      glDeleteSamplers(1, &sampler_);
      glDeleteBuffers(2, vbo_);
      glDeleteBuffers(1, &ebo_);
      glDeleteVertexArrays(2, vao_);
      glDeleteFramebuffers(1, &fbo_);
      glDeleteRenderbuffers(1, &depth_);
      glDeleteTextures(1, &colour_);
    }
    eglDestroyContext(display_, context_);
  }

  bool Start(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    if (!OpenSurfacelessContext(display_, context_, error)) return false;
    Current use(*this);
    if (!use.ok) {
      error = "EGL cannot make the context current without a surface";
      return false;
    }
    GLint glMajor = 0, glMinor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &glMajor);
    glGetIntegerv(GL_MINOR_VERSION, &glMinor);
    clipControl_ = glMajor > 4 || (glMajor == 4 && glMinor >= 5);
    if (clipControl_) glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "the back buffer cannot be made";
      return false;
    }
    glViewport(0, 0, width, height);
    glGenSamplers(1, &sampler_);
    glGenBuffers(2, vbo_);
    glGenBuffers(1, &ebo_);
    glGenVertexArrays(2, vao_);
    for (int kind = 0; kind < 2; ++kind) {
      glBindVertexArray(vao_[kind]);
      glBindBuffer(GL_ARRAY_BUFFER, vbo_[kind]);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
      const GLsizei stride = kind ? sizeof(ArrayVertex) : sizeof(ReferenceVertex);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(ReferenceVertex, x)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(ReferenceVertex, diffuse)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(ReferenceVertex, specular)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(ReferenceVertex, u)));
      if (kind) {
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ArrayVertex, layer)));
      }
    }
    return true;
  }

  int AddTexture(int width, int height, const std::uint32_t* argb) override {
    Current use(*this);
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    separate_.push_back(t);
    texels_.emplace_back(argb, argb + static_cast<std::size_t>(width) * height);
    sizes_.emplace_back(width, height);
    return static_cast<int>(separate_.size()) - 1;
  }

  bool Load(const ReferenceFrame& frame, std::string& error) override {
    Current use(*this);
    frame_ = frame;
    // The array texture: every texture as one layer, and a white layer for draws without one.
    const int n = static_cast<int>(texels_.size());
    const int w = n ? sizes_[0].first : 1, h = n ? sizes_[0].second : 1;
    for (const auto& [tw, th] : sizes_)
      if (tw != w || th != h) {
        error = "the textures differ in size";
        return false;
      }
    glGenTextures(1, &array_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, w, h, n + 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int i = 0; i < n; ++i)
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, i, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE, texels_[i].data());
    const std::vector<std::uint32_t> white(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, n, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE, white.data());
    const std::uint32_t whiteTexel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &whiteTexel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    separate_.push_back(white_);

    arrayVertices_.resize(frame.vertices.size());
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) arrayVertices_[i] = {frame.vertices[i], 0.0f};
    for (int kind = 0; kind < 2; ++kind) segments_[kind].clear();
    for (const ReferenceFrame::Draw& d : frame.draws) {
      if (d.texture >= n) {
        error = "a draw names a texture that was not added";
        return false;
      }
      for (std::uint32_t i = d.firstIndex; i < d.firstIndex + d.indexCount; ++i)
        arrayVertices_[frame.indices[i]].layer = static_cast<float>(d.texture < 0 ? n : d.texture);
      for (int kind = 0; kind < 2; ++kind) {
        std::vector<Segment>& list = segments_[kind];
        const bool sameTexture = kind == 1 || (!list.empty() && list.back().texture == d.texture);
        if (!list.empty() && list.back().states == d.states && sameTexture &&
            list.back().first + list.back().count == d.firstIndex) {
          list.back().count += d.indexCount;
        } else {
          list.push_back({d.states, d.texture, d.firstIndex, d.indexCount});
        }
      }
      for (int kind = 0; kind < 2; ++kind)
        if (!ProgramFor(d.states, kind != 0, error)) return false;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint32_t)), frame.indices.data(),
                 GL_STATIC_DRAW);
    return true;
  }

  void DrawFrame(Textures kind) override {
    Current use(*this);
    const int k = kind == Textures::kArray ? 1 : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    const std::uint32_t c = frame_.clearColour;
    glDepthMask(GL_TRUE);
    glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                 (c >> 24) / 255.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindVertexArray(vao_[k]);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_[k]);
    if (k)
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(arrayVertices_.size() * sizeof(ArrayVertex)),
                   arrayVertices_.data(), GL_STREAM_DRAW);
    else
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame_.vertices.size() * sizeof(ReferenceVertex)),
                   frame_.vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    if (k) glBindTexture(GL_TEXTURE_2D_ARRAY, array_);
    const ReferenceStates* last = nullptr;
    int boundTexture = -2;
    std::string error;
    for (const Segment& s : segments_[k]) {
      if (!last || !(*last == s.states)) Apply(s.states, last, k != 0);
      last = &s.states;
      if (!k && s.texture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, s.texture < 0 ? white_ : separate_[s.texture]);
        boundTexture = s.texture;
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::size_t>(s.first) * sizeof(std::uint32_t)));
    }
    glFinish();
  }

  int DrawCalls(Textures kind) const override {
    return static_cast<int>(segments_[kind == Textures::kArray ? 1 : 0].size());
  }

  bool ReadBack(std::vector<std::uint32_t>& argb) override {
    Current use(*this);
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width_) * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    argb.resize(rows.size());
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        argb[static_cast<std::size_t>(y) * width_ + x] =
            rows[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
    return true;
  }

 private:
  // Makes the reference's context current for its lifetime, then the one that was current before.
  struct Current {
    explicit Current(EglPlainReference& r)
        : display(eglGetCurrentDisplay()),
          context(eglGetCurrentContext()),
          draw(eglGetCurrentSurface(EGL_DRAW)),
          read(eglGetCurrentSurface(EGL_READ)) {
      ok = context == r.context_ || eglMakeCurrent(r.display_, EGL_NO_SURFACE, EGL_NO_SURFACE, r.context_);
      switched = context != r.context_;
    }
    ~Current() {
      if (switched) {
        if (context != EGL_NO_CONTEXT)
          eglMakeCurrent(display, draw, read, context);
        else
          eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      }
    }
    EGLDisplay display;
    EGLContext context;
    EGLSurface draw, read;
    bool ok = false, switched = false;
  };

  struct Program {
    GLuint id = 0;
    GLint alphaRef = -1, fogColour = -1;
  };
  struct Segment {
    ReferenceStates states;
    int texture;
    std::uint32_t first, count;
  };
  using ProgramKey = std::tuple<std::uint32_t, bool, bool, bool>;
  static ProgramKey KeyOf(const ReferenceStates& s, bool array) {
    return {s.alphaSource, s.alphaTest != 0, s.fog != 0, array};
  }

  Program* ProgramFor(const ReferenceStates& s, bool array, std::string& error) {
    const ProgramKey key = KeyOf(s, array);
    auto it = programs_.find(key);
    if (it != programs_.end()) return &it->second;
    const std::string defines = std::string("#version 330 core\n#define ARRAY ") + (array ? "1" : "0") +
                                "\n#define ALPHA " + std::to_string(s.alphaSource) + "\n#define ALPHA_TEST " +
                                (s.alphaTest ? "1" : "0") + "\n#define FOG " + (s.fog ? "1" : "0") + "\n";
    const char* vs[] = {"#version 330 core\n", kReferenceVertexShader};
    const char* fs[] = {defines.c_str(), kReferenceFragmentShader};
    GLuint shaders[2] = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER)};
    glShaderSource(shaders[0], 2, vs, nullptr);
    glShaderSource(shaders[1], 2, fs, nullptr);
    Program p;
    p.id = glCreateProgram();
    for (GLuint shader : shaders) {
      glCompileShader(shader);
      glAttachShader(p.id, shader);
    }
    glLinkProgram(p.id);
    for (GLuint shader : shaders) glDeleteShader(shader);
    GLint linked = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
    if (!linked) {
      char log[1024] = {};
      glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
      error = std::string("reference program: ") + log;
      glDeleteProgram(p.id);
      return nullptr;
    }
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "uTex"), 0);
    glUniform2f(glGetUniformLocation(p.id, "uScreen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1f(glGetUniformLocation(p.id, "uYSign"), clipControl_ ? 1.0f : -1.0f);
    p.alphaRef = glGetUniformLocation(p.id, "uAlphaRef");
    p.fogColour = glGetUniformLocation(p.id, "uFogColour");
    return &programs_.emplace(key, p).first->second;
  }

  // Sets what differs from the last states (all of it after none).
  void Apply(const ReferenceStates& s, const ReferenceStates* last, bool array) {
    std::string error;
    if (!last || KeyOf(s, array) != KeyOf(*last, array) || s.alphaRef != last->alphaRef ||
        s.fogColour != last->fogColour) {
      const Program* p = ProgramFor(s, array, error);
      glUseProgram(p->id);
      glUniform1i(p->alphaRef, static_cast<GLint>(s.alphaRef & 0xFF));
      const std::uint32_t fc = s.fogColour;
      glUniform3f(p->fogColour, ((fc >> 16) & 0xFF) / 255.0f, ((fc >> 8) & 0xFF) / 255.0f,
                  (fc & 0xFF) / 255.0f);
    }
    if (!last || s.zEnable != last->zEnable || s.zFunc != last->zFunc) {
      if (s.zEnable) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GlCompareFunc(s.zFunc));
      } else {
        glDisable(GL_DEPTH_TEST);
      }
    }
    if (!last || s.zWrite != last->zWrite) glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    if (!last || s.blend != last->blend || s.srcBlend != last->srcBlend || s.destBlend != last->destBlend) {
      if (s.blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GlBlendFactor(s.srcBlend), GlBlendFactor(s.destBlend));
      } else {
        glDisable(GL_BLEND);
      }
    }
    if (!last || s.cull != last->cull) {
      if (s.cull == kCullCw || s.cull == kCullCcw) {
        glEnable(GL_CULL_FACE);
        glCullFace((s.cull == kCullCw) == clipControl_ ? GL_FRONT : GL_BACK);
      } else {
        glDisable(GL_CULL_FACE);
      }
    }
    if (!last || s.minLinear != last->minLinear || s.magLinear != last->magLinear ||
        s.addressU != last->addressU || s.addressV != last->addressV) {
      glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, s.minLinear ? GL_LINEAR : GL_NEAREST);
      glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, s.magLinear ? GL_LINEAR : GL_NEAREST);
      glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GlTextureWrap(s.addressU));
      glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GlTextureWrap(s.addressV));
    }
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  int width_ = 0, height_ = 0;
  bool clipControl_ = false;
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0, sampler_ = 0, vbo_[2] = {}, ebo_ = 0, vao_[2] = {}, array_ = 0,
         white_ = 0;
  std::vector<GLuint> separate_;
  std::vector<std::vector<std::uint32_t>> texels_;
  std::vector<std::pair<int, int>> sizes_;
  ReferenceFrame frame_;
  std::vector<ArrayVertex> arrayVertices_;
  std::vector<Segment> segments_[2];
  std::map<ProgramKey, Program> programs_;
};

}  // namespace

std::unique_ptr<PlainGlReference> PlainGlReference::Create(int width, int height, std::string& error) {
  auto r = std::make_unique<EglPlainReference>();
  if (!r->Start(width, height, error)) return nullptr;
  return r;
}

}  // namespace plat
