#include "core/ScriptPatterns.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <lua.hpp>

#include "core/ScriptBudget.h"

// Every function here may raise a Lua error (a long jump): they hold plain data only.
namespace {

constexpr char kEscape = '%';
constexpr char kSpecials[] = "^$*+?.([%-";
constexpr int kMaxCaptures = 32;  // LUA_MAXCAPTURES
constexpr int kCaptureUnfinished = -1;
constexpr int kCapturePosition = -2;
// Nested items (captures and repeated items) one match may hold open.
constexpr int kMaxMatchDepth = 200;

struct MatchState {
  const char* srcInit;
  const char* srcEnd;
  lua_State* L;
  int level;
  int depth;
  std::uint64_t steps;
  std::uint64_t left;  // steps the run may still take
  bool stopped;        // the budget ran out: every level unwinds with no match
  struct {
    const char* init;
    std::ptrdiff_t len;
  } capture[kMaxCaptures];
};

unsigned char Uchar(char c) {
  return static_cast<unsigned char>(c);
}

// `n` steps of work; false once the run's budget is spent.
bool Spend(MatchState* ms, std::uint64_t n) {
  if (ms->stopped) return false;
  ms->steps += n;
  if (ms->steps > ms->left) ms->stopped = true;
  return !ms->stopped;
}

bool Step(MatchState* ms) {
  return Spend(ms, 1);
}

void Init(MatchState* ms, lua_State* L, const char* s, std::size_t length) {
  ms->srcInit = s;
  ms->srcEnd = s + length;
  ms->L = L;
  ms->level = 0;
  ms->depth = 0;
  ms->steps = 0;
  ms->left = ScriptStepsLeft(L);
  ms->stopped = false;
}

// Charges the matcher's steps to the run, which stops it when they passed the budget (a stopped
// matcher took more steps than were left).
void Charge(MatchState* ms) {
  const std::uint64_t steps = ms->steps;
  ms->steps = 0;
  ms->left = ms->left > steps ? ms->left - steps : 0;
  ChargeScriptSteps(ms->L, steps);
}

int CheckCapture(MatchState* ms, int l) {
  l -= '1';
  if (l < 0 || l >= ms->level || ms->capture[l].len == kCaptureUnfinished)
    return luaL_error(ms->L, "invalid capture index");
  return l;
}

int CaptureToClose(MatchState* ms) {
  int level = ms->level;
  for (level--; level >= 0; level--)
    if (ms->capture[level].len == kCaptureUnfinished) return level;
  return luaL_error(ms->L, "invalid pattern capture");
}

const char* ClassEnd(MatchState* ms, const char* p) {
  switch (*p++) {
    case kEscape:
      if (*p == '\0') luaL_error(ms->L, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') p++;
      do {  // look for a ']'
        if (*p == '\0') luaL_error(ms->L, "malformed pattern (missing ']')");
        if (*(p++) == kEscape && *p != '\0') p++;  // skip escapes (e.g. '%]')
      } while (*p != ']');
      return p + 1;
    default:
      return p;
  }
}

bool MatchClass(int c, int cl) {
  bool res;
  switch (std::tolower(cl)) {
    case 'a':
      res = std::isalpha(c);
      break;
    case 'c':
      res = std::iscntrl(c);
      break;
    case 'd':
      res = std::isdigit(c);
      break;
    case 'l':
      res = std::islower(c);
      break;
    case 'p':
      res = std::ispunct(c);
      break;
    case 's':
      res = std::isspace(c);
      break;
    case 'u':
      res = std::isupper(c);
      break;
    case 'w':
      res = std::isalnum(c);
      break;
    case 'x':
      res = std::isxdigit(c);
      break;
    case 'z':
      res = (c == 0);
      break;
    default:
      return cl == c;
  }
  return std::isupper(cl) ? !res : res;
}

// p points at the '[' of a set, ec at its ']'.
bool MatchBracketClass(int c, const char* p, const char* ec) {
  bool sig = true;
  if (*(p + 1) == '^') {
    sig = false;
    p++;  // skip the '^'
  }
  while (++p < ec) {
    if (*p == kEscape) {
      p++;
      if (MatchClass(c, Uchar(*p))) return sig;
    } else if (*(p + 1) == '-' && p + 2 < ec) {
      p += 2;
      if (Uchar(*(p - 2)) <= c && c <= Uchar(*p)) return sig;
    } else if (Uchar(*p) == c) {
      return sig;
    }
  }
  return !sig;
}

bool SingleMatch(int c, const char* p, const char* ep) {
  switch (*p) {
    case '.':
      return true;
    case kEscape:
      return MatchClass(c, Uchar(*(p + 1)));
    case '[':
      return MatchBracketClass(c, p, ep - 1);
    default:
      return Uchar(*p) == c;
  }
}

const char* Match(MatchState* ms, const char* s, const char* p);

const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
  if (*p == '\0' || *(p + 1) == '\0') luaL_error(ms->L, "unbalanced pattern");
  if (s >= ms->srcEnd || *s != *p) return nullptr;
  const char b = *p, e = *(p + 1);
  int cont = 1;
  while (++s < ms->srcEnd) {
    if (!Step(ms)) return nullptr;
    if (*s == e) {
      if (--cont == 0) return s + 1;
    } else if (*s == b) {
      cont++;
    }
  }
  return nullptr;
}

const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  std::ptrdiff_t i = 0;  // counts the most repetitions of the item
  while (s + i < ms->srcEnd && SingleMatch(Uchar(*(s + i)), p, ep)) {
    if (!Step(ms)) return nullptr;
    i++;
  }
  // Tries the longest, then one fewer each time.
  for (; i >= 0; i--) {
    if (const char* res = Match(ms, s + i, ep + 1)) return res;
    if (ms->stopped) return nullptr;
  }
  return nullptr;
}

const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  for (;;) {
    if (const char* res = Match(ms, s, ep + 1)) return res;
    if (ms->stopped) return nullptr;
    if (s < ms->srcEnd && SingleMatch(Uchar(*s), p, ep))
      s++;  // one more repetition
    else
      return nullptr;
  }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, int what) {
  const int level = ms->level;
  if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
  ms->capture[level].init = s;
  ms->capture[level].len = what;
  ms->level = level + 1;
  const char* res = Match(ms, s, p);
  if (!res) ms->level--;  // undo the capture
  return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
  const int l = CaptureToClose(ms);
  ms->capture[l].len = s - ms->capture[l].init;  // close the capture
  const char* res = Match(ms, s, p);
  if (!res) ms->capture[l].len = kCaptureUnfinished;  // undo the close
  return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
  l = CheckCapture(ms, l);
  const std::size_t len = static_cast<std::size_t>(ms->capture[l].len);
  if (static_cast<std::size_t>(ms->srcEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
    return s + len;
  return nullptr;
}

// The pattern ends at its first zero byte, as Lua 5.1's does.
const char* MatchItems(MatchState* ms, const char* s, const char* p) {
  for (;;) {
    if (!Step(ms)) return nullptr;
    switch (*p) {
      case '(':
        if (*(p + 1) == ')') return StartCapture(ms, s, p + 2, kCapturePosition);
        return StartCapture(ms, s, p + 1, kCaptureUnfinished);
      case ')':
        return EndCapture(ms, s, p + 1);
      case '\0':
        return s;  // the end of the pattern
      case '$':
        if (*(p + 1) == '\0') return s == ms->srcEnd ? s : nullptr;
        break;  // else an ordinary character
      case kEscape:
        if (*(p + 1) == 'b') {
          s = MatchBalance(ms, s, p + 2);
          if (!s) return nullptr;
          p += 4;
          continue;
        }
        if (*(p + 1) == 'f') {
          p += 2;
          if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
          const char* ep = ClassEnd(ms, p);  // points to what is next
          const char previous = s == ms->srcInit ? '\0' : *(s - 1);
          const char current = s < ms->srcEnd ? *s : '\0';
          if (MatchBracketClass(Uchar(previous), p, ep - 1) || !MatchBracketClass(Uchar(current), p, ep - 1))
            return nullptr;
          p = ep;
          continue;
        }
        if (std::isdigit(Uchar(*(p + 1)))) {
          s = MatchCapture(ms, s, Uchar(*(p + 1)));
          if (!s) return nullptr;
          p += 2;
          continue;
        }
        break;  // an escaped class
      default:
        break;
    }
    // A single item, perhaps repeated.
    const char* ep = ClassEnd(ms, p);  // points to what is next
    const bool m = s < ms->srcEnd && SingleMatch(Uchar(*s), p, ep);
    switch (*ep) {
      case '?': {
        if (m) {
          if (const char* res = Match(ms, s + 1, ep + 1)) return res;
          if (ms->stopped) return nullptr;
        }
        p = ep + 1;
        continue;
      }
      case '*':
        return MaxExpand(ms, s, p, ep);
      case '+':
        return m ? MaxExpand(ms, s + 1, p, ep) : nullptr;
      case '-':
        return MinExpand(ms, s, p, ep);
      default:
        if (!m) return nullptr;
        s++;
        p = ep;
        continue;
    }
  }
}

const char* Match(MatchState* ms, const char* s, const char* p) {
  if (ms->stopped) return nullptr;
  if (ms->depth >= kMaxMatchDepth) luaL_error(ms->L, "pattern too complex");
  ms->depth++;
  const char* res = MatchItems(ms, s, p);
  ms->depth--;
  return res;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
  if (i >= ms->level) {
    if (i == 0)                                                    // ms->level == 0, too
      lua_pushlstring(ms->L, s, static_cast<std::size_t>(e - s));  // the whole match
    else
      luaL_error(ms->L, "invalid capture index");
  } else {
    const std::ptrdiff_t l = ms->capture[i].len;
    if (l == kCaptureUnfinished) luaL_error(ms->L, "unfinished capture");
    if (l == kCapturePosition)
      lua_pushinteger(ms->L, ms->capture[i].init - ms->srcInit + 1);
    else
      lua_pushlstring(ms->L, ms->capture[i].init, static_cast<std::size_t>(l));
  }
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
  const int levels = (ms->level == 0 && s) ? 1 : ms->level;
  luaL_checkstack(ms->L, levels, "too many captures");
  for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
  return levels;  // the number of strings pushed
}

std::ptrdiff_t RelativePosition(std::ptrdiff_t pos, std::size_t len) {
  // A negative position counts from the end.
  if (pos < 0) pos += static_cast<std::ptrdiff_t>(len) + 1;
  return pos >= 0 ? pos : 0;
}

// Plain search of `what` in `s`, each place tried counted with the bytes it compares.
const char* FindPlain(MatchState* ms, const char* s, std::size_t l1, const char* what, std::size_t l2) {
  if (l2 == 0) return s;  // the empty string is everywhere
  if (l2 > l1) return nullptr;
  const std::uint64_t perTry = 1 + l2 / 64;
  l2--;  // the first character is found by memchr
  l1 = l1 - l2;
  const char* init;
  while (l1 > 0 && (init = static_cast<const char*>(std::memchr(s, *what, l1))) != nullptr) {
    if (!Spend(ms, perTry)) return nullptr;
    init++;  // the first character matches
    if (std::memcmp(init, what + 1, l2) == 0) return init - 1;
    l1 -= static_cast<std::size_t>(init - s);
    s = init;
  }
  return nullptr;
}

int FindAux(lua_State* L, bool find) {
  std::size_t l1 = 0, l2 = 0;
  const char* s = luaL_checklstring(L, 1, &l1);
  const char* p = luaL_checklstring(L, 2, &l2);
  std::ptrdiff_t init = RelativePosition(luaL_optinteger(L, 3, 1), l1) - 1;
  if (init < 0)
    init = 0;
  else if (static_cast<std::size_t>(init) > l1)
    init = static_cast<std::ptrdiff_t>(l1);
  MatchState ms;
  Init(&ms, L, s, l1);
  if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
    // A plain search.
    const char* s2 = FindPlain(&ms, s + init, l1 - static_cast<std::size_t>(init), p, l2);
    Charge(&ms);
    if (s2) {
      lua_pushinteger(L, s2 - s + 1);
      lua_pushinteger(L, static_cast<lua_Integer>(s2 - s + static_cast<std::ptrdiff_t>(l2)));
      return 2;
    }
  } else {
    const bool anchor = *p == '^';
    if (anchor) p++;  // skip the anchor character
    const char* s1 = s + init;
    do {
      ms.level = 0;
      const char* res = Match(&ms, s1, p);
      Charge(&ms);
      if (res) {
        if (find) {
          lua_pushinteger(L, s1 - s + 1);  // the start
          lua_pushinteger(L, res - s);     // the end
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, res);
      }
    } while (s1++ < ms.srcEnd && !anchor);
  }
  lua_pushnil(L);  // not found
  return 1;
}

int Find(lua_State* L) {
  return FindAux(L, true);
}

int MatchFunction(lua_State* L) {
  return FindAux(L, false);
}

int GmatchStep(lua_State* L) {
  std::size_t ls = 0;
  const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
  const char* p = lua_tostring(L, lua_upvalueindex(2));
  MatchState ms;
  Init(&ms, L, s, ls);
  for (const char* src = s + lua_tointeger(L, lua_upvalueindex(3)); src <= ms.srcEnd; src++) {
    ms.level = 0;
    const char* e = Match(&ms, src, p);
    Charge(&ms);
    if (e) {
      lua_Integer newStart = e - s;
      if (e == src) newStart++;  // an empty match: go at least one position on
      lua_pushinteger(L, newStart);
      lua_replace(L, lua_upvalueindex(3));
      return PushCaptures(&ms, src, e);
    }
  }
  return 0;  // not found
}

int Gmatch(lua_State* L) {
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  lua_settop(L, 2);
  lua_pushinteger(L, 0);
  lua_pushcclosure(L, GmatchStep, 3);
  return 1;
}

void AddString(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  std::size_t l = 0;
  const char* news = lua_tolstring(ms->L, 3, &l);
  for (std::size_t i = 0; i < l; i++) {
    if (news[i] != kEscape) {
      luaL_addchar(b, news[i]);
    } else {
      i++;  // skip the escape; past the end it is the text's closing zero, added as Lua 5.1 adds it
      const char c = i < l ? news[i] : '\0';
      if (!std::isdigit(Uchar(c))) {
        luaL_addchar(b, c);
      } else if (c == '0') {
        luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
      } else {
        PushOneCapture(ms, c - '1', s, e);
        luaL_addvalue(b);  // add the capture to the result
      }
    }
  }
}

void AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  lua_State* L = ms->L;
  switch (lua_type(L, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
      AddString(ms, b, s, e);
      return;
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      break;
  }
  if (!lua_toboolean(L, -1)) {  // nil or false: keep the original text
    lua_pop(L, 1);
    lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
  } else if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  }
  luaL_addvalue(b);  // add the result to the accumulator
}

int Gsub(lua_State* L) {
  std::size_t srcl = 0;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checkstring(L, 2);
  const int tr = lua_type(L, 3);
  const int maxS = luaL_optint(L, 4, static_cast<int>(srcl) + 1);
  const bool anchor = *p == '^';
  if (anchor) p++;  // skip the anchor character
  luaL_argcheck(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                "string/function/table expected");
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  MatchState ms;
  Init(&ms, L, src, srcl);
  int n = 0;
  while (n < maxS) {
    ms.level = 0;
    const char* e = Match(&ms, src, p);
    Charge(&ms);
    if (e) {
      n++;
      AddValue(&ms, &b, src, e);
      // A replacement function ran script code under the same budget.
      ms.left = ScriptStepsLeft(L);
    }
    if (e && e > src) {  // a non-empty match
      src = e;           // skip it
    } else if (src < ms.srcEnd) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  luaL_addlstring(&b, src, static_cast<std::size_t>(ms.srcEnd - src));
  luaL_pushresult(&b);
  lua_pushinteger(L, n);  // the number of substitutions
  return 2;
}

}  // namespace

void InstallCountedPatternFunctions(lua_State* L) {
  lua_getglobal(L, "string");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  static const luaL_Reg kFunctions[] = {
      {"find", Find}, {"match", MatchFunction}, {"gmatch", Gmatch}, {"gsub", Gsub}};
  for (const luaL_Reg& f : kFunctions) {
    lua_pushcfunction(L, f.func);
    lua_setfield(L, -2, f.name);
  }
  lua_pop(L, 1);
}
