#pragma once
// Everything the application core (start-up and shut-down, the main window, the mode base) asks of the
// other subsystems, in one place. Each operation's body here is the smallest stand-in that answers what
// a fresh or empty service answers; as a subsystem lands, its operations are pointed at it by editing
// the bodies in AppServices.cpp. Tests derive from the class to record calls and to make steps fail.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/api/Window.h"

class CRes;
class CTexture;
struct SprImage;

// Rows of the start-up singleton chain, in creation order. CConfigMgr (row 0) belongs to the
// application core and is created directly; the others go through CAppServices::CreateSingleton.
enum StartupSingleton : int {
  kSingletonConfigMgr,
  kSingletonReassemblyPacketMgr,
  kSingletonEffectMgr,
  kSingletonEffectMemoryMgr,
  kSingletonEntryQueueMgr,
  kSingletonTimeScheduler,
  kSingletonUIResourceMgr,
  kSingletonCooltimerMgr,
  kSingletonSpriteDataInfoMgr,
  kSingletonMapPropertyMgr,
  kSingletonMapInfoTable,
  kSingletonTarvoSystemMgr,
  kSingletonCount
};

// What the display device is created with.
struct DisplayDeviceRequest {
  plat::WindowHandle window = 0;
  std::uint8_t driverGuid[16] = {};
  std::uint8_t deviceGuid[16] = {};
  int width = 640, height = 480, bitsPerPixel = 16, refreshRate = 0;
  unsigned flags = 6;  // 7 for full screen
};

class CAppServices {
 public:
  virtual ~CAppServices() = default;

  // Diagnostics: one line per start-up and shut-down step (printed with --trace).
  virtual void Trace(const std::string& line);
  bool traceToStderr = false;

  // Crash reporter.
  virtual bool InstallCrashReporter();
  virtual void RemoveCrashReporter();

  // Replay.
  virtual void SetReplayStreamState(int state);

  // File store and files of the working folder (paths with backslashes, relative to the working folder).
  virtual void AddArchive(const std::string& name);
  virtual bool FileExists(const std::string& name);
  virtual bool CreateFolder(const std::string& name);  // true when it exists afterwards
  virtual std::vector<std::string> ListFiles(const std::string& pattern);  // "*.mp3": names in the folder
  virtual bool MoveFileReplacing(const std::string& from, const std::string& to);
  virtual bool DeleteFileForced(const std::string& name);  // makes it writable first
  virtual bool RenameFile(const std::string& from, const std::string& to);
  virtual std::string CurrentFolder();

  // Client information.
  virtual void InitClientInfo(const std::string& fileName);
  virtual int ServiceType();
  virtual int ServerType();
  virtual void SetServerType(int type);
  virtual void GetLauncherNames(std::string& launcher, std::string& replacement, std::string& message);
  virtual std::string ExitWebPage();

  // Client state.
  virtual void ClientStateResetAll();
  virtual void ClientStateInit();
  virtual void ClientStateSaveOptions();
  virtual int GetLuaOptionValue(const std::string& name, int defaultValue);
  virtual bool MouseExclusive();  // the option "MouseExclusive" read at Init (default 1)
  virtual int SelectedCharacterId();
  virtual bool IsAdminAccount();  // the player's account id is in the client information's admin list
  // Flag 19 of the current map: the map shows the two team scores. False while no map is loaded.
  virtual bool GetWorldMapFlag19();

  // Sound manager and intro movie.
  virtual bool CreateSoundMgr();
  virtual void DestroySoundMgr();
  virtual void PlayIntroMovie(bool checkSkip);
  virtual bool IntroMoviePlaying();
  virtual void PauseIntroMovie(int pause);
  virtual bool OnIntroMovieKey(unsigned key);  // true: the movie took the key

  // Resources, textures, models, skins, math tables.
  virtual void LoadResNameTable();
  virtual void UnloadAllResources();
  virtual void ReleaseAllTextures();
  virtual void InitGrannyAnimCache();
  virtual void LoadGuildFlagModel(const std::string& file);
  virtual void ListSkins();
  virtual void BuildTrigTables();

  // Start-up singletons (rows 1 to 11) and their destruction.
  virtual bool CreateSingleton(StartupSingleton row);
  virtual void DestroySingleton(StartupSingleton row);
  virtual bool InitSpriteDataInfo();

  // Display device and renderer.
  virtual int CreateDisplayDevice(const DisplayDeviceRequest& request);  // negative on failure
  virtual void CreateRenderer();
  virtual void DestroyRendererAndDevice();
  virtual bool IsFullScreen();
  virtual int RendererWidth();
  virtual int RendererHeight();
  virtual void FlipToGdiSurface();
  virtual void PresentAtWindowPlace();  // WM_MOVE while inactive and windowed
  virtual void RestoreAllSurfaces();

  // Network.
  virtual bool StartWinsock();
  virtual void ReleaseWinsock();
  virtual void CloseConnection();

  // Window manager.
  virtual void WindowMgrSetScreenSize(int width, int height);
  virtual void WindowMgrLoadRectInfo();
  virtual void WindowMgrSaveRectInfo();
  virtual void WindowMgrDestroyAllWindows();
  virtual void WindowMgrDropWallpaper();
  virtual bool WindowMgrOnKeyDown(unsigned key, std::intptr_t lparam, bool firstPress);
  virtual bool WindowMgrTextInputOn();
  virtual void WindowMgrRefreshChatInput();
  virtual bool WindowMgrChatEditFocused();
  virtual bool WindowMgrOnShortcutKey(std::uintptr_t wparam, std::intptr_t lparam);
  // Sends message 256 to the control with the keyboard focus: false when no control has it, else
  // true with the control's answer.
  virtual bool WindowMgrFocusKeyDown(std::uintptr_t wparam, std::intptr_t lparam, std::int64_t& answer);
  virtual void WindowMgrShowCandidates(const std::vector<std::string>& texts, int selected, int page,
                                       int pages, int count);  // window 51, message 65
  virtual void WindowMgrCloseWindow(int windowId);
  virtual void WindowMgrShowKeyStrokeWindow();  // window 85, invalidated
  virtual std::int64_t WindowMgrSendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                        std::int64_t v4);
  virtual void WindowMgrRefreshAllWindows();

  // The balloon text window (a UITransBalloonText owned by the window manager once added); null when
  // it cannot be made.
  virtual void* BalloonCreate();
  virtual void BalloonBringToTop(void* balloon);
  virtual void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag);
  virtual void BalloonSize(void* balloon, int& width, int& height);
  virtual void BalloonMove(void* balloon, int x, int y);
  virtual void BalloonPostDestroy(void* balloon);

  // A resource of the resource cache by name (the cursor sprite, the logo bitmaps); null when it does
  // not load.
  virtual CRes* GetRes(const char* name);

  // Music fades of the modes: a fade towards a volume (0 fades out) and the music volume to fade in to.
  virtual void StartBgmFade(int target);
  virtual int BgmVolume();

  // Textures of sprite images and interface bitmaps. A palette image is found in (or decoded into) the
  // renderer's atlas cache and uv gets its rectangle (left u, top v, right u, bottom v); a true-colour
  // image has its own texture. Null when there is none.
  virtual CTexture* PaletteImageTexture(const SprImage& image, const std::uint32_t* palette, float uv[4]);
  virtual CTexture* TrueColourImageTexture(const SprImage& image);
  virtual CTexture* GetTexture(const std::string& name);

  // The end of a frame: draw the queued scene (false when it was not drawn), present it, and the
  // display device's copy of the render target (kept across the frames of a fade-out).
  virtual bool DrawScene();
  virtual void PresentFrame();
  virtual void SaveRenderTarget();
  virtual void RestoreRenderTarget();
  // The window manager draws a bitmap of the resource cache with its top-left corner at (x, y).
  virtual void WindowMgrDrawBitmap(const char* name, int x, int y);

  // Screenshots: text written onto the finished back buffer (colour 0xRRGGBB), the selected server's
  // name, the back buffer with the "scr_logo.bmp" logo written to a file (a game path; BMP or JPEG),
  // and the local time.
  virtual void DrawTextOnBackBuffer(int x, int y, const std::string& text, std::uint32_t rgb);
  virtual std::string SelectedServerName();
  virtual bool SaveScreenshot(const std::string& path, bool bmp);
  // Set by `velmoria --dump-screenshots`: beside every screenshot the back buffer it was made from is
  // written as a PPM file of the same name (".ppm"), for the end-to-end check of the screenshot path.
  bool dumpScreenshots = false;
  virtual std::tm LocalTime();

  // Language object.
  virtual std::intptr_t LanguageOnWindowMessage(plat::WindowHandle window, unsigned message,
                                                std::uintptr_t wparam, std::intptr_t lparam, bool& consumed);
  virtual void LanguageOnImeVirtualKey(unsigned vk);
  virtual bool LanguageHasCandidates();
  virtual int LanguageCandidateCount();
  virtual int LanguageSelectedCandidate();
  virtual std::string LanguageCandidateText(int index);
  virtual int LanguageKeyStrokeCount();
  virtual void LanguageOnKeyDown(std::uintptr_t wparam, std::intptr_t lparam);
  virtual void LanguageOnChar(std::uintptr_t wparam, std::intptr_t lparam);

  // Game mode flags read by the window procedure.
  virtual bool ShortcutModeOn();
  virtual bool ShortcutModeLocked();
};

// The services in use. SetAppServices(nullptr) restores the stand-ins; the caller keeps ownership.
CAppServices& AppServices();
void SetAppServices(CAppServices* services);
