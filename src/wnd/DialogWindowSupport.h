#pragma once
// What the NPC dialogue windows, the accept prompts, the trade window and the choice lists share: the
// refusal while the mail compose window is open, the time stamp that keeps a second "next" or OK
// within 300 ms from counting, the placement record they keep (message 34), the state records of a
// replay snapshot (texts copied into a 260-byte buffer), and the game mode they answer.
#include <cstdint>
#include <string>
#include <vector>

class CGameMode;
class UIWindow;
struct WindowInfoRecord;

namespace dialogwnd {

// A text of a state record is used up to this many bytes (a 260-byte buffer with its zero).
constexpr std::size_t kRecordTextMax = 259;

// While the mail compose window (264) is open: the chat shows message text 2730 and the caller does
// nothing else (true).
bool RefusedWhileMailOpen();

// The dialogue and menu windows' shared stamp: true (and the time stamped) when at least 300 ms passed
// since the last click it let through; a clock that wraps counts by the signed difference.
bool TakeClickStamp();
// Forgets the stamp (tests).
void ResetClickStamp();

// Message 34: keeps the record (reset to the default rectangle when it is not width x height on the
// screen) and moves the window to its x and y. A value of 0 keeps nothing.
void KeepInfoRecord(UIWindow& window, WindowInfoRecord*& keep, std::int64_t value, int width, int height,
                    int defaultX, int defaultY);

// Closes a window through the window manager.
void CloseWindow(int id);
// Makes (or finds) a window through the window manager.
UIWindow* OpenWindow(int id);
bool IsWindowOpen(int id);

// The current mode when it is the game mode.
CGameMode* GameMode();
// Whether a replay is played back (any playback state), and whether it is playing (state 7).
bool PlayingBack();
bool ReplayPlaying();

// State records: an empty one, one holding a text's bytes, a 32-bit or 16-bit number.
void AppendRecord(std::vector<std::uint8_t>& out, std::uint16_t id);
void AppendTextRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const std::string& text);
void AppendNumberRecord(std::vector<std::uint8_t>& out, std::uint16_t id, std::int64_t value, int bytes);
// A record's text, at most 259 bytes, up to its first zero.
std::string RecordText(const std::uint8_t* data, std::uint32_t length);
// A record's little-endian number of up to four bytes (sign taken from the last byte read when
// asked).
std::int32_t RecordNumber(const std::uint8_t* data, std::uint32_t length, bool isSigned = false);

// A window made by the class: created at width x height and placed at (ScreenCenteredX(x640),
// ScaleToScreenHeight(y480)) where the window manager's rule of the id leaves the size or the place to
// the class.
UIWindow* MakeSized(UIWindow* window, int id, int width, int height, int x640, int y480);

}  // namespace dialogwnd
