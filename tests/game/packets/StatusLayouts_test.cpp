// The status packets' layout rows against the packet table: every field a row reads lies where the
// table's field description puts it, with the description's width, and every status packet of the
// table has its row.
#include "game/handlers/StatusLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/PacketTable.h"
#include "net/PacketText.h"

namespace {

int StatusFieldWidth(PacketField::Kind kind) {
  switch (kind) {
    case PacketField::kU8:
      return 1;
    case PacketField::kI16:
    case PacketField::kU16:
      return 2;
    case PacketField::kI32:
      return 4;
    default:
      return 0;
  }
}

TEST(StatusLayoutTest, EveryRowReadsTheFieldsThePacketTableDescribes) {
  const CPacketTable& table = CPacketTable::Built();
  for (const StatusLayout& layout : StatusLayoutRows()) {
    SCOPED_TRACE(std::to_string(layout.id));
    EXPECT_EQ(FindStatusLayout(layout.id), &layout);
    const PacketRow* row = table.Find(layout.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->family, PacketFamily::kStatuses);
    std::vector<PacketField> fields;
    ASSERT_TRUE(ParsePacketFields(row->fields, &fields));
    const auto described = [&fields](std::string_view label) -> const PacketField* {
      for (const PacketField& f : fields)
        if (f.label == label) return &f;
      return nullptr;
    };
    const LayoutField value2{static_cast<std::int16_t>(layout.value1.at + 4), layout.value1.width};
    const LayoutField value3{static_cast<std::int16_t>(layout.value1.at + 8), layout.value1.width};
    const struct {
      const char* label;
      LayoutField field;
    } read[] = {{"actor id", layout.actor},
                {"status", layout.status},
                {"on", layout.on},
                {"total", layout.total},
                {"remaining", layout.remaining},
                {"value 1", layout.value1},
                {"value 2", value2},
                {"value 3", value3}};
    for (const auto& r : read) {
      SCOPED_TRACE(r.label);
      const PacketField* f = described(r.label);
      if (r.field.width == 0) {
        EXPECT_EQ(f, nullptr) << "the table has a field the row does not read";
        continue;
      }
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(r.field.at, f->at);
      EXPECT_EQ(r.field.width, StatusFieldWidth(f->kind));
    }
    // A row without a status field names its status.
    EXPECT_EQ(layout.status.width == 0, layout.fixedStatus != 0);
    // Every field lies within the shortest packet the table lets through.
    for (const auto& r : read)
      if (r.field.width) {
        EXPECT_LE(r.field.at + r.field.width, row->reads) << r.label;
      }
  }
  // Every status packet of the table has its row.
  for (const PacketRow& row : table.Rows())
    if (row.family == PacketFamily::kStatuses) {
      EXPECT_NE(FindStatusLayout(row.id), nullptr) << row.id;
    }
  EXPECT_EQ(FindStatusLayout(0x0195), nullptr);
}

}  // namespace
