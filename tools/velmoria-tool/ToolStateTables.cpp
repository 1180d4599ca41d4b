// velmoria-tool state tables | item ID | map NAME | filter TEXT: the game data tables of the client
// state as start-up reads them from a folder (the working folder by default, its loose files and its
// archives) for a service type (0, Korea, by default).
//   tables   prints each table's row count as "key = count" lines
//   item ID  prints the item tables' entry of an id and the display name of an item of that id
//            (options: --type T, --refine N, --cards A,B,C,D, --unidentified)
//   map NAME prints the map tables' values of a map
//   filter TEXT prints the word filter's verdict and the masked text
// Texts are printed as their bytes, with bytes outside printable ASCII as \xNN.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ToolCommands.h"
#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/MapInfoTable.h"
#include "state/StateWorldLink.h"
#include "state/TipOfTheDay.h"
#include "state/WordFilter.h"

const char kStateUsage[] =
    "state show [--dir DIR] [--seed N] | state tables [--dir DIR] [--service S] | state item ID [--type T] "
    "[--refine N] [--cards A,B,C,D] [--unidentified] [--dir DIR] [--service S] | state map NAME [--dir DIR] "
    "[--service S] | state filter TEXT [--dir DIR] [--service S] | state idcode N... | state lookalike A B | "
    "state lua [--dir DIR] | state options [--dir DIR] [--save] | state job ID [--sex S] | state sprites JOB "
    "SEX "
    "HAIR [--headgear V] [--robe V] [--shield V] [--weapon TYPE VIEW] [--dir DIR] | state skill-fx SKILL "
    "[--element E] [--level L] [--running EFFECT] | state status-icon ID GROUP [--job J] | state pet "
    "INTIMACY HUNGER | state chat LINE [--service S] [--dir DIR] | state startup [--dir DIR] [--service S] | "
    "state banlog FILE";

namespace {

std::string Escaped(const char* text) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    if (*p >= 0x20 && *p < 0x7F && *p != '\\') {
      out += static_cast<char>(*p);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", *p);
      out += hex;
    }
  }
  return out;
}

void TableLine(const std::string& key, long long value) {
  std::printf("%s = %lld\n", key.c_str(), value);
}
void TableLine(const std::string& key, const char* text) {
  std::printf("%s = %s\n", key.c_str(), Escaped(text).c_str());
}
void TableLine(const std::string& key, const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : " | ") + Escaped(t.c_str());
  std::printf("%s = %s\n", key.c_str(), joined.c_str());
}

// The map property table of the world, kept here so that the map information table has a place.
class ToolWorld : public IStateWorldLink {
 public:
  void ClearMapProperties() override { properties.clear(); }
  int GetMapProperty(int mapType, int property) override {
    const auto it = properties.find({mapType, property});
    return it == properties.end() ? 0 : it->second;
  }
  void SetMapProperty(int mapType, int property, int value) override {
    properties[{mapType, property}] = value;
  }
  std::map<std::pair<int, int>, int> properties;
};

// The number of child elements of a document's top element.
long long TopElementChildren(const CXmlDocument& doc) {
  const CXmlNode* top = doc.GetFirstChild();
  long long n = 0;
  for (const CXmlNode* c = top ? top->GetFirstChild() : nullptr; c; c = c->GetNextSibling()) ++n;
  return n;
}

void LoadEverything(CClientState& state, ToolWorld& world) {
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  LoadMessageTable();
  state.LoadMapObjLightTable();
  state.LoadMp3NameTable();
  state.LoadIndoorMapTable();
  state.LoadViewPointTable();
  g_wordFilter.Load("manner.txt");
  state.LoadXmlTables();
  state.LoadMapNameTable();
  LoadItemTables();
  state.LoadFogParameterTable();
  state.m_mapPosTable.groupCount = -1;
  state.LoadMapPosTable();
  SetStateWorldLink(&world);
  LoadMapInfoTable();
  SetStateWorldLink(nullptr);
}

void PrintCounts(CClientState& state, const ToolWorld& world) {
  const CItemTables& items = ItemTables();
  TableLine("mapObjLights", static_cast<long long>(state.m_mapObjLightTable.size()));
  TableLine("mapMusic", static_cast<long long>(state.m_mp3NameTable.size()));
  TableLine("indoorMaps", static_cast<long long>(state.m_indoorMapNames.size()));
  TableLine("viewPoints", static_cast<long long>(state.m_viewPointTable.size()));
  TableLine("forbiddenWords", static_cast<long long>(g_wordFilter.GetWordCount()));
  TableLine("petTalkPets", TopElementChildren(state.m_petTalkXml));
  TableLine("monsterSkillMonsters", TopElementChildren(state.m_monsterSkillXml));
  TableLine("monsterTalkMonsters", TopElementChildren(state.m_monsterTalkXml));
  TableLine("mapNames", static_cast<long long>(state.m_mapNameTable.size()));
  TableLine("items", static_cast<long long>(items.ItemCount()));
  TableLine("cards", static_cast<long long>(items.CardCount()));
  TableLine("books", static_cast<long long>(items.BookCount()));
  TableLine("quests", static_cast<long long>(items.QuestCount()));
  TableLine("metalProcessGroups", static_cast<long long>(items.MetalProcessGroupCount()));
  TableLine("fogParameters", static_cast<long long>(state.m_fogParameterTable.size()));
  TableLine("mapPositions", static_cast<long long>(state.m_mapPosTable.names.size()));
  TableLine("mapPosGroups", static_cast<long long>(state.m_mapPosTable.groups.size()));
  TableLine("mapInfoProperties", static_cast<long long>(world.properties.size()));
  TableLine("tips", g_tipOfTheDay.GetCount());
}

bool ParseCards(const std::string& text, std::uint32_t (&cards)[4]) {
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',', at);
    if ((i < 3) == (comma == std::string::npos)) return false;
    long v = 0;
    if (!ParseInt(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at), v))
      return false;
    cards[i] = static_cast<std::uint32_t>(v);
    at = comma + 1;
  }
  return true;
}

void PrintItem(std::int32_t id, const InventoryItem& item) {
  const ItemTableEntry& e = FindItemTableEntry(id);
  TableLine("id", id);
  TableLine("name", e.name);
  TableLine("unidentifiedName", e.unidName);
  TableLine("resName", e.resName);
  TableLine("unidentifiedResName", e.unidResName);
  std::vector<std::string> desc(e.descLines.begin(), e.descLines.end());
  std::vector<std::string> unidDesc(e.unidDescLines.begin(), e.unidDescLines.end());
  TableLine("description", desc);
  TableLine("unidentifiedDescription", unidDesc);
  TableLine("locationMask", e.locationMask);
  TableLine("slotCount", e.slotCount);
  std::vector<std::string> params;
  for (std::int32_t p : e.params) params.push_back(std::to_string(p));
  TableLine("params", params);
  TableLine("card", IsCardItem(id) ? 1 : 0);
  if (IsCardItem(id)) {
    const CardTableEntry& c = FindCardEntry(id);
    TableLine("cardIllustration", c.illustName);
    TableLine("cardPrefix", c.prefixName);
    TableLine("cardSuffix", c.suffixName);
  }
  TableLine("book", IsBookItem(id) ? 1 : 0);
  TableLine("displayName", item.GetDisplayName().c_str());
  char colour[16];
  std::snprintf(colour, sizeof colour, "0x%06X", item.GetGradeColor());
  TableLine("gradeColor", colour);
}

void PrintMap(const CClientState& state, const char* name) {
  TableLine("map", name);
  TableLine("foldedName", FoldMapName(name).c_str());
  TableLine("displayName", state.GetMapDisplayName(name));
  TableLine("music", state.GetMapBgmName(name));
  TableLine("indoor", state.IsIndoorMap(name) ? 1 : 0);
  TableLine("objectLights", state.GetMapObjLight(name));
  int found = 0;
  const std::vector<std::string> view = state.GetViewPoint(name, found);
  TableLine("viewPointFound", found);
  if (found) TableLine("viewPoint", view);
  const std::vector<std::string> fog = state.GetFogParameters(name, found);
  TableLine("fogFound", found);
  if (found) TableLine("fog", fog);
  const auto pos = state.m_mapPosTable.names.find(name);
  if (pos != state.m_mapPosTable.names.end()) {
    const MapPosRect& r = pos->second;
    TableLine("worldMapRect", {std::to_string(r.left), std::to_string(r.top), std::to_string(r.right),
                               std::to_string(r.bottom)});
  }
}

}  // namespace

int CmdStateTables(const ToolArgs& args) {
  if (args.empty()) return StateUsage();
  const std::string& what = args[0];
  const bool needsValue = what == "item" || what == "map" || what == "filter";
  if (!needsValue && what != "tables") return StateUsage();
  std::string value, dir;
  long service = 0, type = -1, refine = 0;
  bool unidentified = false;
  std::uint32_t cards[4] = {};
  std::size_t i = 1;
  if (needsValue) {
    if (args.size() < 2) return StateUsage();
    value = args[1];
    i = 2;
  }
  for (; i < args.size(); ++i) {
    const bool hasNext = i + 1 < args.size();
    if (args[i] == "--dir" && hasNext) {
      dir = args[++i];
    } else if (args[i] == "--service" && hasNext) {
      if (!ParseInt(args[++i], service)) return StateUsage();
    } else if (what == "item" && args[i] == "--type" && hasNext) {
      if (!ParseInt(args[++i], type)) return StateUsage();
    } else if (what == "item" && args[i] == "--refine" && hasNext) {
      if (!ParseInt(args[++i], refine)) return StateUsage();
    } else if (what == "item" && args[i] == "--cards" && hasNext) {
      if (!ParseCards(args[++i], cards)) return StateUsage();
    } else if (what == "item" && args[i] == "--unidentified") {
      unidentified = true;
    } else {
      return StateUsage();
    }
  }
  long id = 0;
  if (what == "item" && !ParseInt(value, id)) return StateUsage();
  if (!dir.empty() && !plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool: cannot use the folder %s\n", dir.c_str());
    return 1;
  }
  ServiceType = static_cast<int>(service);
  SelectLanguage();  // the service's code page
  OpenArchives();

  CClientState& state = g_clientState;  // the tables only: no reset, no script host
  ToolWorld world;
  LoadEverything(state, world);
  if (what == "tables") {
    PrintCounts(state, world);
  } else if (what == "item") {
    InventoryItem item;
    item.SetItemId(static_cast<std::int32_t>(id));
    item.identified = unidentified ? 0 : 1;
    item.type = static_cast<std::int32_t>(
        type >= 0 ? type : (FindItemTableEntry(item.GetItemIdNumber()).locationMask ? 4 : 3));
    item.refine = static_cast<std::int32_t>(refine);
    for (int c = 0; c < 4; ++c) item.card[c] = cards[c];
    PrintItem(static_cast<std::int32_t>(id), item);
  } else if (what == "map") {
    PrintMap(state, value.c_str());
  } else {
    std::string masked = value;
    const bool refused = g_wordFilter.ContainsWord(value.c_str());
    if (refused) g_wordFilter.MaskWords(masked);
    TableLine("verdict", refused ? "refused" : "accepted");
    TableLine("masked", masked.c_str());
  }
  return 0;
}
