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
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UIOptionWnd.h"
#include "wnd/UIPetInfoWnd.h"
#include "wnd/UIQuikSlotWnd.h"
#include "wnd/UIShortCutWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"
#include "wnd/UIVoMapWnd.h"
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
  UIWhisperWnd::InstallHooks();
  UIVoMapWnd::Register();
}

void UnregisterIngameWindows() {
  for (int id : {kChatRoomWnd, kAllyGuildAcceptWnd, kMonsterInfoWnd, kTalkboxTrapInputWnd, kPetInfoWnd,
                 kNoticeWnd, kHomunInfoWnd, kMerInfoWnd, kShortCutWnd, kQuikSlotWnd, kHotKeyWnd,
                 kEscOptionWnd, kButtonsOfBasicWnd, kOptionWnd, kDetailLevelWnd})
    UnregisterWindowClass(id);
  UICntWnd::Unregister();
  UIWhisperWnd::RemoveHooks();
  UIVoMapWnd::Unregister();
}
