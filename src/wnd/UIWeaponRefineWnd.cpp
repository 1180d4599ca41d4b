#include "wnd/UIWeaponRefineWnd.h"

#include <cstring>

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kRefineTitle = 910;
constexpr std::uint16_t kRefineRecordBegin = 22200;

}  // namespace

UIWeaponRefineWnd::UIWeaponRefineWnd()
    : UIItemListRequestWnd(kWeaponRefineWnd, kRefineTitle,
                           {kRefineRecordBegin, kRefineRecordBegin + 1, kRefineRecordBegin + 2}, kEntrySize) {
}

void UIWeaponRefineWnd::AddEntry(std::int64_t v1, std::int64_t v2) {
  m_indexes.push_back(static_cast<std::int32_t>(v2));
  AddRow(static_cast<std::int32_t>(v1));
}

std::vector<std::uint8_t> UIWeaponRefineWnd::EntryRecordData(std::size_t row) const {
  std::vector<std::uint8_t> data(kEntrySize);
  std::memcpy(data.data(), &m_itemIds[row], 4);
  std::memcpy(data.data() + 4, &m_indexes[row], 4);
  return data;
}

void UIWeaponRefineWnd::RestoreEntry(const std::uint8_t* data) {
  std::int32_t itemId = 0, index = 0;
  std::memcpy(&itemId, data, 4);
  std::memcpy(&index, data + 4, 4);
  SendMsg(this, kMsgAddEntry, itemId, index);
}

void UIWeaponRefineWnd::AnswerEmpty() {
  AnswerCancel();
}

void UIWeaponRefineWnd::AnswerRow(std::size_t row) {
  gamewnd::SendToMode(kModeRefine, m_indexes[row]);
  Close();
}

void UIWeaponRefineWnd::AnswerCancel() {
  gamewnd::SendToMode(kModeRefine, -1);
  Close();
}

void UIWeaponRefineWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIWeaponRefineWnd; };
  RegisterWindowClass(kWeaponRefineWnd, std::move(cls));
}
