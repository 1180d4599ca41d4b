#pragma once
// The mail windows as the game and login modes ask for them: the mail operations of IGroupDWindowsLink
// (state/GroupDWindowsLink.h), which the application's link passes on to these functions; and what the
// mail windows share: the folder of their bitmaps and the requests they send themselves. Main thread
// only; an operation of a window that is not open does nothing.
#include <cstdint>
#include <string>
#include <vector>

class GameRequest;
class UIWindow;
struct InventoryItem;

namespace mailwnd {

// A bitmap name under the mail windows' folder ("basic_interface\\tarvosystem\\renewal\\").
std::string Folder(const std::string& name);
// Sends a request at the packet-length table's length of its id: through the game mode's connection
// while a game mode runs (none while a replay plays back), else through the program's connection.
void SendRequest(GameRequest& request);
// A refusal: the message text as one chat line in the mail windows' colour.
void ChatLine(int text);

// The attachment row of the compose and reading windows: five slots from (30, 309), 34 pixels apart,
// icons 24 pixels wide. The attachment under a window point, with the slot walked to in `slot` (the
// list's length between icons); a cleared item outside the row or between icons.
InventoryItem AttachmentAt(const std::vector<InventoryItem>& items, int x, int y, int& slot);
// The name balloon of an attachment above its slot, and its description window.
void ShowAttachmentName(UIWindow& window, const InventoryItem& item, int slot);
void DescribeAttachment(UIWindow& window, const InventoryItem& item);

// The list (263) takes the list the server sent: its buttons enabled again, shown from page 0.
void RebuildInbox();
// The list takes a further page of its box: its buttons enabled again, its next page shown.
void NextInboxPage();
// The list redraws what its box now holds.
void UpdateInbox();
// The reading window (265) opens and fills itself from the mail being read.
void OpenContents();
// The server answered the reading window's request for the items, or for the money: its button works
// again.
void EndItemsRequest();
void EndMoneyRequest();
// The server handed over the reading window's items (flag 4) or money (flag 2): that receive button
// goes, whatever else the mail still holds.
void AttachmentReceived(std::uint8_t flag);
// The compose window (264): the recipient box's text, and the recipient the server found.
void SetRecipient(const std::string& name);
void ShowRecipient(std::uint32_t characterId, const std::string& level, const std::string& job,
                   const std::string& idCode, const std::string& name);

// The mail windows (262 to 265) and the translucent menu (291) registered with the window factory;
// and taken out again.
void RegisterMailWindows();
void UnregisterMailWindows();

}  // namespace mailwnd
