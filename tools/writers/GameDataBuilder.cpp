#include "writers/GameDataBuilder.h"

#include <filesystem>
#include <fstream>

#include "res/QPakWriter.h"

namespace fixtures {

namespace {

const char kCrLf[] = "\r\n";

// A field of a multi-line record: its lines, the last one ended by "#".
std::string Field(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) out += lines[i] + kCrLf;
  out += (lines.empty() ? std::string() : lines.back()) + "#" + kCrLf;
  return out;
}

std::string Row(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) out += f + "#";
  return out + kCrLf;
}

std::string HostPath(const std::string& gamePath) {
  std::string out = gamePath;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace

GameDataBuilder& GameDataBuilder::DataFile(const std::string& name, const std::string& bytes) {
  Data(name) = bytes;
  return *this;
}

GameDataBuilder& GameDataBuilder::AppendData(const std::string& name, const std::string& bytes) {
  Data(name) += bytes;
  return *this;
}

GameDataBuilder& GameDataBuilder::LooseFile(const std::string& name, const std::string& bytes) {
  files_[name] = bytes;
  return *this;
}

GameDataBuilder& GameDataBuilder::Item(int id, const std::string& name, const std::vector<std::string>& desc,
                                       const std::string& unidName,
                                       const std::vector<std::string>& unidDesc) {
  Data("item.txt") +=
      Field({std::to_string(id)}) + Field({name}) + Field(desc) + Field({unidName}) + Field(unidDesc);
  return *this;
}

GameDataBuilder& GameDataBuilder::ItemSameUnidentified(int id, const std::string& name,
                                                       const std::vector<std::string>& desc) {
  Data("item.txt") +=
      Field({std::to_string(id)}) + Field({name}) + Field(desc) + Field({"idenitfied equal unidentified"});
  return *this;
}

GameDataBuilder& GameDataBuilder::ItemResNames(int id, const std::string& resName,
                                               const std::string& unidResName) {
  Data("IdNum2ItemResNameTable.txt") += Row({std::to_string(id), resName});
  Data("Num2ItemResNameTable.txt") += Row({std::to_string(id), unidResName});
  return *this;
}

GameDataBuilder& GameDataBuilder::ItemSlotCount(int id, int count) {
  Data("itemSlotCountTable.txt") += Row({std::to_string(id), std::to_string(count)});
  return *this;
}

GameDataBuilder& GameDataBuilder::ItemLocation(int id, int mask) {
  Data("itemSlotTable.txt") += Row({std::to_string(id), std::to_string(mask)});
  return *this;
}

GameDataBuilder& GameDataBuilder::Card(int id, const std::string& name, bool suffix,
                                       const std::string& illust) {
  const std::string key = std::to_string(id);
  Data("CardItemNameTable.txt") += Row({key});
  Data("CardPrefixNameTable.txt") += Row({key, name});
  if (suffix) Data("CardPostfixNameTable.txt") += Row({key});
  if (!illust.empty()) Data("Num2CardIllustNameTable.txt") += Row({key, illust});
  return *this;
}

GameDataBuilder& GameDataBuilder::BookItem(int id) {
  Data("BookItemNameTable.txt") += Row({std::to_string(id)});
  return *this;
}

GameDataBuilder& GameDataBuilder::QuestDisplay(int id, const std::string& title, const std::string& icon,
                                               const std::string& summary, const std::string& objective,
                                               const std::string& reward) {
  Data("questID2display.txt") += Row({std::to_string(id), title, icon, summary, objective, reward});
  return *this;
}

GameDataBuilder& GameDataBuilder::MapName(const std::string& map, const std::string& displayName) {
  Data("mapNameTable.txt") += Row({map, displayName});
  return *this;
}

GameDataBuilder& GameDataBuilder::MapMusic(const std::string& map, const std::string& file) {
  Data("mp3NameTable.txt") += Row({map, file});
  return *this;
}

GameDataBuilder& GameDataBuilder::IndoorMap(const std::string& map) {
  Data("indoorRswTable.txt") += Row({map});
  return *this;
}

GameDataBuilder& GameDataBuilder::MapObjLight(const std::string& map, const std::string& word) {
  Data("mapObjLightTable.txt") += Row({map, word});
  return *this;
}

GameDataBuilder& GameDataBuilder::ViewPoint(const std::string& map,
                                            const std::vector<std::string>& nineValues) {
  std::vector<std::string> fields{map};
  fields.insert(fields.end(), nineValues.begin(), nineValues.end());
  Data("ViewPointTable.txt") += Row(fields);
  return *this;
}

GameDataBuilder& GameDataBuilder::FogParameters(const std::string& map,
                                                const std::vector<std::string>& fourValues) {
  std::vector<std::string> fields{map};
  fields.insert(fields.end(), fourValues.begin(), fourValues.end());
  Data("fogParameterTable.txt") += Row(fields);
  return *this;
}

GameDataBuilder& GameDataBuilder::MapPosCount(int count) {
  Data("mapPosTable.txt") += std::to_string(count) + "@" + kCrLf;
  return *this;
}

GameDataBuilder& GameDataBuilder::MapPos(int group, const std::string& map, int left, int top, int right,
                                         int bottom) {
  Data("mapPosTable.txt") += Row({std::to_string(group), map, std::to_string(left), std::to_string(top),
                                  std::to_string(right), std::to_string(bottom)});
  return *this;
}

GameDataBuilder& GameDataBuilder::MapInfoRow(const std::vector<int>& values) {
  std::string& file = Data("MapInfoTable.scp");
  int rows = 0;
  for (std::size_t at = file.find("// map type"); at != std::string::npos;
       at = file.find("// map type", at + 1))
    ++rows;
  file += "// map type " + std::to_string(rows) + kCrLf;
  std::string line;
  for (int v : values) line += (line.empty() ? "" : " ") + std::to_string(v);
  file += line + kCrLf;
  return *this;
}

GameDataBuilder& GameDataBuilder::ForbiddenWord(const std::string& word) {
  Data("manner.txt") += word + kCrLf;
  return *this;
}

GameDataBuilder& GameDataBuilder::Tip(const std::vector<std::string>& lines, int serviceType) {
  std::string tip;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) tip += lines[i] + "\n";
  tip += (lines.empty() ? std::string() : lines.back()) + "#";  // the next tip begins right after it
  if (serviceType == 0)
    files_["tipOfTheday.txt"] += tip;
  else
    Data("tipofday.txt") += tip;
  return *this;
}

GameDataBuilder& GameDataBuilder::Xml(const std::string& name, const std::string& text) {
  Data(name) = text;
  return *this;
}

GameDataBuilder& GameDataBuilder::Lua(const std::string& name, const std::string& text) {
  Data("LuaFiles514\\" + name + ".lua") = text;
  return *this;
}

GameDataBuilder& GameDataBuilder::OptionScripts() {
  Lua("Lua Files\\OptionInfo\\CmdInfo",
      "-- The chat commands' on/off values the client keeps: name = value.\n"
      "CmdOnOffList = CmdOnOffList or {}\n"
      "-- The saved file is the player's: an entry of another type is left out.\n"
      "function SetCmdOnOffList()\n"
      "  if type(CmdOnOffList) ~= \"table\" then return end\n"
      "  for name, value in pairs(CmdOnOffList) do\n"
      "    if type(name) == \"string\" and type(value) == \"number\" then c_SetCmdOnOffList(name, value) "
      "end\n"
      "  end\n"
      "end\n"
      "-- The client writes the options file itself.\n"
      "function SaveToFileCmdOnOffValue()\n"
      "end\n");
  Lua("Lua Files\\OptionInfo\\OptionInfo_F",
      "OptionInfoList = OptionInfoList or {}\n"
      "-- An option's value, or -1 when it is not set.\n"
      "function l_GetOptionValue(key)\n"
      "  local value = OptionInfoList[key]\n"
      "  if value == nil then return -1 end\n"
      "  return value\n"
      "end\n");
  return *this;
}

GameDataBuilder& GameDataBuilder::ChatLayoutScripts() {
  // The layout files are the player's: a value of another type is taken as an empty name or a 0.
  Lua("Lua Files\\ChatWndInfo\\ChatWndInfo_F",
      "-- The chat tabs of the layout, in their order: docked (\"On\") and detached ones.\n"
      "for n = 1, 10 do\n"
      "  local tab = _G[\"ChatSubWnd_\" .. n]\n"
      "  if type(tab) ~= \"table\" then break end\n"
      "  local state = tab.TabState == \"On\" and \"On\" or \"Off\"\n"
      "  local name = tab.TabName\n"
      "  if type(name) ~= \"string\" then name = \"\" end\n"
      "  local index = SetSubChatWndList(state, name, tonumber(tab.XPos) or 0, tonumber(tab.YPos) or 0,\n"
      "                                  tonumber(tab.Width) or 0, tonumber(tab.Height) or 0)\n"
      "  for k = 1, 20 do\n"
      "    SetSubChatWndOption(state, index, k, tonumber(tab[\"option\" .. k]) or 0)\n"
      "  end\n"
      "end\n");
  return *this;
}

bool GameDataBuilder::WriteFolder(const std::string& hostFolder) const {
  namespace fs = std::filesystem;
  for (const auto& [name, bytes] : files_) {
    const fs::path path = fs::path(hostFolder) / HostPath(name);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  return true;
}

std::vector<std::uint8_t> GameDataBuilder::BuildArchive() const {
  CQPakWriter archive;
  for (const auto& [name, bytes] : files_) {
    if (name.rfind("data\\", 0) != 0) continue;
    archive.Add(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  return archive.Build();
}

GameDataBuilder GameDataBuilder::Sample() {
  // Korean texts in code page 949: "프론테라" (Prontera), "이즈루드" (Izlude), "바보" (fool).
  const std::string prontera = "\xC7\xC1\xB7\xD0\xC5\xD7\xB6\xF3";
  const std::string izlude = "\xC0\xCC\xC1\xEE\xB7\xE7\xB5\xE5";
  const std::string fool = "\xB9\xD9\xBA\xB8";
  GameDataBuilder b;
  b.ItemSameUnidentified(501, "Red_Potion", {"A small red potion.", "Restores 45 HP."})
      .Item(1201, "Knife", {"A short blade.", "Attack 17"}, "Dagger", {"An unknown dagger."})
      .Item(2301, "Cotton_Shirt", {"A plain shirt.", "Defence 1"}, "Shirt", {"An unknown shirt."})
      .ItemSameUnidentified(4001, "Poring_Card", {"LUK + 2"})
      .ItemSameUnidentified(4002, "Fabre_Card", {"VIT + 1"})
      .ItemResNames(501, "red_potion", "red_potion")
      .ItemResNames(1201, "knife", "dagger")
      .ItemResNames(2301, "cotton_shirt", "shirt")
      .ItemResNames(4001, "card", "card")
      .ItemResNames(4002, "card", "card")
      .ItemLocation(1201, 2)
      .ItemLocation(2301, 16)
      .ItemSlotCount(1201, 3)
      .ItemSlotCount(2301, 1)
      .Card(4001, "Lucky", false, "poring")
      .Card(4002, "of Vitality", true, "fabre")
      .BookItem(7015);
  b.MapName("prontera.rsw", prontera)
      .MapName("izlude.rsw", izlude)
      .MapName("sample.rsw", "Sample Field")
      .MapMusic("prontera.rsw", "bgm\\08.mp3")
      .MapMusic("sample.rsw", "bgm\\12.mp3")
      .IndoorMap("prt_in.rsw")
      .MapObjLight("prontera.rsw", "on")
      .MapObjLight("prt_in.rsw", "off")
      // The sample map's camera: the distance from 230 (value 0) over a range of 170 (value 1), starting
      // at 300 (value 2); the rotation between -360 and 360 (values 3 and 4), starting at 0 (value 5);
      // the tilt between -65 (value 7) and -25 (value 6), starting at -45 (value 8). The limits hold
      // wherever the player turns, tilts or zooms the camera.
      .ViewPoint("sample.rsw", {"230", "170", "300", "-360", "360", "0", "-25", "-65", "-45"})
      .FogParameters("sample.rsw", {"0.1", "0.9", "0xFF808080", "0.3"})
      .MapPosCount(2)
      .MapPos(0, "prontera", 600, 400, 680, 480)
      .MapPos(0, "sample", 500, 380, 560, 440)
      .MapPos(1, "izlude", 700, 420, 740, 460);
  // Map type 0, the sample map's (the test server names it): a peaceful field, without the PvP
  // property 7, which would make every player outside the party a target of a click. Map type 1: an
  // instance with properties 9 and 19.
  std::vector<int> field(27, 0), instance(27, 0);
  instance[9] = 1;
  instance[19] = 1;
  b.MapInfoRow(field).MapInfoRow(instance);
  b.ForbiddenWord("badword").ForbiddenWord(fool);
  for (int service : {0, 1}) {
    b.Tip({"Press Alt+Q to open the equipment window."}, service)
        .Tip({"Double-click an item to use it.", "Right-click it to see its description."}, service);
  }
  b.Xml("PetTalkTable.xml",
        "<monster_talk_table><poring><hungry><feeding>Yum!</feeding></hungry></poring></monster_talk_table>")
      .Xml("MonsterTalkTable.xml",
           "<enemy_monster_talk_table><poring><attack>Boing!</attack><dead>Pop.</dead></poring>"
           "</enemy_monster_talk_table>")
      .Xml("MonsterSkillInfo.xml",
           "<Monster_Action_Table><poring><_28><action>3</action><loopType>0</loopType></_28></poring>"
           "</Monster_Action_Table>");
  return b;
}

}  // namespace fixtures
