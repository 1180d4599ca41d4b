#pragma once
// The graphics settings window (window 57): the object (sprite) and texture detail levels on two bars
// from 0 to 2, trilinear filtering, the interface skin, the three snap switches, the auto-attack
// without Ctrl switch and the battlefield icon. The switches take effect at once; the two levels and
// the trilinear choice are applied when the window closes (button 170 or 186): the sprite loader's
// halving switches, the texture size divisor, the renderer's filter states, and the cached textures
// made again when the divisor or the filtering changed. Its rectangle is kept in "DETAILLEVELWNDINFO".
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UICheckBox;
class UINoneVisibleButton;
class UIScrollBar;
struct WindowInfoRecord;

class UIDetailLevelWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxLevel = 2;
  static constexpr int kBarX = 58, kSpriteBarY = 38, kTextureBarY = 70, kBarLength = 181;
  static constexpr int kSkinX = 58, kSkinY = 97, kSkinWidth = 181, kSkinHeight = 16;
  static constexpr int kIdSkin = 253;
  // The labels of the check boxes (message texts), which tell the boxes apart.
  enum : int {
    kTextTrilinear = 1998,
    kTextAttackSnap = 1999,
    kTextSkillSnap = 2000,
    kTextItemSnap = 2001,
    kTextNoCtrl = 2002,
    kTextBattleIcon = 2003,
  };

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int SpriteLevel() const { return m_spriteLevel; }
  int TextureLevel() const { return m_textureLevel; }
  int Trilinear() const { return m_trilinear; }
  UIScrollBar* SpriteBar() const { return m_spriteBar; }
  UIScrollBar* TextureBar() const { return m_textureBar; }
  // The check box of a label (kText...), or null.
  UICheckBox* CheckOf(int label) const;
  UINoneVisibleButton* SkinButton() const { return m_skinButton; }

  // Applies object detail, texture detail and trilinear filtering to the options, the sprite loader,
  // the texture manager and the renderer; the cached textures are made again only when the divisor or
  // the filtering changed. Answers whether they were.
  static bool ApplyDetail(int spriteLevel, int textureLevel, int trilinear);

  static void Register();

 private:
  int MoveLevel(UIWindow* bar, int rows);
  void ReadSwitches();
  void CloseAndApply();

  int m_textureLevel = 0;
  int m_spriteLevel = 0;
  int m_trilinear = 0;
  UIScrollBar* m_spriteBar = nullptr;
  UIScrollBar* m_textureBar = nullptr;
  WindowInfoRecord* m_rectInfo = nullptr;
  UICheckBox* m_trilinearCheck = nullptr;
  UICheckBox* m_attackSnapCheck = nullptr;
  UICheckBox* m_skillSnapCheck = nullptr;
  UICheckBox* m_itemSnapCheck = nullptr;
  UICheckBox* m_noCtrlCheck = nullptr;
  UICheckBox* m_battleIconCheck = nullptr;
  UINoneVisibleButton* m_skinButton = nullptr;
  bool m_reading = false;
};
