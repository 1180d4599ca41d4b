// Sends actor messages built from arbitrary bytes to the game objects of a small world: an actor, a
// ground item, the click marker, a sound source, a corpse, an NPC, an attached sprite, an arrow, a root
// attack, a ground scope, an effect launcher, an effect source, a skill unit and a graffiti unit, each
// ticked after every message. A
// command is an id (its high half included), three values, a tick of the clock and 160 bytes that the
// first value may point at as a record (every record and text is read within them). Addresses inside
// the records are cleared first: only the senders put addresses there. Objects must stay where the
// world can draw them: positions and colours finite, states within their range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DefaultSprite.h"
#include "FuzzTarget.h"
#include "actor/ActorGlobals.h"
#include "actor/ActorMsg.h"
#include "actor/ArrowEffect.h"
#include "actor/Corpse.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/EffectMaker.h"
#include "actor/GameActor.h"
#include "actor/GraffiSkill.h"
#include "actor/GroundScope.h"
#include "actor/Item.h"
#include "actor/MandraAttackEffect.h"
#include "actor/MousePointer.h"
#include "actor/MsgEffect.h"
#include "actor/Npc.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "actor/Skill.h"
#include "actor/SoundMaker.h"
#include "platform/headless/FakeClock.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "samples/RecordingSoundMgr.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/actor/ActorDoubles.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"
#include "world/CellPathFinder.h"
#include "world/World.h"

namespace {

constexpr std::size_t kRecordBytes = 160;
constexpr std::size_t kCommandBytes = 8 + 3 * 4 + 2 + kRecordBytes;

// The game mode with the finer cell conversions (sixteenths of a 5-unit cell) and the world's player.
struct FuzzGameMode : RecordingActorGameMode {
  // As the game mode converts: any cell the server names, wide of the grid included.
  void CellToWorld(int cellX, int cellY, float& x, float& z) override {
    x = static_cast<float>(static_cast<std::int64_t>(cellX) - 10) * 5.0f + 2.5f;
    z = static_cast<float>(static_cast<std::int64_t>(cellY) - 10) * 5.0f + 2.5f;
  }
  void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) override {
    CellToWorld(cellX, cellY, x, z);
    x += 5.0f / 16.0f * static_cast<float>(static_cast<std::int64_t>(subX) - 8);
    z += 5.0f / 16.0f * static_cast<float>(static_cast<std::int64_t>(subY) - 8);
  }
  void WorldToCell(float x, float z, int& cellX, int& cellY) override {
    const auto cell = [](float v) {
      const float c = std::floor(10.0f + v / 5.0f);
      return c > -1e6f && c < 1e6f ? static_cast<int>(c) : -1;  // far off the grid: no cell
    };
    cellX = cell(x);
    cellY = cell(z);
  }
  void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) override {
    WorldToCell(x, z, cellX, cellY);
    subX = subY = 8;
  }
  IStateActor* PlayerActor() override { return player; }
  IStateActor* player = nullptr;
};

// The world the objects live in: a 20 x 20 grid, recording doubles of the game mode, the effect
// manager and the sound manager, a clock that moves only when told.
struct SmallWorld {
  SmallWorld() {
    attr.SetSize(20, 20);
    world.attr = &attr;
    g_cellPathFinder.attr = &attr;
    game.world = &world;
    game.ticks = 1;  // every pass of the objects is one logic tick
    SetGameModeLink(&game);
  }
  RecordingErrorSink errors;  // the sprite files the small world does not have
  ScopedEmptyResources resources;
  // The sprites every input's objects load, as empty ones in memory (see DefaultSprite.h): the
  // default one, the pointer's, the damage digits (made for every hit shown) and the root attack's.
  // The game's archives hold them all; searched for on disk, they cost most of a run.
  struct DefaultSprite {
    DefaultSprite() {
      MountDefaultSprite();
      MountCursorSprite();
      MountEmptySprite("data\\sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA", 12);  // "이팩트\숫자"
      MountEmptySprite("data\\sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\mandragora_atk", 8);     // "몬스터\..."
    }
  } defaultSprite;
  plat::ScopedFakeClock clock{100000};
  RecordingSoundMgr sound;
  RecordingSkillEffectMgr effects;
  FixedStateRandom random;
  FuzzGameMode game;
  C3dAttr attr;
  CWorld world;
};

SmallWorld& World() {
  static SmallWorld* w = new SmallWorld;  // lives for the whole run
  return *w;
}

template <class T>
T Read(const std::uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Clears the address fields of the records an id takes, so that only the receiver's own reading of
// the bytes is tried.
void ClearAddresses(int id, std::uint8_t* record) {
  if (id == 3 || id == 4 || id == 121 || id == 124) {
    ActorStandRecord r;
    std::memcpy(&r, record, sizeof r);
    r.markRecord = nullptr;
    std::memcpy(record, &r, sizeof r);
  } else if (id == 5 || id == 6 || id == 122 || id == 123) {
    ActorMoveAppearRecord r;
    std::memcpy(&r, record, sizeof r);
    r.markRecord = nullptr;
    std::memcpy(record, &r, sizeof r);
  }
}

// The ids whose first value is an address (a record, a text, a value to answer in): their senders
// always pass one. The others take plain values.
bool TakesAddress(std::int64_t id) {
  static const int kIds[] = {0,  1,  3,  4,  5,  6,   7,   11,  14,  26,  27,  32,  37,  38,  39,  43,
                             55, 93, 94, 96, 97, 111, 120, 121, 122, 123, 124, 129, 130, 132, 133, 141};
  for (int i : kIds)
    if (id == i) return true;
  return false;
}

// The values of a message to one of the small objects, whose start messages take addresses in fixed
// places (points, delays, the effect source record): those point into the record, the rest are plain.
struct SmallArgs {
  std::int64_t a1, a2, a3, a4;
};
SmallArgs SmallObjectArgs(const CGameObject* to, std::int64_t id, std::uint8_t* record, std::int64_t v2,
                          std::int64_t v3, std::int64_t v4) {
  const auto at = [record](std::size_t offset) { return reinterpret_cast<std::intptr_t>(record + offset); };
  if (dynamic_cast<const CMsgEffect*>(to)) {
    if (id == CMsgEffect::kMsgStart) return {at(0), 0, v3, v4};  // no files: the small world has none
    if (id == CMsgEffect::kMsgDigit || id == CMsgEffect::kMsgFlyTo) return {at(0), v2, v3, v4};
  } else if (dynamic_cast<const CArrowEffect*>(to)) {
    if (id == CArrowEffect::kMsgAtActor) return {at(0), v2, at(16), v4};
    if (id == CArrowEffect::kMsgAtGround) return {at(0), at(16), at(32), v4};
  } else if (dynamic_cast<const CMandraAttackEffect*>(to)) {
    if (id == CMandraAttackEffect::kMsgStart) return {v2, at(0), v3, v4};
  } else if (dynamic_cast<const CDummyEffectLauncher*>(to)) {
    if (id == CDummyEffectLauncher::kMsgStart) return {at(0), v2, v3, v4};
  }
  return {v2, v3, v4, 0};
}

bool Finite(const Vector3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  SmallWorld& w = World();
  ResetStateGlobals();
  ResetActorGlobals();
  g_clientState.m_accountId = 7000;

  auto actorOwned = std::make_unique<CGameActor>();
  CGameActor* actor = actorOwned.get();
  actor->m_actorId = 6000;
  w.world.AddActor(std::move(actorOwned));
  // The local player (the account's id), which also takes every message the plain actor takes.
  auto playerOwned = std::make_unique<CPlayer>();
  CPlayer* player = playerOwned.get();
  w.game.player = playerOwned.get();
  w.world.AddActor(std::move(playerOwned));
  auto itemOwned = std::make_unique<CItem>();
  CItem* item = itemOwned.get();
  w.world.AddObject(std::move(itemOwned));
  auto markerOwned = std::make_unique<CMousePointer>();
  CMousePointer* marker = markerOwned.get();
  w.world.AddObject(std::move(markerOwned));
  auto soundOwned = std::make_unique<CSoundMaker>();
  CSoundMaker* source = soundOwned.get();
  w.world.AddObject(std::move(soundOwned));
  auto corpseOwned = std::make_unique<CCorpse>();
  CCorpse* corpse = corpseOwned.get();
  w.world.AddObject(std::move(corpseOwned));
  // A player character takes every message the plain actor takes.
  auto pcOwned = std::make_unique<CPc>();
  CPc* pc = pcOwned.get();
  pc->m_actorId = 6002;
  w.world.AddActor(std::move(pcOwned));
  auto npcOwned = std::make_unique<CNpc>();
  CNpc* npc = npcOwned.get();
  npc->m_actorId = 6001;
  w.world.AddActor(std::move(npcOwned));
  // The small objects, attached or started as their creators do.
  auto sprite = std::make_unique<CMsgEffect>();
  actor->m_attached.push_back(sprite.get());
  sprite->SendMsg(actor, CMsgEffect::kMsgAttach, 0, 0, 0, 0);
  CGameObject* smalls[] = {npc,
                           w.world.AddObject(std::move(sprite)),
                           w.world.AddObject(std::make_unique<CArrowEffect>()),
                           w.world.AddObject(std::make_unique<CMandraAttackEffect>()),
                           w.world.AddObject(std::make_unique<CGroundScope>()),
                           w.world.AddObject(std::make_unique<CDummyEffectLauncher>()),
                           w.world.AddObject(std::make_unique<CEffectMaker>())};
  CGameObject* targets[] = {actor, item, marker, source, corpse};
  // The skill units, in the world's skill-object list as the appear handlers put them.
  auto unitOwned = std::make_unique<CSkill>(8000);
  CSkill* unit = unitOwned.get();
  w.world.AddSkillObject(std::move(unitOwned));
  auto graffitiOwned = std::make_unique<CGraffiSkill>();
  CGraffiSkill* graffiti = graffitiOwned.get();
  w.world.AddSkillObject(std::move(graffitiOwned));
  CGameObject* units[] = {unit, graffiti};

  // The record buffer, aligned for every record, its last byte a terminating zero for texts.
  alignas(16) std::uint8_t record[kRecordBytes + 1];
  for (std::size_t at = 0; at + kCommandBytes <= size; at += kCommandBytes) {
    const std::uint8_t* c = data + at;
    const std::int64_t id = Read<std::int64_t>(c);
    const std::int64_t v2 = Read<std::int32_t>(c + 8), v3 = Read<std::int32_t>(c + 12),
                       v4 = Read<std::int32_t>(c + 16);
    const std::uint8_t which = c[20], tick = c[21];
    std::memcpy(record, c + 22, kRecordBytes);
    record[kRecordBytes] = 0;
    // Bit 0x40 picks the NPC or a small object, with bit 0x20 a skill unit, the other bits which.
    CGameObject* to =
        (which & 0x40) ? ((which & 0x20) ? units[which % 2] : smalls[which % 7]) : targets[which % 5];
    const bool isUnit = to == unit || to == graffiti;
    if (to != npc && !isUnit && (which & 0x40)) {
      if (dynamic_cast<CEffectMaker*>(to) && id == CEffectMaker::kMsgStart) {
        WorldEffectSource e;
        e.position = Vector3{Read<float>(record), Read<float>(record + 4), Read<float>(record + 8)};
        e.effectId = Read<std::int32_t>(record + 12);
        e.emitSpeed = Read<float>(record + 16);
        for (int k = 0; k < 4; ++k) e.param[k] = Read<float>(record + 20 + 4 * k);
        to->SendMsg(nullptr, id, reinterpret_cast<std::intptr_t>(&e), 0, 0, 0);
      } else {
        const SmallArgs a = SmallObjectArgs(to, id, record, v2, v3, v4);
        to->SendMsg(nullptr, id, a.a1, a.a2, a.a3, a.a4);
      }
    } else if (to == source && id == CSoundMaker::kMsgStart) {
      WorldSoundSource s;
      s.waveName.assign(reinterpret_cast<const char*>(record),
                        strnlen(reinterpret_cast<const char*>(record), 80));
      s.position = Vector3{Read<float>(record + 80), Read<float>(record + 84), Read<float>(record + 88)};
      s.volume = Read<float>(record + 92);
      s.width = Read<std::int32_t>(record + 96);
      s.height = Read<std::int32_t>(record + 100);
      s.range = Read<float>(record + 104);
      s.cycle = Read<float>(record + 108);
      source->SendMsg(nullptr, id, reinterpret_cast<std::intptr_t>(&s), 0, 0, 0);
    } else {
      if (id >= 0 && id <= kActorMsgLast) ClearAddresses(static_cast<int>(id), record);
      // The value ids (effect ids, cells, times) may take the second value as their first too.
      // The skill units' appear record and the graffiti text are addresses too.
      const bool unitAddress = isUnit && (id == CSkill::kMsgAppear || id == CGraffiSkill::kMsgText);
      const std::int64_t v1 =
          (which & 0x80) && !TakesAddress(id) && !unitAddress ? v2 : reinterpret_cast<std::intptr_t>(record);
      to->SendMsg(nullptr, id, v1, v2, v3, v4);
      if (to == actor) {
        std::memcpy(record, c + 22, kRecordBytes);
        if (id >= 0 && id <= kActorMsgLast) ClearAddresses(static_cast<int>(id), record);
        pc->SendMsg(nullptr, id, v1, v2, v3, v4);
        std::memcpy(record, c + 22, kRecordBytes);
        if (id >= 0 && id <= kActorMsgLast) ClearAddresses(static_cast<int>(id), record);
        // The skill record of message 103 travels in the second value.
        const std::int64_t p2 = id == CPlayer::kMsgSkillOnUnit ? reinterpret_cast<std::intptr_t>(record) : v2;
        player->SendMsg(nullptr, id, v1, p2, v3, v4);
      }
    }
    w.clock.Advance(tick);
    // A countdown above 0 counts down a tick and hides the marker at 0; one at or below 0 (a negative
    // count is kept as given) is no countdown.
    const std::int32_t countdown = marker->m_cursorCountdown;
    for (CGameObject* o : targets) o->OnProcess();
    for (CGameObject* o : smalls) o->OnProcess();
    for (CGameObject* o : units) o->OnProcess();
    pc->OnProcess();
    player->OnProcess();
    FUZZ_CHECK(pc->m_state >= 0 && pc->m_state <= 60);
    FUZZ_CHECK(player->m_state >= 0 && player->m_state <= 60);
    FUZZ_CHECK(npc->m_state >= -1 && npc->m_state <= 60);
    FUZZ_CHECK(actor->m_state >= 0 && actor->m_state <= 60);
    FUZZ_CHECK(item->m_curFrame == 0);
    FUZZ_CHECK(countdown > 0 ? marker->m_cursorCountdown == countdown - 1
                             : marker->m_cursorCountdown == countdown);
    if (countdown == 1) FUZZ_CHECK(!marker->m_isVisible);
  }
  FUZZ_CHECK(Finite(item->m_pos));
  FUZZ_CHECK(Finite(actor->m_pos));
  FUZZ_CHECK(Finite(pc->m_pos));
  FUZZ_CHECK(Finite(unit->m_pos));
  FUZZ_CHECK(std::strlen(graffiti->Text()) < CGraffiSkill::kMaxTextBytes);
  w.game.player = nullptr;
  w.world.ClearObjects();
  g_texMgr.ReleaseAll();  // the graffiti's glyph sheet (a stand-in: the small world has no files)
  w.effects.made.clear();
  w.effects.log->clear();
  w.sound.waves.clear();
  w.errors.texts.clear();
  w.game.messages.clear();
  return true;
}

namespace {

void AddCommand(FuzzInput& seed, std::int64_t id, int which, const void* rec, std::size_t recSize,
                std::int32_t v2 = 0, std::int32_t v3 = 0, std::int32_t v4 = 0, std::uint8_t tick = 16) {
  std::uint8_t c[kCommandBytes] = {};
  std::memcpy(c, &id, 8);
  std::memcpy(c + 8, &v2, 4);
  std::memcpy(c + 12, &v3, 4);
  std::memcpy(c + 16, &v4, 4);
  c[20] = static_cast<std::uint8_t>(which);
  c[21] = tick;
  if (rec) std::memcpy(c + 22, rec, std::min(recSize, kRecordBytes));
  seed.insert(seed.end(), c, c + kCommandBytes);
}

}  // namespace

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  // An actor appears moving, changes its words, slides, is knocked back and leaves.
  FuzzInput actor;
  ActorMoveAppearRecord moving;
  moving.actorId = 6000;
  moving.job = 1002;
  moving.startX = moving.startY = 5;
  moving.startSubX = moving.startSubY = 8;
  moving.destX = 9;
  moving.destY = 5;
  moving.speed = 150;
  AddCommand(actor, kActorMsgMoveNew, 0, &moving, sizeof moving);
  StatusWordsRecord words{2, 0x44, 0x83, 1};
  AddCommand(actor, kActorMsgStatusWords, 0, &words, sizeof words);
  StatusWordsRecord clear{0, 0, 0, 1};
  AddCommand(actor, kActorMsgStatusWords, 0, &clear, sizeof clear);
  AddCommand(actor, kActorMsgSlide, 0x82, nullptr, 0, 7, 0, 0);
  AddCommand(actor, kActorMsgKnockBack, 0x82, nullptr, 0, 3, 0, 0);
  AddCommand(actor, (std::int64_t{1} << 32) | kActorMsgMove, 0, &moving, sizeof moving);
  AddCommand(actor, kActorMsgRemove, 0, nullptr, 0);
  seeds.push_back(actor);

  // A standing actor, a stand-up, a cell jump.
  FuzzInput standing;
  ActorStandRecord stand;
  stand.actorId = 6000;
  stand.job = 722;
  stand.cellX = 4;
  stand.cellY = 6;
  stand.headTop = 0x12;
  stand.headMid = 0x3456;
  AddCommand(standing, kActorMsgStandNew, 0, &stand, sizeof stand, 2);
  AddCommand(standing, kActorMsgStandKnown, 0, &stand, sizeof stand);
  AddCommand(standing, kActorMsgStandUp, 0, nullptr, 0);
  AddCommand(standing, kActorMsgCellJump, 0x82, nullptr, 0, 3, 0, 0);
  seeds.push_back(standing);

  // A dropped item, the marker placed and counted down, a sound source near the player, a corpse.
  FuzzInput objects;
  ItemAppearRecord drop;
  std::memcpy(drop.itemIdText, "501", 3);
  drop.objectId = 77;
  drop.cellX = drop.cellY = 10;
  drop.falling = 1;
  AddCommand(objects, CItem::kMsgSetUp, 1, &drop, sizeof drop, 0, 0, 0, 200);
  const float at[2] = {1.0f, 2.0f};
  AddCommand(objects, CMousePointer::kMsgPlace, 2, at, sizeof at, 1);
  AddCommand(objects, CMousePointer::kMsgCountdown, 0x84, nullptr, 0, 3);
  std::uint8_t wave[112] = {};
  std::memcpy(wave, "river.wav", 9);
  const float volume = 1.0f, range = 20.0f, cycle = 0.0f;
  const std::int32_t width = 0, height = 6;
  std::memcpy(wave + 92, &volume, 4);
  std::memcpy(wave + 96, &width, 4);
  std::memcpy(wave + 100, &height, 4);
  std::memcpy(wave + 104, &range, 4);
  std::memcpy(wave + 108, &cycle, 4);
  AddCommand(objects, CSoundMaker::kMsgStart, 3, wave, sizeof wave);
  AddCommand(objects, 4, 4, nullptr, 0, 0, 0, 0, 255);
  seeds.push_back(objects);

  // An NPC with a gauge, attached sprites on the actor, a sprite, an arrow, a root attack, a scope, a
  // launcher and an effect source started as their creators start them.
  FuzzInput smallObjects;
  ActorStandRecord npcStand;
  npcStand.actorId = 6001;
  npcStand.job = 45;
  npcStand.areaX = 4;
  npcStand.areaY = 20;
  AddCommand(smallObjects, kActorMsgStandNew, 0x46, &npcStand, sizeof npcStand);
  AddCommand(smallObjects, CNpc::kMsgGauge, 0xC4, nullptr, 0, 50, 100);
  AddCommand(smallObjects, 56, 0, nullptr, 0);
  AddCommand(smallObjects, 51, 0, nullptr, 0);
  AddCommand(smallObjects, 127, 0x82, nullptr, 0, 10, 20, 30);
  const float point[12] = {1.0f, -2.0f, 3.0f, 0.0f, 20.0f, 0.0f, 5.0f, 0.0f, 2.0f};
  AddCommand(smallObjects, CMsgEffect::kMsgKind, 0x47, nullptr, 0, 6000, 18);
  AddCommand(smallObjects, CMsgEffect::kMsgFlyTo, 0x47, point, sizeof point);
  AddCommand(smallObjects, CArrowEffect::kMsgAtGround, 0x48, point, sizeof point);
  AddCommand(smallObjects, CMandraAttackEffect::kMsgStart, 0x49, point, sizeof point, 6000, 1068);
  AddCommand(smallObjects, CGroundScope::kMsgSkill, 0x4A, nullptr, 0, 85);
  AddCommand(smallObjects, CDummyEffectLauncher::kMsgStart, 0x4B, point, sizeof point, 9, 5);
  const float source[9] = {0.0f, 0.0f, 0.0f, 0.0f, 30.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  AddCommand(smallObjects, CEffectMaker::kMsgStart, 0x4C, source, sizeof source);
  seeds.push_back(smallObjects);

  // Combat: a multi-hit attack with a second hand, skill hits with repeats and a combo, ground skills,
  // statuses and the aura, a death reported while hits are queued; the ticks deliver the hits.
  FuzzInput combat;
  AttackRecord attack;
  attack.damage = 2000000000;
  attack.secondDamage = 2000000000;
  attack.actionType = 8;
  attack.targetId = 6002;
  attack.hitCount = 3;
  attack.damageMs = 500;
  AddCommand(combat, 11, 0, &attack, sizeof attack);
  attack.targetId = 7000;
  attack.actionType = 10;
  AddCommand(combat, 11, 0, &attack, sizeof attack);
  SkillHitRecord skill;
  skill.skillId = 136;
  skill.damage = -2147483647 - 1;
  skill.actionType = 8;
  skill.targetId = 6002;
  skill.hitCount = 9;
  AddCommand(combat, 37, 0, &skill, sizeof skill);
  skill.skillId = 273;
  AddCommand(combat, 37, 0, &skill, sizeof skill);
  GroundSkillRecord ground;
  ground.skillId = 2447;
  ground.cellX = 5;
  ground.cellY = 6;
  AddCommand(combat, 38, 0, &ground, sizeof ground);
  AddCommand(combat, 110, 0, nullptr, 0, 363, 1, 6);
  AddCommand(combat, 110, 0, nullptr, 0, 613, 0, 0);
  AddCommand(combat, 125, 0, nullptr, 0);
  AddCommand(combat, 88, 0, nullptr, 0, 1234567, -1, 22);
  AddCommand(combat, 28, 0, nullptr, 0, 0, 0, 0, 200);
  AddCommand(combat, 12, 0, nullptr, 0, 0, 0, 0, 255);
  seeds.push_back(combat);

  // A skill unit appears with the largest grid, ticks, hits the actor with more hits than any, is set
  // off and revealed; a graffiti unit gets its id and a text longer than its array.
  FuzzInput units;
  SkillObjectInfo info;
  info.objectId = 8000;
  info.ownerId = 7000;
  info.unitId = 248;
  info.cellX = info.cellY = 10;
  info.range = 0x7FFFFFFF;
  AddCommand(units, CSkill::kMsgAppear, 0x60, &info, sizeof info);
  AddCommand(units, 0, 0x60, nullptr, 0, 0, 0, 0, 255);
  SkillHitRecord unitHit;
  unitHit.skillId = 89;
  unitHit.damage = 2147483647;
  unitHit.targetId = 6000;
  unitHit.hitCount = 1000;
  AddCommand(units, CSkill::kMsgUnitHit, 0x60, &unitHit, sizeof unitHit);
  AddCommand(units, CSkill::kMsgChangeUnit, 0xE0, nullptr, 0, 140);
  AddCommand(units, CSkill::kMsgReveal, 0x60, nullptr, 0);
  AddCommand(units, CSkill::kMsgBalloon, 0x60, "trap", 5);
  AddCommand(units, CGraffiSkill::kMsgObjectId, 0xE1, nullptr, 0, 8001);
  std::uint8_t letters[kRecordBytes];
  std::memset(letters, 'W', sizeof letters);
  AddCommand(units, CGraffiSkill::kMsgText, 0x61, letters, sizeof letters, 10, 10);
  seeds.push_back(units);
}
