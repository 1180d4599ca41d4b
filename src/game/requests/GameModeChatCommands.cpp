// The chat-command executor: what a command id of the client state's command list does. A typed line
// (command 0) goes to normal, party, guild or battle chat by its prefix, the held keys and the chat
// mode; other commands forward to a game message, show an emotion, switch an option with its text,
// send a request of their own, or act on the player, the windows or the chat saving. Map entry runs it
// for the names whose whispers are refused, so the server refuses them again on the new map.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actor/Pc.h"
#include "actor/Player.h"
#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/UiLink.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/mode/MapWeather.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "platform/api/Window.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/OptionBits.h"
#include "state/StateRandom.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

enum : int {
  kCcCommandChat = 0,
  kCcCommandRefusalList = 15,
  kCcCommandRefuseAll = 16,
  kCcCommandAllowAll = 17,
  kCcCommandRefuse = 18,
  kCcCommandAllow = 19,
  kCcCommandWho = 6,
  kCcCommandUnknown = 3,
  kCcCommandSay = 50,
  kCcLastCommand = 239,
};
enum : int {
  kCcMsgChat = 6,
  kCcMsgBroadcast = 7,
  kCcMsgEmotion = 31,
  kCcMsgChatCommand = 42,
  kCcMsgPartyChat = 66,
  kCcMsgGuildChat = 129,
  kCcMsgTurn = 139,
  kCcMsgBattleChat = 255,
  kCcMsgDoridori = 170,
  kCcMsgVendingShop = 82,
  kCcMsgHide = 144,
};
constexpr std::uint16_t kCcReqRefusal = 0x00CF;
constexpr std::uint16_t kCcReqRefusalOfAll = 0x00D0;
constexpr std::uint16_t kCcReqRefusalList = 0x00D3;
constexpr std::uint16_t kCcReqPartyInviteSetting = 0x02C8;
constexpr std::size_t kCcNameBytes = 24;
constexpr std::uint32_t kCcSwitchColour = 0x0064FFFF;
constexpr std::uint32_t kCcYellow = 0x0000FFFF;
constexpr std::uint32_t kCcHelpColour = 0x00FFFF64;
constexpr std::uint32_t kCcGreetingColour = 0x001EFFFF;
constexpr std::uint32_t kCcLoadingColour = 0x006E96FF;
constexpr int kCcWndMgrShowChat = 3;
constexpr int kCcWndMgrNotice = 19;
constexpr int kCcTextNotAllowed = 95;
constexpr int kCcTextAutoReplyOff = 943;
constexpr int kCcTextChatRoomBusy = 587;
constexpr int kCcTextEffectVolume = 25, kCcTextMusicVolume = 26;
constexpr int kCcCommandListRefresh = 35;
constexpr int kCcOptionWndNoCtrl = 60;
constexpr int kCcActorStand = 30, kCcActorSit = 31;
constexpr std::int32_t kCcStateSitting = 6;
constexpr std::uint32_t kCcDoridoriMin = 1500, kCcDoridoriMax = 3000;
constexpr int kCcChatLogNames = 1000;
constexpr std::uint32_t kCcHidingBit = 0x40;

// A command that runs one game message with values taken from its arguments.
enum class CcArg : std::uint8_t {
  kNone,      // no values
  kConst,     // v1 = the row's value
  kText0,     // v1 = argument text 0
  kNums,      // v1 and v2 = the cells of arguments 0 and 1, v3 = the number of argument 2
  kText0Num,  // v1 = argument text 0, v2 and v3 = the cells of arguments 1 and 2
  kNum0,      // v1 = the number of argument 0
  kNegNum0,   // v1 = minus that number
};
struct CcForward {
  int command;
  int message;
  CcArg arg;
  int value;
};
// clang-format off
constexpr CcForward kCcForwards[] = {
    {1, kCcMsgBroadcast, CcArg::kConst, 0}, {87, kCcMsgBroadcast, CcArg::kConst, 1}, {90, kCcMsgBroadcast, CcArg::kConst, 2},
    {91, kCcMsgBroadcast, CcArg::kConst, 3}, {102, kCcMsgBroadcast, CcArg::kConst, 4}, {103, kCcMsgBroadcast, CcArg::kConst, 5},
    {4, 14, CcArg::kNone, 0}, {5, 15, CcArg::kNone, 0}, {6, 32, CcArg::kNone, 0}, {24, 48, CcArg::kNone, 0},
    {26, 58, CcArg::kText0, 0}, {28, 62, CcArg::kText0, 0}, {43, 75, CcArg::kNone, 0}, {48, 91, CcArg::kText0, 0},
    {49, 92, CcArg::kText0Num, 0}, {55, 112, CcArg::kText0, 0}, {56, 106, CcArg::kText0, 0},
    {61, 142, CcArg::kConst, 0}, {62, 142, CcArg::kConst, 1}, {63, 143, CcArg::kNums, 0},
    {93, 155, CcArg::kNum0, 0}, {94, 155, CcArg::kNegNum0, 0},
    {95, 156, CcArg::kText0, 0}, {96, 157, CcArg::kText0, 0}, {97, 158, CcArg::kText0, 0}, {98, 159, CcArg::kText0, 0},
    {101, 162, CcArg::kNone, 0}, {143, 178, CcArg::kText0, 0}, {144, 179, CcArg::kText0, 0},
    {146, 288, CcArg::kConst, 0}, {147, 288, CcArg::kConst, 1}, {152, 288, CcArg::kConst, 2}, {161, 288, CcArg::kConst, 3},
    {163, 190, CcArg::kNone, 0}, {169, 247, CcArg::kNone, 0}, {184, 59, CcArg::kText0, 0},
    {196, 262, CcArg::kText0, 0}, {200, 270, CcArg::kText0, 0},
};
// The emotion commands: ids first to last show emotions from `emotion` up.
struct CcEmotionRange {
  int first, last, emotion;
};
constexpr CcEmotionRange kCcEmotions[] = {
    {29, 41, 0}, {79, 79, 14}, {66, 78, 15}, {80, 85, 28}, {123, 134, 36}, {154, 159, 52},
    {171, 171, 65}, {175, 180, 68}, {187, 193, 74},
};
// clang-format on
constexpr int kCcRandomEmotionCommand = 160, kCcRandomEmotionFirst = 58, kCcRandomEmotionCount = 6;

// The option switches that show one of two texts.
using CcFlagOf = std::int32_t* (*)(CGameMode&);
struct CcSwitch {
  int command;
  CcFlagOf flag;
  int onText, offText;
};
CClientState& CcS() {
  return g_clientState;
}
// clang-format off
const CcSwitch kCcSwitches[] = {
    {8, [](CGameMode&) { return &CcS().isEffectOn; }, 23, 24},
    {10, [](CGameMode& m) { return &m.m_frameSkipOption; }, 29, 30},
    {11, [](CGameMode&) { CSoundMgr* s = GetSoundMgr(); return s ? s->EffectsOnFlag() : nullptr; }, 27, 28},
    // The click-only option lives in the sound manager (it outlives the map): the switch starts from it.
    {195, [](CGameMode& m) {
       if (CSoundMgr* s = GetSoundMgr()) m.m_secondSoundOption = s->IsClickOnly();
       return &m.m_secondSoundOption;
     }, 1498, 1499},
    {7, [](CGameMode&) { CSoundMgr* s = GetSoundMgr(); return s ? s->MusicOnFlag() : nullptr; }, 31, 32},
    {45, [](CGameMode&) { return &CcS().m_monsterSnapOn_Skill; }, 273, 274},
    {46, [](CGameMode&) { return &CcS().m_monsterSnapOn_NoSkill; }, 271, 272},
    {47, [](CGameMode&) { return &CcS().m_isItemSnap; }, 276, 277},
    {53, [](CGameMode&) { return &CcS().m_bMakeMissEffect; }, 317, 318},
    {54, [](CGameMode&) { return &OptionFixedCamera; }, 319, 320},
    {105, [](CGameMode&) { return &CcS().m_isNoShift; }, 701, 702},
    {106, [](CGameMode&) { return &CcS().m_isAuraOn; }, 711, 712},
    {108, [](CGameMode&) { return &OptionTextDraw; }, 722, 723},
    {109, [](CGameMode&) { return &CcS().m_isNoCtrl; }, 717, 718},
    {113, [](CGameMode&) { return &CcS().m_isSkillFailMsg; }, 730, 731},
    {114, [](CGameMode&) { return &CcS().m_isNoTalkMsg; }, 734, 733},
    {148, [](CGameMode&) { return &CcS().m_isNoTalkMsg2; }, 909, 908},
    {120, [](CGameMode&) { return &CcS().m_isQuickSpell; }, 765, 766},
    {121, [](CGameMode&) { return &CcS().m_isQuickSpell2; }, 768, 769},
    {136, [](CGameMode&) { return &CcS().m_isNoTrade; }, 805, 806},
    {141, [](CGameMode&) { return &CcS().m_isWindowMode; }, 850, 851},
    {164, [](CGameMode&) { return &CcS().onHoUserAI; }, 1023, 1024},
    {165, [](CGameMode&) { return &CcS().m_isLoginOutMsg; }, 1044, 1045},
    {167, [](CGameMode&) { return &CcS().m_isShoppingOn; }, 1108, 1109},
    {174, [](CGameMode&) { return &CcS().onMerUserAI; }, 1273, 1274},
    {186, [](CGameMode&) { return &CcS().m_isBattleChat; }, 1365, 1366},
    {229, [](CGameMode&) { return &Option229; }, 687, 688},
    {201, [](CGameMode&) { return &CcS().m_isStateInfo; }, 1702, 1703},
    {162, [](CGameMode&) { return &CcS().m_isTraceAi; }, 956, 957},
};
// clang-format on

// The help lines, in order.
constexpr int kCcHelpTexts[] = {177, 33,  35,  36,  37,  38,  39,  40,  41,   42,   43,  44,  45,  46,
                                107, 132, 133, 134, 135, 137, 138, 139, 48,   108,  140, 141, 142, 154,
                                155, 156, 157, 158, 173, 211, 275, 313, 321,  349,  736, 907, 727, 728,
                                710, 715, 771, 735, 724, 767, 784, 918, 804,  787,  788, 795, 796, 1191,
                                924, 923, 849, 729, 732, 700, 716, 770, 1043, 1107, 925, 1500};

void CcShow(const char* text, std::uint32_t colour) {
  WindowMgrLink().AddChatLine(text, colour, 0);
}

void CcShowChatWindow() {
  WindowMgrLink().SendMsg(kCcWndMgrShowChat, 0, 0, 0, 0);
}

std::int64_t CcTextValue(const std::string& text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str()));
}

// The number of an argument text: digits with an optional sign, within 32 bits (0 for none).
std::int64_t CcNumberOf(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return std::clamp<long long>(value, INT32_MIN, INT32_MAX);
}

// The number of an argument text as a map cell: the requests hold cells in 16 bits, so a typed value
// beyond them is held at the nearest end rather than wrapped onto another cell.
std::int64_t CcCellOf(const std::string& text) {
  return std::clamp<std::int64_t>(CcNumberOf(text), 0, 0xFFFF);
}

bool CcIsAdministrator() {
  return g_clientState.IsAdminFor(7);
}

}  // namespace

void CGameMode::RouteTypedLine(bool sayOnly) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return;
  const std::string text = windows->GetChatText();
  bool party = false, guild = false;
  if (!text.empty() && (text[0] == '%' || text[0] == '$')) {
    if (text.size() == 1) return;
    windows->SetChatText(text.c_str() + 1);
    (text[0] == '%' ? party : guild) = true;
  }
  plat::IWindowPort& keys = plat::WindowPort();
  if (keys.IsKeyDown(plat::kVkControl)) party = true;
  if (keys.IsKeyDown(plat::kVkMenu)) guild = true;
  if (sayOnly) {
    SendMsg(kCcMsgChat);
    return;
  }
  const CClientState& state = g_clientState;
  if (state.m_isBattleChat) {
    SendMsg(kCcMsgBattleChat);
    return;
  }
  const bool hasMembers = !state.m_partyMembers.empty();
  if (state.m_chatInputMode == 2 && g_guildInfo.m_guildId != 0) {
    SendMsg(guild ? kCcMsgChat : kCcMsgGuildChat);
  } else if (state.m_chatInputMode == 1) {
    SendMsg(party || !hasMembers ? kCcMsgChat : kCcMsgPartyChat);
  } else if (party && hasMembers) {
    SendMsg(kCcMsgPartyChat);
  } else {
    SendMsg(guild ? kCcMsgGuildChat : kCcMsgChat);
  }
}

void CGameMode::RunChatSwitch(int command) {
  for (const CcSwitch& s : kCcSwitches) {
    if (s.command != command) continue;
    std::int32_t* flag = s.flag(*this);
    if (!flag) return;
    *flag = 1 - *flag;
    const bool on = *flag == 1;
    CcShowChatWindow();
    CcShow(GetMessageText(on ? s.onText : s.offText), kCcSwitchColour);
    switch (command) {
      case 8:
        if (std::strcmp(m_worldName, "xmas_fild01.rsw") == 0 || std::strcmp(m_worldName, "xmas.rsw") == 0) {
          if (on)
            g_mapWeather.StartSnow();
          else
            g_mapWeather.EndWeatherSoon();
        }
        break;
      case 11:
        if (on) m_secondSoundOption = 0;
        if (CSoundMgr* sound = GetSoundMgr(); sound && on) sound->SetClickOnly(0);
        break;
      case 195:
        if (CSoundMgr* sound = GetSoundMgr()) sound->SetClickOnly(*flag);
        break;
      case 7:
        if (CSoundMgr* sound = GetSoundMgr()) {
          if (on)
            sound->PlayBgm(nullptr, 0);
          else
            sound->StopBgm();
        }
        break;
      case 106:
        RefreshLevelAuras(false);
        break;
      case 108:
        SetTextDrawFlags(*flag, *flag);
        break;
      case 109:
        WindowMgrLink().SendToWindow(kOptionWnd, kCcOptionWndNoCtrl);
        break;
      case 229:
        Option229Copy = *flag;
        // The switch in effect now and the setting each map starts from turn together.
        g_clientState.m_mapFlagADefault = *flag;
        g_clientState.m_mapFlags[0] = *flag;
        break;
      case 201:
        if (!on && m_stateInfoWnd) m_stateInfoWnd->SetShow(false);
        ToggleStatusIcons(on);
        break;
      case 162:
        SetAiTrace(on);
        break;
      default:
        break;
    }
    return;
  }
}

void CGameMode::ExecuteChatCommand(int command, const std::string* args) {
  static const std::string kNoArgs[3];
  const std::string* arg = args ? args : kNoArgs;
  CClientState& state = g_clientState;
  if (ServiceType == 4 && command == kCcCommandWho) command = kCcCommandUnknown;
  if (command < 0 || command > kCcLastCommand) return;
  // A switch the command turns is saved at exit with the others (nothing for the other commands).
  state.KeepCmdOnOffSwitch(command);

  for (const CcForward& f : kCcForwards) {
    if (f.command != command) continue;
    switch (f.arg) {
      case CcArg::kNone:
        SendMsg(f.message);
        break;
      case CcArg::kConst:
        SendMsg(f.message, f.value);
        break;
      case CcArg::kText0:
        SendMsg(f.message, CcTextValue(arg[0]));
        break;
      case CcArg::kNums:
        SendMsg(f.message, CcCellOf(arg[0]), CcCellOf(arg[1]), CcNumberOf(arg[2]));
        break;
      case CcArg::kText0Num:
        SendMsg(f.message, CcTextValue(arg[0]), CcCellOf(arg[1]), CcCellOf(arg[2]));
        break;
      case CcArg::kNum0:
        SendMsg(f.message, CcNumberOf(arg[0]));
        break;
      case CcArg::kNegNum0:
        SendMsg(f.message, -CcNumberOf(arg[0]));
        break;
    }
    return;
  }
  for (const CcEmotionRange& e : kCcEmotions) {
    if (command >= e.first && command <= e.last) {
      SendMsg(kCcMsgEmotion, e.emotion + command - e.first);
      return;
    }
  }
  for (const CcSwitch& s : kCcSwitches) {
    if (s.command == command) {
      RunChatSwitch(command);
      return;
    }
  }

  switch (command) {
    case kCcCommandChat:
    case kCcCommandSay:
      RouteTypedLine(command == kCcCommandSay);
      return;
    case kCcCommandRefusalList: {
      GameRequest request(kCcReqRefusalList);
      SendFixedRequest(request);
      return;
    }
    case kCcCommandRefuseAll:
    case kCcCommandAllowAll: {
      m_chatCommandFlag = 1;
      GameRequest request(kCcReqRefusalOfAll, 3);
      request.U8(2, command == kCcCommandAllowAll ? 1 : 0);
      SendFixedRequest(request);
      if (command == kCcCommandAllowAll) state.ClearWhisperBlocks();
      return;
    }
    case kCcCommandRefuse:
    case kCcCommandAllow: {
      m_chatCommandFlag = 1;
      m_refusalName = arg[0];
      // A name longer than the packet's field asks nothing.
      if (m_refusalName.size() > kCcNameBytes) return;
      GameRequest request(kCcReqRefusal, 27);
      PutName(request, 2, m_refusalName);
      request.U8(26, command == kCcCommandAllow ? 1 : 0);
      SendFixedRequest(request);
      return;
    }
    case 182:
    case 183: {
      GameRequest request(kCcReqPartyInviteSetting, 3);
      request.U8(2, command == 183 ? 1 : 0);
      SendFixedRequest(request);
      return;
    }
    case 230:
    case 239: {
      GameRequest request(command == 230 ? 0x0A88 : 0x0AE8);
      SendFixedRequest(request);
      return;
    }
    case kCcRandomEmotionCommand:
      SendMsg(kCcMsgEmotion, kCcRandomEmotionFirst + StateRandom().Next() % kCcRandomEmotionCount);
      return;
    case 25:
      if (const std::uint32_t id = FindActorIdByName(arg[0])) SendMsg(49, id);
      return;
    case 27:
      SendMsg(61);
      if (g_pingDisplayOn) g_partyRequestTime = plat::TimeGetTime();
      return;
    case 44: {
      std::string word = arg[0];
      std::transform(word.begin(), word.end(), word.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (word == "off") SendMsg(85, 0);
      if (word == "on") SendMsg(85, 1);
      return;
    }
    case 57:
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->SetChatText(arg[0].c_str());
      SendMsg(kCcMsgGuildChat);
      return;
    case 149:
      for (int i = 0; i < 32; ++i) SendMsg(91, CcTextValue(std::string("LEVEL")));
      return;
    case 150:
      for (int i = 0; i < 5; ++i) {
        static const std::string kSp = "SPPOINT", kJob = "JOBLEVEL";
        SendMsg(91, CcTextValue(kSp));
        SendMsg(91, CcTextValue(kJob));
      }
      return;
    case 185:
      SendMsg(254, m_equipViewSetting == 0 ? 1 : 0);
      return;
    case kCcCommandUnknown:
      CcShow(GetMessageText(kCcTextNotAllowed), kCcYellow);
      return;
    case 9: {
      const std::size_t n = std::strlen(m_worldName);
      const std::string world(m_worldName, n > 4 ? n - 4 : n);
      int x = 0, y = 0;
      Vector3 at;
      if (m_world && m_world->player && m_world->player->GetWorldPos(at)) WorldToCell(at.x, at.z, x, y);
      const char* display = state.GetMapDisplayName(m_worldName);
      char line[160];
      std::snprintf(line, sizeof line, "%s(%s) : %d, %d", display ? display : "", world.c_str(), x, y);
      CcShowChatWindow();
      CcShow(line, kCcSwitchColour);
      if (ServiceType != 10)
        WindowMgrLink().SendMsg(kCcWndMgrNotice,
                                static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(line)), 0, 0, 0);
      return;
    }
    case 12:
    case 13: {
      const int volume = static_cast<int>(CcNumberOf(arg[0]));
      if (CSoundMgr* sound = GetSoundMgr()) {
        if (command == 12) {
          sound->SetEffectVolume(volume);
          sound->Set3dEffectVolume(volume);
        } else {
          // The music plays at the stream volume; the saved option follows it.
          sound->SetStreamVolume(volume);
          sound->SetBgmVolume(sound->GetStreamVolume());
        }
      }
      const std::string line =
          std::string(GetMessageText(command == 12 ? kCcTextEffectVolume : kCcTextMusicVolume)) + " " +
          std::to_string(volume);
      CcShow(line.c_str(), kCcSwitchColour);
      return;
    }
    case 14: {
      CcShowChatWindow();
      for (int text : kCcHelpTexts) CcShow(GetMessageText(text), kCcHelpColour);
      IStateRandom& random = StateRandom();
      if (random.Next() % 10 < 4) {
        CcShow(GetMessageText(921), kCcHelpColour);
        CcShow(GetMessageText(922), kCcHelpColour);
      } else if (random.Next() % 5 < 2) {
        CcShow(GetMessageText(760), kCcHelpColour);
      } else if (random.Next() % 3 < 2) {
        CcShow(GetMessageText(789), kCcHelpColour);
      }
      return;
    }
    case 86: {
      CcShow(GetMessageText(605), kCcHelpColour);
      CcShow(GetMessageText(548), kCcHelpColour);
      for (int text = 555; text <= 573; ++text) CcShow(GetMessageText(text), kCcHelpColour);
      for (int text = 772; text <= 782; ++text) CcShow(GetMessageText(text), kCcHelpColour);
      return;
    }
    case 21:
    case 22:
      if (m_world && m_world->player)
        SendActorMsg(m_world->player, command == 21 ? kCcActorStand : kCcActorSit);
      return;
    case 23: {
      IWindowMgrLink& windows = WindowMgrLink();
      const bool shop = windows.IsWindowOpen(kMerchantShopMakeWnd),
                 other = windows.IsWindowOpen(kMerchantItemMyShopWnd);
      if (other)
        windows.RunModalMessageBox(GetMessageText(kCcTextChatRoomBusy), 0, "");
      else if (shop)
        SendMsg(kCcMsgVendingShop);
      else
        OpenWindow(kChatRoomMakeWnd);
      return;
    }
    case 42:
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
        if (!windows->DeleteWindow(kTipOfTheDayWnd)) OpenWindow(kTipOfTheDayWnd);
      }
      return;
    case 51:
    case 52:
      WindowMgrLink().SendMsg(command == 51 ? 6 : 7, 0, 0, 0, 0);
      return;
    case 104:
      if (!CcIsAdministrator()) {
        CcShow(GetMessageText(kCcTextNotAllowed), kCcYellow);
        return;
      }
      state.m_isAutoSaveChat = state.m_isAutoSaveChat ? 0 : 1;
      if (state.m_isAutoSaveChat) {
        OpenChatLogFile();
        CcShow("Chatting Auto Save Start..", kCcYellow);
      } else {
        CcShow("Chatting Auto Save END", kCcYellow);
        // The flag is off already: close the file here.
        m_chatLogFile.reset();
      }
      return;
    case 110: {
      auto* player = m_world ? dynamic_cast<CPc*>(m_world->player) : nullptr;
      if (!player) return;
      player->m_headDir = player->m_headDir == 2 ? 1 : 2;
      SendMsg(kCcMsgTurn, DirectionFromAngle(player->m_angle), player->m_headDir);
      if (player->m_state != kCcStateSitting) return;
      std::copy(m_doridoriTimes + 1, m_doridoriTimes + 6, m_doridoriTimes);
      m_doridoriTimes[5] = plat::TimeGetTime();
      const std::uint32_t span = m_doridoriTimes[5] - m_doridoriTimes[0];
      // A stamp of 0 is a turn not made yet: read as a time, a clock just past its start or its wrap
      // would count it as a turn 1.5 to 3 s ago.
      if (m_doridoriTimes[0] != 0 && span > kCcDoridoriMin && span < kCcDoridoriMax) {
        SendMsg(kCcMsgDoridori);
        std::fill(std::begin(m_doridoriTimes), std::end(m_doridoriTimes), 0u);
      }
      return;
    }
    case 111:
    case 112: {
      auto* player = m_world ? dynamic_cast<CPc*>(m_world->player) : nullptr;
      if (!player) return;
      float angle = player->m_angle + (command == 111 ? 45.0f : -45.0f);
      while (angle >= 360.0f) angle -= 360.0f;
      while (angle < 0.0f) angle += 360.0f;
      player->m_angle = angle;
      SendMsg(kCcMsgTurn, DirectionFromAngle(angle), 0);
      return;
    }
    case 115:
    case 138:
    case 166:
    case 122: {
      static const std::vector<int> kSet1 = {113, 108, 109, 141}, kSet2 = {113, 108, 109, 120, 121},
                                    kSet3 = {113, 108, 109, 141, 165, 135, 167}, kQuick = {120, 121};
      const std::vector<int>& set = command == 115   ? kSet1
                                    : command == 138 ? kSet2
                                    : command == 166 ? kSet3
                                                     : kQuick;
      for (int each : set) SendMsg(kCcMsgChatCommand, each);
      return;
    }
    case 151: {
      UIWindowMgr* windows = UIWindowMgr::GetInstance();
      m_greetingWhisper = true;
      std::string line;
      if (arg[0].empty()) {
        state.SendGreetingToFriends(nullptr);
        line = "[ To Friends ] : (Hi) *^_^*";
      } else {
        const std::string text = windows ? windows->GetChatText() : std::string();
        state.SendGreetingToFriends(text.c_str());
        const std::string escape = MultiCodePageMode ? UiLink().CodePageMarker() : std::string();
        line = "[ To Friends ] : (Hi) " + (ServiceType == 0 ? text : escape + text);
      }
      m_greetingWhisper = false;
      CcShow(line.c_str(), kCcGreetingColour);
      return;
    }
    case 207:
      CcShow("build : Oct  7 2020 - 17:59:40", kCcYellow);
      CcShow("ver : 14.2.2", kCcYellow);
      return;
    case 60: {
      state.m_isFogOn = state.m_isFogOn ? 0 : 1;
      ApplyFog(state.m_isFogOn != 0);
      CcShow(state.m_isFogOn ? "Fog On" : "Fog Off", kCcSwitchColour);
      return;
    }
    case 64: {
      const bool wasOn = state.m_showGuildEmblem != 0;
      state.m_showGuildEmblem = wasOn ? 0 : 1;
      CcShow(wasOn ? "Guild Emblem Off" : "Guild Emblem On", kCcYellow);
      return;
    }
    case 119:
      // The models' lighting follows the light-map option.
      OptionLightmap = OptionLightmap ? 0 : 1;
      g_mapWeather.modelLightingFlag = static_cast<std::uint8_t>(OptionLightmap);
      return;
    case 88: {
      // The player's own hiding bit, and the request that asks the server for it.
      std::uint32_t& option = state.m_effectState;
      if (option & kCcHidingBit)
        option &= ~kCcHidingBit;
      else
        SetOptionBit6(option);
      SendMsg(kCcMsgHide, kCcHidingBit);
      return;
    }
    case 153:
      state.m_isAutoReply = state.m_isAutoReply ? 0 : 1;
      if (state.m_isAutoReply)
        OpenWindow(kAutoMessageWnd);
      else
        CcShow(GetMessageText(kCcTextAutoReplyOff), kCcSwitchColour);
      return;
    case 181:
      if (!CcIsAdministrator()) return;
      m_copyNameOn = m_copyNameOn ? 0 : 1;
      CcShow(m_copyNameOn ? "Copy_Name_On!!" : "Copy_Name_Off!!", kCcSwitchColour);
      return;
    case 140:
      if (ServiceType == 10) g_pingDisplayOn = !g_pingDisplayOn;
      return;
    case 92:
      m_cycleValue = m_cycleValue == 0 ? 1 : 0;
      return;
    case 89:
      m_cycleValue = (m_cycleValue + 1) % 4;
      return;
    case 145:
      // The line names the state before the switch, as the players have always seen it.
      CcShow(LoadingScreenFlag ? "RANDOM LOADING SCREEN ON" : "RANDOM LOADING SCREEN OFF", kCcLoadingColour);
      LoadingScreenFlag = LoadingScreenFlag ? 0 : 1;
      return;
    default:
      return;
  }
}

std::int64_t CGameMode::MsgChatCommand(const GameMessage& message) {
  const std::string args[3] = {message.Text(1) ? message.Text(1) : "", message.Text(2) ? message.Text(2) : "",
                               message.Text(3) ? message.Text(3) : ""};
  ExecuteChatCommand(static_cast<int>(message.v[0]), args);
  WindowMgrLink().SendToWindow(kCommandListWnd, kCcCommandListRefresh);
  return 0;
}

// ---- Chat saving ----

bool CGameMode::OpenChatLogFile() {
  if (!CcIsAdministrator()) return false;
  m_chatLogLines = 0;
  if (!plat::IsFolder("Chat") && !plat::CreateFolder("Chat")) return false;
  // The name is built from constants and a counter only.
  std::string name = "Chat\\Chat.txt";
  for (int n = 1; plat::Exists(name) && n < kCcChatLogNames; ++n) {
    char numbered[32];
    std::snprintf(numbered, sizeof numbered, "Chat\\Chat%03d.txt", n);
    name = numbered;
  }
  if (plat::Exists(name)) return false;
  ChatLogName = name;
  m_chatLogFile = plat::CreateNewForWrite(name);
  return m_chatLogFile != nullptr;
}

void CGameMode::CloseChatLogFile() {
  if (g_clientState.m_isAutoSaveChat && CcIsAdministrator()) m_chatLogFile.reset();
}

void CGameMode::ToggleStatusIcons(bool on) {
  auto* player = m_world ? dynamic_cast<CPlayer*>(m_world->player) : nullptr;
  if (on) {
    if (player) player->LaunchStatusIconEffect();
    return;
  }
  if (player) player->SendMsg(player, CAbleToMakeEffect::kMsgStopEffect, 164, 0, 0, 0);
  // The icons are gone: no tooltip names them any more.
  g_clientState.m_isStatusTooltip = 0;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->statusIcons.clear();
  if (UITransBalloonText* tooltip = *m_statusTooltip) tooltip->SetShow(false);
}
