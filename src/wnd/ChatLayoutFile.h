#pragma once
// The chat layout file "SaveData\ChatWndInfo_U.lua": the chat tabs and the CanDragWnd switch as a Lua
// chunk that the client state runs at the next start (a companion script hands every ChatSubWnd_N table
// back to SetSubChatWndList and SetSubChatWndOption). CR LF lines:
//   CanDragWnd = 1
//   ChatSubWnd_1 = {            docked tabs first, then the detached ones, N counting on from 1
//   	XPos = 0, YPos = 0, Width = 0, Height = 0,          (a detached tab: its window's place and size)
//   	TabState = "On", TabName = [[General]],             (detached: "Off" and TabName = "name")
//   	option1 = 1, ... option20 = 0,
//   }
// A name that its quoting cannot hold as it stands (one with "]]" or "[[" or ending in "]" for the long
// brackets, one with a double quote or a backslash for the quotes, one with control bytes for either)
// is written as an escaped quoted string, so that the chunk always runs and gives the name back.
#include <string>

#include "wnd/ChatTabs.h"

inline constexpr const char* kChatLayoutFile = "SaveData\\ChatWndInfo_U.lua";

// The file's text for these lists.
std::string FormatChatLayout(bool canDragWnd, const ChatTabMap& docked, const ChatTabMap& detached);
// A tab name as a Lua string literal: [[name]] (docked) or "name" (detached) when that holds it, else
// the escaped quoted form.
std::string ChatLayoutNameLiteral(const std::string& name, bool docked);
// Writes the file anew from the current lists (the chat window's destruction); false when it could
// not be written (the file error box has shown the name).
bool SaveChatLayout();
