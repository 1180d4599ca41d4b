#pragma once
// One character of the account as the character server describes it: a fixed 145-byte little-endian
// record. The login mode keeps the list of them, the character-select window shows them (there it is
// called CharacterListEntry: the same type), and the client state keeps the new-character record in
// this form. The bytes are kept exactly as received; every field is read and written at its offset.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/PacketBytes.h"

class CharacterRecord {
 public:
  static constexpr std::size_t kSize = 145;

  // Field offsets.
  enum : std::size_t {
    kCharIdAt = 0,
    kBaseExpAt = 4,
    kZenyAt = 8,
    kJobExpAt = 12,
    kJobLevelAt = 16,
    kStateWord1At = 20,
    kStateWord2At = 24,
    kStateWord3At = 28,
    kKarmaAt = 32,
    kMannerAt = 36,
    kStatusPointsAt = 40,
    kHpAt = 42,
    kMaxHpAt = 46,
    kSpAt = 50,
    kMaxSpAt = 52,
    kWalkSpeedAt = 54,
    kJobAt = 56,
    kHairStyleAt = 58,
    kWeaponAt = 60,
    kBaseLevelAt = 62,
    kSkillPointsAt = 64,
    kHeadBottomAt = 66,
    kShieldAt = 68,
    kHeadTopAt = 70,
    kHeadMidAt = 72,
    kHairColorAt = 74,
    kBodyPaletteAt = 76,
    kNameAt = 78,
    kStatsAt = 102,
    kSlotAt = 108,
    kExtraLookAt = 109,
    kMapNameAt = 112,
    kDeleteDateAt = 128,
    kGarmentAt = 132,
    kMoveCountAt = 136,
    kRenameFlagAt = 140,
    kSexAt = 144,
  };
  static constexpr std::size_t kNameWidth = 24;
  static constexpr std::size_t kMapNameWidth = 16;

  // The record's bytes as they travel on the wire.
  const std::uint8_t* Bytes() const { return bytes_; }
  std::uint8_t* Bytes() { return bytes_; }
  // Copies kSize bytes.
  void Assign(const std::uint8_t* bytes);
  void Clear();

  std::int32_t CharId() const { return GetI32(bytes_, kCharIdAt); }
  std::int32_t BaseExp() const { return GetI32(bytes_, kBaseExpAt); }
  std::int32_t Zeny() const { return GetI32(bytes_, kZenyAt); }
  std::int32_t JobExp() const { return GetI32(bytes_, kJobExpAt); }
  std::int32_t JobLevel() const { return GetI32(bytes_, kJobLevelAt); }
  std::int32_t StateWord1() const { return GetI32(bytes_, kStateWord1At); }
  std::int32_t StateWord2() const { return GetI32(bytes_, kStateWord2At); }
  std::int32_t StateWord3() const { return GetI32(bytes_, kStateWord3At); }
  std::int32_t Karma() const { return GetI32(bytes_, kKarmaAt); }
  std::int32_t Manner() const { return GetI32(bytes_, kMannerAt); }
  int StatusPoints() const { return GetU16(bytes_, kStatusPointsAt); }
  std::int32_t Hp() const { return GetI32(bytes_, kHpAt); }
  std::int32_t MaxHp() const { return GetI32(bytes_, kMaxHpAt); }
  int Sp() const { return GetI16(bytes_, kSpAt); }
  int MaxSp() const { return GetI16(bytes_, kMaxSpAt); }
  int WalkSpeed() const { return GetU16(bytes_, kWalkSpeedAt); }
  int Job() const { return GetI16(bytes_, kJobAt); }
  int HairStyle() const { return GetI16(bytes_, kHairStyleAt); }
  int Weapon() const { return GetU16(bytes_, kWeaponAt); }
  int BaseLevel() const { return GetI16(bytes_, kBaseLevelAt); }
  int SkillPoints() const { return GetU16(bytes_, kSkillPointsAt); }
  int HeadBottom() const { return GetI16(bytes_, kHeadBottomAt); }
  int Shield() const { return GetU16(bytes_, kShieldAt); }
  int HeadTop() const { return GetI16(bytes_, kHeadTopAt); }
  int HeadMid() const { return GetI16(bytes_, kHeadMidAt); }
  int HairColor() const { return GetI16(bytes_, kHairColorAt); }
  int BodyPalette() const { return GetI16(bytes_, kBodyPaletteAt); }
  // The 24-byte name field as text (zero-terminated within the field, or all 24 bytes).
  std::string Name() const { return GetFieldText(bytes_, kNameAt, kNameWidth); }
  // Basic stat i (0 to 5: strength, agility, vitality, intelligence, dexterity, luck).
  int Stat(int i) const { return (i >= 0 && i < 6) ? bytes_[kStatsAt + i] : 0; }
  int Slot() const { return bytes_[kSlotAt]; }
  int ExtraLook() const { return bytes_[kExtraLookAt]; }
  std::string MapName() const { return GetFieldText(bytes_, kMapNameAt, kMapNameWidth); }
  // Seconds; 0 for none. Relative when the server sends it in a page, absolute once stored.
  std::int32_t DeleteDate() const { return GetI32(bytes_, kDeleteDateAt); }
  // The 32-bit look value: the garment id (0 none).
  std::int32_t Garment() const { return GetI32(bytes_, kGarmentAt); }
  // Above 0: the character may be moved to another slot.
  std::int32_t MoveCount() const { return GetI32(bytes_, kMoveCountAt); }
  // Above 0: the character may be renamed.
  std::int32_t RenameFlag() const { return GetI32(bytes_, kRenameFlagAt); }
  // 0 or 1; 99 stands for the account's sex.
  int Sex() const { return bytes_[kSexAt]; }

  void SetCharId(std::int32_t v) { PutU32(bytes_, kCharIdAt, static_cast<std::uint32_t>(v)); }
  void SetJob(int v) { PutU16(bytes_, kJobAt, static_cast<std::uint32_t>(v)); }
  void SetHairStyle(int v) { PutU16(bytes_, kHairStyleAt, static_cast<std::uint32_t>(v)); }
  void SetHairColor(int v) { PutU16(bytes_, kHairColorAt, static_cast<std::uint32_t>(v)); }
  void SetName(const std::string& name) { PutFieldText(bytes_, kNameAt, kNameWidth, name); }
  void SetSlot(int v) { PutU8(bytes_, kSlotAt, static_cast<std::uint32_t>(v)); }
  void SetMapName(const std::string& name) { PutFieldText(bytes_, kMapNameAt, kMapNameWidth, name); }
  void SetDeleteDate(std::int32_t v) { PutU32(bytes_, kDeleteDateAt, static_cast<std::uint32_t>(v)); }
  void SetSex(int v) { PutU8(bytes_, kSexAt, static_cast<std::uint32_t>(v)); }
  void SetHp(std::int32_t v) { PutU32(bytes_, kHpAt, static_cast<std::uint32_t>(v)); }
  void SetMaxHp(std::int32_t v) { PutU32(bytes_, kMaxHpAt, static_cast<std::uint32_t>(v)); }
  void SetSp(int v) { PutU16(bytes_, kSpAt, static_cast<std::uint32_t>(v)); }
  void SetMaxSp(int v) { PutU16(bytes_, kMaxSpAt, static_cast<std::uint32_t>(v)); }
  void SetBaseLevel(int v) { PutU16(bytes_, kBaseLevelAt, static_cast<std::uint32_t>(v)); }
  void SetSkillPoints(int v) { PutU16(bytes_, kSkillPointsAt, static_cast<std::uint32_t>(v)); }
  void SetBodyPalette(int v) { PutU16(bytes_, kBodyPaletteAt, static_cast<std::uint32_t>(v)); }
  void SetHeadgear(int bottom, int top, int mid) {
    PutU16(bytes_, kHeadBottomAt, static_cast<std::uint32_t>(bottom));
    PutU16(bytes_, kHeadTopAt, static_cast<std::uint32_t>(top));
    PutU16(bytes_, kHeadMidAt, static_cast<std::uint32_t>(mid));
  }
  // Basic stat i (0 to 5); others ignored.
  void SetStat(int i, int v) {
    if (i >= 0 && i < 6) PutU8(bytes_, kStatsAt + static_cast<std::size_t>(i), static_cast<std::uint32_t>(v));
  }
  void SetBaseExp(std::int32_t v) { PutU32(bytes_, kBaseExpAt, static_cast<std::uint32_t>(v)); }
  void SetGarment(std::int32_t v) { PutU32(bytes_, kGarmentAt, static_cast<std::uint32_t>(v)); }
  void SetMoveCount(std::int32_t v) { PutU32(bytes_, kMoveCountAt, static_cast<std::uint32_t>(v)); }
  void SetRenameFlag(std::int32_t v) { PutU32(bytes_, kRenameFlagAt, static_cast<std::uint32_t>(v)); }

  // Turns the map name's file extension into "rsw" in place: a name longer than 4 characters has its
  // last three characters replaced ("prontera.gat" -> "prontera.rsw"); shorter names stay.
  void RewriteMapName() { RewriteMapNameField(bytes_ + kMapNameAt, kMapNameWidth); }

  // The same rule on any name field of `width` bytes.
  static void RewriteMapNameField(std::uint8_t* field, std::size_t width);

 private:
  std::uint8_t bytes_[kSize] = {};
};
static_assert(sizeof(CharacterRecord) == CharacterRecord::kSize, "a character record is 145 bytes");

// The character-select window's name for the record.
using CharacterListEntry = CharacterRecord;

// The most characters the list of one server holds.
constexpr int kMaxCharacterRecords = 68;

// The highest slot number of a character list: walking from the first record while the character id
// is not 0, at most kMaxCharacterRecords records; -1 when there is none, 0 when given no list.
int GetHighestSlot(const CharacterRecord* records);
