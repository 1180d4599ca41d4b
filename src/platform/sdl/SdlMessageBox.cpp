#include "platform/sdl/SdlMessageBox.h"

#include <cstdio>

#include "platform/sdl/SdlWindow.h"

namespace plat {

int SdlMessageBoxPort::Show(const std::string& title, const std::string& text, unsigned flags, bool owned) {
  std::fprintf(stderr, "[box] %s: %s\n", title.c_str(), text.c_str());
  SDL_MessageBoxButtonData buttons[2];
  int count = 0;
  switch (flags & 0xF) {
    case kMbOkCancel:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdOk, "OK"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdCancel, "Cancel"};
      count = 2;
      break;
    case kMbYesNo:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdYes, "Yes"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdNo, "No"};
      count = 2;
      break;
    default:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdOk,
                    "OK"};
      count = 1;
      break;
  }
  Uint32 kind = (flags & kMbIconError)  ? SDL_MESSAGEBOX_ERROR
                : (flags & kMbIconInfo) ? SDL_MESSAGEBOX_INFORMATION
                                        : SDL_MESSAGEBOX_WARNING;
  SDL_MessageBoxData data{};
  data.flags = kind;
  data.window = owned ? SdlMainWindow() : nullptr;
  data.title = title.c_str();
  data.message = text.c_str();
  data.numbuttons = count;
  data.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No box could be shown (the text went to stderr above): the caller decides what to do instead.
    return kIdNotShown;
  }
  // Closed without a button: the careful choice (Cancel, No), so nothing is done unasked.
  if (pressed < 0)
    return (flags & 0xF) == kMbYesNo ? kIdNo : ((flags & 0xF) == kMbOkCancel ? kIdCancel : kIdOk);
  return pressed;
}

}  // namespace plat
