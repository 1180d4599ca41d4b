#pragma once
// Translation of SDL2 events into the Win32-numbered messages of the window port.
#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

// The virtual-key code of an SDL key, 0 for keys the game has no code for.
unsigned VkFromSdlKey(SDL_Keycode key);

// Whether a key of the virtual-key code is down in a keyboard state (SDL_GetKeyboardState's array of
// `count` scan codes): any key held whose code is that one (both Shift keys are kVkShift).
bool IsVkDownInState(unsigned vk, const Uint8* state, int count);

// Appends the messages that one SDL event becomes for the given window (none for events that have no
// counterpart). Text input becomes one WM_CHAR per UTF-16 unit.
void TranslateSdlEvent(const SDL_Event& event, WindowHandle window, std::vector<Msg>& out);

// The picture of the client area (the game's screen) is shown in the whole window, which can have
// another size: a full-screen window takes the desktop's size, and a window manager may resize the
// window. The picture keeps its proportions (FitPictureInWindow). WindowToClient and ClientToWindow
// scale one coordinate by the ratio of two sizes (a size of 0 or less leaves it as it is);
// WindowPointToClient and ClientPointToWindow map a point between the window and the client area
// through the picture's place (a point on the bars maps outside the client area).
int WindowToClient(int value, int windowSize, int clientSize);
int ClientToWindow(int value, int clientSize, int windowSize);
void WindowPointToClient(int& x, int& y, int windowWidth, int windowHeight, int clientWidth,
                         int clientHeight);
void ClientPointToWindow(int& x, int& y, int clientWidth, int clientHeight, int windowWidth,
                         int windowHeight);

// Moves the points of the mouse messages among `msgs` (moves, presses, releases, double clicks) from
// window to client coordinates.
void ScaleMousePoints(std::vector<Msg>& msgs, int windowWidth, int windowHeight, int clientWidth,
                      int clientHeight);

// The input method's events, queued with the state each brings: SDL_TEXTEDITING and its extended form
// (the hint SDL_HINT_IME_SUPPORT_EXTENDED_TEXT lets compositions longer than 31 bytes arrive whole)
// become WM_IME_STARTCOMPOSITION before the first text, WM_IME_COMPOSITION for every change of text,
// cursor or converted clause, and WM_IME_ENDCOMPOSITION when the text empties; SDL_TEXTINPUT, the
// committed text, ends a running composition and then becomes WM_CHAR as in TranslateSdlEvent. SDL
// offers no candidate list: the input method shows its own panel by the text-input rectangle.
// Answers false (queuing nothing) for any other event. The extended event's text is not freed here.
bool TranslateSdlImeEvent(const SDL_Event& event, WindowHandle window, ImeMessageQueue& ime,
                          std::deque<Msg>& queue);

}  // namespace plat
