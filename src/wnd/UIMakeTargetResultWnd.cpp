#include "wnd/UIMakeTargetResultWnd.h"

#include <cstring>
#include <utility>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/InventoryItem.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemNameRuns.h"

namespace {

constexpr int kResultTextFailed = 428, kResultTextMade = 429;
constexpr int kResultTextFailedNote = 430, kResultTextMadeNote = 431;
constexpr int kResultOkFromRight = 91, kResultButtonFromBottom = 24;
constexpr int kResultButtonBarVariant = 2;
constexpr int kResultNameX = 16, kResultNameWidth = 240;
constexpr std::uint32_t kResultTextColour = 0x000000, kResultShadowColour = 0xFFFFFF;

}  // namespace

void UIMakeTargetResultWnd::OnCreate(int width, int height) {
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kResultOkFromRight, height - kResultButtonFromBottom);
  defaultOkId = kIdOk;
}

void UIMakeTargetResultWnd::OnDraw() {
  const int top = DrawTitleBar(false, "", 0);
  DrawBackground(top, 0, "");
  DrawButtonBar(kResultButtonBarVariant, 0, 1);
  InventoryItem item;
  item.Clear();
  item.SetItemId(m_itemId);
  item.identified = 1;
  item.refine = 0;
  const bool made = m_success == 1;
  for (const auto& [y, text] : {std::pair<int, int>{2, made ? kResultTextMade : kResultTextFailed},
                                {42, made ? kResultTextMadeNote : kResultTextFailedNote}}) {
    const int end =
        DrawItemNameLines(*this, kResultNameX, y, item, kResultTextColour, kResultNameWidth, false);
    const char* line = GetMessageText(text);
    PrintTextShadowed(end, y, line, static_cast<int>(std::strlen(line)), kResultTextColour,
                      kResultShadowColour);
  }
}

std::int64_t UIMakeTargetResultWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      dialogwnd::CloseWindow(kMakeTargetResultWnd);
      return 0;
    case kMsgResult:
      m_itemId = static_cast<std::int32_t>(v1);
      if (v2 != 0) m_success = 1;
      Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMakeTargetResultWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMakeTargetResultWnd; };
  RegisterWindowClass(kMakeTargetResultWnd, std::move(cls));
}
