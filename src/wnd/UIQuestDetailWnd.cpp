#include "wnd/UIQuestDetailWnd.h"

#include <algorithm>
#include <cstdio>
#include <list>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kDetailTextHeight = 12;
constexpr std::uint32_t kDetailGrey = 0x969696;
constexpr int kDetailTitleX = 120, kDetailTitleY = 60, kDetailTitleStep = 15;
constexpr int kDetailCountX = 230, kDetailCountY = 344;
constexpr int kDetailTimeX = 264, kDetailTimeY = 344;
constexpr int kDetailListX = 21, kDetailListY = 340;
// The quest-display table's fields after the title and the icon name: the description, the summary.
constexpr int kDetailFieldTitle = 0, kDetailFieldIcon = 1, kDetailFieldDescription = 2,
              kDetailFieldSummary = 3;
constexpr int kDetailMonsterNameBytes = 48;

const QuestRecord* FindDetailQuest(std::int32_t id) {
  const std::list<QuestRecord>& quests = g_clientState.m_questList;
  const auto it =
      std::find_if(quests.begin(), quests.end(), [id](const QuestRecord& q) { return q.questId == id; });
  return it == quests.end() ? nullptr : &*it;
}

const char* DetailField(std::int32_t questId, int field) {
  const char* text = FindItemQuestEntry(questId).fields[field];
  return text && *text ? text : nullptr;
}

void FillDetailViewer(UITextViewer* viewer, const char* text) {
  if (!viewer) return;
  viewer->ResetContent();
  if (text) viewer->AddText(text, UIQuestDetailWnd::kDescriptionWrap, false, false);
  viewer->Invalidate();
}

}  // namespace

void UIQuestDetailWnd::OnCreate(int width, int height) {
  m_description = new UITextViewer;
  m_description->UIWindow::Create(307, 122);
  m_description->Move(21, 131);
  m_description->Invalidate();
  AddChild(m_description);
  m_summary = new UITextViewer;
  m_summary->UIWindow::Create(307, 42);
  m_summary->Move(21, 281);
  m_summary->Invalidate();
  AddChild(m_summary);
  UIBitmapButton* close =
      gamewnd::AddButton3(this, "basic_interface\\que_close_off", "basic_interface\\que_close_on",
                          "basic_interface\\que_close_on", kIdClose, width - 16, 3);
  if (close) close->SetToolTip("ESC");
  gamewnd::AddButton3(this, "basic_interface\\que_btn_a", "basic_interface\\que_btn_b",
                      "basic_interface\\que_btn_c", kIdTargets, 164, 340);
  m_targetNames.assign(1, " ");
  m_selectedTarget = 0;
  m_targetText = new UIStaticText;
  m_targetText->UIWindow::Create(100, 14);
  m_targetText->Move(40, 343);
  m_targetText->SetTextColor(0xF2, 0xF2, 0xF2);
  m_targetText->SetText(m_targetNames[0].c_str());
  m_targetText->Invalidate();
  AddChild(m_targetText);
  (void)height;
}

std::string UIQuestDetailWnd::TimeText() const {
  if (m_hour == 0 && m_minute == 0) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d %2d:%2d", m_month, m_day, m_hour, m_minute);
  return text;
}

void UIQuestDetailWnd::ShowTargetName(int index) {
  if (!m_targetText) return;
  const bool known = index >= 0 && static_cast<std::size_t>(index) < m_targetNames.size();
  m_targetText->SetText(known ? m_targetNames[static_cast<std::size_t>(index)].c_str() : "");
  m_targetText->Invalidate();
}

void UIQuestDetailWnd::ShowQuest(std::int32_t questId) {
  m_questId = questId;
  FillDetailViewer(m_description, DetailField(questId, kDetailFieldDescription));
  FillDetailViewer(m_summary, DetailField(questId, kDetailFieldSummary));
  m_targetNames.clear();
  m_targetIds.clear();
  m_counts.clear();
  m_targetCount = 0;
  m_selectedTarget = 0;
  m_month = m_day = m_hour = m_minute = 0;
  if (const QuestRecord* quest = FindDetailQuest(questId)) {
    m_month = quest->endMonth;
    m_day = quest->endDay;
    m_hour = quest->endHour;
    m_minute = quest->endMinute;
    // A record holds at most three targets, whatever its count says.
    m_targetCount = std::min<int>(quest->huntCount, 3);
    for (int i = 0; i < m_targetCount; ++i) {
      m_targetIds.push_back(quest->huntMonsterIds[i]);
      m_counts.push_back(quest->huntCounts[i]);
      m_targetNames.push_back(gamewnd::FieldText(quest->hunts[i].monsterName, kDetailMonsterNameBytes));
    }
  }
  ShowTargetName(m_targetCount > 0 ? 0 : -1);
  Invalidate();
}

void UIQuestDetailWnd::ReadCounts() {
  if (const QuestRecord* quest = FindDetailQuest(m_questId)) {
    m_month = quest->endMonth;
    m_day = quest->endDay;
    m_hour = quest->endHour;
    m_minute = quest->endMinute;
    const int count = std::min<int>({quest->huntCount, 3, m_targetCount});
    for (int i = 0; i < count; ++i) {
      m_targetIds[static_cast<std::size_t>(i)] = quest->huntMonsterIds[i];
      m_counts[static_cast<std::size_t>(i)] = quest->huntCounts[i];
    }
  }
  Invalidate();
}

void UIQuestDetailWnd::OpenTargetList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  UIWindow* list = mgr->MakeWindow(kComboBoxWnd);
  if (!list) return;
  for (const std::string& name : m_targetNames)
    list->SendMsg(this, kWndMsgAddLine, gamewnd::ValueOf(name.c_str()));
  list->SendMsg(this, kWndMsgSelectIndex, m_selectedTarget);
  const int rows = static_cast<int>(m_targetNames.size());
  list->Resize(kTargetListWidth, std::clamp(rows * kTargetRowHeight, kTargetRowHeight, kTargetListMaxHeight));
  list->SendMsg(this, kWndMsgOwner, kQuestDetailWnd);
  int x = kDetailListX, y = kDetailListY;
  GetAbsolutePos(x, y);
  list->Move(x, y);
}

void UIQuestDetailWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\quest_window.bmp")), false);
  if (const char* icon = DetailField(m_questId, kDetailFieldIcon))
    DrawBitmap(20, 20, LoadUiBitmap(CClientState::MakeItemIconPath(icon)), true);
  if (const char* title = DetailField(m_questId, kDetailFieldTitle)) {
    std::vector<std::string> lines;
    SplitTextToLines(title, lines, kTitleWidth, 0, kDetailTextHeight);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int y = kDetailTitleY + kDetailTitleStep * static_cast<int>(k);
      PrintText(kDetailTitleX + 1, y + 1, lines[k].c_str(), 0, 0, kDetailTextHeight, kDetailGrey);
      PrintText(kDetailTitleX, y, lines[k].c_str(), 0, 0, kDetailTextHeight, 0x000000);
    }
  }
  if (m_targetCount > 0 && m_selectedTarget >= 0 && m_selectedTarget < static_cast<int>(m_counts.size())) {
    const std::string count = std::to_string(m_counts[static_cast<std::size_t>(m_selectedTarget)]);
    PrintText(kDetailCountX + 1, kDetailCountY + 1, count.c_str(), 0, 0, kDetailTextHeight, kDetailGrey);
    PrintText(kDetailCountX, kDetailCountY, count.c_str(), 0, 0, kDetailTextHeight, 0x000000);
  }
  const std::string time = TimeText();
  if (!time.empty()) {
    PrintText(kDetailTimeX + 1, kDetailTimeY + 1, time.c_str(), 0, 0, kDetailTextHeight, kDetailGrey);
    PrintText(kDetailTimeX, kDetailTimeY, time.c_str(), 0, 0, kDetailTextHeight, 0x000000);
  }
}

std::int64_t UIQuestDetailWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kQuestDetailWnd);
      } else if (v1 == kIdTargets) {
        OpenTargetList();
      }
      return 0;
    case kWndMsgReadDataAgain:
      ReadCounts();
      return 0;
    case kWndMsgChoice:
      // A row of the list: only the quest's own targets can be chosen.
      if (v1 >= 0 && v1 < m_targetCount) {
        m_selectedTarget = static_cast<int>(v1);
        ShowTargetName(m_selectedTarget);
        Invalidate();
      }
      return 0;
    case kMsgShowQuest:
      ShowQuest(static_cast<std::int32_t>(v1));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIQuestDetailWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIQuestDetailWnd; };
  RegisterWindowClass(kQuestDetailWnd, std::move(cls));
}
