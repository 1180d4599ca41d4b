#pragma once
// The shell port: opens a web page in the user's browser. Only http and https addresses without
// blanks or control characters are opened; the opener (xdg-open) is started directly, never through a
// shell, with the address as its one argument.
#include <string>
#include <vector>

namespace plat {

bool IsOpenableUrl(const std::string& url);

class IShellPort {
 public:
  virtual ~IShellPort() = default;
  // false when the address is refused or the opener cannot start.
  virtual bool OpenUrl(const std::string& url) = 0;
};

IShellPort& ShellPort();
void SetShellPort(IShellPort* port);  // nullptr restores the default recording port

class RecordingShellPort : public IShellPort {
 public:
  bool OpenUrl(const std::string& url) override;
  std::vector<std::string> opened;   // accepted addresses
  std::vector<std::string> refused;
};

RecordingShellPort& DefaultRecordingShellPort();

class ScopedRecordingShellPort : public RecordingShellPort {
 public:
  ScopedRecordingShellPort() { SetShellPort(this); }
  ~ScopedRecordingShellPort() override { SetShellPort(nullptr); }
  ScopedRecordingShellPort(const ScopedRecordingShellPort&) = delete;
  ScopedRecordingShellPort& operator=(const ScopedRecordingShellPort&) = delete;
};

class XdgShellPort : public IShellPort {
 public:
  bool OpenUrl(const std::string& url) override;
};

}  // namespace plat
