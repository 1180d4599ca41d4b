#pragma once
// The clipboard through SDL2 (the X11 or Wayland selection of the desktop). SDL keeps the selection's
// owner window itself; the video subsystem has to be running. SDL takes C texts: a text ends at its
// first NUL byte.
#include "platform/api/Clipboard.h"

namespace plat {

class SdlClipboardPort : public IClipboardPort {
 public:
  bool Available() override;
  bool SetUtf8(const std::string& utf8) override;
  bool GetUtf8(std::string& utf8) override;
};

}  // namespace plat
