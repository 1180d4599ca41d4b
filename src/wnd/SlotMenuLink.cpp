#include "wnd/SlotMenuLink.h"

namespace {
ISlotMenuLink g_noMenu;
ISlotMenuLink* g_link = nullptr;
}  // namespace

void ISlotMenuLink::AddItem(int, bool) {}

ISlotMenuLink& SlotMenuLink() {
  return g_link ? *g_link : g_noMenu;
}

void SetSlotMenuLink(ISlotMenuLink* link) {
  g_link = link;
}
