#pragma once
// The ground attribute file (".gat"): a grid of square cells centred on the world origin, each with
// the heights of its four corners and a cell type. The path finder reads the types, the world and the
// actors the heights, and the game mode picks the cell under the mouse with RayHitCell.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "math/Ray.h"
#include "res/Res.h"

// One cell, 20 bytes as in the file: corner heights (low x low z, high x low z, low x high z,
// high x high z), then the type (1 and 5 are not walkable).
struct AttrCell {
  float height[4] = {0, 0, 0, 0};
  std::int32_t type = 0;
};
static_assert(sizeof(AttrCell) == 20, "a cell is 20 bytes");

class C3dAttr : public CRes {
 public:
  C3dAttr() = default;

  CRes* Clone() override { return new C3dAttr; }
  // Reads the file through CFile; a missing file reads as nothing and so shows the wrong-format box.
  bool Load(const char* path) override;
  // Width and height become 0 (the cell storage is kept).
  void Reset() override;

  // Parses a whole file image. Wrong magic: the error box and false. An unsupported version: the
  // error box and true with an empty grid. Sizes that are not positive or cells that do not fit in
  // the image: false.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  void SetSize(int width, int height);
  const AttrCell* GetCell(int column, int row) const;
  AttrCell* GetCell(int column, int row);
  // Interpolated ground height at a world position; 0 outside the grid.
  float GetHeight(float x, float z) const;
  // The type of the cell at a world position; outside the grid two error boxes and 1.
  int GetCellType(float x, float z) const;
  // Lowest and highest corner height over the existing cells of an inclusive rectangle of cells.
  void GetHeightRange(int left, int top, int right, int bottom, float& lowest, float& highest) const;
  // Distance along the ray to the cell's surface, 999999 when it misses; 0 for a cell outside the grid.
  float RayHitCell(const Ray& ray, int column, int row) const;
  void CellToWorld(int column, int row, float& x, float& z) const;

  int width = 0;
  int height = 0;
  int cellSize = 5;
  std::vector<AttrCell> cells;

 private:
  // Column and row of a world position (truncated toward zero); false outside the grid.
  bool CellAt(float x, float z, int& column, int& row, float& gx, float& gz) const;
};
