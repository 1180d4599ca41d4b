#include "core/ScriptFileGrant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <lua.hpp>
#include <string>

#include "ScratchDir.h"
#include "core/LuaBridge.h"
#include "platform/headless/RecordingMessageBoxPort.h"

namespace {

constexpr char kKeys[] = "SaveData\\UserKeys.lua";

class ScriptFileGrantTest : public testing::Test {
 protected:
  ScriptFileGrantTest() { lua.Open(); }

  bool Run(const std::string& code) {
    dir.Write("chunk.lua", code);
    return lua.LoadScript("chunk", false, true);
  }
  std::string FileText(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string Global(const char* name) { return lua.GetGlobalString(name); }

  ScratchDir dir;
  plat::ScopedMessageBoxRecorder boxes;
  CLuaBridge lua;
};

// A save function as a hot-key script writes it: io.open, several writes of texts and numbers, close.
TEST_F(ScriptFileGrantTest, TheGrantedFileIsWrittenAndIoIsGoneAfterwards) {
  ASSERT_TRUE(
      Run("function Save(name)\n"
          "  local f, err = io.open(name, 'w')\n"
          "  if not f then opened = err return end\n"
          "  f:write('keys = {', 112, ', ', 1.5, '}\\n'):write('-- end')\n"
          "  f:flush()\n"
          "  closed = tostring(f:close())\n"
          "  metatable = tostring(getmetatable(f))\n"
          "  kept = f\n"
          "  keptOpen = io.open\n"
          "end\n"
          "function UseKeptOpen() local f, err = keptOpen('" +
          std::string("SaveData\\\\UserKeys.lua") +
          "', 'w') return err end\n"
          "function UseKeptFile() kept:write('x') end\n"));
  EXPECT_TRUE(Run("before = tostring(io)"));
  EXPECT_EQ(Global("before"), "nil");
  {
    ScriptFileGrant grant(lua.State(), kKeys);
    ASSERT_TRUE(lua.CallFunction("Save", "s", "savedata/USERKEYS.lua"))
        << "letter case and '/' do not matter";
    EXPECT_TRUE(grant.Written());
  }
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "keys = {112, 1.5}\n-- end") << "the folder is made";
  EXPECT_EQ(Global("closed"), "true");
  EXPECT_EQ(Global("metatable"), "false") << "no script can reach the files' metatable";
  EXPECT_TRUE(Run("after = tostring(io)"));
  EXPECT_EQ(Global("after"), "nil");
  // What a script kept from the grant does nothing afterwards.
  std::string err;
  ASSERT_TRUE(lua.CallFunction("UseKeptOpen", ">s", &err));
  EXPECT_EQ(err, "SaveData\\UserKeys.lua: Permission denied");
  EXPECT_FALSE(lua.CallFunction("UseKeptFile", ""));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("attempt to use a closed file"), std::string::npos);
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "keys = {112, 1.5}\n-- end");
}

TEST_F(ScriptFileGrantTest, OnlyTheGrantedNameOpensAndOnlyForWriting) {
  ASSERT_TRUE(
      Run("function Try(name, mode)\n"
          "  local f, err, code = io.open(name, mode)\n"
          "  if f then f:close() return 'opened' end\n"
          "  return err .. ' ' .. code\n"
          "end\n"));
  dir.Write("SaveData/OptionInfo.lua", "options");
  struct Case {
    const char* name;
    const char* mode;
    const char* result;
  } cases[] = {
      {"SaveData\\OptionInfo.lua", "w", "SaveData\\OptionInfo.lua: Permission denied 13"},
      {"..\\UserKeys.lua", "w", "..\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\..\\SaveData\\UserKeys.lua", "w",
       "SaveData\\..\\SaveData\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\UserKeys.lua", "r", "SaveData\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\UserKeys.lua", "a", "SaveData\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\UserKeys.lua", "r+", "SaveData\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\UserKeys.lua", "w+", "SaveData\\UserKeys.lua: Permission denied 13"},
      {"SaveData\\UserKeys.lua", "w", "opened"},
      {"SaveData/userkeys.LUA", "wb", "opened"},
  };
  ScriptFileGrant grant(lua.State(), kKeys);
  for (const Case& c : cases) {
    std::string result;
    ASSERT_TRUE(lua.CallFunction("Try", "ss>s", c.name, c.mode, &result)) << c.name;
    EXPECT_EQ(result, c.result) << c.name << " " << c.mode;
  }
  EXPECT_EQ(FileText("SaveData/OptionInfo.lua"), "options");
  EXPECT_TRUE(boxes.shown.empty());
}

// A write past the limit fails the file: the old file stays, the save reports it. A file the script
// left open is written when the grant ends; a script's own "io" comes back afterwards.
TEST_F(ScriptFileGrantTest, LimitsOpenFilesAndTheScriptsOwnIo) {
  dir.Write("SaveData/UserKeys.lua", "old keys");
  ASSERT_TRUE(
      Run("io = 'mine'\n"
          "function Big(name)\n"
          "  local f = io.open(name, 'w')\n"
          "  local ok, err = f:write('0123456789')\n"
          "  result = tostring(ok) .. ' ' .. err\n"
          "  closed = tostring(f:close())\n"
          "end\n"
          "function LeaveOpen(name) io.open(name, 'w'):write('left open') end\n"
          "function Reopen(name)\n"
          "  local first = io.open(name, 'w')\n"
          "  first:write('first')\n"
          "  local second = io.open(name, 'w')\n"
          "  second:write('second')\n"
          "  io.close(second)\n"
          "end\n"
          "function NotText(name) io.open(name, 'w'):write({}) end\n"));
  {
    ScriptFileGrant grant(lua.State(), kKeys, 8);
    ASSERT_TRUE(lua.CallFunction("Big", "s", kKeys));
    EXPECT_EQ(Global("result"), "nil SaveData\\UserKeys.lua: File too large");
    EXPECT_EQ(Global("closed"), "nil");
    EXPECT_FALSE(grant.Written());
  }
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "old keys");
  EXPECT_TRUE(Run("own = io"));
  EXPECT_EQ(Global("own"), "mine");
  {
    ScriptFileGrant grant(lua.State(), kKeys);
    ASSERT_TRUE(lua.CallFunction("LeaveOpen", "s", kKeys));
  }
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "left open");
  {
    ScriptFileGrant grant(lua.State(), kKeys);
    ASSERT_TRUE(lua.CallFunction("Reopen", "s", kKeys));
    EXPECT_TRUE(grant.Written());
  }
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "second") << "a second open starts the file anew";
  {
    ScriptFileGrant grant(lua.State(), kKeys);
    EXPECT_FALSE(lua.CallFunction("NotText", "s", kKeys)) << "a table is no text";
  }
  EXPECT_EQ(FileText("SaveData/UserKeys.lua"), "") << "opened for writing, nothing written";
  // A folder where the file belongs: the save fails and says so.
  std::filesystem::remove(dir.path() / "SaveData/UserKeys.lua");
  std::filesystem::create_directory(dir.path() / "SaveData/UserKeys.lua");
  {
    ScriptFileGrant grant(lua.State(), kKeys);
    ASSERT_TRUE(lua.CallFunction("LeaveOpen", "s", kKeys));
    EXPECT_FALSE(grant.Written());
  }
}

// An allocator that can be told to refuse: a state with no room left.
struct Room {
  bool refuse = false;
};

void* RoomAlloc(void* ud, void* ptr, std::size_t, std::size_t size) {
  if (size == 0) {
    std::free(ptr);
    return nullptr;
  }
  if (static_cast<Room*>(ud)->refuse) return nullptr;
  return std::realloc(ptr, size);
}

// With no room at the grant's start or end, the caller's stack keeps what it holds, and an "io.open" a
// script kept no longer reaches the grant once it is gone.
TEST(ScriptFileGrantRoom, NoRoomLeavesTheStackAndLeavesNoGrantBehind) {
  ScratchDir dir;
  Room room;
  lua_State* L = lua_newstate(RoomAlloc, &room);
  ASSERT_NE(L, nullptr);
  lua_pushstring(L, "caller's");
  {
    room.refuse = true;
    ScriptFileGrant grant(L, kKeys);
    room.refuse = false;
    EXPECT_EQ(lua_gettop(L), 1) << "no room to grant";
  }
  EXPECT_EQ(lua_gettop(L), 1);
  {
    ScriptFileGrant grant(L, kKeys);
    lua_getglobal(L, "io");
    ASSERT_TRUE(lua_istable(L, -1));
    lua_getfield(L, -1, "open");
    lua_setglobal(L, "keptOpen");
    lua_pop(L, 1);
    room.refuse = true;  // the grant ends with no room left
  }
  room.refuse = false;
  ASSERT_EQ(lua_gettop(L), 1);
  EXPECT_STREQ(lua_tostring(L, 1), "caller's");
  lua_getglobal(L, "keptOpen");
  lua_pushstring(L, kKeys);
  lua_pushstring(L, "w");
  ASSERT_EQ(lua_pcall(L, 2, 2, 0), 0);
  EXPECT_TRUE(lua_isnil(L, -2));
  EXPECT_STREQ(lua_tostring(L, -1), "SaveData\\UserKeys.lua: Permission denied");
  lua_close(L);
}

}  // namespace
