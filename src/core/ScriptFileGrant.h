#pragma once
// Data scripts get no file access, yet one of them has to write a file of its own: the hot-key script
// writes the player's key file, in whatever layout it reads back at the next start. A grant lets the
// scripts of a state write exactly one named file while the grant lives, through the part of Lua's io
// library such a script uses:
//   local f = io.open(name, "w")   -- "w" or "wb", and only the granted name (letter case and "/" or
//                                     "\\" as separators do not matter); anything else gives
//                                     nil, "<name>: Permission denied", 13
//   f:write(...)                   -- texts and numbers, as Lua's; answers the file
//   f:flush()                      -- answers the file
//   f:close() or io.close(f)       -- writes the file (replacing the old one in one step)
// What is written is held in memory, at most `maxBytes` (more fails the write: nil, "<name>: File too
// large", 27, and the file is not written). A file left open is written when the grant ends, as Lua
// writes a file that is collected. The global "io" exists only while the grant lives (a value the
// scripts gave it before comes back afterwards); a function or file a script kept from it does nothing
// after that but answer nil and a message.
#include <cstddef>
#include <string>

struct lua_State;

class ScriptFileGrant {
 public:
  ScriptFileGrant(lua_State* L, std::string gamePath, std::size_t maxBytes = std::size_t{1} << 20);
  ~ScriptFileGrant();
  ScriptFileGrant(const ScriptFileGrant&) = delete;
  ScriptFileGrant& operator=(const ScriptFileGrant&) = delete;

  // Whether the granted file was written (by a close, or by the end of the grant for a file left
  // open) and no later open or write failed. Call after the script has run.
  bool Written();

  // For the Lua functions of the grant.
  const std::string& GamePath() const { return gamePath_; }
  bool Accepts(const char* name) const;
  // Opens the file anew (as "w" truncates); answers the open's number, which its handle keeps.
  unsigned Open();
  // False when `open` is not the current open, or the write would pass the limit (which fails the
  // file).
  bool Append(unsigned open, const char* bytes, std::size_t count);
  // Writes the file of that open; false when it is not the current open or the write failed.
  bool Close(unsigned open);
  bool IsOpen(unsigned open) const { return open != 0 && open == open_; }

 private:
  lua_State* L_;
  std::string gamePath_;
  std::size_t maxBytes_;
  bool installed_ = false;
  int savedIo_ = -2;   // registry reference of the scripts' own "io" (LUA_NOREF: none)
  unsigned open_ = 0;  // the open a write goes to; 0 when none
  std::string bytes_;
  bool written_ = false;
  bool failed_ = false;
};
