#pragma once
// The 3D device port: what the display device and the scene renderer need of the machine. It is shaped
// like the small part of a fixed-function 3D device that the renderer drives: pre-transformed 32-byte
// vertices (screen x, y, z, rhw, diffuse, specular, u, v), render states and texture-stage states by
// number, blend factors, vertex fog taken from the specular alpha, textures in 16- and 32-bit formats,
// a back buffer that can be read back, and present. The numbers of states and values are the ones the
// renderer's records carry (a primitive's blend factors are stored as these numbers).
//
// Backends: the null device (headless runs) keeps its surfaces in memory and draws in software; the OpenGL
// device draws on the SDL2 window or, for pixel tests, on an EGL surfaceless context. Tests install a
// recording device (tests/support) that keeps every state change and draw in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

struct DeviceMode {
  int width = 640;
  int height = 480;
  int bitsPerPixel = 16;
  bool fullScreen = false;
};

// ---- Pixel formats -------------------------------------------------------------------------------
enum class PixelFormat : std::uint8_t {
  kUnknown,
  kRgb565,
  kXrgb1555,
  kArgb1555,
  kArgb4444,
  kXrgb8888,
  kArgb8888
};

struct PixelMasks {
  std::uint32_t bits = 0, red = 0, green = 0, blue = 0, alpha = 0;
};
PixelMasks MasksOf(PixelFormat format);
int BytesPerPixel(PixelFormat format);
// Converts one pixel to 0xAARRGGBB (channels widened by bit replication; formats without alpha give
// opaque pixels) and back (channels truncated).
std::uint32_t PixelToArgb(PixelFormat format, std::uint32_t pixel);
std::uint32_t ArgbToPixel(PixelFormat format, std::uint32_t argb);
const char* PixelFormatName(PixelFormat format);

// ---- States and values ---------------------------------------------------------------------------
enum RenderState : std::uint32_t {
  kRsTexturePerspective = 4,
  kRsZEnable = 7,
  kRsZWriteEnable = 14,
  kRsAlphaTestEnable = 15,
  kRsSrcBlend = 19,
  kRsDestBlend = 20,
  kRsCullMode = 22,
  kRsZFunc = 23,
  kRsAlphaRef = 24,
  kRsAlphaFunc = 25,
  kRsAlphaBlendEnable = 27,
  kRsFogEnable = 28,
  kRsSpecularEnable = 29,
  kRsFogColor = 34,
  kRsFogTableMode = 35,
  kRsFogStart = 36,    // float bits
  kRsFogEnd = 37,      // float bits
  kRsFogDensity = 38,  // float bits
  kRsColorKeyEnable = 41,
  kRsRangeFogEnable = 48,
  kRsLighting = 137,
  kRsAmbient = 139,
  kRsFogVertexMode = 140,
  kRenderStateCount = 160
};

enum TextureStageState : std::uint32_t {
  kTssColorOp = 1,
  kTssColorArg1 = 2,
  kTssColorArg2 = 3,
  kTssAlphaOp = 4,
  kTssAlphaArg1 = 5,
  kTssAlphaArg2 = 6,
  kTssTexCoordIndex = 11,
  kTssAddress = 12,  // sets both U and V
  kTssAddressU = 13,
  kTssAddressV = 14,
  kTssBorderColor = 15,
  kTssMagFilter = 16,
  kTssMinFilter = 17,
  kTssMipFilter = 18,
  kStageStateCount = 24
};
constexpr int kTextureStages = 8;

enum BlendFactor : std::uint32_t {
  kBlendZero = 1,
  kBlendOne = 2,
  kBlendSrcColor = 3,
  kBlendInvSrcColor = 4,
  kBlendSrcAlpha = 5,
  kBlendInvSrcAlpha = 6,
  kBlendDestAlpha = 7,
  kBlendInvDestAlpha = 8,
  kBlendDestColor = 9,
  kBlendInvDestColor = 10,
  kBlendSrcAlphaSat = 11
};

enum CompareFunc : std::uint32_t {
  kCmpNever = 1,
  kCmpLess,
  kCmpEqual,
  kCmpLessEqual,
  kCmpGreater,
  kCmpNotEqual,
  kCmpGreaterEqual,
  kCmpAlways
};
enum CullMode : std::uint32_t { kCullNone = 1, kCullCw = 2, kCullCcw = 3 };
enum FogKind : std::uint32_t { kFogNone = 0, kFogExp = 1, kFogExp2 = 2, kFogLinear = 3 };

enum TextureOp : std::uint32_t {
  kTopDisable = 1,
  kTopSelectArg1 = 2,
  kTopSelectArg2 = 3,
  kTopModulate = 4,
  kTopModulate2x = 5,
  kTopModulate4x = 6,
  kTopAdd = 7,
  kTopAddSigned = 8,
  kTopAddSigned2x = 9,
  kTopSubtract = 10,
  kTopAddSmooth = 11,
  kTopBlendDiffuseAlpha = 12,
  kTopBlendTextureAlpha = 13,
  kTopBlendFactorAlpha = 14,
  kTopBlendTextureAlphaPm = 15,
  kTopBlendCurrentAlpha = 16,
  kTopPremodulate = 17,
  kTopModulateAlphaAddColor = 18,
  kTopModulateColorAddAlpha = 19
};
enum TextureArg : std::uint32_t {
  kTaDiffuse = 0,
  kTaCurrent = 1,
  kTaTexture = 2,
  kTaTFactor = 3,
  kTaSpecular = 4,
  kTaComplement = 0x10,
  kTaAlphaReplicate = 0x20
};
enum TextureAddress : std::uint32_t { kTaddWrap = 1, kTaddMirror = 2, kTaddClamp = 3, kTaddBorder = 4 };
// Magnification/minification filters; mip filter uses kTexfNone, kTexfPoint, kTexfLinear + 1.
enum TextureFilter : std::uint32_t { kTexfPoint = 1, kTexfLinear = 2 };
enum MipFilter : std::uint32_t { kMipNone = 1, kMipPoint = 2, kMipLinear = 3 };

enum PrimitiveType : std::uint32_t {
  kPrimPointList = 1,
  kPrimLineList,
  kPrimLineStrip,
  kPrimTriangleList,
  kPrimTriangleStrip,
  kPrimTriangleFan
};

// Vertex formats the devices take.
constexpr std::uint32_t kFvfTLVertex = 0x1C4;   // x y z rhw, diffuse, specular, u v (32 bytes)
constexpr std::uint32_t kFvfTLVertex2 = 0x2C4;  // the same and u2 v2 (40 bytes)
constexpr std::uint32_t kFvfVertex = 0x112;     // x y z, normal, u v (32 bytes; transformed by the device)
int VertexStride(std::uint32_t fvf);            // 0 for a format the devices do not know

enum TransformKind : std::uint32_t { kTransformWorld = 1, kTransformView = 2, kTransformProjection = 3 };

constexpr std::uint32_t kClearTarget = 1;
constexpr std::uint32_t kClearZBuffer = 2;

const char* RenderStateName(std::uint32_t state);
const char* StageStateName(std::uint32_t state);

// The values every state holds on a device that was just made.
struct DeviceStates {
  std::uint32_t render[kRenderStateCount] = {};
  std::uint32_t stage[kTextureStages][kStageStateCount] = {};
  DeviceStates() { Reset(); }
  void Reset();
};

// ---- Creation of the display ---------------------------------------------------------------------
enum class DeviceResult : int { kOk = 0, kFailed, kOutOfVideoMemory };
enum class SurfaceKind : int { kPrimary, kBackBuffer, kCopy, kZBuffer };
constexpr int kSurfaceKinds = 4;

struct ZBufferFormat {
  std::uint32_t flags = 0;  // 0x400 depth buffer, + 0x4000 with stencil
  int depthBits = 16;
  int stencilBits = 0;
};

struct DeviceCaps {
  std::uint32_t rasterCaps = 0;         // 0x80 vertex fog, 0x8000 hidden-surface removal without z-buffer
  std::uint32_t textureFilterCaps = 0;  // 0x20 linear between linear mip levels
  std::uint32_t minTextureWidth = 0, minTextureHeight = 0;
  std::uint32_t maxTextureWidth = 0, maxTextureHeight = 0;
  std::uint32_t maxTextureAspectRatio = 0;
  std::uint32_t maxTextureBlendStages = 0;
  std::uint32_t textureOpCaps = 0;  // 0x20000 modulate-alpha-add-colour
};
constexpr std::uint32_t kRasterFogVertex = 0x80;
constexpr std::uint32_t kRasterZBufferlessHsr = 0x8000;
constexpr std::uint32_t kFilterLinearMipLinear = 0x20;
constexpr std::uint32_t kTexOpCapModulateAlphaAddColor = 0x20000;

// ---- Textures --------------------------------------------------------------------------------------
using TextureHandle = std::uint32_t;  // 0: no texture
struct TextureDesc {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::kArgb1555;
  int mipLevels = 1;
  bool colorKey = false;            // texels equal to colorKeyValue are dropped while COLORKEYENABLE is on
  std::uint32_t colorKeyValue = 0;  // a pixel in the texture's format
};

struct LightDesc {
  float direction[3] = {0, 0, 0};
  float diffuse[4] = {0, 0, 0, 0};
  float ambient[4] = {0, 0, 0, 0};
};

class IDevice3DPort {
 public:
  virtual ~IDevice3DPort() = default;

  // Opening the drawing object on the main window (the first step of a display's creation) and closing
  // everything; Clear and Present act on the whole back buffer.
  virtual bool Open(WindowHandle window, const DeviceMode& mode) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual const DeviceMode& Mode() const = 0;
  virtual void Clear(std::uint32_t argb) = 0;
  virtual bool Present() = 0;
  // A number that changes whenever the device's picture can change other than through a frame's draws:
  // a texture made, written or released, the back buffer written, the device opened. The scene renderer
  // compares it to tell a frame that would look as the last one. The default answers a new number on
  // every call: a port that keeps no count never has a frame taken as unchanged.
  virtual std::uint64_t ContentVersion();
  // Ends a frame that was not drawn again (the picture shown stays): waits as a presented frame would,
  // for the display's next period. The default does not wait.
  virtual void PaceFrame();

  // The further steps of a display's creation, in the order the display device runs them. The
  // defaults succeed: a backend overrides what can fail on it.
  virtual DeviceResult SetCooperativeLevel(std::uint32_t level);
  virtual DeviceResult SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate,
                                      std::uint32_t flags);
  virtual DeviceResult CreateSurface(SurfaceKind kind, std::uint32_t caps, int width, int height);
  virtual void ReleaseSurface(SurfaceKind kind);
  virtual DeviceResult CreateClipper();
  virtual PixelFormat PrimaryFormat() const;  // the back buffer's format too
  virtual DeviceResult CreateDirect3D();
  virtual DeviceResult CreateDevice(const std::uint8_t guid[16]);
  virtual DeviceResult SetViewport(int x, int y, int width, int height, float minZ, float maxZ);
  virtual std::vector<ZBufferFormat> ZBufferFormats();
  virtual bool GetCaps(DeviceCaps& caps);
  virtual DeviceResult AttachZBuffer();
  virtual DeviceResult SetRenderTarget();
  virtual void ReleaseDevice();
  // References to the drawing object that would remain after Close (someone else still holds it).
  virtual int OutstandingReferences() const;
  virtual bool IsLost() const;
  virtual DeviceResult RestoreAllSurfaces();

  // Drawing.
  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) = 0;
  virtual void SetRenderState(std::uint32_t state, std::uint32_t value) = 0;
  virtual std::uint32_t GetRenderState(std::uint32_t state) const = 0;
  virtual void SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) = 0;
  virtual void SetTexture(int stage, TextureHandle texture) = 0;
  virtual void SetTransform(std::uint32_t kind, const float matrix[16]) = 0;
  virtual void SetLight(int index, const LightDesc& light) = 0;
  virtual void LightEnable(int index, bool on) = 0;
  virtual void DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                             int vertexCount) = 0;
  virtual void DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                    int vertexCount, const std::uint16_t* indices, int indexCount) = 0;

  // Textures: pixels are rows of the texture's format, pitch in bytes.
  virtual TextureHandle CreateTexture(const TextureDesc& desc) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;
  virtual bool UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) = 0;
  virtual bool ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels,
                           int& pitch) = 0;

  // The back buffer in PrimaryFormat, top row first.
  virtual bool ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) = 0;
  virtual bool WriteBackBuffer(const std::uint8_t* pixels, int pitch) = 0;
  // Puts an image of 0xAARRGGBB pixels (width x height, top row first) onto the back buffer with its
  // top-left corner at (x, y): every pixel whose alpha is not 0 replaces the back buffer's pixel, the
  // others leave it as it is, and the part past the back buffer's edges is dropped. Every render and
  // stage state stays as it was. The default reads and writes the whole back buffer; a backend that
  // can draw the image without reading the frame back overrides it.
  virtual bool DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb);
  // Whether draws handed over early are rasterised aside (on other threads or a GPU) while the caller
  // goes on: a frame's first lists are then worth drawing before the rest is filed. The default: no.
  virtual bool RasterisesAside() const;
  // Hands the draws queued so far to the rasteriser now instead of at the end of the scene. The default
  // does nothing.
  virtual void SubmitQueued();
};

IDevice3DPort& Device3DPort();
void SetDevice3DPort(IDevice3DPort* port);  // nullptr restores the null device

// ---- The null device ----------------------------------------------------------------------------
// The device of headless runs: it tracks states, bindings and the creation steps as a device would and
// keeps its surfaces (the back buffer and the textures, in their pixel formats) in memory, so that
// read-backs (screenshots, back-buffer dumps) work; it keeps no record of the calls. Triangles of
// pre-transformed vertices are drawn into the back buffer in software (nearest texel of stage 0 times
// the diffuse colour, the alpha test and the blend factors; no depth test), so that a headless
// screenshot shows the frame's windows and shapes.
// Destroyed textures give their handle back for the next texture, so a long run holds only the
// textures that are alive.
class NullDevice3D : public IDevice3DPort {
 public:
  NullDevice3D();
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  bool IsOpen() const override { return open; }
  const DeviceMode& Mode() const override { return mode; }
  void Clear(std::uint32_t argb) override;
  bool Present() override { return open; }

  DeviceResult CreateSurface(SurfaceKind kind, std::uint32_t caps, int width, int height) override;
  void ReleaseSurface(SurfaceKind kind) override;
  PixelFormat PrimaryFormat() const override;
  DeviceResult CreateDevice(const std::uint8_t guid[16]) override;
  std::vector<ZBufferFormat> ZBufferFormats() override { return zFormats; }
  bool GetCaps(DeviceCaps& out) override;
  void ReleaseDevice() override { hasDevice = false; }

  bool BeginScene() override;
  void EndScene() override { inScene = false; }
  void ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) override;
  void SetRenderState(std::uint32_t state, std::uint32_t value) override;
  std::uint32_t GetRenderState(std::uint32_t state) const override;
  void SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) override;
  void SetTexture(int stage, TextureHandle texture) override;
  void SetTransform(std::uint32_t, const float[16]) override {}
  void SetLight(int, const LightDesc&) override {}
  void LightEnable(int, bool) override {}
  void DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount) override;
  void DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
                            const std::uint16_t* indices, int indexCount) override;

  TextureHandle CreateTexture(const TextureDesc& desc) override;
  void DestroyTexture(TextureHandle texture) override;
  bool UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) override;
  bool ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels, int& pitch) override;
  bool ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) override;
  bool WriteBackBuffer(const std::uint8_t* pixels, int pitch) override;

 protected:
  // What the device reports (capabilities, z-buffer formats, the back buffer's format: unknown means
  // 565 at 16 bits and X888 at 32) and the state it is in.
  DeviceCaps caps;
  std::vector<ZBufferFormat> zFormats;
  PixelFormat primaryFormat = PixelFormat::kUnknown;
  bool open = false;
  bool inScene = false;
  DeviceMode mode;
  DeviceStates states;
  TextureHandle bound[kTextureStages] = {};
  bool surfaces[kSurfaceKinds] = {};
  bool hasDevice = false;

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint32_t diffuse;
  };
  using Pixels = std::shared_ptr<std::vector<std::uint8_t>>;
  struct Texture {
    TextureDesc desc;
    std::vector<Pixels> levels;  // empty: a free handle
  };
  // What a draw call reads when its triangles are drawn: the blend and alpha-test states, the first
  // stage's colour operation and addressing, and its texture's top level as it was at the call.
  struct DrawState {
    std::uint32_t alphaBlend, srcBlend, destBlend, alphaTest, alphaFunc, alphaRef;
    std::uint32_t colorOp, colorArg1, addressU, addressV;
    std::shared_ptr<const std::vector<std::uint8_t>> texels;  // null: no texture
    int texWidth, texHeight;
    PixelFormat texFormat;
  };
  // Draws are kept and drawn only when the back buffer's pixels are asked for (a read-back, a
  // screenshot), so that a headless run draws nothing it never looks at. A clear of the whole target
  // drops what was kept before it.
  struct PendingDraw {
    DrawState state;
    std::size_t first, count;  // triangles' vertices in pendingVertices_
  };
  static constexpr std::size_t kMaxPendingVertices = 1u << 20;

  void Fill(std::uint32_t argb);
  void Keep(const std::vector<Vertex>& triangles);
  void Resolve();
  void DrawTriangle(const DrawState& s, const Vertex& a, const Vertex& b, const Vertex& c);
  std::uint32_t Shade(const DrawState& s, float u, float v, std::uint32_t diffuse) const;
  void Blend(const DrawState& s, std::uint8_t* pixel, std::uint32_t src);
  Texture* Find(TextureHandle texture);
  std::vector<std::uint8_t> backBuffer_;
  std::vector<Texture> textures_;  // handle - 1
  bool pendingFill_ = false;
  std::uint32_t pendingFillArgb_ = 0;
  std::vector<PendingDraw> pending_;
  std::vector<Vertex> pendingVertices_;
};

// An OpenGL device on an EGL surfaceless context (Mesa llvmpipe works without any display server):
// drawing goes into an off-screen back buffer of the mode's size. nullptr, with the reason, when no
// such context can be made.
IDevice3DPort* CreateSurfacelessGlDevice(std::string& error);
void DestroySurfacelessGlDevice(IDevice3DPort* device);

}  // namespace plat
