// The chat-command executor: what a command id of the client state's command list does. Map entry runs
// it for the names whose whispers are refused, so the server refuses them again on the new map.
#include <cstring>
#include <string>
#include <vector>

#include "game/mode/GameMode.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"

namespace {

enum : int {
  kCommandRefusalList = 15,
  kCommandRefuseAll = 16,
  kCommandAllowAll = 17,
  kCommandRefuse = 18,
  kCommandAllow = 19,
  kCommandWho = 6,
  kCommandWhoOnService4 = 3,
  kLastCommand = 239,
};
constexpr std::uint16_t kReqRefusal = 0x00CF;
constexpr std::uint16_t kReqRefusalOfAll = 0x00D0;
constexpr std::uint16_t kReqRefusalList = 0x00D3;
constexpr std::size_t kNameBytes = 24;

}  // namespace

void CGameMode::ExecuteChatCommand(int command, const std::string* args) {
  static const std::string kNoArgs[3];
  const std::string* arg = args ? args : kNoArgs;
  if (ServiceType == 4 && command == kCommandWho) command = kCommandWhoOnService4;
  if (command < 0 || command > kLastCommand) return;
  switch (command) {
    case kCommandRefusalList:
      SendRequest({kReqRefusalList & 0xFF, kReqRefusalList >> 8});
      return;
    case kCommandRefuseAll:
    case kCommandAllowAll:
      m_chatCommandFlag = 1;
      SendRequest({kReqRefusalOfAll & 0xFF, kReqRefusalOfAll >> 8,
                   static_cast<std::uint8_t>(command == kCommandAllowAll ? 1 : 0)});
      if (command == kCommandAllowAll) g_clientState.ClearWhisperBlocks();
      return;
    case kCommandRefuse:
    case kCommandAllow: {
      m_chatCommandFlag = 1;
      m_refusalName = arg[0];
      // A name longer than the packet's field asks nothing.
      if (m_refusalName.size() > kNameBytes) return;
      std::vector<std::uint8_t> p(2 + kNameBytes + 1, 0);
      p[0] = kReqRefusal & 0xFF;
      p[1] = kReqRefusal >> 8;
      std::memcpy(&p[2], m_refusalName.data(), m_refusalName.size());
      p[2 + kNameBytes] = command == kCommandAllow ? 1 : 0;
      SendRequest(std::move(p));
      return;
    }
    default:
      // The other commands belong to the chat input; they do nothing until it is built.
      return;
  }
}
