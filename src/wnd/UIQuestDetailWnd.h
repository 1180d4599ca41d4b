#pragma once
// The quest detail window (window 135): one quest of the quest list over the "quest_window.bmp"
// background: its icon and title, its description and summary from the quest-display table, the kill
// count of the chosen hunting target with a button that lists the targets (the drop-down list,
// window 26), and the quest's end time. Message 61 shows a quest; message 23 reads its counts again
// from the client state's quest list.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIStaticText;
class UITextViewer;

class UIQuestDetailWnd : public UIFrameWnd {
 public:
  static constexpr int kIdTargets = 214;
  static constexpr int kMsgShowQuest = 61;
  static constexpr int kDescriptionWrap = 42;
  static constexpr int kTargetRowHeight = 16, kTargetListMaxHeight = 48, kTargetListWidth = 140;
  static constexpr int kTitleWidth = 200;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  std::int32_t QuestId() const { return m_questId; }
  int TargetCount() const { return m_targetCount; }
  int SelectedTarget() const { return m_selectedTarget; }
  const std::vector<std::int32_t>& TargetIds() const { return m_targetIds; }
  const std::vector<std::int32_t>& Counts() const { return m_counts; }
  const std::vector<std::string>& TargetNames() const { return m_targetNames; }
  UITextViewer* Description() const { return m_description; }
  UITextViewer* Summary() const { return m_summary; }
  UIStaticText* TargetText() const { return m_targetText; }
  // The end time as drawn ("%d/%d %2d:%2d"), empty when the hour and minute are both 0.
  std::string TimeText() const;

  static void Register();

 private:
  void ShowQuest(std::int32_t questId);
  void ReadCounts();
  void OpenTargetList();
  void ShowTargetName(int index);

  UITextViewer* m_description = nullptr;
  UITextViewer* m_summary = nullptr;
  UIStaticText* m_targetText = nullptr;
  std::int32_t m_questId = 0;
  int m_targetCount = 0;
  int m_selectedTarget = 0;
  std::vector<std::int32_t> m_targetIds;
  std::vector<std::int32_t> m_counts;
  std::uint16_t m_month = 0, m_day = 0, m_hour = 0, m_minute = 0;
  std::vector<std::string> m_targetNames;
};
