#pragma once
// The sound settings window (window 13): the volumes of the background music and of the sound effects,
// each on a horizontal bar from 0 to 127, and a switch for each. Every change goes to the sound manager
// at once (the client state saves the volumes with the options). The window rolls up to its title bar
// (button 187, or a double click on the title) and keeps its rectangle and its full height in the
// record "OPTIONWNDINFO".
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UICheckBox;
class UIScrollBar;
struct WindowInfoRecord;

class UIOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxVolume = 127;
  static constexpr int kArrowStep = 10;  // a bar's arrow moves the volume by this much
  static constexpr int kBarX = 58, kBgmBarY = 21, kEffectBarY = 40;
  static constexpr int kCheckWidth = 26, kCheckHeight = 12;
  static constexpr int kIdSkin = 253;
  // The mode message that starts or stops the music by the music switch.
  static constexpr int kModeMusicSwitch = 90;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDblClk(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int BgmVolume() const { return m_bgmVolume; }
  int EffectVolume() const { return m_effectVolume; }
  int FullHeight() const { return m_fullHeight; }
  UIScrollBar* BgmBar() const { return m_bgmBar; }
  UIScrollBar* EffectBar() const { return m_effectBar; }
  UICheckBox* BgmCheck() const { return m_bgmCheck; }
  UICheckBox* EffectCheck() const { return m_effectCheck; }

  static void Register();

 private:
  // Moves a bar's volume by `rows`, clamped to 0..127, and applies it; answers the change.
  int MoveVolume(UIWindow* bar, int rows);
  void ReadValues();
  void RollUpOrDown();
  void AdoptRecord(WindowInfoRecord* record);

  int m_fullHeight = 0;
  WindowInfoRecord* m_rectInfo = nullptr;
  UIScrollBar* m_bgmBar = nullptr;
  UIScrollBar* m_effectBar = nullptr;
  int m_effectVolume = 0;
  int m_bgmVolume = 0;
  UICheckBox* m_effectCheck = nullptr;
  UICheckBox* m_bgmCheck = nullptr;
  // Set while the window sets its own check boxes: their notices change nothing.
  bool m_reading = false;
};

// What the two settings windows share: their skin list (the drop-down list window 26 with the basic
// look and every installed skin, the current one selected, owned by the window that opened it) and the
// choice of a skin from it.
namespace settingswnd {

// Opens the list at a screen position; `firstRow` is the basic look's row text, `height` the list's.
void OpenSkinList(int owner, const char* firstRow, int x, int y, int height);
// Row n of the list: n - 1 is the skin (0 the basic look). Choosing the current skin again does nothing.
void ChooseSkin(int row);
// The command list window (112), when open, redraws: it shows the switches.
void RedrawCommandList();

}  // namespace settingswnd
