// The data scripts of the start-up: the 63 rows in order, compiled before source, packed rows under
// "LuaFiles514\" from the archives or the data folder, the player's own files from the disk only, and
// the steps between the rows.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "LuaStateFixture.h"
#include "platform/api/FileSystem.h"
#include "res/QPakWriter.h"
#include "support/core/CompiledLua.h"

namespace {

// A script that appends its row number to the global sequence Seq.
std::string Marker(std::size_t row) {
  return "Seq = Seq or {} Seq[#Seq + 1] = '" + std::to_string(row) + "'\n";
}

// The script's file under the working folder: packed rows below "data/LuaFiles514/".
std::string HostName(const LuaDataFileRow& row, const char* extension = ".lua") {
  std::string name = row.name;
  // One folder on the disk for the rows that spell it in lower case.
  if (name.compare(0, 10, "lua files\\") == 0) name.replace(0, 9, "Lua Files");
  for (char& c : name)
    if (c == '\\') c = '/';
  return (row.diskOnly ? "" : "data/LuaFiles514/") + name + extension;
}

// Every row written as a marker script.
void WriteAllRows(LuaStateFixture& f) {
  const std::vector<LuaDataFileRow>& rows = LuaDataFileRows();
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_TRUE(f.folder.Write(HostName(rows[i]), Marker(i + 1)));
}

std::vector<std::string> Sequence(CLuaBridge& lua) {
  std::vector<std::string> seq;
  for (int i = 1;; ++i) {
    const std::string s = lua.GetTableString("Seq", i);
    if (s.empty()) return seq;
    seq.push_back(s);
  }
}

std::vector<std::string> Numbers(std::size_t from, std::size_t to) {
  std::vector<std::string> out;
  for (std::size_t n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

}  // namespace

TEST(LuaDataFiles, TheSixtyThreeRowsInTheirOrder) {
  const std::vector<LuaDataFileRow>& rows = LuaDataFileRows();
  ASSERT_EQ(rows.size(), 63u);
  const struct {
    std::size_t row;
    const char* name;
    bool diskOnly;
  } spots[] = {{1, "Lua Files\\DataInfo\\ChangeDirectoryList", false},
               {6, "SaveData\\UserKeys", true},
               {16, "xofyldas", false},
               {17, "SaveData\\ChatWndInfo_U", true},
               {18, "Lua Files\\ChatWndInfo\\ChatWndInfo", false},
               {31, "lua files\\seekparty\\party_booking_function", false},
               {32, "System\\LuaFiles514\\OptionInfo", true},
               {35, "SaveData\\OptionInfo", true},
               {63, "Lua Files\\DataInfo\\TB_Layer_Priority", false}};
  for (const auto& s : spots) {
    EXPECT_STREQ(rows[s.row - 1].name, s.name) << s.row;
    EXPECT_EQ(rows[s.row - 1].diskOnly, s.diskOnly) << s.row;
  }
  int disk = 0;
  for (const LuaDataFileRow& r : rows) disk += r.diskOnly ? 1 : 0;
  EXPECT_EQ(disk, 4) << "rows 6, 17, 32 and 35 only";
}

// All 63 present: each runs once, in order; the hot keys are reset right after row 6; nothing shows a
// box.
TEST(LuaDataFiles, EveryRowRunsInOrderWithTheHotKeyResetAfterRowSix) {
  LuaStateFixture f;
  WriteAllRows(f);
  ASSERT_TRUE(f.folder.Write(
      HostName(LuaDataFileRows()[4]),
      Marker(5) + "function ResetTheHotKey(a, b, c, d) Seq[#Seq + 1] = a..' '..b..' '..c..' '..d end"));
  std::vector<ScriptLoad> outcomes;
  f.state->LoadLuaDataFiles(&outcomes);
  ASSERT_NE(f.state->m_luaHost, nullptr);
  EXPECT_EQ(f.state->m_luaHost, &GetLuaBridge());

  std::vector<std::string> expected = Numbers(1, 6);
  expected.push_back("1 132 192 18");
  expected.push_back("1 135 36 18");
  for (const std::string& n : Numbers(7, 63)) expected.push_back(n);
  EXPECT_EQ(Sequence(GetLuaBridge()), expected);
  EXPECT_EQ(outcomes, std::vector<ScriptLoad>(63, ScriptLoad::kLoaded));
  EXPECT_TRUE(f.boxes.shown.empty());
}

// A start without any script: every row is missing, the missing hot-key function is reported once in
// the trace and no box is shown; the host stays open for what follows.
TEST(LuaDataFiles, NothingThereGivesNoBox) {
  LuaStateFixture f;
  std::vector<ScriptLoad> outcomes;
  f.state->LoadLuaDataFiles(&outcomes);
  EXPECT_EQ(outcomes, std::vector<ScriptLoad>(63, ScriptLoad::kMissing));
  f.state->LoadOptions();
  f.state->SaveOptions();
  EXPECT_TRUE(f.boxes.shown.empty());
  EXPECT_TRUE(GetLuaBridge().IsOpen());
  int resetReports = 0;
  for (const std::string& line : f.trace.lines)
    resetReports += line == "script function not defined: ResetTheHotKey" ? 1 : 0;
  EXPECT_EQ(resetReports, 1);
  EXPECT_EQ(f.state->m_canDragWnd, 0);
}

// Where each kind of row is found: packed rows below "LuaFiles514\" in the archives or the data folder
// (a compiled form is never run: the source beside it is); the player's own rows on the disk, never in
// an archive or below "LuaFiles514\".
TEST(LuaDataFiles, PackedAndDiskRowsAreLookedForInTheirPlaces) {
  LuaStateFixture f;
  const std::vector<LuaDataFileRow>& rows = LuaDataFileRows();
  // Row 2 in an archive, row 3 compiled and as source, row 4 without the "LuaFiles514\" folder.
  fixtures::GameDataBuilder packed;
  packed.Lua(rows[1].name, "where2 = 'archive'");
  ASSERT_TRUE(f.Mount(packed));
  ASSERT_TRUE(f.folder.Write(HostName(rows[2], ".lub"), CompileLua("where3 = 'lub'")));
  ASSERT_TRUE(f.folder.Write(HostName(rows[2]), "where3 = 'lua'"));
  ASSERT_TRUE(f.folder.Write("Lua Files/wndInfo.lua", "where4 = 'outside'"));
  // Row 6 only in an archive and below "LuaFiles514\": not read. Row 17 on the disk: read.
  CQPakWriter archive;
  archive.Add("SaveData\\UserKeys.lua", {'w', '6', '=', '1'});
  archive.Add("data\\LuaFiles514\\SaveData\\UserKeys.lua", {'w', '6', '=', '2'});
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build())));
  ASSERT_TRUE(f.folder.Write("data/LuaFiles514/SaveData/UserKeys.lua", "w6 = 3"));
  ASSERT_TRUE(f.folder.Write("SaveData/ChatWndInfo_U.lua", "where17 = 'disk'"));

  std::vector<ScriptLoad> outcomes;
  f.state->LoadLuaDataFiles(&outcomes);
  CLuaBridge& lua = GetLuaBridge();
  EXPECT_EQ(lua.GetGlobalString("where2"), "archive");
  EXPECT_EQ(lua.GetGlobalString("where3"), "lua");
  EXPECT_EQ(lua.GetGlobalString("where4"), "");
  EXPECT_EQ(lua.GetGlobalNumber("w6"), -1);
  EXPECT_EQ(lua.GetGlobalString("where17"), "disk");
  EXPECT_EQ(outcomes[1], ScriptLoad::kLoaded);
  EXPECT_EQ(outcomes[2], ScriptLoad::kLoaded);
  EXPECT_EQ(outcomes[3], ScriptLoad::kMissing);
  EXPECT_EQ(outcomes[5], ScriptLoad::kMissing);
  EXPECT_EQ(outcomes[16], ScriptLoad::kLoaded);
  EXPECT_TRUE(f.boxes.shown.empty());
}

// A failing script shows its box and the list goes on.
TEST(LuaDataFiles, AFailingScriptIsSkipped) {
  LuaStateFixture f;
  WriteAllRows(f);
  ASSERT_TRUE(f.folder.Write(HostName(LuaDataFileRows()[9]), "this is not lua"));
  std::vector<ScriptLoad> outcomes;
  f.state->LoadLuaDataFiles(&outcomes);
  EXPECT_EQ(outcomes[9], ScriptLoad::kFailed);
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].title, "Lua Files\\DataInfo\\jobName_F");
  std::vector<std::string> expected = Numbers(1, 9);
  for (const std::string& n : Numbers(11, 63)) expected.push_back(n);
  EXPECT_EQ(Sequence(GetLuaBridge()), expected);
}

// The default chat layout (row 18) runs unless the saved one (row 17) made "ChatSubWnd_1" a table.
TEST(LuaDataFiles, TheSavedChatLayoutReplacesTheDefaultOne) {
  const struct {
    const char* saved;  // null: no saved layout
    bool defaultRuns;
  } rows[] = {{nullptr, true},
              {"ChatSubWnd_1 = {}", false},
              {"ChatSubWnd_1 = 5", true},
              {"ChatSubWnd_2 = {}", true},
              {"ChatSubWnd_1 = {} error('broken')", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.saved ? row.saved : "no saved layout");
    LuaStateFixture f;
    ASSERT_TRUE(f.folder.Write(HostName(LuaDataFileRows()[17]), "defaultLayout = 1"));
    if (row.saved) {
      ASSERT_TRUE(f.folder.Write("SaveData/ChatWndInfo_U.lua", row.saved));
    }
    std::vector<ScriptLoad> outcomes;
    f.state->LoadLuaDataFiles(&outcomes);
    EXPECT_EQ(GetLuaBridge().GetGlobalNumber("defaultLayout"), row.defaultRuns ? 1 : -1);
    EXPECT_EQ(outcomes[17], row.defaultRuns ? ScriptLoad::kLoaded : ScriptLoad::kMissing);
  }
}

// "CanDragWnd" is read after the chat layouts: only the number 1 sets the flag.
TEST(LuaDataFiles, CanDragWnd) {
  const struct {
    const char* script;  // in row 19
    int flag;
  } rows[] = {
      {"CanDragWnd = 1", 1}, {"CanDragWnd = 2", 0}, {"CanDragWnd = 0", 0}, {"", 0}, {"CanDragWnd = {}", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    LuaStateFixture f;
    f.state->m_canDragWnd = 1;
    ASSERT_TRUE(f.folder.Write(HostName(LuaDataFileRows()[18]), row.script));
    f.state->LoadLuaDataFiles();
    EXPECT_EQ(f.state->m_canDragWnd, row.flag);
  }
}

// The folder "data" is made on a first start; a file of that name stays a file.
TEST(LuaDataFiles, TheDataFolderIsMadeOnAFirstStart) {
  {
    LuaStateFixture f;
    EXPECT_FALSE(plat::Exists("data"));
    f.state->LoadLuaDataFiles();
    EXPECT_TRUE(plat::IsFolder("data"));
  }
  {
    LuaStateFixture f;
    ASSERT_TRUE(f.folder.Write("data", "not a folder"));
    f.state->LoadLuaDataFiles();
    EXPECT_FALSE(plat::IsFolder("data"));
    EXPECT_EQ(f.Read("data"), "not a folder");
  }
}

// The host is the program's one, opened once: a second load reuses it with what it holds.
TEST(LuaDataFiles, TheHostIsOpenedOnce) {
  LuaStateFixture f;
  f.state->LoadLuaDataFiles();
  ASSERT_TRUE(f.Run("kept = 7"));
  f.state->LoadLuaDataFiles();
  EXPECT_EQ(GetLuaBridge().GetGlobalNumber("kept"), 7);
  f.state->ResetAll();  // the full reset forgets the host; the next load opens it anew
  EXPECT_EQ(f.state->m_luaHost, nullptr);
  f.state->LoadLuaDataFiles();
  EXPECT_EQ(GetLuaBridge().GetGlobalNumber("kept"), -1);
}
