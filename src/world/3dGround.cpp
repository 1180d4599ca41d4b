#include "world/3dGround.h"

#include "res/3dAttr.h"

C3dGround::~C3dGround() = default;

bool C3dGround::GetAttrCellHeights(Vector3 corners[4], int a, int b) const {
  const AttrCell* cell = attr ? attr->GetCell(a, b) : nullptr;
  if (!cell) return false;
  for (int i = 0; i < 4; ++i) corners[i].y = cell->height[i];
  return true;
}
