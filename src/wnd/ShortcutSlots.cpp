#include "wnd/ShortcutSlots.h"

#include <algorithm>
#include <cstdio>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "state/SkillQueries.h"
#include "ui/GameModeLink.h"
#include "ui/ItemDragObject.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace shortcut {

namespace {

constexpr char kFallbackSkillIcon[] = "item\\am_berserkpitcher.bmp";
constexpr int kItemTypeQuestion = 18;
constexpr std::uint32_t kLevelColour = 0x000000;
constexpr std::uint32_t kLevelOutline = 0xFFFFFF;

// A slot kept in the table as it is, but shown empty.
constexpr ShortcutSlot kEmptySlot{};

// The inventory entry of an item id number, when the inventory holds it identified.
bool FindItem(std::int32_t itemId, InventoryItem& item) {
  item = g_clientState.FindInventoryItemById(itemId, true);
  return item.index != 0 && item.identified != 0;
}

// The skill a slot names, from the player's, the homunculus's or the mercenary's list.
SkillEntry SlotSkill(std::int32_t skillId, bool& player) {
  const auto id = static_cast<std::uint32_t>(skillId);
  SkillEntry entry = g_clientState.FindPlayerSkill(id);
  player = entry.valid != 0;
  if (!player) entry = g_clientState.FindHomunSkill(id);
  if (entry.valid == 0) entry = g_clientState.FindMercSkill(id);
  return entry;
}

CGameMode* GameMode() {
  return dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
}

std::int64_t ToGameMode(int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  CMode* mode = g_modeController.GetGameMode();
  return mode ? mode->SendMsg(message, v1, v2) : 0;
}

bool IsUsableType(int type) {
  return type == 0 || type == 1 || type == 2 || type == 10 || type == 16 || type == 17 || type == 19;
}

bool IsWearableType(int type) {
  return CClientState::IsItemTypeGroupB(type);
}

}  // namespace

ShortcutSlot ShownSlot(int n, bool capLevel, CooldownBar bar, int iconX, int iconY) {
  if (n < 0 || n >= kShortcutSlotCount) return kEmptySlot;
  // The slot is packed: its fields are read from a copy.
  const ShortcutSlot stored = g_clientState.m_shortcutSlots[n];
  const std::int32_t id = stored.id;
  const std::int16_t storedLevel = stored.count;
  if (id == 0) return kEmptySlot;
  if (stored.kind == kKindItem) {
    InventoryItem item;
    return FindItem(id, item) ? ShortcutSlot{kKindItem, id, 0} : kEmptySlot;
  }
  if (stored.kind != kKindSkill) return kEmptySlot;
  bool player = false;
  const SkillEntry entry = SlotSkill(id, player);
  if (!player) CCooltimerMgr::ForgetSlotOverlay(bar, id, iconX, iconY);
  if (entry.valid == 0 || entry.level == 0 || entry.spCost == 0) return kEmptySlot;
  // A level the player chose is kept; the skill's current level otherwise.
  std::int32_t level = entry.level;
  if (g_clientState.GetSkillUseLevel(id) != 0) {
    level = storedLevel;
    if (capLevel && storedLevel > entry.level) {
      // The capped level goes into this slot only, and to the server. (Storing it as a drop does would
      // first empty every other slot of the current row holding the skill at that level.)
      level = entry.level;
      g_clientState.m_shortcutSlots[n] = ShortcutSlot{kKindSkill, id, static_cast<std::int16_t>(level)};
      GameModeLink().SendMsg(IGameModeLink::kMsgSendShortcut, n);
    }
  }
  return ShortcutSlot{kKindSkill, id, static_cast<std::int16_t>(std::clamp(level, -32768, 32767))};
}

void UseSlot(const ShortcutSlot& slot) {
  const ShortcutSlot s = slot;
  if (s.id == 0) return;
  if (s.kind == kKindSkill) {
    const SkillEntry entry = g_clientState.GetSkillInfo(static_cast<std::uint32_t>(s.id));
    if (entry.valid != 0 && entry.level != 0)
      gamewnd::SendToMode(kModeUseSkill, gamewnd::ValueOf(&entry), s.count);
    return;
  }
  InventoryItem item;
  if (!FindItem(s.id, item)) return;
  const int type = item.type;
  if (type == 0 || type == 1 || type == 2) {
    ToGameMode(kModeUseItem, item.index);
  } else if (type == 10 || type == 16 || type == 17 || type == 19) {
    if (item.location != kAmmoLocation) return;
    ToGameMode(kModeUnequip, kAmmoPosition);
    ToGameMode(kModeEquipAmmo, item.index, item.location);
  } else if (type == kItemTypeQuestion) {
    // Not while a chat ban runs; otherwise the player is asked first.
    if (g_clientState.m_manner < 0) return;
    const std::string question = gamewnd::FormatText(kTextItemQuestion, "s", {item.GetDisplayName()});
    if (gamewnd::RunBox(question, kBoxKindYesNo) == kIdYes) ToGameMode(kModeUseItem, item.index);
  } else if (item.location != 0 && item.wearLocation == 0 && item.identified != 0) {
    ToGameMode(kModeEquip, item.index, item.location);
  }
}

void PickUpSlot(const ShortcutSlot& slot, int sourceWindow, int slotIndex) {
  const ShortcutSlot s = slot;
  CGameMode* mode = GameMode();
  if (!mode || s.id == 0) return;
  if (s.kind == kKindSkill) {
    const SkillEntry entry = g_clientState.GetSkillInfo(static_cast<std::uint32_t>(s.id));
    if (entry.valid != 0 && entry.level != 0 && entry.spCost != 0)
      mode->BeginSkillDrag(sourceWindow, s.id, entry.idName.c_str(), s.count, slotIndex);
    return;
  }
  InventoryItem item;
  if (FindItem(s.id, item)) mode->BeginItemDrag(sourceWindow, item, item.count, -1);
}

void DescribeSlot(UIWindow& window, const ShortcutSlot& slot, int x, int y) {
  const ShortcutSlot s = slot;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || s.id == 0) return;
  if (s.kind == kKindSkill) {
    UIWindow* describe = mgr->MakeWindow(kSkillDescribeWnd);
    if (!describe) return;
    describe->SendMsg(&window, kMsgShowSkill, s.id);
    int sx = 0, sy = 0;
    window.GetAbsolutePos(sx, sy);
    describe->Move(sx + x + 24, sy + y);
    return;
  }
  InventoryItem item;
  if (!FindItem(s.id, item)) return;
  if (UIWindow* describe = mgr->MakeWindow(kItemCollectionWnd))
    describe->SendMsg(&window, kMsgShowItem, gamewnd::ValueOf(&item));
}

void DrawSlot(UIWindow& window, const ShortcutSlot& slot, int x, int y,
              std::vector<ShortcutIconPlace>& icons) {
  const ShortcutSlot s = slot;
  if (s.id == 0) return;
  if (s.kind == kKindSkill) {
    const SkillEntry entry = g_clientState.GetSkillInfo(static_cast<std::uint32_t>(s.id));
    if (entry.valid == 0) return;
    const CBitmapRes* icon = LoadUiBitmap(CClientState::MakeItemIconPath(entry.idName.c_str()));
    if (!icon) icon = LoadUiBitmap(UiPath(kFallbackSkillIcon));
    icons.push_back(ShortcutIconPlace{s.id, x, y, CCooltimerMgr::kIconSize});
    window.DrawBitmap(x, y, icon, true);
    if (s.count != 0) {
      const std::string level = std::to_string(s.count);
      window.PrintTextOutlined(x + 14, y + 15, level.c_str(), 0, kLevelColour, kLevelOutline, 0,
                               kLevelFontHeight);
    }
    return;
  }
  InventoryItem item;
  if (FindItem(s.id, item)) DrawItemIconCount(window, x, y, item, false, true);
}

std::string SlotTooltip(const ShortcutSlot& slot, const char* hotKeyText, int itemText) {
  const ShortcutSlot s = slot;
  const std::string key = hotKeyText ? hotKeyText : "";
  if (s.id == 0) return key;
  if (s.kind == kKindSkill) {
    const SkillEntry entry = g_clientState.GetSkillInfo(static_cast<std::uint32_t>(s.id));
    const std::string name = GetSkillEntryName(entry);
    const int sp = QuerySkillSpCost(entry, s.count);
    char tail[96];
    std::snprintf(tail, sizeof tail,
                  CClientState::IsPercentSpSkill(s.id) ? " Use Lv %d (Sp : %d%%)" : " Use Lv %d (Sp : %d)",
                  static_cast<int>(s.count), sp);
    return (hotKeyText ? key + " " : std::string()) + name + tail;
  }
  InventoryItem item;
  if (!FindItem(s.id, item)) return key;
  const std::string name = item.GetDisplayName();
  return hotKeyText ? gamewnd::FormatText(itemText, "ssd", {key, name, item.count})
                    : gamewnd::FormatText(itemText, "sd", {name, item.count});
}

bool SkillFitsSlot(int skillId) {
  const SkillEntry entry = g_clientState.GetSkillInfo(static_cast<std::uint32_t>(skillId));
  return entry.valid != 0 && entry.level != 0 && entry.spCost != 0;
}

bool SlotHoldsSkill(int n, int skillId) {
  if (n < 0 || n >= kShortcutSlotCount) return false;
  const ShortcutSlot s = g_clientState.m_shortcutSlots[n];
  return s.kind == kKindSkill && s.id == skillId;
}

bool ItemFitsSlot(const ItemDragObject& drag, InventoryItem& item) {
  item = g_clientState.GetInventoryItemByIndex(drag.index);
  // The drag's index names an inventory entry only while that entry is the item picked up: a drag
  // from another list (storage, cart, a shop) carries that list's index, and an item that left the
  // inventory mid-drag may have passed its index on.
  if (item.index == 0 || item.identified == 0 || item.itemId != drag.name) return false;
  return IsUsableType(item.type) || (IsWearableType(item.type) && item.location != 0);
}

void EndDrag() {
  gamewnd::SendToMode(kModeMsgEndDrag);
}

}  // namespace shortcut
