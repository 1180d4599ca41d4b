#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include <cstdio>

namespace plat {

bool SdlClipboardPort::Available() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool SdlClipboardPort::SetUtf8(const std::string& utf8) {
  if (!Available()) return false;
  if (SDL_SetClipboardText(utf8.c_str()) != 0) {
    std::fprintf(stderr, "[clipboard] cannot set the text: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

bool SdlClipboardPort::GetUtf8(std::string& utf8) {
  if (!Available() || !SDL_HasClipboardText()) return false;
  char* text = SDL_GetClipboardText();  // an empty text, never null, when it fails
  if (!text) return false;
  const bool any = text[0] != '\0';
  if (any) utf8 = text;
  SDL_free(text);
  return any;
}

}  // namespace plat
