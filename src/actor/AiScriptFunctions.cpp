#include "actor/AiScriptFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <lua.hpp>
#include <optional>
#include <utility>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "core/WindowMessages.h"
#include "math/Vector3.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "state/SkillEntry.h"
#include "state/SkillQueries.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr int kPacketCompanionMove = 0x0232;
constexpr int kPacketCompanionAttack = 0x0233;
constexpr int kPacketCompanionReturn = 0x0234;
constexpr int kMaxMoveCells = 24;

// An actor id: the number truncated toward zero, its low 32 bits; none when not a finite number.
std::optional<std::uint32_t> AiIdArg(lua_State* L, int i) {
  if (!lua_isnumber(L, i)) return std::nullopt;
  const double v = lua_tonumber(L, i);
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) return std::nullopt;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}
// Any other number: truncated toward zero, within the signed 32-bit range.
std::optional<std::int32_t> AiIntArg(lua_State* L, int i) {
  if (!lua_isnumber(L, i)) return std::nullopt;
  const double v = std::trunc(lua_tonumber(L, i));
  if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

CGameActor* AiWorldActor(std::uint32_t id) {
  CWorld* world = GameModeLink().GetWorld();
  return world ? dynamic_cast<CGameActor*>(world->GetActor(id)) : nullptr;
}

// The player's companion index of an id: 0 the homunculus, 1 the mercenary, -1 neither.
int AiCompanionIndex(std::uint32_t id) {
  const auto i = static_cast<int>(id);
  if (g_clientState.IsMyHomunculus(i)) return 0;
  if (g_clientState.IsMyMercenary(i)) return 1;
  return -1;
}

void AiSend(std::uint8_t* packet, int length) {
  CVelConnection* connection = CVelConnection::GetInstance();
  const int id = packet[0] | packet[1] << 8;
  if (!connection || CConnection::GetPacketSize(id) != length) return;
  connection->Send(length, packet);
}

void AiPutU32(std::uint8_t* at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

bool AiHidden(const CGameActor& a) {
  return IsOptionHidden(a.m_option) != 0;
}

int AiGetActors(lua_State* L) {
  lua_newtable(L);
  int n = 0;
  if (CWorld* world = GameModeLink().GetWorld()) {
    for (CGameObject* o : world->Actors()) {
      lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::int32_t>(o->GetServerId())));
      lua_rawseti(L, -2, ++n);
    }
  }
  lua_pushnumber(L, static_cast<lua_Number>(g_clientState.m_accountId));
  lua_rawseti(L, -2, ++n);
  return 1;
}

int AiGetTick(lua_State* L) {
  lua_pushnumber(L, static_cast<lua_Number>(plat::TimeGetTime()));
  return 1;
}

int AiTrace(lua_State*) {
  return 0;
}

int AiTraceValue(lua_State* L) {
  const char* text = lua_tostring(L, 1);
  if (!text) return 0;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), 0xFFFF, 4, 0);
  lua_pushstring(L, text);
  return 1;
}

int AiFetchMsg(lua_State* L, bool reserved) {
  const auto id = AiIdArg(L, 1);
  if (!id) return 0;
  const int index = AiCompanionIndex(*id);
  CGameActor* companion = index < 0 ? nullptr : AiWorldActor(*id);
  if (!companion) return 0;
  AiCommand* record = reserved ? companion->GetAiResMsg(index) : companion->GetAiMsg(index);
  if (!record) return 0;
  AiCommand copy = *record;
  const std::int32_t* a = copy.args;
  lua_newtable(L);
  const auto put = [L](int at, std::int32_t v) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
    lua_rawseti(L, -2, at);
  };
  put(1, copy.type);
  switch (copy.type) {
    case 1:
    case 4:
    case 5:
      put(2, a[0]), put(3, a[1]);
      break;
    case 3:
      put(2, a[4]);
      break;
    case 7:
      put(2, a[2]), put(3, a[3]), put(4, a[4]);
      break;
    case 8:
      put(2, a[2]), put(3, a[3]), put(4, a[0]), put(5, a[1]);
      break;
    default:
      break;
  }
  copy.type = 0;
  if (reserved)
    companion->SetAiResMsg(copy, index);
  else
    companion->SetAiMsg(copy, index);
  return 1;
}
int AiGetMsg(lua_State* L) {
  return AiFetchMsg(L, false);
}
int AiGetResMsg(lua_State* L) {
  return AiFetchMsg(L, true);
}

int AiMove(lua_State* L) {
  const auto id = AiIdArg(L, 1);
  const auto x = AiIntArg(L, 2), y = AiIntArg(L, 3);
  if (!id || !x || !y || AiCompanionIndex(*id) < 0) return 0;
  CGameActor* companion = AiWorldActor(*id);
  if (!companion) return 0;
  int cellX = *x, cellY = *y;
  IGameModeLink& mode = GameModeLink();
  if (!mode.IsWalkableCell(cellX, cellY) && !mode.FindReachableCell(cellX, cellY)) return 0;
  int cx = 0, cy = 0;
  mode.WorldToCell(companion->m_pos.x, companion->m_pos.z, cx, cy);
  const std::int64_t far = std::llabs(std::int64_t{cellX} - cx) + std::llabs(std::int64_t{cellY} - cy);
  if (far > kMaxMoveCells) return 0;
  std::uint8_t p[9] = {kPacketCompanionMove & 0xFF, kPacketCompanionMove >> 8};
  AiPutU32(p + 2, *id);
  p[6] = static_cast<std::uint8_t>(cellX >> 2);
  p[7] = static_cast<std::uint8_t>(((cellX << 6) | ((cellY >> 4) & 0x3F)) & 0xFF);
  p[8] = static_cast<std::uint8_t>((cellY << 4) & 0xFF);
  AiSend(p, 9);
  return 0;
}

int AiMoveToOwner(lua_State* L) {
  const auto id = AiIdArg(L, 1);
  if (!id || AiCompanionIndex(*id) < 0 || !AiWorldActor(*id)) return 0;
  std::uint8_t p[6] = {kPacketCompanionReturn & 0xFF, kPacketCompanionReturn >> 8};
  AiPutU32(p + 2, *id);
  AiSend(p, 6);
  return 0;
}

int AiAttack(lua_State* L, int index) {
  const auto id = AiIdArg(L, 1);
  const auto target = AiIdArg(L, 2);
  if (!id || !target || AiCompanionIndex(*id) != index) return 0;
  if (AiCompanionIndex(*target) == 1 - index) return 0;
  CGameActor* companion = AiWorldActor(*id);
  CGameActor* victim = AiWorldActor(*target);
  if (!companion || !victim || AiHidden(*victim)) return 0;
  const std::uint32_t now = plat::TimeGetTime();
  unsigned& last = g_actorGlobals.CompanionLastAttack[index];
  // More than the delay must have passed since the last request (0: none yet). The time since is a
  // signed clock difference, so that neither the clock's wrap nor a last time near it holds the
  // attacks back for days.
  const std::int64_t delay = std::max(g_actorGlobals.CompanionAttackDelay[index], 0);
  if (last != 0 && static_cast<std::int32_t>(now - last) <= delay) return 0;
  std::uint8_t p[11] = {kPacketCompanionAttack & 0xFF, kPacketCompanionAttack >> 8};
  AiPutU32(p + 2, *id);
  AiPutU32(p + 6, *target);
  AiSend(p, 11);
  last = now == 0 ? 1 : now;
  return 0;
}
int AiAttackHomun(lua_State* L) {
  return AiAttack(L, 0);
}
int AiAttackMerc(lua_State* L) {
  return AiAttack(L, 1);
}

// ---- Reading actors: "GetV" and "IsMonster" ----

// What "GetV" reads of an actor: the world's player for the player's id, else the world's actor.
struct AiActorView {
  bool found = false;
  Vector3 pos;
  int state = 0;
  std::uint32_t targetId = 0;
  std::uint32_t option = 0;
  int displayJob = 0;
  bool isPlayer = false;
};

AiActorView AiViewOf(std::uint32_t id) {
  AiActorView v;
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return v;
  CGameObject* object = nullptr;
  if (world->player && id == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
    object = world->player;
    v.isPlayer = true;
  } else {
    object = world->GetActor(id);
  }
  if (!object) return v;
  v.found = true;
  if (auto* actor = dynamic_cast<CGameActor*>(object)) {
    v.pos = actor->m_pos;
    v.state = actor->m_state;
    v.targetId = actor->m_targetId;
    v.option = actor->m_option;
    v.displayJob = actor->GetDisplayJob();
  } else {
    // A player object that is no actor: its place, standing, the character's job.
    object->GetWorldPos(v.pos);
    v.displayJob = g_clientState.m_job;
  }
  return v;
}

bool AiHiddenOption(std::uint32_t option) {
  return IsOptionHidden(option) != 0;
}

std::uint32_t AiVariantCompanion(int index) {
  return static_cast<std::uint32_t>(index == 0 ? g_clientState.m_homunId : g_clientState.m_mercId);
}

// The range r, widened to the location radius of the actor the companion's Alt-click command targets.
int AiTargetRadius(std::uint32_t companionId, int range) {
  CGameActor* companion = AiWorldActor(companionId);
  if (!companion) return range;
  const AiCommand* command = companion->GetAiMsg(0);
  CGameActor* target = command ? AiWorldActor(static_cast<std::uint32_t>(command->args[4])) : nullptr;
  if (!target) return range;
  return std::max(range, target->GetLocationRadius());
}

// Moves an actor's cell toward the companion by the skill's range (or the commanded target's radius),
// onto a reachable cell, else onto the companion's own cell.
void AiAdjustCell(std::uint32_t companionId, std::uint32_t actorId, int& x, int& y, int skill, int level) {
  if (actorId == static_cast<std::uint32_t>(g_clientState.m_accountId) ||
      g_clientState.IsMyCompanion(static_cast<int>(actorId)))
    return;
  CGameActor* companion = AiWorldActor(companionId);
  if (!companion) return;
  IGameModeLink& mode = GameModeLink();
  int cx = 0, cy = 0;
  mode.WorldToCell(companion->m_pos.x, companion->m_pos.z, cx, cy);
  const int range = skill != 0 ? mode.GetSkillRange(skill, level) : 0;
  const int h = AiTargetRadius(companionId, range);
  if (h <= 0 || (x == cx && y == cy)) return;
  const float dx = static_cast<float>(cx - x), dy = static_cast<float>(cy - y);
  const float d = std::sqrt(dx * dx + dy * dy);
  // A radius from the scripts may be huge: the cell stays within the int's range.
  const auto toCell = [](float v) { return static_cast<int>(std::trunc(std::clamp(v, -1.0e9f, 1.0e9f))); };
  int nx = toCell(static_cast<float>(x) + static_cast<float>(h) * dx / d);
  int ny = toCell(static_cast<float>(y) + static_cast<float>(h) * dy / d);
  if (!mode.IsWalkableCell(nx, ny) && !mode.FindReachableCell(nx, ny)) {
    nx = cx;
    ny = cy;
  }
  x = nx;
  y = ny;
}

void AiPushInt(lua_State* L, std::int64_t v) {
  lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::int32_t>(v)));
}

int AiGetV(lua_State* L, int index) {
  const auto what = AiIntArg(L, 1);
  const auto id = AiIdArg(L, 2);
  if (!what || !id || *what < 0 || *what > 14) return 0;
  const bool homun = index == 0;
  const std::uint32_t companionId = AiVariantCompanion(index);
  // The third and fourth arguments of the skill values.
  const auto skillArgs = [L](std::optional<std::int32_t>& skill, std::optional<std::int32_t>& level) {
    skill = AiIntArg(L, 3);
    level = AiIntArg(L, 4);
  };
  switch (*what) {
    case 0:
      lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::uint32_t>(g_clientState.m_accountId)));
      return 1;
    case 1:
    case 13: {
      int skill = 0, level = 0;
      if (*what == 13) {
        std::optional<std::int32_t> s, l;
        skillArgs(s, l);
        if (!s || !l) return 0;
        skill = *s;
        level = *l;
      }
      const AiActorView v = AiViewOf(*id);
      if (!v.found || (!v.isPlayer && AiHiddenOption(v.option))) {
        AiPushInt(L, -1);
        AiPushInt(L, -1);
        return 2;
      }
      int x = 0, y = 0;
      GameModeLink().WorldToCell(v.pos.x, v.pos.z, x, y);
      AiAdjustCell(companionId, *id, x, y, skill, level);
      AiPushInt(L, x);
      AiPushInt(L, y);
      return 2;
    }
    case 2:
      AiPushInt(L, *id);
      return 1;
    case 3: {
      const AiActorView v = AiViewOf(*id);
      AiPushInt(L, v.found ? v.state : -1);
      return 1;
    }
    case 4: {
      const int range =
          homun ? g_clientState.m_homunValues.aiQueryValue : g_clientState.m_mercValues.aiQueryValue;
      AiPushInt(L, AiViewOf(*id).found && range != 0 ? range : -1);
      return 1;
    }
    case 5: {
      const AiActorView v = AiViewOf(*id);
      AiPushInt(L, !v.found || (!homun && v.state == kActorDead) ? -1 : std::int64_t{v.targetId});
      return 1;
    }
    case 6:
    case 14: {
      std::optional<std::int32_t> skill, level;
      skillArgs(skill, level);
      if (!skill || (*what == 14 && !level)) return 0;
      int range = 0;
      if (*what == 14) {
        range = GameModeLink().GetSkillRange(*skill, *level);
      } else {
        const SkillEntry entry = homun ? g_clientState.FindHomunSkill(static_cast<std::uint32_t>(*skill))
                                       : g_clientState.FindMercSkill(static_cast<std::uint32_t>(*skill));
        if (entry.valid == 0) {
          AiPushInt(L, 1);
          return 1;
        }
        range = entry.range;
      }
      AiPushInt(L, AiTargetRadius(companionId, range));
      return 1;
    }
    case 7: {
      if (!homun) return 0;
      const AiActorView v = AiViewOf(*id);
      AiPushInt(L, v.found ? v.displayJob % 6000 : -1);
      return 1;
    }
    case 8:
    case 9:
    case 10:
    case 11: {
      const int k = *what - 8;
      std::int32_t value = -1;
      if (*id == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
        const std::int32_t mine[4] = {g_clientState.m_hp, g_clientState.m_sp, g_clientState.m_maxHp,
                                      g_clientState.m_maxSp};
        value = mine[k];
      } else if (homun && g_clientState.IsMyHomunculus(static_cast<int>(*id))) {
        const HomunValues& h = g_clientState.m_homunValues;
        const std::int32_t values[4] = {h.hp, h.sp, h.maxHp, h.maxSp};
        value = values[k];
      } else if (!homun && g_clientState.IsMyMercenary(static_cast<int>(*id))) {
        const MercValues& m = g_clientState.m_mercValues;
        const std::int32_t values[4] = {m.hp, m.sp, m.maxHp, m.maxSp};
        value = values[k];
      }
      AiPushInt(L, value);
      return 1;
    }
    case 12: {
      if (homun) return 0;
      const AiActorView v = AiViewOf(*id);
      if (!v.found) {
        AiPushInt(L, -1);
      } else {
        AiPushInt(L, CClientState::IsCentredDirectionJob(v.displayJob) ? v.displayJob % 6017 + 1 : 1);
      }
      return 1;
    }
    default:
      return 0;
  }
}
int AiGetVHomun(lua_State* L) {
  return AiGetV(L, 0);
}
int AiGetVMerc(lua_State* L) {
  return AiGetV(L, 1);
}

// Whether the companion may fight the actor: a visible monster, or a visible player on a battle map
// outside the party, or on a guild-war map outside the own guild.
bool AiIsEnemy(const CGameActor& actor) {
  const int j = actor.GetDisplayJob();
  const bool monsterJob = (j > 1000 && j < 3999) || (j >= 20021 && j <= 31999);
  if (monsterJob && actor.m_actorKind != 'd') {
    if (actor.m_objectType == 9 || actor.m_objectType == 10) return false;
  } else {
    if (!CClientState::IsPlayerJobId(j)) return false;
    CWorld* world = GameModeLink().GetWorld();
    if (!world) return false;
    if (world->GetMapFlag(CWorld::kFlagMapMode) || world->GetMapFlag(CWorld::kFlagMode2)) {
      if (g_clientState.IsPartyMember(static_cast<std::int32_t>(actor.m_actorId), true)) return false;
    } else if (world->GetMapFlag(CWorld::kFlagGuildWar)) {
      const IStateActor* me = GameModeLink().PlayerActor();
      const int own = me ? me->GuildId() : 0;
      if (actor.GetGuildId() != 0 && actor.GetGuildId() == own) return false;
    } else {
      return false;
    }
  }
  return !AiHidden(actor);
}

int AiIsMonster(lua_State* L) {
  const auto id = AiIdArg(L, 1);
  if (!id) return 0;
  const CGameActor* actor = AiWorldActor(*id);
  lua_pushnumber(L, actor && AiIsEnemy(*actor) ? 1 : 0);
  return 1;
}

// ---- Companion skills ----

bool AiCompanionSkill(std::uint32_t companionId, std::int32_t skill) {
  return AiCompanionIndex(companionId) >= 0 &&
         (CClientState::IsHomunSkillId(skill) || CClientState::IsMercSkillId(skill));
}
bool AiMayCast(const CGameActor& companion) {
  return companion.m_state == kActorIdle || companion.m_state == kActorWalking ||
         companion.m_state == kActorHit;
}

int AiSkillObject(lua_State* L) {
  const auto id = AiIdArg(L, 1);
  const auto level = AiIntArg(L, 2), skill = AiIntArg(L, 3);
  const auto targetId = AiIdArg(L, 4);
  if (!id || !level || !skill || !targetId) return 0;
  if (g_clientState.GetSkillInfo(static_cast<std::uint32_t>(*skill)).valid == 0) return 0;
  if (!AiCompanionSkill(*id, *skill)) return 0;
  const AiActorView target = AiViewOf(*targetId);
  if (target.found && AiHiddenOption(target.option)) return 0;
  IGameModeLink& mode = GameModeLink();
  const CGameActor* companion = AiWorldActor(*id);
  if (target.found && companion && AiMayCast(*companion))
    mode.SendMsg(IGameModeLink::kMsgUseSkillOnActor, *skill, std::int64_t{*targetId}, *level);
  mode.SendMsg(IGameModeLink::kMsgClearInteraction, 0);
  if (!IsFriendlyTargetSkill(*skill)) return 0;
  lua_pushnumber(L, 1);
  return 1;
}

int AiSkillGround(lua_State* L) {
  const auto id = AiIdArg(L, 1);
  const auto level = AiIntArg(L, 2), skill = AiIntArg(L, 3), x = AiIntArg(L, 4), y = AiIntArg(L, 5);
  if (!id || !level || !skill || !x || !y || !AiCompanionSkill(*id, *skill)) return 0;
  const CGameActor* companion = AiWorldActor(*id);
  if (!companion) return 0;
  IGameModeLink& mode = GameModeLink();
  if (AiMayCast(*companion)) {
    IGameModeLink::GroundSkillUse use;
    use.skillId = *skill;
    use.cellX = *x;
    use.cellY = *y;
    use.level = *level;
    mode.SendMsg(IGameModeLink::kMsgUseSkillOnGround, reinterpret_cast<std::intptr_t>(&use));
  }
  mode.SendMsg(IGameModeLink::kMsgClearInteraction, 0);
  return 0;
}

}  // namespace

void RegisterAiScriptFunctions(lua_State* L, int index) {
  struct Entry {
    const char* name;
    lua_CFunction function;
  };
  // In the order the host registers them; "TraceAI" is the host's own.
  static constexpr Entry kCommon[] = {{"GetActors", AiGetActors}, {"Trace", AiTrace},
                                      {"GetTick", AiGetTick},     {"SkillGround", AiSkillGround},
                                      {"IsMonster", AiIsMonster}, {"MoveToOwner", AiMoveToOwner},
                                      {"Move", AiMove},           {"GetMsg", AiGetMsg},
                                      {"GetResMsg", AiGetResMsg}, {"SkillObject", AiSkillObject}};
  for (const Entry& e : kCommon) {
    lua_pushcfunction(L, e.function);
    lua_setglobal(L, e.name);
  }
  if (index == 0 || index == 1) {
    lua_pushcfunction(L, index == 0 ? AiGetVHomun : AiGetVMerc);
    lua_setglobal(L, "GetV");
    lua_pushcfunction(L, index == 0 ? AiAttackHomun : AiAttackMerc);
    lua_setglobal(L, "Attack");
  }
  lua_pushcfunction(L, AiTraceValue);
  lua_setglobal(L, "TraceValue");
}
