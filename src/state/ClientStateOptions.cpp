// The options file "SaveData\OptionInfo.lua": Lua assignments to the table OptionInfoList, run with
// the other data scripts at start-up. LoadOptions reads each option back through the script function
// l_GetOptionValue and puts it where the program reads it; SaveOptions writes the chat commands'
// switches (CmdOnOffList) and the 29 option lines at exit, after the lines of the file that are not its
// own. A file that fails to run is set aside as "OptionInfo.lua.bad", so the next save starts afresh.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "core/MainWindow.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Window.h"
#include "render/Texture.h"
#include "res/SpriteHalvingSwitches.h"
#include "state/ClientState.h"
#include "state/StateText.h"
#include "ui/SkinMgr.h"

namespace {

constexpr const char* kOptionFile = "SaveData\\OptionInfo.lua";
constexpr const char* kOptionBadFile = "SaveData\\OptionInfo.lua.bad";
constexpr const char* kOptionFolder = "SaveData";
// A file the scripts could not write starts with this line, so that it runs without them.
constexpr const char* kTableLine = "OptionInfoList = OptionInfoList or {}\r\n";
// The chat commands' switches: the table, then one assignment a switch.
constexpr const char* kCmdTableLine = "CmdOnOffList = CmdOnOffList or {}\r\n";
constexpr const char* kCmdLinePrefix = "CmdOnOffList[\"";
// More switches than the chat commands have are not read back.
constexpr std::size_t kMaxCmdOnOffEntries = 256;
// The display sizes an options file may ask for; any other gives 640 x 480.
constexpr int kMinScreenSide = 320;
constexpr int kMaxScreenSide = 8192;
// A formatted line has room for 199 characters.
constexpr std::size_t kMaxLineLength = 199;

// Camera limits.
constexpr float kMinDistance = 230.0f;
constexpr float kMaxIndoorDistance = 300.0f, kMaxOutdoorDistance = 400.0f;
constexpr float kMinIndoorLatitude = -55.0f, kMaxIndoorLatitude = -35.0f;
constexpr float kMinOutdoorLatitude = -65.0f, kMaxOutdoorLatitude = -25.0f;

// The keys of the 29 lines, in the order they are written.
const char* const kSavedKeys[] = {"Trilinear",
                                  "Bgm_Volume",
                                  "Effect_Volume",
                                  "AutoOpen1to1Window",
                                  "AutoOpen1to1Window_Friend",
                                  "PlaySound_Open1to1Window",
                                  "Outdoor_ViewLatitude",
                                  "Outdoor_ViewDistance",
                                  "Indoor_ViewLatitude",
                                  "Indoor_ViewDistance",
                                  "SkinName",
                                  "ChannelCopID",
                                  "Window_XPos",
                                  "Window_YPos",
                                  "Simplicity_SkillList",
                                  "Show_SkillDescript",
                                  "ChangeChatMode",
                                  "LockMouse",
                                  "ShowBattleFieldIcon",
                                  "MouseExclusive",
                                  "ISFULLSCREENMODE",
                                  "WIDTH",
                                  "HEIGHT",
                                  "BITPERPIXEL",
                                  "DEVICECNT",
                                  "MODECNT",
                                  "SPRITEMODE",
                                  "TEXTUREMODE",
                                  "bLockItemDropFromItemWnd"};
static_assert(sizeof kSavedKeys / sizeof kSavedKeys[0] == 29, "the options file holds 29 option lines");

std::uint8_t Flag(int value) {
  return value != 0 ? 1 : 0;
}

// The sound manager's volume range.
int ClampVolume(int v) {
  return v < 0 ? 0 : v > 127 ? 127 : v;
}

void ClampLatitude(float& v, float low, float high) {
  if (v < low)
    v = low;
  else if (v > high)
    v = high;
}

void ClampDistance(float& v, float high) {
  if (v < kMinDistance) v = kMinDistance;
  if (v > high) v = high;
}

int TextureDivisorOf(int mode) {
  return mode == 0 ? 4 : mode == 1 ? 2 : 1;
}

std::string LinePrefix(const char* key) {
  return std::string("OptionInfoList[\"") + key + "\"] = ";
}

// One byte as Lua reads it back inside a double-quoted string.
std::string EscapeByte(unsigned char c) {
  switch (c) {
    case '\\':
      return "\\\\";
    case '"':
      return "\\\"";
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "\\%03u", static_cast<unsigned>(c));
    return digits;
  }
  return std::string(1, static_cast<char>(c));
}

// Whether a line of the file is one of the lines an earlier save wrote: the 29 option lines and the
// chat commands' switches.
bool IsSavedOptionLine(const std::string& line) {
  if (line.compare(0, std::strlen(kCmdLinePrefix), kCmdLinePrefix) == 0) return true;
  std::string bare = line;
  while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
  if (bare + "\r\n" == kCmdTableLine) return true;
  for (const char* key : kSavedKeys) {
    const std::string prefix = LinePrefix(key);
    if (line.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

// The file's lines without the option lines of an earlier save, byte for byte, ending in a line end.
std::string KeptLines(const std::vector<std::uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    if (!IsSavedOptionLine(line)) kept += line;
    start = end;
  }
  if (!kept.empty() && kept.back() != '\n') kept += "\r\n";
  return kept;
}

// Writes the file in one step (a failure leaves the old file whole), making the folder when missing.
bool ReplaceOptionFile(const std::string& content) {
  if (!plat::IsFolder(kOptionFolder)) plat::CreateFolder(kOptionFolder);
  return plat::WriteWholeFileReplacing(kOptionFile, content.data(), content.size());
}

}  // namespace

// ---- Option values ----

int CClientState::GetLuaOptionValue(const std::string& key, int defaultValue) const {
  int value = -1;
  if (m_luaHost) m_luaHost->CallFunction("l_GetOptionValue", "s>d", key, &value);
  return value == -1 ? defaultValue : value;
}

float CClientState::GetLuaOptionFloat(const std::string& key, float defaultValue) const {
  double value = -1.0;
  if (m_luaHost) m_luaHost->CallFunction("l_GetOptionValue", "s>l", key, &value);
  // A value a float cannot hold (infinite, not a number) counts as unset too.
  if (value == -1.0 || !std::isfinite(static_cast<float>(value))) return defaultValue;
  return static_cast<float>(value);
}

std::string CClientState::GetLuaOptionString(const std::string& key, const std::string& defaultValue) const {
  std::optional<std::string> value = std::string("-1");
  if (m_luaHost) m_luaHost->CallFunction("l_GetOptionValue", "s>s", key, &value);
  if (!value || *value == "-1") return defaultValue;
  return *value;
}

void CClientState::SetAsideBrokenOptionFile() {
  // Its lines would be copied into every later save, and it would fail at every start.
  if (!plat::Exists(kOptionFile)) return;
  if (plat::ReplaceFile(kOptionFile, kOptionBadFile))
    Trace("options file set aside as SaveData\\OptionInfo.lua.bad: it failed to run");
  else
    Trace("options file failed to run and could not be set aside");
}

void CClientState::LoadOptions() {
  Trace("options loaded");
  // The option script applies the chat commands' saved switches; without it they are applied here.
  if (m_luaHost && !m_luaHost->CallFunction("SetCmdOnOffList", "")) {
    for (const auto& [name, value] : m_luaHost->GetTextKeyedNumbers("CmdOnOffList", kMaxCmdOnOffEntries))
      SetCmdOnOffValue(name, value);
  }

  // On or off: the detail window's check box holds 0 or 1, and another number would read as a change.
  g_setupRegistry.trilinearFilter = Flag(GetLuaOptionValue("Trilinear", 0));
  // The display device sets its filtering from the renderer's copy when it is made, after this.
  TrilinearFilterOption = g_setupRegistry.trilinearFilter != 0 ? 1 : 0;

  // The music first: the stream takes the value, and the music setting what the stream holds now.
  m_effectVolume = ClampVolume(GetLuaOptionValue("Effect_Volume", 100));
  m_bgmVolume = ClampVolume(GetLuaOptionValue("Bgm_Volume", 100));
  if (CSoundMgr* sound = GetSoundMgr()) {
    sound->SetStreamVolume(m_bgmVolume);
    sound->SetBgmVolume(sound->GetStreamVolume());
    sound->SetEffectVolume(m_effectVolume);
    sound->Set3dEffectVolume(m_effectVolume);
  }

  m_isShowWhisperWnd = GetLuaOptionValue("AutoOpen1to1Window", 1);
  m_isShowWhisperWnd_Friend = GetLuaOptionValue("AutoOpen1to1Window_Friend", 1);
  m_isPlayWhisperOpenSound = GetLuaOptionValue("PlaySound_Open1to1Window", 1);
  m_isSimpleSkillWnd = GetLuaOptionValue("Simplicity_SkillList", 0);
  m_bShowSkillDescript = GetLuaOptionValue("Show_SkillDescript", 0);

  g_changeChatMode = Flag(GetLuaOptionValue("ChangeChatMode", 1));
  m_bLockMouse = Flag(GetLuaOptionValue("LockMouse", 0));
  m_messengerLock = m_bLockMouse;  // the messenger's lock starts as it was left
  m_channelCopId = GetLuaOptionValue("ChannelCopID", 0);

  m_outdoorViewLatitude = GetLuaOptionFloat("Outdoor_ViewLatitude", -45.0f);
  m_outdoorViewDistance = GetLuaOptionFloat("Outdoor_ViewDistance", 300.0f);
  m_indoorViewLatitude = GetLuaOptionFloat("Indoor_ViewLatitude", -45.0f);
  m_indoorViewDistance = GetLuaOptionFloat("Indoor_ViewDistance", 300.0f);
  ClampLatitude(m_indoorViewLatitude, kMinIndoorLatitude, kMaxIndoorLatitude);
  ClampDistance(m_indoorViewDistance, kMaxIndoorDistance);
  ClampLatitude(m_outdoorViewLatitude, kMinOutdoorLatitude, kMaxOutdoorLatitude);
  ClampDistance(m_outdoorViewDistance, kMaxOutdoorDistance);

  GetSkinMgr().SetSkinName(GetLuaOptionString("SkinName", CSkinMgr::kBasicSkinName));

  SetSkillSnapState(0);  // no skill in use yet

  m_bShowBattleFieldIcon = Flag(GetLuaOptionValue("ShowBattleFieldIcon", 1));
  m_mouseExclusive = Flag(GetLuaOptionValue("MouseExclusive", 1));
  g_mainWindow.mouseExclusive = m_mouseExclusive != 0;
  m_isFullScreenMode = GetLuaOptionValue("ISFULLSCREENMODE", 0);
  m_screenWidth = GetLuaOptionValue("WIDTH", 640);
  m_screenHeight = GetLuaOptionValue("HEIGHT", 480);
  // A size no display can have (0, below, or beyond any screen and the surfaces it would need) gives
  // the smallest display; the save writes that back.
  if (m_screenWidth < kMinScreenSide || m_screenWidth > kMaxScreenSide || m_screenHeight < kMinScreenSide ||
      m_screenHeight > kMaxScreenSide) {
    if (m_screenWidth != 0 && m_screenHeight != 0)
      Trace("options: display size " + std::to_string(m_screenWidth) + " x " +
            std::to_string(m_screenHeight) + " refused, 640 x 480 used");
    m_screenWidth = 640;
    m_screenHeight = 480;
  }
  if (m_isFullScreenMode == 0) {
    g_mainWindow.clientWidth = m_screenWidth;
    g_mainWindow.clientHeight = m_screenHeight;
  }

  m_bitPerPixel = GetLuaOptionValue("BITPERPIXEL", 16);
  if (m_bitPerPixel != 16 && m_bitPerPixel != 32) m_bitPerPixel = 16;
  m_deviceCnt = GetLuaOptionValue("DEVICECNT", 0);
  m_modeCnt = GetLuaOptionValue("MODECNT", 0);

  m_spriteMode = GetLuaOptionValue("SPRITEMODE", 2);
  GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(m_spriteMode);
  m_textureMode = GetLuaOptionValue("TEXTUREMODE", 2);
  TextureQualityDivisor = TextureDivisorOf(m_textureMode);

  m_bLockItemDropFromItemWnd = Flag(GetLuaOptionValue("bLockItemDropFromItemWnd", 0));

  // Read by the main window when it is made; kept here for a save without a window.
  m_windowXPos = GetLuaOptionValue("Window_XPos", -1);
  m_windowYPos = GetLuaOptionValue("Window_YPos", -1);
}

// ---- Saving ----

void CClientState::WriteOptionInt(std::string& file, const char* key, std::int32_t value) {
  file += LinePrefix(key) + std::to_string(value) + "\r\n";
}

void CClientState::WriteOptionFloat(std::string& file, const char* key, float value) {
  char digits[128];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, static_cast<double>(value), std::chars_format::fixed, 6);
  file +=
      LinePrefix(key) + (r.ec == std::errc() ? std::string(digits, r.ptr) : std::string("0.000000")) + "\r\n";
}

void CClientState::WriteOptionString(std::string& file, const char* key, const std::string& value) {
  const std::string prefix = LinePrefix(key) + "\"";
  const std::string suffix = "\"\r\n";
  const std::size_t fixed = prefix.size() + suffix.size() - 2;  // the line end is no character of it
  const std::size_t room = fixed < kMaxLineLength ? kMaxLineLength - fixed : 0;
  std::string escaped;
  // Whole characters only: a double-byte character is never cut in two.
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t length = DbcsCharLength(value.data() + i, value.size() - i);
    std::string piece;
    for (std::size_t k = 0; k < length; ++k) piece += EscapeByte(static_cast<unsigned char>(value[i + k]));
    if (escaped.size() + piece.size() > room) break;
    escaped += piece;
    i += length;
  }
  file += prefix + escaped + suffix;
}

std::string CClientState::FormatOptionLines() const {
  const CSoundMgr* sound = GetSoundMgr();
  int windowX = m_windowXPos, windowY = m_windowYPos;
  if (g_mainWindow.window != 0) plat::WindowPort().GetWindowPosition(g_mainWindow.window, windowX, windowY);

  std::string s;
  WriteOptionInt(s, "Trilinear", g_setupRegistry.trilinearFilter);
  WriteOptionInt(s, "Bgm_Volume", sound ? sound->GetBgmVolume() : m_bgmVolume);
  WriteOptionInt(s, "Effect_Volume", sound ? sound->GetEffectVolume() : m_effectVolume);
  WriteOptionInt(s, "AutoOpen1to1Window", m_isShowWhisperWnd);
  WriteOptionInt(s, "AutoOpen1to1Window_Friend", m_isShowWhisperWnd_Friend);
  WriteOptionInt(s, "PlaySound_Open1to1Window", m_isPlayWhisperOpenSound);
  WriteOptionFloat(s, "Outdoor_ViewLatitude", m_outdoorViewLatitude);
  WriteOptionFloat(s, "Outdoor_ViewDistance", m_outdoorViewDistance);
  WriteOptionFloat(s, "Indoor_ViewLatitude", m_indoorViewLatitude);
  WriteOptionFloat(s, "Indoor_ViewDistance", m_indoorViewDistance);
  WriteOptionString(s, "SkinName", GetSkinMgr().GetCurrentSkinName());
  WriteOptionInt(s, "ChannelCopID", m_channelCopId);
  WriteOptionInt(s, "Window_XPos", windowX);
  WriteOptionInt(s, "Window_YPos", windowY);
  WriteOptionInt(s, "Simplicity_SkillList", m_isSimpleSkillWnd);
  WriteOptionInt(s, "Show_SkillDescript", m_bShowSkillDescript);
  WriteOptionInt(s, "ChangeChatMode", Flag(g_changeChatMode));
  WriteOptionInt(s, "LockMouse", Flag(m_messengerLock));
  WriteOptionInt(s, "ShowBattleFieldIcon", Flag(m_bShowBattleFieldIcon));
  WriteOptionInt(s, "MouseExclusive", Flag(m_mouseExclusive));
  WriteOptionInt(s, "ISFULLSCREENMODE", m_isFullScreenMode);
  WriteOptionInt(s, "WIDTH", m_screenWidth);
  WriteOptionInt(s, "HEIGHT", m_screenHeight);
  WriteOptionInt(s, "BITPERPIXEL", m_bitPerPixel);
  WriteOptionInt(s, "DEVICECNT", m_deviceCnt);
  WriteOptionInt(s, "MODECNT", m_modeCnt);
  WriteOptionInt(s, "SPRITEMODE", m_spriteMode);
  WriteOptionInt(s, "TEXTUREMODE", m_textureMode);
  WriteOptionInt(s, "bLockItemDropFromItemWnd", Flag(m_bLockItemDropFromItemWnd));
  return s;
}

std::string CClientState::FormatCmdOnOffLines() const {
  if (m_cmdOnOffList.empty()) return std::string();
  std::string s = kCmdTableLine;
  // In the order of the names, so that a save of the same switches writes the same file.
  std::vector<const CmdOnOffEntry*> entries;
  for (const CmdOnOffEntry& e : m_cmdOnOffList) entries.push_back(&e);
  std::sort(entries.begin(), entries.end(),
            [](const CmdOnOffEntry* a, const CmdOnOffEntry* b) { return a->name < b->name; });
  for (const CmdOnOffEntry* entry : entries) {
    const CmdOnOffEntry& e = *entry;
    // The switch as it is now: the sound manager's switches go with the manager, so the variable is
    // looked up again; a switch without one has no value to save.
    const std::int32_t* variable = const_cast<CClientState*>(this)->CmdOnOffVariableOf(e.id);
    if (!variable) continue;
    std::string line = kCmdLinePrefix;
    for (char c : e.name) line += EscapeByte(static_cast<unsigned char>(c));
    line += "\"] = " + std::to_string(*variable);
    if (line.size() > kMaxLineLength) continue;  // no command is named so long
    s += line + "\r\n";
  }
  return s;
}

void CClientState::SaveOptions() {
  // Data scripts cannot write files, so the chat commands' switches are written here with the options
  // (the script's own save function is not called: it would need the file access scripts do not have).
  // A file that cannot be read is made anew, starting with the table the option lines fill. The lines
  // of an earlier save are never copied again.
  std::vector<std::uint8_t> bytes;
  const std::string head =
      plat::ReadWholeFile(kOptionFile, bytes) ? KeptLines(bytes) : std::string(kTableLine);
  // While a replay is loaded (the program ends during a playback) the switches hold the recorder's
  // values: the player's own are written.
  const PlayerSwitches shown = CurrentPlayerSwitches();
  if (m_replayKeptSwitches) SetPlayerSwitches(*m_replayKeptSwitches);
  const std::string lines = FormatCmdOnOffLines() + FormatOptionLines();
  SetPlayerSwitches(shown);
  if (ReplaceOptionFile(head + lines))
    Trace("options saved");
  else
    Trace("options not saved: SaveData\\OptionInfo.lua cannot be written");
}
