// The ground skill packet and the skill objects. A skill aimed at a cell (0x0117) gives the caster the
// cell, announces the skill and plays the ground effects of a short list of skills there; a monster
// caster only plays its skill action. Skill objects (traps, walls, songs, fields, graffiti) appear
// through four packets that make or refresh a CSkill (a CGraffiSkill for graffiti) in the world's
// lists, and take a state change or a text through two more. The game mode keeps the ids of the
// objects shown to the player in m_visibleSkillObjects.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "actor/GraffiSkill.h"
#include "actor/Skill.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "world/World.h"

namespace {

constexpr int kGroundMsgCast = 38;
constexpr int kGroundMsgShout = 86, kGroundMsgShake = 122;
constexpr int kObjectMsgText = 7, kObjectMsgAppear = 45, kObjectMsgReveal = 119;
constexpr int kGroundWaveFar = 250, kGroundWaveNear = 40;
constexpr float kGroundArrowSpeed = 18.0f;
constexpr int kGraffitiKind = 176;
// The text of the graffiti packets: 0x01C9's 80-byte field, and the tails of 0x08C7 and 0x099F.
constexpr int kFieldTextAt = 17, kFieldTextBytes = 80;
constexpr int kRangeTextAt = 19, kWideTextAt = 22;
constexpr int kObjectTextAt = 6, kObjectTextBytes = 21;

void PlayGroundWave(const char* wave) {
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(wave, 0.0f, 0.0f, 0.0f, kGroundWaveFar, kGroundWaveNear, 1.0f);
}

// The kinds a new skill object may be made for.
bool IsSkillObjectKind(std::int64_t kind) {
  return (kind >= 45 && kind <= 999) || (kind >= 1001 && kind <= 3998) || (kind >= 20021 && kind <= 31999);
}

ISkillEffect* StartGroundEffect(CAbleToMakeEffect* actor, int effectId) {
  return actor ? actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) : nullptr;
}

}  // namespace

void CGameMode::OnGroundSkill(const PacketView& packet) {
  GroundSkillRecord info;
  info.skillId = packet.U16(2);
  info.spare = packet.I32(14);
  info.cellX = packet.I16(10);
  info.cellY = packet.I16(12);
  info.level = packet.I16(8);
  const std::uint32_t sourceId = packet.U32(4);
  // 1. The caster takes the cell.
  CAbleToMakeEffect* source = FindSkillActor(sourceId);
  if (source) SendActorMsg(source, kGroundMsgCast, reinterpret_cast<std::intptr_t>(&info));
  // 2. A monster only plays its action.
  if (CClientState::IsMonsterActor(dynamic_cast<IStateActor*>(source))) {
    SetMonsterSkillAction(source, info.skillId);
    if (info.skillId == 712) StartGroundEffect(source, 409);
    return;
  }
  // 3. The shout, then the skill's ground effects at the cell's centre.
  SendMsg(kGroundMsgShout, info.skillId, reinterpret_cast<std::intptr_t>(static_cast<CGameObject*>(source)),
          info.level);
  Vector3 at;
  CellToWorld(info.cellX, info.cellY, at.x, at.z);
  at.y = GroundHeight(at.x, at.z);
  auto ground = [this, &at](int effect, int frames) { LaunchEffectAt(at, effect, frames); };
  switch (info.skillId) {
    case 47: {
      if (!source) break;
      const Vector3 from = source->m_pos;
      ShootArrowToGround(from, from, kGroundArrowSpeed);
      static constexpr int kAround[8][2] = {{1, 0},  {1, 1},   {1, -1}, {-1, 0},
                                            {-1, 1}, {-1, -1}, {0, 1},  {0, -1}};
      const C3dAttr* attr = m_world ? m_world->attr : nullptr;
      for (const auto& d : kAround) {
        const int x = info.cellX + d[0], y = info.cellY + d[1];
        if (!attr || x < 0 || y < 0 || x >= attr->width || y >= attr->height) continue;
        Vector3 to;
        CellToWorld(x, y, to.x, to.z);
        to.y = GroundHeight(to.x, to.z);
        ShootArrowToGround(from, to, kGroundArrowSpeed);
      }
      break;
    }
    case 362:
      PlayGroundWave("effect\\\xB9\xD9\xBD\xC7\xB8\xAE\xC4\xAB.wav");  // "effect\바실리카.wav"
      break;
    case 369:
      PlayGroundWave("effect\\\xB0\xA1\xBD\xBA\xC6\xE7.wav");  // "effect\가스펠.wav"
      break;
    case 541:
      ground(622, 200);
      break;
    case 736:
    case 2449:
      PlayGroundWave(
          "effect\\S\xBB\xE7\xC0\xCC\xC5\xB1\xBF\xFE\xC0\xCC\xBA\xEA.wav");  // "effect\S사이킥웨이브.wav"
      StartGroundEffect(source, 886);
      ground(922, 150);
      break;
    case 739:
    case 2450: {
      StartGroundEffect(source, 886);
      PlayGroundWave("effect\\S\xC5\xAC\xB6\xF3\xBF\xEC\xB5\xE5\xC5\xB3.wav");  // "effect\S클라우드킬.wav"
      static constexpr float kSteps[] = {-10.0f, -6.0f, -2.0f, 2.0f, 6.0f, 10.0f};
      for (float dz : kSteps)
        for (float dx : kSteps) LaunchEffectAt(Vector3(at.x + dx, at.y, at.z + dz), 924, 400);
      break;
    }
    case 2301:
      PlayGroundWave("effect\\chaospanic.wav");
      break;
    case 2302:
      PlayGroundWave("effect\\maelstrom.wav");
      break;
    case 2303:
      PlayGroundWave("effect\\bloodylust.wav");
      break;
    case 2317:
      StartGroundEffect(source, 886);
      for (int i = 0; i < 3; ++i) ground(366, 210);
      PlayGroundWave("effect\\LG_OVERBRAND.wav");
      break;
    case 2417:
      if (ISkillEffect* effect = StartGroundEffect(source, 863))
        effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&at));
      SendMsg(kGroundMsgShake, 0);
      PlayGroundWave("effect\\invisibility.wav");
      break;
    case 2422:
      PlayGroundWave(
          "effect\\\xBE\xC8\xBD\xC4\xC0\xC7\xC0\xDA\xC0\xE5\xB0\xA1.wav");  // "effect\안식의자장가.wav"
      if (ISkillEffect* effect = StartGroundEffect(source, 858))
        effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&at));
      break;
    case 2446:
      PlayGroundWave("effect\\G\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.wav");  // "effect\G가시나무덫.wav"
      StartGroundEffect(source, 886);
      ground(927, 150);
      break;
    case 2483:
      PlayGroundWave("effect\\G\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.wav");  // "effect\G가시나무덫.wav"
      ground(915, 150);
      break;
    case 2518:
      StartGroundEffect(source, 886);
      ground(886, 300);
      ground(885, 200);
      ground(899, 999);
      PlayGroundWave("effect\\SR_RIDEINLIGHTNING.wav");
      break;
    default:
      break;
  }
}

// ---- Skill objects ----

void CGameMode::AppearSkillObject(const SkillObjectInfo& info, bool storeCreator, std::uint32_t makeId) {
  if (!m_world) return;
  const auto id = static_cast<std::uint32_t>(info.objectId);
  // The visible list: a shown object's id is added; a hidden one of another creator's is taken out.
  const bool ownObject =
      static_cast<std::uint32_t>(info.ownerId) == static_cast<std::uint32_t>(g_clientState.m_accountId);
  if (info.shown) {
    if (m_visibleSkillObjects.size() >= kMaxVisibleSkillObjects) {
      Trace("skill objects: the visible list is full, its oldest id " +
            std::to_string(m_visibleSkillObjects.front()) + " goes");
      m_visibleSkillObjects.erase(m_visibleSkillObjects.begin());
    }
    m_visibleSkillObjects.push_back(id);
  } else if (!ownObject) {
    const auto it = std::find(m_visibleSkillObjects.begin(), m_visibleSkillObjects.end(), id);
    if (it != m_visibleSkillObjects.end()) m_visibleSkillObjects.erase(it);
  }
  CGameObject* object = m_world->GetSkillObject(id);
  // Shown again while its removal waits for its queued hits: the object stays.
  if (object) m_world->CancelSkillRemoval(id);
  if (!object && IsSkillObjectKind(info.unitId))
    object = m_world->AddSkillObject(std::make_unique<CSkill>(makeId));
  if (!object) return;
  if (storeCreator) {
    if (auto* skill = dynamic_cast<CSkill*>(object))
      skill->m_ownerId = static_cast<std::uint32_t>(info.ownerId);
  }
  SendActorMsg(object, kObjectMsgAppear, reinterpret_cast<std::intptr_t>(&info));
}

void CGameMode::AppearGraffiti(std::uint32_t objectId, const std::string& text, int cellX, int cellY) {
  if (!m_world) return;
  // An id already shown (the appear sent again) keeps its object: a second one would stay drawn on the
  // ground after the removal of the id takes the first.
  if (m_world->GetSkillObject(objectId)) {
    m_world->CancelSkillRemoval(objectId);
    Trace("graffiti: object " + std::to_string(objectId) + " appears again; kept as it is");
    return;
  }
  CGameObject* object = m_world->AddSkillObject(std::make_unique<CGraffiSkill>());
  if (!object) return;
  SendActorMsg(object, CGraffiSkill::kMsgObjectId, objectId);
  // The object reads its own copy of the text, never the packet buffer.
  SendActorMsg(object, CGraffiSkill::kMsgText, reinterpret_cast<std::intptr_t>(text.c_str()), cellX, cellY,
               static_cast<std::int64_t>(text.size()));
}

namespace {

SkillObjectInfo ReadObjectHead(const PacketView& p, int at) {
  SkillObjectInfo info;
  info.objectId = p.I32(at);
  info.ownerId = p.I32(at + 4);
  info.cellX = p.I16(at + 8);
  info.cellY = p.I16(at + 10);
  return info;
}

}  // namespace

void CGameMode::OnSkillObjectAppear(const PacketView& packet) {
  SkillObjectInfo info = ReadObjectHead(packet, 2);
  info.unitId = packet.U8(14);
  info.shown = 1;
  AppearSkillObject(info, true, static_cast<std::uint32_t>(info.objectId));
}

void CGameMode::OnSkillObjectAppearText(const PacketView& packet) {
  SkillObjectInfo info = ReadObjectHead(packet, 2);
  info.unitId = packet.U8(14);
  info.shown = 1;
  if (packet.U8(16) == 1) {
    AppearGraffiti(static_cast<std::uint32_t>(info.objectId), packet.Text(kFieldTextAt, kFieldTextBytes),
                   info.cellX, info.cellY);
    return;
  }
  AppearSkillObject(info, false, 0);
}

void CGameMode::OnSkillObjectAppearRange(const PacketView& packet) {
  SkillObjectInfo info = ReadObjectHead(packet, 4);
  info.unitId = packet.U8(16);
  info.range = static_cast<std::int8_t>(packet.U8(17));
  info.shown = packet.U8(18);
  if (info.unitId == kGraffitiKind) {
    if (packet.Length() > kRangeTextAt)
      AppearGraffiti(static_cast<std::uint32_t>(info.objectId),
                     packet.Text(kRangeTextAt, packet.Length() - kRangeTextAt), info.cellX, info.cellY);
    return;
  }
  AppearSkillObject(info, true, static_cast<std::uint32_t>(info.objectId));
}

void CGameMode::OnSkillObjectAppearWide(const PacketView& packet) {
  SkillObjectInfo info = ReadObjectHead(packet, 4);
  const std::uint32_t kind = packet.U32(16);
  info.unitId = static_cast<std::int32_t>(kind);
  info.range = static_cast<std::int8_t>(packet.U8(20));
  info.shown = packet.U8(21);
  if (kind == kGraffitiKind) {
    if (packet.Length() > kWideTextAt)
      AppearGraffiti(static_cast<std::uint32_t>(info.objectId),
                     packet.Text(kWideTextAt, packet.Length() - kWideTextAt), info.cellX, info.cellY);
    return;
  }
  AppearSkillObject(info, true, static_cast<std::uint32_t>(info.objectId));
}

void CGameMode::OnSkillObjectChange(const PacketView& packet) {
  if (!m_world) return;
  auto* object = dynamic_cast<CGameActor*>(m_world->GetSkillObject(packet.U32(2)));
  if (!object) return;
  const int kind = object->GetDisplayJob();
  if (kind >= 139 && kind <= 153) SendActorMsg(object, kObjectMsgReveal);
}

void CGameMode::OnSkillObjectText(const PacketView& packet) {
  if (!m_world) return;
  CGameObject* object = m_world->GetSkillObject(packet.U32(2));
  if (!object) return;
  // The 21 bytes, terminated.
  const std::string text = packet.Text(kObjectTextAt, kObjectTextBytes);
  SendActorMsg(object, kObjectMsgText, reinterpret_cast<std::intptr_t>(text.c_str()));
}

// ---- Install ----

void InstallGroundSkillHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0117, GameHandler<&CGameMode::OnGroundSkill>},
      {0x011F, GameHandler<&CGameMode::OnSkillObjectAppear>},
      {0x01C9, GameHandler<&CGameMode::OnSkillObjectAppearText>},
      {0x08C7, GameHandler<&CGameMode::OnSkillObjectAppearRange>},
      {0x099F, GameHandler<&CGameMode::OnSkillObjectAppearWide>},
      {0x01AC, GameHandler<&CGameMode::OnSkillObjectChange>},
      {0x0191, GameHandler<&CGameMode::OnSkillObjectText>},
  };
  InstallGameHandlers(kEntries);
}
