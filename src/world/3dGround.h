#pragma once
// The terrain of a map: a grid of W x H square tiles of edge T centred on the origin (x and z span the
// ground, y is the height and grows downward). Each tile has four corner heights and up to three
// textured quads: its top, the wall on its far edge (towards the next row) and the wall on its right
// edge (towards the next column). Attribute cells are half a tile: cell (a, b) lies in tile
// (a / 2, b / 2).
//
// C3dGround is the base that the world holds: its operations do nothing (or answer false or zero)
// and it keeps the fields the ground implementation fills; C3dGround15 is that implementation.
#include <cstdint>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Ray.h"
#include "math/Vector3.h"
#include "world/GroundLightmaps.h"

class C3dAttr;
class CGndRes;
class CTexture;

// A rectangle of tiles: first column, first row, last column, last row (inclusive).
struct TileRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct GroundVertex {
  float x = 0, y = 0, z = 0;
  std::uint32_t colour = 0;  // the lit vertex colour, ARGB
  float u = 0, v = 0;        // surface texture coordinates
  float lu = 0, lv = 0;      // lightmap atlas coordinates
};

// One textured quad; vertices in the order (left, near), (right, near), (left, far), (right, far) of
// its face.
struct GroundSurface {
  GroundVertex v[4];
  CTexture* texture = nullptr;          // shared, from the texture manager
  CTexture* lightmapTexture = nullptr;  // the atlas of its lightmap; none while lightmaps are off
  const GroundLightmapRecord* lightmap = nullptr;
  std::uint32_t baseColour = 0;  // the ground file's surface colour
  int seeThrough = 0;            // set by PickTile: drawn at half alpha
};

struct GroundCell {
  float h[4] = {0, 0, 0, 0};  // corner heights: left near, right near, left far, right far
  Vector3 water[4];           // water corners in the same order (y written when water is drawn)
  GroundSurface* top = nullptr;
  GroundSurface* side = nullptr;             // the wall on the right edge (towards col + 1)
  GroundSurface* front = nullptr;            // the wall on the far edge (towards row + 1)
  int drawnFrame = -1;                       // the frame counter at which the tile was last drawn
  std::uint8_t colour[3] = {255, 255, 255};  // cell colour (red, green, blue) from the lightmaps
};

class C3dGround {
 public:
  C3dGround() = default;
  virtual ~C3dGround();
  C3dGround(const C3dGround&) = delete;
  C3dGround& operator=(const C3dGround&) = delete;

  virtual void SetSize(int /*w*/, int /*h*/) {}
  virtual void Build(const CGndRes& /*gnd*/, const Vector3& /*lightDirection*/, const Vector3& /*diffuse*/,
                     const Vector3& /*ambient*/) {}
  virtual void Reset() {}
  // Called by the view after everything of a frame is queued.
  virtual void AfterRender(const Matrix3x4& /*view*/) {}
  virtual void DrawBlockPlain(const Matrix3x4& /*view*/, const TileRect& /*rect*/, int /*clip*/) {}
  virtual void DrawBlock(const Matrix3x4& /*view*/, const TileRect& /*rect*/, int /*clip*/) {}
  virtual void GetTileHeightRange(int /*col*/, int /*row*/, float& /*lowest*/, float& /*highest*/) const {}
  virtual void GetRectHeightRange(const TileRect& /*rect*/, float& /*lowest*/, float& /*highest*/) const {}
  virtual void PickTile(const Ray& /*ray*/, int /*col*/, int /*row*/, float /*limit*/) {}
  virtual bool HasAttrColours() const { return false; }
  virtual void ComputeAttrColours() {}
  virtual int GetAttrColour(int /*a*/, int /*b*/, float& /*red*/, float& /*green*/, float& /*blue*/) const {
    return 0;
  }
  virtual void DrawGrid(const Matrix3x4& /*view*/, int /*a*/, int /*b*/, std::uint32_t /*colour*/) {}
  virtual void ReservedOp(int /*a*/, int /*b*/, int /*c*/) {}
  virtual bool GetAttrCellCorners(Vector3 corners[4], int a, int b) const {
    return GetAttrCellHeights(corners, a, b);
  }

  // Writes attribute cell (a, b)'s four heights into the y of the corners; false when the attribute
  // grid has no such cell.
  bool GetAttrCellHeights(Vector3 corners[4], int a, int b) const;

  const C3dAttr* attr = nullptr;  // the map's attribute grid (owned by the resource cache)
  int width = 0;                  // W, tiles
  int height = 0;                 // H, tiles
  float tileSize = 10.0f;         // T
  GroundLightmaps lightmaps;

  // Water (see C3dGround15::SetWater).
  float waterLevel = 0.0f;
  int waterAnimSpeed = 3;  // logic ticks per texture frame
  int wavePitch = 50;      // degrees of phase from one tile diagonal to the next
  int waveSpeed = 2;       // degrees of phase per logic tick
  int waterType = 0;
  float waveHeight = 1.0f;
  CTexture* waterTexture = nullptr;
  int waterFrameCounter = 0;
  int wavePhase = 0;

  std::vector<GroundSurface> surfaces;
  std::vector<float> attrColours;  // 2W x 2H triples (red, green, blue), cell (a, b) at a + b * 2W
  std::vector<GroundCell> cells;   // W x H, tile (col, row) at col + row * W
};
