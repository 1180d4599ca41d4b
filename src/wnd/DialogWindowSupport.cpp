#include "wnd/DialogWindowSupport.h"

#include <algorithm>
#include <cstring>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "ui/ReplayLink.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "ui/WindowRules.h"

namespace dialogwnd {

namespace {

constexpr int kTextCloseMailFirst = 2730;
constexpr std::uint32_t kMailRefusalColour = 0x64FFFF;
constexpr std::uint32_t kClickGapMs = 300;

struct ClickStamp {
  bool set = false;
  std::uint32_t time = 0;
};
ClickStamp& Stamp() {
  static ClickStamp stamp;
  return stamp;
}

}  // namespace

bool RefusedWhileMailOpen() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->GetWindow(kTarvoComposeWnd)) return false;
  mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(GetMessageText(kTextCloseMailFirst)),
               kMailRefusalColour);
  return true;
}

bool TakeClickStamp() {
  const std::uint32_t now = plat::TimeGetTime();
  ClickStamp& stamp = Stamp();
  if (stamp.set && static_cast<std::int32_t>(now - stamp.time) < static_cast<std::int32_t>(kClickGapMs))
    return false;
  stamp.set = true;
  stamp.time = now;
  return true;
}

void ResetClickStamp() {
  Stamp() = ClickStamp{};
}

void KeepInfoRecord(UIWindow& window, WindowInfoRecord*& keep, std::int64_t value, int width, int height,
                    int defaultX, int defaultY) {
  auto* record = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(value));
  if (!record) return;
  keep = record;
  if (record->width != width || record->height != height ||
      !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    record->x = defaultX;
    record->y = defaultY;
    record->width = width;
    record->height = height;
  }
  window.Move(record->x, record->y);
}

void CloseWindow(int id) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(id);
}

UIWindow* OpenWindow(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->MakeWindow(id) : nullptr;
}

bool IsWindowOpen(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->GetWindow(id);
}

CGameMode* GameMode() {
  return dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
}

bool PlayingBack() {
  return IsReplayPlayingBack();
}

bool ReplayPlaying() {
  return ReplayLink().GetState() == ReplayState::kPlaying;
}

void AppendRecord(std::vector<std::uint8_t>& out, std::uint16_t id) {
  AppendBytes(out, MakeReplayRecord(id, nullptr, 0));
}

void AppendTextRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const std::string& text) {
  AppendBytes(out, MakeReplayRecord(id, text.data(), static_cast<std::uint32_t>(text.size())));
}

void AppendNumberRecord(std::vector<std::uint8_t>& out, std::uint16_t id, std::int64_t value, int bytes) {
  std::uint8_t data[4] = {};
  const int n = std::clamp(bytes, 1, 4);
  for (int i = 0; i < n; ++i)
    data[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
  AppendBytes(out, MakeReplayRecord(id, data, static_cast<std::uint32_t>(n)));
}

std::string RecordText(const std::uint8_t* data, std::uint32_t length) {
  char buffer[kRecordTextMax + 1] = {};
  if (data) std::memcpy(buffer, data, std::min<std::size_t>(length, kRecordTextMax));
  return buffer;
}

std::int32_t RecordNumber(const std::uint8_t* data, std::uint32_t length, bool isSigned) {
  const std::uint32_t n = data ? std::min<std::uint32_t>(length, 4) : 0;
  std::uint32_t value = 0;
  for (std::uint32_t i = 0; i < n; ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  if (isSigned && n > 0 && n < 4 && (data[n - 1] & 0x80)) value |= ~0u << (8 * n);
  return static_cast<std::int32_t>(value);
}

UIWindow* MakeSized(UIWindow* window, int id, int width, int height, int x640, int y480) {
  const WindowRule* rule = FindWindowRule(id);
  if (!rule || rule->width == 0 || rule->height == 0) window->Create(width, height);
  if (!rule || rule->placement == Placement::kNone)
    window->Move(ScreenCenteredX(x640), ScaleToScreenHeight(y480));
  return window;
}

}  // namespace dialogwnd
