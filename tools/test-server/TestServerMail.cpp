// The mailbox of this server: one mail from Tova in the default box. Opening or refreshing the mailbox
// (0x0AC0, 0x0AC1) sends the mail count (status 824, 0x0983) and the whole box at once (0x0A7D,
// complete); asking for the mail (0x09EA) sends
// its text (0x09EB). Closing the mailbox (0x09E9) needs no answer.
#include <cstdint>
#include <string>

#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {

namespace {

constexpr std::uint32_t kMailId = 1;
constexpr std::uint32_t kMailCount = 1;
constexpr std::uint32_t kMailCountStatus = 824;
constexpr std::uint32_t kMailSecondsLeft = 7 * 24 * 3600;
const std::string kMailSender = "Tova";
const std::string kMailTitle = "Welcome";
const std::string kMailText = "Welcome to Velmoria, traveller! Come and see me by the pond.";

}  // namespace

bool TestServer::HandleMailRequest(Link& link, int id, const Bytes& packet) {
  switch (id) {
    case 0x0AC0:
    case 0x0AC1: {
      // The count of the player's mails (status 824, its second value), which the list shows.
      Bytes count = FixedPacket(0x0983);
      Put16(count, 2, kMailCountStatus);
      Put32(count, 4, static_cast<std::uint32_t>(settings_.accountId));
      Put8(count, 8, 1);
      Put32(count, 21, kMailCount);
      SendPacket(link, count, "the mail count");
      // Box 0, one record, complete: the id, read flag, attachments, sender, 4 unused bytes, seconds
      // left, the title's length and the title.
      constexpr std::size_t kRecord = 7;
      Bytes list = VariablePacket(0x0A7D, kRecord + 44 + kMailTitle.size());
      list[5] = 1;
      list[6] = 1;
      Put32(list, kRecord, kMailId);
      PutText(list, kRecord + 10, kMailSender);
      Put32(list, kRecord + 38, kMailSecondsLeft);
      Put16(list, kRecord + 42, static_cast<std::uint32_t>(kMailTitle.size()));
      PutText(list, kRecord + 44, kMailTitle);
      SendPacket(link, list, "the mailbox: one mail");
      return true;
    }
    case 0x09EA: {
      // The box at 2 and the mail id at 3; only the one mail has contents.
      if (packet.size() < 11 || packet[2] != 0 || packet[3] != kMailId) return true;
      Bytes contents = VariablePacket(0x09EB, 24 + kMailText.size());
      Put32(contents, 5, kMailId);
      Put16(contents, 13, static_cast<std::uint32_t>(kMailText.size()));
      PutText(contents, 24, kMailText);
      SendPacket(link, contents, "the mail's text");
      return true;
    }
    case 0x09E9:
      return true;
    default:
      return false;
  }
}

}  // namespace testserver
