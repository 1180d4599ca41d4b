#include "wnd/SystemWindows.h"

#include "core/WindowIds.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/WindowFactory.h"
#include "wnd/UIAutoMessageWnd.h"
#include "wnd/UICommandListWnd.h"
#include "wnd/UIGraffiStrboxWnd.h"
#include "wnd/UILoadingWnd.h"
#include "wnd/UIMinimapZoomWnd.h"
#include "wnd/UINotifyItemObtainWnd.h"
#include "wnd/UINotifyLevelUpWnd.h"
#include "wnd/UINotifyQuestWnd.h"
#include "wnd/UIPartySettingWnd.h"
#include "wnd/UIProhibitListWnd.h"
#include "wnd/UIQuitWnd.h"
#include "wnd/UIRestartWnd.h"
#include "wnd/UISkillNameChangeWnd.h"
#include "wnd/UITipOfTheDayWnd.h"
#include "wnd/UIToolTipWnd.h"

void RegisterSystemWindows() {
  UILoadingWnd::Register();
  UIToolTipWnd::Register();
  UITipOfTheDayWnd::Register();
  UINotifyItemObtainWnd::Register();
  UINotifyLevelUpWnd::Register();
  UINotifyQuestWnd::Register();
  UIQuitWnd::Register();
  UIRestartWnd::Register();
  UIPartySettingWnd::Register();
  UIMinimapZoomWnd::Register();
  UISkillNameChangeWnd::Register();
  UICommandListWnd::Register();
  UIGraffiStrboxWnd::Register();
  UIProhibitListWnd::Register();
  UIAutoMessageWnd::Register();
  UIComboBoxWnd::Register();
}

void UnregisterSystemWindows() {
  for (int id : {kLoadingWnd, kToolTipWnd, kTipOfTheDayWnd, kNotifyItemObtainWnd, kNotifyLevelUpWnd,
                 kNotifyJobLevelUpWnd, kNotifyQuestWnd, kQuitWnd, kRestartWnd, kPartySettingWnd,
                 kMinimapZoomWnd, kSkillNameChangeWnd, kCommandListWnd, kGraffiStrboxWnd, kProhibitListWnd,
                 kAutoMessageWnd, kComboBoxWnd})
    UnregisterWindowClass(id);
}
