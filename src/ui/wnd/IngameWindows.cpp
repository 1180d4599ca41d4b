#include "ui/wnd/IngameWindows.h"

#include "ui/WindowFactory.h"
#include "ui/wnd/UIAllyGuildAcceptWnd.h"
#include "ui/wnd/UIChatRoomWnd.h"
#include "ui/wnd/UIHomunInfoWnd.h"
#include "ui/wnd/UIMerInfoWnd.h"
#include "ui/wnd/UIMonsterInfoWnd.h"
#include "ui/wnd/UINoticeWnd.h"
#include "ui/wnd/UIPetInfoWnd.h"
#include "ui/wnd/UITalkboxTrapInputWnd.h"

void RegisterIngameWindows() {
  UIChatRoomWnd::Register();
  UIAllyGuildAcceptWnd::Register();
  UIMonsterInfoWnd::Register();
  UITalkboxTrapInputWnd::Register();
  UIPetInfoWnd::Register();
  UINoticeWnd::Register();
  UIHomunInfoWnd::Register();
  UIMerInfoWnd::Register();
}

void UnregisterIngameWindows() {
  for (int id : {UIChatRoomWnd::kWindowId, UIAllyGuildAcceptWnd::kWindowId, UIMonsterInfoWnd::kWindowId,
                 UITalkboxTrapInputWnd::kWindowId, UIPetInfoWnd::kWindowId, UINoticeWnd::kWindowId,
                 UIHomunInfoWnd::kWindowId, UIMerInfoWnd::kWindowId})
    UnregisterWindowClass(id);
}
