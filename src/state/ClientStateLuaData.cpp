// The data scripts of the start-up: identities and names of jobs, NPCs, headgear and garments, skills,
// status icons, emotions, window and chat layouts, hot keys, options, effects and the other script
// tables, run in a fixed order into the program's one script host, with the steps that need some of
// them in between.
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "core/Trace.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"

namespace {

constexpr bool kPacked = false;
constexpr bool kDisk = true;

// Rows after which a step runs (1-based, as the list counts them).
constexpr std::size_t kAfterHotKeyScript = 5;  // make the "data" folder
constexpr std::size_t kAfterUserKeys = 6;      // reset the hot keys
constexpr std::size_t kSavedChatLayout = 17;   // decides whether row 18 runs
constexpr std::size_t kDefaultChatLayout = 18;
constexpr std::size_t kAfterChatLayout = 19;    // "CanDragWnd"
constexpr std::size_t kAfterPartyBooking = 31;  // the party-recruitment tables
constexpr std::size_t kSavedOptions = 35;       // "SaveData\OptionInfo"

}  // namespace

const std::vector<LuaDataFileRow>& LuaDataFileRows() {
  static const std::vector<LuaDataFileRow> rows = {
      {"Lua Files\\DataInfo\\ChangeDirectoryList", kPacked},
      {"Lua Files\\MsgString_RU", kPacked},
      {"Lua Files\\Common", kPacked},
      {"Lua Files\\wndInfo", kPacked},
      {"Lua Files\\HotKey", kPacked},
      {"SaveData\\UserKeys", kDisk},
      {"Lua Files\\Emotion\\EmotionList_F", kPacked},
      {"Lua Files\\Emotion\\EmotionList", kPacked},
      {"Lua Files\\DataInfo\\NPCIdentity", kPacked},
      {"Lua Files\\DataInfo\\jobName_F", kPacked},
      {"Lua Files\\DataInfo\\jobName", kPacked},
      {"Lua Files\\DataInfo\\PetInfo", kPacked},
      {"Lua Files\\DataInfo\\AccessoryId", kPacked},
      {"Lua Files\\DataInfo\\accName_F", kPacked},
      {"Lua Files\\DataInfo\\accName", kPacked},
      {"xofyldas", kPacked},
      {"SaveData\\ChatWndInfo_U", kDisk},
      {"Lua Files\\ChatWndInfo\\ChatWndInfo", kPacked},
      {"Lua Files\\ChatWndInfo\\ChatWndInfo_F", kPacked},
      {"Lua Files\\SkillInfoz\\jobinheritlist", kPacked},
      {"Lua Files\\SkillInfoz\\SkillID", kPacked},
      {"Lua Files\\SkillInfoz\\SkillInfoList", kPacked},
      {"Lua Files\\SkillInfoz\\SkillDescript", kPacked},
      {"Lua Files\\SkillInfoz\\skilltreeview", kPacked},
      {"Lua Files\\SkillInfoz\\SkillInfo_F", kPacked},
      {"Lua Files\\StateIcon\\EFSTIDs", kPacked},
      {"Lua Files\\StateIcon\\StateIconInfo", kPacked},
      {"Lua Files\\StateIcon\\StateIconInfo_F", kPacked},
      {"Lua Files\\StateIcon\\StateIconImgInfo", kPacked},
      {"lua files\\seekparty\\party_booking_config", kPacked},
      {"lua files\\seekparty\\party_booking_function", kPacked},
      {"System\\LuaFiles514\\OptionInfo", kDisk},
      {"Lua Files\\OptionInfo\\CmdInfo", kPacked},
      {"Lua Files\\OptionInfo\\OptionInfo_F", kPacked},
      {"SaveData\\OptionInfo", kDisk},
      {"Lua Files\\DataInfo\\SpriteRobeId", kPacked},
      {"Lua Files\\DataInfo\\SpriteRobeName_F", kPacked},
      {"Lua Files\\DataInfo\\SpriteRobeName", kPacked},
      {"Lua Files\\SprEditInfo\\2DLayerDir_F", kPacked},
      {"Lua Files\\SprEditInfo\\BigLayerDir_male", kPacked},
      {"Lua Files\\SprEditInfo\\BigLayerDir_female", kPacked},
      {"Lua Files\\SprEditInfo\\SmallLayerDir_male", kPacked},
      {"Lua Files\\SprEditInfo\\SmallLayerDir_female", kPacked},
      {"Lua Files\\Admin\\PCIdentity", kPacked},
      {"Lua Files\\RidingSprEditInfo\\RidingSprEditInfo_F", kPacked},
      {"Lua Files\\RidingSprEditInfo\\RidingSprEditInfo", kPacked},
      {"Lua Files\\DataInfo\\PCJobNameGender_F", kPacked},
      {"Lua Files\\DataInfo\\PCJobNameGender", kPacked},
      {"Lua Files\\DataInfo\\NpcLocationRadius", kPacked},
      {"Lua Files\\DataInfo\\NpcLocationRadius_F", kPacked},
      {"Lua Files\\EffectTool\\EffectToolUtil", kPacked},
      {"Lua Files\\SkillEffectInfo\\EffectID", kPacked},
      {"Lua Files\\SkillEffectInfo\\ActorState", kPacked},
      {"Lua Files\\SkillEffectInfo\\SkillEffectInfoList", kPacked},
      {"Lua Files\\SkillEffectInfo\\SkillEffectInfo_F", kPacked},
      {"Lua Files\\DataInfo\\KafraMoveMapServiceList", kPacked},
      {"Lua Files\\DataInfo\\KafraMoveMapServiceList_F", kPacked},
      {"Lua Files\\EntryQueue\\EntryQueueList", kPacked},
      {"Lua Files\\DataInfo\\EnumVAR", kPacked},
      {"Lua Files\\DataInfo\\AddRandomOptionNameTable", kPacked},
      {"Lua Files\\DataInfo\\AddRandomOption_F", kPacked},
      {"Lua Files\\HatEffectInfo\\HatEffectInfo", kPacked},
      {"Lua Files\\DataInfo\\TB_Layer_Priority", kPacked},
  };
  return rows;
}

void CClientState::LoadLuaDataFiles(std::vector<ScriptLoad>* outcomes) {
  if (!m_luaHost || !m_luaHost->IsOpen()) {
    m_luaHost = &GetLuaBridge();
    m_luaHost->Open();
  }
  const std::vector<LuaDataFileRow>& rows = LuaDataFileRows();
  if (outcomes) outcomes->assign(rows.size(), ScriptLoad::kMissing);
  ScriptLoad savedChatLayout = ScriptLoad::kMissing;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t row = i + 1;
    // The saved chat layout replaces the default one when it defines its first sub-window.
    const bool skip = row == kDefaultChatLayout && savedChatLayout == ScriptLoad::kLoaded &&
                      m_luaHost->IsGlobalTable("ChatSubWnd_1");
    if (!skip) {
      // Packed rows are data files (normalised, archives first as the file store orders them); disk
      // rows are the client's and the player's own files, named as they stand.
      const ScriptLoad result = m_luaHost->LoadScriptFile(rows[i].name, !rows[i].diskOnly, rows[i].diskOnly);
      if (outcomes) (*outcomes)[i] = result;
      if (row == kSavedChatLayout) savedChatLayout = result;
      if (row == kSavedOptions && result == ScriptLoad::kFailed) SetAsideBrokenOptionFile();
    }

    switch (row) {
      case kAfterHotKeyScript:
        if (!plat::Exists("data")) plat::CreateFolder("data");
        break;
      case kAfterUserKeys:
        ResetHotKeys();
        break;
      case kAfterChatLayout:
        m_canDragWnd = m_luaHost->GetGlobalNumber("CanDragWnd") == 1 ? 1 : 0;
        break;
      case kAfterPartyBooking:
        LoadPartyBookingTables();
        break;
      default:
        break;
    }
  }
}

void CClientState::LoadPartyBookingTables() {
  m_partyBookingList.LoadRegionMapTables(m_luaHost);
  Trace("party booking region tables: " + std::to_string(m_partyBookingList.RegionNames.size()) + " regions");
}
