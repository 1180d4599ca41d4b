// The map's cells for the game mode: cell types, reachability, the nearest reachable cell toward the
// player, cells near a target and steps toward a cell, directions from angles, the ground cell under
// the cursor and the models between the camera and the player, skill ranges and the location text.
// Cells from outside (packets, scripts, clicks far off the map) are only ever compared or looked up
// through the grid's bounds checks here; the path finder is asked only about cells in the grid.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "core/Mouse.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "ui/UiState.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/ActorPath.h"
#include "world/CellPathFinder.h"
#include "world/SceneTreeNode.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// The speed the reachability tests plan their paths with, in ms per cell.
constexpr int kPlanSpeed = 150;
// The order the cells around a point are tried in: the point itself first for the nearest-cell search.
constexpr int kAroundSteps[9][2] = {{0, 0},  {1, 0},   {1, 1}, {1, -1}, {-1, 0},
                                    {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
constexpr float kMissDistance = 999999.0f;
constexpr float kWorldUnitsPerStep = 5.0f;
constexpr int kRangeSkill = 10000, kRangeSkillCells = 5;
// The player's screen point is raised this many lines of a 480-line screen for the see-through ray.
constexpr float kSeeThroughLift = 23.0f;
constexpr float kSeeThroughDrop = 16.0f;

int SignOf(std::int64_t v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

// ---- Cell questions ----

int CGameMode::GetCellType(int x, int y) const {
  const C3dAttr* attr = m_world ? m_world->attr : nullptr;
  if (!attr || x < 0 || y < 0 || x >= attr->width || y >= attr->height) return 1;
  const AttrCell* cell = attr->GetCell(x, y);
  return cell ? cell->type : 1;
}

bool CGameMode::IsWalkableType(int x, int y) const {
  const int type = GetCellType(x, y);
  return type != 1 && type != 5;
}

bool CGameMode::IsOccupiedCell(int x, int y) const {
  return m_occupiedCells.count({x, y}) != 0;
}

bool CGameMode::PathExistsTo(int x, int y) {
  if (!m_world || !m_world->attr || !m_world->player || !IsWalkableType(x, y)) return false;
  Vector3 at;
  if (!m_world->player->GetWorldPos(at)) return false;
  int px = 0, py = 0, subX = 0, subY = 0;
  WorldToCellFine(at.x, at.z, px, py, subX, subY);
  g_cellPathFinder.attr = m_world->attr;
  CActorPath path;
  return g_cellPathFinder.FindPath(plat::TimeGetTime(), px, py, subX, subY, x, y, kPlanSpeed, path);
}

bool CGameMode::IsCellReachable(int x, int y) {
  if (!IsWalkableType(x, y)) return false;
  if (const auto* player = m_world ? dynamic_cast<const CGameActor*>(m_world->player) : nullptr;
      player && player->m_destCellX == x && player->m_destCellY == y)
    return false;
  return PathExistsTo(x, y) && !IsOccupiedCell(x, y);
}

bool CGameMode::FindNearestReachableCell(int& x, int& y) {
  if (!m_world || !m_world->attr || !m_world->player) return false;
  Vector3 at;
  if (!m_world->player->GetWorldPos(at)) return false;
  int px = 0, py = 0;
  WorldToCell(at.x, at.z, px, py);
  const std::int64_t tx = x, ty = y;
  const std::int64_t dx = std::int64_t{px} - tx, dy = std::int64_t{py} - ty;
  if (dx == 0 && dy == 0) return false;
  // Walk the line from the clicked cell toward the player along its longer axis, the player's own row
  // (or column) excluded. Only the part within a cell of the grid can hold a candidate.
  const bool alongY = std::llabs(dx) < std::llabs(dy);
  const std::int64_t major = alongY ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t start = alongY ? ty : tx;
  const int sign = SignOf(alongY ? dy : dx);
  const std::int64_t size = alongY ? m_world->attr->height : m_world->attr->width;
  std::int64_t first = 0;
  if (sign > 0 && start < -1) first = -1 - start;
  if (sign < 0 && start > size) first = start - size;
  for (std::int64_t k = first; k < major; ++k) {
    const std::int64_t m = start + k * sign;
    if (m < -1 || m > size) break;
    const std::int64_t cx = alongY ? tx + (k * dx) / major : m;
    const std::int64_t cy = alongY ? m : ty + (k * dy) / major;
    for (const auto& step : kAroundSteps) {
      const std::int64_t nx = cx + step[0], ny = cy + step[1];
      if (nx < 0 || ny < 0 || nx >= m_world->attr->width || ny >= m_world->attr->height) continue;
      const int ix = static_cast<int>(nx), iy = static_cast<int>(ny);
      if (!IsWalkableType(ix, iy) || IsOccupiedCell(ix, iy)) continue;
      // The first free cell decides: reachable or no walk at all.
      if (!PathExistsTo(ix, iy)) return false;
      x = ix;
      y = iy;
      return true;
    }
  }
  return false;
}

void CGameMode::FindWalkableCellNear(float fromX, float fromZ, float targetX, float targetZ, int& x, int& y,
                                     int steps) {
  const float vx = fromX - targetX, vz = fromZ - targetZ;
  const float length = std::sqrt(vx * vx + vz * vz);
  if (!(length > 0.0f)) {
    // No direction to step along: the target's own cell.
    WorldToCell(targetX, targetZ, x, y);
    return;
  }
  const float reach = static_cast<float>(steps) * kWorldUnitsPerStep;
  int cx = 0, cy = 0;
  WorldToCell(targetX + vx / length * reach, targetZ + vz / length * reach, cx, cy);
  x = cx;
  y = cy;
  if (IsWalkableType(cx, cy)) return;
  for (int i = 1; i < 9; ++i) {
    x = cx + kAroundSteps[i][0];
    y = cy + kAroundSteps[i][1];
    if (IsWalkableType(x, y)) return;
  }
}

void CGameMode::StepTowardCell(int targetX, int targetY, int& x, int& y) {
  const int fromX = x, fromY = y;
  const int nx = fromX + SignOf(std::int64_t{targetX} - fromX),
            ny = fromY + SignOf(std::int64_t{targetY} - fromY);
  if (IsWalkableType(nx, ny)) {
    x = nx;
    y = ny;
    return;
  }
  for (int i = 1; i < 9; ++i) {
    x = fromX + kAroundSteps[i][0];
    y = fromY + kAroundSteps[i][1];
    if (IsWalkableType(x, y)) return;
  }
}

bool CGameMode::IsWithinCells(int x1, int y1, int x2, int y2, int range) {
  return std::llabs(std::int64_t{x1} - x2) <= range && std::llabs(std::int64_t{y1} - y2) <= range;
}

int CGameMode::DirectionFromAngle(float angle) {
  if (!std::isfinite(angle) || std::fabs(angle) > 1.0e6f) return 0;
  return ((static_cast<int>(angle) + 180) / 45) % 8;
}

void CGameMode::GetApproachCell(float pointX, float pointZ, float targetX, float targetZ, int& cellX,
                                int& cellY, int range) {
  FindWalkableCellNear(pointX, pointZ, targetX, targetZ, cellX, cellY, range);
}

void CGameMode::StepCellToward(int targetX, int targetY, int& cellX, int& cellY) {
  StepTowardCell(targetX, targetY, cellX, cellY);
}

// ---- Rays through the camera ----

bool CGameMode::RayThroughScreen(int sx, int sy, Vector3& origin, Vector3& direction) const {
  if (!m_view || !g_renderer) return false;
  float ray[6];
  g_renderer->ScreenToWorldRay(sx, sy, m_view->eye, m_view->inverseViewMatrix, ray);
  origin = Vector3(ray[0], ray[1], ray[2]);
  direction = Vector3(ray[3], ray[4], ray[5]);
  return true;
}

bool CGameMode::PickGroundCell(int& x, int& y) {
  if (!m_world || !m_world->attr) return false;
  Vector3 origin, direction;
  if (!RayThroughScreen(g_mouse.GetX(), g_mouse.GetY(), origin, direction)) return false;
  SceneRayQuery query;
  query.Run(origin, direction, m_world->root);
  const C3dAttr& attr = *m_world->attr;
  const Ray ray{origin, direction};
  float best = kMissDistance;
  for (const SceneTreeNode* leaf : query.leaves) {
    const TileRect& r = leaf->attrCells;
    for (int row = std::max(r.top, 0); row <= r.bottom && row < attr.height; ++row) {
      for (int column = std::max(r.left, 0); column <= r.right && column < attr.width; ++column) {
        const float d = attr.RayHitCell(ray, column, row);
        if (d < best) {
          best = d;
          x = column;
          y = row;
        }
      }
    }
  }
  return best < kMissDistance;
}

void CGameMode::UpdateSeeThrough() {
  if (!m_world || !m_world->player || !g_renderer || !m_view) return;
  const auto* player = dynamic_cast<const CRenderObject*>(m_world->player);
  Vector3 at;
  if (!player || !m_world->player->GetWorldPos(at)) return;
  const float scale = static_cast<float>(UiScreenHeight()) / 480.0f;
  Vector3 origin, direction;
  const int sy = player->m_screenY - static_cast<int>(kSeeThroughLift * scale);
  if (!RayThroughScreen(player->m_screenX, sy, origin, direction)) return;
  SceneRayQuery query;
  query.Run(origin, direction, m_world->root);
  // The ray counts up to the player's height (its world height raised by the view's offset).
  const float height = at.y - kSeeThroughDrop;
  const float dy = direction.y;
  float length = kMissDistance;
  if (std::fabs(dy) > 1.0e-6f) length = (height - origin.y) / dy;
  if (!(length > 0.0f)) length = (at - origin).Length();
  const BoundedRay bounded{origin, direction, length};
  for (const SceneTreeNode* leaf : query.leaves)
    for (C3dModelInstance* instance : leaf->instances)
      if (instance) instance->TestSeeThrough(bounded);
  // The grid debug display shows the cells of the same blocks that the ray meets before the player.
  m_seeThroughCells.clear();
  if (m_gridDebug && m_world->attr) m_seeThroughCells = CellsHitByRay(query.leaves, *m_world->attr, bounded);
}

// Each cell filled in one colour (no texture: the device's white), following the ground's heights just
// in front of it, so that the cells the ray met stand out over the ground and under the actors.
void CGameMode::DrawSeeThroughCells() {
  if (!m_gridDebug || m_seeThroughCells.empty() || !m_world || !m_world->ground || !m_view || !g_renderer)
    return;
  static const float kSeeThroughCellUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  for (const auto& [x, y] : m_seeThroughCells)
    m_world->ground->DrawCellTexture(m_view->viewMatrix, x, y, kSeeThroughCellColour, nullptr,
                                     kSeeThroughCellUv);
}

std::vector<std::pair<int, int>> CGameMode::CellsHitByRay(const std::vector<const SceneTreeNode*>& leaves,
                                                          const C3dAttr& attr, const BoundedRay& ray) {
  std::vector<std::pair<int, int>> cells;
  const Ray line{ray.origin, ray.direction};
  for (const SceneTreeNode* leaf : leaves) {
    if (!leaf) continue;
    const TileRect& r = leaf->attrCells;
    for (int row = std::max(r.top, 0); row <= r.bottom && row < attr.height; ++row)
      for (int column = std::max(r.left, 0); column <= r.right && column < attr.width; ++column) {
        const float d = attr.RayHitCell(line, column, row);
        if (d <= ray.length &&
            std::find(cells.begin(), cells.end(), std::make_pair(column, row)) == cells.end())
          cells.emplace_back(column, row);
      }
  }
  return cells;
}

// ---- Skill range and location ----

int CGameMode::GetSkillRange(int skillId, int level) {
  if (skillId == kRangeSkill) return kRangeSkillCells;
  CClientState& state = g_clientState;
  SkillEntry record = state.GetSkillInfo(static_cast<std::uint32_t>(skillId));
  int askedLevel = level;
  if (!record.valid) {
    record = state.FindExtraSkill(static_cast<std::uint32_t>(skillId));
    if (!record.valid) return 1;
    askedLevel = record.level;
  }
  int more = 1, less = 0;
  if (CLuaBridge* lua = state.m_luaHost)
    lua->CallFunction("GetSkillAttackRange", "ddd>dd", skillId, askedLevel, record.level, &more, &less);
  const std::int64_t range = std::int64_t{record.range} + more - less;
  return static_cast<int>(std::clamp<std::int64_t>(range, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}));
}

std::string CGameMode::GetLocationText() {
  const std::size_t n = std::strlen(m_worldName);
  const std::string name(m_worldName, n > 4 ? n - 4 : n);
  int x = 0, y = 0;
  Vector3 at;
  if (m_world && m_world->player && m_world->player->GetWorldPos(at)) WorldToCell(at.x, at.z, x, y);
  char text[96];
  std::snprintf(text, sizeof text, "Location: %s ( %d , %d )", name.c_str(), x, y);
  return text;
}
