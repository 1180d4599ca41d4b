#include "wnd/UIChooseWarpWnd.h"

#include <algorithm>
#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "ui/ReplayRecords.h"
#include "ui/UIListBox.h"
#include "ui/UIStaticText.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kTextWarpAsk = 213;
constexpr int kTextWarpRandom = 212;
constexpr int kTextWarpCancel = 218;
constexpr char kWarpRandom[] = "Random";
constexpr char kWarpCancel[] = "cancel";
constexpr int kWarpLabelX = 12, kWarpLabelY = 9, kWarpLabelHeight = 15;
constexpr int kWarpListX = 12, kWarpListY = 26;
constexpr int kWarpListMinWidth = 20, kWarpListMinHeight = 30;
constexpr int kWarpOkFromRight = 92, kWarpCancelFromRight = 46, kWarpButtonFromBottom = 24;
constexpr int kWarpListGrey = 240;
constexpr std::size_t kWarpReserved = 6;
constexpr std::size_t kWarpExtensionLength = 3;
enum : std::uint16_t {
  kWarpRecordBegin = 21950,
  kWarpRecordEnd = 21951,
  kWarpRecordDestination = 21953,
};

}  // namespace

std::string UIChooseWarpWnd::ShownName(const std::string& destination) {
  if (destination == kWarpRandom) return GetMessageText(kTextWarpRandom);
  if (destination == kWarpCancel) return GetMessageText(kTextWarpCancel);
  // The map of "prontera.gat" is "prontera.rsw"; a name of four characters or fewer stays as it is.
  std::string world = destination;
  if (world.size() > kWarpExtensionLength + 1)
    world.replace(world.size() - kWarpExtensionLength, kWarpExtensionLength, "rsw");
  const char* shown = g_clientState.GetMapDisplayName(world.c_str());
  return shown ? shown : destination;
}

void UIChooseWarpWnd::OnCreate(int width, int height) {
  m_destinations.reserve(kWarpReserved);
  m_label = new UIStaticText;
  m_label->Create(width - 30, kWarpLabelHeight);
  m_label->Move(kWarpLabelX, kWarpLabelY);
  m_label->SetFont(0, kDefaultFontHeight, false, false);
  m_label->SetText(GetMessageText(kTextWarpAsk));
  AddChild(m_label);
  m_listBox = new UIListBox;
  m_listBox->Create(kWarpListX, kWarpListY, std::max(width - 2 * kWarpListX, kWarpListMinWidth),
                    std::max(height - 55, kWarpListMinHeight), 1);
  m_listBox->SetBackColor(kWarpListGrey, kWarpListGrey, kWarpListGrey);
  m_listBox->SetId(kIdOk);
  AddChild(m_listBox);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kWarpOkFromRight, height - kWarpButtonFromBottom);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kWarpCancelFromRight,
                     height - kWarpButtonFromBottom);
  defaultOkId = kIdOk;
  // The server waits for a destination: Escape answers "cancel", as the cancel button does.
  defaultCancelId = kIdCancel;
}

void UIChooseWarpWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

void UIChooseWarpWnd::Answer(int button) {
  RecordReplayWindowEvent(button);
  std::string destination;
  if (button == kIdOk) {
    const int row = m_listBox->GetSelected();
    if (row < 0 || row >= static_cast<int>(m_destinations.size())) return;
    destination = m_destinations[static_cast<std::size_t>(row)];
  } else if (button == kIdCancel) {
    destination = kWarpCancel;
  } else {
    return;
  }
  const std::int32_t skill = m_skillId;
  dialogwnd::CloseWindow(kChooseWarpWnd);
  gamewnd::SendToMode(kModeAnswer, gamewnd::ValueOf(destination.c_str()), skill);
}

void UIChooseWarpWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  WalkReplayRecords(data, length, kWarpRecordBegin, kWarpRecordEnd,
                    [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id == kWarpRecordDestination) {
                        const std::string text = dialogwnd::RecordText(bytes, n);
                        SendMsg(this, kMsgAddDestination, gamewnd::ValueOf(text.c_str()));
                      } else if (id == kWarpRecordEnd) {
                        // The recorded list already ends with its "cancel" entry: it is not added twice.
                        if (m_destinations.empty() || m_destinations.back() != kWarpCancel)
                          SendMsg(this, kMsgAddDestination, gamewnd::ValueOf(kWarpCancel));
                      }
                    });
}

std::int64_t UIChooseWarpWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      Answer(static_cast<int>(v1));
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      m_listBox->SendMsg(this, message);
      return 0;
    case kMsgAddDestination: {
      const char* text = gamewnd::TextOf(v1);
      if (!text) return 0;
      m_destinations.emplace_back(text);
      m_listBox->AddItem(ShownName(text).c_str());
      return 0;
    }
    case kMsgSkillId:
      m_skillId = static_cast<std::int32_t>(v1);
      return 0;
    case kWndMsgStateRecords:
      if (v1 && v2 > 0)
        RestoreState(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
                     static_cast<std::uint32_t>(std::min<std::int64_t>(v2, UINT32_MAX)));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIChooseWarpWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kWarpRecordBegin);
  for (const std::string& destination : m_destinations)
    dialogwnd::AppendTextRecord(out, kWarpRecordDestination, destination);
  dialogwnd::AppendRecord(out, kWarpRecordEnd);
}

void UIChooseWarpWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChooseWarpWnd; };
  RegisterWindowClass(kChooseWarpWnd, std::move(cls));
}
