#include "ui/wnd/LoginRoadWindows.h"

#include "ui/WindowFactory.h"
#include "ui/wnd/UILoginWnd.h"
#include "ui/wnd/UIMessageBox.h"
#include "ui/wnd/UIReplayControlWnd.h"
#include "ui/wnd/UIReplayRECControlWnd.h"
#include "ui/wnd/UISelectReplayDataWnd.h"
#include "ui/wnd/UISelectServerWnd.h"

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
  for (int id : {UILoginWnd::kWindowId, UISelectServerWnd::kWindowId, UISelectReplayDataWnd::kWindowId,
                 UIReplayControlWnd::kWindowId, UIReplayRECControlWnd::kWindowId})
    UnregisterWindowClass(id);
}
