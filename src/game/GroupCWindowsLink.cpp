#include "game/GroupCWindowsLink.h"

#include <cstdint>

#include "res/TextUtils.h"
#include "state/ClientState.h"

namespace {

IGroupCWindowsLink g_noGroupCWindows;
IGroupCWindowsLink* g_groupCWindows = &g_noGroupCWindows;

constexpr std::uint32_t kBuyListBannerColour = 0x96FFFF;
constexpr char kBuyListBanner[] = "======================  BUY LIST  ======================";
constexpr std::int64_t kBuyListMostPrice = 99990000;
constexpr std::int64_t kBuyListMostCount = 9999;

std::string BuyListNumber(std::int64_t value, std::int64_t most) {
  char text[32];
  return FormatInt64WithCommas(value > most ? most : value, text, sizeof text);
}

}  // namespace

void IGroupCWindowsLink::SetStorageTitle(const std::string&) {}
void IGroupCWindowsLink::PrintBuyList() {}

std::vector<BuyListLine> BuyListChatLines() {
  std::vector<BuyListLine> lines{{kBuyListBanner, kBuyListBannerColour}};
  const CClientState& state = g_clientState;
  for (int n = 0; n < state.GetShopMakeItemCount(); ++n) {
    const InventoryItem item = state.GetShopMakeItemAt(n);
    lines.push_back({item.GetDisplayName() + " : " + BuyListNumber(item.count, kBuyListMostCount) + " ea, " +
                         BuyListNumber(item.price, kBuyListMostPrice) + " z",
                     0});
  }
  return lines;
}

IGroupCWindowsLink& GroupCWindowsLink() {
  return *g_groupCWindows;
}

void SetGroupCWindowsLink(IGroupCWindowsLink* link) {
  g_groupCWindows = link ? link : &g_noGroupCWindows;
}
