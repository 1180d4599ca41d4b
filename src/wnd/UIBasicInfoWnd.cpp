#include "wnd/UIBasicInfoWnd.h"

#include <cstdio>
#include <string>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/SkinMgr.h"
#include "ui/SnapMgr.h"
#include "ui/UIBarGraph3.h"
#include "ui/UIBarGraphPlayer.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextBasicTitle = 238;
constexpr int kTextBasicHp = 3068, kTextBasicSp = 3069;
constexpr int kTextBasicBaseLevel = 1995, kTextBasicJobLevel = 1996;
constexpr int kTextBasicZeny = 1997, kTextBasicWeight = 1992;
constexpr int kTextBasicRoomRefused = 587;
constexpr int kBasicPortugueseService = 12;
constexpr int kBasicEnglishService = 1;
constexpr std::uint32_t kBasicBlack = 0x000000, kBasicRed = 0x0000FF, kBasicWhite = 0xFFFFFF;
constexpr std::uint32_t kBasicBalloonColour = 0xFFFFFFFFu;
constexpr int kBasicSmallFont = 11;
constexpr int kBasicLineX = 9;
// Windows the compact button closes.
constexpr int kBasicCompactCloses[] = {
    kStatusWnd,       kOptionWnd,       kItemWnd,           kQuestWnd,        kEquipWnd,
    kMessengerAuxWnd, kChatRoomMakeWnd, kChatRoomChangeWnd, kNewSkillListWnd, kTipOfTheDayWnd,
    kPetInfoWnd,      kEmotionWnd,      kEmotionListWnd,    kMerchantItemWnd, kGuildAuxWnd};

UIWindowMgr* BasicMgr() {
  return UIWindowMgr::GetInstance();
}

// Opens the window, or closes it when it is open.
void BasicToggle(int id) {
  if (UIWindowMgr* mgr = BasicMgr(); mgr && !mgr->DeleteWindow(id)) mgr->MakeWindow(id);
}

std::string StripBitmap(bool shown, int n) {
  return UiPath(std::string(shown ? "VO_menu_icon\\btn_hide" : "VO_menu_icon\\btn_show") + std::to_string(n) +
                ".bmp");
}

bool IsBasicInfoRecordValid(const WindowInfoRecord& r) {
  return r.width == UIBasicInfoWnd::kWidth &&
         (r.height == UIBasicInfoWnd::kMiniHeight || r.height == UIBasicInfoWnd::kFullHeight) &&
         r.OnScreen(UiScreenWidth(), UiScreenHeight());
}

// A share of a maximum in whole percent, counted wide so that no value overflows.
long long BasicPercent(std::int32_t value, std::int32_t maximum) {
  return static_cast<long long>(value) * 100 / maximum;
}

// The text of a fixed format of this file (the formats are literals at the call sites).
template <class... A>
std::string BasicPrintf(const char* format, A... values) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The name label: the presses on it reach the window (in the short layout it covers the title strip).
class BasicNameLabel : public UIStaticText {
 public:
  bool IsHitTestable() override { return false; }
};

void BasicBalloon(const std::string& text, int x, int y) {
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(text.c_str(), x, y, kBasicBalloonColour, 0);
}

}  // namespace

// ---- Values ----

int UIBasicInfoWnd::MaxBaseLevel() {
  const int job = g_clientState.GetRidingJobId();
  return CClientState::IsThirdJob(job) || CClientState::IsSuperNovice2Job(job) ||
                 CClientState::IsKagerouOboroJob(job)
             ? 150
             : 99;
}

int UIBasicInfoWnd::MaxJobLevel() {
  const int job = g_clientState.GetRidingJobId();
  if (CClientState::IsSuperNoviceJob(job)) return 99;
  if ((job >= 4008 && job <= 4022) || job == 24 || job == 25) return 70;
  if (job == 0 || job == 4001 || job == 4023) return 10;
  return 50;
}

double UIBasicInfoWnd::ExperienceRatio() {
  const CClientState& s = g_clientState;
  if (s.m_baseLevel >= MaxBaseLevel()) return 1.0;
  const double exp = s.m_baseExp < 0 ? 0.0 : s.m_baseExp;
  const double next = s.m_baseExpNext < 1 ? exp + 1.0 : s.m_baseExpNext;
  return exp / next;
}

UIBasicInfoWnd::LevelLine UIBasicInfoWnd::MakeLevelLine() const {
  CClientState& s = g_clientState;
  const char* jobName = s.GetJobName(s.GetRidingJobId(), -1);
  if (!jobName) jobName = "";
  const double ratio = ExperienceRatio();
  LevelLine line;
  line.x = kBasicLineX;
  if (ServiceType == kBasicPortugueseService) {
    line.text = BasicPrintf("Nv.%2d / %s / Nv.%2d / Exp. %lld %%", s.m_baseLevel, jobName, s.m_jobLevel,
                            static_cast<long long>(ratio * 100));
    return line;
  }
  const double tenths = static_cast<double>(static_cast<long long>(ratio * 1000)) / 10.0;
  line.text =
      BasicPrintf("Lv.%2d / %s / Lv.%2d / Exp. %.1f %%", s.m_baseLevel, jobName, s.m_jobLevel, tenths);
  if (GetTextWidth(line.text.c_str(), 0, 0, kBasicSmallFont) + kBasicLineX > width_) {
    line.text = BasicPrintf("Lv%2d / %s / Lv%2d / Exp%.1f%%", s.m_baseLevel, jobName, s.m_jobLevel, tenths);
    line.compact = true;
    const int x = (width_ - GetTextWidth(line.text.c_str(), 0, 0, kBasicSmallFont)) / 2;
    line.x = x < 0 ? 3 : x;
  }
  return line;
}

// ---- Creation and layout ----

void UIBasicInfoWnd::OnCreate(int width, int height) {
  AddBaseButton();
  AddMinimizeButton("Alt+V, Ctrl+V", 0)->Move(width - 14, 3);

  CClientState& s = g_clientState;
  name_ = new BasicNameLabel;
  name_->Create(width - 20, 15);
  name_->Move(9, 23);
  name_->SetFont(0, kDefaultFontHeight, false, false);
  name_->SetTextWithEllipsis(s.GetCharName());
  AddChild(name_);

  const auto bar = [this](UIBarGraphPlayer*& out, const std::int32_t* current, const std::int32_t* maximum) {
    out = new UIBarGraphPlayer;
    out->SetValuePointers(current, maximum);
    out->Create(135, 9);
    out->Move(-100, -100);
    AddChild(out);
  };
  bar(hpBar_, &s.m_hp, &s.m_maxHp);
  bar(spBar_, &s.m_sp, &s.m_maxSp);
  const auto expBar = [this](UIBarGraph4*& out, int y, const std::int32_t* current,
                             const std::int32_t* next) {
    out = new UIBarGraph4;
    out->SetNoWarning(true);
    out->Create(112, 6);
    out->Move(91, kBarOffset + y);
    out->SetValuePointers(current, next);
    AddChild(out);
  };
  expBar(baseExpBar_, 76, &s.m_baseExp, &s.m_baseExpNext);
  expBar(jobExpBar_, 86, &s.m_jobExp, &s.m_jobExpNext);

  stripButton_ = new UIBitmapButton;
  for (int state = 0; state < 3; ++state)
    stripButton_->SetBitmap(StripBitmap(true, state + 1).c_str(), state);
  stripButton_->Move(0, height - 10);
  stripButton_->SetId(kIdStripButton);
  AddChild(stripButton_);

  if (UIWindowMgr* mgr = BasicMgr()) mgr->MakeWindow(kButtonsOfBasicWnd);
  ApplyLayout(height);
}

void UIBasicInfoWnd::PlaceStrip() {
  UIWindowMgr* mgr = BasicMgr();
  UIWindow* strip = mgr ? mgr->GetWindow(kButtonsOfBasicWnd) : nullptr;
  if (!strip) return;
  int x = 0, y = 0;
  GetAbsolutePos(x, y);
  strip->Move(x, y + height_);
}

void UIBasicInfoWnd::ApplyLayout(int height) {
  CClientState& s = g_clientState;
  if (height == kMiniHeight) {
    Resize(width_, kMiniHeight);
    PlaceStrip();
    name_->Resize(width_ - 30, 15);
    name_->SetTextWithEllipsis(s.GetCharName());
    name_->Move(17, 3);
    for (UIWindow* bar : {static_cast<UIWindow*>(hpBar_), static_cast<UIWindow*>(spBar_),
                          static_cast<UIWindow*>(baseExpBar_), static_cast<UIWindow*>(jobExpBar_)})
      bar->Move(-100, -100);
  } else if (height == kFullHeight) {
    Resize(width_, kFullHeight);
    PlaceStrip();
    hpBar_->Move(35, 53);
    spBar_->Move(35, 68);
    name_->Resize(width_ - 20, 15);
    name_->SetTextWithEllipsis(s.GetCharName());
    name_->Move(9, 22);
    if (s.m_baseLevel >= MaxBaseLevel())
      baseExpBar_->Move(-200, 78);
    else
      baseExpBar_->Move(85, kBarOffset + 76);
    if (s.m_jobLevel < MaxJobLevel())
      jobExpBar_->Move(85, kBarOffset + 88);
    else
      jobExpBar_->Move(-200, 88);
  }
  stripButton_->Move(0, height_ - 10);
  Invalidate();
}

void UIBasicInfoWnd::StoreInfo() {
  if (!info_) return;
  StoreWindowRect(*this, info_);
  info_->extra[0] = stripShown_;
}

// ---- Drawing ----

void UIBasicInfoWnd::OnDraw() {
  if (height_ == kMiniHeight)
    DrawMini();
  else if (height_ == kFullHeight)
    DrawFull();
}

void UIBasicInfoWnd::DrawMini() {
  const std::uint32_t edge = ColorChipArgb(14, 6), fill = ColorChipArgb(2, 2);
  DrawRoundRectOutline(0, 17, width_, height_ - 17, edge);
  FillRect(0, 17, width_, 5, edge);
  FillRect(1, 17, width_ - 2, height_ - 19, fill);
  FillRect(2, height_ - 2, width_ - 4, 1, fill);
  DrawTitleBar(false, "", 0);

  const LevelLine level = MakeLevelLine();
  const bool portuguese = ServiceType == kBasicPortugueseService;
  if (portuguese)
    PrintText(level.x, 20, level.text.c_str(), 0, 1, 14, kBasicBlack);
  else
    PrintText(level.x, 20, level.text.c_str(), 0, 0, kBasicSmallFont, kBasicBlack);

  const CClientState& s = g_clientState;
  const bool period = level.x == kBasicLineX;
  int x = level.x;
  const auto part = [&](int label, std::int32_t value, std::int32_t maximum) {
    const std::string text = period ? BasicPrintf("%s. %d / %d", GetMessageText(label), value, maximum)
                                    : BasicPrintf("%s %d / %d", GetMessageText(label), value, maximum);
    const bool low = value * 100.0 / maximum < 25;
    PrintText(x, 36, text.c_str(), 0, 0, kBasicSmallFont, low ? kBasicRed : kBasicBlack);
    x += GetTextWidth(text.c_str(), 0, 0, kBasicSmallFont);
  };
  if (s.m_maxHp != 0) {
    part(kTextBasicHp, s.m_hp, s.m_maxHp);
    PrintText(x, 36, " | ", 0, 0, kBasicSmallFont, kBasicBlack);
    x += GetTextWidth(" | ", 0, 0, kBasicSmallFont);
  }
  if (s.m_maxSp != 0) part(kTextBasicSp, s.m_sp, s.m_maxSp);
}

void UIBasicInfoWnd::DrawFull() {
  CClientState& s = g_clientState;
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\basewin_bg2.bmp")), false);
  DrawTitleBar(false, "", 0);
  const char* jobName = s.GetJobName(s.GetRidingJobId(), -1);
  PrintText(9, 36, jobName ? jobName : "", 0, 0, kDefaultFontHeight, kBasicBlack);
  const char* title = ServiceType == kBasicEnglishService ? "Basic Info" : GetMessageText(kTextBasicTitle);
  PrintText(18, 3, title, 0, 0, kDefaultFontHeight, kBasicWhite);
  PrintText(17, 2, title, 0, 0, kDefaultFontHeight, kBasicBlack);
  PrintText(9, 51, GetMessageText(kTextBasicHp), 0, 0, kDefaultFontHeight, kBasicBlack);
  PrintText(9, 65, GetMessageText(kTextBasicSp), 0, 0, kDefaultFontHeight, kBasicBlack);
  if (s.m_maxHp != 0)
    PrintText(173, 51, BasicPrintf("%lld%%", BasicPercent(s.m_hp, s.m_maxHp)).c_str(), 0, 1, 14, kBasicBlack);
  if (s.m_maxSp != 0)
    PrintText(173, 65, BasicPrintf("%lld%%", BasicPercent(s.m_sp, s.m_maxSp)).c_str(), 0, 1, 14, kBasicBlack);

  const bool portuguese = ServiceType == kBasicPortugueseService;
  const std::string base = portuguese ? BasicPrintf("Base. %d", s.m_baseLevel)
                                      : gamewnd::FormatText(kTextBasicBaseLevel, "d", {s.m_baseLevel});
  const std::string job = portuguese ? BasicPrintf("Classe. %d", s.m_jobLevel)
                                     : gamewnd::FormatText(kTextBasicJobLevel, "d", {s.m_jobLevel});
  PrintText(7, kBarOffset + 71, base.c_str(), 0, 0, kBasicSmallFont, kBasicBlack);
  PrintText(15, kBarOffset + 83, job.c_str(), 0, 0, kBasicSmallFont, kBasicBlack);

  char grouped[32];
  FormatInt64WithCommas(s.m_money, grouped, sizeof grouped);
  const std::string zeny = gamewnd::FormatText(kTextBasicZeny, "s", {grouped});
  PrintTextRightAligned(width_ - 5, kBarOffset + 103, zeny.c_str(), 0, 0, kBasicSmallFont, kBasicBlack);
  const int zenyWidth = GetTextWidth(zeny.c_str(), 0, 0, kBasicSmallFont);
  const std::string weight = portuguese
                                 ? BasicPrintf("Peso : %3d / %3d", s.m_weight, s.m_maxWeight)
                                 : gamewnd::FormatText(kTextBasicWeight, "dd", {s.m_weight, s.m_maxWeight});
  const bool heavy = BasicPercent(s.m_weight, s.m_maxWeight < 2 ? 1 : s.m_maxWeight) >= 50;
  PrintTextRightAligned(width_ - zenyWidth - 10, kBarOffset + 103, weight.c_str(), 0, 0, kBasicSmallFont,
                        heavy ? kBasicRed : kBasicBlack);
}

// ---- Mouse ----

void UIBasicInfoWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UIBasicInfoWnd::OnLBtnDblClk(int, int y) {
  if (y <= kTitleStripBottom) SendMsg(this, kWndMsgNotice, kIdMinimize);
}

void UIBasicInfoWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  PlaceStrip();
}

void UIBasicInfoWnd::OnMouseHover(int x, int y) {
  if (height_ != kFullHeight) return;
  if (x < 0 || x >= 100 || y < height_ - 20 || y >= height_) return;
  const CClientState& s = g_clientState;
  const long long percent = s.m_maxWeight == 0 ? 0 : BasicPercent(s.m_weight, s.m_maxWeight);
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  BasicBalloon(BasicPrintf("Weight %lld%%", percent), ax, ay + height_ - 39);
}

// ---- Messages ----

void UIBasicInfoWnd::ToggleLayout() {
  const int before = height_;
  ApplyLayout(before == kMiniHeight ? kFullHeight : kMiniHeight);
  if (UIWindowMgr* mgr = BasicMgr()) {
    mgr->UpdateSnapRect(this);
    mgr->BringToTop(this);
  }
  if (height_ != before) GetSnapMgr().ResetWindow(this, 0, height_ - before, CSnapMgr::kEdgeBottom);
}

void UIBasicInfoWnd::Compact() {
  UIWindowMgr* mgr = BasicMgr();
  if (!mgr) return;
  for (int id : kBasicCompactCloses) mgr->DeleteWindow(id);
  mgr->SetWindowVisible(kShortCutWnd, false);
  ApplyLayout(kMiniHeight);
  mgr->UpdateSnapRect(this);
}

void UIBasicInfoWnd::OpenChatRoomMaker() {
  UIWindowMgr* mgr = BasicMgr();
  if (!mgr || mgr->DeleteWindow(kChatRoomMakeWnd) || mgr->GetWindow(kChatRoomWnd)) return;
  if (mgr->GetWindow(kMerchantShopMakeWnd) || mgr->GetWindow(kMerchantItemMyShopWnd)) {
    // The box runs the mode's frames: nothing of this window is used after it.
    gamewnd::RunBox(GetMessageText(kTextBasicRoomRefused), kBoxKindOk);
    return;
  }
  mgr->MakeWindow(kChatRoomMakeWnd);
}

void UIBasicInfoWnd::OnButton(int id) {
  switch (id) {
    case kIdMinimize:
      ToggleLayout();
      return;
    case kIdEquip:
    case kIdInfo:
      return BasicToggle(kEquipWnd);
    case kIdMenu:
      return BasicToggle(kEscOptionWnd);
    case kIdItems:
      return BasicToggle(kItemWnd);
    case kIdSkills:
      return BasicToggle(kNewSkillListWnd);
    case kIdMessenger:
      return BasicToggle(kMessengerAuxWnd);
    case kIdChatRoom:
      return OpenChatRoomMaker();
    case kIdMap:
      return BasicToggle(kVoMapWnd);
    case kIdCompact:
      return Compact();
    case kIdCart:
      if (UIWindowMgr* mgr = BasicMgr(); mgr && !mgr->GetWindow(kMergeItemWnd)) {
        if (!mgr->DeleteWindow(kMerchantItemWnd) && g_clientState.m_cartState > 0)
          mgr->MakeWindow(kMerchantItemWnd);
      }
      return;
    case kIdDetailLevel:
      return BasicToggle(kDetailLevelWnd);
    case kIdQuest:
      return BasicToggle(kQuestWnd);
    case kIdGuild:
      return BasicToggle(kGuildAuxWnd);
    case kIdStripButton:
      stripShown_ = stripShown_ ? 0 : 1;
      SendMsg(this, kWndMsgRefresh);
      return;
    default:
      return;
  }
}

std::int64_t UIBasicInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1));
      return 0;
    case kWndMsgInfoRecord: {
      if (v1 == 0 || v1 == -1) return 0;
      info_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!IsBasicInfoRecordValid(*info_)) {
        *info_ = WindowInfoRecord();
        info_->width = kWidth;
        info_->height = kFullHeight;
      }
      stripShown_ = info_->extra[0] != 0 ? 1 : 0;
      ApplyLayout(info_->height);
      Move(info_->x, info_->y);
      PlaceStrip();
      if (UIWindowMgr* mgr = BasicMgr())
        if (UIWindow* strip = mgr->GetWindow(kButtonsOfBasicWnd)) strip->SetShow(stripShown_ != 0);
      return 0;
    }
    case kWndMsgRefresh: {
      for (int state = 0; state < 3; ++state)
        stripButton_->SetBitmap(StripBitmap(stripShown_ != 0, state + 1).c_str(), state);
      if (UIWindowMgr* mgr = BasicMgr())
        if (UIWindow* strip = mgr->GetWindow(kButtonsOfBasicWnd)) strip->SetShow(stripShown_ != 0);
      Invalidate();
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIBasicInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIBasicInfoWnd; };
  cls.request = [](UIWindow* window, WindowRequest request, std::int64_t, std::int64_t,
                   std::int64_t) -> std::int64_t {
    auto* basic = dynamic_cast<UIBasicInfoWnd*>(window);
    if (!basic || request != WindowRequest::kReapplyLayout) return 0;
    basic->ApplyLayout(basic->Height());
    return 1;
  };
  RegisterWindowClass(kBasicInfoWnd, std::move(cls));
}
