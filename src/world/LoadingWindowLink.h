#pragma once
// What the map load asks of the window manager, which sits in a layer above the world: the loading
// window's percentage (window manager message 4, passed to the loading window as its message 17), the
// background picture recentred and the windows drawn, once each time the whole percentage changes.
// The window manager installs its link at start-up; until then there is no loading window.

class ILoadingWindowLink {
 public:
  virtual ~ILoadingWindowLink() = default;

  virtual void ShowPercent(int percent);
  virtual void RecenterWallpaper();
  virtual void RenderWindows();
};

// The link in use; SetLoadingWindowLink(nullptr) restores the one without windows. The caller keeps
// ownership.
ILoadingWindowLink& LoadingWindowLink();
void SetLoadingWindowLink(ILoadingWindowLink* link);
