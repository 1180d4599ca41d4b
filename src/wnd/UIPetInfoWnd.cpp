#include "wnd/UIPetInfoWnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton3;
using gamewnd::RunBox;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kPetDefaultHeight = 200;
constexpr int kTextPetTitle = 584, kTextPetNameTooLong = 682, kTextPetConfirm = 683, kTextFeedAsk = 601;
constexpr int kTextAccessory = 598, kTextNoAccessory = 600;
constexpr int kComboLines[4] = {592, 593, 595, 594};

bool HasPet() {
  return g_clientState.m_petJob != -1;
}
bool PetRenamed() {
  return g_clientState.m_petNameChanged != 0;
}

std::string PetName() {
  return CompanionWindowBase::CompanionName(g_clientState.m_petName, sizeof g_clientState.m_petName,
                                            g_clientState.m_petJob);
}

bool CommandablePet(int job) {
  return (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999);
}

}  // namespace

int UIPetInfoWnd::FullnessText(int v) {
  if (v >= 0 && v <= 10) return 667;
  if (v >= 11 && v <= 25) return 668;
  if (v >= 26 && v <= 75) return 669;
  if (v >= 76 && v <= 90) return 670;
  if (v >= 91 && v <= 100) return 671;
  return 676;
}

int UIPetInfoWnd::IntimacyText(int v, bool riding) {
  if (v >= 0 && v <= 100) {
    if (riding) {
      if (v <= 20) return 1022;
      if (v <= 40) return 1021;
    }
    return 672;
  }
  if (v >= 101 && v <= 250) return 673;
  if (v >= 251 && v <= 750) return 669;
  if (v >= 751 && v <= 900) return 674;
  if (v >= 901 && v <= 1000) return 675;
  return 676;
}

void UIPetInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  MakeNameEdit(135, 24, PetName(), !HasPet() || PetRenamed());
  m_renameButton = AddButton3(this, "btn_rewrite", "btn_rewrite_a", "btn_rewrite_b", kIdOk, 230, 21);
  if (PetRenamed()) m_renameButton->Move(-100, -100);
  auto* area = new UINoneVisibleButton;
  area->UIWindow::Create(120, 18);
  area->SetId(kIdCommandList);
  area->Move(150, 44);
  AddChild(area);
  UIBitmapButton* drop = AddButton3(this, "basic_interface\\txtbox_btn_a", "basic_interface\\txtbox_btn_b",
                                    "basic_interface\\txtbox_btn_c", kIdCommandList, 0, 44);
  drop->Move(270 - drop->Width(), 44);
  drop->SetToolTip("Pet Command");
}

void UIPetInfoWnd::DrawPicture() {
  const int job = g_clientState.m_petJob;
  std::string illust;
  g_clientState.GetPetIllustName(job, illust);
  CResourceCache& cache = GetResourceCache();
  if (!illust.empty() && cache.ExistsByString(illust)) {
    DrawBitmap(5, 21, dynamic_cast<CBitmapRes*>(cache.GetResByString(illust)), true);
    return;
  }
  const std::string spr = g_clientState.GetMonsterSprName(job);
  const std::string act = g_clientState.GetMonsterActName(job);
  if (spr.empty() || act.empty()) return;
  DrawSpriteInBox(dynamic_cast<CSprRes*>(cache.GetResByString(spr)),
                  dynamic_cast<CActRes*>(cache.GetResByString(act)), 5, 21, 90, 134, 0, false);
}

void UIPetInfoWnd::OnDraw() {
  ClearSurface(ColorChipArgb(2, 2));
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  CBitmapRes* ld = LoadUiBitmap(UiPath("sysboxs_ld.bmp"));
  CBitmapRes* rd = LoadUiBitmap(UiPath("sysboxs_rd.bmp"));
  if (ld) DrawBitmap(0, height_ - ld->height, ld, true);
  if (rd) DrawBitmap(width_ - rd->width, height_ - rd->height, rd, true);
  if (PetRenamed()) DrawChosenName(g_clientState.m_petName, sizeof g_clientState.m_petName);
  Label(kTextPetTitle, 5, 2);
  Label(407, 100, 24);
  Label(408, 100, 44);
  Label(585, 100, 69);
  Label(586, 100, 89);
  PrintText(135, 44, std::to_string(g_clientState.m_petLevel).c_str(), 0, 0, kCompanionNumberHeight);
  Label(FullnessText(g_clientState.m_petFullness), 145, 69);
  const int riding = g_clientState.GetRidingJobId();
  Label(IntimacyText(g_clientState.m_petIntimacy, riding >= 4050 && riding <= 4052), 145, 89);
  if (!HasPet() || !CommandablePet(g_clientState.m_petJob)) return;
  FillRect(160, 44, 110, 18, 0xFFFAE6E6u);
  PrintTextCentred(206 - 100, 48, "< Command >", 200, 0, kCompanionTextHeight);
  DrawPicture();
  Label(597, 100, 119);
  Label(g_clientState.m_petAccessory ? kTextAccessory : kTextNoAccessory, 100, 139);
}

void UIPetInfoWnd::OpenCommandList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* combo = mgr ? mgr->MakeWindow(kComboBoxWnd) : nullptr;
  if (!combo) return;
  for (int text : kComboLines) combo->SendMsg(this, kWndMsgAddLine, ValueOf(GetMessageText(text)));
  combo->SendMsg(this, kWndMsgSelectIndex, 0);
  combo->Resize(110, 64);
  combo->SendMsg(this, kWndMsgOwner, kPetInfoWnd);
  int x = 160, y = 44;
  GetAbsolutePos(x, y);
  combo->Move(x, y);
}

void UIPetInfoWnd::OnCommand(int line) {
  switch (line) {
    case 0:
      if (RunBox(GetMessageText(kTextFeedAsk), kBoxKindYesNo) == kIdYes) SendToMode(kModeCommand, 1);
      return;
    case 1:
      SendToMode(kModeCommand, 2);
      return;
    case 2:
      SendToMode(kModeCommand, 4);
      return;
    case 3: {
      SendToMode(kModeCommand, 3);
      // Only an egg that is in the inventory is written back: a missing one would be added as a
      // blank item.
      InventoryItem egg = g_clientState.GetInventoryItemByIndex(g_clientState.m_petEggIndex);
      if (!egg.itemId.empty() && egg.index == g_clientState.m_petEggIndex) {
        egg.damaged = 0;
        g_clientState.UpdateInventoryItem(egg, false);
      }
      g_clientState.ResetPetInfo();
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
        mgr->RefreshItemWindows();
        mgr->DeleteWindow(kPetInfoWnd);
      }
      return;
    }
    default:
      return;
  }
}

void UIPetInfoWnd::OnButton(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdOk: {
      RecordReplayWindowEvent(id);
      const std::string name = AskRename(PetName(), kTextPetNameTooLong, kTextPetConfirm);
      if (name.empty()) return;
      AcceptRename(kModeRename, name, g_clientState.m_petName, sizeof g_clientState.m_petName);
      g_clientState.m_petNameChanged = 1;
      return;
    }
    case kIdClose:
      RecordReplayWindowEvent(id);
      if (mgr) mgr->DeleteWindow(kPetInfoWnd);
      return;
    case kIdCommandList:
      OpenCommandList();
      return;
    default:
      return;
  }
}

std::int64_t UIPetInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (HandleCompanionMessage(sender, message, v1, kPetDefaultHeight, false)) return 0;
  switch (message) {
    case kWndMsgChoice:
      OnCommand(static_cast<int>(v1));
      return 0;
    case kWndMsgSetText: {
      // The pet's new name from the server's name reply: at most a name field's bytes.
      const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
      if (!text || !m_nameEdit) return 0;
      m_nameEdit->SetText(std::string(text, strnlen(text, kMaxNameBytes)).c_str());
      Invalidate();
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIPetInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIPetInfoWnd; };
  RegisterWindowClass(kPetInfoWnd, std::move(cls));
}
