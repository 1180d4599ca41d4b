#define GL_GLEXT_PROTOTYPES 1
#include "platform/gl/GlDeviceCore.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/api/Window.h"
#include "platform/gl/GlStateEnums.h"

namespace plat {

namespace {
constexpr std::size_t kBatchVertices = 1u << 16;
constexpr std::size_t kBatchIndices = 3u << 16;
// The rings are two halves each; a primitive larger than a half is not drawn. A half of the vertex ring
// holds 2^18 two-texture vertices and starts at a multiple of both vertex sizes.
constexpr std::size_t kHalfVertexBytes = 396u << 15;
constexpr std::size_t kHalfIndices = 3u << 18;
// Batches of quads alone use fixed 16-bit indices for up to this many vertices.
constexpr std::size_t kQuadIndexVertices = 1u << 16;
// Triangles drawn after which the end of a batch hands what is queued to the driver.
constexpr std::size_t kFlushTriangles = 4096;

bool StateAffectsDrawing(std::uint32_t state) {
  switch (state) {
    case kRsZEnable:
    case kRsZWriteEnable:
    case kRsAlphaTestEnable:
    case kRsSrcBlend:
    case kRsDestBlend:
    case kRsCullMode:
    case kRsZFunc:
    case kRsAlphaRef:
    case kRsAlphaFunc:
    case kRsAlphaBlendEnable:
    case kRsFogEnable:
    case kRsFogColor:
    case kRsColorKeyEnable:
      return true;
    default:
      return false;
  }
}

// The memory a frame's drawing allocates and frees again (the driver's bins of a software rasteriser
// are many megabytes) stays with the process: returned to the system at the end of every frame and
// faulted back in the next, it costs more than the drawing. Large blocks come from the heap instead of
// their own mappings, and the heap's top is not trimmed until much more is free.
void KeepFrameMemory() {
#ifdef __GLIBC__
  static const bool once = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return true;
  }();
  (void)once;
#endif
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

GlDeviceCore::GlDeviceCore() = default;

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
  ++contentVersion_;
  mode_ = mode;
  options_ = nextOptions_;
  KeepFrameMemory();
  if (!programs_.Start(error)) return false;
  // With the window origin at the top (clip control), pixel centres that lie exactly on a top or left
  // edge are drawn as the fixed-function convention wants; without it, y is flipped in the shader.
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  clipControl_ = major > 4 || (major == 4 && minor >= 5);
  if (clipControl_) glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  programs_.SetScreen(mode.width, mode.height, clipControl_);
  program_ = nullptr;

  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * kHalfVertexBytes), nullptr, GL_STREAM_DRAW);
  // The quads' indices never change: quad k is vertices 4k..4k+3 as a strip.
  glGenBuffers(1, &quadEbo_);
  {
    const std::size_t pattern[6] = {0, 1, 2, 2, 1, 3};
    std::vector<std::uint16_t> quadIndices(kQuadIndexVertices / 4 * 6);
    for (std::size_t i = 0; i < quadIndices.size(); ++i)
      quadIndices[i] = static_cast<std::uint16_t>(i / 6 * 4 + pattern[i % 6]);
    glGenVertexArrays(4, vao_);
    glBindVertexArray(vao_[2]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(std::uint16_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
  }
  // Vertex arrays: 0 single-texture and 1 two-texture vertices with the ring's indices, 2 and 3 the
  // same with the quads' indices.
  for (int a = 3; a >= 0; --a) {
    const int two = a & 1;
    glBindVertexArray(vao_[a]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, a >= 2 ? quadEbo_ : ebo_);
    const GLsizei stride = two ? sizeof(Vertex2) : sizeof(Vertex1);
    auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex1, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex1, diffuse)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex1, specular)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex1, u0)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride,
                          at(two ? offsetof(Vertex2, u1) : offsetof(Vertex1, u0)));
    glEnableVertexAttribArray(5);
    glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, stride,
                           at(two ? offsetof(Vertex2, layers) : offsetof(Vertex1, layers)));
  }
  boundVao_ = 0;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * kHalfIndices * sizeof(std::uint32_t)),
               nullptr, GL_STREAM_DRAW);
  vboUsed_ = eboUsed_ = 0;
  half_ = 0;
  lastFrameOf_[0] = lastFrameOf_[1] = kNoFrame;
  mappedFrame_ = kNoFrame;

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

  glGenSamplers(2, samplers_);
  GLint maxSize = 2048;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  maxTextureSize_ = std::min(maxSize, 4096);
  textures_.Start(maxTextureSize_, options_.shareTextureArrays);

  states_.Reset();
  for (int s = 0; s < 2; ++s) {
    bound_[s] = 0;
    layer_[s] = 0;
    array_[s] = -1;
  }
  started_ = true;
  statesDirty_ = true;
  ApplyStates();
  KeepGlDriversLoaded();
  return true;
}

void GlDeviceCore::StopGl() {
  if (!started_) return;
  StopOverlay();
  for (const FrameFence& f : frameFences_) glDeleteSync(static_cast<GLsync>(f.fence));
  frameFences_.clear();
  textures_.Stop();
  glDeleteSamplers(2, samplers_);
  glDeleteFramebuffers(1, &fbo_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &quadEbo_);
  glDeleteVertexArrays(4, vao_);
  vao_[0] = vao_[1] = vao_[2] = vao_[3] = vbo_ = ebo_ = quadEbo_ = fbo_ = colour_ = depth_ = 0;
  samplers_[0] = samplers_[1] = 0;
  program_ = nullptr;
  mapped_ = false;  // deleting the buffers unmapped them
  started_ = false;
  inScene_ = false;
}

void GlDeviceCore::ReleasePrograms() {
  programs_.Stop();
  program_ = nullptr;
}

void GlDeviceCore::Dirty() {
  FlushBatch();
  statesDirty_ = true;
}

void GlDeviceCore::BindTextures() {
  for (int s = 0; s < 2; ++s) {
    const GlTextureArrays::Array* a = textures_.ArrayAt(array_[s]);
    glActiveTexture(GL_TEXTURE0 + s);
    glBindTexture(GL_TEXTURE_2D_ARRAY, a ? a->colour : textures_.EmptyColour());
    glActiveTexture(GL_TEXTURE2 + s);
    glBindTexture(GL_TEXTURE_2D_ARRAY, a && a->key ? a->key : textures_.EmptyKey());
  }
}

void GlDeviceCore::ApplyStates() {
  if (!started_ || (!statesDirty_ && !texturesDirty_)) return;
  const std::uint32_t* rs = states_.render;
  const bool keyOn = rs[kRsColorKeyEnable] != 0;
  bool keyed[2], mips[2];
  for (int s = 0; s < 2; ++s) {
    const GlTextureArrays::Array* a = textures_.ArrayAt(array_[s]);
    keyed[s] = keyOn && a && a->key;
    mips[s] = a && a->mipLevels > 1;
  }
  if (!statesDirty_ && keyed[0] == appliedKey_[0] && keyed[1] == appliedKey_[1] &&
      mips[0] == appliedMips_[0] && mips[1] == appliedMips_[1]) {
    // Only the arrays changed (the common case between textures of different sizes), and neither the
    // program nor the samplers depend on the change.
    texturesDirty_ = false;
    BindTextures();
    return;
  }
  statesDirty_ = false;
  texturesDirty_ = false;
  if (rs[kRsZEnable]) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GlCompareFunc(rs[kRsZFunc]));
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(rs[kRsZWriteEnable] ? GL_TRUE : GL_FALSE);
  if (rs[kRsAlphaBlendEnable]) {
    glEnable(GL_BLEND);
    glBlendFunc(GlBlendFactor(rs[kRsSrcBlend]), GlBlendFactor(rs[kRsDestBlend]));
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

  // The program: the one specialised to these states, else the generic one with the states as uniforms.
  GlProgram* program = nullptr;
  if (options_.specialisedPrograms)
    program = programs_.Specialised(MakeFragmentState(states_.stage[0], states_.stage[1], keyed[0], keyed[1],
                                                      rs[kRsAlphaTestEnable] != 0, rs[kRsAlphaFunc],
                                                      rs[kRsFogEnable] != 0));
  if (!program) {
    program = &programs_.Generic();
    glUseProgram(program->id);
    GLint colorOp[2], colorArg1[2], colorArg2[2], alphaOp[2], alphaArg1[2], alphaArg2[2], coord[2], keys[2];
    for (int s = 0; s < 2; ++s) {
      const std::uint32_t* st = states_.stage[s];
      colorOp[s] = static_cast<GLint>(st[kTssColorOp]);
      colorArg1[s] = static_cast<GLint>(st[kTssColorArg1]);
      colorArg2[s] = static_cast<GLint>(st[kTssColorArg2]);
      alphaOp[s] = static_cast<GLint>(st[kTssAlphaOp]);
      alphaArg1[s] = static_cast<GLint>(st[kTssAlphaArg1]);
      alphaArg2[s] = static_cast<GLint>(st[kTssAlphaArg2]);
      coord[s] = static_cast<GLint>(st[kTssTexCoordIndex] & 7);
      keys[s] = keyOn ? 1 : 0;  // an array without keys reads as no key
    }
    glUniform1iv(program->uColorOp, 2, colorOp);
    glUniform1iv(program->uColorArg1, 2, colorArg1);
    glUniform1iv(program->uColorArg2, 2, colorArg2);
    glUniform1iv(program->uAlphaOp, 2, alphaOp);
    glUniform1iv(program->uAlphaArg1, 2, alphaArg1);
    glUniform1iv(program->uAlphaArg2, 2, alphaArg2);
    glUniform1iv(program->uCoord, 2, coord);
    glUniform1iv(program->uKeyed, 2, keys);
    glUniform1i(program->uAlphaFunc, rs[kRsAlphaTestEnable] ? static_cast<GLint>(rs[kRsAlphaFunc]) : 0);
    glUniform1i(program->uFog, rs[kRsFogEnable] ? 1 : 0);
  } else if (program != program_) {
    glUseProgram(program->id);
  }
  program_ = program;
  const int alphaRef = static_cast<int>(rs[kRsAlphaRef] & 0xFF);
  if (program->alphaRef != alphaRef) {
    glUniform1i(program->uAlphaRef, alphaRef);
    program->alphaRef = alphaRef;
  }
  const std::uint32_t fc = rs[kRsFogColor];
  if (!program->fogColourSet || program->fogColour != fc) {
    glUniform4f(program->uFogColor, ((fc >> 16) & 0xFF) / 255.0f, ((fc >> 8) & 0xFF) / 255.0f,
                (fc & 0xFF) / 255.0f, 1.0f);
    program->fogColour = fc;
    program->fogColourSet = true;
  }

  BindTextures();
  for (int s = 0; s < 2; ++s) {
    const std::uint32_t* st = states_.stage[s];
    appliedKey_[s] = keyed[s];
    appliedMips_[s] = mips[s];
    const bool linear = st[kTssMinFilter] >= kTexfLinear;
    GLenum minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (mips[s] && st[kTssMipFilter] == kMipPoint)
      minFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mips[s] && st[kTssMipFilter] == kMipLinear)
      minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    const GLuint sampler = samplers_[s];
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                        st[kTssMagFilter] >= kTexfLinear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GlTextureWrap(st[kTssAddressU]));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GlTextureWrap(st[kTssAddressV]));
    const std::uint32_t bc = st[kTssBorderColor];
    const float border[4] = {((bc >> 16) & 0xFF) / 255.0f, ((bc >> 8) & 0xFF) / 255.0f, (bc & 0xFF) / 255.0f,
                             ((bc >> 24) & 0xFF) / 255.0f};
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    glBindSampler(s, sampler);
    glBindSampler(2 + s, sampler);
  }
}

void GlDeviceCore::FlushBatch() {
  if (!mapped_) return;
  // The batch was written straight into the rings, at ranges no queued draw reads, so writing never
  // waited for (or forced) the drawing of what is already queued.
  const std::size_t stride = batchTwo_ ? sizeof(Vertex2) : sizeof(Vertex1);
  const std::size_t written = batchQuads_ ? 0 : batchIndices_;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glFlushMappedBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batchVertices_ * stride));
  glBindBuffer(GL_COPY_WRITE_BUFFER, ebo_);
  if (written)
    glFlushMappedBufferRange(GL_COPY_WRITE_BUFFER, 0,
                             static_cast<GLsizeiptr>(written * sizeof(std::uint32_t)));
  glUnmapBuffer(GL_ARRAY_BUFFER);
  glUnmapBuffer(GL_COPY_WRITE_BUFFER);
  mapped_ = false;
  if (batchIndices_ == 0) return;
  ApplyStates();
  const int vao = (batchTwo_ ? 1 : 0) + (batchQuads_ ? 2 : 0);
  if (boundVao_ != vao) {
    boundVao_ = vao;
    glBindVertexArray(vao_[vao]);
  }
  if (batchQuads_)
    glDrawRangeElementsBaseVertex(GL_TRIANGLES, 0, static_cast<GLuint>(batchVertices_ - 1),
                                  static_cast<GLsizei>(batchIndices_), GL_UNSIGNED_SHORT, nullptr,
                                  static_cast<GLint>(vboUsed_ / stride));
  else
    glDrawRangeElementsBaseVertex(GL_TRIANGLES, 0, static_cast<GLuint>(batchVertices_ - 1),
                                  static_cast<GLsizei>(batchIndices_), GL_UNSIGNED_INT,
                                  reinterpret_cast<void*>(eboUsed_ * sizeof(std::uint32_t)),
                                  static_cast<GLint>(vboUsed_ / stride));
  vboUsed_ += batchVertices_ * stride;
  eboUsed_ += written;
  ++glDraws_;
  // Once enough is queued the driver is told to start on it, so that it rasterises (on its own threads,
  // or a GPU) while this thread prepares the rest of the frame, instead of all of it at the end.
  trianglesQueued_ += batchIndices_ / 3;
  if (trianglesQueued_ >= kFlushTriangles) {
    glFlush();
    trianglesQueued_ = 0;
  }
}

void GlDeviceCore::WriteQuadIndices() {
  // The batch's quads so far get their indices in the ring; the batch goes on with written indices.
  std::uint32_t* idx = mappedIndices_;
  for (std::uint32_t b = 0; b < batchVertices_; b += 4, idx += 6) {
    const std::uint32_t quad[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
    std::memcpy(idx, quad, sizeof quad);
  }
  batchQuads_ = false;
}

bool GlDeviceCore::MapBatch(bool two, std::size_t vertices, std::size_t indices) {
  const std::size_t stride = two ? sizeof(Vertex2) : sizeof(Vertex1);
  const std::size_t nv = std::max(vertices, kBatchVertices), ni = std::max(indices, kBatchIndices);
  if (nv * stride > kHalfVertexBytes || ni > kHalfIndices) return false;
  if (mappedFrame_ != frame_) {
    // A frame's first batch: once every earlier frame is drawn (a presented frame normally is), the
    // frame starts again at the start of the half, so each frame writes the memory the last one did,
    // still in the caches, instead of cold memory further on.
    mappedFrame_ = frame_;
    if (!frameFences_.empty() && frameFences_.back().frame + 1 == frame_) {
      GLint status = GL_UNSIGNALED;
      glGetSynciv(static_cast<GLsync>(frameFences_.back().fence), GL_SYNC_STATUS, 1, nullptr, &status);
      if (status == GL_SIGNALED) {
        vboUsed_ = half_ * kHalfVertexBytes;
        eboUsed_ = half_ * kHalfIndices;
      }
    }
  }
  // The batch's first vertex is a whole number of vertices of its size into the ring.
  vboUsed_ = (vboUsed_ + stride - 1) / stride * stride;
  if (vboUsed_ + nv * stride > (half_ + 1) * kHalfVertexBytes || eboUsed_ + ni > (half_ + 1) * kHalfIndices) {
    // On to the other half once the draws that read it are done. The storage is never replaced (new
    // storage would be cleared by the driver each time), and no fence is set here: making one flushes
    // what is queued, and a frame split in two costs a software rasteriser a whole pass.
    half_ ^= 1;
    WaitForFrame(lastFrameOf_[half_]);
    vboUsed_ = half_ * kHalfVertexBytes;
    eboUsed_ = half_ * kHalfIndices;
  }
  lastFrameOf_[half_] = frame_;
  // Unsynchronised: the ranges written are ones no pending draw reads.
  const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_FLUSH_EXPLICIT_BIT;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto* v = static_cast<std::uint8_t*>(glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(vboUsed_),
                                                        static_cast<GLsizeiptr>(nv * stride), access));
  // The index ring through a target of its own: the bound vertex array may hold the quads' indices.
  glBindBuffer(GL_COPY_WRITE_BUFFER, ebo_);
  auto* i = static_cast<std::uint32_t*>(
      glMapBufferRange(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(eboUsed_ * sizeof(std::uint32_t)),
                       static_cast<GLsizeiptr>(ni * sizeof(std::uint32_t)), access));
  if (!v || !i) {
    if (v) glUnmapBuffer(GL_ARRAY_BUFFER);
    if (i) glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    return false;
  }
  mappedVertices_ = v;
  mappedIndices_ = i;
  vertexRoom_ = nv;
  indexRoom_ = ni;
  batchVertices_ = batchIndices_ = 0;
  batchTwo_ = two;
  batchQuads_ = true;
  mapped_ = true;
  return true;
}

void GlDeviceCore::Clear(std::uint32_t argb) {
  ClearViewport(kClearTarget | kClearZBuffer, argb, 1.0f);
}

bool GlDeviceCore::BeginScene() {
  if (!started_ || inScene_) return false;
  inScene_ = true;
  return true;
}

void GlDeviceCore::SubmitQueued() {
  if (!started_) return;
  FlushBatch();
  glFlush();
  trianglesQueued_ = 0;
}

void GlDeviceCore::EndScene() {
  FlushBatch();
  trianglesQueued_ = 0;
  inScene_ = false;
  // The frame's fence, for the ring half that is written again later.
  frameFences_.push_back({frame_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
  while (frameFences_.size() > 3) {
    glDeleteSync(static_cast<GLsync>(frameFences_.front().fence));
    frameFences_.pop_front();
  }
  ++frame_;
}

void GlDeviceCore::WaitForFrame(std::uint64_t frame) {
  if (frame == kNoFrame) return;
  for (const FrameFence& f : frameFences_)
    if (f.frame >= frame) {
      // Normally long passed (that frame was presented); waiting flushes what is queued.
      GLint status = GL_UNSIGNALED;
      glGetSynciv(static_cast<GLsync>(f.fence), GL_SYNC_STATUS, 1, nullptr, &status);
      if (status != GL_SIGNALED)
        while (glClientWaitSync(static_cast<GLsync>(f.fence), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000) ==
               GL_TIMEOUT_EXPIRED) {
        }
      return;
    }
  glFinish();  // the draws are this frame's (or older than every fence kept)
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
  // Within the array the stage's units hold only the layer of the next vertices changes; another array
  // ends the batch. A stage without a texture samples the white stand-in (an array of its own), with
  // the stage's sampler as any texture.
  const GlTextureArrays::Texture* t = textures_.Find(texture);
  const int array = t ? t->array : -1;
  if (!options_.shareTextureArrays || array != array_[stage]) {
    FlushBatch();
    texturesDirty_ = true;
    array_[stage] = array;
  }
  bound_[stage] = texture;
  layer_[stage] = t ? static_cast<std::uint16_t>(t->layer) : 0;
}

void GlDeviceCore::Append(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
                          const std::uint16_t* indices, int indexCount) {
  if (!started_ || !vertices || vertexCount <= 0) return;
  if (fvf != kFvfTLVertex && fvf != kFvfTLVertex2) return;  // only pre-transformed vertices are drawn
  if (type != kPrimTriangleList && type != kPrimTriangleStrip && type != kPrimTriangleFan) return;
  const int count = indices ? indexCount : vertexCount;
  const std::size_t triangles = type == kPrimTriangleList ? static_cast<std::size_t>(count / 3)
                                                          : static_cast<std::size_t>(std::max(count - 2, 0));
  if (triangles == 0) return;
  const std::size_t nv = static_cast<std::size_t>(vertexCount), ni = triangles * 3;
  ApplyStates();
  const bool two = fvf == kFvfTLVertex2;
  const bool quad = !indices && type == kPrimTriangleStrip && vertexCount == 4;  // nearly every list's
  if (mapped_ && (two != batchTwo_ || batchVertices_ + nv > vertexRoom_ || batchIndices_ + ni > indexRoom_ ||
                  (quad && batchQuads_ && batchVertices_ + nv > kQuadIndexVertices)))
    FlushBatch();
  if (!mapped_ && !MapBatch(two, nv, ni)) return;  // larger than half the rings: not drawn
  if (batchQuads_ && !quad) WriteQuadIndices();

  const std::uint32_t base = static_cast<std::uint32_t>(batchVertices_);
  const std::uint8_t* p = static_cast<const std::uint8_t*>(vertices);
  const std::uint32_t layers = std::uint32_t{layer_[0]} | std::uint32_t{layer_[1]} << 16;
  if (two) {
    Vertex2* out = reinterpret_cast<Vertex2*>(mappedVertices_) + batchVertices_;
    for (std::size_t i = 0; i < nv; ++i, p += 40) {
      Vertex2 v;
      std::memcpy(&v, p, 40);
      v.layers = layers;
      std::memcpy(&out[i], &v, sizeof v);
    }
  } else {
    Vertex1* out = reinterpret_cast<Vertex1*>(mappedVertices_) + batchVertices_;
    for (std::size_t i = 0; i < nv; ++i, p += 32) {
      Vertex1 v;
      std::memcpy(&v, p, 32);
      v.layers = layers;
      std::memcpy(&out[i], &v, sizeof v);
    }
  }
  batchVertices_ += nv;

  std::uint32_t* idx = mappedIndices_ + batchIndices_;
  batchIndices_ += ni;
  if (quad) {
    // A batch of quads alone draws with the quads' own indices, written once at the start.
    if (batchQuads_) return;
    const std::uint32_t q[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    std::memcpy(idx, q, sizeof q);
    return;
  }
  const std::uint32_t last = static_cast<std::uint32_t>(vertexCount - 1);
  auto at = [&](int i) -> std::uint32_t {
    const std::uint32_t v = indices ? indices[i] : static_cast<std::uint32_t>(i);
    return base + std::min(v, last);
  };
  for (std::size_t t = 0; t < triangles; ++t, idx += 3) {
    const int i = static_cast<int>(t);
    if (type == kPrimTriangleList) {
      idx[0] = at(3 * i), idx[1] = at(3 * i + 1), idx[2] = at(3 * i + 2);
    } else if (type == kPrimTriangleStrip) {
      idx[0] = at(i & 1 ? i + 1 : i), idx[1] = at(i & 1 ? i : i + 1), idx[2] = at(i + 2);
    } else {
      idx[0] = at(0), idx[1] = at(i + 1), idx[2] = at(i + 2);
    }
  }
}

void GlDeviceCore::DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                 int vertexCount) {
  Append(type, fvf, vertices, vertexCount, nullptr, 0);
}

void GlDeviceCore::DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                        int vertexCount, const std::uint16_t* indices, int indexCount) {
  if (!indices || indexCount <= 0) return;
  Append(type, fvf, vertices, vertexCount, indices, indexCount);
}

TextureHandle GlDeviceCore::CreateTexture(const TextureDesc& desc) {
  if (!started_) return 0;
  FlushBatch();  // a shared array that grows is replaced
  ++contentVersion_;
  const TextureHandle handle = textures_.Create(desc);
  statesDirty_ = true;  // the texture units' bindings moved
  return handle;
}

void GlDeviceCore::DestroyTexture(TextureHandle texture) {
  if (!textures_.Find(texture)) return;
  FlushBatch();
  ++contentVersion_;
  textures_.Destroy(texture);
  for (int s = 0; s < 2; ++s)
    if (bound_[s] == texture) {
      bound_[s] = 0;
      layer_[s] = 0;
      array_[s] = -1;
    }
  statesDirty_ = true;
}

bool GlDeviceCore::UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) {
  if (!textures_.Find(texture)) return false;
  FlushBatch();
  ++contentVersion_;
  const bool ok = textures_.Update(texture, level, pixels, pitch);
  statesDirty_ = true;
  return ok;
}

bool GlDeviceCore::ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels,
                               int& pitch) {
  return textures_.Read(texture, level, pixels, pitch);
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
  ++contentVersion_;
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

namespace {

// A quad over a rectangle of pixels (x, y, width, height with the top-left origin), its texels read one
// for one; transparent texels leave the pixel as it is.
const char* const kOverlayVertexShader = R"(#version 330 core
uniform vec4 uRect;
uniform vec2 uScreen;
uniform float uYSign;
out vec2 vTexel;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vec2 p = uRect.xy + corner * uRect.zw;
  vTexel = corner * uRect.zw;
  gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, uYSign * (p.y / uScreen.y * 2.0 - 1.0), 0.0, 1.0);
}
)";
const char* const kOverlayFragmentShader = R"(#version 330 core
uniform sampler2D uImage;
in vec2 vTexel;
layout(location = 0) out vec4 oColour;
void main() {
  vec4 c = texelFetch(uImage, ivec2(vTexel), 0);
  if (c.a == 0.0) discard;
  oColour = vec4(c.rgb, 1.0);
}
)";

GLuint CompileOverlayShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlDeviceCore::StartOverlay() {
  const GLuint vs = CompileOverlayShader(GL_VERTEX_SHADER, kOverlayVertexShader);
  const GLuint fs = CompileOverlayShader(GL_FRAGMENT_SHADER, kOverlayFragmentShader);
  GLint linked = 0;
  if (vs && fs) {
    overlayProgram_ = glCreateProgram();
    glAttachShader(overlayProgram_, vs);
    glAttachShader(overlayProgram_, fs);
    glLinkProgram(overlayProgram_);
    glGetProgramiv(overlayProgram_, GL_LINK_STATUS, &linked);
  }
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!linked) {
    StopOverlay();
    return false;
  }
  overlayRect_ = glGetUniformLocation(overlayProgram_, "uRect");
  overlayScreen_ = glGetUniformLocation(overlayProgram_, "uScreen");
  overlayYSign_ = glGetUniformLocation(overlayProgram_, "uYSign");
  overlayImage_ = glGetUniformLocation(overlayProgram_, "uImage");
  glGenVertexArrays(1, &overlayVao_);
  glGenTextures(kOverlayTextures, overlayTextures_);
  for (GLuint t : overlayTextures_) {
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  nextOverlay_ = 0;
  return true;
}

void GlDeviceCore::StopOverlay() {
  if (overlayProgram_) glDeleteProgram(overlayProgram_);
  if (overlayVao_) glDeleteVertexArrays(1, &overlayVao_);
  if (overlayTextures_[0]) glDeleteTextures(kOverlayTextures, overlayTextures_);
  overlayProgram_ = overlayVao_ = 0;
  for (unsigned& t : overlayTextures_) t = 0;
}

bool GlDeviceCore::DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb) {
  if (!started_ || !argb || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_)
    return false;
  if (!overlayProgram_ && !StartOverlay()) return false;
  FlushBatch();
  ++contentVersion_;
  // The image in the next texture of the ring, with fresh storage: an earlier image's draw keeps its own.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, overlayTextures_[nextOverlay_]);
  nextOverlay_ = (nextOverlay_ + 1) % kOverlayTextures;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb);
  glBindSampler(0, 0);  // the stage's sampler may ask for mipmaps the image does not have
  glUseProgram(overlayProgram_);
  glUniform4f(overlayRect_, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
              static_cast<float>(height));
  glUniform2f(overlayScreen_, static_cast<float>(mode_.width), static_cast<float>(mode_.height));
  glUniform1f(overlayYSign_, clipControl_ ? 1.0f : -1.0f);
  glUniform1i(overlayImage_, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(overlayVao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++glDraws_;
  // The device's own program, vertex array, textures, samplers and states come back at the next draw.
  glBindVertexArray(vao_[boundVao_]);
  glBindTexture(GL_TEXTURE_2D, 0);
  program_ = nullptr;
  statesDirty_ = true;
  return true;
}

void GlDeviceCore::BlitToWindow(int width, int height) {
  FlushBatch();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The picture keeps its proportions in a window of another shape; the bars are black.
  const PictureRect r = FitPictureInWindow(mode_.width, mode_.height, width, height);
  if (r.width != width || r.height != height) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // the next clear of a frame sets its own colour
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The window's rows count from its bottom.
  const int bottom = height - r.y - r.height;
  glBlitFramebuffer(0, 0, mode_.width, mode_.height, r.x, bottom, r.x + r.width, bottom + r.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

}  // namespace plat
