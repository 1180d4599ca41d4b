#include "wnd/UIEquipWnd.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/CoreGlobals.h"
#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/ItemDragObject.h"
#include "ui/SnapMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UITabControl.h"
#include "ui/UITextButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/CharacterPreview.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"
#include "wnd/UIItemCollectionWnd.h"

namespace {

constexpr int kTextEquipOwnTitle = 104, kTextEquipOtherTitle = 1361;
constexpr int kTextEquipOpen = 1362;
constexpr int kTextEquipNormalTab = 1805, kTextEquipSpecialTab = 2419;
constexpr int kTextEquipStatus = 105;
constexpr int kTextEquipCart = 237;
// The leave button's tooltips: the cart, the falcon, the mount, a dragon, a machine mount.
constexpr int kTextEquipLeaveCart = 223, kTextEquipLeaveFalcon = 441, kTextEquipLeaveMount = 442;
constexpr int kTextEquipLeaveDragon = 1463, kTextEquipLeaveMachine = 1464;
constexpr int kTextEquipShopOpen = 525;
constexpr int kTextEquipOptionsAndCount = 2551, kTextEquipCount = 183, kTextEquipOptions = 2600;
constexpr std::uint32_t kEquipBlack = 0x000000, kEquipWhite = 0xFFFFFF, kEquipRed = 0x0000FF;
constexpr std::uint32_t kEquipStatusPressed = 0xEFB700;
constexpr std::uint32_t kEquipLine = 0xFFC3C3C3u, kEquipStripLine = 0xFFC0C0C0u;
constexpr int kEquipHiddenDrop = 230;
constexpr int kEquipNameWidth = 70;
constexpr int kEquipAmmoNameWidth = 100;
constexpr int kEquipFadeAlpha = 128;
// Item types worn as ammunition (equipped without the bind prompt).
constexpr int kEquipAmmoTypes[] = {10, 16, 17, 19};
// Middle headgear that sits on the unmounted body's head when the script does not say.
constexpr int kEquipRideMids[] = {1582, 1656, 1669, 1705, 1715, 1741, 1754,
                                  1756, 1757, 1804, 1812, 1815, 1818};
constexpr int kEquipLiftedTop[] = {181, 197};
constexpr int kEquipLift = 7;
// The script's priority codes of the headgear layers 2, 3 and 4.
constexpr int kEquipPriorityCodes[3] = {4, 3, 2};

std::string EquipBitmap(const char* name) {
  return UiPath(std::string("basic_interface\\") + name);
}

UIWindowMgr* EquipMgr() {
  return UIWindowMgr::GetInstance();
}

CGameMode* EquipGameMode() {
  return dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
}

std::uint32_t OptionWord() {
  return g_clientState.m_effectState;
}

bool RidesAnyMount(std::uint32_t o) {
  return IsOptionRiding(o) || IsOptionDragon(o) || IsOptionDragon2(o) || IsOptionDragon3(o) ||
         IsOptionDragon4(o) || IsOptionDragon5(o) || IsOptionMadogear(o);
}

template <class T>
const T* EquipRes(const std::string& name) {
  if (name.empty()) return nullptr;
  return dynamic_cast<const T*>(GetResourceCache().GetResByString(name));
}

// Whether both frames have attach points of the same kind; the offset that puts the frame's on the
// reference's.
bool AttachDelta(const CActFrame* reference, const CActFrame* frame, int& dx, int& dy) {
  dx = dy = 0;
  if (!reference || !frame || reference->attachPoints.empty() || frame->attachPoints.empty()) return false;
  const ActAttachPoint& r = reference->attachPoints.front();
  const ActAttachPoint& f = frame->attachPoints.front();
  if (r.attribute != f.attribute) return false;
  dx = r.x - f.x;
  dy = r.y - f.y;
  return true;
}

const CActFrame* FirstFrame(const CActRes* act) {
  if (!act || act->GetFrameCount(0) <= 0) return nullptr;
  return &act->GetFrame(0, 0);
}

}  // namespace

// ---- Slots ----

int UIEquipWnd::SlotAt(int x, int y) const {
  const int t = kSlotTop;
  if (y < t + 17 || y > t + 145) return kNoSlot;
  if (x > width_ / 2 - 25 && x < width_ / 2 - 1 && y > t + 44 && y < t + 68) return kAmmoSlot;
  const int row = (y - t - 17) / 26;
  if (x >= 6 && x < 30) return row == 0 ? 8 : row - 1;
  if (x >= 251 && x <= 274) return row == 0 ? 9 : row + 3;
  return kNoSlot;
}

InventoryItem UIEquipWnd::GetSlotItem(int slot) const {
  if (slot == kNoSlot) return InventoryItem();
  const CClientState& s = g_clientState;
  if (special_ != 0) return other_ ? s.GetViewedCostumeItem(slot) : s.GetCostumeEquipItem(slot);
  return other_ ? s.GetViewedEquipItem(slot) : s.GetEquippedItem(slot);
}

void UIEquipWnd::SlotIconPlace(int slot, int width, int& x, int& y) {
  const int t = kSlotTop;
  if (slot == kAmmoSlot) {
    x = width / 2 - 25;
    y = t + 44;
  } else if (slot == 8 || slot == 9) {
    x = slot == 8 ? 6 : 251;
    y = t + 18;
  } else {
    x = slot < 4 ? 6 : 251;
    y = t + 44 + 26 * (slot % 4);
  }
}

std::string UIEquipWnd::GetLeaveTooltip() {
  const std::uint32_t o = OptionWord();
  int text = 0;
  if (g_clientState.m_cartState > 0)
    text = kTextEquipLeaveCart;
  else if (IsOptionFalcon(o))
    text = kTextEquipLeaveFalcon;
  else if (IsOptionRiding(o))
    text = kTextEquipLeaveMount;
  else if (IsOptionDragon(o) || IsOptionDragon2(o) || IsOptionDragon3(o) || IsOptionDragon4(o) ||
           IsOptionDragon5(o))
    text = kTextEquipLeaveDragon;
  else if (IsOptionMadogear(o))
    text = kTextEquipLeaveMachine;
  return text ? GetMessageText(text) : "";
}

bool UIEquipWnd::IsLeaveHidden() {
  const std::uint32_t o = OptionWord();
  return g_clientState.m_cartState <= 0 && !IsOptionFalcon(o) && !RidesAnyMount(o);
}

bool UIEquipWnd::IsRidingIgnoredLayer(int layer) const {
  const int id = layer == 2 ? look_.headgear[0] : layer == 3 ? look_.headgear[1] : look_.headgear[2];
  bool ignored = false;
  if (CLuaBridge* lua = g_clientState.m_luaHost;
      lua && lua->CallTableFunction("TB_Layer_Priority", "IsIgnoredRidingState", "d>b", id, &ignored) &&
      ignored)
    return true;
  return layer == 2 &&
         std::find(std::begin(kEquipRideMids), std::end(kEquipRideMids), id) != std::end(kEquipRideMids);
}

// ---- Creation ----

void UIEquipWnd::OnCreate(int width, int height) {
  createdAt_ = plat::TimeGetTime();
  strip_ = other_ ? 0 : kStripHeight;
  if (height != kHeight + strip_) Resize(width, kHeight + strip_);
  const int h = height_;
  if (!other_) {
    openCheck_ = new UICheckBox;
    openCheck_->Create(80, 12);
    openCheck_->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                           GetMessageText(kTextEquipOpen));
    openCheck_->Move(width - 80, h - 15);
    if (CGameMode* game = EquipGameMode())
      openCheck_->SetStateAndRedraw(game->m_equipViewSetting != 0 ? 1 : 0);
    AddChild(openCheck_);
  }
  AddBaseButton();
  AddCloseButton("Alt+Q", 0);
  AddMinimizeButton("Ctrl+Q", 0);
  unfoldedHeight_ = h;
  highlight_ = {kNoSlot, kNoSlot, kNoSlot};
  if (!other_) {
    leave_ = new UIBitmapButton;
    for (int state = 0; state < 3; ++state) leave_->SetBitmap(EquipBitmap("btn_off.bmp").c_str(), state);
    leave_->SetId(kIdLeave);
    AddChild(leave_);
    cart_ = new UIBitmapButton;
    cart_->SetBitmap(EquipBitmap("btn_items_off.bmp").c_str(), 0);
    cart_->SetBitmap(EquipBitmap("btn_items_on.bmp").c_str(), 1);
    cart_->SetBitmap(EquipBitmap("btn_items_on.bmp").c_str(), 2);
    cart_->SetId(kIdCart);
    AddChild(cart_);
    PlaceLeaveAndCart();

    statusButton_ = new UITextButton;
    statusButton_->SetText(GetMessageText(kTextEquipStatus), kEquipBlack, 0, kDefaultFontHeight);
    statusButton_->SetPressedColor(kEquipStatusPressed);
    statusButton_->Move(15, h - 15);
    statusButton_->SetToolTip(GetMessageText(kTextEquipStatus));
    statusButton_->SetId(kIdStatus);
    AddChild(statusButton_);
    if (statusAttached_)
      if (UIWindowMgr* mgr = EquipMgr()) mgr->MakeWindow(kStatusWnd);
  }
  tabs_ = new UITabControl;
  tabs_->Create(0, 17, UITabControl::kDefaultPadding);
  tabs_->AddTab(GetMessageText(kTextEquipNormalTab));
  tabs_->AddTab(GetMessageText(kTextEquipSpecialTab));
  tabs_->Move(0, 17);
  AddChild(tabs_);
}

void UIEquipWnd::PlaceLeaveAndCart() {
  if (!leave_ || !cart_) return;
  const int h = unfoldedHeight_;
  leave_->Move(width_ / 2 - 18, h - strip_ - 40 + (IsLeaveHidden() ? kEquipHiddenDrop : 0));
  leave_->SetToolTip(GetLeaveTooltip().c_str());
  const bool cart = g_clientState.m_cartState > 0;
  cart_->Move(width_ / 2 - 14, h - strip_ - 60 + (cart ? 0 : kEquipHiddenDrop));
  cart_->SetToolTip(cart ? GetMessageText(kTextEquipCart) : "");
}

void UIEquipWnd::StoreInfo() {
  if (!info_) return;
  StoreWindowRect(*this, info_);
  info_->extra[0] = unfoldedHeight_;
}

// ---- The status window under the own window ----

UIWindow* UIEquipWnd::StatusWindow() const {
  UIWindowMgr* mgr = EquipMgr();
  return other_ || !mgr ? nullptr : mgr->GetWindow(kStatusWnd);
}

void UIEquipWnd::PlaceStatusWindow() {
  UIWindow* status = StatusWindow();
  if (!status) return;
  int x = 0, y = 0;
  GetAbsolutePos(x, y);
  status->Move(x, y + height_);
}

void UIEquipWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  PlaceStatusWindow();
}

void UIEquipWnd::ToggleStatus() {
  UIWindowMgr* mgr = EquipMgr();
  if (!mgr) return;
  statusAttached_ = statusAttached_ ? 0 : 1;
  if (statusAttached_) {
    mgr->MakeWindow(kStatusWnd);
    PlaceStatusWindow();
  } else {
    mgr->DeleteWindow(kStatusWnd);
  }
  Invalidate();
}

// ---- Drawing ----

void UIEquipWnd::RefreshAppearance() {
  CClientState& s = g_clientState;
  if (other_) {
    const ViewedPlayer& v = s.m_viewedPlayer;
    look_.job = v.job;
    look_.sex = v.sex;
    look_.hairStyle = v.head;
    look_.hairColor = v.hairColor;
    look_.clothesColor = v.clothColor;
    look_.robe = v.robe;
  } else {
    look_.job = s.GetRidingJobId();
    look_.sex = s.GetCharSex();
    look_.hairStyle = s.m_lookHead;
    look_.hairColor = s.m_lookHairColor;
    look_.clothesColor = s.m_lookClothColor;
    look_.robe = s.m_lookRobe;
  }
  const int slots[3] = {9, 8, 0};
  for (int i = 0; i < 3; ++i) {
    const InventoryItem item = GetSlotItem(slots[i]);
    look_.headgear[static_cast<std::size_t>(i)] =
        item.index != 0 ? static_cast<std::int32_t>(item.viewSprite) : 0;
  }
}

int UIEquipWnd::GetMountHeadOffset(const CActFrame* headFrame) const {
  const int job = CClientState::GetUnmountedJob(look_.job);
  const CActRes* body = EquipRes<CActRes>(g_clientState.GetBodyActName(job, look_.sex));
  int dx = 0, dy = 0;
  return AttachDelta(FirstFrame(body), headFrame, dx, dy) ? dy : 0;
}

void UIEquipWnd::DrawPreview() {
  RefreshAppearance();
  const int x = width_ / 2 + 1, y = height_ - strip_ - 18;
  const std::uint32_t colour = GetColor();
  CClientState& s = g_clientState;
  if (look_.robe > 0) {
    const CActRes* act = EquipRes<CActRes>(s.GetRobeActName(look_.job, look_.sex, look_.robe, false));
    const CSprRes* spr = EquipRes<CSprRes>(s.GetRobeSprName(look_.job, look_.sex, look_.robe, false));
    if (const CActFrame* frame = FirstFrame(act); frame && spr) {
      const ActLayer& layer = frame->GetLayer(0);
      if (layer.imageIndex >= 0)
        QueueSpriteQuad(x, y, act, spr, layer.imageIndex, &layer, 1.0f, kNoRotation, colour, nullptr);
    }
  }
  CharacterPreview names;
  names.ResolveBody(look_.job, look_.sex);
  int hair = look_.hairStyle;
  names.ResolveHead(look_.job, look_.sex, hair);
  for (int i = 0; i < 3; ++i) {
    const std::int32_t id = look_.headgear[static_cast<std::size_t>(i)];
    names.m_actNames[2 + i] = s.GetAccessoryActName(look_.sex, hair, id);
    names.m_sprNames[2 + i] = s.GetAccessorySprName(look_.sex, hair, id);
  }
  names.m_clothesColor = look_.clothesColor;
  names.m_hairColor = look_.hairColor;
  if (look_.clothesColor != 0) names.ResolveBodyPalette(look_.job, look_.sex);
  if (look_.hairColor != 0) names.ResolveHairPalette(hair, look_.job, look_.sex);

  std::array<int, 3> priorities{};
  for (int i = 0; i < 3; ++i)
    priorities[static_cast<std::size_t>(i)] = CharacterPreview::GetLayerPriority(
        kEquipPriorityCodes[i], look_.headgear[static_cast<std::size_t>(i)]);
  const std::array<int, 3> headgear = CharacterPreview::HeadgearOrder(priorities);
  const int order[CharacterPreview::kLayers] = {0, 1, headgear[0], headgear[1], headgear[2]};
  const CActFrame* bodyFrame = FirstFrame(EquipRes<CActRes>(names.m_actNames[0]));
  const CActFrame* headFrame = FirstFrame(EquipRes<CActRes>(names.m_actNames[1]));
  int headX = 0, headY = 0;
  AttachDelta(bodyFrame, headFrame, headX, headY);
  for (int layerIndex : order) {
    const CActRes* act = EquipRes<CActRes>(names.m_actNames[layerIndex]);
    const CSprRes* spr = EquipRes<CSprRes>(names.m_sprNames[layerIndex]);
    const CActFrame* frame = FirstFrame(act);
    if (!frame || !spr) continue;
    int dx = 0, dy = 0;
    if (layerIndex == 1) {
      dx = headX;
      dy = headY;
    } else if (layerIndex >= 2) {
      AttachDelta(headFrame, frame, dx, dy);
      dx += headX;
      dy += IsRidingIgnoredLayer(layerIndex) ? GetMountHeadOffset(headFrame) : headY;
      const int id = look_.headgear[static_cast<std::size_t>(layerIndex - 2)];
      if (layerIndex == 3 &&
          std::find(std::begin(kEquipLiftedTop), std::end(kEquipLiftedTop), id) != std::end(kEquipLiftedTop))
        dy -= kEquipLift;
    }
    const SpritePalette* palette = nullptr;
    const std::string& paletteName = layerIndex == 0   ? names.m_bodyPaletteName
                                     : layerIndex == 1 ? names.m_hairPaletteName
                                                       : std::string();
    if (const CPaletteRes* own = EquipRes<CPaletteRes>(paletteName)) palette = &own->converted;
    const ActLayer& layer = frame->GetLayer(layerIndex <= 1 ? layerIndex : 0);
    if (layer.imageIndex < 0) continue;
    QueueSpriteQuad(x + dx, y + dy, act, spr, layer.imageIndex, &layer, 1.0f, kNoRotation, colour, palette);
  }
}

void UIEquipWnd::DrawItems() {
  const int t = kSlotTop;
  if (special_ != 0) DrawBitmap(0, t + 14, LoadUiBitmap(EquipBitmap("equipwin_special.bmp")), true);
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    const InventoryItem item = GetSlotItem(slot);
    if (item.index == 0 || item.count != 1) continue;
    int x = 0, y = 0;
    SlotIconPlace(slot, width_, x, y);
    DrawItemIcon(*this, x, y, item, false);
    const int nameX = x < width_ / 2 ? 33 : 172;
    const int nameY = slot == 8 || slot == 9 ? t + 25 : t + 51 + 26 * (slot % 4);
    DrawItemNameLines(*this, nameX, nameY, item, kEquipBlack, kEquipNameWidth, false);
  }
}

void UIEquipWnd::OnDraw() {
  const int t = kSlotTop;
  DrawBitmap(0, 0, LoadUiBitmap(EquipBitmap("titlebar_fix.bmp")), false);
  DrawBackground(17, 0, "");
  const int tabsEnd = tabs_->X() + tabs_->Width();
  FillRect(tabsEnd, 34, width_ - tabsEnd, 1, kEquipLine);
  const std::string title =
      other_ ? gamewnd::FormatText(kTextEquipOtherTitle, "s", {g_clientState.m_viewedPlayer.name})
             : std::string(GetMessageText(kTextEquipOwnTitle));
  PrintText(17, 4, title.c_str(), 0, 0, kDefaultFontHeight, kEquipWhite);
  PrintText(16, 3, title.c_str(), 0, 0, kDefaultFontHeight, kEquipBlack);
  if (height_ == kFoldedHeight) return;

  DrawBitmap(0, t + 17, LoadUiBitmap(EquipBitmap(other_ ? "equipwin_bg.bmp" : "equipwin_bg2.bmp")), false);
  const CBitmapRes* invert = LoadUiBitmap(EquipBitmap("item_invert.bmp"));
  for (int s : highlight_) {
    if (s < 0 || s > 9) continue;
    if (s == 8 || s == 9)
      DrawBitmap(s == 8 ? 4 : 248, t + 25, invert, true);
    else
      DrawBitmap(s < 4 ? 4 : 248, t + 51 + 26 * (s % 4), invert, true);
  }
  DrawItems();
  DrawPreview();
  if (other_) return;
  const InventoryItem ammo = g_clientState.GetInventoryItemByIndex(g_clientState.m_equippedAmmoIndex);
  if (ammo.index != 0 && g_clientState.m_equippedAmmoIndex != 0) {
    DrawItemIcon(*this, width_ / 2 - 25, t + 44, ammo, false);
    DrawItemNameLines(*this, width_ / 2 - 25, t + 68, ammo, kEquipBlack, kEquipAmmoNameWidth, false);
  }
  DrawBitmap(0, height_ - kStripHeight, LoadUiBitmap(EquipBitmap("equipwin_bg3.bmp")), true);
  if (statusAttached_) {
    DrawBitmap(5, height_ - 17, LoadUiBitmap(EquipBitmap("viewoff.bmp")), true);
  } else {
    FillRect(0, height_ - 1, width_, 1, kEquipStripLine);
    DrawBitmap(5, height_ - 17, LoadUiBitmap(EquipBitmap("viewon.bmp")), true);
  }
}

// ---- Mouse ----

void UIEquipWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) {
    UIFrameWnd::OnLBtnDown(x, y);
    if (UIWindow* status = StatusWindow()) status->StartFade(kEquipFadeAlpha);
  }
  if (other_ || ReplayPlayback) return;
  const int slot = SlotAt(x, y);
  const InventoryItem item = GetSlotItem(slot);
  if (item.index == 0 || item.count <= 0) return;
  if (CGameMode* game = EquipGameMode()) game->BeginItemDrag(kDragFromEquipment, item, item.count, slot);
}

void UIEquipWnd::OnLBtnUp(int x, int y) {
  UIFrameWnd::OnLBtnUp(x, y);
  if (UIWindow* status = StatusWindow()) status->StartFade(255);
}

void UIEquipWnd::OnLBtnDblClk(int x, int y) {
  if (y < kFoldedHeight) {
    SendMsg(this, kWndMsgNotice, kIdMinimize);
    return;
  }
  if (other_) return;
  const int slot = SlotAt(x, y);
  const InventoryItem item = GetSlotItem(slot);
  if (slot == kNoSlot || item.count <= 0) return;
  gamewnd::SendToMode(kModeMsgUnequip, slot, special_ != 0 ? 1 : 0);
}

void UIEquipWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAt(x, y);
  if (item.index == 0 || item.itemId.empty()) return;
  UIWindowMgr* mgr = EquipMgr();
  if (UIWindow* description = mgr ? mgr->MakeWindow(kItemCollectionWnd) : nullptr)
    description->SendMsg(this, UIItemCollectionWnd::kMsgShowItem, gamewnd::ValueOf(&item), 0);
}

void UIEquipWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  OnMouseHover(x, y);
  if (!other_ && GetCaptureWindow() == this) PlaceStatusWindow();
}

void UIEquipWnd::OnMouseHover(int x, int y) {
  const int slot = SlotAt(x, y);
  const InventoryItem item = GetSlotItem(slot);
  if (item.index != 0 && item.count > 0) {
    const int t = kSlotTop;
    const int bx = x < width_ / 3 ? 6 : x > 2 * width_ / 3 ? 251 : width_ / 2 - 20;
    const int by = (y - t - 17) / 24 * 26 + t - 3;
    const std::string name = item.GetDisplayName();
    std::string text = name;
    if (item.count > 1 && item.optionCount > 0)
      text = gamewnd::FormatText(kTextEquipOptionsAndCount, "sdd", {name, item.optionCount, item.count});
    else if (item.count > 1)
      text = gamewnd::FormatText(kTextEquipCount, "sd", {name, item.count});
    else if (item.optionCount > 0)
      text = gamewnd::FormatText(kTextEquipOptions, "sd", {name, item.optionCount});
    int ax = 0, ay = 0;
    GetAbsolutePos(ax, ay);
    if (CMode* mode = g_modeController.GetCurrentMode())
      mode->ShowBalloonNotice(text.c_str(), ax + bx, ay + by, CClientState::GetItemNameColor(item), 0);
  }
  // The slots the dragged inventory item would go to.
  std::array<int, 3> slots = {kNoSlot, kNoSlot, kNoSlot};
  const CGameMode* game = EquipGameMode();
  if (game && game->m_dragObject.sourceWindow == kDragFromInventory && x >= 0 && y >= 0 && x < width_ &&
      y < height_) {
    const EquipSlots found =
        CClientState::GetEquipSlotsForLocation(static_cast<std::uint32_t>(game->m_dragObject.location));
    std::copy(found.begin(), found.end(), slots.begin());
  }
  if (slots != highlight_) {
    highlight_ = slots;
    Invalidate();
  }
}

void UIEquipWnd::OnProcess() {
  UIFrameWnd::OnProcess();
  if (highlight_ == std::array<int, 3>{kNoSlot, kNoSlot, kNoSlot}) return;
  const CGameMode* game = EquipGameMode();
  UIWindowMgr* mgr = EquipMgr();
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  const bool dragging = game && game->m_dragObject.sourceWindow == kDragFromInventory;
  const bool inside = mgr && mgr->MouseX() >= ax && mgr->MouseX() < ax + width_ && mgr->MouseY() >= ay &&
                      mgr->MouseY() < ay + height_;
  if (dragging && inside) return;
  highlight_ = {kNoSlot, kNoSlot, kNoSlot};
  Invalidate();
}

void UIEquipWnd::OnDrop(int x, int y, const ItemDragObject* drag) {
  UIWindowMgr* mgr = EquipMgr();
  if (other_) {
    // Nothing goes onto another player's equipment; the drag ends here.
    gamewnd::SendToMode(kModeMsgEndDrag);
    return;
  }
  if (mgr && mgr->GetWindow(kExchangeWnd)) return UIFrameWnd::OnDrop(x, y, drag);
  if (drag && drag->sourceWindow == kDragFromInventory) {
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(drag->index);
    const bool ammo = std::find(std::begin(kEquipAmmoTypes), std::end(kEquipAmmoTypes), item.type) !=
                      std::end(kEquipAmmoTypes);
    if (item.index != 0 && ammo)
      gamewnd::SendToMode(kModeMsgEquipAmmo, item.index, item.location);
    else if (item.index != 0 && item.location != 0 && item.wearLocation == 0 && item.identified)
      gamewnd::SendToMode(kModeMsgEquip, item.index, item.location);
  }
  gamewnd::SendToMode(kModeMsgEndDrag);
}

// ---- Messages ----

void UIEquipWnd::ToggleFold() {
  const int before = height_;
  if (height_ == kFoldedHeight) {
    Resize(width_, unfoldedHeight_);
  } else {
    unfoldedHeight_ = height_;
    Resize(width_, kFoldedHeight);
  }
  if (UIWindowMgr* mgr = EquipMgr()) {
    mgr->UpdateSnapRect(this);
    mgr->BringToTop(this);
  }
  if (height_ != before) GetSnapMgr().ResetWindow(this, 0, height_ - before, CSnapMgr::kEdgeBottom);
  PlaceStatusWindow();
}

void UIEquipWnd::OnLeave() {
  UIWindowMgr* mgr = EquipMgr();
  if (mgr && mgr->GetWindow(kMerchantItemMyShopWnd)) {
    gamewnd::ShowChatLine(GetMessageText(kTextEquipShopOpen), kEquipRed);
    return;
  }
  const std::uint32_t o = OptionWord();
  if (g_clientState.m_cartState > 0)
    gamewnd::SendToMode(kModeMsgRemoveCart);
  else if (IsOptionFalcon(o))
    gamewnd::SendToMode(kModeMsgReleaseFalcon);
  else if (RidesAnyMount(o))
    gamewnd::SendToMode(kModeMsgLeaveMount);
  PlaceLeaveAndCart();
  Invalidate();
}

void UIEquipWnd::ToggleCart() {
  UIWindowMgr* mgr = EquipMgr();
  // A replay's recorded events open the cart during playback; a press does not.
  if (!mgr || ReplayPlayback || mgr->GetWindow(kMergeItemWnd)) return;
  if (!mgr->DeleteWindow(kMerchantItemWnd) && g_clientState.m_cartState > 0)
    mgr->MakeWindow(kMerchantItemWnd);
}

void UIEquipWnd::OnButton(int id) {
  switch (id) {
    case kIdClose:
      if (UIWindowMgr* mgr = EquipMgr()) mgr->DeleteWindow(other_ ? kOtherEquipWnd : kEquipWnd);
      return;
    case kIdMinimize:
      return ToggleFold();
    case kIdLeave:
      if (!other_) OnLeave();
      return;
    case kIdCart:
      if (!other_) ToggleCart();
      return;
    default:
      return;
  }
}

std::int64_t UIEquipWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdCheckBox) {
        if (!other_) gamewnd::SendToMode(kModeMsgEquipOpen, v2);
        return 0;
      }
      OnButton(static_cast<int>(v1));
      return 0;
    case kWndMsgTextButton:
      if (v1 == kIdStatus && !other_) ToggleStatus();
      return 0;
    case kWndMsgTabSelected:
      special_ = v1 == 1 ? 1 : 0;
      Invalidate();
      return 0;
    case kWndMsgInfoRecord: {
      if (v1 == 0 || v1 == -1) return 0;
      info_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      const bool valid = info_->width == width_ && info_->extra[0] == unfoldedHeight_ &&
                         (info_->height == unfoldedHeight_ || info_->height == kFoldedHeight) &&
                         info_->OnScreen(UiScreenWidth(), UiScreenHeight());
      if (!valid) {
        *info_ = WindowInfoRecord();
        info_->width = width_;
        info_->height = unfoldedHeight_;
        info_->extra[0] = unfoldedHeight_;
        info_->x = std::max(0, (UiScreenWidth() - width_) / 2);
        info_->y = std::max(0, (UiScreenHeight() - unfoldedHeight_) / 2);
      }
      if (info_->height != unfoldedHeight_) ToggleFold();
      Move(info_->x, info_->y);
      return 0;
    }
    case kWndMsgRefresh:
      if (!other_) {
        if (CGameMode* game = EquipGameMode())
          openCheck_->SetStateAndRedraw(game->m_equipViewSetting != 0 ? 1 : 0);
        openCheck_->Invalidate();
        PlaceLeaveAndCart();
      }
      Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIEquipWnd::Register() {
  for (int id : {kEquipWnd, kOtherEquipWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIEquipWnd(variant != 0); };
    RegisterWindowClass(id, std::move(cls));
  }
}
