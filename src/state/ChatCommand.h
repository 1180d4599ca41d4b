#pragma once
// The chat command table: slash words and the command ids they stand for. A word is a constant text of
// the program or the text a message of the message table had when the table was built; the ids are
// the game mode's command numbers (0 ordinary chat, 3 an unrecognised command).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using ChatCommandId = std::int32_t;
enum : ChatCommandId { kChatCommandChat = 0, kChatCommandUnknown = 3 };

// The three argument texts the parser fills.
using ChatCommandArgs = std::array<std::string, 3>;

// One entry of the sorted command table; the text lives as long as the table.
struct ChatCommandEntry {
  const char* text;
  ChatCommandId id;
};

// One built-in row: a word, or (text null) the number of the message whose text is the word.
struct ChatCommandRow {
  const char* text;
  int message;
  ChatCommandId id;
};

// The built-in rows in the order they go into the table (the command words of the three keyboard
// layouts and the message-based emotion words).
const ChatCommandRow* ChatCommandRows(std::size_t& count);

// The command list window's lists: the shortcut commands (word, id), the windows (label, hotkey
// letter) with the labels of service type 12 (code page 1252 bytes), and the key texts.
struct CommandListWindowRow {
  const char* label;
  const char* label1252;
  char key;
  const char* keyText;
};
const ChatCommandEntry* CommandListShortcutRows(std::size_t& count);
const CommandListWindowRow* CommandListWindowRows(std::size_t& count);
