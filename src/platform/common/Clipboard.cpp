#include "platform/api/Clipboard.h"

#include "platform/api/CodePage.h"

namespace plat {
namespace {
IClipboardPort* g_clipboardPort = nullptr;
}

IClipboardPort& ClipboardPort() {
  return g_clipboardPort ? *g_clipboardPort : DefaultMemoryClipboard();
}
void SetClipboardPort(IClipboardPort* port) {
  g_clipboardPort = port;
}

bool SetClipboardText(unsigned codePage, std::string_view text) {
  if (!IsSupportedCodePage(codePage)) return false;
  return ClipboardPort().SetUtf8(MultiByteToUtf8(codePage, text));
}

bool GetClipboardText(unsigned codePage, std::string& text) {
  if (!IsSupportedCodePage(codePage)) return false;
  std::string utf8;
  if (!ClipboardPort().GetUtf8(utf8)) return false;
  text = Utf8ToMultiByte(codePage, utf8);
  return true;
}

}  // namespace plat
