#pragma once
// The quest list window (window 134): the character's quests in rows of 40 pixels under three tabs
// (active, inactive, all), from the client state's quest list. A left click selects a quest, the view
// button or a double click opens it in the quest detail window (135), and a right click switches it
// between active and inactive with request 0x02B6. It takes the item windows' frame, scroll bar and
// grip, but draws and hit-tests its own rows; its item list stays empty ("QUESTWNDINFO").
#include <cstdint>
#include <vector>

#include "wnd/UIItemBaseWnd.h"

class UIBitmapButton;
class UITab;
struct QuestRecord;
struct WindowInfoRecord;

class UIQuestWnd : public UIItemBaseWnd {
 public:
  static constexpr int kRowHeight = 40;
  static constexpr int kRowTop = 20;
  static constexpr int kTabCount = 3;  // 0 active, 1 inactive, 2 all
  static constexpr int kQuestMinHeight = 180, kQuestMaxHeight = 380;
  static constexpr std::uint16_t kReqQuestState = 0x02B6;
  static constexpr int kReqQuestStateLength = 7;
  enum : int { kFieldCurTab = 5, kFieldOrgHeight = 6 };

  bool ListensToDataChange() override { return true; }
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDestroy() override {}
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int, int) override {}
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int CurrentTab() const { return m_currentTab; }
  std::int32_t SelectedQuest() const { return m_selectedQuest; }
  int FullHeight() const { return m_fullHeight; }
  // The quest ids the current tab shows, in list order.
  std::vector<std::int32_t> ShownQuests() const;
  // The quest shown in the row under a window point, or 0 (none there).
  std::int32_t QuestAtPoint(int x, int y) const;

  static void Register();

 private:
  bool TabShows(const QuestRecord& quest) const;
  void UpdateQuestScroll();
  void ResizeQuest(int width, int height);
  void ToggleMinimized();
  void Restore(WindowInfoRecord* record);
  void OpenDetail();
  std::int64_t Scroll(long long firstRow);

  UITab* m_tab = nullptr;
  UIBitmapButton* m_baseButton = nullptr;
  UIBitmapButton* m_minimizeButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  UIBitmapButton* m_viewButton = nullptr;
  UIBitmapButton* m_bottomCloseButton = nullptr;
  int m_currentTab = 0;
  int m_fullHeight = 0;
  std::int32_t m_selectedQuest = 0;
  WindowInfoRecord* m_info = nullptr;
};
