#pragma once
// The numbered message table: every text the interface shows is asked for by number. Also the
// resolution of interface bitmap paths to a skin or a localised folder, the special-account test
// and the letter substitution of the Korean service's item texts.
#include <cstddef>
#include <string>
#include <vector>

constexpr int kMessageCount = 3831;  // message numbers 0 to 3830

// The interface bitmap folder "유저인터페이스\" in code page 949; its 15 bytes are what the skin
// and localised alternatives replace.
extern const char kUiFolder[];
constexpr std::size_t kUiFolderLength = 15;

// Fills the slots: the built-in table for service type 0 (when one is installed), otherwise the
// fields of "msgStringTable.txt". Slots without a text hold "NO MSG".
void LoadMessageTable();
// The text of message n; "NO MSG : n" outside 0 to 3830. In the multi-code-page mode a text is
// preceded by the language's code-page marker (not for "/" commands and "NO MSG").
const char* GetMessageText(int n);
// The slot's own text, without the marker ("NO MSG" outside the range).
const char* GetRawMessageText(int n);

// The built-in table of the Korean service: `count` texts for numbers 0 upwards (the pointers must
// live for the whole run). Without one, service type 0 reads "msgStringTable.txt" as well.
void SetBuiltinMessageTable(const char* const* texts, std::size_t count);
// Empties the slots and the prefixed-message cache (tests, and a new start-up).
void ResetMessageTable();

// The path to use for an interface bitmap path: the selected skin's copy in the game mode, a
// localised copy for the services other than Korea, else the path itself.
const char* ResolveUiResourcePath(const char* path);

bool IsSpecialAccount(unsigned accountId);

// Swaps the letters of a text in place (an involution: applying it twice restores the text) for the
// Korean service; other services leave the text alone.
char* MirrorLetters(char* text);

// The fields of a "#"-separated text table in file order: a field runs from the start of its line
// or the previous "#" to the next "#"; fields that begin with "//" are left out.
std::vector<std::string> SplitTextTableFields(const char* data, std::size_t size);
