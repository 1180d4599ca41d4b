#include "support/platform/RecordingShellPort.h"

namespace plat {

bool RecordingShellPort::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    refused.push_back(url);
    return false;
  }
  opened.push_back(url);
  return true;
}

}  // namespace plat
