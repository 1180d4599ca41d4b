// What an actor's item use shows: the effect of the item on the actor (an effect already running is
// ended first, so a second use restarts it instead of stacking it), a second effect, effects started
// directly by the actor, the item's sound at the listener, and for a few items a chat line to the
// player. The items are rows of one table, found by the item id.
#include <cstdint>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "world/World.h"

namespace {

// Items first to last (one id: first == last) with their effect, second effect (0: none), sound (null:
// none) and up to two effects the actor starts itself before the effect.
struct ItemUseRow {
  std::int32_t first, last;
  int effect, second;
  const char* sound;
  int direct[2];
};

constexpr char kItemUseHealWave[] = "_heal_effect.wav";
constexpr char kItemUsePokjukWave[] = "effect\\itempokjuk.wav";

// clang-format off
constexpr ItemUseRow kItemUseRows[] = {
    {501, 501, 204, 0, nullptr, {}}, {507, 507, 204, 0, nullptr, {}}, {545, 545, 204, 0, nullptr, {}},
    {569, 569, 204, 0, nullptr, {}}, {578, 578, 204, 0, nullptr, {}}, {598, 598, 204, 0, nullptr, {}},
    {11567, 11568, 204, 0, nullptr, {}}, {11570, 11570, 204, 0, nullptr, {}}, {14601, 14601, 204, 0, nullptr, {}},
    {502, 502, 205, 0, nullptr, {}}, {579, 579, 205, 0, nullptr, {}}, {599, 599, 205, 0, nullptr, {}},
    {11569, 11569, 205, 0, nullptr, {}}, {12574, 12574, 205, 0, nullptr, {}},
    {503, 503, 206, 0, nullptr, {}}, {508, 508, 206, 0, nullptr, {}}, {546, 546, 206, 0, nullptr, {}},
    {11500, 11500, 206, 0, nullptr, {}}, {11566, 11566, 206, 0, nullptr, {}}, {11574, 11574, 206, 0, nullptr, {}},
    {504, 504, 207, 0, nullptr, {}}, {509, 509, 207, 0, nullptr, {}}, {547, 547, 207, 0, nullptr, {}},
    {555, 557, 207, 0, nullptr, {}}, {11501, 11501, 207, 0, nullptr, {}}, {11503, 11503, 207, 0, nullptr, {}},
    {11548, 11548, 207, 0, nullptr, {}}, {11557, 11558, 207, 0, nullptr, {}}, {11565, 11565, 207, 0, nullptr, {}},
    {11573, 11573, 207, 0, nullptr, {}},
    {505, 505, 208, 0, nullptr, {}}, {510, 510, 208, 0, nullptr, {}}, {11502, 11502, 208, 0, nullptr, {}},
    {11504, 11504, 208, 0, nullptr, {}}, {11549, 11549, 208, 0, nullptr, {}}, {11572, 11572, 208, 0, nullptr, {}},
    {506, 506, 209, 0, nullptr, {}}, {511, 511, 209, 0, nullptr, {}}, {11571, 11571, 209, 0, nullptr, {}},
    {512, 513, 210, 0, nullptr, {}}, {515, 516, 210, 0, nullptr, {}}, {531, 532, 210, 0, nullptr, {}},
    {534, 535, 210, 0, nullptr, {}}, {548, 550, 210, 0, nullptr, {}}, {574, 574, 210, 0, nullptr, {}},
    {582, 582, 210, 0, nullptr, {}}, {682, 682, 210, 0, nullptr, {}}, {12342, 12342, 210, 0, nullptr, {}},
    {12344, 12344, 210, 0, nullptr, {}},
    {514, 514, 211, 0, nullptr, {}}, {533, 533, 211, 0, nullptr, {}}, {568, 568, 211, 0, nullptr, {}},
    {607, 607, 211, 0, nullptr, {}}, {680, 680, 211, 0, nullptr, {}}, {683, 683, 211, 0, nullptr, {}},
    {12333, 12333, 211, 0, nullptr, {}}, {12343, 12343, 211, 0, nullptr, {}}, {12345, 12345, 211, 0, nullptr, {}},
    {12353, 12353, 211, 0, nullptr, {}},
    {517, 521, 7, 0, nullptr, {}}, {526, 526, 7, 0, nullptr, {}}, {528, 530, 7, 0, nullptr, {}},
    {536, 544, 7, 0, nullptr, {}}, {551, 553, 7, 0, nullptr, {}}, {562, 567, 7, 0, nullptr, {}},
    {570, 572, 7, 0, nullptr, {}}, {575, 577, 7, 0, nullptr, {}}, {580, 581, 7, 0, nullptr, {}},
    {583, 586, 7, 0, nullptr, {}}, {663, 663, 7, 0, nullptr, {}}, {11547, 11547, 7, 0, nullptr, {}},
    {11575, 11582, 7, 0, nullptr, {}},
    {522, 522, 0, 0, kItemUseHealWave, {}},
    {523, 523, 0, 0, "effect\\EF_Blessing.wav", {}},
    {554, 554, 491, 0, kItemUseHealWave, {}}, {12122, 12124, 491, 0, kItemUseHealWave, {}},
    {12195, 12198, 491, 0, kItemUseHealWave, {}}, {12238, 12239, 491, 0, kItemUseHealWave, {}},
    {22551, 22553, 491, 0, kItemUseHealWave, {}},
    {558, 558, 364, 0, nullptr, {}}, {561, 561, 364, 0, nullptr, {}}, {11584, 11584, 364, 0, nullptr, {}},
    {11587, 11587, 364, 0, nullptr, {}}, {12237, 12237, 364, 0, nullptr, {}},
    {559, 560, 363, 0, nullptr, {}}, {11585, 11586, 363, 0, nullptr, {}}, {11701, 11701, 363, 0, nullptr, {}},
    {573, 573, 509, 0, nullptr, {}}, {596, 597, 509, 0, nullptr, {}}, {11583, 11583, 509, 0, nullptr, {}},
    {12234, 12234, 509, 0, nullptr, {}},
    {645, 645, 218, 0, nullptr, {}}, {14509, 14509, 218, 0, nullptr, {}}, {22542, 22542, 218, 0, nullptr, {}},
    {656, 656, 219, 0, nullptr, {}}, {14510, 14510, 219, 0, nullptr, {}}, {22544, 22544, 219, 0, nullptr, {}},
    {657, 657, 220, 0, nullptr, {}}, {14511, 14511, 220, 0, nullptr, {}}, {22543, 22543, 220, 0, nullptr, {}},
    {662, 662, 507, 0, "effect\\mapae.wav", {}}, {12262, 12262, 507, 0, "effect\\mapae.wav", {}},
    {684, 684, 220, 0, nullptr, {261}},
    {685, 685, 492, 0, nullptr, {}},
    {12016, 12016, 519, 0, "effect\\fast.wav", {}}, {22545, 22545, 519, 0, "effect\\fast.wav", {}},
    {12017, 12017, 38, 0, nullptr, {}}, {22546, 22546, 38, 0, nullptr, {}},
    {12018, 12018, 508, 0, kItemUsePokjukWave, {}},
    {12023, 12023, 545, 0, "effect\\vo2effect.wav", {}},
    {12027, 12027, 0, 0, "wraith_die.wav", {}}, {22669, 22669, 0, 0, "wraith_die.wav", {}},
    {12028, 12028, 576, 0, nullptr, {}}, {12029, 12029, 577, 0, nullptr, {}}, {12030, 12030, 578, 0, nullptr, {}},
    {12031, 12031, 579, 0, nullptr, {}}, {12032, 12032, 580, 0, nullptr, {}}, {12033, 12033, 581, 0, nullptr, {}},
    {12034, 12034, 0, 0, "ork_warrior_breath.wav", {}},
    {12041, 12045, 593, 0, nullptr, {}}, {12071, 12075, 593, 0, nullptr, {}}, {12202, 12202, 593, 0, nullptr, {}},
    {12250, 12250, 593, 0, nullptr, {}},
    {12046, 12050, 594, 0, nullptr, {}}, {12076, 12080, 594, 0, nullptr, {}}, {12204, 12204, 594, 0, nullptr, {}},
    {12252, 12252, 594, 0, nullptr, {}},
    {12051, 12055, 595, 0, nullptr, {}}, {12081, 12085, 595, 0, nullptr, {}}, {12207, 12207, 595, 0, nullptr, {}},
    {12255, 12255, 595, 0, nullptr, {}},
    {12056, 12060, 596, 0, nullptr, {}}, {12086, 12090, 596, 0, nullptr, {}}, {12203, 12203, 596, 0, nullptr, {}},
    {12251, 12251, 596, 0, nullptr, {}},
    {12061, 12065, 597, 0, nullptr, {}}, {12091, 12095, 597, 0, nullptr, {}}, {12205, 12205, 597, 0, nullptr, {}},
    {12253, 12253, 597, 0, nullptr, {}},
    {12066, 12070, 598, 0, nullptr, {}}, {12096, 12100, 598, 0, nullptr, {}}, {12206, 12206, 598, 0, nullptr, {}},
    {12254, 12254, 598, 0, nullptr, {}},
    {12118, 12118, 603, 0, "evil_cloud_hermit_attack.wav", {}},
    {12119, 12119, 51, 0, "evil_cloud_hermit_attack.wav", {}},
    {12120, 12120, 147, 0, "evil_cloud_hermit_attack.wav", {}},
    {12121, 12121, 52, 0, "evil_cloud_hermit_attack.wav", {}},
    {12131, 12131, 612, 0, nullptr, {}},
    {12218, 12218, 0, 0, nullptr, {375, 440}},
    {12310, 12311, 699, 0, nullptr, {}},
    {12315, 12315, 338, 0, nullptr, {}},
    {12316, 12316, 705, 0, nullptr, {}},
    {12317, 12317, 706, 0, "effect\\storm.wav", {}},
    {12318, 12318, 707, 0, nullptr, {}},
    {12326, 12326, 709, 0, "effect\\pokjuk_jap.wav", {}},
    {12696, 12696, 987, 0, kItemUsePokjukWave, {}}, {12697, 12697, 988, 0, kItemUsePokjukWave, {}},
    {12788, 12788, 1006, 0, kItemUsePokjukWave, {}},
    {12928, 12928, 86, 0, nullptr, {}},
    {14546, 14546, 682, 0, nullptr, {}}, {14547, 14547, 683, 0, nullptr, {}}, {14548, 14548, 684, 0, nullptr, {}},
    {14549, 14549, 685, 0, nullptr, {}}, {14550, 14550, 686, 0, nullptr, {}},
    {100147, 100149, 1597, 1598, nullptr, {}},
    {100150, 100150, 1595, 1596, nullptr, {}},
};
// clang-format on

// The player's own chat lines (text 1796 replaces the first for the display jobs 4054 to 4112).
struct ItemUseLine {
  std::int32_t itemId;
  int text;
};
constexpr ItemUseLine kItemUseLines[] = {
    {12563, 1795}, {12208, 1249}, {12312, 1386}, {14532, 1384}, {14533, 1385}};
constexpr std::int32_t kThirdJobItem = 12563;
constexpr int kThirdJobText = 1796;
constexpr int kThirdJobFirst = 4054, kThirdJobLast = 4112;
constexpr std::uint32_t kItemUseLineColour = 0xFFFF00;
constexpr int kItemUseLineKind = 0;

// The sound's distances and volume factor, played at the listener.
constexpr int kItemUseWaveFar = 250, kItemUseWaveNear = 40;
constexpr float kItemUseWaveFactor = 1.0f;
// Ending a running instance is asked at most this often before the effect starts again.
constexpr int kMaxEndedInstances = 16;

const ItemUseRow* FindItemUseRow(std::int32_t itemId) {
  for (const ItemUseRow& row : kItemUseRows)
    if (itemId >= row.first && itemId <= row.last) return &row;
  return nullptr;
}

void PlayerItemLine(std::int32_t itemId) {
  for (const ItemUseLine& line : kItemUseLines) {
    if (line.itemId != itemId) continue;
    int text = line.text;
    const int job = g_clientState.GetRidingJobId();
    if (itemId == kThirdJobItem && job >= kThirdJobFirst && job <= kThirdJobLast) text = kThirdJobText;
    WindowMgrLink().AddChatLine(GetMessageText(text), kItemUseLineColour, kItemUseLineKind);
    return;
  }
}

}  // namespace

void CGameMode::ShowItemUseEffect(std::int32_t itemId, std::uint32_t actorId) {
  if (!m_world) return;
  CGameObject* actor = nullptr;
  if (actorId == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
    actor = m_world->player;
    if (!actor) return;
    PlayerItemLine(itemId);
  } else {
    actor = FindWorldActor(actorId);
    if (!actor) return;
  }
  const ItemUseRow* row = FindItemUseRow(itemId);
  if (!row) return;
  if (row->sound)
    if (CSoundMgr* sound = GetSoundMgr())
      sound->PlayWave(row->sound, 0.0f, 0.0f, 0.0f, kItemUseWaveFar, kItemUseWaveNear, kItemUseWaveFactor);
  auto* maker = dynamic_cast<CAbleToMakeEffect*>(actor);
  if (!maker) return;
  for (int direct : row->direct)
    if (direct > 0) maker->LaunchEffect(direct);
  IEffectMgrLink& manager = EffectMgrLink();
  for (int effect : {row->effect, row->second}) {
    if (effect <= 0) continue;
    for (int ended = 0; ended < kMaxEndedInstances && maker->HasEffect(effect); ++ended)
      SendActorMsg(actor, CAbleToMakeEffect::kMsgStopEffect, effect);
    if (manager.HasEffectType(effect))
      manager.LaunchEffectFor(static_cast<int>(actorId), effect, Vector3(), maker, -1, false);
    else
      maker->LaunchEffect(effect);
  }
}
