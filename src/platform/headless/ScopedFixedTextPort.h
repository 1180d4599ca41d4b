#pragma once
// A fresh fixed-metric text port installed for the lifetime of a scope.
#include <memory>

#include "platform/api/Text.h"

namespace plat {

class ScopedFixedTextPort {
 public:
  ScopedFixedTextPort() : port_(CreateFixedTextPort()) { SetTextPort(port_.get()); }
  ~ScopedFixedTextPort() { SetTextPort(nullptr); }
  ScopedFixedTextPort(const ScopedFixedTextPort&) = delete;
  ScopedFixedTextPort& operator=(const ScopedFixedTextPort&) = delete;
  ITextPort& Port() { return *port_; }

 private:
  std::unique_ptr<ITextPort> port_;
};

}  // namespace plat
