#pragma once
// Message boxes through SDL2. When no box can be shown (no display) the box is printed to stderr and
// answered with Cancel or No (OK for plain boxes).
#include "platform/api/MessageBox.h"

namespace plat {

class SdlMessageBoxPort : public IMessageBoxPort {
 public:
  int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) override;
};

}  // namespace plat
