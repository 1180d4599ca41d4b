#pragma once
// Writes a small game data set as the client reads it at start-up: the "#" text tables (code page 949
// bytes, CR LF line ends), the map information table, tip files, XML tables and Lua scripts. Rows are
// added table by table; the set is then written into a folder (the data folder's files under "data/",
// the working folder's own files beside it) or packed into an archive. Texts are stored as given:
// Korean texts are passed as code page 949 bytes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

class GameDataBuilder {
 public:
  // ---- Any file ----
  // A file of the data folder ("item.txt" is read as "data\item.txt"); the bytes as given.
  GameDataBuilder& DataFile(const std::string& name, const std::string& bytes);
  // Appends bytes to a file of the data folder.
  GameDataBuilder& AppendData(const std::string& name, const std::string& bytes);
  // A file of the working folder itself (the Korean service's tip file, options).
  GameDataBuilder& LooseFile(const std::string& name, const std::string& bytes);

  // ---- Item tables ----
  // A record of "item.txt": id, identified name and description, unidentified name and description.
  GameDataBuilder& Item(int id, const std::string& name, const std::vector<std::string>& desc,
                        const std::string& unidName, const std::vector<std::string>& unidDesc);
  // A record whose unidentified texts are the identified ones (the marker in place of the name).
  GameDataBuilder& ItemSameUnidentified(int id, const std::string& name,
                                        const std::vector<std::string>& desc);
  GameDataBuilder& ItemResNames(int id, const std::string& resName, const std::string& unidResName);
  GameDataBuilder& ItemSlotCount(int id, int count);
  GameDataBuilder& ItemLocation(int id, int mask);
  // A card: its id, prefix name (a suffix name when `suffix`), illustration name (none when empty).
  GameDataBuilder& Card(int id, const std::string& name, bool suffix = false, const std::string& illust = "");
  GameDataBuilder& BookItem(int id);
  // A row of the quest-display table: the quest's id, title, icon name, summary, objective and reward.
  GameDataBuilder& QuestDisplay(int id, const std::string& title, const std::string& icon,
                                const std::string& summary, const std::string& objective,
                                const std::string& reward);

  // ---- Map tables ----
  GameDataBuilder& MapName(const std::string& map, const std::string& displayName);
  GameDataBuilder& MapMusic(const std::string& map, const std::string& file);
  GameDataBuilder& IndoorMap(const std::string& map);
  GameDataBuilder& MapObjLight(const std::string& map, const std::string& word);
  GameDataBuilder& ViewPoint(const std::string& map, const std::vector<std::string>& nineValues);
  GameDataBuilder& FogParameters(const std::string& map, const std::vector<std::string>& fourValues);
  // The count row of "mapPosTable.txt" ("N@"), then its rectangle rows.
  GameDataBuilder& MapPosCount(int count);
  GameDataBuilder& MapPos(int group, const std::string& map, int left, int top, int right, int bottom);
  // One row of "MapInfoTable.scp" (27 numbers; fewer leave the rest of the row to the next row's
  // numbers), preceded by a line comment naming the map type.
  GameDataBuilder& MapInfoRow(const std::vector<int>& values);

  // ---- Word list, tips, XML, Lua ----
  GameDataBuilder& ForbiddenWord(const std::string& word);
  // A tip (its lines, LF-separated, ended by "#") in the tip file of a service: "tipOfTheday.txt" beside the
  // data folder for the Korean service (0), "tipofday.txt" in the data folder for the others.
  GameDataBuilder& Tip(const std::vector<std::string>& lines, int serviceType);
  GameDataBuilder& Xml(const std::string& name, const std::string& text);
  // A script as the script host loads it by name ("Lua Files\\x" -> "data\LuaFiles514\Lua Files\x.lua").
  GameDataBuilder& Lua(const std::string& name, const std::string& text);
  // The option scripts the options file needs: "Lua Files\OptionInfo\CmdInfo" (SetCmdOnOffList, and
  // SaveToFileCmdOnOffValue, which writes nothing: data scripts have no file access) and
  // "Lua Files\OptionInfo\OptionInfo_F" (the table OptionInfoList and l_GetOptionValue over it).
  GameDataBuilder& OptionScripts();
  // The chat layout's companion script "Lua Files\ChatWndInfo\ChatWndInfo_F": hands every table
  // ChatSubWnd_1, ChatSubWnd_2, ... that the saved (or the default) layout defined to the client's
  // SetSubChatWndList and SetSubChatWndOption, so that the tabs come back at the next start.
  GameDataBuilder& ChatLayoutScripts();

  // Every file by its path under the working folder ("data\\item.txt", "tipOfTheday.txt").
  const std::map<std::string, std::string>& Files() const { return files_; }
  // Writes every file under a host folder (made as needed). False when a file cannot be written.
  bool WriteFolder(const std::string& hostFolder) const;
  // The data folder's files as an archive ("data\\..." entries); the working folder's own files are
  // not in it.
  std::vector<std::uint8_t> BuildArchive() const;

  // The sample set: a few items (two with cards, a card of each kind), map names, music, lights,
  // view points, fog, world map rectangles, a word list, a map information table, tips for every
  // service and the three XML tables.
  static GameDataBuilder Sample();

 private:
  std::string& Data(const std::string& name) { return files_["data\\" + name]; }
  std::map<std::string, std::string> files_;
};

}  // namespace fixtures
