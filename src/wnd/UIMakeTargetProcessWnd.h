#pragma once
// The making material window (window 80): the target item the making target list chose (message 40),
// the lines "MetalProcessItemList.txt" lists for it and three material slots. Items dragged from the
// inventory fill the slots (one each; materials only, at most one element stone); a slot's item is
// dragged back to the inventory (message 75 from it). OK asks the game mode for the making request
// (mode message 130 with the target and the slots); Cancel sends it with target 0 and gives the
// materials back. Targets 994 to 1000 take no materials.
#include <array>
#include <cstdint>
#include <vector>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class UIMakeTargetProcessWnd : public UIFrameWnd {
 public:
  enum : int {
    kMsgTarget = 40,        // (item id)
    kMsgTakeMaterial = 75,  // (item id as decimal text)
  };
  static constexpr int kModeMakeItem = 130;
  static constexpr int kModeDragByName = 134;
  static constexpr int kModeEndDrag = 18;
  static constexpr int kSlotCount = 3;

  UIMakeTargetProcessWnd();

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  // Closed without OK or Cancel (a map change, the end of the game mode): the materials it still holds
  // go back into the client state's inventory, where the server keeps them.
  void OnDestroy() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  // A copy of the slot item under a window point, or a cleared record.
  InventoryItem GetSlotAt(int x, int y) const;
  std::int32_t TargetItemId() const { return m_target; }
  const std::array<InventoryItem, kSlotCount>& Slots() const { return m_slots; }

  static void Register();

 private:
  bool TakesNoMaterials() const;
  void GiveBackAll();

  std::int32_t m_target = 0;
  std::array<InventoryItem, kSlotCount> m_slots;
};
