#include "wnd/DialogWindows.h"

#include <iterator>

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIBabyAcceptWnd.h"
#include "wnd/UIBabyAcceptWnd2.h"
#include "wnd/UIChooseWarpWnd.h"
#include "wnd/UIChooseWnd.h"
#include "wnd/UICoupleAcceptWnd.h"
#include "wnd/UIExchangeAcceptWnd.h"
#include "wnd/UIExchangeWnd.h"
#include "wnd/UIItemCompositionWnd.h"
#include "wnd/UIItemIdentifyWnd.h"
#include "wnd/UIJoinFriendAcceptWnd.h"
#include "wnd/UIJoinGuildAcceptWnd.h"
#include "wnd/UIJoinPartyAcceptWnd.h"
#include "wnd/UIMakingArrowListWnd.h"
#include "wnd/UIMixAcceptWnd.h"
#include "wnd/UINpcEditDialogWnd.h"
#include "wnd/UINpcTextEditDialogWnd.h"
#include "wnd/UIPetEggListWnd.h"
#include "wnd/UISayDialogWnd.h"
#include "wnd/UISelectCartWnd.h"
#include "wnd/UISpellListWnd.h"
#include "wnd/UIStarPlaceAcceptWnd.h"
#include "wnd/UIYourItemWnd.h"

namespace {

constexpr int kDialogWindowIds[] = {
    kSayDialogWnd,      kChooseWnd,           kChooseWarpWnd,      kNpcEditDialogWnd, kNpcTextEditDialogWnd,
    kExchangeAcceptWnd, kJoinPartyAcceptWnd,  kJoinGuildAcceptWnd, kCoupleAcceptWnd,  kBabyAcceptWnd,
    kBabyAcceptWnd2,    kJoinFriendAcceptWnd, kStarPlaceAcceptWnd, kYourItemWnd,      kMixAcceptWnd,
    kExchangeWnd,       kItemIdentifyWnd,     kItemCompositionWnd, kPetEggListWnd,    kMakingArrowListWnd,
    kSpellListWnd,      kSelectCartWnd,
};

}  // namespace

void RegisterDialogWindows() {
  UISayDialogWnd::Register();
  UIChooseWnd::Register();
  UIChooseWarpWnd::Register();
  UINpcEditDialogWnd::Register();
  UINpcTextEditDialogWnd::Register();
  UIExchangeAcceptWnd::Register();
  UIJoinPartyAcceptWnd::Register();
  UIJoinGuildAcceptWnd::Register();
  UICoupleAcceptWnd::Register();
  UIBabyAcceptWnd::Register();
  UIBabyAcceptWnd2::Register();
  UIJoinFriendAcceptWnd::Register();
  UIStarPlaceAcceptWnd::Register();
  UIYourItemWnd::Register();
  UIMixAcceptWnd::Register();
  UIExchangeWnd::Register();
  UIItemIdentifyWnd::Register();
  UIItemCompositionWnd::Register();
  UIPetEggListWnd::Register();
  UIMakingArrowListWnd::Register();
  UISpellListWnd::Register();
  UISelectCartWnd::Register();
}

void UnregisterDialogWindows() {
  for (int id : kDialogWindowIds) UnregisterWindowClass(id);
}

const int* DialogWindowIds(int& count) {
  count = static_cast<int>(std::size(kDialogWindowIds));
  return kDialogWindowIds;
}
