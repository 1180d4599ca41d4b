#include "wnd/UIStarPlaceAcceptWnd.h"

#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "ui/ReplayRecords.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextStarMagic = 1263;
constexpr int kTextStarPlace = 1028;
constexpr int kStarMagicKind = 10;
enum : std::uint16_t {
  kStarRecordBegin = 21700,
  kStarRecordEnd = 21701,
  kStarRecordKind = 21702,
};

}  // namespace

std::int64_t UIStarPlaceAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgKind:
      m_placeKind = static_cast<std::int32_t>(v1);
      ShowQuestion(GetMessageText(m_placeKind == kStarMagicKind ? kTextStarMagic : kTextStarPlace));
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      RecordReplayWindowEvent(static_cast<int>(v1));
      const std::int32_t kind = m_placeKind;
      dialogwnd::CloseWindow(kStarPlaceAcceptWnd);
      if (v1 == kIdOk) gamewnd::SendToMode(kModeAnswer, kind);
      return 0;
    }
    case kWndMsgStateRecords: {
      const std::uint8_t* data = nullptr;
      std::uint32_t length = 0;
      if (!StateBytes(v1, v2, data, length)) return 0;
      bool found = false;
      std::int32_t kind = 0;
      WalkReplayRecords(data, length, kStarRecordBegin, kStarRecordEnd,
                        [&](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                          if (id != kStarRecordKind) return;
                          kind = dialogwnd::RecordNumber(bytes, n);
                          found = true;
                        });
      if (found) SendMsg(this, kMsgKind, kind);
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIStarPlaceAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kStarRecordBegin);
  dialogwnd::AppendNumberRecord(out, kStarRecordKind, m_placeKind, 4);
  dialogwnd::AppendRecord(out, kStarRecordEnd);
}

void UIStarPlaceAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIStarPlaceAcceptWnd, id); };
  RegisterWindowClass(kStarPlaceAcceptWnd, std::move(cls));
}
