// The actor appearance layouts as data, and the one decoder that reads them.
#include "game/handlers/ActorLayouts.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr LayoutField _{};
constexpr LayoutField B(int at) {
  return {static_cast<std::int16_t>(at), 1};
}
constexpr LayoutField H(int at) {
  return {static_cast<std::int16_t>(at), 2};
}
constexpr LayoutField W(int at) {
  return {static_cast<std::int16_t>(at), 4};
}
constexpr LayoutField Move(int at) {
  return {static_cast<std::int16_t>(at), 6};
}
constexpr LayoutField Pos(int at) {
  return {static_cast<std::int16_t>(at), 3};
}

// clang-format off
constexpr WalkingLayout kWalkingLayouts[] = {
  // id      type   id    2nd id speed  body   health option job   hair   weapon hg1    tick   shield hg2    hg3    hairPal bodyPal headDir robe   guild  emblem honour flags  pk     sex    move     level  font   name
  {0x007B,   _,     W(2), _,     H(6),  H(8),  H(10), H(12), H(14), H(16), H(18), H(20), W(22), H(26), H(28), H(30), H(32),  H(34),  H(36),  _,     W(38), H(42), H(44), H(46), B(48), B(49), Move(50), H(58), _,     0},
  {0x01DA,   _,     W(2), _,     H(6),  H(8),  H(10), H(12), H(14), H(16), W(18), H(22), W(24), _,     H(28), H(30), H(32),  H(34),  H(36),  _,     W(38), H(42), H(44), H(46), B(48), B(49), Move(50), H(58), _,     0},
  {0x022C,   B(2),  W(3), _,     H(7),  H(9),  H(11), W(13), H(17), H(19), W(21), H(25), W(27), _,     H(31), H(33), H(35),  H(37),  H(39),  _,     W(41), H(45), H(47), W(49), B(53), B(54), Move(55), H(63), _,     0},
  {0x0856,   B(4),  W(5), _,     H(9),  H(11), H(13), W(15), H(19), H(21), W(23), H(27), W(29), _,     H(33), H(35), H(37),  H(39),  H(41),  H(43), W(45), H(49), H(51), W(53), B(57), B(58), Move(59), H(67), H(69), 71},
  {0x09DB,   B(4),  W(5), W(9),  H(13), H(15), H(17), W(19), H(23), H(25), W(27), H(31), W(33), _,     H(37), H(39), H(41),  H(43),  H(45),  H(47), W(49), H(53), H(55), W(57), B(61), B(62), Move(63), H(71), H(73), 84},
};

constexpr StandingLayout kStandingLayouts[] = {
  // id     spawn  type  id    2nd id speed  body   health option job    hair   weapon hg1    shield hg2    hg3    hairPal bodyPal headDir robe   guild  emblem honour flags  pk     sex    pos      xSize  ySize  state  level  font   name
  {0x0078, false, B(2), W(3), _,     H(7),  H(9),  H(11), H(13), H(15), H(17), H(19), H(21), H(23), H(25), H(27), H(29),  H(31),  H(33),  _,     W(35), H(39), H(41), H(43), B(45), B(46), Pos(47), B(50), B(51), B(52), H(53), _,     0},
  {0x01D8, false, _,    W(2), _,     H(6),  H(8),  H(10), H(12), H(14), H(16), W(18), H(22), _,     H(24), H(26), H(28),  H(30),  H(32),  _,     W(34), H(38), H(40), H(42), B(44), B(45), Pos(46), B(49), B(50), B(51), H(52), _,     0},
  {0x022A, false, _,    W(2), _,     H(6),  H(8),  H(10), W(12), H(16), H(18), W(20), H(24), _,     H(26), H(28), H(30),  H(32),  H(34),  _,     W(36), H(40), H(42), W(44), B(48), B(49), Pos(50), B(53), B(54), B(55), H(56), _,     0},
  {0x02EE, false, _,    W(2), _,     H(6),  H(8),  H(10), W(12), H(16), H(18), W(20), H(24), _,     H(26), H(28), H(30),  H(32),  H(34),  _,     W(36), H(40), H(42), W(44), B(48), B(49), Pos(50), B(53), B(54), B(55), H(56), H(58), 0},
  {0x0857, false, B(4), W(5), _,     H(9),  H(11), H(13), W(15), H(19), H(21), W(23), H(27), _,     H(29), H(31), H(33),  H(35),  H(37),  H(39), W(41), H(45), H(47), W(49), B(53), B(54), Pos(55), B(58), B(59), B(60), H(61), H(63), 65},
  {0x09DD, false, B(4), W(5), W(9),  H(13), H(15), H(17), W(19), H(23), H(25), W(27), H(31), _,     H(33), H(35), H(37),  H(39),  H(41),  H(43), W(45), H(49), H(51), W(53), B(57), B(58), Pos(59), B(62), B(63), B(64), H(65), H(67), 78},
  {0x007C, false, B(2), W(3), _,     H(7),  H(9),  H(11), H(13), H(21), H(15), H(17), H(19), H(23), H(25), H(27), H(29),  H(31),  H(33),  _,     _,     _,     _,     _,     B(35), B(36), Pos(37), B(40), B(41), _,     H(42), _,     0},
  {0x0079, true,  _,    W(2), _,     H(6),  H(8),  H(10), H(12), H(14), H(16), H(18), H(20), H(22), H(24), H(26), H(28),  H(30),  H(32),  _,     W(34), H(38), H(40), H(42), B(44), B(45), Pos(46), B(49), B(50), _,     H(51), _,     0},
  {0x01D9, true,  _,    W(2), _,     H(6),  H(8),  H(10), H(12), H(14), H(16), W(18), H(22), _,     H(24), H(26), H(28),  H(30),  H(32),  _,     W(34), H(38), H(40), H(42), B(44), B(45), Pos(46), B(49), B(50), _,     H(51), _,     0},
  {0x022B, true,  _,    W(2), _,     H(6),  H(8),  H(10), W(12), H(16), H(18), W(20), H(24), _,     H(26), H(28), H(30),  H(32),  H(34),  _,     W(36), H(40), H(42), W(44), B(48), B(49), Pos(50), B(53), B(54), _,     H(55), _,     0},
  {0x02ED, true,  _,    W(2), _,     H(6),  H(8),  H(10), W(12), H(16), H(18), W(20), H(24), _,     H(26), H(28), H(30),  H(32),  H(34),  _,     W(36), H(40), H(42), W(44), B(48), B(49), Pos(50), B(53), B(54), _,     H(55), H(57), 0},
  {0x0858, true,  B(4), W(5), _,     H(9),  H(11), H(13), W(15), H(19), H(21), W(23), H(27), _,     H(29), H(31), H(33),  H(35),  H(37),  H(39), W(41), H(45), H(47), W(49), B(53), B(54), Pos(55), B(58), B(59), _,     H(60), H(62), 64},
  {0x09DC, true,  B(4), W(5), W(9),  H(13), H(15), H(17), W(19), H(23), H(25), W(27), H(31), _,     H(33), H(35), H(37),  H(39),  H(41),  H(43), W(45), H(49), H(51), W(53), B(57), B(58), Pos(59), B(62), B(63), _,     H(64), H(66), 77},
};
// clang-format on

// Ids read with the layout of another id.
constexpr std::pair<std::uint16_t, std::uint16_t> kSharedLayouts[] = {
    {0x02EC, 0x0856}, {0x07F7, 0x0856}, {0x07F9, 0x0857}, {0x07F8, 0x0858}};

int LayoutIdFor(int packetId) {
  for (const auto& [id, layout] : kSharedLayouts)
    if (id == packetId) return layout;
  return packetId;
}

std::int32_t Read(const PacketView& p, LayoutField f) {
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

void ReadExtras(const PacketView& p, LayoutField type, LayoutField level, LayoutField font, int nameAt,
                AppearExtras& extras) {
  extras.type = Read(p, type);
  extras.level = Read(p, level);
  extras.font = Read(p, font);
  extras.hasName = nameAt > 0 && p.Length() > nameAt;
  extras.name = extras.hasName ? p.Text(nameAt, kAppearNameBytes) : std::string();
}

}  // namespace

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

WalkingActorInfo ReadWalkingActorInfo(const WalkingLayout& l, const PacketView& p, AppearExtras& extras) {
  WalkingActorInfo r;
  r.actorId = Read(p, l.actorId);
  r.job = Read(p, l.job);
  r.sex = Read(p, l.sex);
  r.moveStartTick = Read(p, l.moveStartTick);
  const PackedMove m = DecodePackedMove(p, l.move.at);
  r.x0 = m.x0, r.y0 = m.y0, r.subX = m.subX, r.subY = m.subY, r.x1 = m.x1, r.y1 = m.y1;
  r.speed = Read(p, l.speed);
  r.hairStyle = Read(p, l.hairStyle);
  r.weapon = Read(p, l.weapon);
  r.headgear1 = Read(p, l.headgear1);
  r.bodyState = Read(p, l.bodyState);
  r.healthState = Read(p, l.healthState);
  r.option = Read(p, l.option);
  r.pkByte = Read(p, l.pkByte);
  r.shield = Read(p, l.shield);
  r.headgear2 = Read(p, l.headgear2);
  r.headgear3 = Read(p, l.headgear3);
  r.hairPalette = Read(p, l.hairPalette);
  r.bodyPalette = Read(p, l.bodyPalette);
  r.headDirection = Read(p, l.headDirection);
  r.guildId = Read(p, l.guildId);
  r.emblemVersion = Read(p, l.emblemVersion);
  r.honour = Read(p, l.honour);
  r.flags = Read(p, l.flags);
  r.robe = Read(p, l.robe);
  r.secondId = Read(p, l.secondId);
  ReadExtras(p, l.type, l.level, l.font, l.nameAt, extras);
  return r;
}

StandingActorInfo ReadStandingActorInfo(const StandingLayout& l, const PacketView& p, AppearExtras& extras) {
  StandingActorInfo r;
  r.actorId = Read(p, l.actorId);
  r.job = Read(p, l.job);
  r.sex = Read(p, l.sex);
  const PacketView::Position at = p.PackedPosition(l.position.at);
  r.x = at.x, r.y = at.y, r.direction = at.direction;
  r.speed = Read(p, l.speed);
  r.xSize = Read(p, l.xSize);
  r.ySize = Read(p, l.ySize);
  r.hairStyle = Read(p, l.hairStyle);
  r.weapon = Read(p, l.weapon);
  r.headgear1 = Read(p, l.headgear1);
  r.actionState = Read(p, l.actionState);
  r.bodyState = Read(p, l.bodyState);
  r.healthState = Read(p, l.healthState);
  r.option = Read(p, l.option);
  r.pkByte = Read(p, l.pkByte);
  r.shield = Read(p, l.shield);
  r.headgear2 = Read(p, l.headgear2);
  r.headgear3 = Read(p, l.headgear3);
  r.hairPalette = Read(p, l.hairPalette);
  r.bodyPalette = Read(p, l.bodyPalette);
  r.headDirection = Read(p, l.headDirection);
  r.guildId = Read(p, l.guildId);
  r.emblemVersion = Read(p, l.emblemVersion);
  r.honour = Read(p, l.honour);
  r.flags = Read(p, l.flags);
  r.robe = Read(p, l.robe);
  r.secondId = Read(p, l.secondId);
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
