#include "wnd/GuildWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIGuildBanReasonDescWnd.h"
#include "wnd/UIGuildBanishedMemberWnd.h"
#include "wnd/UIGuildInfoManageWnd.h"
#include "wnd/UIGuildLeaveReasonDescWnd.h"
#include "wnd/UIGuildMemberManageWnd.h"
#include "wnd/UIGuildNoticeWnd.h"
#include "wnd/UIGuildPositionManageWnd.h"
#include "wnd/UIGuildSkillWnd.h"
#include "wnd/UIGuildTotalInfoWnd.h"

namespace {

template <class T>
void RegisterGuildClass(int id) {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new T; };
  RegisterWindowClass(id, std::move(cls));
}

constexpr int kGuildClassIds[] = {kGuildInfoManageWnd, kGuildMemberManageWnd,    kGuildPositionManageWnd,
                                  kGuildSkillWnd,      kGuildBanishedMemberWnd,  kGuildNoticeWnd,
                                  kGuildTotalInfoWnd,  kGuildLeaveReasonDescWnd, kGuildBanReasonDescWnd};

}  // namespace

void RegisterGuildWindows() {
  RegisterGuildClass<UIGuildInfoManageWnd>(kGuildInfoManageWnd);
  RegisterGuildClass<UIGuildMemberManageWnd>(kGuildMemberManageWnd);
  RegisterGuildClass<UIGuildPositionManageWnd>(kGuildPositionManageWnd);
  RegisterGuildClass<UIGuildSkillWnd>(kGuildSkillWnd);
  RegisterGuildClass<UIGuildBanishedMemberWnd>(kGuildBanishedMemberWnd);
  RegisterGuildClass<UIGuildNoticeWnd>(kGuildNoticeWnd);
  RegisterGuildClass<UIGuildTotalInfoWnd>(kGuildTotalInfoWnd);
  RegisterGuildClass<UIGuildLeaveReasonDescWnd>(kGuildLeaveReasonDescWnd);
  RegisterGuildClass<UIGuildBanReasonDescWnd>(kGuildBanReasonDescWnd);
}

void UnregisterGuildWindows() {
  for (int id : kGuildClassIds) UnregisterWindowClass(id);
}
