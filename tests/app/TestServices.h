#pragma once
// A recording stand-in for the services the application core calls, with switches that make steps fail.
#include <set>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/CommandLine.h"
#include "app/core/ConfigMgr.h"
#include "app/core/MainWindow.h"
#include "app/core/ModeController.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Process.h"
#include "platform/api/Registry.h"
#include "platform/api/Shell.h"
#include "platform/api/Window.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/platform/RecordingMessageBoxPort.h"
#include "support/platform/RecordingProcessPort.h"
#include "support/platform/RecordingShellPort.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"

class TestServices : public CAppServices {
 public:
  TestServices() { SetAppServices(this); }
  ~TestServices() override { SetAppServices(nullptr); }

  void Trace(const std::string& line) override { log.push_back(line); }
  bool InstallCrashReporter() override { return Call("crash", !fail.count("crash")); }
  bool CreateSoundMgr() override { return Call("sound", !fail.count("sound")); }
  bool StartWinsock() override { return Call("winsock", !fail.count("winsock")); }
  bool CreateSingleton(StartupSingleton row) override {
    return Call("singleton " + std::to_string(row), !fail.count("singleton " + std::to_string(row)));
  }
  void DestroySingleton(StartupSingleton row) override { Call("destroy " + std::to_string(row), true); }
  bool InitSpriteDataInfo() override { return Call("sprite init", !fail.count("sprite init")); }
  int CreateDisplayDevice(const DisplayDeviceRequest& r) override {
    Call("display", true);
    return fail.count("display") ? -1 : CAppServices::CreateDisplayDevice(r);
  }
  void AddArchive(const std::string& name) override { Call("archive " + name, true); }
  void InitClientInfo(const std::string& name) override { Call("clientinfo " + name, true); }
  bool FileExists(const std::string& name) override { return files.count(name) != 0; }
  bool CreateFolder(const std::string& name) override { return Call("folder " + name, true); }
  std::vector<std::string> ListFiles(const std::string&) override { return mp3s; }
  bool MoveFileReplacing(const std::string& from, const std::string& to) override {
    return Call("move " + from + " -> " + to, true);
  }
  bool DeleteFileForced(const std::string& name) override {
    files.erase(name);
    return Call("delete " + name, true);
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    if (!files.count(from) || fail.count("rename")) return Call("rename failed", false);
    files.erase(from);
    files.insert(to);
    return Call("rename " + from + " -> " + to, true);
  }
  std::string CurrentFolder() override { return folder; }
  int ServiceType() override { return serviceType; }
  std::string ExitWebPage() override { return exitPage; }
  bool MouseExclusive() override { return mouseExclusive; }
  bool IsFullScreen() override { return fullScreen; }
  void PresentAtWindowPlace() override { Call("present at window place", true); }
  bool WindowMgrOnKeyDown(unsigned key, std::intptr_t lparam, bool firstPress) override {
    Call("wm keydown " + std::to_string(key) + (firstPress ? " first" : " repeat") +
             ((static_cast<std::uint32_t>(lparam) >> 31) ? " up" : ""),
         true);
    return wmTakesKeys;
  }
  bool WindowMgrTextInputOn() override { return textInput; }
  void WindowMgrRefreshChatInput() override { Call("refresh chat", true); }
  void LanguageOnKeyDown(std::uintptr_t, std::intptr_t) override { Call("language keydown", true); }
  void LanguageOnChar(std::uintptr_t w, std::intptr_t) override { Call("language char " + std::to_string(w), true); }
  void PauseIntroMovie(int pause) override { Call("movie pause " + std::to_string(pause), true); }
  std::int64_t WindowMgrSendMsg(int m, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) override {
    Call("wm msg " + std::to_string(m) + " " + std::to_string(v1), true);
    return 0;
  }
  void* BalloonCreate() override {
    Call("balloon create", true);
    return balloonCanBeMade ? &balloonObject : nullptr;
  }
  void BalloonSet(void*, const char* text, std::uint32_t colour, std::uint8_t) override {
    balloonText = text;
    balloonColour = colour;
  }
  void BalloonSize(void*, int& w, int& h) override { w = 60, h = 20; }
  void BalloonMove(void*, int x, int y) override { balloonX = x, balloonY = y; }
  void BalloonPostDestroy(void*) override { Call("balloon destroy", true); }
  CRes* GetRes(const char*) override { return nullptr; }  // no resources: nothing to load or report
  int RendererWidth() override { return 800; }
  int RendererHeight() override { return 600; }

  bool Call(const std::string& what, bool result) {
    calls.push_back(what);
    return result;
  }
  bool Called(const std::string& what) const {
    for (const std::string& c : calls)
      if (c == what) return true;
    return false;
  }
  bool Logged(const std::string& prefix) const {
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::set<std::string> fail;
  std::set<std::string> files;
  std::vector<std::string> mp3s;
  std::vector<std::string> calls;
  std::vector<std::string> log;
  std::string folder = "/home/player/velmoria";
  std::string exitPage;
  int serviceType = 0;
  bool mouseExclusive = true, fullScreen = false, wmTakesKeys = false, textInput = true;
  bool balloonCanBeMade = true;
  int balloonObject = 0;
  std::string balloonText;
  std::uint32_t balloonColour = 0;
  int balloonX = 0, balloonY = 0;
};

// Everything a test of the application core needs: headless ports and fresh globals.
struct AppFixture {
  AppFixture() {
    ResetMainWindowGlobals();
    g_modeController = CModeController();
    CommandLineAccount = CommandLineAccountRecord();
    ReplayPlayback = false;
    FirstLoginSubState = 0;
    CConfigMgr::DestroyInstance();
  }
  ~AppFixture() {
    CConfigMgr::DestroyInstance();
    ResetMainWindowGlobals();
  }
  plat::ScopedHeadlessWindow window;
  plat::ScopedMessageBoxRecorder boxes;
  plat::ScopedMemoryRegistry registry;
  plat::ScopedRecordingDevice device;
  plat::ScopedRecordingProcessPort process;
  plat::ScopedRecordingShellPort shell;
  TestServices services;
};
