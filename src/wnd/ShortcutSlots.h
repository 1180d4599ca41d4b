#pragma once
// What the shortcut bar (window 36) and the quick slots (window 159) do alike with a slot of the client
// state's shortcut table: which content a slot shows, using it, picking it up, describing it, drawing
// it and accepting a drop. The table itself is the client state's and the server's; the windows only
// show a copy of it that they read again on message 23.
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "wnd/CooltimerMgr.h"

class UIWindow;
struct ItemDragObject;

namespace shortcut {

// Drag sources the shortcut windows give and recognise.
constexpr int kDragFromBar = 7;
constexpr int kDragFromQuickSlots = 16;
constexpr int kKindItem = 0, kKindSkill = 1;
// Game-mode messages of a slot's use.
constexpr int kModeUseItem = 27, kModeUnequip = 20, kModeEquipAmmo = 87, kModeEquip = 19, kModeUseSkill = 113;
constexpr int kAmmoPosition = 15;
constexpr std::uint32_t kAmmoLocation = 0x8000;
// Window messages of the describing windows: the skill id (46), the item record (12).
constexpr int kMsgShowSkill = 61, kMsgShowItem = 24;
constexpr int kTextItemQuestion = 1226;
constexpr std::uint32_t kHoverColour = 0xFFB4FFB4u;
constexpr int kLevelFontHeight = 11;

// What slot n of the table shows: the slot when its item is in the inventory (identified) or its skill
// is one the player, the homunculus or the mercenary has at a level and an SP cost above 0, else an
// empty slot. A skill slot shows the stored use level when the player chose one for the skill (capped
// at the current level when capLevel is set: the capped level is stored and sent back), else the
// current level. A skill slot whose skill the player does not have drops its overlay at (iconX, iconY)
// in the window's overlays.
ShortcutSlot ShownSlot(int n, bool capLevel, CooldownBar bar, int iconX, int iconY);

// Uses a shown slot: a skill through the current mode's message 113 at the slot's level; an item by its
// type: used (27), ammunition swapped (20, then 87), a type-18 item after the player says yes (27),
// anything wearable equipped (19).
void UseSlot(const ShortcutSlot& slot);

// Starts dragging a shown slot's skill or item from a window (source kDragFromBar or
// kDragFromQuickSlots), through the game mode.
void PickUpSlot(const ShortcutSlot& slot, int sourceWindow, int slotIndex);

// Opens the skill description (46) near the window point (x, y), or the item description (12).
void DescribeSlot(UIWindow& window, const ShortcutSlot& slot, int x, int y);

// Draws a shown slot's icon at (x, y): a skill's icon (listed in icons) with its level, an item's icon
// with its count.
void DrawSlot(UIWindow& window, const ShortcutSlot& slot, int x, int y,
              std::vector<ShortcutIconPlace>& icons);

// The tooltip of a shown slot. With a hot-key text (the bar): "<key> <skill> Use Lv %d (Sp : %d)", the
// item text of the number formatted with the key, the item's name and its count, or the key alone for
// an empty slot. Without (null, the quick slots): the same without the key, and nothing for an empty
// slot. The skills whose SP cost is a percentage show "%d%%".
std::string SlotTooltip(const ShortcutSlot& slot, const char* hotKeyText, int itemText);

// A skill a slot may take: one the client state has, at a level and an SP cost above 0.
bool SkillFitsSlot(int skillId);
// Whether the shortcut table's slot n (bar slots 0 to 35, the quick slots from 36) holds the skill.
bool SlotHoldsSkill(int n, int skillId);
// The inventory item a drag names when a slot may take it (the entry at the drag's index is the item
// dragged, identified, of a usable or wearable type): true and the item.
bool ItemFitsSlot(const ItemDragObject& drag, InventoryItem& item);

// The current mode's message 18: the drag is over.
void EndDrag();

}  // namespace shortcut
