#pragma once
// The interface's screen size, the window that holds the mouse capture and the control that holds the
// keyboard focus. The window manager sets and reads them; a window that goes away is dropped from
// them. Also the placement helpers that scale and centre coordinates laid out for a 640 x 480 screen.
class UIWindow;

void SetUiScreenSize(int width, int height);
int UiScreenWidth();
int UiScreenHeight();

UIWindow* GetCaptureWindow();
void SetCaptureWindow(UIWindow* window);
// Ends the capture (of any window).
void ReleaseCaptureWindow();

UIWindow* GetFocusWindow();
// The keyboard focus moves to the window (null: to none): the control that loses it and the one that
// gains it are redrawn.
void SetFocusWindow(UIWindow* window);

// Forgets a window that is hidden or going away, with its children: capture and focus, and the window
// manager's pointers to it.
void ForgetUiWindow(UIWindow* window);
// A window is being destroyed: forgotten, and dropped by the window manager everywhere.
void UiWindowDestroyed(UIWindow* window);

// y given for a 480-line screen, scaled to the screen height: y x H / 480.
int ScaleToScreenHeight(int y);
// x laid out for a 640-pixel-wide screen, moved to the centre of the screen: x + (W - 640) / 2.
int ScreenCenteredX(int x);
// y laid out for a 480-line screen, moved to the centre of the screen: y + (H - 480) / 2.
int ScreenCenteredY(int y);
