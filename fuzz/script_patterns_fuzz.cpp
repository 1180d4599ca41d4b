// The client's counted pattern functions against Lua's own: the same call (string.find with or without
// the plain flag and a start, string.match, string.gmatch, string.gsub with a text, a table or a
// function) on a short subject and pattern gives the same results or the same error in both. The
// subject and the pattern stay short, so that Lua's own matcher, which counts nothing, ends quickly.
// Accepted when Lua's own call succeeds.
#include <algorithm>
#include <lua.hpp>
#include <string>

#include "FuzzTarget.h"
#include "core/ScriptPatterns.h"
#include "support/core/LuaResultText.h"

namespace {

constexpr std::size_t kMaxSubject = 10;
constexpr std::size_t kMaxPattern = 12;

// The calls, each a function of the subject and the pattern that returns a description of what the
// call gave back (or its error).
constexpr char kCalls[] =
    "local calls = {\n"
    "  function(s, p) return string.find(s, p) end,\n"
    "  function(s, p) return string.find(s, p, 2) end,\n"
    "  function(s, p) return string.find(s, p, -3, true) end,\n"
    "  function(s, p) return string.match(s, p) end,\n"
    "  function(s, p) return string.match(s, p, -2) end,\n"
    "  function(s, p) local r = {} for a, b in string.gmatch(s, p) do r[#r + 1] = tostring(a) .. '/' .. "
    "tostring(b) if #r > 20 then break end end return table.concat(r, '|') end,\n"
    "  function(s, p) return string.gsub(s, p, '<%0%1>') end,\n"
    "  function(s, p) return string.gsub(s, p, {a = 'A', [''] = 'E'}, 3) end,\n"
    "  function(s, p) return string.gsub(s, p, function(a, b) return b or a end) end,\n"
    "}\n"
    "function describe(which, s, p) return show(pcall(calls[which % #calls + 1], s, p)) end\n";

lua_State* MakeState(bool counted) {
  lua_State* L = luaL_newstate();
  for (lua_CFunction open : {luaopen_base, luaopen_string, luaopen_table}) {
    lua_pushcfunction(L, open);
    lua_call(L, 0, 0);
  }
  if (counted) InstallCountedPatternFunctions(L);
  luaL_dostring(L, (std::string(kLuaShowResults) + kCalls).c_str());
  lua_settop(L, 0);
  return L;
}

std::string Describe(lua_State* L, int which, const std::string& s, const std::string& p) {
  lua_getglobal(L, "describe");
  lua_pushinteger(L, which);
  lua_pushlstring(L, s.data(), s.size());
  lua_pushlstring(L, p.data(), p.size());
  std::string out;
  if (lua_pcall(L, 3, 1, 0) == 0) {
    std::size_t n = 0;
    const char* text = lua_tolstring(L, -1, &n);
    out.assign(text ? text : "", n);
  } else {
    out = "harness failed";
  }
  lua_settop(L, 0);
  return out;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 2) return false;
  static lua_State* const own = MakeState(false);
  static lua_State* const counted = MakeState(true);
  const int which = data[0];
  const std::size_t subjectSize = std::min<std::size_t>(data[1] % (kMaxSubject + 1), size - 2);
  const std::string subject(reinterpret_cast<const char*>(data + 2), subjectSize);
  const std::size_t rest = size - 2 - subjectSize;
  const std::string pattern(reinterpret_cast<const char*>(data + 2 + subjectSize),
                            std::min(rest, kMaxPattern));
  const std::string expected = Describe(own, which, subject, pattern);
  const std::string got = Describe(counted, which, subject, pattern);
  FUZZ_CHECK(got == expected);
  return expected.rfind("boolean:true", 0) == 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const struct {
    int which;
    const char* subject;
    const char* pattern;
  } calls[] = {
      {0, "hello", "l+"},         {1, "a(b)c", "%b()"},    {3, "key=val", "(%w+)=(%w+)"},
      {4, " x ", "^%s*(.-)%s*$"}, {5, "a,b,c", "([^,]+)"}, {6, "abc", "(%w)"},
      {7, "banana", "a"},         {8, "x=1", "(%w)=(%d)"}, {2, "a.b", "."},
      {3, "THE x", "%f[%a]%a+"},  {6, "aaa", "a-"},        {3, "abab", "(ab)%1"},
  };
  for (const auto& c : calls) {
    const std::string subject = c.subject, pattern = c.pattern;
    FuzzInput in = {static_cast<std::uint8_t>(c.which), static_cast<std::uint8_t>(subject.size())};
    in.insert(in.end(), subject.begin(), subject.end());
    in.insert(in.end(), pattern.begin(), pattern.end());
    seeds.push_back(in);
  }
}
