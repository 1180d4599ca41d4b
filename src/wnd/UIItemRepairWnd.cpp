#include "wnd/UIItemRepairWnd.h"

#include <cstring>

#include "core/WindowIds.h"
#include "ui/UIListBox.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kRepairTitle = 812;
constexpr std::uint16_t kRepairRecordBegin = 22150;

std::int32_t RepairIndexOf(const UIItemRepairWnd::RepairEntry& entry) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(entry[0] | entry[1] << 8));
}

}  // namespace

UIItemRepairWnd::UIItemRepairWnd()
    : UIItemListRequestWnd(kItemRepairWnd, kRepairTitle,
                           {kRepairRecordBegin, kRepairRecordBegin + 1, kRepairRecordBegin + 2}, kEntrySize) {
}

void UIItemRepairWnd::AddEntry(std::int64_t v1, std::int64_t) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
  if (!bytes) return;
  RepairEntry entry{};
  std::memcpy(entry.data(), bytes, kEntrySize);
  m_entries.push_back(entry);
  m_indexes.push_back(RepairIndexOf(entry));
  AddRow(static_cast<std::int32_t>(entry[2] | entry[3] << 8));
}

std::vector<std::uint8_t> UIItemRepairWnd::EntryRecordData(std::size_t row) const {
  return {m_entries[row].begin(), m_entries[row].end()};
}

void UIItemRepairWnd::RestoreEntry(const std::uint8_t* data) {
  SendMsg(this, kMsgAddEntry, gamewnd::ValueOf(data));
}

void UIItemRepairWnd::AnswerEmpty() {
  AnswerCancel();
}

void UIItemRepairWnd::AnswerRow(std::size_t row) {
  // The first entry with the chosen row's inventory index: the row's own, or an earlier one.
  RepairEntry chosen = m_entries[row];
  for (const RepairEntry& entry : m_entries) {
    if (RepairIndexOf(entry) == m_indexes[row]) {
      chosen = entry;
      break;
    }
  }
  gamewnd::SendToMode(kModeRepair, gamewnd::ValueOf(chosen.data()));
  Close();
}

void UIItemRepairWnd::AnswerCancel() {
  gamewnd::SendToMode(kModeRepair, -1);
  Close();
}

void UIItemRepairWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemRepairWnd; };
  RegisterWindowClass(kItemRepairWnd, std::move(cls));
}
