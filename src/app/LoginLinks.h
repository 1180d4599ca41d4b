#pragma once
// The login mode's windows over the window manager: boxes, windows by id, window messages, list lines,
// the wallpaper. Installed at start-up for the whole run.
#include "login/LoginWindowLink.h"

class CLoginWindowMgrLink : public ILoginWindowLink {
 public:
  int RunModalMessageBox(const std::string& text, int kind, const std::string& caption) override;
  bool MakeWindow(int windowId) override;
  bool IsWindowOpen(int windowId) override;
  void DeleteWindow(int windowId) override;
  std::int64_t SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                            std::int64_t v3) override;
  void AddListLine(int windowId, const std::string& text, const std::string& tooltip) override;
  void MoveWindow(int windowId, int x, int y) override;
  bool GetWindowSize(int windowId, int& width, int& height) override;
  void SetWaitMessage(const std::string& text) override;
  void DestroyAllWindows() override;
  bool IsModalBoxOpen() override;
  void SetWallpaper(const std::string& fileName) override;
  void RefreshAllWindows() override;
};
