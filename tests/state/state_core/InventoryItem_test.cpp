#include "state/InventoryItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/state/StateLinkDoubles.h"

namespace {

// The message table with "m<n>" as the text of message n (the built-in table of service type 0).
struct NumberedMessages {
  NumberedMessages() : service(ServiceType, 0) {
    texts.reserve(kMessageCount);
    for (int i = 0; i < kMessageCount; ++i) texts.push_back("m" + std::to_string(i));
    for (const std::string& t : texts) pointers.push_back(t.c_str());
    SetBuiltinMessageTable(pointers.data(), pointers.size());
    LoadMessageTable();
  }
  ~NumberedMessages() {
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
  }
  ScopedValue<int> service;
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

InventoryItem FullItem() {
  InventoryItem item;
  item.type = 5;
  item.location = 0x0200;
  item.index = 14;
  item.wearLocation = 0x0200;
  item.count = 1;
  item.price = 1200;
  item.price2 = 900;
  item.card[0] = 4001;
  item.card[1] = 0;
  item.card[2] = 0x12345678;
  item.card[3] = 0xFFFFFFFFu;
  item.SetItemId(2301);
  item.name = "Cotton Shirt";
  item.identified = 1;
  item.damaged = 1;
  item.refine = -3;
  item.bindType = -2;
  item.expireTime = 0x80000001u;
  item.viewSprite = 7;
  return item;
}

void PutRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const std::vector<std::uint8_t>& data) {
  out.push_back(static_cast<std::uint8_t>(id));
  out.push_back(static_cast<std::uint8_t>(id >> 8));
  const std::uint32_t n = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  out.insert(out.end(), data.begin(), data.end());
}

bool SameRecordedFields(const InventoryItem& a, const InventoryItem& b) {
  return a.type == b.type && a.location == b.location && a.index == b.index &&
         a.wearLocation == b.wearLocation && a.count == b.count && a.price == b.price &&
         a.price2 == b.price2 && std::memcmp(a.card, b.card, sizeof a.card) == 0 && a.itemId == b.itemId &&
         a.name == b.name && a.identified == b.identified && a.damaged == b.damaged && a.refine == b.refine &&
         a.bindType == b.bindType && a.expireTime == b.expireTime && a.viewSprite == b.viewSprite;
}

}  // namespace

TEST(InventoryItemSnapshot, RoundTripOfEveryRecordedField) {
  const InventoryItem item = FullItem();
  std::vector<std::uint8_t> bytes;
  item.MakeRecords(bytes);
  // 18 records of a 6-byte header: eleven 4-byte values, the cards (16), the name, two bytes, one u16.
  EXPECT_EQ(bytes.size(), 18u * 6 + 11 * 4 + 16 + item.name.size() + 2 + 2);

  InventoryItem back;
  back.favoriteTab = 1;
  back.optionCount = 2;
  EXPECT_EQ(back.ReadRecords(bytes.data(), bytes.size()), static_cast<int>(bytes.size()));
  EXPECT_TRUE(SameRecordedFields(back, item));
  EXPECT_EQ(back.favoriteTab, 1);  // neither the tab nor the options are recorded
  EXPECT_EQ(back.optionCount, 2);

  // A block of several items: reading stops just past the first item's end record.
  std::vector<std::uint8_t> two = bytes;
  InventoryItem().MakeRecords(two);
  InventoryItem first;
  EXPECT_EQ(first.ReadRecords(two.data(), two.size()), static_cast<int>(bytes.size()));
  EXPECT_TRUE(SameRecordedFields(first, item));
}

TEST(InventoryItemSnapshot, MalformedBlocks) {
  std::vector<std::uint8_t> unknownSkipped;
  PutRecord(unknownSkipped, kItemRecBegin, {});
  PutRecord(unknownSkipped, 9999, {1, 2, 3, 4, 5});
  PutRecord(unknownSkipped, kItemRecCount, {7, 0, 0, 0});
  PutRecord(unknownSkipped, kItemRecEnd, {});

  std::vector<std::uint8_t> notBegin;
  PutRecord(notBegin, kItemRecCount, {7, 0, 0, 0});
  PutRecord(notBegin, kItemRecEnd, {});

  std::vector<std::uint8_t> cut;
  PutRecord(cut, kItemRecBegin, {});
  PutRecord(cut, kItemRecCount, {7, 0, 0, 0});
  PutRecord(cut, kItemRecPrice, {1, 2, 3, 4});
  cut.resize(cut.size() - 2);  // the price record is cut short

  std::vector<std::uint8_t> headerCut;
  PutRecord(headerCut, kItemRecBegin, {});
  PutRecord(headerCut, kItemRecCount, {7, 0, 0, 0});
  headerCut.push_back(0x20);  // three bytes of a next header
  headerCut.push_back(0x01);
  headerCut.push_back(0x00);

  std::vector<std::uint8_t> hugeLength;
  PutRecord(hugeLength, kItemRecBegin, {});
  PutRecord(hugeLength, kItemRecName, {'a', 'b'});
  hugeLength[6 + 2] = 0xFF, hugeLength[6 + 3] = 0xFF, hugeLength[6 + 4] = 0xFF, hugeLength[6 + 5] = 0xFF;

  std::vector<std::uint8_t> noEnd;
  PutRecord(noEnd, kItemRecBegin, {});
  PutRecord(noEnd, kItemRecCount, {7, 0, 0, 0});

  // A begin record whose length field is not 0: the group's records still follow its header.
  std::vector<std::uint8_t> beginWithLength;
  PutRecord(beginWithLength, kItemRecBegin, {});
  PutRecord(beginWithLength, kItemRecCount, {7, 0, 0, 0});
  PutRecord(beginWithLength, kItemRecEnd, {});
  std::vector<std::uint8_t> beginWithHugeLength = beginWithLength;
  beginWithLength[2] = 10;  // as if the count record were its data
  for (int i = 2; i < 6; ++i) beginWithHugeLength[static_cast<std::size_t>(i)] = 0xFF;

  const std::uint8_t begin[] = {0x19, 0x01};  // half a header
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int result;
    std::int32_t count;  // the item's count afterwards (it starts at 3)
    std::int32_t price;  // (starts at 5)
  } rows[] = {
      {"unknown record skipped", unknownSkipped, static_cast<int>(unknownSkipped.size()), 7, 5},
      {"first record not 281", notBegin, -1, 3, 5},
      {"empty", {}, -1, 3, 5},
      {"half a header", std::vector<std::uint8_t>(begin, begin + 2), -1, 3, 5},
      {"a record cut short", cut, 16, 7, 5},
      {"a header cut short", headerCut, 16, 7, 5},
      {"a length beyond the data", hugeLength, 6, 3, 5},
      {"no end record", noEnd, 16, 7, 5},
      {"the begin record's length is not used", beginWithLength, 22, 7, 5},
      {"a begin record's huge length is not used", beginWithHugeLength, 22, 7, 5},
  };
  for (const auto& row : rows) {
    InventoryItem item;
    item.count = 3;
    item.price = 5;
    EXPECT_EQ(item.ReadRecords(row.bytes.data(), row.bytes.size()), row.result) << row.what;
    EXPECT_EQ(item.count, row.count) << row.what;
    EXPECT_EQ(item.price, row.price) << row.what;
  }
  InventoryItem item;
  EXPECT_EQ(item.ReadRecords(nullptr, 10), -1);
}

// A record longer than its field gives the field's width; a shorter one replaces the field's leading
// bytes and the rest keep their value.
TEST(InventoryItemSnapshot, RecordLengthsOtherThanTheFieldWidth) {
  std::vector<std::uint8_t> bytes;
  PutRecord(bytes, kItemRecBegin, {});
  PutRecord(bytes, kItemRecName, std::vector<std::uint8_t>(300, 'n'));
  PutRecord(bytes, kItemRecType, {5, 0, 0, 0, 9, 9, 9, 9});
  PutRecord(bytes, kItemRecRefine, {7});
  PutRecord(bytes, kItemRecIdentified, {1, 1, 1});
  PutRecord(bytes, kItemRecBindType, {2, 0, 9, 9});
  PutRecord(bytes, kItemRecCards, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0});
  PutRecord(bytes, kItemRecEnd, {});
  InventoryItem item;
  item.refine = 0x7F7F7F7F;
  item.card[3] = 4;
  ASSERT_EQ(item.ReadRecords(bytes.data(), bytes.size()), static_cast<int>(bytes.size()));
  EXPECT_EQ(item.name, std::string(259, 'n'));
  EXPECT_EQ(item.type, 5);
  EXPECT_EQ(item.refine, 0x7F7F7F07);
  EXPECT_EQ(item.identified, 1);
  EXPECT_EQ(item.bindType, 2);
  EXPECT_EQ(item.card[0], 1u);
  EXPECT_EQ(item.card[1], 2u);
  EXPECT_EQ(item.card[2], 3u);
  EXPECT_EQ(item.card[3], 4u);

  // A name with a zero byte ends there.
  std::vector<std::uint8_t> zero;
  PutRecord(zero, kItemRecBegin, {});
  PutRecord(zero, kItemRecName, {'a', 'b', 0, 'c'});
  item.ReadRecords(zero.data(), zero.size());
  EXPECT_EQ(item.name, "ab");
}

TEST(InventoryItem, CopyingAndAssignment) {
  ShopListLine line;
  line.index = 3;
  line.price = 100;
  line.price2 = 80;
  line.count = 2;
  line.type = 4;
  line.refine = 5;
  line.identified = 1;
  line.itemId = "1201";
  line.card[2] = 4002;
  for (int i = 0; i < kMaxItemOptions; ++i)
    line.options[i] = ItemOption{static_cast<std::uint16_t>(i + 1), 10, 1};

  const struct {
    int optionCount;
    int kept;
  } rows[] = {{0, 0}, {3, 3}, {5, 5}, {6, 0}, {-1, 0}};
  for (const auto& row : rows) {
    InventoryItem item;
    item.location = 0x10;
    item.name = "kept";
    line.optionCount = row.optionCount;
    item.AssignFromEntry(line);
    EXPECT_EQ(item.optionCount, row.kept) << row.optionCount;
    EXPECT_EQ(item.options[0].id, row.kept > 0 ? 1 : 0) << row.optionCount;
    EXPECT_EQ(item.index, 3);
    EXPECT_EQ(item.price2, 80);
    EXPECT_EQ(item.GetItemIdNumber(), 1201);
    EXPECT_EQ(item.card[2], 4002u);
    EXPECT_EQ(item.location, 0x10u);  // other fields keep their values
    EXPECT_EQ(item.name, "kept");
  }

  ShopOfferEntry offer;
  offer.index = -1;
  offer.price = 50;
  offer.price2 = 25;
  offer.type = 0;
  offer.identified = 1;
  std::memset(offer.itemId, '5', sizeof offer.itemId);  // no terminator: the field's width is the text
  InventoryItem fromOffer;
  fromOffer.AssignFromShopOffer(offer);
  EXPECT_EQ(fromOffer.itemId, std::string(35, '5'));
  EXPECT_EQ(fromOffer.index, -1);
  EXPECT_EQ(fromOffer.price, 50);
  EXPECT_EQ(fromOffer.price2, 25);

  InventoryItem copy;
  copy.Assign(FullItem());
  EXPECT_TRUE(SameRecordedFields(copy, FullItem()));
  copy.Clear();
  EXPECT_TRUE(SameRecordedFields(copy, InventoryItem()));
  EXPECT_FALSE(copy.SetExtraText(""));
  EXPECT_TRUE(copy.SetExtraText("x"));

  InventoryItem a, b;
  a.name = "\xB0\xA1";  // a high byte orders after ASCII
  b.name = "z";
  EXPECT_TRUE(InventoryItem::NameLess(b, a));
  EXPECT_FALSE(InventoryItem::NameLess(a, b));
}

TEST(InventoryItem, Predicates) {
  const struct {
    std::int32_t id;
    bool special, additive, elementAdditive, use501;
  } rows[] = {
      {501, false, false, false, true},    {599, false, false, false, true},
      {600, false, false, false, false},   {993, false, false, false, false},
      {994, false, true, true, false},     {997, false, true, true, false},
      {1000, false, true, false, false},   {9000, false, false, false, false},
      {9001, true, false, false, false},   {9499, true, false, false, false},
      {9500, false, false, false, false},  {10999, true, false, false, false},
      {11000, false, false, false, false},
  };
  for (const auto& row : rows) {
    InventoryItem item;
    item.SetItemId(row.id);
    EXPECT_EQ(item.IsSpecialIdRange(), row.special) << row.id;
    EXPECT_EQ(item.IsCraftingAdditive(), row.additive) << row.id;
    EXPECT_EQ(item.IsCraftingElementAdditive(), row.elementAdditive) << row.id;
    EXPECT_EQ(item.IsId501To599(), row.use501) << row.id;
  }
  for (int type = 0; type <= 22; ++type) {
    const bool equip =
        type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15) || type == 21;
    EXPECT_EQ(InventoryItem::IsEquipType(type), equip) << type;
  }
  InventoryItem item;
  for (std::uint32_t c : {253u, 254u, 255u, 256u}) {
    item.card[0] = c;
    EXPECT_EQ(item.IsForgedOrNamed(), c == 254 || c == 255) << c;
  }
  item.itemId = "  -12abc";
  EXPECT_EQ(item.GetItemIdNumber(), -12);
  item.itemId = "none";
  EXPECT_EQ(item.GetItemIdNumber(), 0);
}

TEST(InventoryItem, NameParts) {
  NumberedMessages messages;
  RecordingStateGameLink game;
  game.characterNames[0x00020001] = "Smith";

  const struct {
    std::uint32_t card1;
    const char* element;
    const char* strength;
  } rows[] = {
      {0x0000, "m450", ""}, {0x0501, "m452", "m459"}, {0x0A02, "m454", "m460"}, {0x0F03, "m451", "m461"},
      {0x0B04, "m453", ""}, {0x0505, "", "m459"},     {0x1400, "m450", ""},
  };
  for (const auto& row : rows) {
    InventoryItem item;
    item.card[0] = kCardForgedWeapon;
    item.card[1] = row.card1;
    std::string element, strength;
    EXPECT_EQ(item.GetForgedElementText(element), static_cast<int>(std::strlen(row.element)));
    EXPECT_EQ(item.GetForgedStrengthText(strength), static_cast<int>(std::strlen(row.strength)));
    EXPECT_EQ(element, row.element) << std::hex << row.card1;
    EXPECT_EQ(strength, row.strength) << std::hex << row.card1;
  }

  InventoryItem maker;
  maker.card[0] = kCardNamedItem;
  maker.card[2] = 1;
  maker.card[3] = 2;
  std::string text = "by ";
  EXPECT_EQ(maker.GetMakerName(text), 5);
  EXPECT_EQ(text, "by Smith");
  EXPECT_EQ(game.asked, std::vector<int>{0x00020001});
  maker.card[2] = 9;  // a character whose name is not known yet
  text.clear();
  maker.GetMakerName(text);
  EXPECT_EQ(text, "m581");

  InventoryItem refined;
  refined.refine = 7;
  text.clear();
  EXPECT_EQ(refined.FormatRefine(text), 3);
  EXPECT_EQ(text, "+7 ");
  EXPECT_EQ(InventoryItem::FormatSlotCount(text, 0), 0);
  EXPECT_EQ(InventoryItem::FormatSlotCount(text, 4), 4);
  EXPECT_EQ(text, "+7  [4]");

  InventoryItem tagged;
  tagged.card[3] = 1;
  EXPECT_TRUE(tagged.IsTagged());
  tagged.card[0] = 5;
  EXPECT_FALSE(tagged.IsTagged());
  text.clear();
  EXPECT_EQ(InventoryItem::FormatTaggedPrefix(text), 4);
  EXPECT_EQ(text, "m756");
}

// The tagged prefix is a message used as a format with no arguments: a "%%" is a percent sign, and a
// conversion that would need an argument leaves the text as it stands.
TEST(InventoryItem, TaggedPrefixIsAFormatWithoutArguments) {
  NumberedMessages messages;
  const struct {
    const char* message;
    const char* shown;
  } rows[] = {{"100%% ", "100% "}, {"%s tagged ", "%s tagged "}, {"plain ", "plain "}};
  for (const auto& row : rows) {
    messages.pointers[756] = row.message;
    LoadMessageTable();
    std::string text;
    InventoryItem::FormatTaggedPrefix(text);
    EXPECT_EQ(text, row.shown);
  }
}
