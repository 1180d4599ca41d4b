#pragma once
// The character selection window's slot menu (window 18): the login mode builds it and installs this
// link; the window asks it for the items of a right-clicked slot. Codes: 45 reserve a move, 46 move
// here, 47 change the name. The first item of a click opens a fresh menu at the mouse; a chosen item
// comes back to window 5 as message 6 with 417, 418 or 336. Without a link no menu opens.
class ISlotMenuLink {
 public:
  enum : int { kReserveMove = 45, kMoveHere = 46, kRename = 47 };
  virtual ~ISlotMenuLink() = default;
  virtual void AddItem(int code, bool first);
};

// The link in use; SetSlotMenuLink(nullptr) restores the default (no menu). The caller keeps ownership.
ISlotMenuLink& SlotMenuLink();
void SetSlotMenuLink(ISlotMenuLink* link);
