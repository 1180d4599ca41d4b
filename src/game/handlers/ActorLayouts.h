#pragma once
// The records the actor appearance and movement packets fill, and the layouts those packets come in.
// Every layout is one row of data (each field's offset and width); one decoder reads any of them, so a
// layout is checked by reading its row, not by reading code. Bytes at or past a packet's length read
// as 0 (PacketView), so a packet shorter than the layout it is read with brings no stale value.
#include <cstdint>
#include <string>

#include "actor/ActorMsg.h"
#include "game/handlers/PacketView.h"

// Where a field lies in a layout: its offset and width in bytes (0: the layout has no such field).
// Widths 1 and 4 read unsigned, 2 signed (sign-extended into the record).
struct LayoutField {
  std::int16_t at = 0;
  std::uint8_t width = 0;
};
inline constexpr LayoutField kNoField{};
constexpr LayoutField U8At(int at) {
  return {static_cast<std::int16_t>(at), 1};
}
constexpr LayoutField S16At(int at) {
  return {static_cast<std::int16_t>(at), 2};
}
constexpr LayoutField U32At(int at) {
  return {static_cast<std::int16_t>(at), 4};
}
// Reads a field of a layout (0 for a field the layout lacks).
std::int32_t ReadLayoutField(const PacketView& packet, LayoutField field);

// A cell move as the server packs it: the start and end cells (10 bits each) and the sub-cell place of
// the start in sixteenths.
struct PackedMove {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, subX = 0, subY = 0;
};
PackedMove DecodePackedMove(const std::uint8_t bytes[6]);
PackedMove DecodePackedMove(const PacketView& packet, int at);

// An actor entering the view while it walks (messages 5, 6, 122 and 123).
struct WalkingActorInfo {
  std::int32_t actorId = 0, job = 0, sex = 0, moveStartTick = 0;
  std::int32_t x0 = 0, y0 = 0, subX = 0, subY = 0, x1 = 0, y1 = 0;
  std::int32_t speed = 0, hairStyle = 0, weapon = 0, headgear1 = 0;
  std::int32_t bodyState = 0, healthState = 0, option = 0, pkByte = 0, shield = 0;
  std::int32_t headgear2 = 0, headgear3 = 0, hairPalette = 0, bodyPalette = 0, headDirection = 0;
  std::int32_t guildId = 0, emblemVersion = 0, honour = 0, flags = 0, robe = 0, secondId = 0;
};

// An actor standing in the view or just spawned (messages 3, 4, 121 and 124).
struct StandingActorInfo {
  std::int32_t actorId = 0, job = 0, sex = 0, x = 0, y = 0, direction = 0, speed = 0;
  std::int32_t xSize = 0, ySize = 0, hairStyle = 0, weapon = 0, headgear1 = 0, actionState = 0;
  std::int32_t bodyState = 0, healthState = 0, option = 0, pkByte = 0, shield = 0;
  std::int32_t headgear2 = 0, headgear3 = 0, hairPalette = 0, bodyPalette = 0, headDirection = 0;
  std::int32_t guildId = 0, emblemVersion = 0, honour = 0, flags = 0, robe = 0, secondId = 0;
};

// Message 0 and message 11 travel with the actors' own records.
using ActorMoveInfo = ActorMoveRecord;
using ActorActionInfo = AttackRecord;

// What an appearance packet carries beside its record.
struct AppearExtras {
  int type = 0;   // the type byte (0 where the layout has none)
  int level = 0;  // 16 bits
  int font = 0;   // 16 bits
  bool hasName = false;
  std::string name;  // up to its first zero byte, at most 24 bytes
};

// One walking layout: where each field lies.
struct WalkingLayout {
  std::uint16_t id;
  LayoutField type, actorId, secondId, speed, bodyState, healthState, option, job, hairStyle, weapon,
      headgear1, moveStartTick, shield, headgear2, headgear3, hairPalette, bodyPalette, headDirection, robe,
      guildId, emblemVersion, honour, flags, pkByte, sex, move, level, font;
  std::int16_t nameAt;  // 0: no name; a name follows when the packet is longer than this
};

// One standing or spawn layout.
struct StandingLayout {
  std::uint16_t id;
  bool spawn;
  LayoutField type, actorId, secondId, speed, bodyState, healthState, option, job, hairStyle, weapon,
      headgear1, shield, headgear2, headgear3, hairPalette, bodyPalette, headDirection, robe, guildId,
      emblemVersion, honour, flags, pkByte, sex, position, xSize, ySize, actionState, level, font;
  std::int16_t nameAt;
};

// The layout a packet id is read with (some ids share the layout of another); null for other ids.
const WalkingLayout* FindWalkingLayout(int packetId);
const StandingLayout* FindStandingLayout(int packetId);
// Every layout row (for tests and tools).
int WalkingLayoutCount();
const WalkingLayout& WalkingLayoutAt(int index);
int StandingLayoutCount();
const StandingLayout& StandingLayoutAt(int index);

// The longest name an appearance packet gives.
inline constexpr int kAppearNameBytes = 24;

// Reads a packet with a layout. The sex is the packet's as sent (FixSexForJob is the caller's).
WalkingActorInfo ReadWalkingActorInfo(const WalkingLayout& layout, const PacketView& packet,
                                      AppearExtras& extras);
StandingActorInfo ReadStandingActorInfo(const StandingLayout& layout, const PacketView& packet,
                                        AppearExtras& extras);

// The records in the form the actors read them.
ActorMoveAppearRecord ToActorRecord(const WalkingActorInfo& info);
ActorStandRecord ToActorRecord(const StandingActorInfo& info);
