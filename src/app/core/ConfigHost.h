#pragma once
// What the configuration, message-table and script code asks of its neighbours (the file store and
// resource cache, the language object, the skin manager, the mode controller, the game mode). Each
// neighbour answers through one installed host; the defaults below answer for a client that has none
// of them yet (no skins, no language folder, login mode) and read files through the file layer.
#include <string>

class IConfigHost {
 public:
  virtual ~IConfigHost() = default;

  // Files and resources.
  virtual bool ResourceExists(const std::string& path);  // the resource cache's Exists
  virtual void AddArchive(const std::string& name);     // the file store's AddArchive
  virtual void SetDiskFirst(bool diskFirst);            // the file store's disk-first flag

  // Language object: the localised copy of a name (the name itself when there is none) and the
  // code-page marker put in front of messages in the multi-code-page mode.
  virtual std::string LocalizedPath(const std::string& name) { return name; }
  virtual std::string CodePageMarker() { return std::string(); }
  // Called after the language choice changed (the UI builds its language object then).
  virtual void LanguageSelected() {}

  // Skins and modes.
  virtual bool InGameMode() { return false; }
  virtual int SkinCount() { return 0; }
  virtual bool HasSelectedSkin() { return false; }
  virtual std::string SelectedSkinFolder() { return std::string(); }
  virtual void UnpackSelectedSkin() {}

  // Game mode and map weather.
  virtual void SetMapWeather(const std::string& map, const std::string& weather) { (void)map, (void)weather; }
  // Sends a message to the current mode's message handler; answers its result.
  virtual long long SendModeMessage(int msg, long long a, long long b, long long c, long long d) {
    (void)msg, (void)a, (void)b, (void)c, (void)d;
    return 0;
  }
  virtual void SetCmdOnOffValue(const std::string& name, int value) { (void)name, (void)value; }
  // The first byte of the option variable a chat command toggles, or -1.
  virtual int FindCmdOnOffValue(const std::string& name) {
    (void)name;
    return -1;
  }
};

// The host in use; SetConfigHost(nullptr) restores the default one. The caller keeps ownership.
IConfigHost& ConfigHost();
void SetConfigHost(IConfigHost* host);
