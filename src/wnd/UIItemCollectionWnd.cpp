#include "wnd/UIItemCollectionWnd.h"

#include <algorithm>
#include <string>

#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "res/File.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/Language.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UISpriteButton.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"
#include "wnd/UIMerInfoWnd.h"
#include "wnd/UIPetInfoWnd.h"

namespace {

constexpr int kTextCollectionExpiry = 1255, kTextCollectionExpiryDate = 1260;
constexpr int kTextCollectionRead = 1294, kTextCollectionReadAloud = 1295;
constexpr int kCollectionWideLanguage = 6;  // the service that wraps its lines shorter
constexpr int kCollectionBookFolderService = 10;
constexpr int kCollectionCardType = 6;
constexpr std::uint32_t kCollectionBlack = 0x000000, kCollectionGrey = 0x808080, kCollectionRed = 0x0000FF;
constexpr std::uint32_t kCollectionWhiteArgb = 0xFFFFFFFFu, kCollectionEdge = 0xFFC0C0C0u;
constexpr int kCollectionDefaultX = 180, kCollectionDefaultY = 100;
// "book\책읽기.spr" and ".act" (code page 949).
constexpr const char kCollectionReadSprite[] = "book\\\xC3\xA5\xC0\xD0\xB1\xE2.spr";
constexpr const char kCollectionReadAct[] = "book\\\xC3\xA5\xC0\xD0\xB1\xE2.act";
// "책이 없습니다"
constexpr const char kCollectionNoBook[] = "\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9";
// The pet lines: "이름 변경됨", "이름 변경되지않음", "레벨 : ", "만복도 : ", "친밀도 : ",
// "악세사리 : 장착됨", "악세사리 : 장착안됨".
constexpr const char kCollectionRenamed[] = "\xC0\xCC\xB8\xA7 \xBA\xAF\xB0\xE6\xB5\xCA";
constexpr const char kCollectionNotRenamed[] =
    "\xC0\xCC\xB8\xA7 \xBA\xAF\xB0\xE6\xB5\xC7\xC1\xF6\xBE\xCA\xC0\xBD";
constexpr const char kCollectionLevel[] = "\xB7\xB9\xBA\xA7 : ";
constexpr const char kCollectionHunger[] = "\xB8\xB8\xBA\xB9\xB5\xB5 : ";
constexpr const char kCollectionIntimacy[] = "\xC4\xA3\xB9\xD0\xB5\xB5 : ";
constexpr const char kCollectionWorn[] = "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE : \xC0\xE5\xC2\xF8\xB5\xCA";
constexpr const char kCollectionNotWorn[] =
    "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE : \xC0\xE5\xC2\xF8\xBE\xC8\xB5\xCA";

UIWindowMgr* CollectionMgr() {
  return UIWindowMgr::GetInstance();
}

int DescriptionWrap() {
  return ServiceType == kCollectionWideLanguage ? 24 : 26;
}

// A card in a slot as an item of its own.
InventoryItem CardItem(std::uint32_t card) {
  InventoryItem item;
  item.type = kCollectionCardType;
  item.identified = 1;
  item.SetItemId(static_cast<std::int32_t>(card));
  return item;
}

bool CollectionRecordValid(const WindowInfoRecord& r) {
  return r.width > 0 && r.height > 0 && r.OnScreen(UiScreenWidth(), UiScreenHeight());
}

}  // namespace

// ---- Creation ----

void UIItemCollectionWnd::OnCreate(int width, int height) {
  windowId_ = kItemCollectionWnd;
  viewer_ = new UITextViewer;
  viewer_->Create(91, 31, width - 98, height - 40, 1);
  viewer_->SetBackgroundColor(ColorChipArgb(2, 2));
  viewer_->Invalidate();
  AddChild(viewer_);
  AddCloseButton("ESC", 0);
  viewButton_ = gamewnd::AddButton3(this, "btn_view", "btn_view_a", "btn_view_b", kIdView, 6, 6);
  const int tips[2] = {kTextCollectionRead, kTextCollectionReadAloud};
  for (int i = 0; i < 2; ++i) {
    auto* button = new UISpriteButton;
    button->SetSpriteName(kCollectionReadSprite);
    button->SetActName(kCollectionReadAct);
    button->Create(std::max(1, button->GetFrameWidth()), std::max(1, button->GetFrameHeight()));
    button->Move(-100, -100);
    button->SetId(i == 0 ? kIdRead : kIdReadAloud);
    button->SetToolTip(GetMessageText(tips[i]));
    AddChild(button);
    read_[i] = button;
  }
  resizer_ = new UIResizer;
  resizer_->Create(16, 16);
  resizer_->SetDirection(UIResizer::kLowerRight);
  resizer_->SetBitmap(UiPath("btn_resize.bmp").c_str());
  resizer_->SetColors(0xFFFF00FF, 0xFFFF00FF);
  resizer_->Move(width - 17, height - 17);
  AddChild(resizer_);
  readAloudStamp_ = 0;
}

// ---- The item ----

bool UIItemCollectionWnd::IsSameItem(const InventoryItem& item) const {
  return item.itemId == item_.itemId && item.refine == item_.refine &&
         std::equal(std::begin(item.card), std::end(item.card), std::begin(item_.card));
}

int UIItemCollectionWnd::CardSlotCount(const InventoryItem& item) {
  if (item.IsEquipType() && !item.IsSpecialIdRange() && !item.IsForgedOrNamed()) return 4;
  // A table's slot count is held to the four card slots an item has.
  return std::clamp(item.GetSlotCount(), 0, 4);
}

int UIItemCollectionWnd::MinHeight() const {
  return (cardStrip_ ? kStripMinHeight : kPlainMinHeight) + kOptionLineHeight * optionCount_;
}

void UIItemCollectionWnd::SetHeight(int height) {
  const int minimum = MinHeight();
  const int clamped = std::clamp(height, minimum, std::max(minimum, kMaxHeight));
  if (clamped == height_) return;
  Resize(width_, clamped);
  const int options = kOptionLineHeight * optionCount_;
  viewer_->Resize(width_ - 98, clamped - options - (cardStrip_ ? 69 : 40));
  viewer_->UpdateScrollBar();
  resizer_->Move(width_ - 17, clamped - options - (cardStrip_ ? 46 : 17));
}

void UIItemCollectionWnd::PlaceButtons(bool force) {
  const std::int32_t id = item_.GetItemIdNumber();
  if (IsCardItem(id) && !force)
    viewButton_->Move(6, 6);
  else
    viewButton_->Move(6, force ? -100 : -94);
  if (g_clientState.FindInventoryItemById(id, false).count <= 0) return;
  const bool book = IsBookItem(id);
  read_[0]->Move(6, book ? 6 : -94);
  read_[1]->Move(6 + read_[0]->Width(), book ? 6 : -94);
  read_[1]->SetAnimate(book);
  readAloudStamp_ = book ? plat::TimeGetTime() : 0;
}

void UIItemCollectionWnd::AddLine(const std::string& text, int wrapBytes) {
  const std::string lead = Language().UsesColorCodes() ? Language().GetColorEscape(1) : std::string();
  viewer_->AddText((lead + text).c_str(), wrapBytes, false, false);
}

void UIItemCollectionWnd::AddPetLines() {
  if (petLevel_ == -1) return;
  const int wrap = DescriptionWrap();
  AddLine(petName_, wrap);
  AddLine(petNameChanged_ ? kCollectionRenamed : kCollectionNotRenamed, wrap);
  AddLine(kCollectionLevel + std::to_string(petLevel_), wrap);
  AddLine(std::string(kCollectionHunger) + GetMessageText(UIPetInfoWnd::FullnessText(petHunger_)), wrap);
  const int riding = g_clientState.GetRidingJobId();
  AddLine(std::string(kCollectionIntimacy) +
              GetMessageText(UIPetInfoWnd::IntimacyText(petIntimacy_, riding >= 4050 && riding <= 4052)),
          wrap);
  AddLine(petAccessory_ ? kCollectionWorn : kCollectionNotWorn, wrap);
}

void UIItemCollectionWnd::AddDescription() {
  viewer_->ResetContent();
  AddPetLines();
  if (item_.expireTime != 0) {
    const std::string date =
        UIMerInfoWnd::FormatContractEnd(GetMessageText(kTextCollectionExpiryDate), item_.expireTime);
    const int wrap = Language().UsesColorCodes() || ServiceType != kCollectionWideLanguage ? 32 : 24;
    AddLine(gamewnd::FormatText(kTextCollectionExpiry, "s", {date}), wrap);
  }
  for (const char* line : item_.GetDescriptionLines())
    if (line) AddLine(line, DescriptionWrap());
  viewer_->UpdateScrollBar();
}

void UIItemCollectionWnd::ShowItem(const InventoryItem& item, bool force) {
  UIWindowMgr* mgr = CollectionMgr();
  if (IsSameItem(item) && !force) {
    // A second request for the shown item closes the description.
    if (mgr) mgr->DeleteWindow(windowId_);
    return;
  }
  petLevel_ = -1;
  item_ = item;
  const bool identified = openerIdentified_ >= 0 ? openerIdentified_ != 0 : item.identified != 0;
  openerIdentified_ = -1;
  cardStrip_ =
      identified && item.IsEquipType() && !item.IsSpecialIdRange() && !item.IsForgedOrNamed() ? 1 : 0;
  optionCount_ = item.identified ? std::clamp(item.optionCount, 0, kMaxItemOptions) : 0;
  SetHeight(MinHeight());
  Move(x_, y_);  // kept on the screen
  const char* res = item.GetResName();
  picturePath_ = res && *res ? UiPath(std::string("collection\\") + res + ".bmp") : std::string();
  PlaceButtons(force);
  AddDescription();
  Invalidate();
  if (mgr) {
    mgr->BringToTop(this);
    if (force)
      if (UIWindow* change = mgr->GetWindow(kItemParamChangeDisplayWnd))
        change->SendMsg(this, kMsgParamChange, gamewnd::ValueOf(item_.itemId.c_str()), item_.identified);
  }
}

void UIItemCollectionWnd::OpenBook(int button) {
  const std::string id = std::to_string(item_.GetItemIdNumber());
  const std::string folder =
      ServiceType == kCollectionBookFolderService ? ClientInfo().folderPrefix : std::string();
  CFile file;
  if (!file.Open((folder + "book\\" + id + ".txt").c_str())) {
    gamewnd::ShowChatLine(kCollectionNoBook, kCollectionRed);
    return;
  }
  file.Close();
  UIWindowMgr* mgr = CollectionMgr();
  if (UIWindow* book = mgr ? mgr->MakeWindow(kBookWnd) : nullptr)
    book->SendMsg(this, kMsgOpenBook, gamewnd::ValueOf(id.c_str()), button);
}

void UIItemCollectionWnd::StoreInfo() {
  if (!info_) return;
  StoreWindowRect(*this, info_);
}

std::int64_t UIItemCollectionWnd::TakeInfoRecord(std::int64_t v1) {
  if (v1 == 0 || v1 == -1) return 0;
  info_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
  if (CollectionRecordValid(*info_)) {
    Move(info_->x, info_->y);
    return 0;
  }
  *info_ = WindowInfoRecord();
  info_->x = kCollectionDefaultX;
  info_->y = kCollectionDefaultY;
  Move(info_->x + (UiScreenWidth() - 640) / 2, info_->y * UiScreenWidth() / 640);
  return 0;
}

// ---- Drawing ----

void UIItemCollectionWnd::OnProcess() {
  UIFrameWnd::OnProcess();
  if (readAloudStamp_ == 0) return;
  const std::uint32_t now = plat::TimeGetTime();
  if (static_cast<std::int32_t>(now - readAloudStamp_) < static_cast<std::int32_t>(kReadAloudStepMs)) return;
  readAloudStamp_ = now == 0 ? 1 : now;
  read_[1]->Invalidate();
}

void UIItemCollectionWnd::OnDraw() {
  const int options = kOptionLineHeight * optionCount_;
  const int body = height_ - options - (cardStrip_ ? kOptionLineHeight : 0);
  DrawRoundBox(0, 0, width_, body, kCollectionWhiteArgb);
  DrawRoundRectOutline(3, 3, width_ - 6, body - 6, kCollectionEdge);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\collection_bg.bmp")), true);
  if (!picturePath_.empty()) DrawBitmap(10, 11, LoadUiBitmap(picturePath_), true);
  DrawItemNameLines(*this, 90, 10, item_, item_.identified ? kCollectionBlack : kCollectionGrey, width_ - 100,
                    true);
  if (cardStrip_) {
    for (int box = 0; box <= optionCount_; ++box)
      DrawSysBox(*this, 0, body + kOptionLineHeight * box, width_, 29);
    if (!item_.IsSpecialIdRange()) {
      const int count = CardSlotCount(item_);
      const int own = item_.GetSlotCount();
      for (int i = 0; i < count; ++i) {
        const int x = 4 + kCardSlotStep * i, y = height_ - 26;
        if (item_.card[i] != 0) {
          DrawItemIconByName(*this, x, y, std::to_string(item_.card[i]).c_str(), true);
        } else {
          const char* slot = i < own ? "empty_card_slot.bmp" : "disable_card_slot.bmp";
          DrawBitmap(x, y, LoadUiBitmap(UiPath(slot)), true);
        }
      }
    }
  }
  if (!item_.identified) return;
  CLuaBridge* lua = g_clientState.m_luaHost;
  for (int i = 0; i < optionCount_; ++i) {
    const ItemOption& option = item_.options[i];
    std::string format;
    if (!lua || option.id == 0 ||
        !lua->CallFunction("GetVarOptionName", "d>s", static_cast<int>(option.id), &format) || format.empty())
      continue;
    // The script's text is a format for the option's value and parameter; one that asks for other
    // values stands as it is.
    const std::string line =
        FormatDataTemplate(format, "dd", {static_cast<int>(option.value), static_cast<int>(option.param)});
    PrintText(12, height_ - 20 + (i - optionCount_) * kOptionLineHeight, line.c_str(), 0, 0,
              kDefaultFontHeight, kCollectionBlack);
  }
}

// ---- Mouse ----

int UIItemCollectionWnd::GetCardSlotAt(int x, int y, int& screenX, int& screenY) const {
  screenX = (x - 3) / kCardSlotStep * kCardSlotStep + 4;
  screenY = height_ - 50;
  GetAbsolutePos(screenX, screenY);
  if (y <= height_ - 26) return kNoCardSlot;
  const int count = CardSlotCount(item_);
  const int at = x - 3;
  for (int i = 0; i < count; ++i)
    if (i * kCardSlotStep < at && at < i * kCardSlotStep + kCardSlotStep)
      return item_.card[i] != 0 ? i : kNoCardSlot;
  return kNoCardSlot;
}

void UIItemCollectionWnd::OnLBtnDown(int x, int y) {
  if (x > 60 && y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UIItemCollectionWnd::OnMouseHover(int x, int y) {
  if (!cardStrip_) return;
  int sx = 0, sy = 0;
  const int slot = GetCardSlotAt(x, y, sx, sy);
  if (slot == kNoCardSlot) return;
  const std::uint32_t colour = slot < item_.GetSlotCount() ? 0xFFFFFFFFu : item_.GetGradeColor();
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(CardItem(item_.card[slot]).GetDisplayName().c_str(), sx, sy, colour, 0);
}

void UIItemCollectionWnd::OnRBtnDown(int x, int y) {
  int sx = 0, sy = 0;
  const int slot = GetCardSlotAt(x, y, sx, sy);
  if (slot == kNoCardSlot) return;
  const InventoryItem card = CardItem(item_.card[slot]);
  const bool beyondOwnSlots = slot >= item_.GetSlotCount();
  UIWindowMgr* mgr = CollectionMgr();
  UIWindow* combined = mgr ? mgr->MakeWindow(kCombinedCardItemCollectionWnd) : nullptr;
  if (!combined) return;
  combined->SendMsg(this, kMsgCardIdentified, 1);
  combined->SendMsg(this, kMsgShowItem, gamewnd::ValueOf(&card), beyondOwnSlots ? 1 : 0);
}

// ---- Messages ----

std::int64_t UIItemCollectionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      UIWindowMgr* mgr = CollectionMgr();
      switch (v1) {
        case kIdClose:
          if (mgr) mgr->DeleteWindow(windowId_);
          return 0;
        case kIdView:
          if (UIWindow* illust = mgr ? mgr->MakeWindow(kCardItemIllustWnd) : nullptr)
            illust->SendMsg(this, kMsgIllustration, gamewnd::ValueOf(item_.itemId.c_str()), item_.identified);
          return 0;
        case kIdRead:
        case kIdReadAloud:
          OpenBook(static_cast<int>(v1));
          return 0;
        default:
          return 0;
      }
    }
    case kWndMsgResize:
      if (v1 == kResizeDirection) SetHeight(static_cast<int>(v3));
      return 0;
    case kMsgShowItem:
      if (v1 != 0) ShowItem(*reinterpret_cast<const InventoryItem*>(static_cast<std::intptr_t>(v1)), v2 != 0);
      return 0;
    case kMsgPetValues: {
      if (v1 == 0) return 0;
      const auto& egg = *reinterpret_cast<const CGameMode::PetEggRecord*>(static_cast<std::intptr_t>(v1));
      petLevel_ = egg.level;
      petHunger_ = egg.hunger;
      petIntimacy_ = egg.intimacy;
      petAccessory_ = egg.accessory;
      petNameChanged_ = egg.nameChanged;
      petName_ = gamewnd::FieldText(egg.name, sizeof egg.name);
      PlaceButtons(false);
      AddDescription();
      Invalidate();
      if (UIWindowMgr* mgr = CollectionMgr()) mgr->BringToTop(this);
      return 0;
    }
    case kMsgCardIdentified:
      openerIdentified_ = v1 != 0 ? 1 : 0;
      return 0;
    case kWndMsgInfoRecord:
      return TakeInfoRecord(v1);
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemCollectionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemCollectionWnd; };
  RegisterWindowClass(kItemCollectionWnd, std::move(cls));
}
