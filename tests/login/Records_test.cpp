// The character and server records read at their offsets, and the map-name rewrite.
#include <gtest/gtest.h>

#include "net/CharacterRecord.h"
#include "net/ServerRecord.h"
#include "test-server/LoginPackets.h"

namespace {

using login_packets::Bytes;

TEST(CharacterRecord, FieldsAtTheirOffsets) {
  Bytes b(145, 0);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i);
  CharacterRecord r;
  r.Assign(b.data());
  EXPECT_EQ(r.CharId(), 0x03020100);
  EXPECT_EQ(r.Hp(), 0x2D2C2B2A);  // 42: four bytes after the 2-byte status points
  EXPECT_EQ(r.StatusPoints(), 0x2928);
  EXPECT_EQ(r.Sp(), 0x3332);
  EXPECT_EQ(r.Job(), 0x3938);
  EXPECT_EQ(r.BodyPalette(), 0x4D4C);
  EXPECT_EQ(r.Stat(0), 102);
  EXPECT_EQ(r.Stat(5), 107);
  EXPECT_EQ(r.Stat(6), 0);
  EXPECT_EQ(r.Slot(), 108);
  EXPECT_EQ(r.ExtraLook(), 109);
  EXPECT_EQ(r.DeleteDate(), static_cast<std::int32_t>(0x83828180u));
  EXPECT_EQ(r.Garment(), static_cast<std::int32_t>(0x87868584u));
  EXPECT_EQ(r.MoveCount(), static_cast<std::int32_t>(0x8B8A8988u));
  EXPECT_EQ(r.RenameFlag(), static_cast<std::int32_t>(0x8F8E8D8Cu));
  EXPECT_EQ(r.Sex(), 144);
  EXPECT_EQ(r.Name().size(), 24u);  // no zero in the field: all of it, nothing beyond
  EXPECT_EQ(r.MapName().size(), 16u);

  Bytes signedPalette(145, 0);
  signedPalette[76] = 0xFF;
  signedPalette[77] = 0xFF;
  r.Assign(signedPalette.data());
  EXPECT_EQ(r.BodyPalette(), -1);
}

TEST(CharacterRecord, MapNameRewrite) {
  const std::pair<const char*, const char*> rows[] = {{"abc.gat", "abc.rsw"},
                                                      {"abc", "abc"},
                                                      {"abcd", "abcd"},
                                                      {"abcde", "abrsw"},
                                                      {"prontera.gat", "prontera.rsw"},
                                                      {"", ""},
                                                      {"0123456789abcdef", "0123456789abcrsw"}};
  for (const auto& [in, out] : rows) {
    CharacterRecord r;
    r.Assign(login_packets::CharRecord(1, 0, in).data());
    r.RewriteMapName();
    EXPECT_EQ(r.MapName(), out) << in;
  }
}

TEST(CharacterRecord, HighestSlot) {
  CharacterRecord list[kMaxCharacterRecords];
  EXPECT_EQ(GetHighestSlot(list), -1);
  list[0].Assign(login_packets::CharRecord(5, 4).data());
  list[1].Assign(login_packets::CharRecord(6, 11).data());
  list[3].Assign(login_packets::CharRecord(7, 30).data());  // after a record with id 0: not seen
  EXPECT_EQ(GetHighestSlot(list), 11);
  for (int i = 0; i < kMaxCharacterRecords; ++i) list[i].Assign(login_packets::CharRecord(100 + i, i).data());
  EXPECT_EQ(GetHighestSlot(list), 67);
  EXPECT_EQ(GetHighestSlot(nullptr), 0);
}

TEST(ServerRecord, FieldsAtTheirOffsets) {
  ServerRecord r;
  r.Assign(login_packets::ServerRecordBytes(1, 2, 3, 4, -2, "Alpha", 19990, 3, 1, "host:123").data());
  EXPECT_EQ(r.IpText(), "1.2.3.4");
  EXPECT_EQ(r.Ip(), 0x04030201u);
  EXPECT_EQ(r.Port(), -2);
  EXPECT_EQ(r.Name(), "Alpha");
  EXPECT_EQ(r.UserCount(), 19990);
  EXPECT_EQ(r.State(), 3);
  EXPECT_EQ(r.NewFlag(), 1);
  EXPECT_EQ(r.Domain(), "host:123");
  Bytes full(160, 'z');
  r.Assign(full.data());
  EXPECT_EQ(r.Name(), std::string(20, 'z'));
  EXPECT_EQ(r.Domain(), std::string(128, 'z'));
  EXPECT_EQ(r.IpText(), "122.122.122.122");
}

}  // namespace
