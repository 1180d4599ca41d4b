#include "app/AppServices.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/IntroMovie.h"
#include "app/SoundMgr.h"
#include "platform/api/Device3D.h"

namespace {

CAppServices* g_services = nullptr;

// Working-folder names use backslashes; the machine's use slashes.
std::filesystem::path LocalPath(const std::string& name) {
  std::string p = name;
  for (char& c : p)
    if (c == '\\') c = '/';
  return std::filesystem::path(p);
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = text[text.size() - suffix.size() + i], b = suffix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

CAppServices& AppServices() {
  static CAppServices standIns;
  return g_services ? *g_services : standIns;
}
void SetAppServices(CAppServices* services) { g_services = services; }

void CAppServices::Trace(const std::string& line) {
  if (traceToStderr) std::fprintf(stderr, "[trace] %s\n", line.c_str());
}

// Crash reporter: not built yet; the start-up keeps core dumps off on its own.
bool CAppServices::InstallCrashReporter() { return true; }
void CAppServices::RemoveCrashReporter() {}

void CAppServices::SetReplayStreamState(int) {}

// File store: no archives are read yet.
void CAppServices::AddArchive(const std::string&) {}

bool CAppServices::FileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(LocalPath(name), ec);
}

bool CAppServices::CreateFolder(const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directory(LocalPath(name), ec);
  return std::filesystem::is_directory(LocalPath(name), ec);
}

std::vector<std::string> CAppServices::ListFiles(const std::string& pattern) {
  std::vector<std::string> names;
  std::string suffix = pattern.rfind("*", 0) == 0 ? pattern.substr(1) : pattern;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (EndsWithNoCase(name, suffix)) names.push_back(name);
  }
  return names;
}

bool CAppServices::MoveFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(LocalPath(from), LocalPath(to), ec);
  return !ec;
}

bool CAppServices::DeleteFileForced(const std::string& name) {
  std::error_code ec;
  std::filesystem::permissions(LocalPath(name), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, ec);
  return std::filesystem::remove(LocalPath(name), ec);
}

bool CAppServices::RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (std::filesystem::exists(LocalPath(to), ec)) return false;
  std::filesystem::rename(LocalPath(from), LocalPath(to), ec);
  return !ec;
}

std::string CAppServices::CurrentFolder() {
  std::error_code ec;
  std::string cwd = std::filesystem::current_path(ec).string();
  return ec ? std::string() : cwd;
}

// Client information: an unread file leaves service type 0 and the forced server type.
void CAppServices::InitClientInfo(const std::string&) {}
int CAppServices::ServiceType() { return 0; }
int CAppServices::ServerType() { return serverType_; }
void CAppServices::SetServerType(int type) { serverType_ = type; }
void CAppServices::GetLauncherNames(std::string& launcher, std::string& replacement, std::string& message) {
  launcher = "Velmoria.exe";
  replacement = "Zevoruz.exe";
  message = "Please run Velmoria.exe";
}
std::string CAppServices::ExitWebPage() { return std::string(); }

// Client state: no tables or saved options yet; every option answers its default.
void CAppServices::ClientStateResetAll() {}
void CAppServices::ClientStateInit() {}
void CAppServices::ClientStateSaveOptions() {}
int CAppServices::GetLuaOptionValue(const std::string&, int defaultValue) { return defaultValue; }
bool CAppServices::MouseExclusive() { return true; }
int CAppServices::SelectedCharacterId() { return 0; }
bool CAppServices::IsAdminAccount() { return false; }

// Sound and movie: silent, no movie.
bool CAppServices::CreateSoundMgr() { return ::CreateSoundMgr(); }
void CAppServices::DestroySoundMgr() { ::DestroySoundMgr(); }
void CAppServices::PlayIntroMovie(bool checkSkip) { ::PlayIntroMovie(checkSkip ? 1 : 0); }
bool CAppServices::IntroMoviePlaying() { return ::IsIntroMoviePlaying(); }
void CAppServices::PauseIntroMovie(int pause) { ::PauseIntroMovie(pause); }
bool CAppServices::OnIntroMovieKey(unsigned key) { return ::OnIntroMovieKey(key) == 0; }

void CAppServices::LoadResNameTable() {}
void CAppServices::UnloadAllResources() {}
void CAppServices::ReleaseAllTextures() {}
void CAppServices::InitGrannyAnimCache() {}
void CAppServices::LoadGuildFlagModel(const std::string&) {}
void CAppServices::ListSkins() {}
void CAppServices::BuildTrigTables() {}

// The singletons of the other subsystems are not built yet: creating nothing cannot fail.
bool CAppServices::CreateSingleton(StartupSingleton) { return true; }
void CAppServices::DestroySingleton(StartupSingleton) {}
bool CAppServices::InitSpriteDataInfo() { return true; }

// Display device: the 3D device port, opened on the main window.
int CAppServices::CreateDisplayDevice(const DisplayDeviceRequest& request) {
  plat::DeviceMode mode;
  mode.width = request.width;
  mode.height = request.height;
  mode.bitsPerPixel = request.bitsPerPixel;
  mode.fullScreen = (request.flags & 1) != 0;
  return plat::Device3DPort().Open(request.window, mode) ? 0 : -1;
}
void CAppServices::CreateRenderer() {}
void CAppServices::DestroyRendererAndDevice() { plat::Device3DPort().Close(); }
bool CAppServices::IsFullScreen() {
  return plat::Device3DPort().IsOpen() && plat::Device3DPort().Mode().fullScreen;
}
int CAppServices::RendererWidth() { return plat::Device3DPort().Mode().width; }
int CAppServices::RendererHeight() { return plat::Device3DPort().Mode().height; }
void CAppServices::FlipToGdiSurface() {}
void CAppServices::PresentAtWindowPlace() { plat::Device3DPort().Present(); }
void CAppServices::RestoreAllSurfaces() {}

// Network: nothing to start yet.
bool CAppServices::StartWinsock() { return true; }
void CAppServices::ReleaseWinsock() {}
void CAppServices::CloseConnection() {}

// Window manager: no windows yet.
void CAppServices::WindowMgrSetScreenSize(int, int) {}
void CAppServices::WindowMgrLoadRectInfo() {}
void CAppServices::WindowMgrSaveRectInfo() {}
void CAppServices::WindowMgrDestroyAllWindows() {}
void CAppServices::WindowMgrDropWallpaper() {}
bool CAppServices::WindowMgrOnKeyDown(unsigned, std::intptr_t, bool) { return false; }
bool CAppServices::WindowMgrTextInputOn() { return false; }
void CAppServices::WindowMgrRefreshChatInput() {}
bool CAppServices::WindowMgrChatEditFocused() { return false; }
bool CAppServices::WindowMgrOnShortcutKey(std::uintptr_t, std::intptr_t) { return false; }
bool CAppServices::WindowMgrFocusKeyDown(std::uintptr_t, std::intptr_t, std::int64_t&) { return false; }
void CAppServices::WindowMgrShowCandidates(const std::vector<std::string>&, int, int, int, int) {}
void CAppServices::WindowMgrCloseWindow(int) {}
void CAppServices::WindowMgrShowKeyStrokeWindow() {}
std::int64_t CAppServices::WindowMgrSendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void CAppServices::WindowMgrRefreshAllWindows() {}

// Language object: consumes nothing, no input method.
std::intptr_t CAppServices::LanguageOnWindowMessage(plat::WindowHandle, unsigned, std::uintptr_t, std::intptr_t,
                                                    bool& consumed) {
  consumed = false;
  return 0;
}
void CAppServices::LanguageOnImeVirtualKey(unsigned) {}
bool CAppServices::LanguageHasCandidates() { return false; }
int CAppServices::LanguageCandidateCount() { return 0; }
int CAppServices::LanguageSelectedCandidate() { return 0; }
std::string CAppServices::LanguageCandidateText(int) { return std::string(); }
int CAppServices::LanguageKeyStrokeCount() { return 0; }
void CAppServices::LanguageOnKeyDown(std::uintptr_t, std::intptr_t) {}
void CAppServices::LanguageOnChar(std::uintptr_t, std::intptr_t) {}

bool CAppServices::ShortcutModeOn() { return false; }
bool CAppServices::ShortcutModeLocked() { return false; }
