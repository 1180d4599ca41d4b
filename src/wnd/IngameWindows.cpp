#include "wnd/IngameWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/CMergeItemWnd.h"
#include "wnd/CUICollectionSystemWnd.h"
#include "wnd/GuildWindows.h"
#include "wnd/MailWindowsLink.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UIBookWnd.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UIChatRoomChangeWnd.h"
#include "wnd/UIChatRoomMakeWnd.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UIChooseSellBuyWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIDetailLevelWnd.h"
#include "wnd/UIEmotionListWnd.h"
#include "wnd/UIEmotionWnd.h"
#include "wnd/UIEntryQueueHelpWnd.h"
#include "wnd/UIEntryQueueRequestWnd.h"
#include "wnd/UIEntryQueueStandByWnd.h"
#include "wnd/UIEntryQueueWnd.h"
#include "wnd/UIEscOptionWnd.h"
#include "wnd/UIFriendOptionWnd.h"
#include "wnd/UIHomunInfoWnd.h"
#include "wnd/UIHotKeyWnd.h"
#include "wnd/UIIllustWnd.h"
#include "wnd/UIItemParamChangeDisplayWnd.h"
#include "wnd/UIItemPurchaseWnd.h"
#include "wnd/UIItemRepairWnd.h"
#include "wnd/UIItemSellWnd.h"
#include "wnd/UIItemSellWnd2.h"
#include "wnd/UIItemShopWnd.h"
#include "wnd/UIItemShopWnd2.h"
#include "wnd/UIItemStoreFindWnd.h"
#include "wnd/UIItemStoreSubWnd.h"
#include "wnd/UIItemStoreWnd.h"
#include "wnd/UIJobListWnd.h"
#include "wnd/UIMakeTargetListWnd.h"
#include "wnd/UIMakeTargetProcessWnd.h"
#include "wnd/UIMakeTargetResultWnd.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIMerchantItemMyShopWnd.h"
#include "wnd/UIMerchantItemPurchaseWnd.h"
#include "wnd/UIMerchantItemShopWnd.h"
#include "wnd/UIMerchantMirrorItemWnd.h"
#include "wnd/UIMerchantShopMakeWnd.h"
#include "wnd/UIMessengerGroupWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UIOptionWnd.h"
#include "wnd/UIPartyBookingHelpWnd.h"
#include "wnd/UIPasswordWnd.h"
#include "wnd/UIPetInfoWnd.h"
#include "wnd/UIPetTamingDeceiveWnd.h"
#include "wnd/UIQuestDetailWnd.h"
#include "wnd/UIQuestWnd.h"
#include "wnd/UIQuikSlotWnd.h"
#include "wnd/UISeekPartyListWnd.h"
#include "wnd/UISeekPartyMBWnd.h"
#include "wnd/UISeekPartyWnd.h"
#include "wnd/UISerachStoreInfoWnd.h"
#include "wnd/UIShortCutWnd.h"
#include "wnd/UIShowWarpWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"
#include "wnd/UIVoMapWnd.h"
#include "wnd/UIWeaponRefineWnd.h"
#include "wnd/UIWhisperWnd.h"

void RegisterIngameWindows() {
  UIChatRoomWnd::Register();
  UIChatRoomMakeWnd::Register();
  UIChatRoomChangeWnd::Register();
  UIPasswordWnd::Register();
  UIAllyGuildAcceptWnd::Register();
  UIMonsterInfoWnd::Register();
  UITalkboxTrapInputWnd::Register();
  UIPetInfoWnd::Register();
  UINoticeWnd::Register();
  UIHomunInfoWnd::Register();
  UIMerInfoWnd::Register();
  UICntWnd::Register();
  UIShortCutWnd::Register();
  UIQuikSlotWnd::Register();
  UIHotKeyWnd::Register();
  UIEscOptionWnd::Register();
  UIButtonsOfBasicWnd::Register();
  UIOptionWnd::Register();
  UIDetailLevelWnd::Register();
  UISeekPartyListWnd::Register();
  UISeekPartyMBWnd::Register();
  UISeekPartyWnd::Register();
  UIJobListWnd::Register();
  UIPartyBookingHelpWnd::Register();
  UISerachStoreInfoWnd::Register();
  CUICollectionSystemWnd::Register();
  RegisterGuildWindows();
  UIMessengerGroupWnd::Register();
  UIFriendOptionWnd::Register();
  UIBookWnd::Register();
  UIQuestWnd::Register();
  UIQuestDetailWnd::Register();
  UIItemStoreWnd::Register();
  UIItemStoreSubWnd::Register();
  UIItemStoreFindWnd::Register();
  UIItemParamChangeDisplayWnd::Register();
  UIPetTamingDeceiveWnd::Register();
  UIChooseSellBuyWnd::Register();
  UIItemShopWnd::Register();
  UIItemShopWnd2::Register();
  UIItemPurchaseWnd::Register();
  UIItemSellWnd::Register();
  UIItemSellWnd2::Register();
  UIMerchantShopMakeWnd::Register();
  UIMerchantMirrorItemWnd::Register();
  UIMerchantItemShopWnd::Register();
  UIMerchantItemPurchaseWnd::Register();
  UIMerchantItemMyShopWnd::Register();
  UIWhisperWnd::InstallHooks();
  mailwnd::RegisterMailWindows();
  // The battleground entry queue: its windows, and the script function its data file calls at start-up.
  UIEntryQueueWnd::Register();
  UIEntryQueueStandByWnd::Register();
  UIEntryQueueRequestWnd::Register();
  UIEntryQueueHelpWnd::Register();
  InstallEntryQueueScript();
  CMergeItemWnd::Register();
  UIEmotionWnd::Register();
  UIEmotionListWnd::Register();
  UIIllustWnd::Register();
  UIShowWarpWnd::Register();
  UIItemRepairWnd::Register();
  UIWeaponRefineWnd::Register();
  UIMakeTargetListWnd::Register();
  UIMakeTargetProcessWnd::Register();
  UIMakeTargetResultWnd::Register();
  UIVoMapWnd::Register();
}

void UnregisterIngameWindows() {
  for (int id : {kChatRoomWnd,
                 kChatRoomMakeWnd,
                 kChatRoomChangeWnd,
                 kPasswordWnd,
                 kAllyGuildAcceptWnd,
                 kMonsterInfoWnd,
                 kTalkboxTrapInputWnd,
                 kPetInfoWnd,
                 kNoticeWnd,
                 kHomunInfoWnd,
                 kMerInfoWnd,
                 kShortCutWnd,
                 kQuikSlotWnd,
                 kHotKeyWnd,
                 kEscOptionWnd,
                 kButtonsOfBasicWnd,
                 kOptionWnd,
                 kDetailLevelWnd,
                 kSeekPartyListWnd,
                 kSeekPartyMBWnd,
                 kSeekPartyWnd,
                 kJobListWnd,
                 kPartyBookingHelpWnd,
                 kSerachStoreInfoWnd,
                 kEntryQueueWnd,
                 kEntryQueueStandByWnd,
                 kEntryQueueRequestWnd,
                 kEntryQueueHelpWnd,
                 kMergeItemWnd,
                 kCollectionSystemWnd,
                 kEmotionWnd,
                 kEmotionListWnd})
    UnregisterWindowClass(id);
  for (int id : {kMessengerGroupWnd, kFriendOptionWnd}) UnregisterWindowClass(id);
  // The NPC shop and the stalls.
  for (int id :
       {kChooseSellBuyWnd, kItemShopWnd, kItemShopWnd2, kItemPurchaseWnd, kItemSellWnd, kItemSellWnd2,
        kMerchantShopMakeWnd, kBuyingStoreMakeWnd, kMerchantMirrorItemWnd, kBuyingStoreMirrorItemWnd,
        kBuyingStoreMirrorSellListWnd, kMerchantItemShopWnd, kBuyingStoreItemShopWnd,
        kMerchantItemPurchaseWnd, kBuyingStoreItemSellWnd, kMerchantItemMyShopWnd, kBuyingStoreItemMyShopWnd})
    UnregisterWindowClass(id);
  // The book, the quests, the storage, the item comparison and the taming slot machine.
  for (int id : {kBookWnd, kQuestWnd, kQuestDetailWnd, kItemStoreWnd, kItemStoreFindWnd,
                 kItemParamChangeDisplayWnd, kPetTamingDeceiveWnd})
    UnregisterWindowClass(id);
  for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id) UnregisterWindowClass(id);
  UICntWnd::Unregister();
  UnregisterGuildWindows();
  UIWhisperWnd::RemoveHooks();
  mailwnd::UnregisterMailWindows();
  RemoveEntryQueueScript();
  for (int id : {kIllustWnd, kShowWarpWnd, kItemRepairWnd, kWeaponRefineWnd, kMakeTargetListWnd,
                 kMakeTargetProcessWnd, kMakeTargetResultWnd})
    UnregisterWindowClass(id);
  UIVoMapWnd::Unregister();
}
