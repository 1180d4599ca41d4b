#pragma once
// Message boxes through SDL2. Every box is printed to stderr too; when none can be shown (no display,
// no fonts for SDL's own box) the answer is kIdNotShown.
#include "platform/api/MessageBox.h"

namespace plat {

class SdlMessageBoxPort : public IMessageBoxPort {
 public:
  int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) override;
};

}  // namespace plat
