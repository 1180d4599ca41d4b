#include "wnd/UIMerInfoWnd.h"

#include <cstdio>

#include "core/MsgStringTable.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"
#include "ui/UIBarGraphPlayer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::CutText;
using gamewnd::FieldText;
using gamewnd::Pair;
using gamewnd::RunBox;
using gamewnd::SendToMode;

namespace {

constexpr int kMerDefaultHeight = 180;
constexpr int kTextContractPattern = 1260, kTextDismiss = 1370;

std::string Two(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

int UIMerInfoWnd::TitleText(int id) {
  if (id >= 6017 && id <= 6026) return 1181;
  if (id >= 6037 && id <= 6046) return 1182;
  if (id >= 6027 && id <= 6036) return 1183;
  return 1367;
}

std::string UIMerInfoWnd::FormatContractEnd(const char* pattern, std::uint32_t unixSeconds) {
  plat::LocalDateTime t;
  plat::ToLocal(static_cast<std::int64_t>(unixSeconds), t);
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  const std::string fixed = std::string(year) + "-" + Two(t.month) + "-" + Two(t.day) + " " + Two(t.hour) +
                            ":" + Two(t.minute) + ":" + Two(t.second);
  std::string out;
  for (const char* p = pattern ? pattern : ""; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'Y':
        out += year;
        break;
      case 'y':
        out += Two(t.year % 100);
        break;
      case 'm':
        out += Two(t.month);
        break;
      case 'd':
        out += Two(t.day);
        break;
      case 'H':
        out += Two(t.hour);
        break;
      case 'I':
        out += Two(t.hour % 12 == 0 ? 12 : t.hour % 12);
        break;
      case 'M':
        out += Two(t.minute);
        break;
      case 'S':
        out += Two(t.second);
        break;
      case 'p':
        out += t.hour < 12 ? "AM" : "PM";
        break;
      case '%':
        out += '%';
        break;
      default:
        return CutText(fixed, kContractLineBytes);
    }
  }
  return CutText(out, kContractLineBytes);
}

void UIMerInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  MercValues& m = g_clientState.m_mercValues;
  AddButton(this, "btn_fired", kIdDismiss, 187, 44);
  AddButton(this, "btn_skill", kIdSkill, 232, 44);
  m_hpBar = new UIBarGraphPlayer;
  m_hpBar->UIWindow::Create(85, 9);
  m_hpBar->Move(117, 73);
  m_hpBar->SetValuePointers(&m.hp, &m.maxHp);
  AddChild(m_hpBar);
  m_spBar = new UIBarGraphPlayer;
  m_spBar->UIWindow::Create(85, 9);
  m_spBar->Move(117, 88);
  m_spBar->SetValuePointers(&m.sp, &m.maxSp);
  AddChild(m_spBar);
}

void UIMerInfoWnd::OnDraw() {
  const MercValues& m = g_clientState.m_mercValues;
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\homuninfo_bg.bmp")), false);
  Label(TitleText(m.jobId), 5, 2);
  Label(407, 100, 24);
  Label(408, 100, 47);
  Label(1184, 100, 111);
  Label(1185, 100, 135);
  Label(1186, 100, 159);
  Label(1187, 230, 133);
  DrawBattleValues(m.battleValues);
  const std::string name = FieldText(g_clientState.m_mercName, sizeof g_clientState.m_mercName);
  PrintText(136, 24, name.c_str(), 0, 0, kCompanionTextHeight, 0x646464);
  PrintText(135, 24, name.c_str(), 0, 0, kCompanionTextHeight, 0x000000);
  PrintText(135, 47, std::to_string(m.level).c_str(), 0, 0, kCompanionNumberHeight);
  if (m.jobId == -1) return;
  PrintText(218, 70, Pair(m.hp, m.maxHp).c_str(), 0, 0, kCompanionNumberHeight);
  PrintText(218, 85, Pair(m.sp, m.maxSp).c_str(), 0, 0, kCompanionNumberHeight);
  const std::string end = FormatContractEnd(GetMessageText(kTextContractPattern), m.contractEnd);
  PrintText(155, 111, end.c_str(), 0, 0, kCompanionTextHeight, 0x0000FF);
  PrintText(170, 133, std::to_string(m.infoValues[0]).c_str(), 0, 0, kCompanionNumberHeight);
  PrintText(170, 157, std::to_string(m.infoValues[1]).c_str(), 0, 0, kCompanionNumberHeight);
  PrintText(245, 157, std::to_string(m.infoValues[2]).c_str(), 0, 0, kCompanionNumberHeight);
}

void UIMerInfoWnd::OnButton(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdOk:
      Invalidate();
      return;
    case kIdClose:
      if (mgr) mgr->DeleteWindow(kMerInfoWnd);
      return;
    case kIdSkill:
      if (mgr && !mgr->DeleteWindow(kMerSkillListWnd)) mgr->MakeWindow(kMerSkillListWnd);
      return;
    case kIdDismiss:
      if (RunBox(GetMessageText(kTextDismiss), kBoxKindYesNo) != kIdYes) return;
      SendToMode(kModeCommand, 2);
      if (mgr) {
        mgr->DeleteWindow(kMerInfoWnd);
        mgr->DeleteWindow(kMerSkillListWnd);
      }
      g_clientState.ClearMercenaryInfo();
      g_clientState.m_mercValues.present = 0;
      return;
    default:
      return;
  }
}

std::int64_t UIMerInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (HandleCompanionMessage(sender, message, v1, kMerDefaultHeight, true)) return 0;
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIMerInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMerInfoWnd; };
  RegisterWindowClass(kMerInfoWnd, std::move(cls));
}
