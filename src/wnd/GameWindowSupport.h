#pragma once
// What the game windows of this folder share: buttons built from interface bitmaps, the current mode's
// message slot, the click sound, the modal message box with the game's caption, message texts used as
// formats, and the chat lines of the main chat window.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/TextTemplate.h"

class UIBitmapButton;
class UIWindow;

namespace gamewnd {

constexpr int kTextCaption = 3574;
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

// base + ".bmp", "_a.bmp", "_b.bmp" under the interface folder (normal, hover, pressed); sized to the
// largest bitmap, placed, given the id and added to the parent.
UIBitmapButton* AddButton(UIWindow* parent, const std::string& base, int id, int x, int y);
// The same with three whole names (each + ".bmp").
UIBitmapButton* AddButton3(UIWindow* parent, const std::string& normal, const std::string& hover,
                           const std::string& pressed, int id, int x, int y);

// The current mode's message slot; 0 while no mode runs.
std::int64_t SendToMode(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                        std::int64_t v4 = 0);
// "버튼소리.wav" at (0, 0, 0), distances 250 and 40, factor 1.0.
void PlayButtonSound();
// The modal message box (caption 3574, 280 x 120); answers its button (169, 172, 173 ...).
int RunBox(const std::string& text, int kind);
// Deletes the open window of the id, or makes it when none was open (how a window toggles another).
void ToggleWindow(int id);
// A line to the main chat window (manager kind 1) after showing it (kind 3).
void ShowChatLine(const char* text, std::uint32_t colour);

// A message text used as a format with the declared arguments (a text with other conversions stands
// as it is), cut between characters to at most maxBytes bytes.
std::string FormatText(int textNumber, std::string_view declared, std::initializer_list<TemplateArg> args,
                       std::size_t maxBytes = 511);
// A text field that may lack its terminator, as a string of at most size bytes.
std::string FieldText(const char* field, std::size_t size);
// The text cut between characters to at most maxBytes bytes.
std::string CutText(const std::string& text, std::size_t maxBytes);
// "a / b": a value and its limit.
std::string Pair(int a, int b);
// A log file's name made of a text from outside (a tab's or a partner's name): the characters file
// names cannot hold and the control bytes become "_".
std::string LogFileNameOf(const std::string& text);

// Texts carried in message values.
inline const char* TextOf(std::int64_t v) {
  return reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
}
inline std::int64_t ValueOf(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

}  // namespace gamewnd
