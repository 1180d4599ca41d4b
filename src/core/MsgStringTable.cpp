#include "core/MsgStringTable.h"

#include <cstdio>
#include <cstring>
#include <list>
#include <memory>

#include "core/ClientInfo.h"
#include "core/ConfigFileAccess.h"
#include "core/ModeController.h"
#include "core/UiLink.h"
#include "res/ResourceCache.h"

const char kUiFolder[] = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";
static_assert(sizeof kUiFolder - 1 == kUiFolderLength);

namespace {

const char kNoMsg[] = "NO MSG";

struct MessageTable {
  std::vector<const char*> slots = std::vector<const char*>(kMessageCount, kNoMsg);
  // Texts of every loaded file; kept for the whole run so that texts handed out stay valid.
  std::list<std::unique_ptr<char[]>> buffers;
  std::vector<std::string> prefixed;  // created on the first request in the multi-code-page mode
  const char* const* builtin = nullptr;
  std::size_t builtinCount = 0;
  char noMsg[20] = {};
};

MessageTable& Table() {
  static MessageTable table;
  return table;
}

void LoadFromFile(MessageTable& t) {
  std::vector<char> bytes;
  const std::string name = UiLink().LocalizedPath("msgStringTable.txt");
  if (!ConfigReadFile(name, true, false, bytes)) return;
  const std::vector<std::string> fields = SplitTextTableFields(bytes.data(), bytes.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(kMessageCount); ++i)
    total += fields[i].size() + 1;
  auto buffer = std::make_unique<char[]>(total + 1);
  char* at = buffer.get();
  for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(kMessageCount); ++i) {
    std::memcpy(at, fields[i].data(), fields[i].size());
    at[fields[i].size()] = '\0';
    t.slots[i] = at;
    at += fields[i].size() + 1;
  }
  t.buffers.push_back(std::move(buffer));
}

}  // namespace

std::vector<std::string> SplitTextTableFields(const char* data, std::size_t size) {
  std::vector<std::string> out;
  if (!data) return out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      start = i + 1;
    } else if (data[i] == '#') {
      std::string field(data + start, i - start);
      if (field.compare(0, 2, "//") != 0) out.push_back(std::move(field));
      start = i + 1;
    }
  }
  return out;
}

void LoadMessageTable() {
  MessageTable& t = Table();
  t.slots.assign(kMessageCount, kNoMsg);
  if (ServiceType == 0 && t.builtin) {
    for (std::size_t i = 0; i < t.builtinCount && i < static_cast<std::size_t>(kMessageCount); ++i)
      t.slots[i] = t.builtin[i] ? t.builtin[i] : kNoMsg;
    return;
  }
  LoadFromFile(t);
}

void SetBuiltinMessageTable(const char* const* texts, std::size_t count) {
  Table().builtin = texts;
  Table().builtinCount = texts ? count : 0;
}

void ResetMessageTable() {
  MessageTable& t = Table();
  t.slots.assign(kMessageCount, kNoMsg);
  t.prefixed.clear();
  // The loaded buffers stay: texts handed out before stay readable.
}

const char* GetRawMessageText(int n) {
  if (n < 0 || n >= kMessageCount) return kNoMsg;
  return Table().slots[static_cast<std::size_t>(n)];
}

const char* GetMessageText(int n) {
  MessageTable& t = Table();
  if (n < 0 || n >= kMessageCount) {
    std::snprintf(t.noMsg, sizeof t.noMsg, "NO MSG : %d", n);
    return t.noMsg;
  }
  const char* slot = t.slots[static_cast<std::size_t>(n)];
  if (!MultiCodePageMode) return slot;
  if (slot[0] == '/' || std::strcmp(slot, kNoMsg) == 0) return slot;
  if (t.prefixed.empty()) t.prefixed.assign(kMessageCount, std::string());
  std::string& entry = t.prefixed[static_cast<std::size_t>(n)];
  if (entry.empty() || ServiceType == 19) {
    entry = UiLink().CodePageMarker() + slot;
    if (entry.size() > 259) entry.resize(259);
  }
  return entry.c_str();
}

const char* ResolveUiResourcePath(const char* path) {
  static std::string skinCandidate;
  static std::string localized;
  static std::string uiCandidate;
  if (!path || !*path) return path;
  IUiLink& ui = UiLink();
  CResourceCache& cache = GetResourceCache();
  const std::size_t len = std::strlen(path);
  const bool replaceable = len >= kUiFolderLength;
  if (replaceable && ui.SkinCount() > 0 && ui.HasSelectedSkin() && g_modeController.GetGameMode()) {
    std::string candidate = ui.SelectedSkinFolder() + (path + kUiFolderLength);
    ui.UnpackSelectedSkin();
    if (cache.Exists(candidate.c_str())) {
      skinCandidate = std::move(candidate);
      return skinCandidate.c_str();
    }
  }
  if (ServiceType != 0) {
    std::string loc = ui.LocalizedPath(path);
    if (cache.Exists(loc.c_str())) {
      localized = std::move(loc);
      return localized.c_str();
    }
  }
  if (replaceable && ServiceType != 0) {
    std::string candidate = std::string("UI\\") + (path + kUiFolderLength);
    if (cache.Exists(candidate.c_str())) {
      uiCandidate = std::move(candidate);
      return uiCandidate.c_str();
    }
  }
  return path;
}

bool IsSpecialAccount(unsigned accountId) {
  static const unsigned kSpecial[5] = {100001u, 100002u, 100003u, 100004u, 100005u};
  if (ServiceType != 0) return false;
  for (unsigned id : kSpecial)
    if (id == accountId) return true;
  return false;
}

char* MirrorLetters(char* text) {
  if (!text || ServiceType != 0) return text;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
    const unsigned char c = *p;
    if (c >= 'a' && c <= 'z')
      *p = static_cast<unsigned char>('a' + 'z' - c);
    else if (c >= 'A' && c <= 'Z')
      *p = static_cast<unsigned char>('A' + 'Z' - c);
    else if (c >= 0xB0 && c <= 0xBF)
      *p = static_cast<unsigned char>(0xB0 + 0xBF - c);
  }
  return text;
}
