// The actor movement, vanish and action packets: another actor walks (on server time, correcting the
// client's server clock), the player's own walk is accepted, an actor is put on a cell, an actor leaves
// the view (out of sight, dead, gone, teleported), and an actor attacks or acts, with the monsters'
// and the pet's remarks.
#include <cstdint>
#include <cstdio>
#include <string>

#include "actor/ActorMsg.h"
#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/ActorLayouts.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "platform/api/Clock.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "state/StateRandom.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// Actor messages of this family.
constexpr int kMoveMsgBalloon = 7;
constexpr int kMoveMsgAction = 11;
constexpr int kMoveMsgDropAction = 13;
constexpr int kMoveMsgDie = 28;
// Game-mode messages.
constexpr int kModeMsgUnlisted = 13;
constexpr int kModeMsgPetTalk = 148;
constexpr int kModeMsgShopClosed = 246;
// The vanish types.
enum : int { kVanishOutOfSight = 0, kVanishDied = 1, kVanishGone = 2, kVanishTeleported = 3 };
constexpr int kVanishGoneEffect = 314, kVanishGoneFrames = 600;
constexpr int kTeleportEffect = 304, kTeleportFrames = 300;
constexpr int kJobWithMonsterDeath = 565;
constexpr int kObjectTypeMercenary = 9;
// The windows a death closes.
constexpr int kDeathClosedWindows[] = {kQuitWnd,     kSayDialogWnd,    kChooseWnd,  kChooseSellBuyWnd,
                                       kItemShopWnd, kItemPurchaseWnd, kItemSellWnd};
constexpr int kDeathBoxService = 4;
constexpr int kTextDeathBox = 695, kTextDeathCaption = 3574;
constexpr int kDeathBoxWidth = 280, kDeathBoxHeight = 120;
// Pet talk: situation 3 at the owner's death, 1 at the owner's attack (25 in 100).
constexpr int kPetSituationOwnerDied = 3, kPetSituationOwnerAttacks = 1;
constexpr int kPetTalkChance = 25;
// An action packet with this damage is to be ignored.
constexpr int kIgnoredDamage = -30000;
constexpr std::int32_t kDefaultDelay = 1440;
constexpr std::int32_t kShortAttackDelay = 432, kShortDamageDelay = 288;
constexpr std::uint32_t kTalkColour = 0xFAFAFA;
constexpr int kChatKindPublic = 1;

// Where the long action layouts keep their values.
struct ActionLayout {
  std::uint16_t id;
  LayoutField damage, flag, count, actionType, secondDamage;
};
// clang-format off
constexpr ActionLayout kActionLayouts[] = {
    // id     damage       flag          count        type          second damage
    {0x008A, {22, 2},     {},           {24, 2},     {26, 1},      {27, 2}},
    {0x02E1, {22, 4},     {},           {26, 2},     {28, 1},      {29, 4}},
    {0x08C8, {22, 4},     {26, 1},      {27, 2},     {29, 1},      {30, 4}},
};
// clang-format on

std::int32_t ReadActionField(const PacketView& p, LayoutField f) {
  return f.width == 1 ? p.U8(f.at) : f.width == 2 ? p.I16(f.at) : f.width == 4 ? p.I32(f.at) : 0;
}

}  // namespace

// ---- Walks ----

void CGameMode::OnActorMove(const PacketView& packet) {
  const PackedMove m = DecodePackedMove(packet, 6);
  ActorMoveInfo info;
  info.startTick = packet.I32(12);
  info.startX = m.x0, info.startY = m.y0, info.startSubX = m.subX, info.startSubY = m.subY;
  info.destX = m.x1, info.destY = m.y1;
  CGameActor* actor = FindWorldActor(packet.U32(2));
  g_clientState.CorrectServerTick(static_cast<std::uint32_t>(info.startTick));
  if (actor) SendActorMsg(actor, kActorMsgMove, reinterpret_cast<std::intptr_t>(&info));
}

void CGameMode::OnPlayerMoveAck(const PacketView& packet) {
  if (DebugLineOn) WalkPingMs = static_cast<std::int32_t>(plat::TimeGetTime() - g_walkRequestTime);
  const PackedMove m = DecodePackedMove(packet, 6);
  ActorMoveInfo info;
  info.startTick = packet.I32(2);
  info.startX = m.x0, info.startY = m.y0, info.startSubX = m.subX, info.startSubY = m.subY;
  info.destX = m.x1, info.destY = m.y1;
  g_clientState.CorrectServerTick(static_cast<std::uint32_t>(info.startTick));
  if (m_world && m_world->player)
    SendActorMsg(m_world->player, kActorMsgMove, reinterpret_cast<std::intptr_t>(&info));
}

void CGameMode::OnActorSlide(const PacketView& packet) {
  if (!m_world) return;
  const int flag = packet.Id() == 0x08CD ? 1 : 0;
  CGameObject* actor = m_world->GetActorOrPlayer(packet.U32(2));
  if (actor) SendActorMsg(actor, kActorMsgSlide, packet.I16(6), packet.I16(8), 0, flag);
}

// ---- Leaving the view ----

void CGameMode::OnActorVanish(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  m_nameRecords.erase(id);  // a vanished actor's name record is asked for again when it returns
  const int type = packet.U8(6);
  if (!m_world) return;
  CClientState& state = g_clientState;
  CGameActor* actor = FindWorldActor(id);
  Vector3 at;
  const bool placed = actor && actor->GetWorldPos(at);
  switch (type) {
    case kVanishOutOfSight:
      if (actor) {
        SendActorMsg(actor, kActorMsgRemove);
        SendMsg(kModeMsgUnlisted, id);
      }
      break;
    case kVanishDied:
      OnActorDied(id, actor);
      return;
    case kVanishGone:
      if (placed) LaunchEffectAt(at, kVanishGoneEffect, kVanishGoneFrames);
      if (WindowMgrLink().IsWindowOpen(kMerchantItemShopWnd) && m_shopWindowOwnerId == id) {
        SendMsg(kModeMsgShopClosed);
        state.ClearVendingLists();
      }
      break;
    case kVanishTeleported:
      if (placed && !IsOptionHiddenBit6(actor->m_option))
        LaunchEffectAt(at, kTeleportEffect, kTeleportFrames);
      break;
    default:
      break;
  }
  if (m_world->UnlistActor(id)) SendMsg(kModeMsgUnlisted, id);
  // An actor that logged out, teleported away or left in another way fades out as one out of sight
  // does (told once it is unlisted): only unlisted, it would stay drawn, pickable under its id and
  // with its titles and balloon over it until the map changes.
  if (actor && type != kVanishOutOfSight) SendActorMsg(actor, kActorMsgRemove);
  if ((type == kVanishOutOfSight || type == kVanishTeleported) &&
      WindowMgrLink().IsWindowOpen(kMessengerGroupWnd))
    WindowMgrLink().SendToWindow(kMessengerGroupWnd, kWndMsgNotice, kMessengerGroupWnd, id);
}

void CGameMode::OnActorDied(std::uint32_t id, CGameActor* actor) {
  CClientState& state = g_clientState;
  if (actor) {
    if (auto* player = dynamic_cast<CGameActor*>(m_world->player); player && player->m_targetId == id)
      player->m_targetId = 0;
    SendActorMsg(actor, kMoveMsgDie);
    const int job = actor->GetDisplayJob();
    if (IsMonsterJob(job) || actor->m_objectType == kObjectTypeMercenary ||
        CClientState::IsHomunOrMercJob(job) || job == kJobWithMonsterDeath)
      SendMsg(kModeMsgUnlisted, id);
  }
  if (id != static_cast<std::uint32_t>(state.m_accountId)) return;
  if (m_world->player) {
    SendActorMsg(m_world->player, kMoveMsgDropAction);
    SendActorMsg(m_world->player, kMoveMsgDie);
  }
  m_playerDead = 1;
  m_worldClickLock = 1;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows)
    for (int window : kDeathClosedWindows) windows->DeleteWindow(window);
  if (state.m_petId != 0 && FindWorldActor(static_cast<std::uint32_t>(state.m_petId)))
    PetTalks(kPetSituationOwnerDied);
  if (ServiceType == kDeathBoxService) {
    if (windows)
      windows->RunModalMessageBox(GetMessageText(kTextDeathBox), kBoxKindOk, false, false, 0,
                                  GetMessageText(kTextDeathCaption), kDeathBoxWidth, kDeathBoxHeight, 0);
    return;
  }
  if (!windows) return;
  if (windows->GetWindow(kEscOptionWnd))
    windows->DeleteWindow(kEscOptionWnd);
  else
    windows->MakeWindow(kEscOptionWnd);
}

void CGameMode::PetTalks(int situation) {
  CClientState& state = g_clientState;
  const int hunger = CClientState::GetPetHungerLevel(state.m_petFullness);
  const int intimacy = CClientState::GetPetIntimacyLevel(state.m_petIntimacy);
  const std::int16_t* entry = state.GetPetTalkEntry(state.m_petJob, situation, hunger);
  SendMsg(kModeMsgPetTalk, reinterpret_cast<std::intptr_t>(entry));
  SendMsg(kModeMsgPetTalk, state.GetPetEmotion(hunger, intimacy, situation));
}

// ---- Actions ----

void CGameMode::OnActorAction(const PacketView& packet) {
  const ActionLayout* layout = nullptr;
  for (const ActionLayout& l : kActionLayouts)
    if (l.id == packet.Id()) layout = &l;
  if (!layout || !m_world) return;
  ActorActionInfo info;
  info.damage = ReadActionField(packet, layout->damage);
  if (info.damage == kIgnoredDamage) return;
  info.secondDamage = ReadActionField(packet, layout->secondDamage);
  info.actionType = ReadActionField(packet, layout->actionType);
  info.targetId = packet.I32(6);
  info.spare = packet.I32(10);
  info.hitCount = ReadActionField(packet, layout->count);
  info.slideX = info.slideY = -1;
  info.attackMs = packet.I32(14);
  info.damageMs = packet.I32(18);
  info.blueNumber = static_cast<std::uint8_t>(ReadActionField(packet, layout->flag) != 0 ? 1 : 0);
  if (info.attackMs == 0) info.attackMs = kDefaultDelay;
  if (info.damageMs == 0 && info.actionType != 0 && info.actionType != 4) info.damageMs = kDefaultDelay;
  const std::uint32_t sourceId = packet.U32(2);
  CGameObject* source = m_world->GetActorOrPlayer(sourceId);
  if (!source) source = m_world->GetSkillObject(sourceId);
  if (!source) return;
  if (auto* actor = dynamic_cast<CGameActor*>(source)) ActionTalk(*actor, source == m_world->player, info);
  SendActorMsg(source, kMoveMsgAction, reinterpret_cast<std::intptr_t>(&info));
}

void CGameMode::ActionTalk(CGameActor& source, bool isPlayer, const ActorActionInfo& info) {
  if (source.m_state != kActorIdle || static_cast<std::uint32_t>(info.targetId) == source.m_targetId) return;
  if (info.actionType >= 1 && info.actionType <= 3) return;
  CClientState& state = g_clientState;
  if (isPlayer) {
    if (state.m_petId != 0 && FindWorldActor(static_cast<std::uint32_t>(state.m_petId)) &&
        StateRandom().Next() % 100 < kPetTalkChance)
      PetTalks(kPetSituationOwnerAttacks);
    return;
  }
  std::string text;
  state.GetMonsterTalk(source.GetDisplayJob(), 0, 0, text, static_cast<int>(source.m_actorId));
  if (text.empty()) return;
  SendActorMsg(&source, kMoveMsgBalloon, reinterpret_cast<std::intptr_t>(text.c_str()),
               static_cast<std::int64_t>(text.size()));
  // The talk switches keep the remark out of the chat window; its balloon still shows.
  if (!state.m_isNoTalkMsg && !state.m_isNoTalkMsg2)
    WindowMgrLink().AddChatLine(text.c_str(), kTalkColour, kChatKindPublic);
}

void CGameMode::OnActorActionShort(const PacketView& packet) {
  if (!m_world) return;
  ActorActionInfo info;
  info.damage = packet.I16(18);
  if (info.damage == kIgnoredDamage) return;
  info.secondDamage = 0;
  info.actionType = packet.U8(22);
  info.targetId = packet.I32(6);
  info.spare = packet.I32(10);
  info.hitCount = packet.I16(20);
  info.slideX = packet.I16(14);
  info.slideY = packet.I16(16);
  info.attackMs = kShortAttackDelay;
  info.damageMs = kShortDamageDelay;
  info.blueNumber = 0;
  if (CGameObject* actor = m_world->GetActorOrPlayer(packet.U32(2)))
    SendActorMsg(actor, kMoveMsgAction, reinterpret_cast<std::intptr_t>(&info));
}

// ---- Install ----

void InstallMovementHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0086, GameHandler<&CGameMode::OnActorMove>},
      {0x0087, GameHandler<&CGameMode::OnPlayerMoveAck>},
      {0x0088, GameHandler<&CGameMode::OnActorSlide>},
      {0x08CD, GameHandler<&CGameMode::OnActorSlide>},
      {0x0080, GameHandler<&CGameMode::OnActorVanish>},
      {0x008A, GameHandler<&CGameMode::OnActorAction>},
      {0x02E1, GameHandler<&CGameMode::OnActorAction>},
      {0x08C8, GameHandler<&CGameMode::OnActorAction>},
      {0x008B, GameHandler<&CGameMode::OnActorActionShort>},
  };
  InstallGameHandlers(kEntries);
}
