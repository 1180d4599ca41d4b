#include "wnd/UIExchangeAcceptWnd.h"

#include <algorithm>
#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "res/ServiceSettings.h"
#include "ui/ReplayRecords.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextTradeAsked = 93;
constexpr int kPromptButtonY = 96;
constexpr int kPromptOkX = 189, kPromptCancelX = 234;
constexpr int kPromptDefaultX = 200, kPromptDefaultY = 200;
constexpr int kTradeLevelMin = 1, kTradeLevelMax = 99;
constexpr int kTradeServiceNoNumber = 6;
constexpr int kTradeServiceNv = 12;
// The letters of the digits 0 to 9.
constexpr char kDigitLetters[] = "ROHUTNASEW";
enum : std::uint16_t {
  kTradeAskRecordBegin = 21650,
  kTradeAskRecordEnd = 21651,
  kTradeAskRecordName = 21652,
};

}  // namespace

void UIExchangeAcceptWnd::MakeButtons(int, int) {
  gamewnd::AddButton(this, "btn_ok", kIdOk, kPromptOkX, kPromptButtonY);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, kPromptCancelX, kPromptButtonY);
  defaultOkId = kIdOk;
}

std::string UIExchangeAcceptWnd::FirstText() const {
  return "deal";
}

void UIExchangeAcceptWnd::StoreInfo() {
  StoreWindowRect(*this, m_infoRecord);
}

std::string UIExchangeAcceptWnd::NumberLetters(std::uint32_t number) {
  const std::string digits = std::to_string(number);
  std::string letters;
  for (char d : digits) letters.push_back(kDigitLetters[d - '0']);
  return letters;
}

std::string UIExchangeAcceptWnd::RequesterLine(std::int32_t number, std::int32_t level) {
  if (number <= 0 || level < kTradeLevelMin || level > kTradeLevelMax) return {};
  std::string line = "PN : " + NumberLetters(static_cast<std::uint32_t>(number));
  if (ServiceType == kTradeServiceNoNumber) line.clear();
  line += ServiceType == kTradeServiceNv ? "     Nv." : "     Lv.";
  line += std::to_string(level);
  return line;
}

void UIExchangeAcceptWnd::Answer(int button) {
  if (button != kIdOk && button != kIdCancel) return;
  RecordReplayWindowEvent(button);
  dialogwnd::CloseWindow(kExchangeAcceptWnd);
  gamewnd::SendToMode(kModeAnswer, button == kIdOk ? kAccept : kRefuse);
}

bool UIExchangeAcceptWnd::StateBytes(std::int64_t v1, std::int64_t v2, const std::uint8_t*& data,
                                     std::uint32_t& length) {
  if (!v1 || v2 <= 0) return false;
  data = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
  length = static_cast<std::uint32_t>(std::min<std::int64_t>(v2, UINT32_MAX));
  return true;
}

void UIExchangeAcceptWnd::WriteNameRecords(std::vector<std::uint8_t>& out, std::uint16_t begin,
                                           std::uint16_t name, std::uint16_t end) const {
  dialogwnd::AppendRecord(out, begin);
  dialogwnd::AppendTextRecord(out, name, m_shownName);
  dialogwnd::AppendRecord(out, end);
}

bool UIExchangeAcceptWnd::ReadNameRecord(std::int64_t v1, std::int64_t v2, std::uint16_t begin,
                                         std::uint16_t name, std::uint16_t end, std::string& out) {
  const std::uint8_t* data = nullptr;
  std::uint32_t length = 0;
  if (!StateBytes(v1, v2, data, length)) return false;
  bool found = false;
  WalkReplayRecords(data, length, begin, end,
                    [&](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id != name) return;
                      out = dialogwnd::RecordText(bytes, n);
                      found = true;
                    });
  return found;
}

std::int64_t UIExchangeAcceptWnd::PromptMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgInfoRecord) {
    dialogwnd::KeepInfoRecord(*this, m_infoRecord, v1, kWidth, kHeight, kPromptDefaultX, kPromptDefaultY);
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

std::int64_t UIExchangeAcceptWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      Answer(static_cast<int>(v1));
      return 0;
    case kMsgRequest: {
      m_shownName = v1 ? gamewnd::TextOf(v1) : "";
      ShowQuestion("(" + m_shownName + ")" + GetMessageText(kTextTradeAsked), kStrictWidth);
      const std::string second = RequesterLine(static_cast<std::int32_t>(v2), static_cast<std::int32_t>(v3));
      if (!second.empty()) AddQuestionLine(second, kStrictWidth);
      return 0;
    }
    case kWndMsgStateRecords: {
      std::string name;
      if (!ReadNameRecord(v1, v2, kTradeAskRecordBegin, kTradeAskRecordName, kTradeAskRecordEnd, name))
        return 0;
      SendMsg(this, kMsgRequest, gamewnd::ValueOf(name.c_str()));
      if (CGameMode* mode = dialogwnd::GameMode()) mode->m_tradePartnerName = name;
      return 0;
    }
    default:
      return PromptMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIExchangeAcceptWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteNameRecords(out, kTradeAskRecordBegin, kTradeAskRecordName, kTradeAskRecordEnd);
}

UIWindow* UIExchangeAcceptWnd::MakePrompt(UIWindow* window, int id) {
  return dialogwnd::MakeSized(window, id, kWidth, kHeight, kPromptDefaultX, kPromptDefaultY);
}

void UIExchangeAcceptWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* { return MakePrompt(new UIExchangeAcceptWnd, id); };
  RegisterWindowClass(kExchangeAcceptWnd, std::move(cls));
}
