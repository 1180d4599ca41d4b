#pragma once
// The basic information window (window 0): the character's name, job, levels, experience, HP, SP, zeny
// and weight, read from the client state at every draw. Two layouts: the short one (66 pixels: the
// name in the title strip and two text lines) and the tall one (144 pixels: background, HP and SP
// bars, experience bars, labelled values). The minimise button (or a double click on the title strip)
// switches between them. The menu-button strip (window 182) stays glued under its lower edge, shown or
// hidden by the strip button. The buttons of the strip reach this window as message 6 with their ids,
// and each opens or closes its window by id through the window manager.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBarGraph4;
class UIBarGraphPlayer;
class UIBitmapButton;
class UIStaticText;
struct WindowInfoRecord;

class UIBasicInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 220;
  static constexpr int kMiniHeight = 66;
  static constexpr int kFullHeight = 144;
  static constexpr int kBarOffset = 13;  // added to the y of the experience rows of the tall layout
  enum : int { kIdStripButton = 399 };
  // The buttons the menu strip sends this window, and the window each opens or closes.
  enum : int {
    kIdEquip = 177,
    kIdMenu = 178,
    kIdItems = 179,
    kIdInfo = 180,
    kIdSkills = 181,
    kIdMessenger = 184,
    kIdChatRoom = 199,
    kIdMap = 204,
    kIdCompact = 207,
    kIdCart = 232,
    kIdDetailLevel = 255,
    kIdQuest = 346,
    kIdGuild = 358,
  };

  bool ListensToDataChange() override { return true; }
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Lays the window out for a height: 66 the short layout, 144 the tall one; any other height only
  // places the strip button.
  void ApplyLayout(int height);
  bool StripShown() const { return stripShown_ != 0; }
  bool IsMini() const { return height_ == kMiniHeight; }

  // The level line of the short layout as drawn (after the compact choice) and its x.
  struct LevelLine {
    std::string text;
    int x = 0;
    bool compact = false;
  };
  LevelLine MakeLevelLine() const;
  // The experience ratio the short layout shows (1.0 at the job's maximum base level).
  static double ExperienceRatio();
  // The highest base level and job level of the character's job.
  static int MaxBaseLevel();
  static int MaxJobLevel();

  static void Register();

 private:
  void OnButton(int id);
  void ToggleLayout();
  void Compact();
  void OpenChatRoomMaker();
  void PlaceStrip();
  void DrawMini();
  void DrawFull();

  WindowInfoRecord* info_ = nullptr;
  std::uint8_t stripShown_ = 0;
  UIStaticText* name_ = nullptr;
  UIBarGraphPlayer* hpBar_ = nullptr;
  UIBarGraphPlayer* spBar_ = nullptr;
  UIBarGraph4* baseExpBar_ = nullptr;
  UIBarGraph4* jobExpBar_ = nullptr;
  UIBitmapButton* stripButton_ = nullptr;
};
