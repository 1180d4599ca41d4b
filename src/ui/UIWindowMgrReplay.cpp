// The window manager's part in replays: the window-flag table, the recording options, the window open
// and close events, and the snapshot chunks of the open windows.
#include <cstring>

#include "ui/ReplayLink.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowRules.h"

namespace {

// Windows a snapshot leaves out: the loading screen, the input method's windows, the Esc menu, the hot
// key window and the replay's own windows (playback makes those itself).
constexpr int kNotRecorded[] = {kLoadingWnd, kCandidateWnd,        kKeyStrokeWnd,     kEscOptionWnd,
                                kHotKeyWnd,  kSelectReplayDataWnd, kReplayControlWnd, kReplayRECControlWnd};
// Windows the player may use while a replay plays: chat, loading, input method, Esc menu, replay windows.
constexpr int kUsableInPlayback[] = {kNewChatWnd,       kLoadingWnd,         kCandidateWnd,
                                     kKeyStrokeWnd,     kEscOptionWnd,       kSelectReplayDataWnd,
                                     kReplayControlWnd, kReplayRECControlWnd};
// Windows whose item drops are recorded: inventory, shops, trade, storage, shortcut bar, cart, quick slots.
constexpr int kItemEventWindows[] = {kItemWnd,     kItemShopWnd,     kItemPurchaseWnd,
                                     kItemSellWnd, kExchangeWnd,     kItemStoreWnd,
                                     kShortCutWnd, kMerchantItemWnd, kQuikSlotWnd};
// Windows whose edit texts are recorded: the amount prompt, the shop and buying-store titles, mail.
constexpr int kEditTextWindows[] = {kItemDropCntWnd, kMerchantShopMakeWnd, kBuyingStoreMakeWnd,
                                    kTarvoComposeWnd};
// Windows whose closing is recorded.
constexpr int kClosingRecorded[] = {kUnnamedWnd315, kUnnamedWnd321, kUnnamedWnd322};

template <std::size_t N>
bool In(const int (&ids)[N], int id) {
  for (int v : ids) {
    if (v == id) return true;
  }
  return false;
}

}  // namespace

// ---- The window-flag table ----

void UIWindowMgr::InitWindowFlags() {
  std::memset(windowFlags_, 0, sizeof windowFlags_);
  for (int id = 0; id < kWindowFlagIds; ++id) {
    std::uint8_t* row = windowFlags_[id];
    row[kFlagSnapshot] = FindWindowRule(id) && !In(kNotRecorded, id) ? 1 : 0;
    row[kFlagUsable] = In(kUsableInPlayback, id) ? 1 : 0;
    row[kFlagItemEvents] = In(kItemEventWindows, id) ? 1 : 0;
    row[kFlagEditTexts] = In(kEditTextWindows, id) ? 1 : 0;
  }
}

int UIWindowMgr::GetWindowFlag(int id, int column) const {
  if (id < 0 || id >= kWindowFlagIds || column < 0 || column >= kWindowFlagColumns) return 0;
  if (column == kFlagUsable && !IsReplayPlayingBack()) return 1;
  return windowFlags_[id][column];
}

void UIWindowMgr::SetWindowFlag(int id, int column, bool on) {
  if (id < 0 || id >= kWindowFlagIds || column < 0 || column >= kWindowFlagColumns) return;
  windowFlags_[id][column] = on ? 1 : 0;
}

// ---- Recording ----

bool UIWindowMgr::SetReplayOptions(const std::uint8_t* options, std::size_t length) {
  if (!options || length < kReplayOptionBytes) return false;
  std::memcpy(replayOptions_, options, kReplayOptionBytes);
  // Input begun before the replay does not carry into it.
  dragObject_ = nullptr;
  chatText_.clear();
  return true;
}

std::uint8_t UIWindowMgr::ReplayOption(int index) const {
  return index >= 0 && index < static_cast<int>(kReplayOptionBytes) ? replayOptions_[index] : 0;
}

bool UIWindowMgr::WriteReplayWindowRecord(std::uint16_t kind, int id) {
  // The recording's own choices decide, not the copy a played-back file left here.
  IReplayLink& replay = ReplayLink();
  if (!IsReplayRecording() || !replay.GetRecordOption(0) || !replay.GetRecordOption(2) ||
      !replay.GetRecordOption(8))
    return false;
  std::vector<std::uint8_t> record;
  AppendU16(record, kReplayEventPacketId);
  AppendU16(record, kind);
  AppendU16(record, kReplayWindowIdEventLength);
  AppendU32(record, static_cast<std::uint32_t>(id));
  return ReplayLink().WriteRecord(static_cast<std::uint16_t>(record.size()), record.data(),
                                  RecordStamp::kElapsed, 0);
}

bool UIWindowMgr::RecordReplayOpenEvent(int id) {
  return WriteReplayWindowRecord(kReplayEventOpenWindow, id);
}

bool UIWindowMgr::RecordReplayEvent(int id) {
  return In(kClosingRecorded, id) && WriteReplayWindowRecord(kReplayEventCloseWindow, id);
}

// ---- The player's records during a playback ----

void UIWindowMgr::KeepPlayerRecordsForReplay() {
  if (replayRecordsActive_) return;
  replayRecords_.CopyValuesFrom(records_);
  replayRecordsActive_ = true;
  keptValues_ = {moveAllFlag, chatTarget, memorialReopen};
}

void UIWindowMgr::RestorePlayerRecordsAfterReplay() {
  if (!replayRecordsActive_) return;
  replayRecordsActive_ = false;
  moveAllFlag = keptValues_.moveAllFlag;
  chatTarget = keptValues_.chatTarget;
  memorialReopen = keptValues_.memorialReopen;
}

// ---- Snapshot chunks ----

std::vector<std::uint8_t> UIWindowMgr::MakeWindowStateChunk() {
  std::vector<std::uint8_t> out = MakeReplayRecord(kWindowChunkBegin, nullptr, 0);
  const std::vector<UIWindow*> windows = windows_;  // GetStateRecords changes no list, but stays safe
  for (UIWindow* w : windows) {
    const int id = w ? w->Id() : -1;
    if (id < 0 || id >= kWindowFlagIds || !windowFlags_[id][kFlagSnapshot]) continue;
    std::vector<std::uint8_t> state;
    w->GetStateRecords(state);
    AppendBytes(out, MakeReplayRecordFromBytes(static_cast<std::uint16_t>(kWindowRecordFirst + id), state));
  }
  AppendBytes(out, MakeReplayRecord(kWindowChunkEnd, nullptr, 0));
  return out;
}

std::vector<std::uint8_t> UIWindowMgr::WriteReplaySnapshot(int chunk) {
  switch (chunk) {
    case 18:
      return MakeWindowStateChunk();
    case 19: {
      std::vector<std::uint8_t> out = MakeReplayRecord(kShopChunkBegin, nullptr, 0);
      std::vector<std::uint8_t> flag;
      AppendU32(flag, static_cast<std::uint32_t>(moveAllFlag));
      AppendBytes(out, MakeReplayRecordFromBytes(kMoveAllRecord, flag));
      AppendBytes(out, MakeReplayRecord(kShopChunkEnd, nullptr, 0));
      return out;
    }
    case 20: {
      std::vector<std::uint8_t> out = MakeReplayRecord(kSpareChunkBegin, nullptr, 0);
      AppendBytes(out, MakeReplayRecord(kSpareChunkEnd, nullptr, 0));
      return out;
    }
    default:
      return {};
  }
}

int UIWindowMgr::RestoreWindowStateChunk(const std::vector<std::uint8_t>& data) {
  return static_cast<int>(WalkReplayRecords(
      data, kWindowChunkBegin, kWindowChunkEnd,
      [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t length) {
        if (id < kWindowRecordFirst || id > kWindowRecordLast) return;
        UIWindow* w = MakeWindow(id - kWindowRecordFirst);
        if (!w || length == 0) return;
        // The window reads its own copy.
        std::vector<std::uint8_t> copy(bytes, bytes + length);
        w->SendMsg(nullptr, kWndMsgStateRecords, reinterpret_cast<std::intptr_t>(copy.data()),
                   static_cast<std::int64_t>(length));
      }));
}

int UIWindowMgr::RestoreReplaySnapshot(int chunk, const std::vector<std::uint8_t>& data) {
  switch (chunk) {
    case 18:
      return RestoreWindowStateChunk(data);
    case 19:
      return static_cast<int>(WalkReplayRecords(
          data, kShopChunkBegin, kShopChunkEnd,
          [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t length) {
            // Four bytes, little-endian; a shorter record is not read past its end.
            if (id != kMoveAllRecord || length < 4) return;
            moveAllFlag = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
          }));
    case 20:
      return static_cast<int>(WalkReplayRecords(data, kSpareChunkBegin, kSpareChunkEnd, nullptr));
    default:
      return -1;
  }
}
