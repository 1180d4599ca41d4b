// velmoria-tool ui type --cp N --keys FILE
//   Types into an edit line through the client's whole input path (the window procedure, the window
//   manager, the language object of the code page's service, the input method's windows), the keyboard
//   and the input method scripted from FILE, and prints after every line the focused edit's bytes in
//   hexadecimal and as UTF-8, and what the keystroke window (85) and the candidate window (51) show.
//   Lines ("#" starts a comment):
//     key NAME          a key: a letter or digit, back, delete, left, right, home, end, enter, escape,
//                       tab, insert, f1 ... f12, or a number; prefixes ctrl+, shift+, alt+ hold those
//     type TEXT         typed characters (UTF-8), one WM_CHAR per UTF-16 unit
//     char HEX          one WM_CHAR with that UTF-16 unit (surrogate halves alone too)
//     compose TEXT [N]  the input method composes TEXT, its caret at character N (default: the end)
//     commit TEXT       the composition ends and TEXT is typed
//     cancel            the composition ends without text
//     candidates SEL T1 T2 ...   the candidate list with T1, T2 ..., SEL selected; "candidates close"
//     lang CHARSET      the keyboard's language changed (a GDI character set)
//     focus N           the focus to edit line N (0 or 1)
//     limit N           the focused edit's byte limit
//     mask C | mask off the focused edit shows C for every character (a password line)
//     clip TEXT         TEXT (UTF-8) put on the clipboard
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "app/MainWndProc.h"
#include "platform/api/CodePage.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScriptedIme.h"
#include "res/ServiceSettings.h"
#include "ui/UICandidateWnd.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIKeyStrokeWnd.h"
#include "ui/UIWindowMgr.h"
#include "uidriver/TypingBench.h"

namespace {

int UiTypeUsage() {
  std::fprintf(stderr, "usage: velmoria-tool ui type --cp N --keys FILE\n");
  return 2;
}

// A key name as a virtual-key code with its modifiers; 0 when unknown.
unsigned KeyCode(std::string word, bool& ctrl, bool& shift, bool& alt) {
  ctrl = shift = alt = false;
  for (;;) {
    if (word.rfind("ctrl+", 0) == 0) {
      ctrl = true;
      word.erase(0, 5);
    } else if (word.rfind("shift+", 0) == 0) {
      shift = true;
      word.erase(0, 6);
    } else if (word.rfind("alt+", 0) == 0) {
      alt = true;
      word.erase(0, 4);
    } else {
      break;
    }
  }
  struct Name {
    const char* name;
    unsigned vk;
  };
  static const Name kNames[] = {
      {"back", plat::kVkBack},     {"delete", plat::kVkDelete}, {"left", plat::kVkLeft},
      {"right", plat::kVkRight},   {"home", plat::kVkHome},     {"end", plat::kVkEnd},
      {"enter", plat::kVkReturn},  {"escape", plat::kVkEscape}, {"tab", plat::kVkTab},
      {"insert", plat::kVkInsert}, {"up", plat::kVkUp},         {"down", plat::kVkDown},
  };
  for (const Name& n : kNames) {
    if (word == n.name) return n.vk;
  }
  if (word.size() == 1 && ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= '0' && word[0] <= '9')))
    return static_cast<unsigned>(word[0] >= 'a' ? word[0] - 'a' + 'A' : word[0]);
  if (word.size() >= 2 && word[0] == 'f') {
    const int n = std::atoi(word.c_str() + 1);
    if (n >= 1 && n <= 12) return plat::kVkF1 + static_cast<unsigned>(n - 1);
  }
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 0);
  return end && *end == '\0' && v > 0 && v < 256 ? static_cast<unsigned>(v) : 0;
}

std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

// What the input method's windows show, after the edit's bytes.
std::string ImeWindows(TypingBench& bench) {
  const unsigned page = ServiceCodePage == 0 ? plat::kCpAcp : static_cast<unsigned>(ServiceCodePage);
  std::string out;
  if (auto* keys = dynamic_cast<UIKeyStrokeWnd*>(bench.Windows().GetWindow(kKeyStrokeWnd)))
    out += " | 85 \"" + plat::MultiByteToUtf8(page, keys->Text()) + "\"";
  if (auto* list = dynamic_cast<UICandidateWnd*>(bench.Windows().GetWindow(kCandidateWnd))) {
    out += " | 51";
    for (const std::string& t : list->Texts()) out += " " + plat::MultiByteToUtf8(page, t);
    out += " (" + std::to_string(list->SelectedOnPage()) + ", " + std::to_string(list->SelectedPage()) +
           ", " + std::to_string(list->Pages()) + ", " + std::to_string(list->CountOnPage()) + ")";
  }
  return out;
}

// Runs one line; false for a line it does not understand.
bool RunLine(const std::string& line, TypingBench& bench) {
  std::istringstream in(line);
  std::string verb;
  if (!(in >> verb)) return true;
  if (verb == "key") {
    std::string word;
    bool ctrl = false, shift = false, alt = false;
    if (!(in >> word)) return false;
    const unsigned vk = KeyCode(word, ctrl, shift, alt);
    if (!vk) return false;
    bench.Key(vk, ctrl, shift, alt);
  } else if (verb == "type") {
    bench.Type(Rest(in));
  } else if (verb == "char") {
    std::string hex;
    if (!(in >> hex)) return false;
    const unsigned long unit = std::strtoul(hex.c_str(), nullptr, 16);
    if (unit > 0xFFFF) return false;
    bench.Type(std::u16string(1, static_cast<char16_t>(unit)));
  } else if (verb == "compose") {
    std::string text;
    int cursor = -1;
    if (!(in >> text)) return false;
    if (!(in >> cursor)) cursor = -1;
    // The caret in characters, as the port's cursor in UTF-16 units.
    const std::u16string units = plat::Utf16(text);
    int at = cursor < 0 ? static_cast<int>(units.size()) : 0;
    for (int chars = 0; cursor >= 0 && chars < cursor && at < static_cast<int>(units.size()); ++chars)
      at += units[static_cast<std::size_t>(at)] >= 0xD800 && units[static_cast<std::size_t>(at)] <= 0xDBFF
                ? 2
                : 1;
    plat::ImeCompose(bench.Port(), units, at);
    bench.Pump();
  } else if (verb == "commit") {
    bench.Commit(Rest(in));
  } else if (verb == "cancel") {
    bench.Cancel();
  } else if (verb == "candidates") {
    std::string first;
    if (!(in >> first)) return false;
    if (first == "close") {
      bench.CloseCandidates();
      return true;
    }
    std::vector<std::string> texts;
    for (std::string t; in >> t;) texts.push_back(t);
    bench.Candidates(texts, std::atoi(first.c_str()));
  } else if (verb == "lang") {
    int charset = 0;
    if (!(in >> charset)) return false;
    bench.InputLanguage(charset);
  } else if (verb == "focus") {
    int n = 0;
    if (!(in >> n) || n < 0 || n > 1) return false;
    bench.Focus(n);
  } else if (verb == "limit") {
    int n = 0;
    if (!(in >> n)) return false;
    if (auto* edit = dynamic_cast<UIEditCtrl*>(bench.Windows().GetFocusWindow())) edit->maxLength = n;
  } else if (verb == "mask") {
    std::string c;
    if (!(in >> c)) return false;
    if (auto* edit = dynamic_cast<UIEditCtrl*>(bench.Windows().GetFocusWindow()))
      edit->maskChar = c == "off" ? 0 : c[0];
  } else if (verb == "clip") {
    bench.Clipboard().text = Rest(in);
    bench.Clipboard().holdsText = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int CmdUiType(const ToolArgs& args) {
  unsigned codePage = 949;
  std::string keys;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--cp" && hasValue) {
      // A code page of no service types as English (0); a text that is no code page is refused.
      int cp = 0;
      if (!ParseIntInRange(args[++i], 0, 65535, cp)) {
        std::fprintf(stderr, "velmoria-tool: --cp %s: not a code page number\n", args[i].c_str());
        return UiTypeUsage();
      }
      codePage = static_cast<unsigned>(cp);
    } else if (args[i] == "--keys" && hasValue) {
      keys = args[++i];
    } else {
      return UiTypeUsage();
    }
  }
  if (keys.empty()) return UiTypeUsage();
  std::ifstream file(keys);
  if (!file) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", keys.c_str());
    return 1;
  }
  plat::ScopedMessageBoxRecorder boxes;
  TypingBench bench(codePage, &MainWndProc);
  std::printf("code page %d, service type %d\n", ServiceCodePage, ServiceType);
  int status = 0;
  std::string line;
  for (int n = 1; std::getline(file, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    if (!RunLine(line, bench)) {
      std::fprintf(stderr, "velmoria-tool: line %d not understood: %s\n", n, line.c_str());
      status = 1;
      continue;
    }
    const int focused = bench.Windows().GetFocusWindow() == bench.Edit(1) ? 1 : 0;
    std::printf("%s -> [%d] %s \"%s\"%s\n", line.c_str(), focused, bench.FocusedHex().c_str(),
                bench.FocusedUtf8().c_str(), ImeWindows(bench).c_str());
  }
  return status;
}
