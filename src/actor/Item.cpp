#include "actor/Item.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/GameModeLink.h"
#include "world/ActorPickNode.h"
#include "world/World.h"

namespace {

// The label's message: the item's name and the amount.
constexpr int kLabelMessage = 183;
// The ticks of the sparkle cycle and the tick from which it shows.
constexpr int kFlashCycle = 92;
constexpr int kFlashFrom = 90;
// The pick box: at least this many projected units wide and high, and this far in front.
constexpr float kPickMinUnits = 34.0f;
constexpr float kPickDepthBias = 300.0f;
constexpr float kShadowScale = 0.4f;

float GroundHeightAt(float x, float z, float otherwise) {
  const CWorld* world = GameModeLink().GetWorld();
  return world && world->attr ? world->attr->GetHeight(x, z) : otherwise;
}

}  // namespace

CItem::CItem() {
  m_hasShadow = 1;
  m_isPickable = 1;
  m_scale = 1.0f;
  m_flashColor = 0xFFFFFF00u;
}

std::int64_t CItem::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t, std::int64_t,
                            std::int64_t) {
  if (message == kMsgSetUp && a1) SetUp(*reinterpret_cast<const ItemAppearRecord*>(a1));
  return 0;
}

void CItem::SetUp(const ItemAppearRecord& r) {
  // The id text is read within its field, terminated or not.
  const std::string idText(r.itemIdText, strnlen(r.itemIdText, sizeof r.itemIdText));
  m_objectId = static_cast<std::uint32_t>(r.objectId);
  m_itemLabel = idText;
  GameModeLink().CellToWorldFine(r.cellX, r.cellY, r.subX, r.subY, m_pos.x, m_pos.z);
  m_pos.y = GroundHeightAt(m_pos.x, m_pos.z, 0.0f);
  m_isFalling = r.falling ? 1u : 0u;
  if (m_isFalling) {
    m_fallVelocity = kDropVelocity;
    m_pos.y -= kDropHeight;
  }
  m_fallStartY = m_pos.y;

  const std::string path = CClientState::GetItemSpritePath(idText.c_str(), r.identified != 0);
  LoadSprRes((path + ".spr").c_str());
  LoadActRes((path + ".act").c_str());

  m_itemIdValue = static_cast<std::int32_t>(std::strtol(idText.c_str(), nullptr, 10));
  m_itemId = static_cast<std::uint16_t>(m_itemIdValue);
  m_itemType = r.itemType;
  m_isIdentified = r.identified;

  InventoryItem item;
  item.itemId = idText;
  item.identified = r.identified;
  m_itemLabel = FormatDataTemplate(GetMessageText(kLabelMessage), "sd", {item.GetDisplayName(), r.amount});
  m_motionStartTime = plat::TimeGetTime();
}

bool CItem::OnProcess() {
  const float t = static_cast<float>(plat::TimeGetTime() - m_motionStartTime) / 24.0f;
  m_isFlashing = static_cast<std::uint32_t>(t) % kFlashCycle >= kFlashFrom ? 1 : 0;
  if (m_isFalling) {
    const float ground = GroundHeightAt(m_pos.x, m_pos.z, m_fallStartY + kDropHeight);
    m_pos.y = (t * kDropGravity + m_fallVelocity) * t + m_fallStartY;
    if (m_pos.y > ground) {
      m_pos.y = ground;
      m_isFalling = 0;
    }
  }
  return true;
}

void CItem::Render(const Matrix3x4& view) {
  if (!m_isVisible) return;
  RenderShadow(view, m_scale * kShadowScale);
  RenderBody(view, 0);
}

void CItem::AddPickBox(const PickRect& rect, int sx, int sy) {
  if (!m_isPickable) return;
  const float factor = g_renderer ? g_renderer->GetProjectionFactor() : 1.0f;
  const PickBox box = MakePickBox(rect, kPickDepthBias, static_cast<int>(factor * kPickMinUnits), m_objectId,
                                  kPickJob, kPickKind, 0);
  g_actorPickRoot.Insert(std::make_unique<PickBox>(box));
  SetScreenPos(sx, sy);
}
