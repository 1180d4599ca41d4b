// The ground item packets fed through the game mode's connection: each layout's fields in the set-up
// record, the fall of fresh drops, one object per object id, and an unsigned item id.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actor/Item.h"
#include "game/packets/ActorPacketsTest.h"
#include "world/World.h"

namespace {

// A ground object that keeps the set-up records it is sent.
class RecordedGroundItem : public CGameObject {
 public:
  RecordedGroundItem(std::uint32_t id, std::vector<ItemAppearRecord>& records) : id_(id), records_(records) {}
  std::uint32_t GetServerId() const override { return id_; }
  std::int64_t SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    if (message == CItem::kMsgSetUp && a1) records_.push_back(*reinterpret_cast<const ItemAppearRecord*>(a1));
    return 0;
  }

 private:
  std::uint32_t id_;
  std::vector<ItemAppearRecord>& records_;
};

struct GroundLayout {
  int id, length, itemType, identified, x, y, subX, subY, count, falling;
};
const GroundLayout kGroundLayouts[] = {
    {0x009D, 17, -1, 8, 9, 11, 15, 16, 13, 0},
    {0x009E, 17, -1, 8, 9, 11, 13, 14, 15, 1},
    {0x084B, 19, 8, 10, 11, 13, 15, 16, 17, 1},
};

Bytes GroundPacket(const GroundLayout& l, std::uint32_t objectId, int itemId, int x, int y, int count) {
  Bytes p = ActorPacketsTest::Make(l.id, l.length, false);
  ActorPacketsTest::Put(p, 2, 4, objectId);
  ActorPacketsTest::Put(p, 6, 2, itemId);
  ActorPacketsTest::Put(p, l.itemType, 2, 0xABCD);
  ActorPacketsTest::Put(p, l.identified, 1, 1);
  ActorPacketsTest::Put(p, l.x, 2, x);
  ActorPacketsTest::Put(p, l.y, 2, y);
  ActorPacketsTest::Put(p, l.subX, 1, 200);
  ActorPacketsTest::Put(p, l.subY, 1, 3);
  ActorPacketsTest::Put(p, l.count, 2, count);
  return p;
}

class GroundItemsTest : public ActorPacketsTest {};

TEST_F(GroundItemsTest, EachLayoutFillsTheSetUpRecordOfTheKnownItem) {
  StartOnGrid();
  std::vector<ItemAppearRecord> records;
  std::uint32_t objectId = 0x80000010u;  // above 2^31: the id is kept as its bits
  for (const GroundLayout& l : kGroundLayouts) {
    SCOPED_TRACE(l.id);
    records.clear();
    ++objectId;
    mode->m_world->AddGroundItem(std::make_unique<RecordedGroundItem>(objectId, records));
    const std::size_t before = mode->m_world->GroundItems().size();
    FeedAndPass(GroundPacket(l, objectId, 65535, -2, 300, -7));
    EXPECT_EQ(mode->m_world->GroundItems().size(), before);  // the known object is re-placed
    ASSERT_EQ(records.size(), 1u);
    const ItemAppearRecord& r = records[0];
    EXPECT_STREQ(r.itemIdText, "65535");
    EXPECT_EQ(static_cast<std::uint32_t>(r.objectId), objectId);
    EXPECT_EQ(r.cellX, -2);
    EXPECT_EQ(r.cellY, 300);
    EXPECT_EQ(r.subX, 200);
    EXPECT_EQ(r.subY, 3);
    EXPECT_EQ(r.amount, -7);
    EXPECT_EQ(r.identified, 1);
    EXPECT_EQ(r.falling, l.falling);
    EXPECT_EQ(r.itemType, l.itemType >= 0 ? 0xABCD : 0);
  }
}

TEST_F(GroundItemsTest, AnUnknownObjectBecomesOneItemThatLaterPacketsReplace) {
  StartOnGrid();
  for (const GroundLayout& l : kGroundLayouts) {
    SCOPED_TRACE(l.id);
    const std::uint32_t objectId = 5000u + static_cast<std::uint32_t>(l.id);
    const std::size_t before = mode->m_world->GroundItems().size();
    FeedAndPass(GroundPacket(l, objectId, 501, 21, 22, 3));
    ASSERT_EQ(mode->m_world->GroundItems().size(), before + 1);
    auto* item = dynamic_cast<CItem*>(mode->m_world->GetGroundItem(objectId));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_itemIdValue, 501);
    EXPECT_EQ(item->m_isFalling, static_cast<std::uint32_t>(l.falling));
    // The same object in sight again: the same item, placed without a fall.
    FeedAndPass(GroundPacket(kGroundLayouts[0], objectId, 502, 23, 22, 1));
    EXPECT_EQ(mode->m_world->GroundItems().size(), before + 1);
    EXPECT_EQ(mode->m_world->GetGroundItem(objectId), item);
    EXPECT_EQ(item->m_itemIdValue, 502);
    EXPECT_EQ(item->m_isFalling, 0u);
    float x = 0, z = 0;
    mode->CellToWorldFine(23, 22, 200, 3, x, z);
    EXPECT_FLOAT_EQ(item->m_pos.x, x);
    EXPECT_FLOAT_EQ(item->m_pos.z, z);
  }
}

}  // namespace
