// Setters of single values that tell the window showing the value, the monster-snap switch, the
// preloading of the interface sprites and a text utility.
#include <cstring>

#include "core/WindowMgrLink.h"
#include "res/ResourceCache.h"
#include "res/SpriteHalvingSwitches.h"
#include "state/ClientState.h"
#include "state/StateText.h"

namespace {

// Loads a resource and locks it, so that it is never unloaded.
void LoadAndLock(const char* name) {
  if (CRes* res = GetResourceCache().GetRes(name)) res->Lock();
}

// "이팩트\숫자" (the damage digits), code page 949.
constexpr char kDamageDigitsAct[] = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.act";
constexpr char kDamageDigitsSpr[] = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr";

}  // namespace

void CClientState::SetPlayerPos(std::int32_t x, std::int32_t y, std::int32_t direction) {
  m_posX = x;
  m_posY = y;
  m_posDir = direction;
}

void CClientState::SetCartState(std::int32_t state) {
  m_cartState = state;
  WindowMgrLink().SendToWindow(kEquipWnd, kWndMsgRefresh);
}

void CClientState::SetSkillSnapState(int skillInUse) {
  m_isSnapEnabled = 0;
  const std::int32_t option = skillInUse ? m_monsterSnapOn_Skill : m_monsterSnapOn_NoSkill;
  if (option != 0) m_isSnapEnabled = 1;
}

void CClientState::PreloadInterfaceSprites() {
  LoadAndLock("shadow.act");
  LoadAndLock("shadow.spr");
  // The cursors and the damage digits are always loaded at full size.
  ScopedSpriteHalving fullSize(SpriteHalvingSwitches{});
  LoadAndLock("cursors.act");
  LoadAndLock("cursors.spr");
  LoadAndLock(kDamageDigitsAct);
  LoadAndLock(kDamageDigitsSpr);
}

void CClientState::ReplaceUnderscores(const char* source, char* destination, std::size_t destinationSize) {
  if (!destination || destinationSize == 0) return;
  if (!source) {
    destination[0] = '\0';
    return;
  }
  if (source != destination) {
    // Whole characters only, so that a double-byte character is never cut in two.
    std::size_t used = 0;
    for (const char* p = source; *p;) {
      const std::size_t n = DbcsCharLength(p);
      if (used + n >= destinationSize) break;
      std::memcpy(destination + used, p, n);
      used += n;
      p += n;
    }
    destination[used] = '\0';
  }
  ReplaceUnderscores(destination);
}

const char* CClientState::GetEmptyText() {
  return "";
}

void CClientState::OnGameModeExit() {}
