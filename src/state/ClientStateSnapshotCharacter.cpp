// The character and status snapshots (chunks 3 and 4): the player character's own values, restored by
// the login mode before the game starts (chunk 3) and during the game mode's start-up (chunk 4), and
// the values the character server would have sent, preset before chunk 3 is read; and the player's own
// switches a playback's snapshots overwrite, kept aside while it lasts.
#include <iterator>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"

#define VM_SNAP_AT(member) +[](void* o) -> void* { return &static_cast<CClientState*>(o)->member; }

namespace {

constexpr SnapshotKind kCharFixed = SnapshotKind::kFixed;

const SnapshotField kCharacterFields[] = {
    {1010, 4, kCharFixed, VM_SNAP_AT(m_accountId), "account id"},
    {1011, 4, kCharFixed, VM_SNAP_AT(m_charId), "character id"},
    {1012, 4, kCharFixed, VM_SNAP_AT(m_snapValue1012), "kept value"},
    {1013, 4, kCharFixed, VM_SNAP_AT(m_cameraDistance), "camera distance"},
    {1014, 4, kCharFixed, VM_SNAP_AT(m_job), "job"},
    {1015, 4, kCharFixed, VM_SNAP_AT(m_baseExp), "base experience"},
    {1016, 4, kCharFixed, VM_SNAP_AT(m_baseLevel), "base level"},
    {1017, 4, kCharFixed, VM_SNAP_AT(m_statusPoints), "status points"},
    {1018, 4, kCharFixed, VM_SNAP_AT(m_baseExpNext), "base experience needed"},
    {1019, 4, kCharFixed, VM_SNAP_AT(m_jobLevel), "job level"},
    {1020, 4, kCharFixed, VM_SNAP_AT(m_skillPoints), "skill points"},
    {1021, 4, kCharFixed, VM_SNAP_AT(m_guildSkillPoints), "guild skill points"},
    {1022, 4, kCharFixed, VM_SNAP_AT(m_homunSkillPoints), "homunculus skill points"},
    {1023, 4, kCharFixed, VM_SNAP_AT(m_mercSkillPoints), "mercenary skill points"},
    {1024, 4, kCharFixed, VM_SNAP_AT(m_str), "str"},
    {1025, 4, kCharFixed, VM_SNAP_AT(m_agi), "agi"},
    {1026, 4, kCharFixed, VM_SNAP_AT(m_vit), "vit"},
    {1027, 4, kCharFixed, VM_SNAP_AT(m_int), "int"},
    {1028, 4, kCharFixed, VM_SNAP_AT(m_dex), "dex"},
    {1029, 4, kCharFixed, VM_SNAP_AT(m_luk), "luk"},
    {1030, 4, kCharFixed, VM_SNAP_AT(m_strCost), "str cost"},
    {1031, 4, kCharFixed, VM_SNAP_AT(m_agiCost), "agi cost"},
    {1032, 4, kCharFixed, VM_SNAP_AT(m_vitCost), "vit cost"},
    {1033, 4, kCharFixed, VM_SNAP_AT(m_intCost), "int cost"},
    {1034, 4, kCharFixed, VM_SNAP_AT(m_dexCost), "dex cost"},
    {1035, 4, kCharFixed, VM_SNAP_AT(m_lukCost), "luk cost"},
    {1036, 4, kCharFixed, VM_SNAP_AT(m_statusValues[0]), "parameter 53"},
    {1037, 4, kCharFixed, VM_SNAP_AT(m_statusValues[1]), "parameter 41"},
    {1038, 4, kCharFixed, VM_SNAP_AT(m_statusValues[2]), "parameter 47"},
    {1039, 4, kCharFixed, VM_SNAP_AT(m_statusValues[3]), "parameter 54"},
    {1040, 4, kCharFixed, VM_SNAP_AT(m_statusValues[4]), "parameter 45"},
    {1041, 4, kCharFixed, VM_SNAP_AT(m_statusValues[5]), "parameter 46"},
    {1042, 4, kCharFixed, VM_SNAP_AT(m_statusValues[6]), "parameter 42"},
    {1043, 4, kCharFixed, VM_SNAP_AT(m_statusValues[7]), "parameter 43"},
    {1044, 4, kCharFixed, VM_SNAP_AT(m_statusValues[8]), "parameter 44"},
    {1045, 4, kCharFixed, VM_SNAP_AT(m_statusValues[9]), "parameter 48"},
    {1046, 4, kCharFixed, VM_SNAP_AT(m_statusValues[10]), "parameter 49"},
    {1047, 4, kCharFixed, VM_SNAP_AT(m_statusValues[11]), "parameter 50"},
    {1048, 4, kCharFixed, VM_SNAP_AT(m_statusValues[12]), "parameter 52"},
    {1049, 4, kCharFixed, VM_SNAP_AT(m_statusValues[13]), "parameter 51"},
    {1050, 4, kCharFixed, VM_SNAP_AT(m_equippedAmmoIndex), "ammunition index"},
    {1051, 4, kCharFixed, VM_SNAP_AT(m_money), "zeny"},
    {1052, 4, kCharFixed, VM_SNAP_AT(m_walkSpeed), "walk speed"},
    {1053, 4, kCharFixed, VM_SNAP_AT(m_manner), "manner"},
    {1054, 4, kCharFixed, VM_SNAP_AT(m_jobExpNext), "job experience needed"},
    {1055, 4, kCharFixed, VM_SNAP_AT(m_jobExp), "job experience"},
    {1056, 4, kCharFixed, VM_SNAP_AT(m_statusValue3), "karma"},
    {1057, 4, kCharFixed, VM_SNAP_AT(m_bShowBattleFieldIcon), "battlefield icon option"},
    {1058, 4, kCharFixed, VM_SNAP_AT(m_resetValue), "reset value"},
    {1059, 4, kCharFixed, VM_SNAP_AT(m_extraLook), "record byte 109"},
    {1060, 4, kCharFixed, VM_SNAP_AT(m_lookHead), "hair style"},
    {1061, 4, kCharFixed, VM_SNAP_AT(m_lookWeapon), "weapon"},
    {1062, 4, kCharFixed, VM_SNAP_AT(m_lookShield), "shield"},
    {1063, 4, kCharFixed, VM_SNAP_AT(m_lookClothColor), "body palette"},
    {1064, 4, kCharFixed, VM_SNAP_AT(m_lookHairColor), "hair palette"},
    {1065, 4, kCharFixed, VM_SNAP_AT(m_lookHeadBottom), "lower headgear"},
    {1066, 4, kCharFixed, VM_SNAP_AT(m_lookHeadTop), "upper headgear"},
    {1067, 4, kCharFixed, VM_SNAP_AT(m_lookHeadMid), "middle headgear"},
    {1068, 4, kCharFixed, VM_SNAP_AT(m_bodyState), "body state"},
    {1069, 4, kCharFixed, VM_SNAP_AT(m_healthState), "health state"},
    {1070, 4, kCharFixed, VM_SNAP_AT(m_effectState), "effect state"},
    {1071, 4, kCharFixed, VM_SNAP_AT(m_lookRobe), "garment"},
    {1072, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.job), "viewed job"},
    {1073, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.sex), "viewed sex"},
    {1074, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.head), "viewed hair style"},
    {1075, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.headBottom), "viewed lower headgear"},
    {1076, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.headTop), "viewed upper headgear"},
    {1077, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.headMid), "viewed middle headgear"},
    {1078, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.clothColor), "viewed body palette"},
    {1079, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.hairColor), "viewed hair palette"},
    {1080, 4, kCharFixed, VM_SNAP_AT(m_viewedPlayer.robe), "viewed garment"},
    {1081, 24, SnapshotKind::kName, VM_SNAP_AT(m_viewedPlayer.name), "viewed name"},
    {1082, 1, kCharFixed, VM_SNAP_AT(m_battleCamp), "team byte"},
    {1083, 4, kCharFixed, VM_SNAP_AT(m_battleScores[0]), "first score"},
    {1084, 4, kCharFixed, VM_SNAP_AT(m_battleScores[1]), "second score"},
    {1085, 1, kCharFixed, VM_SNAP_AT(m_fontNumber), "font"},
    {1086, 4, kCharFixed, VM_SNAP_AT(m_cartItemCount), "cart items"},
    {1087, 4, kCharFixed, VM_SNAP_AT(m_cartItemLimit), "cart item limit"},
    {1088, 4, kCharFixed, VM_SNAP_AT(m_cartWeight), "cart weight"},
    {1089, 4, kCharFixed, VM_SNAP_AT(m_cartWeightLimit), "cart weight limit"},
    {1090, 4, kCharFixed, VM_SNAP_AT(m_vendingSlotLimit), "vending slots"},
    {1091, 4, kCharFixed, VM_SNAP_AT(m_buyingStoreSlotLimit), "buying store slots"},
    {1092, 4, kCharFixed, VM_SNAP_AT(m_chatInputMode), "chat window value"},
    {1093, 4, kCharFixed, VM_SNAP_AT(m_snapValue1093), "kept value"},
    {1094, 4, kCharFixed, VM_SNAP_AT(m_partyFlags[0]), "party experience sharing"},
    {1095, 4, kCharFixed, VM_SNAP_AT(m_partyFlags[1]), "party item sharing"},
    {1096, 4, kCharFixed, VM_SNAP_AT(m_partyFlags[2]), "party item distribution"},
    {1097, 0, SnapshotKind::kText, VM_SNAP_AT(m_shopTitle), "shop title"},
    {1098, 1, kCharFixed, VM_SNAP_AT(m_showGuildEmblem), "guild emblem switch"},
    {1099, 4, kCharFixed, VM_SNAP_AT(m_hasSkill336), "skill 336 flag"},
};

const SnapshotField kStatusFields[] = {
    {2010, 4, kCharFixed, VM_SNAP_AT(m_strBonus), "str bonus"},
    {2011, 4, kCharFixed, VM_SNAP_AT(m_agiBonus), "agi bonus"},
    {2012, 4, kCharFixed, VM_SNAP_AT(m_vitBonus), "vit bonus"},
    {2013, 4, kCharFixed, VM_SNAP_AT(m_intBonus), "int bonus"},
    {2014, 4, kCharFixed, VM_SNAP_AT(m_dexBonus), "dex bonus"},
    {2015, 4, kCharFixed, VM_SNAP_AT(m_lukBonus), "luk bonus"},
    {2016, 4, kCharFixed, VM_SNAP_AT(m_attackRange), "attack range"},
    {2017, 4, kCharFixed, VM_SNAP_AT(m_weight), "weight"},
    {2018, 4, kCharFixed, VM_SNAP_AT(m_maxWeight), "weight limit"},
    {2019, 4, SnapshotKind::kByte4, VM_SNAP_AT(m_randomSlotIndex[0]), "random value 1"},
    {2020, 4, SnapshotKind::kByte4, VM_SNAP_AT(m_randomSlotIndex[1]), "random value 2"},
    {2021, 4, SnapshotKind::kByte4, VM_SNAP_AT(m_randomSlotIndex[2]), "random value 3"},
    {2022, 4, SnapshotKind::kByte4, VM_SNAP_AT(m_randomSlotIndex[3]), "random value 4"},
    {2023, 4, SnapshotKind::kByte4, VM_SNAP_AT(m_randomSlotIndex[4]), "random value 5"},
    {2024, 48, kCharFixed, VM_SNAP_AT(m_randomSlots[0]), "random block 1"},
    {2025, 48, kCharFixed, VM_SNAP_AT(m_randomSlots[1]), "random block 2"},
    {2026, 48, kCharFixed, VM_SNAP_AT(m_randomSlots[2]), "random block 3"},
    {2027, 48, kCharFixed, VM_SNAP_AT(m_randomSlots[3]), "random block 4"},
    {2028, 48, kCharFixed, VM_SNAP_AT(m_randomSlots[4]), "random block 5"},
    {2029, 4, kCharFixed, VM_SNAP_AT(m_hp), "hp"},
    {2030, 4, kCharFixed, VM_SNAP_AT(m_maxHp), "max hp"},
    {2031, 4, kCharFixed, VM_SNAP_AT(m_sp), "sp"},
    {2032, 4, kCharFixed, VM_SNAP_AT(m_maxSp), "max sp"},
    {2033, 4, kCharFixed, VM_SNAP_AT(m_snapValue2033), "kept look-up value"},
    {2034, 4, kCharFixed, VM_SNAP_AT(m_windowFlags[0]), "window value 1"},
    {2035, 4, kCharFixed, VM_SNAP_AT(m_windowFlags[1]), "window value 2"},
    {2036, 4, kCharFixed, VM_SNAP_AT(m_windowFlags[2]), "window value 3"},
    {2037, 4, kCharFixed, VM_SNAP_AT(m_windowFlags[3]), "window value 4"},
};

const SnapshotTable kCharacterTable{3, 1000, kCharacterFields, std::size(kCharacterFields), "character"};
const SnapshotTable kStatusTable{4, 2000, kStatusFields, std::size(kStatusFields), "status"};

}  // namespace

#undef VM_SNAP_AT

const SnapshotTable& CharacterSnapshotTable() {
  return kCharacterTable;
}

const SnapshotTable& StatusSnapshotTable() {
  return kStatusTable;
}

std::vector<std::uint8_t> CClientState::MakeCharacterSnapshot() const {
  return MakeSnapshotRecords(kCharacterTable, this);
}

int CClientState::RestoreCharacterSnapshot(const std::vector<std::uint8_t>& chunk) {
  return static_cast<int>(ReadSnapshotRecords(kCharacterTable, this, chunk.data(), chunk.size()));
}

std::vector<std::uint8_t> CClientState::MakeStatusSnapshot() const {
  return MakeSnapshotRecords(kStatusTable, this);
}

int CClientState::RestoreStatusSnapshot(const std::vector<std::uint8_t>& chunk) {
  const long read = ReadSnapshotRecords(kStatusTable, this, chunk.data(), chunk.size());
  if (read >= 0) RedrawWindows();
  return static_cast<int>(read);
}

bool CClientState::PrepareReplayLogin() {
  m_normalSlots = m_premiumSlots = m_billingSlots = 1;
  m_creatableSlotLimit = m_usableSlotLimit = 1;
  m_charCount = 1;
  m_petJob = -1;
  m_playerStatusFlag = 0;
  m_serverTickBase = 0;
  m_lateTickCount = 0;
  return true;
}

CClientState::PlayerSwitches CClientState::CurrentPlayerSwitches() const {
  return {m_bShowBattleFieldIcon, m_isTraceAi, m_showGuildEmblem, m_chatInputMode, m_shopTitle};
}

void CClientState::SetPlayerSwitches(const PlayerSwitches& switches) {
  m_bShowBattleFieldIcon = switches.showBattleFieldIcon;
  m_isTraceAi = switches.traceAi;
  m_showGuildEmblem = switches.showGuildEmblem;
  m_chatInputMode = switches.chatInputMode;
  m_shopTitle = switches.shopTitle;
}

void CClientState::KeepPlayerSwitchesForReplay() {
  if (!m_replayKeptSwitches) m_replayKeptSwitches = CurrentPlayerSwitches();
}

void CClientState::RestorePlayerSwitchesAfterReplay() {
  if (!m_replayKeptSwitches) return;
  SetPlayerSwitches(*m_replayKeptSwitches);
  m_replayKeptSwitches.reset();
}
