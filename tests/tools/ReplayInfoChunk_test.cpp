// velmoria-tool replay info --chunk: a snapshot chunk of a fixture file printed record by record by the
// client state's record table, list records with their groups below them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/InventoryItem.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"
#include "ui/ReplayRecords.h"

namespace {

const std::string kChunkTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

std::vector<std::uint8_t> I32(std::int32_t v) {
  std::vector<std::uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

// Chunk 8 with the trade money, an inventory of one carded, refined item, an empty cart and a record
// the table does not know.
std::vector<std::uint8_t> ItemChunk() {
  InventoryItem item;
  item.type = 4;
  item.index = 2;
  item.count = 1;
  item.itemId = "1201";
  item.refine = 7;
  item.identified = 1;
  item.card[0] = 4001;
  item.name = "Knife";
  std::vector<std::uint8_t> group;
  item.MakeRecords(group);
  std::vector<std::uint8_t> chunk = MakeReplayRecord(4500, nullptr, 0);
  for (const std::vector<std::uint8_t>& r :
       {MakeReplayRecordFromBytes(4701, I32(1500)), MakeReplayRecordFromBytes(4510, group),
        MakeReplayRecord(4516, nullptr, 0), MakeReplayRecordFromBytes(999, I32(3)),
        MakeReplayRecord(4501, nullptr, 0)})
    AppendBytes(chunk, r);
  return chunk;
}

TEST(ReplayInfoChunk, PrintsTheItemChunkByItsTable) {
  TempWorkFolder dir;
  vrf::Fixture f;
  f.chunks = {{8, ItemChunk()}};
  dir.Write("items.vrf", f.Build());
  const ProcessRun r = RunInFolder(dir.Path(), kChunkTool, "replay info items.vrf --chunk 8");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(
      "chunk 8: item, 221 bytes\n"
      "4701 trade money 1500\n"
      "4510 inventory: groups 1\n"
      "  item 1\n"
      "    283 item type 4\n"
      "    284 second value 0\n"
      "    285 inventory index 2\n"
      "    286 equip location 0\n"
      "    287 count 1\n"
      "    288 first further value 0\n"
      "    289 second further value 0\n"
      "    290 cards A1 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
      "    291 item id 1201\n"
      "    292 extra text \"Knife\"\n"
      "    293 identified 1\n"
      "    294 flag byte 0\n"
      "    295 refine 7\n"
      "    296 name colour value 0\n"
      "    297 value after it 0\n"
      "    298 next value 0\n"
      "4516 cart: groups 0\n"
      "999 - 3\n",
      r.out);
}

TEST(ReplayInfoChunk, MissingChunksAndBadArguments) {
  TempWorkFolder dir;
  vrf::Fixture f;
  dir.Write("none.vrf", f.Build());
  ProcessRun r = RunInFolder(dir.Path(), kChunkTool, "replay info none.vrf --chunk 8");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("chunk 8: item, 0 bytes\n", r.out);
  for (const char* args : {"replay info none.vrf --chunk", "replay info none.vrf --chunk 0",
                           "replay info none.vrf --chunk 25", "replay info none.vrf --chunk 8x"}) {
    r = RunInFolder(dir.Path(), kChunkTool, args);
    EXPECT_EQ(2, r.status) << args;
  }
}

}  // namespace
