#pragma once
// The character creation window (window id 4): the name of a new character for the selected empty
// slot, its sex, hair style and hair colour, a preview that turns, and the creation request through
// the login mode (the name checked first). 150 x 326, centred. The name edit bears the OK button's id
// (169), as stored window records may expect; a change of its text is told from the button by its
// sender, so only the button and Enter ask for the character.
#include <cstdint>

#include "net/CharacterRecord.h"
#include "ui/UIFrameWnd.h"
#include "wnd/CharacterPreview.h"

class UIBitmapButton;
class UIBitmapEditCtrl;
class UIBmpRadioBtn;
class UIScrollBar;

class UIMakeCharWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxStyle = 22;
  static constexpr int kMaxColor = 8;
  enum : int { kIdSex = 200, kIdRotateRight = 211, kIdRotateLeft = 212 };
  enum : int {
    kModeBackToSelect = 10004,
    kModeCreate = 10005,
    kModeName = 10015,
    kModeGetDefaults = 10016,
    kModeSetDefaults = 10017,
  };

  UIMakeCharWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const CharacterListEntry& Entry() const { return m_entry; }
  const CharacterPreview& Preview() const { return m_preview; }
  int Sex() const { return m_sex; }
  int Direction() const { return m_direction; }
  int StylePos() const { return m_stylePos; }
  int ColorPos() const { return m_colorPos; }
  UIBitmapEditCtrl* NameEdit() const { return m_nameEdit; }
  UIScrollBar* StyleBar() const { return m_styleBar; }
  UIScrollBar* ColorBar() const { return m_colorBar; }
  UIBmpRadioBtn* MaleButton() const { return m_maleButton; }
  UIBmpRadioBtn* FemaleButton() const { return m_femaleButton; }

  static void Register();

 private:
  void CheckNameAndRequest();
  void OnSexButton(UIWindow* sender);
  int MoveStyle(int delta);
  int MoveColor(int delta);
  // Head files again (the corrected hair style stored), then the .imf and the hair palette.
  void ResolveHead();

  UIBitmapEditCtrl* m_nameEdit = nullptr;
  CharacterListEntry m_entry;
  std::uint8_t m_sex = 0;
  CharacterPreview m_preview;
  std::int32_t m_baseAction = 0, m_direction = 0, m_frame = 0;
  UIBitmapButton* m_rotateLeftButton = nullptr;
  UIBitmapButton* m_rotateRightButton = nullptr;
  UIScrollBar* m_styleBar = nullptr;
  UIScrollBar* m_colorBar = nullptr;
  std::int32_t m_stylePos = 0, m_colorPos = 0;
  UIBmpRadioBtn* m_maleButton = nullptr;
  UIBmpRadioBtn* m_femaleButton = nullptr;
  UIBmpRadioBtn* m_checkedSexButton = nullptr;
};
