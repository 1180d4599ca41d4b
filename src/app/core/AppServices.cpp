#include "app/core/AppServices.h"

#include <cstdio>

#include "app/core/ClientInfo.h"
#include "app/core/CrashReporter.h"
#include "app/core/IntroMovie.h"
#include "app/core/LuaBridge.h"
#include "app/core/Mode.h"
#include "app/core/ModeController.h"
#include "app/core/SoundMgr.h"
#include "app/core/TimeScheduler.h"
#include "data/SpriteDataInfoMgr.h"
#include "net/Connection.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/Device3D.h"
#include "platform/api/FileSystem.h"
#include "render/math/AngleTables.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/EmbedFont.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TestScene.h"
#include "render/TextDC.h"
#include "res/TextureFactory.h"
#include "render/TextureMgr.h"
#include "res/BitmapRes.h"
#include "res/FileStore.h"
#include "app/core/MsgStringTable.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"

namespace {

CAppServices* g_services = nullptr;

}  // namespace

CAppServices& AppServices() {
  static CAppServices standIns;
  return g_services ? *g_services : standIns;
}
void SetAppServices(CAppServices* services) { g_services = services; }

void CAppServices::Trace(const std::string& line) {
  if (traceToStderr) std::fprintf(stderr, "[trace] %s\n", line.c_str());
}

// Crash reporter: the fatal-signal handler and its report beside the program (core dumps off).
bool CAppServices::InstallCrashReporter() { return ::InstallCrashReporter(nullptr); }
void CAppServices::RemoveCrashReporter() { ::RemoveCrashReporter(); }

void CAppServices::SetReplayStreamState(int) {}

void CAppServices::AddArchive(const std::string& name) { GetFileStore().AddArchive(name.c_str()); }

bool CAppServices::FileExists(const std::string& name) { return plat::Exists(name) && !plat::IsFolder(name); }

bool CAppServices::CreateFolder(const std::string& name) { return plat::CreateFolder(name) || plat::IsFolder(name); }

std::vector<std::string> CAppServices::ListFiles(const std::string& pattern) {
  std::vector<plat::FolderEntry> entries;
  std::vector<std::string> names;
  if (!plat::FindFiles(pattern, entries)) return names;
  for (const plat::FolderEntry& e : entries)
    if (!e.isFolder) names.push_back(e.name);
  return names;
}

bool CAppServices::MoveFileReplacing(const std::string& from, const std::string& to) {
  if (plat::Exists(to) && !plat::IsFolder(to)) plat::DeleteFile(to);
  return plat::MoveFile(from, to);
}

bool CAppServices::DeleteFileForced(const std::string& name) {
  plat::MakeWritable(name);
  return plat::DeleteFile(name);
}

bool CAppServices::RenameFile(const std::string& from, const std::string& to) { return plat::MoveFile(from, to); }

std::string CAppServices::CurrentFolder() { return plat::WorkingFolder(); }

// Client information: the file is read, then the message table that depends on its service type.
void CAppServices::InitClientInfo(const std::string& fileName) {
  ::InitClientInfo(fileName);
  LoadMessageTable();
}
int CAppServices::ServiceType() { return ::ServiceType; }
int CAppServices::ServerType() { return ::ServerType; }
void CAppServices::SetServerType(int type) { ::ServerType = type; }
void CAppServices::GetLauncherNames(std::string& launcher, std::string& replacement, std::string& message) {
  const ClientInfoValues& info = ClientInfo();
  if (info.licenceFile.empty()) {  // the file has not been read yet: the default edition's names
    launcher = "Velmoria.exe";
    replacement = "Zevoruz.exe";
    message = "Please run Velmoria.exe";
    return;
  }
  launcher = info.launcherName;
  replacement = info.replacementName;
  message = info.launcherMessage;
}
std::string CAppServices::ExitWebPage() { return ClientInfo().exitWebPage; }

// Client state: no tables or saved options yet; every option answers its default.
void CAppServices::ClientStateResetAll() {}
// Until the client state lands, its initialisation opens the script host, reads the saved options and,
// for the Korean service only, loads the embedded interface fonts (absent files are skipped).
void CAppServices::ClientStateInit() {
  CLuaBridge& lua = GetLuaBridge();
  lua.Open();
  lua.LoadScript("SaveData\\OptionInfo", false, true);
  if (::ServiceType == 0) {
    std::vector<std::string> refused;
    LoadEmbeddedInterfaceFonts(&refused);
    for (const std::string& line : refused) Trace("embedded font refused: " + line);
  }
}
void CAppServices::ClientStateSaveOptions() {}
int CAppServices::GetLuaOptionValue(const std::string& name, int defaultValue) {
  CLuaBridge& lua = GetLuaBridge();
  if (!lua.IsOpen() || !lua.IsGlobalTable("OptionInfoList")) return defaultValue;
  const std::string text = lua.GetTableString("OptionInfoList", name);
  if (text.empty()) return defaultValue;
  return static_cast<int>(ParseDecimalText(text));
}
bool CAppServices::MouseExclusive() { return true; }
int CAppServices::SelectedCharacterId() { return 0; }
bool CAppServices::IsAdminAccount() { return false; }
// No world yet: no map, so no team scores.
bool CAppServices::GetWorldMapFlag19() { return false; }

// Sound manager and intro movie.
bool CAppServices::CreateSoundMgr() { return ::CreateSoundMgr(); }
void CAppServices::DestroySoundMgr() { ::DestroySoundMgr(); }
void CAppServices::PlayIntroMovie(bool checkSkip) { ::PlayIntroMovie(checkSkip ? 1 : 0); }
bool CAppServices::IntroMoviePlaying() { return ::IsIntroMoviePlaying(); }
void CAppServices::PauseIntroMovie(int pause) { ::PauseIntroMovie(pause); }
bool CAppServices::OnIntroMovieKey(unsigned key) { return ::OnIntroMovieKey(key) == 0; }

void CAppServices::LoadResNameTable() { GetResourceCache().LoadNameTable(); }
void CAppServices::UnloadAllResources() { GetResourceCache().UnloadAll(); }
// Textures go after the resources that hold them and before the device: the atlas, the texture manager,
// the cached fonts and then the embedded faces they were made from, and the file formats' texture seam
// back to CPU textures.
void CAppServices::ReleaseAllTextures() {
  ShutdownSpriteAtlas();
  g_texMgr.ReleaseAll();
  ReleaseFontCache();
  CEmbedFont::Destroy();
  SetTextureFactory(nullptr);
}
void CAppServices::InitGrannyAnimCache() {}
void CAppServices::LoadGuildFlagModel(const std::string&) {}
void CAppServices::ListSkins() {}
void CAppServices::BuildTrigTables() { ::BuildTrigTables(); }

// The singletons that exist are created and destroyed here; the rows of subsystems that are not built
// yet create nothing, which cannot fail.
bool CAppServices::CreateSingleton(StartupSingleton row) {
  switch (row) {
    case kSingletonReassemblyPacketMgr: return CReassemblyPacketMgr::CreateInstance();
    case kSingletonSpriteDataInfoMgr: return CSpriteDataInfoMgr::CreateInstance();
    case kSingletonTimeScheduler: return CTimeScheduler::CreateInstance();
    default: return true;
  }
}
void CAppServices::DestroySingleton(StartupSingleton row) {
  switch (row) {
    case kSingletonReassemblyPacketMgr: CReassemblyPacketMgr::DestroyInstance(); break;
    case kSingletonSpriteDataInfoMgr: CSpriteDataInfoMgr::DestroyInstance(); break;
    case kSingletonTimeScheduler: CTimeScheduler::DeleteInstance(); break;
    default: break;
  }
}
// A manager that could not be created has nothing to initialise: the box is shown all the same.
bool CAppServices::InitSpriteDataInfo() {
  CSpriteDataInfoMgr* mgr = CSpriteDataInfoMgr::GetInstance();
  return mgr != nullptr && mgr->Init();
}

// Display device and renderer: the display device on the 3D device port, the scene renderer on it.
int CAppServices::CreateDisplayDevice(const DisplayDeviceRequest& request) {
  DisplayMode mode;
  mode.width = request.width;
  mode.height = request.height;
  mode.bitsPerPixel = request.bitsPerPixel;
  mode.refreshRate = request.refreshRate;
  return g_displayDevice.Create(request.window, request.driverGuid, request.deviceGuid, &mode, request.flags);
}
void CAppServices::CreateRenderer() {
  g_renderer = g_displayDevice.CreateRenderer();
  if (!g_renderer) return;
  InstallDeviceTextureFactory();  // the file formats now make device textures
  InitSpriteAtlas();
}
void CAppServices::DestroyRendererAndDevice() {
  ReleaseTestScene();
  if (g_renderer) DestroyRenderer(g_renderer);
  g_displayDevice.Destroy();
}
bool CAppServices::IsFullScreen() {
  return plat::Device3DPort().IsOpen() && plat::Device3DPort().Mode().fullScreen;
}
int CAppServices::RendererWidth() { return plat::Device3DPort().Mode().width; }
int CAppServices::RendererHeight() { return plat::Device3DPort().Mode().height; }
void CAppServices::FlipToGdiSurface() { ::FlipToGdiSurface(); }
void CAppServices::PresentAtWindowPlace() { plat::Device3DPort().Present(); }
void CAppServices::RestoreAllSurfaces() { g_displayDevice.RestoreAllSurfaces(); }

// Network: the socket library; no connection to close yet.
bool CAppServices::StartWinsock() { return ::StartWinsock(); }
void CAppServices::ReleaseWinsock() { ::ReleaseWinsock(); }
void CAppServices::CloseConnection() {}

// Window manager: no windows yet.
void CAppServices::WindowMgrSetScreenSize(int, int) {}
void CAppServices::WindowMgrLoadRectInfo() {}
void CAppServices::WindowMgrSaveRectInfo() {}
void CAppServices::WindowMgrDestroyAllWindows() {}
void CAppServices::WindowMgrDropWallpaper() {}
// Of the keys only Print Screen does something without windows: its release asks the current mode for
// a screenshot (mode message 68). The press is left alone, so that one press makes one screenshot.
bool CAppServices::WindowMgrOnKeyDown(unsigned key, std::intptr_t lparam, bool) {
  const bool release = (static_cast<std::uint32_t>(lparam) >> 31) != 0;
  if (key != plat::kVkSnapshot || !release) return false;
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode) return false;
  mode->SendMsg(kModeMsgScreenshot);
  return true;
}
bool CAppServices::WindowMgrTextInputOn() { return false; }
void CAppServices::WindowMgrRefreshChatInput() {}
bool CAppServices::WindowMgrChatEditFocused() { return false; }
bool CAppServices::WindowMgrOnShortcutKey(std::uintptr_t, std::intptr_t) { return false; }
bool CAppServices::WindowMgrFocusKeyDown(std::uintptr_t, std::intptr_t, std::int64_t&) { return false; }
void CAppServices::WindowMgrShowCandidates(const std::vector<std::string>&, int, int, int, int) {}
void CAppServices::WindowMgrCloseWindow(int) {}
void CAppServices::WindowMgrShowKeyStrokeWindow() {}
// No chat window yet: chat lines (message 1) go to the trace.
std::int64_t CAppServices::WindowMgrSendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t,
                                           std::int64_t) {
  if (message == 1 && v1) Trace(std::string("chat ") + reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)));
  return 0;
}
void CAppServices::WindowMgrRefreshAllWindows() {}

// Balloon: no window framework yet, so no balloon can be made and nothing is shown.
void* CAppServices::BalloonCreate() { return nullptr; }
void CAppServices::BalloonBringToTop(void*) {}
void CAppServices::BalloonSet(void*, const char*, std::uint32_t, std::uint8_t) {}
void CAppServices::BalloonSize(void*, int& width, int& height) { width = height = 8; }
void CAppServices::BalloonMove(void*, int, int) {}
void CAppServices::BalloonPostDestroy(void*) {}

CRes* CAppServices::GetRes(const char* name) { return GetResourceCache().GetRes(name); }

// Music fades on the sound manager; without one, the music volume a fresh manager has.
void CAppServices::StartBgmFade(int target) { ::StartBgmFade(target); }
int CAppServices::BgmVolume() { return GetSoundMgr() ? GetSoundMgr()->GetBgmVolume() : 100; }

// Sprite and interface textures: the renderer's atlas cache, the sprite file's own textures and the
// texture manager.
CTexture* CAppServices::PaletteImageTexture(const SprImage& image, const std::uint32_t* palette, float uv[4]) {
  AtlasRect rect;
  CTexture* texture = CachedSpriteTexture(&image, palette, rect);
  uv[0] = rect.u0, uv[1] = rect.v0, uv[2] = rect.u1, uv[3] = rect.v1;
  return texture;
}
CTexture* CAppServices::TrueColourImageTexture(const SprImage& image) { return TextureOf(image.texture); }
CTexture* CAppServices::GetTexture(const std::string& name) { return g_texMgr.GetTexture(name); }

// The end of a frame on the renderer and the frame presenter.
bool CAppServices::DrawScene() { return g_renderer && g_renderer->DrawScene(); }
void CAppServices::PresentFrame() { g_presenter.Present(true); }
void CAppServices::SaveRenderTarget() { g_presenter.SaveRenderTarget(); }
void CAppServices::RestoreRenderTarget() { g_presenter.RestoreRenderTarget(); }
void CAppServices::WindowMgrDrawBitmap(const char*, int, int) {}

// Screenshots: text through the back-buffer text surface; the frame presenter writes the file with
// the logo. No server selected yet.
void CAppServices::DrawTextOnBackBuffer(int x, int y, const std::string& text, std::uint32_t rgb) {
  const std::uint32_t colorRef = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  ::DrawTextOnBackBuffer(x, y, text.c_str(), colorRef);
}
std::string CAppServices::SelectedServerName() { return std::string(); }
bool CAppServices::SaveScreenshot(const std::string& path, bool bmp) {
  std::string host;
  if (!plat::ResolvePath(path, host, false)) return false;
  const auto* logo = dynamic_cast<const CBitmapRes*>(GetRes("scr_logo.bmp"));
  const bool saved = bmp ? g_presenter.SaveScreenshotBmp(host, logo) : g_presenter.SaveScreenshotJpeg(host, logo);
  if (saved && dumpScreenshots) {
    const std::size_t dot = host.find_last_of('.');
    const std::string dump = (dot == std::string::npos ? host : host.substr(0, dot)) + ".ppm";
    if (!DumpBackBufferPpm(dump)) Trace("cannot write " + dump);
  }
  return saved;
}
std::tm CAppServices::LocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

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
