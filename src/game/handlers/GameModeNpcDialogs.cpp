// An NPC conversation as the server drives it: the dialog text and its "next" and close buttons, the
// menu, the number and text inputs, the cut-in picture, and the marks on the minimap and above the
// NPCs. Each packet becomes messages of the dialog windows and values of the game mode; the player's
// answers go back through the message switch (requests/GameModeNpcRequests.cpp).
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Trace.h"
#include "core/WindowIds.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/Clock.h"
#include "res/ServiceSettings.h"
#include "ui/Language.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "world/World.h"

namespace {

// The dialog windows' messages.
constexpr int kNpcWndMsgNext = 25;
constexpr int kNpcWndMsgText = 26;
constexpr int kNpcWndMsgMenuItem = 27;
constexpr int kNpcWndMsgNpcId = 28;
constexpr int kNpcWndMsgServerClosed = 32;
constexpr int kNpcWndMsgCloseButton = 63;
constexpr int kNpcWndMsgSignal = 75;
constexpr int kNpcMsgIllustration = 100;

// The dialog text holds 2,050 characters, the character-set prefix of service type 10 included; the
// menu text 2,047.
constexpr std::size_t kNpcDialogTextMax = 2050;
constexpr std::size_t kNpcMenuTextMax = 2047;
constexpr int kNpcPrefixedService = 10;
constexpr std::uint16_t kNpcPrefixLanguage = 31;
constexpr int kNpcTextAt = 8;
constexpr std::uint32_t kNpcMarkRemove = 2;
constexpr std::uint32_t kNpcMarkOpaque = 0xFF000000u;
constexpr int kNpcQuestIconNoPlace = 9999;
constexpr int kNpcPlaceNone = 255;
constexpr std::uint16_t kNpcCutInLong = 0x01B3;
constexpr int kNpcCutInLongName = 64;
constexpr int kNpcCutInShortName = 16;

// The packet's text from `at` to its end, cut to at most `max` bytes between two characters.
std::string NpcPacketText(const PacketView& packet, int at, std::size_t max) {
  const int available = packet.Length() - at;
  if (available <= 0) return {};
  std::size_t length = static_cast<std::size_t>(available);
  const char* text = reinterpret_cast<const char*>(packet.Bytes() + at);
  if (length > max) length = CutToBytes(text, length, max);
  return std::string(text, length);
}

void NpcToWindow(int id, int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return;
  if (UIWindow* window = windows->GetWindow(id)) window->SendMsg(nullptr, message, v1, v2, 0, 0);
}

UIWindow* NpcOpenWindow(int id) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows ? windows->MakeWindow(id) : nullptr;
}

bool NpcWindowOpen(int id) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows && windows->GetWindow(id) != nullptr;
}

void NpcCloseWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

// A picture name is a file name: no separator, no "..", no drive colon, no control byte.
bool NpcIsPlainFileName(const std::string& name) {
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

const GameHandlerEntry kNpcDialogHandlers[] = {
    {0x00B4, GameHandler<&CGameMode::OnNpcDialogText>},   {0x00B5, GameHandler<&CGameMode::OnNpcDialogNext>},
    {0x00B6, GameHandler<&CGameMode::OnNpcDialogClose>},  {0x00B7, GameHandler<&CGameMode::OnNpcMenu>},
    {0x0142, GameHandler<&CGameMode::OnNpcNumberInput>},  {0x01D4, GameHandler<&CGameMode::OnNpcTextInput>},
    {0x01B3, GameHandler<&CGameMode::OnNpcCutIn>},        {0x0145, GameHandler<&CGameMode::OnNpcCutIn>},
    {0x0144, GameHandler<&CGameMode::OnMinimapMark>},     {0x0446, GameHandler<&CGameMode::OnNpcQuestMark>},
    {0x08D6, GameHandler<&CGameMode::OnNpcDialogSignal>},
};

}  // namespace

void InstallNpcDialogHandlers() {
  InstallGameHandlers(kNpcDialogHandlers);
}

void CGameMode::OnNpcDialogText(const PacketView& packet) {
  m_worldClickLock = 1;
  m_dialogNpcId = packet.U32(4);
  std::string text;
  std::size_t max = kNpcDialogTextMax;
  if (ServiceType == kNpcPrefixedService) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "|%02x", GetCharsetOfLanguage(kNpcPrefixLanguage) & 0xFF);
    text = prefix;
    max -= text.size();
  }
  const std::string own = NpcPacketText(packet, kNpcTextAt, max);
  if (packet.Length() - kNpcTextAt > static_cast<int>(max))
    Trace("npc: dialog text of " + std::to_string(packet.Length() - kNpcTextAt) + " bytes cut to " +
          std::to_string(own.size()));
  text += own;
  if (UIWindow* window = NpcOpenWindow(kSayDialogWnd))
    window->SendMsg(nullptr, kNpcWndMsgText, reinterpret_cast<std::int64_t>(text.c_str()), m_dialogNpcId, 0,
                    0);
}

void CGameMode::OnNpcDialogNext(const PacketView& packet) {
  m_worldClickLock = 1;
  m_dialogNpcId = packet.U32(2);
  if (UIWindow* window = NpcOpenWindow(kSayDialogWnd)) window->SendMsg(nullptr, kNpcWndMsgNext, 0, 0, 0, 0);
}

void CGameMode::OnNpcDialogClose(const PacketView& packet) {
  if (NpcWindowOpen(kSayDialogWnd)) {
    // The dialog stays until the player closes its window.
    NpcToWindow(kSayDialogWnd, kNpcWndMsgServerClosed);
    NpcToWindow(kSayDialogWnd, kNpcWndMsgCloseButton);
    return;
  }
  m_worldClickLock = 0;
  m_dialogNpcId = packet.U32(2);
  for (int id : {kSayDialogWnd, kChooseWnd, kUnnamedWnd226}) NpcCloseWindow(id);
}

void CGameMode::OnNpcMenu(const PacketView& packet) {
  m_worldClickLock = 1;
  const std::uint32_t npcId = packet.U32(4);
  const std::string text = NpcPacketText(packet, kNpcTextAt, kNpcMenuTextMax);
  // The text ends at its first zero, as the window would read it.
  const std::string menu = text.substr(0, text.find('\0'));
  NpcCloseWindow(kChooseWnd);
  UIWindow* window = NpcOpenWindow(kChooseWnd);
  if (window) {
    std::size_t start = 0;
    while (start <= menu.size()) {
      std::size_t end = menu.find(':', start);
      if (end == std::string::npos) end = menu.size();
      if (end > start) {
        const std::string item = menu.substr(start, end - start);
        window->SendMsg(nullptr, kNpcWndMsgMenuItem, reinterpret_cast<std::int64_t>(item.c_str()), 0, 0, 0);
      }
      start = end + 1;
    }
    window->SendMsg(nullptr, kNpcWndMsgNpcId, npcId, 0, 0, 0);
  }
  NpcToWindow(kSayDialogWnd, kNpcWndMsgServerClosed);
}

void CGameMode::OnNpcNumberInput(const PacketView& packet) {
  const std::uint32_t npcId = packet.U32(2);
  if (!m_world || !m_world->GetActor(npcId)) return;
  if (UIWindow* window = NpcOpenWindow(kNpcEditDialogWnd))
    window->SendMsg(nullptr, kNpcWndMsgNpcId, npcId, 0, 0, 0);
}

void CGameMode::OnNpcTextInput(const PacketView& packet) {
  const std::uint32_t npcId = packet.U32(2);
  if (npcId != 0 && (!m_world || !m_world->GetActor(npcId))) return;
  if (UIWindow* window = NpcOpenWindow(kNpcTextEditDialogWnd))
    window->SendMsg(nullptr, kNpcWndMsgNpcId, npcId, 0, 0, 0);
}

void CGameMode::OnNpcCutIn(const PacketView& packet) {
  const int width = packet.Id() == kNpcCutInLong ? kNpcCutInLongName : kNpcCutInShortName;
  std::string name = packet.Text(2, width);
  int place = packet.U8(2 + width);
  if (place == kNpcPlaceNone) place = -1;
  if (!NpcIsPlainFileName(name)) {
    // A picture comes from the illustration folder only: a path shows nothing.
    Trace("npc: cut-in picture name is not a file name; no picture shown");
    name.clear();
    place = -1;
  }
  SendMsg(kNpcMsgIllustration, reinterpret_cast<std::int64_t>(name.c_str()), place);
}

void CGameMode::OnMinimapMark(const PacketView& packet) {
  const std::uint32_t kind = packet.U32(6);
  const std::uint32_t number = packet.U8(18);
  if (kind == kNpcMarkRemove) {
    m_blinkMarks.erase(number);
    return;
  }
  BlinkMark& mark = m_blinkMarks[number];
  mark.x = packet.I32(10);
  mark.y = packet.I32(14);
  mark.kind = kind;
  mark.colour = packet.U32(19) | kNpcMarkOpaque;
  mark.startTime = plat::TimeGetTime();
}

void CGameMode::OnNpcQuestMark(const PacketView& packet) {
  QuestMarker& marker = m_questMarkers[packet.U32(2)];
  marker.icon = packet.I16(10);
  const bool placed = marker.icon != kNpcQuestIconNoPlace;
  marker.x = placed ? packet.I16(6) : -1;
  marker.y = placed ? packet.I16(8) : -1;
  marker.value = packet.I16(12);
  // The same icon is the mark the NPC shows over its head (9999: none).
  NpcMark& mark = m_npcMarks[packet.U32(2)];
  mark.type = packet.I16(10);
  mark.value = packet.U16(12);
}

void CGameMode::OnNpcDialogSignal(const PacketView&) {
  NpcToWindow(kSayDialogWnd, kNpcWndMsgSignal);
}
