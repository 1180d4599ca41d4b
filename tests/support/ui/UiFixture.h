#pragma once
// The window manager's state every window test starts from, and puts back when it ends: the main
// window's globals and the mode controller as at start-up, no frame limit, no capture, no focus, no
// snapping windows and an 800 x 600 interface screen (through the window manager when there is one);
// at the end the same again, the font cache released and the screen size put back.
//
// Declare it as a member after those it must outlive (the window manager, the text port): it resets
// once they are made, before the test's own set-up, and puts back after the test's own tear-down,
// before they go.
class UiFixture {
 public:
  UiFixture(int width = 800, int height = 600);
  ~UiFixture();
  UiFixture(const UiFixture&) = delete;
  UiFixture& operator=(const UiFixture&) = delete;

 private:
  int oldWidth_;
  int oldHeight_;
};
