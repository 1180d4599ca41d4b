#include "actor/AiScriptFunctions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <lua.hpp>
#include <optional>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "core/WindowMessages.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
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
  return IsOptionHiddenBit1(a.m_option) || IsOptionHiddenBit2(a.m_option) || IsOptionHiddenBit6(a.m_option);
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
  const auto delay = static_cast<std::uint32_t>(g_actorGlobals.CompanionAttackDelay[index]);
  if (!(now > last + delay)) return 0;
  std::uint8_t p[11] = {kPacketCompanionAttack & 0xFF, kPacketCompanionAttack >> 8};
  AiPutU32(p + 2, *id);
  AiPutU32(p + 6, *target);
  AiSend(p, 11);
  last = now;
  return 0;
}
int AiAttackHomun(lua_State* L) {
  return AiAttack(L, 0);
}
int AiAttackMerc(lua_State* L) {
  return AiAttack(L, 1);
}

}  // namespace

void RegisterAiScriptFunctions(lua_State* L, int index) {
  struct Entry {
    const char* name;
    lua_CFunction function;
  };
  static constexpr Entry kCommon[] = {{"GetActors", AiGetActors}, {"Trace", AiTrace},
                                      {"GetTick", AiGetTick},     {"MoveToOwner", AiMoveToOwner},
                                      {"Move", AiMove},           {"GetMsg", AiGetMsg},
                                      {"GetResMsg", AiGetResMsg}, {"TraceValue", AiTraceValue}};
  for (const Entry& e : kCommon) {
    lua_pushcfunction(L, e.function);
    lua_setglobal(L, e.name);
  }
  if (index == 0 || index == 1) {
    lua_pushcfunction(L, index == 0 ? AiAttackHomun : AiAttackMerc);
    lua_setglobal(L, "Attack");
  }
}
