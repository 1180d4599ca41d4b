#include "wnd/UIPetEggListWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {
constexpr int kTextEggListTitle = 599;
constexpr int kEggListDefaultX = 220, kEggListDefaultY = 140;
}  // namespace

void UIPetEggListWnd::UpdateTitle() {
  m_title = GetMessageText(kTextEggListTitle);
}

void UIPetEggListWnd::Answer(int button) {
  if (button == kIdCancel) {
    dialogwnd::CloseWindow(kPetEggListWnd);
    return;
  }
  if (button != kIdOk) return;
  bool found = false;
  InventoryItem egg = GetSelectedEntry(found);
  if (!found) return;
  // The inventory shows the egg as used before the server answers.
  egg.identified = 1;
  g_clientState.UpdateInventoryItem(egg, true);
  g_clientState.m_petEggIndex = egg.index;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (UIWindow* inventory = mgr->GetWindow(kItemWnd)) inventory->Invalidate();
  dialogwnd::CloseWindow(kPetEggListWnd);
  gamewnd::SendToMode(kModeHatch, egg.index);
}

// The list is recorded for a snapshot but not read back.
void UIPetEggListWnd::RestoreState(const std::uint8_t*, std::uint32_t) {}

void UIPetEggListWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIPetEggListWnd, id, kWidth, kHeight, kEggListDefaultX, kEggListDefaultY);
  };
  RegisterWindowClass(kPetEggListWnd, std::move(cls));
}
