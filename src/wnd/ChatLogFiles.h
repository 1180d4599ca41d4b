#pragma once
// The chat logs: on request (the window manager's message kind 6, a chat command) the history of every
// chat tab, docked or detached, goes into a new text file "Chat\Chat_<tab name>.txt" under the working
// folder, or "Chat\Chat_<tab name>_001.txt" and so on when that name is taken: the display lines as
// shown, oldest first, each ended by CR LF. Every saved file is reported in the chat with its full
// path. Files are never appended to nor overwritten.
//
// A tab name comes from the layout file or the player: in the file name the characters a file name
// cannot hold (\ / : * ? " < > |) and control bytes become "_", and the name is cut to 100 bytes, so
// that a log never lands outside the "Chat" folder.
#include <string>

class UIListBox;

inline constexpr const char* kChatLogFolder = "Chat";
constexpr int kMaxChatLogCounter = 999;
constexpr std::size_t kMaxChatLogNameBytes = 100;

// The file-name part of a tab name.
std::string ChatLogSafeName(const std::string& tabName);
// "Chat\Chat_<name>.txt" (counter 0) or "Chat\Chat_<name>_<counter as 3 digits>.txt".
std::string ChatLogPath(const std::string& tabName, int counter);
// Writes the box's display lines into a new file of that path; false when the file exists or cannot
// be written.
bool WriteChatLog(const std::string& path, const UIListBox& box);
// Saves a box under the first free name of the tab and reports the file in the chat window (shown,
// the full path and " is Saved." in green); false when nothing was written (no free name up to 999,
// or the file could not be made).
bool SaveChatTabLog(const std::string& tabName, const UIListBox& box);
