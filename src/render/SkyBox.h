#pragma once
// The sky box: a sky behind the world, drawn either as a textured cube whose faces are five images
// under "effect\\" or as the model "skybox.rsm" scaled up and kept above the camera. Both ways end
// with a colour fade quad and a lens flare of 12 textured elements. Nothing in the client creates a
// sky box yet; the view holds an empty reference to one.
//
// The sky box draws through a canvas: the projection of world points to the screen and the render
// lists that take screen quads, with textures named by file. The scene's canvas files the quads into
// the scene renderer's lists; tests record them.
#include <cstdint>
#include <memory>
#include <string>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"

class C3dModelRes;
class CSceneRenderer;
class CTexture;

// A screen vertex of a sky quad: pixels, depth, reciprocal view depth, 0xAARRGGBB, texture place.
struct SkyVertex {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::uint32_t colour = 0xFFFFFFFFu;
  float u = 0, v = 0;
};

// Four vertices in strip order: top-left, top-right, bottom-left, bottom-right.
struct SkyQuad {
  SkyVertex v[4];
  std::string texture;  // file name; empty for an untextured quad
  std::uint32_t srcBlend = 0;
  std::uint32_t destBlend = 0;
};

// List flags of the quads (the scene renderer's list numbers).
inline constexpr unsigned kSkyListAdditive = 3;
inline constexpr unsigned kSkyListCustomBlend = 5;

class ISkyCanvas {
 public:
  virtual ~ISkyCanvas() = default;
  // Screen x, y, z and rhw of a world point seen through the camera transform.
  virtual void Project(const Vector3& point, const Matrix3x4& view, float xyzrhw[4]) = 0;
  virtual void QueueQuad(const SkyQuad& quad, unsigned flags) = 0;
};

// The scene's canvas: projects through the scene renderer and files each quad from its quad pool into
// the list its flags name. Textures are found by file name through `textureLookup` (the texture
// manager's look-up); without one, or for a name it does not know, the quad is drawn untextured.
class CSkySceneCanvas : public ISkyCanvas {
 public:
  using TextureLookup = CTexture* (*)(const char* name);

  explicit CSkySceneCanvas(CSceneRenderer& renderer, TextureLookup textureLookup = nullptr)
      : renderer_(renderer), textureLookup_(textureLookup) {}
  void Project(const Vector3& point, const Matrix3x4& view, float xyzrhw[4]) override;
  void QueueQuad(const SkyQuad& quad, unsigned flags) override;

 private:
  CSceneRenderer& renderer_;
  TextureLookup textureLookup_;
};

// The placed instance of "skybox.rsm" the model way draws; the scene makes it from the model.
class ISkySceneModel {
 public:
  virtual ~ISkySceneModel() = default;
  virtual void SetPosition(const Vector3& position) = 0;
  virtual void Update() = 0;
  virtual void Draw(const Matrix3x4& view) = 0;
};

// Makes the instance of a model with the given scale on each axis, its inverse and identity
// orientation; null when it cannot.
using SkySceneModelFactory = std::unique_ptr<ISkySceneModel> (*)(C3dModelRes& model, float scale,
                                                                 float inverseScale);

struct LensFlareElement {
  std::int32_t texture = 0;
  float distance = 0;
  float size = 0;
  float red = 0, green = 0, blue = 0;  // 0..1
  Vector3 position;                    // computed at each update
  float computedSize = 0;
};

class LensFlare {
 public:
  static constexpr int kElements = 12;

  // Sets the element table and the packed colours.
  void Init();
  // Places the sun at the camera position plus the sun's direction, and the elements on the line
  // from the sun through the view centre (the point straight ahead at the sun's distance): distance
  // 0 at the sun, 90 at the view centre, 180 at the sun's mirror image, negative ones behind the sun.
  // A sun that is not ahead of the camera keeps every element at the sun.
  void Update(const Vector3& cameraPos, const Vector3& forward, const Vector3& sunDir);
  // Queues each element whose direction from the camera has a negative dot product with `unit`
  // (callers hand the reversed view direction, so the elements in front are drawn).
  void Draw(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, const Vector3& unit);

  // 0xFF000000 + (red * 255) << 16 + (green * 255) << 8 + blue * 255, each channel truncated.
  static std::uint32_t PackColour(const LensFlareElement& e);

  LensFlareElement elements[kElements];
  std::uint32_t colours[kElements] = {};
  char textureName[256] = {};
  Vector3 sunPosition;
};

class CSkyBox {
 public:
  enum class Way { kNone, kCube, kModel };

  CSkyBox() = default;
  ~CSkyBox();
  CSkyBox(const CSkyBox&) = delete;
  CSkyBox& operator=(const CSkyBox&) = delete;

  // The cube way: sets the corners, the fade points and the flare table.
  void CreateCube();
  // The model way: "skybox.rsm" from the resource cache, an instance of it at scale 30, and the flare
  // table. False (and nothing made) when the model or its instance is not there.
  bool CreateModel(SkySceneModelFactory factory);
  // Deletes the model instance, if any.
  void Release();

  // Draws the sky and the flare, given the camera transform, position, yaw and pitch in degrees and
  // the sun's direction.
  void Draw(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg, float pitchDeg,
            const Vector3& sunDir);

  Way way = Way::kNone;
  SkyVertex corners[8];
  SkyVertex fadePoints[2];
  float spinAngle = 0.0f;  // degrees, below 360
  LensFlare flare;
  C3dModelRes* model = nullptr;
  std::unique_ptr<ISkySceneModel> instance;

 private:
  void DrawCube(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg,
                float pitchDeg);
  void DrawFade(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, float yawDeg);
  void DrawFlare(ISkyCanvas& canvas, const Matrix3x4& view, const Vector3& cameraPos, const Vector3& sunDir);
};
