// The broadcast packets and the two notice balloons at the top of the screen: the plain broadcast with
// its form prefixes ("tool", "micc", "ssss", a speaker's "#"), the coloured broadcast and the
// item-obtained announcement. Each writes a chat line and fills the announcement balloon (always at
// y = 51) or the broadcast balloon (17 pixels under the announcement balloon when both show).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FormatMessageText.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "state/InventoryItem.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/UiText.h"

namespace {

constexpr int kNoticeBalloonSide = 8;
constexpr int kNoticeBalloonTop = 51;
constexpr int kNoticeBalloonGap = 17;
constexpr int kNoticePieceBytes = 72;
constexpr int kBroadcastTextMax = 1023;
constexpr int kColouredBroadcastTextMax = 255;
constexpr std::uint32_t kBroadcastColour = 0xFFFF;
constexpr std::uint32_t kCryingColour = 0xFF00;
constexpr std::uint32_t kItemAnnouncementColour = 0xFFFF;
constexpr std::uint32_t kItemBalloonColour = 0x62B0FF;
constexpr int kTextItemObtained = 1628;
constexpr int kTextItemObtainedPlain = 1868;

// A notice balloon: it clears the game mode's slot when it goes, by whatever path (the window
// manager's map change, a test's reset), so the mode never uses a window that is gone.
class CNoticeBalloonWnd : public UITransBalloonText {
 public:
  explicit CNoticeBalloonWnd(CGameMode::NoticeBalloonSlot slot) : slot_(std::move(slot)) {}
  ~CNoticeBalloonWnd() override {
    if (*slot_ == this) *slot_ = nullptr;
  }

 private:
  CGameMode::NoticeBalloonSlot slot_;
};

// Six hexadecimal digits RRGGBB at an offset of the text as 0x00BBGGRR; digits missing or not
// hexadecimal end the number there.
std::uint32_t TextColour(const std::string& text, std::size_t at) {
  std::uint32_t rgb = 0;
  for (std::size_t i = at; i < at + 6 && i < text.size(); ++i) {
    const int c = std::tolower(static_cast<unsigned char>(text[i]));
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      break;
    rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
  }
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

std::string From(const std::string& text, std::size_t at) {
  return at < text.size() ? text.substr(at) : std::string();
}

// A speaker's broadcast "Name#tag: text": the part before the first "#" (at a position above 0) with
// everything from the first ":" (at a position above 0) on; false when the text has no such "#".
bool SpeakerLine(const std::string& text, std::string& line) {
  const std::size_t hash = text.find('#');
  if (hash == std::string::npos || hash == 0) return false;
  line = text.substr(0, hash);
  const std::size_t colon = text.find(':');
  if (colon != std::string::npos && colon > 0) line += text.substr(colon);
  return true;
}

}  // namespace

// ---- The balloons ----

UITransBalloonText* CGameMode::NoticeBalloon(NoticeBalloonSlot& slot, std::uint32_t& stamp) {
  stamp = plat::TimeGetTime();
  if (*slot) return *slot;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return nullptr;
  auto* balloon = new CNoticeBalloonWnd(slot);
  balloon->Create(kNoticeBalloonSide, kNoticeBalloonSide);
  windows->AddWindowAtBottom(balloon);
  *slot = balloon;
  return balloon;
}

void CGameMode::PlaceNoticeBalloon(UITransBalloonText& balloon, int y) const {
  balloon.Move((UiScreenWidth() - 640) / 2 - balloon.Width() / 2 + 320, y);
}

void CGameMode::FillNoticeBalloon(UITransBalloonText& balloon, const std::string& line,
                                  std::uint32_t colour) {
  std::vector<std::string> pieces;
  SplitTextByLength(line.c_str(), pieces, kNoticePieceBytes);
  if (pieces.empty()) pieces.emplace_back();
  balloon.SetLinesAndColor(pieces, colour);
}

int CGameMode::BroadcastBalloonY() const {
  const UITransBalloonText* announcement = *m_noticeBalloon2;
  return announcement ? announcement->Y() + announcement->Height() + kNoticeBalloonGap : kNoticeBalloonTop;
}

void CGameMode::ShowAnnouncement(const std::string& line, std::uint32_t colour) {
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon2, m_noticeBalloon2Time);
  if (!balloon) return;
  FillNoticeBalloon(*balloon, line, colour);
  PlaceNoticeBalloon(*balloon, kNoticeBalloonTop);
  if (UITransBalloonText* broadcast = *m_noticeBalloon1) broadcast->Move(broadcast->X(), BroadcastBalloonY());
}

void CGameMode::ShowBroadcastBalloon(const std::string& line, std::uint32_t colour) {
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon1, m_noticeBalloon1Time);
  if (!balloon) return;
  FillNoticeBalloon(*balloon, line, colour);
  PlaceNoticeBalloon(*balloon, BroadcastBalloonY());
}

void CGameMode::SetNoticeBalloonText(const std::string& text, std::uint32_t colour,
                                     std::optional<int> lineWidth) {
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon1, m_noticeBalloon1Time);
  if (!balloon) return;
  balloon->SetTextColor(colour);
  balloon->SetText(text.c_str(), kNoticePieceBytes);
  if (lineWidth) balloon->SetLineWidth(static_cast<std::int16_t>(*lineWidth));
  PlaceNoticeBalloon(*balloon, kNoticeBalloonTop);
}

// ---- The packets ----

void CGameMode::OnBroadcast(const PacketView& packet) {
  const std::string text = packet.Text(4, std::min(kBroadcastTextMax, std::max(0, packet.Length() - 4)));
  std::string prefix = text.substr(0, 4);
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::uint32_t colour = kBroadcastColour;
  int kind = kChatLineEveryTab;
  std::string speaker;
  bool announcement = true;
  std::string line;
  if (prefix == "tool") {
    colour = TextColour(text, 4);
    line = From(text, 10);
  } else if (prefix == "micc") {
    speaker = text.substr(std::min<std::size_t>(4, text.size()), 24);
    colour = TextColour(text, 28);
    line = From(text, 34);
    kind = kChatLineSystem;
    announcement = false;
  } else if (prefix == "ssss") {
    line = From(text, 4);
    kind = kChatLineBroadcast;
    announcement = false;
  } else if (SpeakerLine(text, line)) {
    announcement = false;
  } else {
    line = text;
  }
  if (line.find("is crying like") != std::string::npos) colour = kCryingColour;
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
  WriteChatLine(line, colour, kind, speaker.empty() ? nullptr : speaker.c_str());
  if (announcement)
    ShowAnnouncement(line, colour);
  else
    ShowBroadcastBalloon(line, colour);
}

void CGameMode::OnColouredBroadcast(const PacketView& packet) {
  const std::string text =
      packet.Text(16, std::min(kColouredBroadcastTextMax, std::max(0, packet.Length() - 16)));
  std::string line;
  if (!SpeakerLine(text, line)) line = text;
  // The packet's colour is 0x00RRGGBB; balloons and chat lines take 0x00BBGGRR.
  const std::uint32_t rgb = packet.U32(4);
  const std::uint32_t colour = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  // The balloon takes a width below 1 as its own default: no line is ever wrapped at 0 bytes.
  SetNoticeBalloonText(line, colour, packet.I16(10));
  ShowChatLine(line, colour, kChatLineEveryTab);
}

void CGameMode::OnItemAnnouncement(const PacketView& packet) {
  const int form = packet.U8(4);
  const int nameLength = packet.U8(7);
  // A name or source that reaches past the packet's end writes nothing.
  if (8 + nameLength > packet.Length()) return;
  const std::string name = packet.Text(8, nameLength);
  InventoryItem item;
  item.SetItemId(packet.U16(5));
  const std::string itemName = item.GetDisplayName();
  std::string line;
  if (form == 2) {
    line = FormatMessageText(kTextItemObtainedPlain, {name, itemName});
  } else {
    std::string source;
    if (form == 0) {
      InventoryItem sourceItem;
      sourceItem.SetItemId(packet.U16(9 + nameLength));
      source = sourceItem.GetDisplayName();
    } else if (form == 1) {
      const int sourceLength = packet.U8(8 + nameLength);
      if (9 + nameLength + sourceLength > packet.Length()) return;
      source = packet.Text(9 + nameLength, sourceLength);
    }
    line = FormatMessageText(kTextItemObtained, {name, source, itemName});
  }
  WriteChatLine(line, kItemAnnouncementColour, kChatLineSystem);
  SetNoticeBalloonText(line, kItemBalloonColour);
}

// ---- Install ----

void InstallBroadcastHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x009A, GameHandler<&CGameMode::OnBroadcast>},
      {0x01C3, GameHandler<&CGameMode::OnColouredBroadcast>},
      {0x07FD, GameHandler<&CGameMode::OnItemAnnouncement>},
  };
  InstallGameHandlers(kEntries);
}
