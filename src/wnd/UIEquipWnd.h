#pragma once
// The equipment window: the ten equipment slots of a character with a preview of its sprite. Window 10
// is the player's own equipment: an inventory item dropped on it is worn, a double click on a slot
// takes the item off, a press picks it up, tabs switch between the normal and the special (costume)
// slots, buttons release the cart, falcon or mount and open the cart, a check box tells the server
// whether others may view the equipment, and a strip at the bottom attaches the status window (11)
// under this window. Window 139 shows another player's equipment as the server sent it (view only).
// Every draw and hover reads the client state; the window keeps no item.
#include <array>
#include <cstdint>
#include <string>

#include "state/InventoryItem.h"
#include "ui/UIFrameWnd.h"

class CActFrame;
class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITextButton;
struct WindowInfoRecord;

class UIEquipWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 167;
  static constexpr int kStripHeight = 20;  // the own window's bottom strip
  static constexpr int kFoldedHeight = 17;
  static constexpr int kSlotTop = 20;  // T: the top of the slot area
  static constexpr int kNoSlot = -1;
  enum : int { kIdLeave = 233, kIdCart = 234, kIdStatus = 351 };
  enum : int {
    kModeMsgEquip = 19,
    kModeMsgUnequip = 20,
    kModeMsgEndDrag = 18,
    kModeMsgRemoveCart = 80,
    kModeMsgEquipAmmo = 87,
    kModeMsgReleaseFalcon = 132,
    kModeMsgLeaveMount = 133,
    kModeMsgEquipOpen = 254,
  };
  // The drag sources this window knows: an inventory item, and its own slots.
  enum : int { kDragFromInventory = 1, kDragFromEquipment = 2 };

  // other: window 139 (another player's equipment).
  explicit UIEquipWnd(bool other) : other_(other) {}

  bool ListensToDataChange() override { return true; }
  // The own window keeps an open status window under itself.
  void Move(int x, int y) override;
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  // Highlights left from a drag that ended or left the window go.
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The slot under a window point (0 to 9, 15 the ammunition), or kNoSlot.
  int SlotAt(int x, int y) const;
  // The item shown in a slot (cleared for kNoSlot): the costume slots in special-equipment mode, the
  // viewed player's for window 139.
  InventoryItem GetSlotItem(int slot) const;
  InventoryItem GetItemAt(int x, int y) const { return GetSlotItem(SlotAt(x, y)); }
  // The leave button's tooltip and whether the button is hidden (nothing to leave).
  static std::string GetLeaveTooltip();
  static bool IsLeaveHidden();
  // Whether a headgear layer of the preview (2 middle, 3 top, 4 lower) takes the head's place on the
  // unmounted body.
  bool IsRidingIgnoredLayer(int layer) const;
  // The place of a slot's icon and of its name.
  static void SlotIconPlace(int slot, int width, int& x, int& y);

  bool IsOther() const { return other_; }
  bool SpecialMode() const { return special_ != 0; }
  bool StatusAttached() const { return statusAttached_ != 0; }
  const std::array<int, 3>& Highlights() const { return highlight_; }
  int UnfoldedHeight() const { return unfoldedHeight_; }
  UIBitmapButton* LeaveButton() const { return leave_; }
  UIBitmapButton* CartButton() const { return cart_; }
  UICheckBox* OpenCheckBox() const { return openCheck_; }
  UITextButton* StatusButton() const { return statusButton_; }
  UITabControl* Tabs() const { return tabs_; }

  // The look values of the preview: job, sex, hair style, hair colour, clothes colour, garment and the
  // view ids of the headgear of slots 9, 8 and 0 (layers 2, 3 and 4).
  struct Appearance {
    std::int32_t job = 0, sex = 0, hairStyle = 0, hairColor = 0, clothesColor = 0, robe = 0;
    std::array<std::int32_t, 3> headgear = {0, 0, 0};
  };
  void RefreshAppearance();
  const Appearance& GetAppearance() const { return look_; }

  static void Register();

 private:
  void PlaceLeaveAndCart();
  void ToggleFold();
  void OnButton(int id);
  void OnLeave();
  void ToggleCart();
  void ToggleStatus();
  UIWindow* StatusWindow() const;
  void PlaceStatusWindow();
  void DrawItems();
  void DrawPreview();
  // The unmounted body's head place less the head frame's (the mounted headgear's correction).
  int GetMountHeadOffset(const CActFrame* headFrame) const;

  bool other_;
  std::array<int, 3> highlight_ = {kNoSlot, kNoSlot, kNoSlot};
  int unfoldedHeight_ = kHeight;
  WindowInfoRecord* info_ = nullptr;
  UIBitmapButton* leave_ = nullptr;
  UIBitmapButton* cart_ = nullptr;
  std::uint32_t createdAt_ = 0;
  int strip_ = 0;
  UICheckBox* openCheck_ = nullptr;
  UITextButton* statusButton_ = nullptr;
  std::uint8_t statusAttached_ = 1;
  UITabControl* tabs_ = nullptr;
  int special_ = 0;
  Appearance look_;
};
