#pragma once
// What the game mode asks of the windows of group C beyond making and messaging them by id through the
// window manager: the storage window's title and the buying-store set-up window's buy list. The windows
// install their object when they are built; until then the application's stand-in answers, and with nothing
// installed every call does nothing. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

class IGroupCWindowsLink {
 public:
  virtual ~IGroupCWindowsLink() = default;
  // The title control of the open storage window (33) shows the text, cut with an ellipsis when it
  // is wider than the control.
  virtual void SetStorageTitle(const std::string& title);
  // The buying-store set-up window (174) writes its buy list into the chat (BuyListChatLines).
  virtual void PrintBuyList();
};

// The lines of the buy list as the set-up window writes them: the banner in 0x96FFFF, then one line
// an entry of the client state's set-up list (name, count, price each); a price above 99,990,000 reads
// "99,990,000" and a count above 9,999 reads "9,999".
struct BuyListLine {
  std::string text;
  std::uint32_t colour = 0;
};
std::vector<BuyListLine> BuyListChatLines();

// The link in use; SetGroupCWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupCWindowsLink& GroupCWindowsLink();
void SetGroupCWindowsLink(IGroupCWindowsLink* link);
