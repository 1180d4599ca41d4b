#pragma once
// The main window's procedure: input goes to the intro movie, the window manager and the language
// object; activation, focus, cursor and system commands are handled as a single-window game does.
#include <cstdint>

#include "platform/api/Window.h"

std::intptr_t MainWndProc(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam);
