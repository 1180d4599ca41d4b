#include "wnd/LoginRoadWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UILoginWnd.h"
#include "wnd/UIMessageBox.h"
#include "wnd/UIReplayControlWnd.h"
#include "wnd/UIReplayRECControlWnd.h"
#include "wnd/UISelectReplayDataWnd.h"
#include "wnd/UISelectServerWnd.h"

void RegisterLoginRoadWindows() {
  UIMessageBox::Register();
  UILoginWnd::Register();
  UISelectServerWnd::Register();
  UISelectReplayDataWnd::Register();
  UIReplayControlWnd::Register();
  UIReplayRECControlWnd::Register();
}

void UnregisterLoginRoadWindows() {
  UIMessageBox::Unregister();
  for (int id : {kLoginWnd, kSelectServerWnd, kSelectReplayDataWnd, kReplayControlWnd, kReplayRECControlWnd})
    UnregisterWindowClass(id);
}
