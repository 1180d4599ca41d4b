#pragma once
// The player's skill window (window 37): the skills of the character in tabs, one per job tier of the
// skill tree plus a last tab of the skills no tree page holds, shown as a list (one row per skill, 280
// wide) or as a tree (7 x 6 cells, 560 x 400) by the saved option Simplicity_SkillList. Skill points
// are spent on working copies of the lists and stay pending until applied (then one skill-up request,
// mode message 67, per level) or reset; the use level of level-selectable skills is chosen with
// arrows; a press on a learned active skill starts its drag (to the shortcut bar); a double click uses
// it (mode message 113); the hovered skill's prerequisites are marked, and its description shown in
// window 46 when Show_SkillDescript is on.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "state/SkillEntry.h"
#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;
class UITabControl;
struct WindowInfoRecord;

class UINewSkillListWnd : public UIFrameWnd {
 public:
  enum : int {
    kIdUseLevelDown = 0,  // 0-41: the down arrows; 42-83 the up arrows
    kIdUseLevelUp = 42,
    kArrowCount = 42,
    kIdClose = 186,
    kIdMinimise = 187,
    kIdDescribeCheck = 198,
    kIdNextTab = 201,
    kIdSkillUp = 224,  // 224-233: the skill-up buttons of the visible rows
    kSkillUpCount = 10,
    kIdApply = 256,
    kIdReset = 348,
  };
  enum : int { kModeRaiseSkill = 67, kModeUseSkill = 113 };
  enum : int { kMsgUseSkill = 58 };
  static constexpr int kListWidth = 280, kTreeWidth = 560, kTreeHeight = 400, kMaxListHeight = 400;
  static constexpr int kTreeColumns = 7, kTreeRows = 6, kTreeCells = 42;
  static constexpr int kTopMargin = 20, kBottomMargin = 32;
  static constexpr int kDragSource = 8;
  static constexpr std::uint32_t kPrereqTabColour = 0xE1E7FC;
  // The character's sprite: the action shown, the time a frame stays, and where it stands (48 from the
  // left, 25 above the bottom edge).
  static constexpr int kSpriteAction = 23, kSpriteFrameMs = 300, kSpriteX = 48, kSpriteBottom = 25;

  UINewSkillListWnd();

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  void OnWheel(int delta) override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // What the tests read.
  bool IsListView() const;
  int PointsLeft() const { return m_pointsLeft; }
  bool IsPending() const { return m_pending; }
  int CurrentTab() const { return m_tab; }
  int FirstRow() const { return m_firstRow; }
  int VisibleRows() const { return m_visibleRows; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }
  int HoveredCell() const { return m_hovered; }
  bool IsLocked() const { return m_locked; }
  const std::vector<std::pair<std::int32_t, std::int32_t>>& Prerequisites() const { return m_prereqs; }
  const std::vector<std::pair<std::int32_t, std::int32_t>>& PendingList() const { return m_pendingList; }
  // The working entry of the current tab at a list index (list view) or a tree position (tree view).
  const SkillEntry* EntryAt(int index) const;
  // The cell under a point, or -1.
  int HitTestCell(int x, int y) const;
  UITabControl* Tabs() const { return m_tabs; }

  static void Register();

 private:
  using SkillPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

  void ReloadFromState();
  void UpdateTabs();
  void UpdateScrollRange();
  void LayoutControls();
  bool IsInSkillArea(int x, int y) const;
  int LastTab() const;
  std::vector<SkillEntry>* TabList(int tab);
  const std::vector<SkillEntry>* TabList(int tab) const;
  const std::list<SkillEntry>* ClientTabList(int tab) const;
  SkillEntry* MutableEntryAt(int index);
  SkillEntry* FindWorking(std::int32_t skillId);
  bool AddSkillPoint(std::int32_t skillId);
  void BuildPrerequisiteList();
  void ClearPrerequisites();
  void ApplyPendingPoints();
  void OnButton(int id);
  void SetViewSize();
  void Resize3(int width, int height);
  int ScrollBy(int delta);
  int ContentLeft() const;
  void HideDescription();
  void ShowDescription(const SkillEntry& entry, int x, int y);
  void DrawSkillRows();
  void DrawSkillTree();
  void DrawSkillIcon(const SkillEntry& entry, int x, int y, int tint);
  void DrawCharacterSprite();

  UITabControl* m_tabs = nullptr;
  UIScrollBar* m_scrollBar = nullptr;
  UIBitmapButton* m_minimise = nullptr;
  UIBitmapButton* m_close = nullptr;
  UIBitmapButton* m_apply = nullptr;
  UIBitmapButton* m_reset = nullptr;
  UICheckBox* m_describe = nullptr;
  UIResizer* m_grip = nullptr;
  UIBitmapButton* m_skillUp[kSkillUpCount] = {};
  UIBitmapButton* m_down[kArrowCount] = {};
  UIBitmapButton* m_up[kArrowCount] = {};

  // Working copies of the three tree pages and of the other skills (index 3): raises are made here
  // only, never in the client state's lists.
  std::vector<SkillEntry> m_lists[4];
  std::int32_t m_pointsLeft = 0;
  bool m_pending = false;
  int m_tab = 0;
  int m_hovered = -1;
  int m_columns = 1;
  int m_visibleRows = 1;
  int m_firstRow = 0;
  bool m_scrollable = false;
  bool m_fullRedraw = true;
  std::uint32_t m_animStart = 0;  // the sprite's animation start, in clock milliseconds
  SkillPairs m_prereqs;
  bool m_locked = false;
  int m_lockedCell = -1;
  SkillPairs m_pendingList;
  WindowInfoRecord* m_info = nullptr;
};
