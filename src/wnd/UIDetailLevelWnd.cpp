#include "wnd/UIDetailLevelWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "render/DisplayDevice.h"
#include "render/RenderGlobals.h"
#include "render/TextureMgr.h"
#include "res/SpriteHalvingSwitches.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/SkinMgr.h"
#include "ui/UICheckBox.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIOptionWnd.h"
#include "world/World.h"

namespace {

constexpr int kDetailTextTitle = 1484, kDetailTextSprite = 324, kDetailTextTexture = 325,
              kDetailTextSkin = 1497, kDetailTextSnap = 278;
constexpr int kDetailTextMiniIcon = 1591, kDetailTextBasicSkin = 3090, kDetailTextSelectSkin = 3091;
constexpr int kDetailSkinRowHeight = 16, kDetailSkinListMaxHeight = 80;
constexpr std::uint32_t kDetailWhite = 0xFFFFFF, kDetailBlack = 0x000000;
constexpr std::uint32_t kDetailSkinOutline = 0xFFC0C0C0u;

// The texture size divisor of a texture detail level.
int TextureDivisorOfLevel(int textureLevel) {
  return textureLevel <= 0 ? 4 : textureLevel == 1 ? 2 : 1;
}

int ClampDetailLevel(std::int64_t level) {
  return static_cast<int>(std::clamp<std::int64_t>(level, 0, UIDetailLevelWnd::kMaxLevel));
}

UIScrollBar* MakeLevelBar(int y, int level) {
  auto* bar = new UIScrollBar;
  bar->Create(UIDetailLevelWnd::kBarX, y, UIScrollBar::kHorizontal, UIDetailLevelWnd::kBarLength);
  bar->SetRange(UIDetailLevelWnd::kMaxLevel, 1, UIDetailLevelWnd::kMaxLevel + 1);
  bar->SetPos(level);
  return bar;
}

UICheckBox* MakeSwitchCheck(int x, int y, int width, int height, int label, bool checked) {
  auto* check = new UICheckBox;
  check->UIWindow::Create(width, height);
  check->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                    GetMessageText(label));
  check->SetCheck(checked ? 1 : 0);  // no parent yet: nobody is told
  check->Move(x, y);
  return check;
}

// The client state's switch behind a check box label, or null.
std::int32_t* DetailSwitchOf(int label) {
  CClientState& state = g_clientState;
  switch (label) {
    case UIDetailLevelWnd::kTextAttackSnap:
      return &state.m_monsterSnapOn_NoSkill;
    case UIDetailLevelWnd::kTextSkillSnap:
      return &state.m_monsterSnapOn_Skill;
    case UIDetailLevelWnd::kTextItemSnap:
      return &state.m_isItemSnap;
    case UIDetailLevelWnd::kTextNoCtrl:
      return &state.m_isNoCtrl;
    case UIDetailLevelWnd::kTextBattleIcon:
      return &state.m_bShowBattleFieldIcon;
    default:
      return nullptr;
  }
}

}  // namespace

// ---- Applying the levels ----

bool UIDetailLevelWnd::ApplyDetail(int spriteLevel, int textureLevel, int trilinear) {
  CClientState& state = g_clientState;
  spriteLevel = ClampDetailLevel(spriteLevel);
  textureLevel = ClampDetailLevel(textureLevel);
  trilinear = trilinear != 0 ? 1 : 0;
  state.m_spriteMode = spriteLevel;
  GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(spriteLevel);
  state.m_textureMode = textureLevel;
  const int divisor = TextureDivisorOfLevel(textureLevel);
  const bool divisorChanged = divisor != TextureQualityDivisor;
  const bool trilinearChanged = trilinear != g_setupRegistry.trilinearFilter;
  // The map's model loader thread makes its textures at the divisor and with the mipmap flags, and reads
  // the sizes of the textures it uses: it ends before either changes and the textures are made again.
  if (divisorChanged || trilinearChanged) {
    if (CWorld* world = GameModeLink().GetWorld()) world->FinishModelLoader();
  }
  TextureQualityDivisor = divisor;
  if (trilinearChanged) {
    g_setupRegistry.trilinearFilter = trilinear;
    TrilinearFilterOption = trilinear;
    g_displayDevice.UpdateMipmapFlags();
  }
  if (!divisorChanged && !trilinearChanged) return false;
  g_texMgr.ReloadAll();
  return true;
}

void UIDetailLevelWnd::CloseAndApply() {
  // The values first: the window is only queued by the close, but nothing of it is used after.
  const int sprite = m_spriteLevel, texture = m_textureLevel, trilinear = m_trilinear;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kDetailLevelWnd);
  ApplyDetail(sprite, texture, trilinear);
}

// ---- Life and layout ----

void UIDetailLevelWnd::StoreInfo() {
  if (!m_rectInfo) return;
  StoreWindowRect(*this, m_rectInfo);
}

void UIDetailLevelWnd::OnCreate(int width, int height) {
  AddBaseButton();
  AddCloseButton("Alt+D", 0);
  const CClientState& state = g_clientState;
  m_spriteLevel = ClampDetailLevel(state.m_spriteMode);
  m_textureLevel = ClampDetailLevel(state.m_textureMode);
  m_trilinear = g_setupRegistry.trilinearFilter != 0 ? 1 : 0;
  m_spriteBar = MakeLevelBar(kSpriteBarY, m_spriteLevel);
  AddChild(m_spriteBar);
  m_textureBar = MakeLevelBar(kTextureBarY, m_textureLevel);
  AddChild(m_textureBar);

  auto on = [](int label) {
    const std::int32_t* value = DetailSwitchOf(label);
    return value && *value != 0;
  };
  m_trilinearCheck = MakeSwitchCheck(6, height - 20, width / 2, 12, kTextTrilinear, m_trilinear != 0);
  m_attackSnapCheck = MakeSwitchCheck(60, 125, 48, 12, kTextAttackSnap, on(kTextAttackSnap));
  m_skillSnapCheck = MakeSwitchCheck(115, 125, 48, 12, kTextSkillSnap, on(kTextSkillSnap));
  m_itemSnapCheck = MakeSwitchCheck(172, 125, 48, 12, kTextItemSnap, on(kTextItemSnap));
  m_noCtrlCheck = MakeSwitchCheck(width - 55, height - 20, 52, 12, kTextNoCtrl, on(kTextNoCtrl));
  m_battleIconCheck = MakeSwitchCheck(100, 150, 52, 14, kTextBattleIcon, on(kTextBattleIcon));
  for (UICheckBox* check : {m_trilinearCheck, m_attackSnapCheck, m_skillSnapCheck, m_itemSnapCheck,
                            m_noCtrlCheck, m_battleIconCheck})
    AddChild(check);

  m_skinButton = new UINoneVisibleButton;
  m_skinButton->UIWindow::Create(kSkinWidth, kSkinHeight);
  m_skinButton->SetId(kIdSkin);
  m_skinButton->SetToolTip(GetMessageText(kDetailTextSelectSkin));
  m_skinButton->Move(kSkinX, kSkinY);
  AddChild(m_skinButton);
}

UICheckBox* UIDetailLevelWnd::CheckOf(int label) const {
  switch (label) {
    case kTextTrilinear:
      return m_trilinearCheck;
    case kTextAttackSnap:
      return m_attackSnapCheck;
    case kTextSkillSnap:
      return m_skillSnapCheck;
    case kTextItemSnap:
      return m_itemSnapCheck;
    case kTextNoCtrl:
      return m_noCtrlCheck;
    case kTextBattleIcon:
      return m_battleIconCheck;
    default:
      return nullptr;
  }
}

void UIDetailLevelWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  const int bar = DrawTitleBar(true, "", 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(2, 0, 1);
  PrintText(17, 4, GetMessageText(kDetailTextTitle), 0, 0, kDefaultFontHeight, kDetailWhite);
  PrintText(16, 3, GetMessageText(kDetailTextTitle), 0, 0, kDefaultFontHeight, kDetailBlack);
  const std::pair<int, int> labels[] = {{kDetailTextSprite, 22},
                                        {kDetailTextTexture, 54},
                                        {kDetailTextSkin, 100},
                                        {kDetailTextSnap, 125},
                                        {kDetailTextMiniIcon, 150}};
  for (const auto& [text, y] : labels)
    PrintText(18, y, GetMessageText(text), 0, 0, kDefaultFontHeight, kDetailBlack);
  DrawRectOutline(kSkinX, kSkinY, kSkinWidth, kSkinHeight + 2, kDetailSkinOutline);
  DrawBitmap(221, kSkinY, LoadUiBitmap(UiPath("basic_interface\\txtbox_btn_a.bmp")), true);
  const CSkinMgr& skins = GetSkinMgr();
  const std::string name =
      skins.GetSelectedIndex() < 0 ? GetMessageText(kDetailTextBasicSkin) : skins.GetCurrentSkinName();
  PrintText(61, 101, name.c_str(), 0, 0, kDefaultFontHeight, kDetailBlack);
}

// ---- Values ----

int UIDetailLevelWnd::MoveLevel(UIWindow* bar, int rows) {
  int* level = bar == m_spriteBar ? &m_spriteLevel : bar == m_textureBar ? &m_textureLevel : nullptr;
  if (!level) return 0;
  const int old = *level;
  *level = ClampDetailLevel(std::int64_t{old} + rows);
  static_cast<UIScrollBar*>(bar)->SetPos(*level);
  Invalidate();
  return *level - old;
}

void UIDetailLevelWnd::ReadSwitches() {
  m_reading = true;
  for (int label : {kTextAttackSnap, kTextSkillSnap, kTextItemSnap, kTextNoCtrl, kTextBattleIcon}) {
    const std::int32_t* value = DetailSwitchOf(label);
    if (UICheckBox* check = CheckOf(label); check && value) check->SetCheck(*value != 0 ? 1 : 0);
  }
  m_reading = false;
  Invalidate();
}

// ---- Messages ----

std::int64_t UIDetailLevelWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdCancel:
        case kIdClose:
          CloseAndApply();
          return 0;
        case kIdCheckBox: {
          if (m_reading || !sender) return 0;
          const int on = v2 != 0 ? 1 : 0;
          CClientState& state = g_clientState;
          if (sender == m_trilinearCheck) {
            m_trilinear = on;
          } else if (sender == m_battleIconCheck) {
            state.m_bShowBattleFieldIcon = on;
            UIWindowMgr* mgr = UIWindowMgr::GetInstance();
            if (UIWindow* strip = mgr ? mgr->GetWindow(kButtonsOfBasicWnd) : nullptr)
              strip->SendMsg(this, kWndMsgRefresh);
          } else {
            int label = 0;
            for (int l : {kTextAttackSnap, kTextSkillSnap, kTextItemSnap, kTextNoCtrl})
              if (CheckOf(l) == sender) label = l;
            std::int32_t* value = DetailSwitchOf(label);
            if (!value) return 0;
            *value = on;
            state.KeepCmdOnOffVariable(value);  // saved under its command's name
            // Snapping is on while either monster snap is, as the chat commands keep it.
            if (label == kTextAttackSnap || label == kTextSkillSnap)
              state.m_isSnapEnabled = (state.m_monsterSnapOn_Skill || state.m_monsterSnapOn_NoSkill) ? 1 : 0;
          }
          settingswnd::RedrawCommandList();
          return 0;
        }
        case kIdSkin: {
          int x = kSkinX, y = kSkinY + kSkinHeight;
          GetAbsolutePos(x, y);
          const int rows = GetSkinMgr().GetSkinCount() + 1;
          settingswnd::OpenSkinList(kDetailLevelWnd, GetMessageText(kDetailTextBasicSkin), x, y,
                                    std::min(rows * kDetailSkinRowHeight, kDetailSkinListMaxHeight));
          return 0;
        }
        default:
          return 0;
      }
    case kWndMsgDragDelta:
      return MoveLevel(sender, static_cast<int>(std::clamp<std::int64_t>(v1, -kMaxLevel, kMaxLevel)));
    case kWndMsgStepBack:
      return MoveLevel(sender, -1);
    case kWndMsgStepForward:
      return MoveLevel(sender, 1);
    case kWndMsgInfoRecord: {
      m_rectInfo = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!m_rectInfo) return 0;
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      const bool valid = m_rectInfo->width > 0 && m_rectInfo->height > 0 &&
                         (!mgr || m_rectInfo->OnScreen(mgr->ScreenWidth(), mgr->ScreenHeight()));
      if (!valid) StoreInfo();
      Move(m_rectInfo->x, m_rectInfo->y);
      return 0;
    }
    case kWndMsgChoice:
      settingswnd::ChooseSkin(static_cast<int>(v1));
      Invalidate();
      return 0;
    case kWndMsgRefresh:
      ReadSwitches();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIDetailLevelWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIDetailLevelWnd; };
  RegisterWindowClass(kDetailLevelWnd, std::move(cls));
}
