// velmoria-tool setup: the setup program's place. It writes the setup values that the client's start-up
// reads: the sound choices into the registry file (the one the client uses,
// $XDG_CONFIG_HOME/velmoria/registry.txt, or --registry FILE) and the display choices and volumes into
// the saved options of a working folder (DIR/savedata/OptionInfo.lua). DIR is the run command's folder,
// VELMORIA_HOME or else ~/.velmoria/work (made when missing), unless --dir names another. Without a value
// to set it writes the fresh-install values that a first start of
// the client writes too (sound on; the display stays 640 x 480 in a window). --show prints what the
// files hold, and for each value they do not hold, what the client takes instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "ToolCommands.h"
#include "core/SetupRegistry.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Registry.h"

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;

int SetupUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool setup [--show] [--registry FILE] [--dir DIR]\n"
               "         [--sound off|2d|3d] [--speaker N] [--rate 22050|11025|8000] [--bits 16|8]\n"
               "         [--samples 48|32|16] [--size WxH] [--window | --fullscreen] [--depth 16|32]\n"
               "         [--music-volume 0-127] [--effect-volume 0-127]\n"
               "  DIR: the client's working folder; by default the run command's, $VELMORIA_HOME or else\n"
               "  ~/.velmoria/work\n");
  return 2;
}

// The run command's working folder: VELMORIA_HOME, else ~/.velmoria/work; empty when neither can be
// named.
std::string RunCommandFolder() {
  const char* home = std::getenv("VELMORIA_HOME");
  if (home && *home) return home;
  const char* user = std::getenv("HOME");
  if (user && *user) return std::string(user) + "/.velmoria/work";
  return std::string();
}

// The registry values, with what each number means and what the client takes when it is missing.
struct RegistryRow {
  const char* name;
  const char* meaning;
  std::uint32_t clientDefault;
};
const RegistryRow kRegistryRows[] = {
    {"SOUNDMODE", "0 no sound, 1 two-dimensional, 2 three-dimensional", 0},
    {"SPEAKERTYPE", "speaker type of the 3D sound", 0},
    {"DIGITALRATETYPE", "0 22050 Hz, 1 11025 Hz, 2 8000 Hz", 0},
    {"DIGITALBITSTYPE", "0 16 bits, 1 8 bits", 0},
    {"NUMSAMPLETYPE", "0 48, 1 32, 2 16 sounds at once", 2},
    {"SHOWTIPSATSTARTUP", "1 tips at start-up", 1},
    {"TRILINEARFILTER", "1 trilinear filtering", 0},
    {"ISVOODOO", "1 Voodoo card", 0},
};

// The saved options this tool writes, and the client's value when they are missing.
struct OptionRow {
  const char* name;
  const char* meaning;
  int clientDefault;
};
const OptionRow kOptionRows[] = {
    {"WIDTH", "display width", 640},          {"HEIGHT", "display height", 480},
    {"ISFULLSCREENMODE", "1 full screen", 0}, {"BITPERPIXEL", "colour depth", 16},
    {"Bgm_Volume", "music volume", 100},      {"Effect_Volume", "sound effect volume", 100},
};

bool ParseNumber(const std::string& text, long lo, long hi, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno || !end || *end || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "OptionInfoList["KEY"] = VALUE" lines of an options file: the last assignment of a key wins, as when
// the client runs the file.
bool ParseOptionLine(const std::string& line, std::string& key, std::string& value) {
  const std::string head = "OptionInfoList[\"";
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, head.size(), head) != 0) return false;
  at += head.size();
  const std::size_t close = line.find("\"]", at);
  if (close == std::string::npos) return false;
  key = line.substr(at, close - at);
  const std::size_t eq = line.find('=', close);
  if (eq == std::string::npos) return false;
  value = line.substr(eq + 1);
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
    value.pop_back();
  value.erase(0, value.find_first_not_of(" \t"));
  return true;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// The options file of the working folder: the saved-data folder is found whatever the case of its
// name ("savedata" as the client makes it), and made when it is missing and `create` is set.
bool OptionsPath(bool create, std::string& host) {
  if (!plat::IsFolder("SaveData")) {
    if (!create) return plat::ResolvePath("savedata", host, false) && (host += "/OptionInfo.lua", true);
    if (!plat::CreateFolder("savedata")) return false;
  }
  return plat::ResolvePath("SaveData\\OptionInfo.lua", host, false);
}

int Show(plat::FileRegistry& registry) {
  std::printf("working folder: %s\n", plat::WorkingFolder().c_str());
  std::printf("registry file: %s\n", registry.FilePath().c_str());
  const bool keys = registry.KeyExists(kLm, kSetupMarkerKey) && registry.KeyExists(kLm, kProgramRegistryKey);
  if (!keys)
    std::printf("  the setup keys are missing: the client's next start writes the fresh-install values\n");
  for (const RegistryRow& r : kRegistryRows) {
    std::uint32_t v = 0;
    if (keys && plat::RegGetDword(kLm, kProgramRegistryKey, r.name, v))
      std::printf("  %-18s %u  (%s)\n", r.name, v, r.meaning);
    else
      std::printf("  %-18s not set: the client takes %u  (%s)\n", r.name, r.clientDefault, r.meaning);
  }
  std::string path;
  std::vector<std::string> lines;
  const bool haveFile = OptionsPath(false, path) && ReadLines(path, lines);
  std::printf("options file: %s%s\n", path.empty() ? "savedata/OptionInfo.lua" : path.c_str(),
              haveFile ? "" : " (missing)");
  std::map<std::string, std::string> values;
  for (const std::string& line : lines) {
    std::string key, value;
    if (ParseOptionLine(line, key, value)) values[key] = value;
  }
  for (const OptionRow& r : kOptionRows) {
    auto it = values.find(r.name);
    if (it != values.end() && it->second != "-1")
      std::printf("  %-18s %s  (%s)\n", r.name, it->second.c_str(), r.meaning);
    else
      std::printf("  %-18s not set: the client takes %d  (%s)\n", r.name, r.clientDefault, r.meaning);
  }
  return 0;
}

// Rewrites the options file with the given keys set: their earlier lines go, the new ones come last.
bool WriteOptions(const std::map<std::string, long>& set, std::string& error) {
  std::string path;
  if (!OptionsPath(true, path)) {
    error = "cannot make the saved-data folder in " + plat::WorkingFolder();
    return false;
  }
  std::vector<std::string> lines;
  ReadLines(path, lines);
  std::ostringstream out;
  // The option scripts of the data make the table; without them the file makes it itself.
  const std::string tableLine = "OptionInfoList = OptionInfoList or {}";
  if (std::find(lines.begin(), lines.end(), tableLine) == lines.end()) out << tableLine << "\r\n";
  for (const std::string& line : lines) {
    std::string key, value;
    if (ParseOptionLine(line, key, value) && set.count(key)) continue;
    out << line << "\r\n";
  }
  for (const auto& [key, value] : set) out << "OptionInfoList[\"" << key << "\"] = " << value << "\r\n";
  const std::string temp = path + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file || !(file << out.str()) || !file.flush()) {
      error = "cannot write " + temp;
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int CmdSetup(const ToolArgs& args) {
  bool show = false;
  std::string registryPath = plat::DefaultRegistryFilePath();
  std::string dir;
  bool dirGiven = false;
  std::map<std::string, std::uint32_t> regValues;
  std::map<std::string, long> options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    const std::string value = hasValue ? args[i + 1] : std::string();
    long n = 0;
    auto needs = [&](bool ok) {
      if (!ok)
        std::fprintf(stderr, "velmoria-tool setup: %s %s: not a value it takes\n", a.c_str(), value.c_str());
      return ok;
    };
    if (a == "--show") {
      show = true;
      continue;
    }
    if (a == "--window" || a == "--fullscreen") {
      options["ISFULLSCREENMODE"] = a == "--fullscreen" ? 1 : 0;
      continue;
    }
    if (!hasValue) return SetupUsage();
    ++i;
    if (a == "--registry") {
      registryPath = value;
    } else if (a == "--dir") {
      dir = value;
      dirGiven = true;
    } else if (a == "--sound") {
      if (!needs(value == "off" || value == "2d" || value == "3d")) return 2;
      regValues["SOUNDMODE"] = value == "off" ? 0 : value == "2d" ? 1 : 2;
    } else if (a == "--speaker") {
      if (!needs(ParseNumber(value, 0, 255, n))) return 2;
      regValues["SPEAKERTYPE"] = static_cast<std::uint32_t>(n);
    } else if (a == "--rate") {
      if (!needs(value == "22050" || value == "11025" || value == "8000")) return 2;
      regValues["DIGITALRATETYPE"] = value == "22050" ? 0 : value == "11025" ? 1 : 2;
    } else if (a == "--bits") {
      if (!needs(value == "16" || value == "8")) return 2;
      regValues["DIGITALBITSTYPE"] = value == "16" ? 0 : 1;
    } else if (a == "--samples") {
      if (!needs(value == "48" || value == "32" || value == "16")) return 2;
      regValues["NUMSAMPLETYPE"] = value == "48" ? 0 : value == "32" ? 1 : 2;
    } else if (a == "--size") {
      const std::size_t x = value.find('x');
      long w = 0, h = 0;
      // The sizes the client takes (any other starts it at 640 x 480): 320 to 8192 pixels each way.
      if (!needs(x != std::string::npos && ParseNumber(value.substr(0, x), 320, 8192, w) &&
                 ParseNumber(value.substr(x + 1), 320, 8192, h)))
        return 2;
      options["WIDTH"] = w;
      options["HEIGHT"] = h;
    } else if (a == "--depth") {
      if (!needs(value == "16" || value == "32")) return 2;
      options["BITPERPIXEL"] = value == "16" ? 16 : 32;
    } else if (a == "--music-volume" || a == "--effect-volume") {
      if (!needs(ParseNumber(value, 0, 127, n))) return 2;
      options[a == "--music-volume" ? "Bgm_Volume" : "Effect_Volume"] = n;
    } else {
      return SetupUsage();
    }
  }
  if (!dirGiven) {
    dir = RunCommandFolder();
    if (dir.empty()) {
      std::fprintf(stderr,
                   "velmoria-tool setup: neither VELMORIA_HOME nor HOME is set; name a folder with --dir\n");
      return 1;
    }
    // The run command makes its folder on its first run; a setup before that makes it too.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  if (!plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool setup: %s: no such folder\n", dir.c_str());
    return 1;
  }
  struct FileRegistryInUse : plat::FileRegistry {
    explicit FileRegistryInUse(const std::string& path) : FileRegistry(path) { plat::SetRegistryPort(this); }
    ~FileRegistryInUse() override { plat::SetRegistryPort(nullptr); }
  } registry(registryPath);
  if (show && regValues.empty() && options.empty()) return Show(registry);

  bool ok = WriteSetupDefaults();
  for (const auto& [name, value] : regValues)
    ok = ok && plat::RegSetDword(kLm, kProgramRegistryKey, name, value);
  if (!ok) {
    std::fprintf(stderr, "velmoria-tool setup: cannot write the registry file %s\n", registryPath.c_str());
    return 1;
  }
  std::string error;
  if (!options.empty() && !WriteOptions(options, error)) {
    std::fprintf(stderr, "velmoria-tool setup: %s\n", error.c_str());
    return 1;
  }
  return show ? Show(registry) : 0;
}
