#pragma once
// The menu-button strip under the basic information window (window 182, sized and placed by the
// script's "GetWindowInfo"): a row of icon buttons, each opening or closing one window (equipment,
// skills, inventory, party booking, party, guild, quests, world map, the Esc menu, the replay recording
// bar, mail), laid out left to right and wrapped onto the next row where the strip ends. The strip and
// its buttons fade to half transparency. During replay playback a button acts only where the replay
// allows the window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;

class UIButtonsOfBasicWnd : public UIFrameWnd {
 public:
  enum : int {
    kIdInfo = 180,
    kIdSkill = 181,
    kIdItem = 179,
    kIdMap = 204,
    kIdParty = 184,
    kIdGuild = 358,
    kIdQuest = 346,
    kIdOption = 178,
    kIdBooking = 364,
    kIdRec = 384,
    kIdBattle = 361,
    kIdMail = 461,
    kIdWindow191 = 397,  // opens or closes window 191
    kIdNoReplayCheck = 256,
  };
  static constexpr int kFadeAlpha = 128;
  static constexpr int kButtonCount = 12;
  // Its size when the interface script gives none: six icons of 36 pixels a row.
  static constexpr int kDefaultWidth = 216, kDefaultHeight = 40;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBitmapButton* Button(int id) const;
  // Places the buttons: info at (0, 0), then skill, item, booking, party, guild, quest, map, option, rec
  // and mail each after the one before, on the next row when the strip is narrower than the next place
  // needs; the strip grows to hold the last row. The battle button stays out of sight.
  void Layout();

  static void Register();

 private:
  // Whether a button acts during replay playback.
  static bool AllowedInPlayback(int id);
  static void Press(int id);

  UIBitmapButton* m_buttons[kButtonCount] = {};
};
