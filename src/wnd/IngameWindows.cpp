#include "wnd/IngameWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UIBookWnd.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIDetailLevelWnd.h"
#include "wnd/UIEscOptionWnd.h"
#include "wnd/UIHomunInfoWnd.h"
#include "wnd/UIHotKeyWnd.h"
#include "wnd/UIItemParamChangeDisplayWnd.h"
#include "wnd/UIItemStoreFindWnd.h"
#include "wnd/UIItemStoreSubWnd.h"
#include "wnd/UIItemStoreWnd.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UIOptionWnd.h"
#include "wnd/UIPetInfoWnd.h"
#include "wnd/UIPetTamingDeceiveWnd.h"
#include "wnd/UIQuestDetailWnd.h"
#include "wnd/UIQuestWnd.h"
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
  UIBookWnd::Register();
  UIQuestWnd::Register();
  UIQuestDetailWnd::Register();
  UIItemStoreWnd::Register();
  UIItemStoreSubWnd::Register();
  UIItemStoreFindWnd::Register();
  UIItemParamChangeDisplayWnd::Register();
  UIPetTamingDeceiveWnd::Register();
  UIWhisperWnd::InstallHooks();
}

void UnregisterIngameWindows() {
  for (int id : {kChatRoomWnd, kAllyGuildAcceptWnd, kMonsterInfoWnd, kTalkboxTrapInputWnd, kPetInfoWnd,
                 kNoticeWnd, kHomunInfoWnd, kMerInfoWnd, kShortCutWnd, kQuikSlotWnd, kHotKeyWnd,
                 kEscOptionWnd, kButtonsOfBasicWnd, kOptionWnd, kDetailLevelWnd})
    UnregisterWindowClass(id);
  // The book, the quests, the storage, the item comparison and the taming slot machine.
  for (int id : {kBookWnd, kQuestWnd, kQuestDetailWnd, kItemStoreWnd, kItemStoreFindWnd,
                 kItemParamChangeDisplayWnd, kPetTamingDeceiveWnd})
    UnregisterWindowClass(id);
  for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id) UnregisterWindowClass(id);
  UICntWnd::Unregister();
  UIWhisperWnd::RemoveHooks();
}
