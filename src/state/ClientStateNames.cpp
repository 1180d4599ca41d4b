// Small services of the client state: the display code of an id, the look-alike name test, the world
// file name of a map, the ignore and whisper-refusal lists, the skills granted apart from the skill
// list, world-map rectangles on the screen and the shortcut names.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "state/ClientState.h"

namespace {

// Each decimal digit is shown as another one; the code names an id without showing it plainly.
constexpr char kDisplayDigits[10] = {'3', '8', '1', '6', '0', '9', '4', '7', '2', '5'};

// Names are compared over at most this many bytes (a character name's field holds 23 and a zero).
constexpr std::size_t kMaxNameBytes = 23;

// Characters that look alike: I and l stand for each other, anything else only for itself.
bool Alike(char a, char b) {
  if (a == b) return true;
  return (a == 'I' && b == 'l') || (a == 'l' && b == 'I');
}

// Whether a[i + shift] ~ b[i] for every i below n.
bool AlikeShifted(const char* a, const char* b, std::size_t n, std::size_t shift) {
  for (std::size_t i = 0; i < n; ++i)
    if (!Alike(a[i + shift], b[i])) return false;
  return true;
}

// Design space of the world map's rectangles, and the title strip kept free at the top.
constexpr double kDesignWidth = 1280.0, kDesignHeight = 1024.0;
constexpr int kTitleStrip = 17;

}  // namespace

std::string CClientState::MakeIdDisplayCode(std::uint32_t id) {
  std::string code;
  for (std::uint32_t b = 1000000000u; b > 0; b /= 10) {
    if (b == 100 && !code.empty()) code += '-';
    const std::uint32_t digit = id / b;
    id %= b;
    if (digit != 0 || !code.empty()) code += kDisplayDigits[digit];
  }
  return code;
}

int CClientState::CompareLookalikeName(const char* first, const char* second) {
  const char* a = first ? first : "";
  const char* b = second ? second : "";
  const std::size_t la = strnlen(a, kMaxNameBytes), lb = strnlen(b, kMaxNameBytes);
  if (lb == 0) return 1;
  const std::size_t n = std::min(la, lb);
  const std::size_t d = la > lb ? la - lb : lb - la;
  // A name with up to four characters put in front of the other.
  if (la >= lb + 2 && la <= lb + 4 && AlikeShifted(a, b, n, 2)) return 0;
  if (la >= lb + 1 && la <= lb + 4 && AlikeShifted(a, b, n, 1)) return 0;
  if (d > 2) return 1;
  // At most two characters changed in place.
  std::size_t same = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (Alike(a[i], b[i])) ++same;
  if (same + 2 >= n) return 0;
  // One character of the first name put in: after the first mismatch the second name stays behind
  // by one.
  same = 0;
  std::size_t j = 0;
  bool skipped = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Alike(a[i], b[j])) ++same;
    if (!skipped && same < i + 1) {
      skipped = true;  // j stays for the next step
    } else {
      ++j;
    }
  }
  return same + 1 == n ? 0 : 1;
}

const char* CClientState::MakeRswName(const char* text) {
  static std::string shared;
  shared = text ? text : "";
  if (shared.size() > 4) shared.replace(shared.size() - 3, 3, "rsw");
  return shared.c_str();
}

void CClientState::ClearOptionBit40(std::uint32_t& value) {
  value &= ~0x40u;
}

// ---- Ignored speakers and refused whisper names ----

void CClientState::AddIgnoredSpeaker(std::int32_t accountId) {
  m_ignoredSpeakers.push_back(accountId);
}

void CClientState::RemoveIgnoredSpeaker(std::int32_t accountId) {
  const auto it = std::find(m_ignoredSpeakers.begin(), m_ignoredSpeakers.end(), accountId);
  if (it != m_ignoredSpeakers.end()) m_ignoredSpeakers.erase(it);
}

void CClientState::ClearIgnoredSpeakers() {
  m_ignoredSpeakers.clear();
}

void CClientState::AddWhisperBlock(const std::string& name) {
  m_whisperBlockList.push_back(name);
}

void CClientState::RemoveWhisperBlock(const std::string& name) {
  const auto it = std::find(m_whisperBlockList.begin(), m_whisperBlockList.end(), name);
  if (it != m_whisperBlockList.end()) m_whisperBlockList.erase(it);
}

void CClientState::ClearWhisperBlocks() {
  m_whisperBlockList.clear();
}

// ---- Skills granted apart from the skill list ----

bool CClientState::UpdateExtraSkill(const SkillEntry& entry) {
  for (SkillEntry& e : m_extraSkills) {
    if (e.skillId != entry.skillId) continue;
    e.skillId = entry.skillId;
    e.level = entry.level;
    e.spCost = entry.spCost;
    e.upgradable = entry.upgradable;
    return false;
  }
  m_extraSkills.push_back(entry);
  return true;
}

// ---- Screen and shortcut services ----

void CClientState::ScaleRectToScreen(std::int32_t rect[4]) {
  if (g_renderer)
    ScaleRectToScreen(rect, g_renderer->screenWidth, g_renderer->screenHeight);
  else
    ScaleRectToScreen(rect, ScreenWidth(), ScreenHeight());
}

void CClientState::ScaleRectToScreen(std::int32_t rect[4], int screenWidth, int screenHeight) {
  if (!rect) return;
  // Rectangles come from a data file: a result beyond 32 bits is held at the end it passes.
  const auto whole = [](double v) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
  };
  const auto x = [&](std::int32_t v) {
    return whole(v * static_cast<double>(screenWidth) / kDesignWidth + 0.5);
  };
  const auto y = [&](std::int32_t v) {
    return whole(std::trunc(v * static_cast<double>(screenHeight - kTitleStrip) / kDesignHeight + 0.5) +
                 kTitleStrip);
  };
  rect[0] = x(rect[0]);
  rect[1] = y(rect[1]);
  rect[2] = x(rect[2]);
  rect[3] = y(rect[3]);
}

void CClientState::ResetShortcutNames() {
  for (int i = 0; i < kShortcutPageSlots; ++i) m_shortcutNames[i] = kNoShortcut;
}

std::string CClientState::GetShortcutName(int slot) const {
  return (slot >= 0 && slot < kShortcutBarSlots) ? m_shortcutNames[slot] : std::string();
}

void CClientState::PlaceShortcutName(const std::string& name, int slot) {
  if (slot < 0 || slot >= kShortcutBarSlots) return;
  const int first = m_shortcutRow * kShortcutPageSlots;
  for (int i = first; i < first + kShortcutPageSlots && i < kShortcutBarSlots; ++i)
    if (m_shortcutNames[i] == name) m_shortcutNames[i] = kNoShortcut;
  m_shortcutNames[slot] = name.empty() ? kNoShortcut : name;
}
