#pragma once
// The Esc menu (window 155): Escape opens it through the window manager's keys when no other window
// is left to close, and the basic information window's menu button opens it too. Alive, it offers
// character selection, the graphics, sound and hotkey settings, leaving the game and closing it;
// while the player is dead it offers the respawn at the save point (with a question first) and, with a
// revival item or status, the revival. The kind is fixed when the menu is made; the menu is made anew
// each time it opens.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;

class UIEscOptionWnd : public UIFrameWnd {
 public:
  // The menu's kinds: alive; dead; dead with a revival item or status.
  enum Kind : int { kAlive = 0, kDead = 1, kDeadWithRevival = 2 };
  // Its buttons.
  enum : int {
    kIdCharSelect = 356,       // "esc_01": back to character selection
    kIdGraphics = 353,         // "esc_06": window 57
    kIdSound = 354,            // "esc_07": window 13
    kIdHotKeys = 355,          // "esc_08": window 156
    kIdExit = 236,             // "esc_09": leave the game
    kIdCloseMenu = kIdCancel,  // "esc_02"
    kIdRevive = 338,           // "esc_05": the revival
    kIdRespawn = 357,          // "esc_10": back to the save point
    kIdWindow236 = 442,        // opens or closes window 236
  };
  // Mode messages.
  enum : int { kModeRestart = 25, kModeExit = 88, kModeRevive = 251 };
  static constexpr int kStatusRevival = 580;
  static constexpr int kTextTitle = 1483, kTextRespawnAsk = 1548;
  static constexpr int kButtonX = 29, kButtonStep = 23;

  explicit UIEscOptionWnd(int kind);
  // The kind for the player's state now: the game mode's dead flag, its revival items and statuses.
  static int KindNow();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Kind() const { return m_kind; }
  UIBitmapButton* Button(int id) const;
  // "%s (%s)": message text 1483 and the character's id code.
  static std::string Title();

  static void Register();

 private:
  void Layout();
  // Runs a button's action. The menu may close itself: nothing of it is used afterwards.
  static void Press(int id);

  int m_titleHeight = kTitleBarHeight;  // the layout's title bar (the frame's is 17 high)
  int m_kind = kAlive;
  UIBitmapButton* m_buttons[8] = {};
};
