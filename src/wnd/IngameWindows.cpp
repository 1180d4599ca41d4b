#include "wnd/IngameWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIDetailLevelWnd.h"
#include "wnd/UIEscOptionWnd.h"
#include "wnd/UIHomunInfoWnd.h"
#include "wnd/UIHotKeyWnd.h"
#include "wnd/UIItemPurchaseWnd.h"
#include "wnd/UIItemSellWnd.h"
#include "wnd/UIItemSellWnd2.h"
#include "wnd/UIItemShopWnd.h"
#include "wnd/UIItemShopWnd2.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIMerchantItemMyShopWnd.h"
#include "wnd/UIMerchantItemPurchaseWnd.h"
#include "wnd/UIMerchantItemShopWnd.h"
#include "wnd/UIMerchantMirrorItemWnd.h"
#include "wnd/UIMerchantShopMakeWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UIOptionWnd.h"
#include "wnd/UIPetInfoWnd.h"
#include "wnd/UIQuikSlotWnd.h"
#include "wnd/UIShortCutWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"
#include "wnd/UIWhisperWnd.h"

void RegisterIngameWindows() {
  UIChatRoomWnd::Register();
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
}

void UnregisterIngameWindows() {
  for (int id : {kChatRoomWnd,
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
                 kItemShopWnd,
                 kItemShopWnd2,
                 kItemPurchaseWnd,
                 kItemSellWnd,
                 kItemSellWnd2,
                 kMerchantShopMakeWnd,
                 kBuyingStoreMakeWnd,
                 kMerchantMirrorItemWnd,
                 kBuyingStoreMirrorItemWnd,
                 kBuyingStoreMirrorSellListWnd,
                 kMerchantItemShopWnd,
                 kBuyingStoreItemShopWnd,
                 kMerchantItemPurchaseWnd,
                 kBuyingStoreItemSellWnd,
                 kMerchantItemMyShopWnd,
                 kBuyingStoreItemMyShopWnd})
    UnregisterWindowClass(id);
  UICntWnd::Unregister();
  UIWhisperWnd::RemoveHooks();
}
