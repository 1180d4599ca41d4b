// velmoria-tool ui render ID [F.png | --out F.png] [--fixed-font] [--probe X,Y]...
//   for the game windows of the in-game window set: 28 chat room, 72 alliance prompt, 77 monster
//   information, 84 trap text prompt, 88 pet, 93 notice, 113 homunculus, 125 mercenary, and "cnt" the
//   amount prompt. The window is made as the game makes it and filled with sample values (a room of
//   three members, a homunculus, a mercenary, a pet, a monster record); the notice window reads
//   "notice_patch.txt" of the working folder (and writes its two files there). Its surface is written
//   as a PNG whose colour-key pixels are transparent; each --probe prints the pixel at a point.
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "core/MsgStringTable.h"
#include "platform/api/Text.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIMonsterInfoWnd.h"
#include "wnd/UINoticeWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"

namespace {

std::int64_t V(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

struct IngameSession {
  IngameSession() {
    UseKoreanTextRules();
    OpenArchives();
    UIWindowMgr::CreateInstance();
    UIWindowMgr::GetInstance()->SetScreenSize(800, 600);
    RegisterIngameWindows();
    SetGameModeLink(&game);
    g_clientState.SetCharName("Hero");
    // The built-in job names: the companions' and the monster's display names.
    g_clientState.BuildJobDisplayNames();
    // The item tables: the icons' names.
    LoadItemTables();
  }
  ~IngameSession() {
    UIWindowMgr::DestroyInstance();
    SetGameModeLink(nullptr);
    UnregisterIngameWindows();
    ClearWindowClasses();
    ReleaseFontCache();
  }
  IngameSession(const IngameSession&) = delete;
  IngameSession& operator=(const IngameSession&) = delete;
  ChatRoomInfo room;
  // The game mode as the chat room window asks for it: the room above.
  struct RoomGameMode : IGameModeLink {
    explicit RoomGameMode(ChatRoomInfo& r) : room(r) {}
    ChatRoomInfo* GetChatRoomInfo() override { return &room; }
    ChatRoomInfo& room;
  } game{room};
  plat::ScopedMessageBoxRecorder boxes;
};

// The sample values the window of an id shows.
void FillCompanions() {
  HomunValues& h = g_clientState.m_homunValues;
  h = HomunValues();
  h.jobId = 6001;
  h.level = 12;
  h.hp = 150, h.maxHp = 200, h.sp = 20, h.maxSp = 40;
  h.exp = 300, h.expNext = 1000;
  h.fullness = 60, h.fullnessMax = 100;
  h.intimacy = 300;
  h.iconItemId = 501;
  h.present = 1;
  for (int i = 0; i < 8; ++i) h.battleValues[i] = 10 * (i + 1);
  std::strcpy(g_clientState.m_homunName, "Lif");
  MercValues& m = g_clientState.m_mercValues;
  m = MercValues();
  m.jobId = 6017;
  m.level = 30;
  m.hp = 500, m.maxHp = 800, m.sp = 50, m.maxSp = 60;
  m.contractEnd = 1700000000u;
  m.infoValues[0] = 4, m.infoValues[1] = 7, m.infoValues[2] = 120;
  m.present = 1;
  for (int i = 0; i < 8; ++i) m.battleValues[i] = 20 * (i + 1);
  std::strcpy(g_clientState.m_mercName, "Archer");
  g_clientState.m_petJob = 1002;
  std::strcpy(g_clientState.m_petName, "Poring");
  g_clientState.m_petLevel = 5;
  g_clientState.m_petFullness = 50;
  g_clientState.m_petIntimacy = 300;
}

UIWindow* MakeSample(const std::string& target, IngameSession& session) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  FillCompanions();
  if (target == "cnt") return UICntWnd::Open(151, GetMessageText(389));
  const int id = std::atoi(target.c_str());
  if (id == kNoticeWnd) {
    // Made here, not through the manager, so that a notice read to its end is drawn all the same.
    auto* notice = new UINoticeWnd;
    notice->Create(600, 400);
    notice->SetId(id);
    mgr->AddWindow(notice);
    return notice;
  }
  UIWindow* w = mgr->MakeWindow(id);
  if (!w) return nullptr;
  switch (id) {
    case kChatRoomWnd: {
      session.room.title = "Sample room";
      session.room.userCount = 3;
      session.room.userLimit = 20;
      session.room.roomId = 1;
      w->SendMsg(nullptr, kWndMsgInfoRecord, V(&session.room));
      w->SendMsg(nullptr, UIChatRoomWnd::kMsgClearMembers);
      for (auto [name, role] : {std::pair{"Hero", 0}, std::pair{"Ann", 1}, std::pair{"Bob", 1}})
        w->SendMsg(nullptr, UIChatRoomWnd::kMsgAddMember, V(name), role);
      w->SendMsg(nullptr, kWndMsgAddChatLine, V("Ann : hello everyone"), 0x222222);
      w->SendMsg(nullptr, kWndMsgAddChatLine, V("Bob : hi Ann"), 0x222222);
      break;
    }
    case kAllyGuildAcceptWnd:
      w->SendMsg(nullptr, UIAllyGuildAcceptWnd::kMsgRequest, 1, V("Knights"));
      break;
    case kMonsterInfoWnd: {
      std::uint8_t record[MonsterInfoRecord::kSize] = {0x8C, 0x01, 0xEA, 0x03, 12, 0, 1, 0, 0x2C, 0x01,
                                                       0,    0,    5,    0,    2,  0, 8, 0, 23,   0};
      for (int i = 0; i < 9; ++i) record[20 + i] = static_cast<std::uint8_t>(25 * (i + 1) % 200);
      w->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, V(record));
      break;
    }
    case kTalkboxTrapInputWnd: {
      const std::int32_t values[4] = {125, 10, 20, 0};
      w->SendMsg(nullptr, UITalkboxTrapInputWnd::kMsgSkill, V(values));
      break;
    }
    default:
      break;
  }
  return w;
}

int UiIngameUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool ui render {28|36|72|77|84|88|93|113|125|156|159|cnt} [F.png | --out F.png] "
      "[--fixed-font] [--probe X,Y]...\n");
  return 2;
}

}  // namespace

bool IsIngameRenderTarget(const std::string& target) {
  for (const char* t : {"28", "36", "60", "61", "62", "63", "64", "65", "72", "75", "77", "84", "88", "93",
                        "113", "125", "156", "159", "cnt"})
    if (target == t) return true;
  return false;
}

int CmdUiRenderIngame(const ToolArgs& args) {
  if (args.size() < 2 || !IsIngameRenderTarget(args[1])) return UiIngameUsage();
  std::string out;
  bool fixedFont = false;
  std::vector<std::pair<int, int>> probes;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i] == "--fixed-font") {
      fixedFont = true;
    } else if (args[i] == "--probe" && i + 1 < args.size()) {
      int x = 0, y = 0;
      if (std::sscanf(args[++i].c_str(), "%d,%d", &x, &y) != 2) return UiIngameUsage();
      probes.emplace_back(x, y);
    } else if (out.empty() && args[i].size() > 4 && args[i].compare(args[i].size() - 4, 4, ".png") == 0) {
      out = args[i];
    } else {
      return UiIngameUsage();
    }
  }
  if (out.empty()) return UiIngameUsage();
  std::unique_ptr<plat::ITextPort> port;
  if (fixedFont) {
    port = plat::CreateFixedTextPort();
  } else {
    std::string error;
    port = plat::CreateFreeTypeTextPort(error);
    if (!port) {
      std::fprintf(stderr, "velmoria-tool: %s; drawing with the fixed-metric font\n", error.c_str());
      port = plat::CreateFixedTextPort();
    }
  }
  plat::SetTextPort(port.get());
  int status = 0;
  {
    IngameSession session;
    UIWindow* w = MakeSample(args[1], session);
    if (!w || !w->Surface()) {
      std::fprintf(stderr, "velmoria-tool: window %s was not made\n", args[1].c_str());
      status = 1;
    } else {
      w->UpdateSurface();
      const CDCBitmap& s = *w->Surface();
      if (!WriteSurfacePng(out, s)) {
        std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
        status = 1;
      } else {
        std::printf("%s: window %s, %d x %d at (%d, %d)\n", out.c_str(), args[1].c_str(), w->Width(),
                    w->Height(), w->X(), w->Y());
        for (auto [x, y] : probes) {
          if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) {
            std::printf("probe %d %d outside\n", x, y);
          } else {
            std::printf("probe %d %d %08X\n", x, y, SurfacePicturePixel(s.Pixel(x, y)));
          }
        }
      }
    }
  }
  plat::SetTextPort(nullptr);
  return status;
}
