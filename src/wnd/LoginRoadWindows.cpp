#include "wnd/LoginRoadWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIEmailAddressWnd.h"
#include "wnd/UILoginWnd.h"
#include "wnd/UIMenuWnd.h"
#include "wnd/UIMessageBox.h"
#include "wnd/UINoticeConfirmWnd.h"
#include "wnd/UIReplayControlWnd.h"
#include "wnd/UIReplayRECControlWnd.h"
#include "wnd/UISecondPasswordEditWnd.h"
#include "wnd/UISecondPasswordInputWnd.h"
#include "wnd/UISelectReplayDataWnd.h"
#include "wnd/UISelectServerWnd.h"
#include "wnd/UIStorePasswordInputWnd.h"
#include "wnd/UIWaitWnd.h"

void RegisterLoginRoadWindows() {
  UIMessageBox::Register();
  UILoginWnd::Register();
  UISelectServerWnd::Register();
  UISelectReplayDataWnd::Register();
  UIReplayControlWnd::Register();
  UIReplayRECControlWnd::Register();
  UIWaitWnd::Register();
  UINoticeConfirmWnd::Register();
  UIMenuWnd::Register();
  UIEmailAddressWnd::Register();
  UIStorePasswordInputWnd::Register();
  UISecondPasswordInputWnd::Register();
  UISecondPasswordEditWnd::Register();
}

void UnregisterLoginRoadWindows() {
  UIMessageBox::Unregister();
  UIEmailAddressWnd::Unregister();
  for (int id :
       {kLoginWnd, kSelectServerWnd, kSelectReplayDataWnd, kReplayControlWnd, kReplayRECControlWnd, kWaitWnd,
        kNoticeConfirmWnd, kMenuWnd, kStorePasswordInputWnd, kSecondPasswordInputWnd, kSecondPasswordEditWnd})
    UnregisterWindowClass(id);
}
