#pragma once
// The chat tabs the chat windows share. A tab is a ChatTabRecord: its name, twenty filter flags (flag k
// lets lines of chat kind k in) and, for a detached tab, the place and size of its window. The tabs
// docked in the chat window are ChatTabList (the layout's "On" tabs), the detached ones ChatSubWndList;
// the layout scripts fill both at start-up (SetSubChatWndList, SetSubChatWndOption) and only the chat
// windows change them afterwards. Keys always run 0 to n-1 in order, and both lists together hold at
// most 10 records. CanDragWnd (the client state's switch, 1 when the layout set it) lets tabs be
// detached and detached windows be moved, resized and renamed.
#include <cstdint>
#include <map>

#include "core/ScriptFunctions.h"

// name, options[20] (the filter flags), values[4] (x, y, width, height).
using ChatTabRecord = SubChatWndDefinition;
using ChatTabMap = std::map<int, ChatTabRecord>;

constexpr int kChatFilterCount = 20;
constexpr int kMaxChatTabs = ScriptDataLists::kMaxChatDefinitions;
// Chat kinds: lines of kind 20 reach every tab, as do red lines (0x0000FF) of kind 0.
constexpr int kChatKindSystem = 0;
constexpr int kChatKindEveryTab = 20;
constexpr std::uint32_t kChatEveryTabColour = 0x0000FF;
// The places of a detached tab's values.
enum : int { kChatTabX = 0, kChatTabY = 1, kChatTabWidth = 2, kChatTabHeight = 3 };

ChatTabMap& ChatTabList();
ChatTabMap& ChatSubWndList();
// Records in both lists.
int ChatTabTotal();

// The record of a key, or null.
ChatTabRecord* FindChatTab(ChatTabMap& list, int key);
// Appends a record under the next key (the list's size); answers the key.
int AppendChatTab(ChatTabMap& list, ChatTabRecord record);
// Removes the record of a key and renumbers the others; false when there was none.
bool RemoveChatTab(ChatTabMap& list, int key);
// Keys 0 to n-1 again, in the order the records stand.
void RenumberChatTabs(ChatTabMap& list);

// Whether a line of that kind and colour goes to every tab whatever its flags.
bool ChatLineForEveryTab(int kind, std::uint32_t colour);
// Whether a tab shows a line of that kind and colour.
bool ChatTabShows(const ChatTabRecord& record, int kind, std::uint32_t colour);

bool CanDragWnd();
void SetCanDragWnd(bool on);
