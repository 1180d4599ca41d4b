#include "wnd/UIMakeTargetListWnd.h"

#include <cstring>

#include "core/WindowIds.h"
#include "state/InventoryItem.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kMakeTargetTitle = 425;
constexpr std::uint16_t kMakeTargetRecordBegin = 22050;
constexpr int kMakeMaterialSlots = 3;

}  // namespace

UIMakeTargetListWnd::UIMakeTargetListWnd()
    : UIItemListRequestWnd(kMakeTargetListWnd, kMakeTargetTitle,
                           {kMakeTargetRecordBegin, kMakeTargetRecordBegin + 1, kMakeTargetRecordBegin + 2},
                           kEntrySize) {}

void UIMakeTargetListWnd::AddEntry(std::int64_t v1, std::int64_t) {
  AddRow(static_cast<std::int32_t>(v1));
}

std::vector<std::uint8_t> UIMakeTargetListWnd::EntryRecordData(std::size_t row) const {
  std::vector<std::uint8_t> data(kEntrySize);
  std::memcpy(data.data(), &m_itemIds[row], kEntrySize);
  return data;
}

void UIMakeTargetListWnd::RestoreEntry(const std::uint8_t* data) {
  std::int32_t itemId = 0;
  std::memcpy(&itemId, data, kEntrySize);
  SendMsg(this, kMsgAddEntry, itemId);
}

void UIMakeTargetListWnd::AnswerEmpty() {
  Close();
}

void UIMakeTargetListWnd::AnswerRow(std::size_t row) {
  const std::int32_t itemId = m_itemIds[row];
  if (UIWindow* process = dialogwnd::OpenWindow(kMakeTargetProcessWnd)) {
    process->SendMsg(this, kMsgTarget, itemId);
    process->Move(X(), Y());
  }
  Close();
}

void UIMakeTargetListWnd::AnswerCancel() {
  InventoryItem none[kMakeMaterialSlots];
  for (InventoryItem& item : none) item.Clear();
  gamewnd::SendToMode(kModeMakeItem, 0, gamewnd::ValueOf(none));
  Close();
}

void UIMakeTargetListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMakeTargetListWnd; };
  RegisterWindowClass(kMakeTargetListWnd, std::move(cls));
}
