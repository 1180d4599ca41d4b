#pragma once
// The clipboard port: plain text in and out. The game's texts are in its code page (949 for Korean);
// the desktop's clipboard holds UTF-8. SetClipboardText and GetClipboardText convert between the two
// through the code-pages port, the same way whatever the backend, so a backend only ever sees UTF-8.
// The headless backend keeps the last text in memory; the real backend is SDL2's clipboard, which
// needs the video subsystem. Main thread only.
#include <string>
#include <string_view>

namespace plat {

class IClipboardPort {
 public:
  virtual ~IClipboardPort() = default;
  // Whether the clipboard can be reached now.
  virtual bool Available() = 0;
  // Puts UTF-8 text on the clipboard as plain text, replacing what was there; false when it could not.
  virtual bool SetUtf8(const std::string& utf8) = 0;
  // The plain text on the clipboard, as UTF-8; false when it holds none or cannot be reached.
  virtual bool GetUtf8(std::string& utf8) = 0;
};

IClipboardPort& ClipboardPort();
void SetClipboardPort(IClipboardPort* port);  // nullptr restores the default memory clipboard

// Converts `text` from the code page to UTF-8 (bytes the page does not define become U+FFFD) and puts
// it on the clipboard. False when the code page is unknown or the clipboard refuses the text.
bool SetClipboardText(unsigned codePage, std::string_view text);
// The clipboard's text converted into the code page (characters the page lacks become "?"). False
// when the clipboard holds no text, cannot be reached, or the code page is unknown.
bool GetClipboardText(unsigned codePage, std::string& text);

// The headless clipboard: the last text in memory.
class MemoryClipboard : public IClipboardPort {
 public:
  bool Available() override { return true; }
  bool SetUtf8(const std::string& utf8) override;
  bool GetUtf8(std::string& utf8) override;

  std::string text;        // the last text put on it (UTF-8)
  bool holdsText = false;  // false until a text is put on it
};

MemoryClipboard& DefaultMemoryClipboard();

}  // namespace plat
