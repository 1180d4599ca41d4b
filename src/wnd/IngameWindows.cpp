#include "wnd/IngameWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIHomunInfoWnd.h"
#include "wnd/UIHotKeyWnd.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UIPetInfoWnd.h"
#include "wnd/UIQuikSlotWnd.h"
#include "wnd/UIShortCutWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"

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
}

void UnregisterIngameWindows() {
  for (int id : {kChatRoomWnd, kAllyGuildAcceptWnd, kMonsterInfoWnd, kTalkboxTrapInputWnd, kPetInfoWnd,
                 kNoticeWnd, kHomunInfoWnd, kMerInfoWnd, kShortCutWnd, kQuikSlotWnd, kHotKeyWnd})
    UnregisterWindowClass(id);
  UICntWnd::Unregister();
}
