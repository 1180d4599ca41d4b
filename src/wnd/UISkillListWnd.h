#pragma once
// The companions' skill list (window 114 the homunculus's, 126 the mercenary's; the kind the window
// manager gives selects the companion): a row per skill the companion has or can learn with icon,
// name, level and SP cost. A skill-up button raises a skill at once (mode message 67), the arrows of a
// level-selectable skill choose its use level (kept in the companion's own store), a drag takes a skill
// to the shortcut bar, a double click or the use button uses it (mode message 113), a right click offers
// its description. After the number of listed skills changes, rows shift: for a second only the skill
// last asked for can be raised again, so a click meant for one row never raises its new neighbour.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "state/SkillEntry.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIResizer;
class UIScrollBar;
struct WindowInfoRecord;

class UISkillListWnd : public UIFrameWnd {
 public:
  enum : int { kKindHomunculus = 0, kKindMercenary = 1 };
  enum : int {
    kIdUse = 169,
    kIdSkillUp = 224,    // 224 .. 230, a row each
    kIdLevelDown = 238,  // 238 .. 244
    kIdLevelUp = 245,    // 245 .. 251
  };
  enum : int { kMsgMenuChoice = 48, kMsgUseSkill = 58 };
  enum : int { kModeRaiseSkill = 67, kModeUseSkill = 113 };
  static constexpr int kRowButtons = 7;
  static constexpr int kRowPitch = 32;
  static constexpr std::uint32_t kGuardMs = 1000;

  explicit UISkillListWnd(int kind) : m_kind(kind) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnWheel(int delta) override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Kind() const { return m_kind; }
  void SetKind(int kind) { m_kind = kind; }
  const std::vector<SkillEntry>& Rows() const { return m_rows; }
  int Hovered() const { return m_hovered; }
  int FirstRow() const { return m_firstRow; }
  int VisibleRows() const { return m_visibleRows; }
  UIBitmapButton* SkillUpButton(int row) const { return m_skillUp[row]; }
  UIBitmapButton* LevelDownButton(int row) const { return m_down[row]; }
  UIBitmapButton* LevelUpButton(int row) const { return m_up[row]; }
  // The list-change guard shared by both windows; the login mode ends it.
  static bool GuardActive();
  static void ResetGuard();

  // The list index of the row under a point (-1 for none).
  int HitTestRow(int x, int y) const;

  static void Register();

 private:
  int WindowId() const;
  std::int32_t SkillPoints() const;
  std::int32_t UseLevel(const SkillEntry& e) const;
  void SetUseLevel(std::int32_t skillId, std::int32_t level);
  const std::list<SkillEntry>& CompanionList() const;
  const SkillEntry* EntryAt(int index) const;
  void Refresh();
  void UpdateScrollRange();
  void LayoutRowButtons();
  void LayoutFrame();
  int ScrollBy(int delta);
  void Resize3(int width, int height);
  void OnButton(int id);
  void OpenRowMenu();
  // Ends the guard when its second is over (or the clock went back); redraws then.
  void CheckGuard();

  int m_kind;
  std::vector<SkillEntry> m_rows;
  int m_hovered = -1;
  int m_firstRow = 0;
  int m_visibleRows = 1;
  bool m_scrollable = false;
  struct MenuItem {
    std::string text;
    int kind;
  };
  std::vector<MenuItem> m_menu;
  WindowInfoRecord* m_info = nullptr;
  UIResizer* m_grip = nullptr;
  UIScrollBar* m_scrollBar = nullptr;
  UIBitmapButton* m_use = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  UIBitmapButton* m_skillUp[kRowButtons] = {};
  UIBitmapButton* m_down[kRowButtons] = {};
  UIBitmapButton* m_up[kRowButtons] = {};
};
