#include "wnd/PartyBookingSupport.h"

#include <optional>

#include "core/LuaBridge.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "state/ClientState.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"

namespace booking {

namespace {
constexpr int kTextRoleBase = 1711;
constexpr int kTextJobBase = 1624;
constexpr int kFirstJobCode = 5;
constexpr int kPlaceX = 200, kPlaceY = 200;
}  // namespace

std::string JobName(int code) {
  return GetMessageText(code < kFirstJobCode ? kTextRoleBase + code : kTextJobBase + code);
}

RegionTable ReadRegions(int firstScriptRegion) {
  RegionTable table;
  CLuaBridge* host = g_clientState.m_luaHost;
  if (!host || !host->IsOpen()) return table;
  // Regions until a name is nil; a failed call skips its number, and a run of them (a script without
  // the function) ends the walk.
  int failures = 0;
  for (int region = firstScriptRegion; region < firstScriptRegion + kScanLimit; ++region) {
    int number = 0;
    std::optional<std::string> name;
    if (!host->CallFunction("queryRegionInfo", "d>ds", region, &number, &name)) {
      if (++failures >= kScanFailureRun) break;
      continue;
    }
    failures = 0;
    if (!name) break;
    table.regions.push_back(*name);
  }
  for (std::size_t r = 0; r < table.regions.size(); ++r) {
    std::vector<std::pair<std::string, std::uint32_t>> maps;
    int failed = 0;
    const int region = firstScriptRegion + static_cast<int>(r);
    for (int map = 1; map <= kScanLimit; ++map) {
      int a = 0, b = 0, c = 0, d = 0, e = 0;
      std::optional<std::string> name;
      if (!host->CallFunction("queryMapInfo", "dd>ddsddd", region, map, &a, &b, &name, &c, &d, &e)) {
        if (++failed >= kScanFailureRun) break;
        continue;
      }
      failed = 0;
      if (!name) break;
      const std::uint32_t packed = (static_cast<std::uint32_t>(c) & 0xFFu) |
                                   (static_cast<std::uint32_t>(d) & 0xFFu) << 8 |
                                   (static_cast<std::uint32_t>(e) & 0xFFu) << 16;
      maps.emplace_back(*name, packed);
    }
    table.maps.push_back(std::move(maps));
  }
  return table;
}

bool ParseLevel(const std::string& text, int& level) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > 0xFFFF) value = 0xFFFF;
  }
  level = static_cast<int>(value);
  return true;
}

BookingDropDown* AddDropDown(UIWindow* parent, int id, int x, int y, int width, int height) {
  auto* drop = new BookingDropDown;
  drop->UIWindow::Create(width, height);
  drop->SetId(id);
  drop->SetBackColor(232, 232, 232);
  drop->Move(x, y);
  parent->AddChild(drop);
  return drop;
}

int DefaultX() {
  return ScreenCenteredX(kPlaceX);
}

int DefaultY() {
  return ScaleToScreenHeight(kPlaceY);
}

void AdoptRecord(UIWindow* window, WindowInfoRecord* record) {
  if (!window || !record) return;
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    record->x = DefaultX();
    record->y = DefaultY();
    record->width = window->Width();
    record->height = window->Height();
  }
  window->Move(record->x, record->y);
  if (record->width != window->Width() || record->height != window->Height())
    window->Resize(record->width, record->height);
  window->Invalidate();
}

void StoreRecord(const UIWindow* window, WindowInfoRecord* record) {
  if (window) StoreWindowRect(*window, record);
}

void SendRequest(const std::vector<std::uint8_t>& packet) {
  auto* mode = dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
  if (!mode || packet.size() < 2) return;
  GameRequest request(static_cast<std::uint16_t>(packet[0] | packet[1] << 8), packet.size());
  request.Bytes(0, packet.data(), packet.size());
  mode->SendRequestOfLength(request, static_cast<int>(packet.size()));
}

void Put16(std::vector<std::uint8_t>& packet, std::size_t at, int value) {
  packet[at] = static_cast<std::uint8_t>(value);
  packet[at + 1] = static_cast<std::uint8_t>(static_cast<unsigned>(value) >> 8);
}

void Put32(std::vector<std::uint8_t>& packet, std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    packet[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace booking
