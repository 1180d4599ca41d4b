#include "wnd/UIMakingArrowListWnd.h"

#include "core/WindowIds.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kArrowDefaultX = 220, kArrowDefaultY = 140;
enum : std::uint16_t {
  kArrowRecordBegin = 22100,
  kArrowRecordEnd = 22101,
  kArrowRecordKind = 22102,
  kArrowRecordItem = 22103,
};

}  // namespace

void UIMakingArrowListWnd::UpdateTitle() {
  m_title = "LIST";
}

void UIMakingArrowListWnd::AddEntry(std::int64_t v1, std::int64_t) {
  InventoryItem item;
  item.Clear();
  item.SetItemId(static_cast<std::int32_t>(v1));
  item.identified = 1;
  m_entries.push_back(std::move(item));
}

void UIMakingArrowListWnd::Answer(int button) {
  if (button != kIdOk && button != kIdCancel) return;
  bool found = false;
  const InventoryItem entry = GetSelectedEntry(found);
  if (button == kIdOk && !found) return;
  const std::int32_t item = button == kIdOk ? entry.GetItemIdNumber() : -1;
  const std::int16_t kind = m_kind;
  dialogwnd::CloseWindow(kMakingArrowListWnd);
  if (kind == kArrowKind)
    gamewnd::SendToMode(kModeArrow, item);
  else
    gamewnd::SendToMode(kModeMake, item, kind);
}

void UIMakingArrowListWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  WalkReplayRecords(data, length, kArrowRecordBegin, kArrowRecordEnd,
                    [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id == kArrowRecordKind)
                        SendMsg(this, kMsgKind, dialogwnd::RecordNumber(bytes, n, true));
                      else if (id == kArrowRecordItem)
                        SendMsg(this, kMsgAdd, dialogwnd::RecordNumber(bytes, n));
                    });
}

std::int64_t UIMakingArrowListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  if (message != kMsgKind) return UIItemIdentifyWnd::SendMsg(sender, message, v1, v2, v3, v4);
  // The window manager hands every window of this id the shared placement record with the same
  // message: that is no kind, and this list keeps no record.
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (const WindowInfoRecord* record = mgr->GetInfoRecord(kMakingArrowListWnd);
        record && v1 == gamewnd::ValueOf(record))
      return 0;
  m_kind = static_cast<std::int16_t>(v1);
  return 0;
}

void UIMakingArrowListWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kArrowRecordBegin);
  dialogwnd::AppendNumberRecord(out, kArrowRecordKind, m_kind, 2);
  for (const InventoryItem& entry : m_entries)
    dialogwnd::AppendNumberRecord(out, kArrowRecordItem, entry.GetItemIdNumber(), 4);
  dialogwnd::AppendRecord(out, kArrowRecordEnd);
}

void UIMakingArrowListWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIMakingArrowListWnd, id, kWidth, kHeight, kArrowDefaultX,
                                kArrowDefaultY);
  };
  RegisterWindowClass(kMakingArrowListWnd, std::move(cls));
}
