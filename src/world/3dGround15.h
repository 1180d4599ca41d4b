#pragma once
// The ground of a loaded map. Build turns a ground file into lit, textured surfaces once per map (the
// vertex positions, texture and lightmap coordinates and vertex colours never change afterwards); a
// frame only projects, tints and files the surfaces of the visible tiles into the renderer's lists.
// The ground also answers height questions, converts world positions to tiles, marks the surfaces a
// camera ray passes through, animates and draws the water, lays textures on single attribute cells
// and gives the colours that the lightmaps cast on models and sprites.
//
// Drawing goes into g_renderer and stamps tiles with the presenter's frame number, so a tile shared
// by two rectangles of one frame is drawn once.
#include <cstdint>
#include <string>

#include "world/3dGround.h"

class CSceneRenderer;

class C3dGround15 : public C3dGround {
 public:
  C3dGround15() = default;
  ~C3dGround15() override;

  // Reset, then W x H default cells, 2W x 2H attribute colours of 1.0, water counter and phase 0.
  void SetSize(int w, int h) override;
  // Empties the surfaces, the attribute colours and the cells.
  void Reset() override;
  // The whole mesh from a ground file, lit by a directional light (direction, diffuse and ambient
  // colours as factors). With the lightmap option on, the lightmaps are built too.
  void Build(const CGndRes& gnd, const Vector3& lightDirection, const Vector3& diffuse,
             const Vector3& ambient) override;

  // ---- Queries ----
  // Outside the tiles 0 and 0; otherwise the lowest and highest y of the tile's top surface, 999999
  // and -999999 when it has none.
  void GetTileHeightRange(int col, int row, float& lowest, float& highest) const override;
  // 0 and 0 when a bound lies outside the tiles or the rectangle spans fewer than two columns or rows;
  // otherwise over the top surfaces of its tiles, from 999999 and -999999.
  void GetRectHeightRange(const TileRect& rect, float& lowest, float& highest) const override;
  // The tile of a world position (no range check).
  void WorldToTile(float x, float z, int& col, int& row) const;
  // The corners of tile (a / 2, b / 2)'s top surface with attribute cell (a, b)'s heights; false for a
  // cell outside the tiles or a tile without a top surface.
  bool GetAttrCellCorners(Vector3 corners[4], int a, int b) const override;
  // The quad of attribute cell (a, b) itself at its heights; false for a < 0, b < 0, a > 2W, b > 2H or
  // a cell that the attribute grid does not have.
  bool GetAttrCellQuad(int a, int b, Vector3 corners[4]) const;
  // Marks the surfaces of a tile that the ray crosses nearer than the limit as see-through.
  void PickTile(const Ray& ray, int col, int row, float limit) override;

  // ---- Drawing ----
  // Every tile of the rectangle not yet drawn in this frame: its water, top, front and side surfaces.
  // Tiles outside the grid are skipped. clip: 1 drops surfaces wholly off screen.
  void DrawBlock(const Matrix3x4& view, const TileRect& rect, int clip) override;
  // The same walk without water, lightmaps or tint: the stored colours at alpha 128 on the ground list.
  void DrawBlockPlain(const Matrix3x4& view, const TileRect& rect, int clip) override;
  // One surface, projected, tinted and filed by the lightmap option and the device's capability.
  void DrawSurface(const Matrix3x4& view, GroundSurface& surface, int clip);
  // "grid.tga" on attribute cell (a, b) in the colour, over a tile with a top surface.
  void DrawGrid(const Matrix3x4& view, int a, int b, std::uint32_t colour) override;
  // A texture laid on attribute cell (a, b) just in front of the ground, following the cell's heights;
  // uv holds the texture coordinates of the four corners. Filed as a translucent primitive.
  void DrawCellTexture(const Matrix3x4& view, int a, int b, std::uint32_t colour, CTexture* texture,
                       const float uv[8]);

  // ---- Water ----
  // The water of the map; the wave speed is kept modulo 360 and an animation speed of 0 or less is
  // taken as 1.
  void SetWater(float level, int type, int animSpeed, int pitch, int speed, float height);
  // One logic tick of the water: the texture frame and the wave phase.
  void StepWater();
  CTexture* GetWaterTexture();
  // The water's height at a grid sum col + row.
  float WaveHeightAt(int sum) const;
  // The texture name of a water frame: "워터\water%d%02d.jpg" (in the game's code page).
  static std::string WaterFrameName(int type, int frame);

  // ---- Lightmaps and colours ----
  // Attribute cell (a, b)'s lightmap sample (intensity, red, green, blue); 255 each where there is none.
  void GetLightmapSample(int a, int b, int& intensity, int& red, int& green, int& blue) const;
  // The cell colour of the tile under (x, z); 255 each outside the tiles.
  void GetGroundColour(float x, float y, float z, int& red, int& green, int& blue) const;
  bool HasAttrColours() const override { return true; }
  void ComputeAttrColours() override;
  int GetAttrColour(int a, int b, float& red, float& green, float& blue) const override;
  void SetAttrColour(int a, int b, float red, float green, float blue);

  const GroundCell* Cell(int col, int row) const;
  GroundCell* Cell(int col, int row);

 private:
  void DrawTile(const Matrix3x4& view, int col, int row, GroundCell& cell, int clip);
  void DrawWater(const Matrix3x4& view, int col, int row, GroundCell& cell);
  void DrawSurfacePlain(const Matrix3x4& view, GroundSurface& surface, int clip);
  void LightVertices(const std::vector<Vector3>& normals, const Vector3& light, const Vector3& diffuse,
                     const Vector3& ambient);
};
