#include "wnd/ChatLayoutFile.h"

#include <cstdio>

#include "platform/api/FileSystem.h"
#include "res/ErrorSink.h"

namespace {

bool ClNeedsEscape(unsigned char b) {
  return b < 0x20 || b == 0x7F;
}

// The escaped quoted form: a backslash before the quote and the backslash, other control bytes as
// three decimal digits (so that a digit after them is not taken into the escape).
std::string ClQuoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (ClNeedsEscape(b)) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "\\%03u", static_cast<unsigned>(b));
      out += digits;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ClFormat(const char* format, int a, int b) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b);
  return line;
}

void ClWriteTab(std::string& out, int number, const ChatTabRecord& record, bool docked) {
  out += ClFormat("ChatSubWnd_%d = {\r\n", number, 0);
  if (docked) {
    out += "\tXPos = 0,\r\n\tYPos = 0,\r\n";
    out += "\tWidth = 0,\r\n\tHeight = 0,\r\n";
    out += "\tTabState = \"On\",\r\n\tTabName = " + ChatLayoutNameLiteral(record.name, true) + ",\r\n";
  } else {
    out += ClFormat("\tXPos = %d,\r\n\tYPos = %d,\r\n", record.values[kChatTabX], record.values[kChatTabY]);
    out += ClFormat("\tWidth = %d,\r\n\tHeight = %d,\r\n", record.values[kChatTabWidth],
                    record.values[kChatTabHeight]);
    out += "\tTabState = \"Off\",\r\n\tTabName = " + ChatLayoutNameLiteral(record.name, false) + ",\r\n";
  }
  for (int k = 1; k <= kChatFilterCount; ++k)
    out += ClFormat("\toption%d = %d,\r\n", k, record.options[k - 1] ? 1 : 0);
  out += "}\r\n\r\n";
}

}  // namespace

std::string ChatLayoutNameLiteral(const std::string& name, bool docked) {
  bool plain = true;
  for (char c : name) {
    if (ClNeedsEscape(static_cast<unsigned char>(c))) plain = false;
    if (!docked && (c == '"' || c == '\\')) plain = false;
  }
  // A long string ends at the first "]]"; a last "]" would make one with the closing brackets; and
  // this Lua refuses a "[[" inside one.
  if (docked && (name.find("]]") != std::string::npos || name.find("[[") != std::string::npos ||
                 (!name.empty() && name.back() == ']')))
    plain = false;
  if (!plain) return ClQuoted(name);
  return docked ? "[[" + name + "]]" : "\"" + name + "\"";
}

std::string FormatChatLayout(bool canDragWnd, const ChatTabMap& docked, const ChatTabMap& detached) {
  std::string out = ClFormat("CanDragWnd = %d\r\n\r\n", canDragWnd ? 1 : 0, 0);
  int number = 1;
  for (const auto& entry : docked) ClWriteTab(out, number++, entry.second, true);
  for (const auto& entry : detached) ClWriteTab(out, number++, entry.second, false);
  return out;
}

bool SaveChatLayout() {
  const std::string text = FormatChatLayout(CanDragWnd(), ChatTabList(), ChatSubWndList());
  // The new text goes into a file of its own that then takes the old one's place: a write that fails
  // part-way (a full disk, the run ended under it) leaves the last layout whole for the next start,
  // never a cut chunk that would give way to the default tabs.
  if (plat::WriteWholeFileReplacing(kChatLayoutFile, text.data(), text.size())) return true;
  ShowErrorBox(kChatLayoutFile);
  return false;
}
