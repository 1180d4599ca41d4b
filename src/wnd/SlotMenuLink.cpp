#include "wnd/SlotMenuLink.h"

namespace {
ISlotMenuLink g_noMenu;
ISlotMenuLink* g_slotMenuLink = nullptr;
}  // namespace

void ISlotMenuLink::AddItem(int, bool) {}

ISlotMenuLink& SlotMenuLink() {
  return g_slotMenuLink ? *g_slotMenuLink : g_noMenu;
}

void SetSlotMenuLink(ISlotMenuLink* link) {
  g_slotMenuLink = link;
}
