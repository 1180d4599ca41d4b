#include "wnd/UIHomunInfoWnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "ui/UIBarGraph3.h"
#include "ui/UIBarGraphPlayer.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::FieldText;
using gamewnd::Pair;
using gamewnd::RunBox;
using gamewnd::SendToMode;

namespace {

constexpr int kDefaultHeight = 180;
constexpr int kFullnessMax = 100;
constexpr int kTextTitle = 936, kTextNoItem = 600, kTextTooLong = 938, kTextConfirm = 939;
constexpr int kTextFeed = 601, kTextDelete = 955;

std::string HomunName() {
  return CompanionWindowBase::CompanionName(g_clientState.m_homunName, sizeof g_clientState.m_homunName,
                                            g_clientState.m_homunValues.jobId);
}

bool Renamed() {
  return (g_clientState.m_homunValues.flags & 1) != 0;
}

}  // namespace

int UIHomunInfoWnd::IntimacyText(int v) {
  if (v >= 0 && v <= 3) return 1022;
  if (v >= 4 && v <= 10) return 1021;
  if (v >= 11 && v <= 100) return 672;
  if (v >= 101 && v <= 250) return 673;
  if (v >= 251 && v <= 750) return 669;
  if (v >= 751 && v <= 910) return 674;
  if (v >= 911 && v <= 1000) return 675;
  return 676;
}

void UIHomunInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  defaultOkId = kIdClose;
  HomunValues& h = g_clientState.m_homunValues;
  MakeNameEdit(135, 22, HomunName(), h.jobId == -1 || Renamed());
  AddButton(this, "btn_del", kIdDelete, 187, 44);
  AddButton(this, "btn_skill", kIdSkill, 232, 44);
  AddButton(this, "btn_feed", kIdFeed, 210, 155);
  m_renameButton = AddButton(this, "btn_rewrite", kIdOk, 232, 21);
  if (Renamed()) m_renameButton->Move(-100, -100);

  m_hpBar = new UIBarGraphPlayer;
  m_hpBar->UIWindow::Create(85, 9);
  m_hpBar->Move(117, 73);
  m_hpBar->SetValuePointers(&h.hp, &h.maxHp);
  AddChild(m_hpBar);
  m_spBar = new UIBarGraphPlayer;
  m_spBar->UIWindow::Create(85, 9);
  m_spBar->Move(117, 88);
  m_spBar->SetValuePointers(&h.sp, &h.maxSp);
  AddChild(m_spBar);
  static const std::int32_t kHundred = kFullnessMax;
  m_expBar = new UIBarGraph4;
  m_expBar->UIWindow::Create(102, 6);
  m_expBar->Move(101, 119);
  m_expBar->SetValuePointers(&h.exp, &h.expNext);
  m_expBar->SetNoWarning(true);
  AddChild(m_expBar);
  m_fullnessBar = new UIBarGraph4;
  m_fullnessBar->UIWindow::Create(102, 6);
  m_fullnessBar->Move(101, 145);
  m_fullnessBar->SetValuePointers(&h.fullness, &kHundred);
  AddChild(m_fullnessBar);
}

void UIHomunInfoWnd::OnDraw() {
  const HomunValues& h = g_clientState.m_homunValues;
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\homuninfo_bg.bmp")), false);
  Label(kTextTitle, 5, 2);
  Label(407, 100, 24);
  Label(408, 100, 47);
  Label(1019, 100, 105);
  Label(597, 216, 105);
  Label(585, 100, 131);
  Label(586, 100, 159);
  PrintText(140, 159, ":", 0, 0, kCompanionTextHeight);
  DrawBattleValues(h.battleValues);
  if (Renamed()) DrawChosenName(g_clientState.m_homunName, sizeof g_clientState.m_homunName);
  PrintText(135, 47, std::to_string(h.level).c_str(), 0, 0, kCompanionNumberHeight);
  if (h.jobId == -1) return;
  PrintText(218, 70, Pair(h.hp, h.maxHp).c_str(), 0, 0, kCompanionNumberHeight);
  PrintText(218, 85, Pair(h.sp, h.maxSp).c_str(), 0, 0, kCompanionNumberHeight);
  PrintTextRightAligned(200, 104, std::to_string(h.expNext).c_str(), 0, 0, kCompanionNumberHeight);
  PrintTextRightAligned(200, 130, Pair(h.fullness, kFullnessMax).c_str(), 0, 0, kCompanionNumberHeight);
  if (h.iconItemId != 0) {
    DrawItemIconByName(*this, 235, 122, std::to_string(h.iconItemId).c_str(), true);
  } else {
    Label(kTextNoItem, 220, 130);
  }
  Label(IntimacyText(h.intimacy), 150, 159);
}

void UIHomunInfoWnd::OnButton(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdOk: {
      const std::string old = FieldText(g_clientState.m_homunName, sizeof g_clientState.m_homunName);
      const std::string name = AskRename(old.empty() ? HomunName() : old, kTextTooLong, kTextConfirm);
      if (name.empty()) return;
      AcceptRename(kModeRename, name, g_clientState.m_homunName, sizeof g_clientState.m_homunName);
      g_clientState.m_homunValues.flags |= 1;
      return;
    }
    case kIdClose:
      if (mgr) mgr->DeleteWindow(kHomunInfoWnd);
      return;
    case kIdSkill:
      if (mgr && !mgr->DeleteWindow(kHomunSkillListWnd)) mgr->MakeWindow(kHomunSkillListWnd);
      return;
    case kIdFeed:
      if (RunBox(GetMessageText(kTextFeed), kBoxKindYesNo) == kIdYes) SendToMode(kModeCommand, 1);
      return;
    case kIdDelete:
      if (RunBox(GetMessageText(kTextDelete), kBoxKindYesNo) != kIdYes) return;
      SendToMode(kModeCommand, 2);
      if (mgr) {
        mgr->DeleteWindow(kHomunInfoWnd);
        mgr->DeleteWindow(kHomunSkillListWnd);
      }
      g_clientState.ClearHomunculusInfo();
      g_clientState.m_homunValues.present = 0;
      return;
    default:
      return;
  }
}

std::int64_t UIHomunInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (HandleCompanionMessage(sender, message, v1, kDefaultHeight, true)) return 0;
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIHomunInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIHomunInfoWnd; };
  RegisterWindowClass(kHomunInfoWnd, std::move(cls));
}
