#pragma once
// What the party booking windows share: the wanted-job codes (1 to 4 general roles, 5 to 63 jobs) in
// their eight groups and their names, the region and map lists the booking scripts give, the level
// field's check, the drop-down that tells its window when it opens its list, the windows' placement and
// the sending of the booking requests.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIComboBoxDefWnd.h"

class UIWindow;
struct WindowInfoRecord;

namespace booking {

constexpr int kJobGroupCount = 8;
struct JobGroup {
  int first;
  int size;
};
// Group g (0-based) holds the codes first .. first + size - 1.
constexpr JobGroup kJobGroups[kJobGroupCount] = {{1, 4},  {5, 6},  {11, 13}, {24, 6},
                                                 {30, 7}, {37, 6}, {43, 13}, {56, 8}};
constexpr int kTextFirstGroup = 1755;  // the group names, 1755 to 1762
constexpr int kMaxLevel = 150;
constexpr int kLevelChars = 5;
// The most script numbers a region or map walk asks for, and the run of failed calls that ends it.
constexpr int kScanLimit = 256;
constexpr int kScanFailureRun = 16;
// The job codes of a registration or a job change.
constexpr int kJobSlots = 6;

// The name of a job code: message 1711 + code for the general roles, 1624 + code for the jobs.
std::string JobName(int code);

// The regions the booking scripts name from a script number on ("queryRegionInfo"), each with its maps
// ("queryMapInfo": the name and the last three numbers packed into one value), in the scripts' order.
struct RegionTable {
  std::vector<std::string> regions;
  std::vector<std::vector<std::pair<std::string, std::uint32_t>>> maps;  // by region index
};
RegionTable ReadRegions(int firstScriptRegion);

// The level field's text as a number; false when a character is not a digit 0 to 9. An empty text is
// 0; a long run of digits saturates (it is refused as too high anyway).
bool ParseLevel(const std::string& text, int& level);

// The booking windows' drop-downs: plain drop-down controls, whose list window (26) hands the chosen row
// back to the control that opened it.
using BookingDropDown = UIComboBoxDefWnd;
BookingDropDown* AddDropDown(UIWindow* parent, int id, int x, int y, int width, int height);

// Places a booking window from its saved rectangle: an invalid record is first reset to the window's
// own place and size.
void AdoptRecord(UIWindow* window, WindowInfoRecord* record);
// x, y, width and height back into the record.
void StoreRecord(const UIWindow* window, WindowInfoRecord* record);
// Where the booking windows open: ScreenCenteredX(200), ScaleToScreenHeight(200).
int DefaultX();
int DefaultY();

// Sends a request through the game mode's connection (nothing outside the game mode or during a replay).
void SendRequest(const std::vector<std::uint8_t>& packet);
void Put16(std::vector<std::uint8_t>& packet, std::size_t at, int value);
void Put32(std::vector<std::uint8_t>& packet, std::size_t at, std::int32_t value);

}  // namespace booking
