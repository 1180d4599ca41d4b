// The actor appearance layouts as data, and the one decoder that reads them.
#include "game/handlers/ActorLayouts.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr LayoutField MoveAt(int at) {
  return {static_cast<std::int16_t>(at), 6};
}
constexpr LayoutField PosAt(int at) {
  return {static_cast<std::int16_t>(at), 3};
}

// clang-format off
constexpr WalkingLayout kWalkingLayouts[] = {
    // id, then each field in the order of WalkingLayout, then where the name starts (0: none)
    {0x007B, kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), S16At(12), S16At(14), S16At(16), S16At(18), S16At(20), U32At(22), S16At(26), S16At(28), S16At(30), S16At(32), S16At(34), S16At(36), kNoField,  U32At(38), S16At(42), S16At(44), S16At(46), U8At(48), U8At(49), MoveAt(50), S16At(58), kNoField,  0},
    {0x01DA, kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), S16At(12), S16At(14), S16At(16), U32At(18), S16At(22), U32At(24), kNoField,  S16At(28), S16At(30), S16At(32), S16At(34), S16At(36), kNoField,  U32At(38), S16At(42), S16At(44), S16At(46), U8At(48), U8At(49), MoveAt(50), S16At(58), kNoField,  0},
    {0x022C, U8At(2),  U32At(3), kNoField, S16At(7),  S16At(9),  S16At(11), U32At(13), S16At(17), S16At(19), U32At(21), S16At(25), U32At(27), kNoField,  S16At(31), S16At(33), S16At(35), S16At(37), S16At(39), kNoField,  U32At(41), S16At(45), S16At(47), U32At(49), U8At(53), U8At(54), MoveAt(55), S16At(63), kNoField,  0},
    {0x0856, U8At(4),  U32At(5), kNoField, S16At(9),  S16At(11), S16At(13), U32At(15), S16At(19), S16At(21), U32At(23), S16At(27), U32At(29), kNoField,  S16At(33), S16At(35), S16At(37), S16At(39), S16At(41), S16At(43), U32At(45), S16At(49), S16At(51), U32At(53), U8At(57), U8At(58), MoveAt(59), S16At(67), S16At(69), 71},
    {0x09DB, U8At(4),  U32At(5), U32At(9), S16At(13), S16At(15), S16At(17), U32At(19), S16At(23), S16At(25), U32At(27), S16At(31), U32At(33), kNoField,  S16At(37), S16At(39), S16At(41), S16At(43), S16At(45), S16At(47), U32At(49), S16At(53), S16At(55), U32At(57), U8At(61), U8At(62), MoveAt(63), S16At(71), S16At(73), 84},
};

constexpr StandingLayout kStandingLayouts[] = {
    // id, spawn layout, then each field in the order of StandingLayout, then where the name starts
    {0x0078, false, U8At(2),  U32At(3), kNoField, S16At(7),  S16At(9),  S16At(11), S16At(13), S16At(15), S16At(17), S16At(19), S16At(21), S16At(23), S16At(25), S16At(27), S16At(29), S16At(31), S16At(33), kNoField,  U32At(35), S16At(39), S16At(41), S16At(43), U8At(45), U8At(46), PosAt(47), U8At(50), U8At(51), U8At(52), S16At(53), kNoField,  0},
    {0x01D8, false, kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), S16At(12), S16At(14), S16At(16), U32At(18), S16At(22), kNoField,  S16At(24), S16At(26), S16At(28), S16At(30), S16At(32), kNoField,  U32At(34), S16At(38), S16At(40), S16At(42), U8At(44), U8At(45), PosAt(46), U8At(49), U8At(50), U8At(51), S16At(52), kNoField,  0},
    {0x022A, false, kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), U32At(12), S16At(16), S16At(18), U32At(20), S16At(24), kNoField,  S16At(26), S16At(28), S16At(30), S16At(32), S16At(34), kNoField,  U32At(36), S16At(40), S16At(42), U32At(44), U8At(48), U8At(49), PosAt(50), U8At(53), U8At(54), U8At(55), S16At(56), kNoField,  0},
    {0x02EE, false, kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), U32At(12), S16At(16), S16At(18), U32At(20), S16At(24), kNoField,  S16At(26), S16At(28), S16At(30), S16At(32), S16At(34), kNoField,  U32At(36), S16At(40), S16At(42), U32At(44), U8At(48), U8At(49), PosAt(50), U8At(53), U8At(54), U8At(55), S16At(56), S16At(58), 0},
    {0x0857, false, U8At(4),  U32At(5), kNoField, S16At(9),  S16At(11), S16At(13), U32At(15), S16At(19), S16At(21), U32At(23), S16At(27), kNoField,  S16At(29), S16At(31), S16At(33), S16At(35), S16At(37), S16At(39), U32At(41), S16At(45), S16At(47), U32At(49), U8At(53), U8At(54), PosAt(55), U8At(58), U8At(59), U8At(60), S16At(61), S16At(63), 65},
    {0x09DD, false, U8At(4),  U32At(5), U32At(9), S16At(13), S16At(15), S16At(17), U32At(19), S16At(23), S16At(25), U32At(27), S16At(31), kNoField,  S16At(33), S16At(35), S16At(37), S16At(39), S16At(41), S16At(43), U32At(45), S16At(49), S16At(51), U32At(53), U8At(57), U8At(58), PosAt(59), U8At(62), U8At(63), U8At(64), S16At(65), S16At(67), 78},
    {0x007C, false, U8At(2),  U32At(3), kNoField, S16At(7),  S16At(9),  S16At(11), S16At(13), S16At(21), S16At(15), S16At(17), S16At(19), S16At(23), S16At(25), S16At(27), S16At(29), S16At(31), S16At(33), kNoField,  kNoField,  kNoField,  kNoField,  kNoField,  U8At(35), U8At(36), PosAt(37), U8At(40), U8At(41), kNoField, S16At(42), kNoField,  0},
    {0x0079, true,  kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), S16At(12), S16At(14), S16At(16), S16At(18), S16At(20), S16At(22), S16At(24), S16At(26), S16At(28), S16At(30), S16At(32), kNoField,  U32At(34), S16At(38), S16At(40), S16At(42), U8At(44), U8At(45), PosAt(46), U8At(49), U8At(50), kNoField, S16At(51), kNoField,  0},
    {0x01D9, true,  kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), S16At(12), S16At(14), S16At(16), U32At(18), S16At(22), kNoField,  S16At(24), S16At(26), S16At(28), S16At(30), S16At(32), kNoField,  U32At(34), S16At(38), S16At(40), S16At(42), U8At(44), U8At(45), PosAt(46), U8At(49), U8At(50), kNoField, S16At(51), kNoField,  0},
    {0x022B, true,  kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), U32At(12), S16At(16), S16At(18), U32At(20), S16At(24), kNoField,  S16At(26), S16At(28), S16At(30), S16At(32), S16At(34), kNoField,  U32At(36), S16At(40), S16At(42), U32At(44), U8At(48), U8At(49), PosAt(50), U8At(53), U8At(54), kNoField, S16At(55), kNoField,  0},
    {0x02ED, true,  kNoField, U32At(2), kNoField, S16At(6),  S16At(8),  S16At(10), U32At(12), S16At(16), S16At(18), U32At(20), S16At(24), kNoField,  S16At(26), S16At(28), S16At(30), S16At(32), S16At(34), kNoField,  U32At(36), S16At(40), S16At(42), U32At(44), U8At(48), U8At(49), PosAt(50), U8At(53), U8At(54), kNoField, S16At(55), S16At(57), 0},
    {0x0858, true,  U8At(4),  U32At(5), kNoField, S16At(9),  S16At(11), S16At(13), U32At(15), S16At(19), S16At(21), U32At(23), S16At(27), kNoField,  S16At(29), S16At(31), S16At(33), S16At(35), S16At(37), S16At(39), U32At(41), S16At(45), S16At(47), U32At(49), U8At(53), U8At(54), PosAt(55), U8At(58), U8At(59), kNoField, S16At(60), S16At(62), 64},
    {0x09DC, true,  U8At(4),  U32At(5), U32At(9), S16At(13), S16At(15), S16At(17), U32At(19), S16At(23), S16At(25), U32At(27), S16At(31), kNoField,  S16At(33), S16At(35), S16At(37), S16At(39), S16At(41), S16At(43), U32At(45), S16At(49), S16At(51), U32At(53), U8At(57), U8At(58), PosAt(59), U8At(62), U8At(63), kNoField, S16At(64), S16At(66), 77},
};  // clang-format on

// Ids read with the layout of another id.
constexpr std::pair<std::uint16_t, std::uint16_t> kSharedLayouts[] = {
    {0x02EC, 0x0856}, {0x07F7, 0x0856}, {0x07F9, 0x0857}, {0x07F8, 0x0858}};

int LayoutIdFor(int packetId) {
  for (const auto& [id, layout] : kSharedLayouts)
    if (id == packetId) return layout;
  return packetId;
}

void ReadExtras(const PacketView& p, LayoutField type, LayoutField level, LayoutField font, int nameAt,
                AppearExtras& extras) {
  extras.type = ReadLayoutField(p, type);
  extras.level = ReadLayoutField(p, level);
  extras.font = ReadLayoutField(p, font);
  extras.hasName = nameAt > 0 && p.Length() > nameAt;
  extras.name = extras.hasName ? p.Text(nameAt, kAppearNameBytes) : std::string();
}

}  // namespace

std::int32_t ReadLayoutField(const PacketView& p, LayoutField f) {
  switch (f.width) {
    case 1:
      return p.U8(f.at);
    case 2:
      return p.I16(f.at);
    case 4:
      return p.I32(f.at);
    default:
      return 0;
  }
}

PackedMove DecodePackedMove(const std::uint8_t b[6]) {
  PackedMove m;
  m.x0 = b[0] << 2 | b[1] >> 6;
  m.y0 = (b[1] & 0x3F) << 4 | b[2] >> 4;
  m.x1 = (b[2] & 0x0F) << 6 | b[3] >> 2;
  m.y1 = (b[3] & 0x03) << 8 | b[4];
  m.subX = b[5] >> 4;
  m.subY = b[5] & 0x0F;
  return m;
}

PackedMove DecodePackedMove(const PacketView& packet, int at) {
  std::uint8_t b[6];
  for (int i = 0; i < 6; ++i) b[i] = packet.U8(at + i);
  return DecodePackedMove(b);
}

const WalkingLayout* FindWalkingLayout(int packetId) {
  const int id = LayoutIdFor(packetId);
  for (const WalkingLayout& l : kWalkingLayouts)
    if (l.id == id) return &l;
  return nullptr;
}

const StandingLayout* FindStandingLayout(int packetId) {
  const int id = LayoutIdFor(packetId);
  for (const StandingLayout& l : kStandingLayouts)
    if (l.id == id) return &l;
  return nullptr;
}

int WalkingLayoutCount() {
  return static_cast<int>(std::size(kWalkingLayouts));
}
const WalkingLayout& WalkingLayoutAt(int index) {
  return kWalkingLayouts[index];
}
int StandingLayoutCount() {
  return static_cast<int>(std::size(kStandingLayouts));
}
const StandingLayout& StandingLayoutAt(int index) {
  return kStandingLayouts[index];
}

namespace {

// The fields both kinds of layout and record share.
template <class Layout, class Info>
void ReadSharedFields(const Layout& l, const PacketView& p, Info& r) {
  r.actorId = ReadLayoutField(p, l.actorId);
  r.job = ReadLayoutField(p, l.job);
  r.sex = ReadLayoutField(p, l.sex);
  r.speed = ReadLayoutField(p, l.speed);
  r.hairStyle = ReadLayoutField(p, l.hairStyle);
  r.weapon = ReadLayoutField(p, l.weapon);
  r.headgear1 = ReadLayoutField(p, l.headgear1);
  r.bodyState = ReadLayoutField(p, l.bodyState);
  r.healthState = ReadLayoutField(p, l.healthState);
  r.option = ReadLayoutField(p, l.option);
  r.pkByte = ReadLayoutField(p, l.pkByte);
  r.shield = ReadLayoutField(p, l.shield);
  r.headgear2 = ReadLayoutField(p, l.headgear2);
  r.headgear3 = ReadLayoutField(p, l.headgear3);
  r.hairPalette = ReadLayoutField(p, l.hairPalette);
  r.bodyPalette = ReadLayoutField(p, l.bodyPalette);
  r.headDirection = ReadLayoutField(p, l.headDirection);
  r.guildId = ReadLayoutField(p, l.guildId);
  r.emblemVersion = ReadLayoutField(p, l.emblemVersion);
  r.honour = ReadLayoutField(p, l.honour);
  r.flags = ReadLayoutField(p, l.flags);
  r.robe = ReadLayoutField(p, l.robe);
  r.secondId = ReadLayoutField(p, l.secondId);
}

}  // namespace

WalkingActorInfo ReadWalkingActorInfo(const WalkingLayout& l, const PacketView& p, AppearExtras& extras) {
  WalkingActorInfo r;
  ReadSharedFields(l, p, r);
  r.moveStartTick = ReadLayoutField(p, l.moveStartTick);
  const PackedMove m = DecodePackedMove(p, l.move.at);
  r.x0 = m.x0, r.y0 = m.y0, r.subX = m.subX, r.subY = m.subY, r.x1 = m.x1, r.y1 = m.y1;
  ReadExtras(p, l.type, l.level, l.font, l.nameAt, extras);
  return r;
}

StandingActorInfo ReadStandingActorInfo(const StandingLayout& l, const PacketView& p, AppearExtras& extras) {
  StandingActorInfo r;
  ReadSharedFields(l, p, r);
  const PacketView::Position at = p.PackedPosition(l.position.at);
  r.x = at.x, r.y = at.y, r.direction = at.direction;
  r.xSize = ReadLayoutField(p, l.xSize);
  r.ySize = ReadLayoutField(p, l.ySize);
  r.actionState = ReadLayoutField(p, l.actionState);
  ReadExtras(p, l.type, l.level, l.font, l.nameAt, extras);
  // The layouts that lead with a length and a type byte carry no shield: their record's shield holds
  // the emblem version of a non-player actor.
  if (l.shield.width == 0 && l.type.width != 0) r.shield = extras.type != 0 ? r.emblemVersion : 0;
  return r;
}

ActorMoveAppearRecord ToActorRecord(const WalkingActorInfo& i) {
  ActorMoveAppearRecord r;
  r.actorId = i.actorId, r.job = i.job, r.sex = i.sex, r.startTick = i.moveStartTick;
  r.startX = i.x0, r.startY = i.y0, r.startSubX = i.subX, r.startSubY = i.subY;
  r.destX = i.x1, r.destY = i.y1, r.speed = i.speed, r.kind = i.hairStyle, r.weapon = i.weapon;
  r.headBottom = i.headgear1, r.bodyState = i.bodyState, r.healthState = i.healthState;
  r.option = i.option, r.pickTag = i.pkByte, r.shield = i.shield;
  r.headTop = i.headgear2, r.headMid = i.headgear3, r.appearType = i.hairPalette;
  r.bodyPalette = i.bodyPalette, r.spare = i.headDirection;
  r.guildId = i.guildId, r.emblemVersion = i.emblemVersion, r.markValue = i.honour;
  r.markRecord = nullptr;  // the flags word is no address: ApplyActorFlags reads it
  r.garment = i.robe, r.ownerValue = i.secondId;
  return r;
}

ActorStandRecord ToActorRecord(const StandingActorInfo& i) {
  ActorStandRecord r;
  r.actorId = i.actorId, r.job = i.job, r.sex = i.sex, r.cellX = i.x, r.cellY = i.y;
  r.direction = i.direction, r.speed = i.speed, r.areaX = i.xSize, r.areaY = i.ySize;
  r.kind = i.hairStyle, r.weapon = i.weapon, r.headBottom = i.headgear1, r.stance = i.actionState;
  r.bodyState = i.bodyState, r.healthState = i.healthState, r.option = i.option, r.pickTag = i.pkByte;
  r.shield = i.shield, r.headTop = i.headgear2, r.headMid = i.headgear3, r.appearType = i.hairPalette;
  r.bodyPalette = i.bodyPalette, r.headDir = i.headDirection, r.guildId = i.guildId;
  r.emblemVersion = i.emblemVersion, r.markValue = i.honour, r.markRecord = nullptr;
  r.garment = i.robe, r.ownerValue = i.secondId;
  return r;
}
