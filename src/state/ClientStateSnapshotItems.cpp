// The item and companion snapshots (chunks 8 and 9): the trade money, the thirteen item lists and the
// six ten-slot item arrays as item groups; the homunculus, mercenary, pet and summoned spirit values.
#include <iterator>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"

#define VM_SNAP_AT(member) +[](void* o) -> void* { return &static_cast<CClientState*>(o)->member; }

namespace {

constexpr SnapshotKind kItemFixed = SnapshotKind::kFixed;
constexpr SnapshotKind kItemListKind = SnapshotKind::kItemList;
constexpr SnapshotKind kItemArrayKind = SnapshotKind::kItemArray;

const SnapshotField kItemFields[] = {
    {4701, 4, kItemFixed, VM_SNAP_AT(m_myTradeMoney), "trade money"},
    {4702, 4, kItemFixed, VM_SNAP_AT(m_partnerTradeMoney), "partner trade money"},
    {4510, 0, kItemListKind, VM_SNAP_AT(m_inventory), "inventory"},
    {4511, 0, kItemListKind, VM_SNAP_AT(m_shopOfferList), "shop offer"},
    {4512, 0, kItemListKind, VM_SNAP_AT(m_purchaseList), "shop purchase"},
    {4513, 0, kItemListKind, VM_SNAP_AT(m_spareItemList), "spare list"},
    {4514, 0, kItemListKind, VM_SNAP_AT(m_shopSellList), "shop sell"},
    {4515, 0, kItemListKind, VM_SNAP_AT(m_storage), "storage"},
    {4516, 0, kItemListKind, VM_SNAP_AT(m_cart), "cart"},
    {4517, 0, kItemListKind, VM_SNAP_AT(m_vendingList), "vending shop"},
    {4518, 0, kItemListKind, VM_SNAP_AT(m_vendingMirrorList), "vending set-up mirror"},
    {4519, 0, kItemListKind, VM_SNAP_AT(m_myVendingList), "own vending"},
    {4520, 0, kItemListKind, VM_SNAP_AT(m_vendingPurchaseList), "vending purchase"},
    {4521, 0, kItemListKind, VM_SNAP_AT(m_shopMakeList), "vending set-up"},
    {4522, 0, kItemListKind, VM_SNAP_AT(m_vendingPurchaseCopy), "vending purchase copy"},
    {4601, 0, kItemArrayKind, VM_SNAP_AT(m_equipSlots), "equipment"},
    {4602, 0, kItemArrayKind, VM_SNAP_AT(m_viewedEquipSlots), "viewed equipment"},
    {4603, 0, kItemArrayKind, VM_SNAP_AT(m_costumeSlots), "costume"},
    {4604, 0, kItemArrayKind, VM_SNAP_AT(m_viewedCostumeSlots), "viewed costume"},
    {4605, 0, kItemArrayKind, VM_SNAP_AT(m_myTradeItems), "trade offer"},
    {4606, 0, kItemArrayKind, VM_SNAP_AT(m_partnerTradeItems), "partner trade offer"},
};

const SnapshotField kCompanionFields[] = {
    {5101, 4, kItemFixed, VM_SNAP_AT(m_homunId), "homunculus id"},
    {5102, 32, SnapshotKind::kCharArray, VM_SNAP_AT(m_homunName), "homunculus name"},
    {5103, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[0]), "homunculus value 1"},
    {5104, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[1]), "homunculus value 2"},
    {5105, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[2]), "homunculus value 3"},
    {5106, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[3]), "homunculus value 4"},
    {5107, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[4]), "homunculus value 5"},
    {5108, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[5]), "homunculus value 6"},
    {5109, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[6]), "homunculus value 7"},
    {5110, 4, kItemFixed, VM_SNAP_AT(m_homunValues.battleValues[7]), "homunculus value 8"},
    {5111, 4, kItemFixed, VM_SNAP_AT(m_homunValues.jobId), "homunculus job"},
    {5112, 4, kItemFixed, VM_SNAP_AT(m_homunValues.level), "homunculus level"},
    {5113, 4, kItemFixed, VM_SNAP_AT(m_homunValues.hp), "homunculus hp"},
    {5114, 4, kItemFixed, VM_SNAP_AT(m_homunValues.maxHp), "homunculus max hp"},
    {5115, 4, kItemFixed, VM_SNAP_AT(m_homunValues.sp), "homunculus sp"},
    {5116, 4, kItemFixed, VM_SNAP_AT(m_homunValues.maxSp), "homunculus max sp"},
    {5117, 4, kItemFixed, VM_SNAP_AT(m_homunValues.intimacy), "homunculus intimacy"},
    {5118, 4, kItemFixed, VM_SNAP_AT(m_homunValues.iconItemId), "homunculus accessory"},
    {5119, 4, kItemFixed, VM_SNAP_AT(m_homunValues.exp), "homunculus experience"},
    {5120, 4, kItemFixed, VM_SNAP_AT(m_homunValues.expNext), "homunculus experience needed"},
    {5121, 4, kItemFixed, VM_SNAP_AT(m_homunValues.fullness), "homunculus fullness"},
    {5122, 4, kItemFixed, VM_SNAP_AT(m_homunValues.fullnessMax), "homunculus window value"},
    {5123, 4, kItemFixed, VM_SNAP_AT(m_homunValues.flags), "homunculus renamed"},
    {5124, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.kind), "homunculus command target"},
    {5125, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.targetX), "homunculus command value 1"},
    {5126, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.targetY), "homunculus command value 2"},
    {5127, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.pending), "homunculus command switch 1"},
    {5128, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.value1), "homunculus command switch 2"},
    {5129, 4, kItemFixed, VM_SNAP_AT(m_homunValues.command.value2), "homunculus command switch 3"},
    {5130, 4, kItemFixed, VM_SNAP_AT(m_homunValues.present), "homunculus present"},
    {5131, 4, kItemFixed, VM_SNAP_AT(m_isTraceAi), "ai trace"},
    {5132, 4, kItemFixed, VM_SNAP_AT(m_homunValues.aiAction), "homunculus state"},
    {5133, 4, kItemFixed, VM_SNAP_AT(m_homunValues.lastHungerWarning), "hunger warning level"},
    {5134, 4, kItemFixed, VM_SNAP_AT(m_homunValues.aiQueryValue), "homunculus attack range"},
    {5201, 4, kItemFixed, VM_SNAP_AT(m_mercId), "mercenary id"},
    {5202, 32, SnapshotKind::kCharArray, VM_SNAP_AT(m_mercName), "mercenary name"},
    {5203, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[0]), "mercenary value 1"},
    {5204, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[1]), "mercenary value 2"},
    {5205, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[2]), "mercenary value 3"},
    {5206, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[3]), "mercenary value 4"},
    {5207, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[4]), "mercenary value 5"},
    {5208, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[5]), "mercenary value 6"},
    {5209, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[6]), "mercenary value 7"},
    {5210, 4, kItemFixed, VM_SNAP_AT(m_mercValues.battleValues[7]), "mercenary value 8"},
    {5211, 4, kItemFixed, VM_SNAP_AT(m_mercValues.hp), "mercenary hp"},
    {5212, 4, kItemFixed, VM_SNAP_AT(m_mercValues.maxHp), "mercenary max hp"},
    {5213, 4, kItemFixed, VM_SNAP_AT(m_mercValues.jobId), "mercenary job"},
    {5214, 4, kItemFixed, VM_SNAP_AT(m_mercValues.level), "mercenary level"},
    {5215, 4, kItemFixed, VM_SNAP_AT(m_mercValues.sp), "mercenary sp"},
    {5216, 4, kItemFixed, VM_SNAP_AT(m_mercValues.maxSp), "mercenary max sp"},
    {5217, 4, kItemFixed, VM_SNAP_AT(m_mercValues.infoValues[0]), "mercenary value at 68"},
    {5218, 4, kItemFixed, VM_SNAP_AT(m_mercValues.infoValues[1]), "mercenary value at 70"},
    {5219, 4, kItemFixed, VM_SNAP_AT(m_mercValues.infoValues[2]), "mercenary value at 74"},
    {5220, 4, kItemFixed, VM_SNAP_AT(m_mercValues.aiQueryValue), "mercenary attack range"},
    {5221, 4, kItemFixed, VM_SNAP_AT(m_mercValues.contractEnd), "mercenary time"},
    {5222, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.kind), "mercenary command target"},
    {5223, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.targetX), "mercenary command value 1"},
    {5224, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.targetY), "mercenary command value 2"},
    {5225, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.pending), "mercenary command switch 1"},
    {5226, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.value1), "mercenary command switch 2"},
    {5227, 4, kItemFixed, VM_SNAP_AT(m_mercValues.command.value2), "mercenary command switch 3"},
    {5228, 4, kItemFixed, VM_SNAP_AT(m_mercValues.present), "mercenary present"},
    {5229, 4, kItemFixed, VM_SNAP_AT(m_mercValues.aiAction), "mercenary state"},
    {5301, 4, kItemFixed, VM_SNAP_AT(m_petId), "pet id"},
    {5302, 4, kItemFixed, VM_SNAP_AT(m_petNameChanged), "pet renamed"},
    {5303, 32, SnapshotKind::kCharArray, VM_SNAP_AT(m_petName), "pet name"},
    {5304, 4, kItemFixed, VM_SNAP_AT(m_petAccessory), "pet accessory"},
    {5305, 4, kItemFixed, VM_SNAP_AT(m_petJob), "pet job"},
    {5306, 4, kItemFixed, VM_SNAP_AT(m_petLevel), "pet level"},
    {5307, 4, kItemFixed, VM_SNAP_AT(m_petFullness), "pet fullness"},
    {5308, 4, kItemFixed, VM_SNAP_AT(m_petIntimacy), "pet intimacy"},
    {5309, 4, kItemFixed, VM_SNAP_AT(m_petEggIndex), "pet egg index"},
    {5310, 4, kItemFixed, VM_SNAP_AT(m_petPrevFullness), "pet previous fullness"},
    {5401, 4, kItemFixed, VM_SNAP_AT(m_companionId), "spirit id"},
    {5402, 4, kItemFixed, VM_SNAP_AT(m_companionValues[0]), "spirit hp"},
    {5403, 4, kItemFixed, VM_SNAP_AT(m_companionValues[1]), "spirit sp"},
    {5404, 4, kItemFixed, VM_SNAP_AT(m_companionValues[2]), "spirit max hp"},
    {5405, 4, kItemFixed, VM_SNAP_AT(m_companionValues[3]), "spirit max sp"},
};

const SnapshotTable kItemTable{8, 4500, kItemFields, std::size(kItemFields), "item"};
const SnapshotTable kCompanionTable{9, 5000, kCompanionFields, std::size(kCompanionFields), "companion"};

}  // namespace

#undef VM_SNAP_AT

const SnapshotTable& ItemSnapshotTable() {
  return kItemTable;
}

const SnapshotTable& CompanionSnapshotTable() {
  return kCompanionTable;
}

std::vector<std::uint8_t> CClientState::MakeItemSnapshot() const {
  return MakeSnapshotRecords(kItemTable, this);
}

int CClientState::RestoreItemSnapshot(const std::vector<std::uint8_t>& chunk) {
  return static_cast<int>(ReadSnapshotRecords(kItemTable, this, chunk.data(), chunk.size()));
}

std::vector<std::uint8_t> CClientState::MakeCompanionSnapshot() const {
  return MakeSnapshotRecords(kCompanionTable, this);
}

int CClientState::RestoreCompanionSnapshot(const std::vector<std::uint8_t>& chunk) {
  return static_cast<int>(ReadSnapshotRecords(kCompanionTable, this, chunk.data(), chunk.size()));
}
