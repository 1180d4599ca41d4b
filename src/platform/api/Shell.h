#pragma once
// The shell port: opens a web page in the user's browser. Only http and https addresses without
// blanks or control characters are opened; the opener (xdg-open) is started directly, never through a
// shell, with the address as its one argument.
#include <string>

namespace plat {

bool IsOpenableUrl(const std::string& url);

class IShellPort {
 public:
  virtual ~IShellPort() = default;
  // false when the address is refused or the opener cannot start.
  virtual bool OpenUrl(const std::string& url) = 0;
};

IShellPort& ShellPort();
// nullptr restores the headless port, which opens nothing and answers whether the address would be
// opened.
void SetShellPort(IShellPort* port);

// Starts xdg-open and returns without waiting for it (an opener that runs the browser itself ends only
// with the browser); ended openers are reaped at the next call.
class XdgShellPort : public IShellPort {
 public:
  bool OpenUrl(const std::string& url) override;
};

}  // namespace plat
