// The ground item packets: an item already lying in sight (0x009D) and items dropped now, which fall
// into place (0x009E, 0x084B). Each becomes a set-up record for the world's CItem of that object id; a
// second packet for the same object re-places the existing item instead of making another.
#include <cstdint>
#include <cstdio>
#include <memory>

#include "actor/Item.h"
#include "game/handlers/GamePacketHandlers.h"
#include "world/World.h"

namespace {

// Where a packet keeps its fields (-1: not carried).
struct GroundItemLayout {
  std::uint16_t id;
  int itemType, identified, x, y, subX, subY, count;
  int falling;
};
constexpr GroundItemLayout kGroundItemLayouts[] = {
    {0x009D, -1, 8, 9, 11, 15, 16, 13, 0},
    {0x009E, -1, 8, 9, 11, 13, 14, 15, 1},
    {0x084B, 8, 10, 11, 13, 15, 16, 17, 1},
};
constexpr int kObjectIdAt = 2;
constexpr int kItemIdAt = 6;

}  // namespace

void CGameMode::OnGroundItemAppear(const PacketView& packet) {
  const GroundItemLayout* layout = nullptr;
  for (const GroundItemLayout& l : kGroundItemLayouts)
    if (l.id == packet.Id()) layout = &l;
  if (!layout || !m_world) return;
  ItemAppearRecord record;
  std::snprintf(record.itemIdText, sizeof record.itemIdText, "%u",
                static_cast<unsigned>(packet.U16(kItemIdAt)));
  const std::uint32_t objectId = packet.U32(kObjectIdAt);
  record.objectId = static_cast<std::int32_t>(objectId);
  record.cellX = packet.I16(layout->x);
  record.cellY = packet.I16(layout->y);
  record.subX = packet.U8(layout->subX);
  record.subY = packet.U8(layout->subY);
  record.falling = layout->falling;
  record.amount = packet.I16(layout->count);
  record.identified = packet.U8(layout->identified);
  if (layout->itemType >= 0) record.itemType = packet.U16(layout->itemType);
  CGameObject* item = m_world->GetGroundItem(objectId);
  if (!item) item = m_world->AddGroundItem(std::make_unique<CItem>());
  if (item)
    item->SendMsg(nullptr, CItem::kMsgSetUp,
                  static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&record)), 0, 0, 0);
}

void InstallGroundItemHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x009D, GameHandler<&CGameMode::OnGroundItemAppear>},
      {0x009E, GameHandler<&CGameMode::OnGroundItemAppear>},
      {0x084B, GameHandler<&CGameMode::OnGroundItemAppear>},
  };
  InstallGameHandlers(kEntries);
}
