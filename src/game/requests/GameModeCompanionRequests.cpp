// The remaining requests of the message switch: the pet, the homunculus and the mercenary, manner
// points and chat bans, administrator and name requests, the storage and cash-shop passwords, mail,
// shortcut slots, rankings and the small requests that carry one value.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actor/Npc.h"
#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "net/PasswordBlock.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/WordFilter.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kCoReqPetEmotion = 0x01A9,
  kCoReqPetName = 0x01A5,
  kCoReqHomunName = 0x0231,
  kCoReqManner = 0x0149,
  kCoReqAdminCommand = 0x09CE,
  kCoReqMoveToMap = 0x0140,
  kCoReqReset = 0x0197,
  kCoReqNameLookup = 0x0213,
  kCoReqNameQuery = 0x0A08,
  kCoReqStoragePassword = 0x023B,
  kCoReqCashPassword = 0x02AB,
  kCoReqMail = 0x0A6E,
  kCoReqOpenMail = 0x09EA,
  kCoReqDeleteMail = 0x09F5,
  kCoReqAttach = 0x0A04,
  kCoReqAttachmentsBack = 0x0A03,
  kCoReqShortcut = 0x02BA,
  kCoReqValue0A8B = 0x0A8B,
  kCoReqValue0A8E = 0x0A8E,
};
constexpr int kCoTextNameTooLong = 531;
constexpr int kCoTextBoxTitle = 3574;
constexpr int kCoTextMailWord = 3028;
constexpr std::uint32_t kCoNameLookupColour = 0x006EFA9B;
constexpr std::size_t kCoNameField = 24;
constexpr std::size_t kCoAdminText = 100;
constexpr std::int64_t kCoMannerMax = 30000;
constexpr int kCoHomunAiCommand = 9;
constexpr int kCoMsgManner = 117;
constexpr int kCoMailHeader = 68;

using CoF = SimpleField;
// clang-format off
constexpr SimpleRequestRow kCoCompanionRows[] = {
    {150, 0x01A1, {{2, CoF::kU8, 0}}},
    {149, 0x019F, {{2, CoF::kU32, 0}}},
    {146, 0x01A7, {{2, CoF::kU16, 0}}},
    {147, 0x01A8, {{2, CoF::kU16, 0}}},
    {185, 0x022D, {{4, CoF::kU8, 0}}},
    {187, 0x029F, {{2, CoF::kU8, 0}}},
    {14, 0x00CC, {{2, CoF::kU32, 0}}},
    {15, 0x00CE, {}},
    {143, 0x0198, {{2, CoF::kU16, 0}, {4, CoF::kU16, 1}, {6, CoF::kFlag8, 2}}},
    {144, 0x019D, {{2, CoF::kU32, 0}}},
    {156, 0x01BA, {{2, CoF::kName, 0}}},
    {157, 0x01BB, {{2, CoF::kName, 0}}},
    {158, 0x01BC, {{2, CoF::kName, 0}}},
    {159, 0x01BD, {{2, CoF::kName, 0}}},
    {179, 0x0212, {{2, CoF::kName, 0}}},
    {180, 0x01F9, {{2, CoF::kU32, 0}}},
    {162, 0x01C0, {}},
    {164, 0x01CE, {{2, CoF::kU32, 0}}},
    {167, 0x01DF, {{2, CoF::kU32, 0}}},
    {283, 0x08B5, {{2, CoF::kU32, 0}}},
    {75, 0x011D, {}},
    {247, 0x0279, {}},
    {251, 0x0292, {}},
    {192, 0x023F, {}},
    {194, 0x0246, {{2, CoF::kU16, 0}}},
    {198, 0x0273, {{2, CoF::kU32, 0}, {6, CoF::kName, 1}}},
    {199, 0x0244, {{2, CoF::kU32, 0}}},
    {295, 0x0A06, {{2, CoF::kU16, 0}, {4, CoF::kU16, 1}}},
    {254, 0x02D8, {{6, CoF::kU32, 0}}},
    {288, 0x097C, {{2, CoF::kU16, 0}}},
};
// clang-format on

std::string CoText(const GameMessage& message, int index) {
  const char* text = message.Text(index);
  return text ? std::string(text) : std::string();
}

// The player's storage or cash-shop password as its 16-byte enciphered block: the password is a
// number (digits, at most nine of them are read).
void CoEncipherPasswordField(const char* text, std::uint8_t out[16]) {
  std::int32_t number = 0;
  for (int i = 0; text && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
    number = number * 10 + (text[i] - '0');
  EncryptPasswordBlock(number, out);
}

void CoWipeText(const GameMessage& message, int index) {
  // The caller's clear text is gone once its block is queued.
  if (char* text = const_cast<char*>(message.Text(index))) {
    volatile char* p = text;
    while (*p) *p++ = '\0';
  }
}

}  // namespace

std::int64_t CGameMode::MsgCompanion(const GameMessage& message) {
  CClientState& state = g_clientState;
  const auto u32 = [&](int i) { return static_cast<std::uint32_t>(message.v[i]); };
  if (std::optional<GameRequest> request = BuildSimpleRequest(kCoCompanionRows, message)) {
    SendFixedRequest(*request);
    return 0;
  }
  switch (message.id) {
    case 148: {
      const std::int64_t emotion = message.v[0];
      // A value that does not fit the request's field is not an emotion.
      if (emotion == -1 || emotion < INT32_MIN || emotion > INT32_MAX) return 0;
      const std::int64_t kind = emotion % 10;
      if ((kind == 0 || kind == 1) && state.m_petIntimacy / 10 < 90) return 0;
      GameRequest request(kCoReqPetEmotion, 6);
      request.U32(2, u32(0));
      SendFixedRequest(request);
      return 0;
    }
    case 145:
    case 186: {
      // A name of 24 characters or more: its first 23 and a zero.
      GameRequest request(message.id == 145 ? kCoReqPetName : kCoReqHomunName, 26);
      request.Text(2, CoText(message, 0), kCoNameField);
      SendFixedRequest(request);
      return 0;
    }
    case 190: {
      auto* homun = dynamic_cast<CNpc*>(FindWorldActor(static_cast<std::uint32_t>(state.m_homunId)));
      if (!homun || !homun->IsAIRunning()) return 0;
      AiCommand command;
      command.type = kCoHomunAiCommand;
      homun->SetAiMsg(command, 0);
      return 0;
    }
    case 117: {
      if (ServerType == 3) return 0;
      GameRequest request(kCoReqManner, 9);
      request.U32(2, u32(0)).U8(6, u32(1));
      request.U16(7, static_cast<std::uint32_t>(std::clamp<std::int64_t>(message.v[2], 0, kCoMannerMax)));
      SendFixedRequest(request);
      return 0;
    }
    case 151:
    case 152: {
      // 151 lifts a chat ban (type 0) and drops its logged entry; 152 gives one (type 1) and logs it.
      // The log keeps and compares the minutes the request carries: a typed -1 or 999999 neither
      // logs a ban the server was not given nor, wrapped in the log's unsigned comparison, drops one.
      const auto minutes = static_cast<int>(std::clamp<std::int64_t>(message.v[0], 0, kCoMannerMax));
      SendMsg(kCoMsgManner, m_popupTargetId, message.id == 151 ? 0 : 1, minutes);
      if (message.id == 151)
        state.RemoveChatBanLog(static_cast<int>(m_popupTargetId), minutes);
      else
        state.AppendChatBanLog(static_cast<int>(m_popupTargetId), minutes);
      return 0;
    }
    case 91: {
      if (!message.Text(0)) return 0;
      GameRequest request(kCoReqAdminCommand, 102);
      request.Text(2, CoText(message, 0), kCoAdminText);
      SendRequestOfLength(request, 102);
      return 0;
    }
    case 92: {
      GameRequest request(kCoReqMoveToMap, 22);
      request.Text(2, CoText(message, 0), 16).U16(18, u32(1)).U16(20, u32(2));
      SendFixedRequest(request);
      return 0;
    }
    case 142: {
      GameRequest request(kCoReqReset, 4);
      request.U16(2, message.v[0] == 1 ? 1 : 0);
      SendFixedRequest(request);
      if (message.v[0] == 1) state.m_resetValue = 0;
      return 0;
    }
    case 178: {
      GameRequest request(kCoReqNameLookup, 26);
      // The line names what the request asks for: the name as its field holds it.
      const std::string name = FieldName(CoText(message, 0));
      PutName(request, 2, name);
      SendFixedRequest(request);
      const std::string line = "[ " + name + " ]";
      WindowMgrLink().AddChatLine(line.c_str(), kCoNameLookupColour, 0);
      return 0;
    }
    case 269: {
      const std::string name = CoText(message, 0);
      if (name.size() >= kCoNameField) {
        WindowMgrLink().RunModalMessageBox(GetMessageText(kCoTextNameTooLong), 0,
                                           GetMessageText(kCoTextBoxTitle));
        return 0;
      }
      GameRequest request(kCoReqNameQuery, 26);
      PutName(request, 2, name);
      SendFixedRequest(request);
      return 0;
    }
    case 189: {
      const bool cashShop = state.m_storagePasswordKind != 0;
      state.m_storagePasswordKind = 0;
      GameRequest request(cashShop ? kCoReqCashPassword : kCoReqStoragePassword, 36);
      std::uint8_t block[16];
      request.U16(2, u32(1));
      CoEncipherPasswordField(message.Text(0), block);
      request.Bytes(4, block, sizeof block);
      CoEncipherPasswordField(message.Text(2), block);
      request.Bytes(20, block, sizeof block);
      std::memset(block, 0, sizeof block);
      SendFixedRequest(request);
      CoWipeText(message, 0);
      CoWipeText(message, 2);
      return 0;
    }
    case 193: {
      const auto* mail = message.Record<const MailRecord>(0);
      if (!mail) return 0;
      const std::string title(mail->title ? mail->title : "",
                              mail->title ? std::max(mail->titleLength, 0) : 0);
      const std::string body(mail->body ? mail->body : "", mail->body ? std::max(mail->bodyLength, 0) : 0);
      // A mail that would not fit its 16-bit length is refused before anything changes.
      const std::size_t length = kCoMailHeader + title.size() + 1 + body.size() + 1;
      if (length > 0xFFFF) return 0;
      if (g_wordFilter.ContainsWord(title.c_str()) || g_wordFilter.ContainsWord(body.c_str())) {
        WindowMgrLink().RunModalMessageBox(GetMessageText(kCoTextMailWord), 0,
                                           GetMessageText(kCoTextBoxTitle));
        return 0;
      }
      state.ReturnMailAttachments();
      state.ClearMailAttachments();
      GameRequest request(kCoReqMail, length);
      PutName(request, 4, mail->receiverName ? mail->receiverName : "");
      PutName(request, 28, state.CopyCharName());
      const auto zeny = static_cast<std::int64_t>(mail->zeny);
      request.U32(52, static_cast<std::uint32_t>(zeny)).U32(56, static_cast<std::uint32_t>(zeny >> 32));
      request.U16(60, static_cast<std::uint32_t>(title.size() + 1))
          .U16(62, static_cast<std::uint32_t>(body.size() + 1));
      request.U32(64, mail->receiverId);
      request.Bytes(kCoMailHeader, title.data(), title.size()).U8(kCoMailHeader + title.size(), 0);
      const std::size_t bodyAt = kCoMailHeader + title.size() + 1;
      request.Bytes(bodyAt, body.data(), body.size()).U8(bodyAt + body.size(), 0);
      SendVariableRequest(request, static_cast<int>(length));
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kTarvoComposeWnd);
      return 0;
    }
    case 195:
    case 197: {
      GameRequest request(message.id == 195 ? kCoReqOpenMail : kCoReqDeleteMail, 11);
      // The mail windows give the whole 64-bit mail id.
      const std::int64_t id = message.v[0];
      request.U8(2, u32(1))
          .U32(3, static_cast<std::uint32_t>(id))
          .U32(7, static_cast<std::uint32_t>(id >> 32));
      SendFixedRequest(request);
      return 0;
    }
    case 196: {
      state.m_mailAttachCount =
          static_cast<std::int32_t>(std::clamp<std::int64_t>(message.v[1], INT32_MIN, INT32_MAX));
      GameRequest request(kCoReqAttach, 6);
      request.U16(2, u32(0)).U16(4, u32(1));
      SendFixedRequest(request);
      return 0;
    }
    case 294: {
      GameRequest request(kCoReqAttachmentsBack);
      SendFixedRequest(request);
      state.ReturnMailAttachments();
      state.ClearMailAttachments();
      return 0;
    }
    case 253: {
      if (message.v[0] < 0 || message.v[0] >= kShortcutSlotCount) return 0;
      GameRequest request(kCoReqShortcut, 11);
      request.U16(2, u32(0));
      const ShortcutSlot& slot = state.m_shortcutSlots[message.v[0]];
      request.Bytes(4, &slot, sizeof slot);
      SendFixedRequest(request);
      return 0;
    }
    case 296: {
      GameRequest request(state.m_packetFlag ? kCoReqValue0A8E : kCoReqValue0A8B);
      SendFixedRequest(request);
      return 0;
    }
    default:
      return 0;
  }
}
