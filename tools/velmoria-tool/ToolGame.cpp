// `game run [--map NAME] [--frames N] [--cell X,Y] [--grid-debug] [--out X.png] [SCRIPT]`: the game mode
// headless without a server. The mode is made current as the mode controller makes it, its init runs on
// the world (the map name followed by ".rsw"; default "sample.rsw") from the working folder's files and
// archives, the player on cell X,Y (default the map's centre cell), then N passes of its
// frame (default 3) on a clock that moves one logic tick a pass, then its exit. Every init and
// map-entry step, request (id and bytes in hex), window event and chat line is printed, one a line.
// A SCRIPT file drives the run on the same clock, one line each: "<ms> packet HEX" puts a server packet
// (hexadecimal bytes, blanks allowed) into the connection and "<ms> msg ID [VALUES]" sends the mode a
// message, <ms> after the init (a message that takes texts or records is refused: a script holds only
// numbers); "<ms> type TEXT" types a line into the chat input and presses Enter (the pending chat text,
// the client state's command parser, message 42); "<ms> key VK down|up" holds or lets go of Shift, Ctrl
// or Alt ("shift", "ctrl", "alt"); "<ms> state KEY VALUE" sets a value of the client state ("party" N
// members, "guild" id, "admin" 0 or 1 for the account, "account" id, "chatmode", "battlechat", "service"
// type, "name=NAME 0" the character's name, and "purchase" INDEX: the visited stall's item of that index
// picked for the purchase list; "buy" ITEMID: one of the NPC shop's offer of that item id put into the
// purchase list). The frames go on until the last line ran. Every packet
// the loop dispatches is printed with its family; chat lines with their colour and kind. With --out the
// mode draws on the OpenGL device of an EGL surfaceless context (640 x 480), its texts in the machine's
// font (FreeType; plain boxes when it cannot start), and its last frame is written to the PNG file, followed
// by the texts the windows drew ("drawn" lines). --grid-debug sets the mode's grid debug flag: the cells its
// see-through ray met are marked on the ground, and after the last frame each is printed with the screen
// point of its centre ("see-through cell X Y at SX SY").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolGlStage.h"
#include "ToolShared.h"
#include "app/StandIns.h"
#include "core/ClientInfo.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/mode/GameModeMessageTable.h"
#include "math/AngleTables.h"
#include "math/Vector3.h"
#include "net/Connection.h"
#include "platform/api/Clock.h"
#include "platform/api/Text.h"
#include "platform/api/Window.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/UIResourceMgr.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"
#include "wnd/ChatWindows.h"
#include "wnd/DialogWindows.h"
#include "wnd/IngameWindows.h"
#include "world/View.h"
#include "world/World.h"

namespace {

int GameUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool game run [--map NAME] [--frames N] [--cell X,Y] [--grid-debug] [--out X.png] "
      "[SCRIPT]\n");
  return 2;
}

std::string HexBytes(const std::uint8_t* bytes, int length) {
  std::string out;
  char two[4];
  for (int i = 0; i < length; ++i) {
    std::snprintf(two, sizeof two, i ? " %02X" : "%02X", bytes[i]);
    out += two;
  }
  return out;
}

// The connection: nothing is connected; every request is printed with its id and bytes
// ("send 035F 5F 03 25 8C 80").
class PrintingConnection : public CConnection {
 public:
  bool Send(int length, void* packet) override {
    const auto* bytes = static_cast<const std::uint8_t*>(packet);
    std::printf("send %04X %s\n", length >= 2 ? bytes[0] | bytes[1] << 8 : 0,
                HexBytes(bytes, length).c_str());
    return true;
  }
};

// A clock that moves one logic tick (17 ms) at every pass of the frame.
class PassClock : public plat::IClock {
 public:
  std::uint32_t NowMs() override { return now; }
  std::uint32_t now = 100000;
};

// The window manager's link as the program has it, printing manager messages, the messages sent to
// windows by id (the window events) and chat lines.
class PrintingWindowLink : public CWindowMgrCoreLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    std::printf("window manager message %d\n", message);
    if (message == kMgrChatLine && v1)
      std::printf("chat line \"%s\" colour %06X kind %d\n", reinterpret_cast<const char*>(v1),
                  static_cast<unsigned>(v2), static_cast<int>(v3));
    return CWindowMgrCoreLink::SendMsg(message, v1, v2, v3, v4);
  }
  std::int64_t SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                            std::int64_t v3) override {
    // The wait window's text message carries the text itself.
    const std::string first = message == kWndMsgWaitText && v1
                                  ? "\"" + std::string(reinterpret_cast<const char*>(v1)) + "\""
                                  : std::to_string(v1);
    std::printf("window %d message %d %s %lld %lld\n", windowId, message, first.c_str(),
                static_cast<long long>(v2), static_cast<long long>(v3));
    return CWindowMgrCoreLink::SendToWindow(windowId, message, v1, v2, v3);
  }
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    std::printf("chat line \"%s\" colour %06X kind %d\n", text ? text : "", colour, kind);
    CWindowMgrCoreLink::AddChatLine(text, colour, kind);
  }
  // The manager's refresh of the item windows: the inventory, the shortcut bar and the quick slots
  // read their items again.
  void RefreshItemWindows() override {
    for (int id : {kItemWnd, kShortCutWnd, kQuikSlotWnd})
      std::printf("window %d message %d (items refreshed)\n", id, kWndMsgReadDataAgain);
    CWindowMgrCoreLink::RefreshItemWindows();
  }
};

// One line of a script.
struct ScriptLine {
  std::uint32_t at = 0;
  bool packet = false;
  std::vector<std::uint8_t> bytes;   // packet
  std::vector<std::int64_t> values;  // msg: the id, then its values; key: the key and 1 (down) or 0
  std::string kind;                  // "packet", "msg", "type", "key" or "state"
  std::string text;                  // type: the line; state: the key
};

// The keys a script may hold.
int ScriptKey(const std::string& name) {
  if (name == "shift") return plat::kVkShift;
  if (name == "ctrl") return plat::kVkControl;
  if (name == "alt") return plat::kVkMenu;
  return -1;
}

// A value of the client state a script sets; false for an unknown key.
bool SetScriptState(const std::string& key, long long value) {
  CClientState& state = g_clientState;
  if (key == "party") {
    state.m_partyMembers.clear();
    for (long long i = 0; i < std::clamp<long long>(value, 0, 12); ++i) {
      PartyMemberInfo member;
      member.valid = 1;
      member.accountId = static_cast<std::int32_t>(3000 + i);
      member.name = "Member" + std::to_string(i + 1);
      state.m_partyMembers.push_back(member);
    }
  } else if (key == "guild") {
    g_guildInfo.m_guildId = static_cast<std::int32_t>(value);
  } else if (key == "admin") {
    std::vector<std::uint32_t>& admins = ClientInfo().adminList;
    admins.clear();
    if (value) admins.push_back(static_cast<std::uint32_t>(state.m_accountId));
  } else if (key == "chatmode") {
    state.m_chatInputMode = static_cast<std::int32_t>(value);
  } else if (key == "battlechat") {
    state.m_isBattleChat = value ? 1 : 0;
  } else if (key == "service") {
    ServiceType = static_cast<int>(value);
  } else if (key == "account") {
    state.m_accountId = static_cast<std::int32_t>(value);
  } else if (key == "purchase") {
    // The player picks the visited stall's item of that index for the purchase list, as the purchase
    // window does.
    for (int n = 0; n < state.GetVendingShopItemCount(); ++n)
      if (const InventoryItem item = state.GetVendingShopItemAt(n); item.index == value)
        state.AddVendingPurchaseItem(item);
    ReadWindowAgain(kMerchantItemPurchaseWnd);
  } else if (key == "buy") {
    // The player double-clicks the NPC shop's offer of that item id: one more of it in the purchase list.
    for (int n = 0; n < state.GetShopOfferItemCount(); ++n)
      if (InventoryItem item = state.GetShopOfferItemAt(n); item.GetItemIdNumber() == value) {
        item.count = 1;
        state.AddToPurchaseList(item);
        break;
      }
  } else if (key.compare(0, 5, "name=") == 0) {
    state.SetCharName(key.c_str() + 5);
  } else {
    return false;
  }
  return true;
}

// Reads a script; false (with the line's number) for a line that is neither form.
bool ReadScript(const std::string& path, std::vector<ScriptLine>* lines, int* badLine) {
  std::ifstream in(path);
  if (!in) return false;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::istringstream words(text);
    std::string kind;
    long long at = -1;
    if (!(words >> at)) {
      if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
      *badLine = number;
      return false;
    }
    ScriptLine line;
    line.at = static_cast<std::uint32_t>(std::clamp<long long>(at, 0, 86400000));
    words >> kind;
    if (kind == "packet") {
      line.packet = true;
      std::string digits, word;
      while (words >> word) digits += word;
      for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(digits[i])) ||
            !std::isxdigit(static_cast<unsigned char>(digits[i + 1])))
          break;
        line.bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
      }
      if (at < 0 || line.bytes.size() < 2 || line.bytes.size() * 2 != digits.size()) {
        *badLine = number;
        return false;
      }
    } else if (kind == "type") {
      std::getline(words, line.text);
      if (!line.text.empty() && line.text[0] == ' ') line.text.erase(0, 1);
      while (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    } else if (kind == "key") {
      std::string name, way;
      words >> name >> way;
      const int key = ScriptKey(name);
      if (at < 0 || key < 0 || (way != "down" && way != "up")) {
        *badLine = number;
        return false;
      }
      line.values = {key, way == "down" ? 1 : 0};
    } else if (kind == "state") {
      long long value = 0;
      if (at < 0 || !(words >> line.text >> value)) {
        *badLine = number;
        return false;
      }
      line.values = {value};
    } else if (kind == "msg") {
      for (long long v; words >> v;) line.values.push_back(v);
      if (at < 0 || line.values.empty() || line.values.size() > 5 || !words.eof()) {
        *badLine = number;
        return false;
      }
    } else {
      *badLine = number;
      return false;
    }
    line.kind = kind;
    lines->push_back(line);
  }
  std::stable_sort(lines->begin(), lines->end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.at < b.at; });
  return true;
}

constexpr int kPictureWidth = 640, kPictureHeight = 480;

// Writes the back buffer (the frame the last pass drew) to the PNG file; false, with the reason on
// stderr, when it cannot be read or written.
bool WriteLastFrame(const std::string& out) {
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadOpaqueBackBuffer(pixels, w, h)) {
    std::fprintf(stderr, "velmoria-tool: cannot read the back buffer\n");
    return false;
  }
  if (!WritePng(out, w, h, pixels)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
    return false;
  }
  std::printf("picture %s (%d x %d)\n", out.c_str(), w, h);
  return true;
}

// The cells the mode's see-through ray met in its last pass, each with the screen point of its centre
// (on the ground, projected with the view of the last frame).
void PrintSeeThroughCells(CGameMode& mode) {
  for (const auto& [x, y] : mode.m_seeThroughCells) {
    float wx = 0.0f, wz = 0.0f;
    mode.CellToWorld(x, y, wx, wz);
    int sx = -1, sy = -1;
    if (g_renderer && mode.m_view && mode.m_world && mode.m_world->attr) {
      const float wy = mode.m_world->attr->GetHeight(wx, wz);
      float px = 0.0f, py = 0.0f, rhw = 0.0f;
      g_renderer->ProjectPoint(Vector3(wx, wy, wz), mode.m_view->viewMatrix, px, py, rhw);
      sx = static_cast<int>(std::lround(px));
      sy = static_cast<int>(std::lround(py));
    }
    std::printf("see-through cell %d %d at %d %d\n", x, y, sx, sy);
  }
}

}  // namespace

int CmdGame(const ToolArgs& args) {
  if (args.empty() || args[0] != "run") return GameUsage();
  std::string map = "sample";
  int frames = 3;
  std::string scriptPath, out;
  bool gridDebug = false;
  int startX = -1, startY = -1;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--map" && i + 1 < args.size()) {
      map = args[++i];
    } else if (args[i] == "--frames" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], frames) || frames < 0) return GameUsage();
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i] == "--grid-debug") {
      gridDebug = true;
    } else if (args[i] == "--cell" && i + 1 < args.size()) {
      if (std::sscanf(args[++i].c_str(), "%d,%d", &startX, &startY) != 2 || startX < 0 || startY < 0)
        return GameUsage();
    } else if (scriptPath.empty() && args[i].compare(0, 2, "--") != 0) {
      scriptPath = args[i];
    } else {
      return GameUsage();
    }
  }
  std::vector<ScriptLine> script;
  if (!scriptPath.empty()) {
    int badLine = 0;
    if (!ReadScript(scriptPath, &script, &badLine)) {
      std::fprintf(stderr, "velmoria-tool: %s: %s\n", scriptPath.c_str(),
                   badLine ? ("line " + std::to_string(badLine) +
                              " is not \"<ms> packet HEX\", \"<ms> msg ID VALUES\", \"<ms> type TEXT\", "
                              "\"<ms> key VK down|up\" or \"<ms> state KEY VALUE\"")
                                 .c_str()
                           : "cannot be read");
      return 1;
    }
  }
  if (map.size() < 4 || map.compare(map.size() - 4, 4, ".rsw") != 0) map += ".rsw";

  plat::ScopedMessageBoxRecorder boxes;
  BuildTrigTables();
  // The drawing device comes first: the map's textures become its textures as the map loads.
  std::unique_ptr<ToolGlStage> stage;
  // A picture's texts in the machine's own font, as the program draws them (the fixed-metric font of
  // plain boxes when FreeType cannot start); the windows' fonts go before it (see the end of the run).
  std::unique_ptr<plat::ITextPort> font;
  if (!out.empty()) {
    stage = std::make_unique<ToolGlStage>();
    if (!stage->Open(kPictureWidth, kPictureHeight)) return 1;
    std::string fontError;
    font = plat::CreateFreeTypeTextPort(fontError);
    if (font) plat::SetTextPort(font.get());
  }
  OpenArchives();
  g_clientState.Init();  // the data tables, as the program's start-up loads them
  // The sprite file names of the player characters (the local player and those the packets bring),
  // as the program's start-up makes them: without them a player shows its shadow only.
  struct SpriteNames {
    bool made = CUIResourceMgr::CreateInstance();
    ~SpriteNames() {
      if (made) CUIResourceMgr::DestroyInstance();
    }
  } spriteNames;
  SetTraceCatcher([](const std::string& line) { std::printf("%s\n", line.c_str()); });
  PassClock clock;
  plat::SetClock(&clock);
  PrintingWindowLink windows;
  InstallGameStandIns(windows);  // the cooldown displays among them, printed

  // The player starts on the map's centre cell, as a map server without a plan would put it.
  if (auto* world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(map.c_str())))
    if (auto* attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world->attrName))) {
      g_clientState.m_posX = startX >= 0 ? std::min(startX, attr->width - 1) : attr->width / 2;
      g_clientState.m_posY = startY >= 0 ? std::min(startY, attr->height - 1) : attr->height / 2;
    }

  // The chat input hands its text to the window manager: a script that types has one. A picture shows
  // the windows the run opened, on the picture's screen: the chat windows, the NPC dialogue windows,
  // the prompts, the trade and the choice lists, the in-game windows (the shop and stall windows among
  // them), and the stand-ins of the windows not built yet.
  std::unique_ptr<ScopedWindowMgr> windowMgr;
  if (!out.empty() ||
      std::any_of(script.begin(), script.end(), [](const ScriptLine& l) { return l.kind == "type"; }))
    windowMgr = std::make_unique<ScopedWindowMgr>();
  if (windowMgr && !out.empty()) {
    (*windowMgr)->SetScreenSize(kPictureWidth, kPictureHeight);
    SetUiScreenSize(kPictureWidth, kPictureHeight);
    RegisterDialogWindows();
    RegisterIngameWindows();
    RegisterChatWindows();
  }
  auto* keys = dynamic_cast<plat::HeadlessWindowPort*>(&plat::WindowPort());

  PrintingConnection connection;
  int status = 0;
  {
    CGameMode mode(&connection);
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit(map.c_str());
    mode.m_gridDebug = gridDebug;
    for (const auto& box : boxes.shown) std::printf("box \"%s\"\n", box.text.c_str());
    if (!mode.m_world || !mode.m_world->player) status = 1;
    const std::uint32_t start = clock.now;
    std::size_t next = 0;
    for (int f = 0; f < frames || next < script.size(); ++f) {
      clock.now += 17;
      for (; next < script.size() && script[next].at <= clock.now - start; ++next) {
        const ScriptLine& line = script[next];
        if (line.packet) {
          connection.InjectReceived(line.bytes.data(), static_cast<int>(line.bytes.size()));
        } else if (line.kind == "type") {
          std::printf("type \"%s\"\n", line.text.c_str());
          UIWindowMgr::GetInstance()->SetChatText(line.text.c_str());
          ChatCommandId id = 0;
          ChatCommandArgs words;
          g_clientState.ParseChatCommand(line.text.c_str(), id, words);
          const auto ptr = [](const std::string& t) {
            return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(t.c_str()));
          };
          mode.SendMsg(42, id, ptr(words[0]), ptr(words[1]), ptr(words[2]));
        } else if (line.kind == "key") {
          if (keys) {
            const auto key = static_cast<unsigned>(line.values[0]);
            keys->keysDown.erase(std::remove(keys->keysDown.begin(), keys->keysDown.end(), key),
                                 keys->keysDown.end());
            if (line.values[1]) keys->keysDown.push_back(key);
          }
        } else if (line.kind == "state") {
          if (!SetScriptState(line.text, line.values[0]))
            std::printf("state %s unknown\n", line.text.c_str());
        } else {
          std::vector<std::int64_t> v = line.values;
          v.resize(5, 0);
          // A script holds numbers only: a message that reads a value as the caller's text or record
          // would take them for addresses.
          if (GameModeMessageTable::TakesPointers(static_cast<int>(v[0]))) {
            std::printf("msg %lld refused: it takes texts or records\n", static_cast<long long>(v[0]));
            continue;
          }
          std::printf("msg %lld answered %lld\n", static_cast<long long>(v[0]),
                      static_cast<long long>(mode.SendMsg(static_cast<int>(v[0]), v[1], v[2], v[3], v[4])));
        }
      }
      mode.OnUpdate();
      std::printf("frame %d: %d ticks\n", f + 1, mode.GetTicksInFrame());
    }
    if (gridDebug) PrintSeeThroughCells(mode);
    // The last frame drawn, read back before the exit takes the map away, and the texts its windows
    // drew, one a line.
    if (stage && status == 0 && !WriteLastFrame(out)) status = 2;
    if (stage && status == 0) {
      std::istringstream drawn(windows.DrawnTexts());
      for (std::string text; std::getline(drawn, text);) std::printf("drawn \"%s\"\n", text.c_str());
    }
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  if (windowMgr && !out.empty()) {
    (*windowMgr)->DestroyAllWindows();
    UnregisterIngameWindows();
    UnregisterDialogWindows();
    UnregisterChatWindows();
  }
  windowMgr.reset();
  if (font) plat::SetTextPort(nullptr);
  RemoveGameStandIns();
  plat::SetClock(nullptr);
  SetTraceCatcher(nullptr);
  if (status == 1) std::fprintf(stderr, "velmoria-tool: the map %s did not load\n", map.c_str());
  return status ? 1 : 0;
}
