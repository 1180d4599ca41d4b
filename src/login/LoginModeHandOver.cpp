// The hand-over from the character server to the map server: the map server's address and the map,
// the map server's accept that switches the program to the game mode, the map-state choice before it,
// and the diagnostic "PingLog.txt".
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "login/LoginMode.h"
#include "net/Connection.h"
#include "net/PacketBytes.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"

namespace {

// A map text the login mode will turn into a file name: at least one character before its
// four-character extension, no folder part, no way out of the data folder and no control byte.
bool IsSafeMapText(const std::string& text) {
  if (text.size() < 5) return false;
  if (text.find("..") != std::string::npos) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

}  // namespace

void CLoginMode::HandOverToMapServer(const std::uint8_t* p, int length) {
  CClientState& state = g_clientState;
  const std::string map = GetFieldText(p, 6, 16);
  if (!IsSafeMapText(map)) {
    // Refused as the map server's own refusal is: the login window again.
    Trace("login: the character server named an unusable map; refused");
    Box(GetMessageText(9));
    Disconnect();
    BackToLogin();
    return;
  }
  state.m_charId = GetI32(p, 2);
  SendMsg(kLoginMsgCopyCharacter, state.m_selectedSlot);
  DeleteWindow(kSelectCharWnd);
  const std::string name = map.substr(0, map.size() - 4);
  std::memset(state.m_currentMapName, 0, sizeof state.m_currentMapName);
  std::memcpy(state.m_currentMapName, name.data(), std::min(name.size(), sizeof state.m_currentMapName - 1));
  ServerAddress& address = state.m_mapServerAddress;
  address = ServerAddress();
  std::snprintf(address.ip, sizeof address.ip, "%u.%u.%u.%u", p[22], p[23], p[24], p[25]);
  address.port = GetU16(p, 26);
  if (GetU16(p, 0) == 0x0AC5 && length >= 156) {
    const std::string domain = GetFieldText(p, 28, 128);
    std::memcpy(address.domain, domain.data(), std::min<std::size_t>(domain.size(), 128));
  }
  Disconnect();
  nextSubState = kLoginStateMapServer;
}

void CLoginMode::OnMapServerAccepted(const std::uint8_t* p, int length) {
  CClientState& state = g_clientState;
  const bool second = GetU16(p, 0) == 0x02EB;
  state.SetServerTick(GetU32(p, 2));
  const int x = (p[6] << 2) | (p[7] >> 6);
  const int y = ((p[7] << 4) & 0x3FF) | (p[8] >> 4);
  const int direction = p[8] & 0x0F;
  state.SetPlayerPos(x, y, direction);
  if (second) {
    GameModeLink().SetIdValue(11, 1, 0);
    if (length > 11) state.m_mapAcceptFlag = p[11];
  }
  const std::string world = std::string(state.m_currentMapName) + ".rsw";
  Trace("login: map server accepted at cell " + std::to_string(x) + " " + std::to_string(y) + " direction " +
        std::to_string(direction) + "; game mode on " + world);
  g_modeController.SwitchMode(kModeGame, world.c_str());
  SetWaitText(GetMessageText(121));
  Connection().SetHold(false);
  if (PingLogEnabled) WritePingLog();
  state.m_enteringMap = 1;  // the game mode's first frames on the new map
  if (second && length >= 13) {
    state.SetCartState(0);
    for (CharacterRecord& record : characters) record.Clear();
  }
}

void CLoginMode::WritePingLog() {
  const CClientState& state = g_clientState;
  char stamp[64] = {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // As ctime prints it, its own line feed included.
  std::strftime(stamp, sizeof stamp, "%a %b %d %H:%M:%S %Y\n", &local);
  std::string text = "\n";
  text += "server:" + state.m_serverName + "\n";
  text += std::string("ip:") + state.m_mapServerAddress.ip + "\n";
  text += std::string("map:") + state.m_currentMapName + ".gat\n";
  text += std::string("time:") + stamp + "\n\n";
  if (auto file = plat::OpenForAppend("PingLog.txt")) file->Write(text.data(), text.size());
}

void CLoginMode::OnMapStates(const std::uint8_t* p, int length) {
  constexpr int kEntry = 20;
  if (length < 4 || (length - 4) % kEntry != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "mismatch MapState size(size = %d)", kEntry);
    Box(text);
    nextSubState = kLoginStateCharSelect;
    return;
  }
  mapStates.clear();
  const int count = (length - 4) / kEntry;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = 4 + static_cast<std::size_t>(i) * kEntry;
    if (GetI32(p, at) != 0) continue;
    mapStates.push_back(MapStateEntry{i, GetFieldText(p, at + 4, 16)});
  }
  if (mapStates.empty()) {
    Box(GetMessageText(1811));
    nextSubState = kLoginStateCharSelect;
    return;
  }
  nextSubState = kLoginStateMapStates;
}
