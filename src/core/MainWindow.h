#pragma once
// The program's one top-level window and the message pump that the modes call once per frame. The
// window procedure is the application's (it routes input to the window manager and the language
// object, which sit above this layer).
#include <cstdint>

#include "platform/api/Window.h"

struct MainWindowGlobals {
  plat::WindowHandle window = 0;
  int clientWidth = 640;  // set by the client state from the saved options for windowed play
  int clientHeight = 480;
  char workingFolder[128] = {};  // the current folder at window creation
  bool appActive = false;
  bool windowClosed = false;     // set by WM_CLOSE; stays set
  bool restoreSurfaces = false;  // set on activation; the modes restore and clear it
  bool mouseExclusive = true;    // the option "MouseExclusive", set when the options are read
};
extern MainWindowGlobals g_mainWindow;

// The address opened when a client of service type 11 closes.
extern const char* const kPublisherExitPage;

// Creates and shows the window with the given procedure, at the saved position ("Window_XPos",
// "Window_YPos") or centred; shows "Window Creation Failed" and answers false when it cannot.
bool CreateMainWindow(int showFlag, plat::WndProc proc);
int PumpWindowMessages();
void SetAppActive(int active);
void ClipCursorToClient();
void UnclipCursor();
bool IsAppActive();
void DestroyMainWindow();

// Ends the run after the given number of frames (pumps): the pump after the last frame posts WM_CLOSE,
// as if the user closed the window. 0: no limit.
void SetFrameLimit(int frames);
int FrameLimit();
// Moves the end of a run with a frame limit on by the given frames (the frames pumped stay counted).
void ExtendFrameLimit(int frames);
int FramesPumped();
// Raises a fatal signal in the pump of the given frame (the program's --crash-test); 0: never.
void SetCrashTestFrame(int frame);
// Called by every pump with the number of the frame it pumps, before it reads the queue (the program's
// scripted input); nullptr: none.
using PumpHook = void (*)(int frame);
void SetPumpHook(PumpHook hook);
// Called by the pump with the input method's virtual key of every WM_KEYDOWN of VK_PROCESSKEY, before
// the message is dispatched (the language object's); nullptr: none.
using ImeKeyHook = void (*)(unsigned vk);
void SetImeKeyHook(ImeKeyHook hook);

// Window position from the saved position and the screen and client sizes (saved values out of range
// fall back to the centre; negative values become 0).
void ComputeWindowPosition(int savedX, int savedY, int screenW, int screenH, int clientW, int clientH, int& x,
                           int& y);

// Copies the working folder into the 128-byte field; a folder that does not fit is kept as "." so
// that nothing is written into a cut (different) path.
void StoreWorkingFolder(const char* folder);

// Tests: puts every global of the main window back to its starting value.
void ResetMainWindowGlobals();
