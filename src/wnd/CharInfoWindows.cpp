#include "wnd/CharInfoWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIBasicInfoWnd.h"
#include "wnd/UICardItemIllustWnd.h"
#include "wnd/UICombinedCardItemCollectionWnd.h"
#include "wnd/UIEquipWnd.h"
#include "wnd/UIItemCollectionWnd.h"
#include "wnd/UISkillDescribeWnd.h"
#include "wnd/UIStatusWnd.h"

void RegisterCharInfoWindows() {
  UIBasicInfoWnd::Register();
  UIStatusWnd::Register();
  UIEquipWnd::Register();
  UIItemCollectionWnd::Register();
  UICombinedCardItemCollectionWnd::Register();
  UICardItemIllustWnd::Register();
  UISkillDescribeWnd::Register();
}

void UnregisterCharInfoWindows() {
  for (int id : {kBasicInfoWnd, kStatusWnd, kEquipWnd, kOtherEquipWnd, kItemCollectionWnd,
                 kCombinedCardItemCollectionWnd, kCardItemIllustWnd, kSkillDescribeWnd})
    UnregisterWindowClass(id);
}
