// The built-in message texts as data: their rows and slots.
#include <gtest/gtest.h>

#include <string>

#include "data/BuiltinMessageTable.h"
#include "platform/api/CodePage.h"

namespace {

TEST(BuiltinMessageRows, SortedUniqueInRangeAndSpreadOverTheSlots) {
  ASSERT_GT(BuiltinMessageRowCount(), 0u);
  const BuiltinMessageRow* rows = BuiltinMessageRows();
  const char* const* slots = BuiltinMessageSlots();
  std::size_t filled = 0;
  for (std::size_t n = 0; n < kBuiltinMessageSlotCount; ++n) filled += slots[n] != nullptr;
  EXPECT_EQ(filled, BuiltinMessageRowCount());
  int previous = -1;
  for (std::size_t i = 0; i < BuiltinMessageRowCount(); ++i) {
    const BuiltinMessageRow& row = rows[i];
    EXPECT_GT(row.number, previous) << "row " << i;
    EXPECT_LT(row.number, static_cast<int>(kBuiltinMessageSlotCount));
    ASSERT_NE(row.text, nullptr) << row.number;
    if (row.number >= 0 && row.number < static_cast<int>(kBuiltinMessageSlotCount)) {
      EXPECT_EQ(slots[row.number], row.text) << row.number;
    }
    previous = row.number;
  }
}

TEST(BuiltinMessageRows, EveryTextConvertsFromCodePage949AndBack) {
  const BuiltinMessageRow* rows = BuiltinMessageRows();
  for (std::size_t i = 0; i < BuiltinMessageRowCount(); ++i) {
    bool ok = false;
    const std::string utf8 = plat::MultiByteToUtf8(949, rows[i].text, &ok);
    EXPECT_TRUE(ok) << rows[i].number;
    EXPECT_EQ(plat::Utf8ToMultiByte(949, utf8, &ok), rows[i].text) << rows[i].number;
    EXPECT_TRUE(ok) << rows[i].number;
  }
}

}  // namespace
