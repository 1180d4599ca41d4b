#pragma once
// The NPC illustration (window 78): a bitmap from the interface folder "Illust" (or, when it is not
// there, "cardbmp"), bare and click-through, or with a title bar above it, or movable with a close
// button. The game mode drives it: message 34 (-1 bare, -2 titled, any other value: the close button),
// then the bitmap's file name (message 78; the game mode's placement pass sends it as message 29).
// The close button asks the game mode to end the illustration (mode message 100, empty name, -1).
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIIllustWnd : public UIFrameWnd {
 public:
  enum : int {
    kMsgShowBitmap = 78,  // (file name with extension)
    kMsgPlacement = 34,   // (-1 bare, -2 titled, other: closable)
  };
  static constexpr int kModeIllustration = 100;

  bool IsHitTestable() override;
  void OnCreate(int width, int height) override;
  void OnDestroy() override;
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  bool Titled() const { return titled_ != 0; }
  bool Closable() const { return closable_ != 0; }
  const std::string& BitmapPath() const { return path_; }

  static void Register();

 private:
  void ShowBitmap(const char* name);

  int titled_ = 0;
  int closable_ = 0;
  std::string path_;
};
