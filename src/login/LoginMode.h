#pragma once
// The login mode: the mode that carries the player from the account server through the server and
// character choice to the map server. This part holds its data, its packet loop with the handlers of
// the account and character servers' replies, the requests it builds, the character and server lists
// and the second-password handling. Packet handlers and window choices move the login road on by
// setting the pending sub-state (CMode::nextSubState). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/LoginModeMessages.h"
#include "core/Mode.h"
#include "login/AccountListEntry.h"
#include "login/LoginGlobals.h"
#include "net/CharacterRecord.h"
#include "net/ServerAddress.h"
#include "net/ServerRecord.h"

class CConnection;
class UIWindow;

// The login sub-states that the handlers here make pending.
enum : int {
  kLoginStateNotice = 0,
  kLoginStateAgreement = 1,
  kLoginStateConnections = 2,
  kLoginStateAccountServer = 4,
  kLoginStateMakeChar = 8,
  kLoginStateSendSelect = 9,
  kLoginStateSendCreate = 10,
  kLoginStateSendDelete = 11,
  kLoginStateReplayOpen = 25,
  kLoginStateReplayServers = 26,
  kLoginStateReplayChoice = 27,
  kLoginStateReplayStart = 28,
  kLoginStateReplayNotice = 29,
  kLoginStateSendMapState = 31,
  kLoginStateLogin = 3,
  kLoginStateCharServer = 5,
  kLoginStateServerChoice = 6,
  kLoginStateCharSelect = 7,
  kLoginStateMapServer = 12,
  kLoginStateSubConnection = 13,
  kLoginStateMapStates = 30,
};

// One entry of the map-state choice: its index in the server's list and its map name.
struct MapStateEntry {
  std::int32_t index = 0;
  std::string mapName;
};

// FirstMapEntryAfterLogin (StateGlobals.h), PingLogEnabled and FailedPasswordCount, which outlive the mode:
// LoginGlobals.h.

// The time-outs of the sub-states that wait for a server (ms).
enum : std::uint32_t {
  kAccountTimeOut = 15000,
  kAccountTimeOutLong = 120000,  // service types 5 and 7, whose wait window offers cancel after 15 s
  kCharServerTimeOut = 80000,
  kMapServerTimeOut = 15000,
  kKeepAliveInterval = 12000,
};

// The start of a replay's playback once its file is open in the program's replay stream (what follows
// window 186's play button): the stream stopped at its start, the character, map and place of its
// information block and the character's values of its chunk 3 into the client state, the recorded
// options to the window manager. Answers the world the game mode runs on ("<map>.rsw").
std::string PrepareReplayPlayback();

class CLoginMode : public CMode {
 public:
  static constexpr int kMaxServers = 100;
  static constexpr int kMaxCharacters = kMaxCharacterRecords;
  static constexpr int kPageRecords = 3;  // a full page of the paged character list
  // The most 0x09A1 requests one 0x09A0 makes: the pages that 68 records can need.
  static constexpr int kMaxPageRequests = (kMaxCharacters + kPageRecords - 1) / kPageRecords;
  static constexpr int kPacketBufferSize = 65536;

  // The connection the mode reads and sends through; null: the program's connection.
  explicit CLoginMode(CConnection* connection = nullptr);
  ~CLoginMode() override;

  std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                       std::int64_t v4 = 0) override;

  // ---- The mode's life ----
  // Runs frames until the loop flag drops, the program quits or the window closes; answers 1.
  int Run() override;
  // One pass of the run loop: a pending sub-state is entered (unless a modal box is open), then a frame.
  void Frame();
  // Resets the values of the login road and enters the start sub-state the start-up or the game mode
  // left (3 when none), which is then set back to 3.
  void OnInit(const char* worldName) override;
  void OnExit() override;
  // One frame: window messages, packets, keep-alive, mouse, time-outs, drawing.
  void OnUpdate() override;
  // A frame run from elsewhere (a flag polls the connection first).
  void PumpFrame(int flag) override;
  // Closes every window and opens the windows or sends the request of a sub-state.
  void EnterSubState(int state);
  // The sub-states that wait for a server give up after their time.
  void CheckTimeOuts();
  // The picture the login road shows by default.
  static std::string DefaultLoginPicture();
  // Wipes every copy of the password this program holds (the field, the command-line copies).
  void WipePasswords();

  // ---- The packet loop ----
  // Once a frame: polls the connection, then reads the raw account id or every whole packet and hands
  // it to its handler.
  void ProcessPackets();
  // Hands one whole packet (its length as framed) to the login mode's handler of its row in the packet
  // table: an id without one empties the connection's queues, a packet shorter than its handler reads
  // is dropped. False when the pass must end (the mode is being switched).
  bool DispatchPacket(const std::uint8_t* packet, int length);
  // Installs the login mode's handlers into the packet table (each mode's constructor does).
  static void InstallPacketHandlers();

  // ---- Requests ----
  // The login request of the service (after the account server's connect); answers the id sent.
  int SendLoginRequest();
  void SendCharServerEnter();
  void SendCharSelect();
  void SendCharCreate();
  void SendCharDelete();
  void SendMapServerEnter();
  void SendKeepAlive();
  void SendMapStateChoice();
  // The keypad's answer: the value sent at offset 2, the two numbers enciphered.
  void SendSecondPasswordBlock(std::int32_t first, int value2, std::int32_t second);

  // ---- Characters ----
  // The record whose slot byte equals `slot`, or null.
  CharacterRecord* FindCharacterBySlot(int slot);
  // The last record of the list, or null.
  CharacterRecord* LastCharacter();
  // Copies the values of the character in `slot` into the client state (the character choice).
  void CopyCharacterToClientState(int slot);
  // The character-select window's context menu: adds the entry of `key` (45, 46, 47); answers
  // whether the menu has entries (and then places it at the mouse).
  bool OpenCharMenu(int key, bool keep);

  // ---- Servers ----
  bool BuildConnectionList();
  bool BuildSubConnectionList(int connectionIndex);
  // Fills the server-select window with the account-server list (`answer` 10019 or 10022).
  void FillConnectionListWindow(int answer, const std::vector<AccountListEntry>& entries);
  // Fills the server-select window with the character servers of the login accept.
  void FillServerListWindow();
  void ChooseConnection(int index);
  void ChooseServer(int index);
  // The line of the server list for one record.
  static std::string ServerLine(const ServerRecord& record);

  // ---- Second password ----
  // Opens the keypad window of the second-password state (entering the character selection).
  void OpenSecondPasswordWindow();

  // ---- Data ----
  std::int32_t makeCharValues[8] = {};
  char makeCharText[64] = {};
  char requestText[128] = {};
  char password[64] = {};
  char account[64] = {};
  std::int32_t serverCount = 0;
  std::int32_t chosenServer = 0;
  std::int32_t charCount = 0;
  std::int32_t pagedCount = 0;
  std::uint8_t deleteWaitFlag = 0;
  std::uint32_t stateEnteredAt = 0;
  ServerRecord servers[kMaxServers];
  CharacterRecord characters[kMaxCharacters];
  std::string wallpaperName;
  std::vector<std::int32_t> menuKeys;
  std::vector<AccountListEntry> accountList;
  std::vector<AccountListEntry> subAccountList;
  std::int32_t chosenConnection = -1;
  std::int32_t chosenSubConnection = 0;
  std::vector<MapStateEntry> mapStates;
  std::uint32_t keepAliveDue = 0;
  std::int32_t pinFailures = 0;
  int framesPresented = 0;

  // The windows, through the window manager (nothing without one): the open window of an id (null
  // when it is not open), the window of an id made (or the open one), closed, and sent a message (0
  // when it is not open); the wait window's text.
  static UIWindow* FindWindow(int windowId);
  static UIWindow* MakeWindow(int windowId);
  static void DeleteWindow(int windowId);
  static std::int64_t SendToWindow(int windowId, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                                   std::int64_t v3 = 0);
  static void SetWaitText(const char* text);
  // One line of the list window of an id (the server and zone list 2, the replay files 186), with its
  // tooltip where the window keeps one.
  static void AddListLine(int windowId, const std::string& text, const std::string& tooltip);

 private:
  CConnection& Connection();
  void Send(std::vector<std::uint8_t>& bytes);
  // A modal box with the login caption; answers the button (OK at once without a window manager).
  int Box(const std::string& text, int kind = 0);
  void Disconnect();
  // Back to the login window: the raw-account-id wait cleared, pending 3.
  void BackToLogin();
  void QuitProgram();
  void OpenWebPage(const std::string& address);

  // Replies of the account and character servers.
  void Refuse(int code, const std::string& packetText);
  void OnLoginAccepted(const std::uint8_t* p, int length, int recordsAt);
  void OnCharServerRefused(int code);
  void OnDisconnectNotice(int code);
  void OnPlayTime(std::int32_t first, std::int32_t second);
  void OnClientTypeQuestion();
  void OnSalt(const std::uint8_t* p, int length);
  void OnServerText(const std::uint8_t* p, int length);
  void OnBlockedList(const std::uint8_t* p, int length);
  void OnBillingNotice(int code);
  void OnPageRequests(std::int32_t count);
  void OnConnectRefused(int code);
  void OnNoticeRefusal(int code);

  // Character lists and replies.
  void OnCharList(const std::uint8_t* p, int length);
  void OnCharListUnpaged(const std::uint8_t* p, int length);
  void OnSlotCounts(const std::uint8_t* p);
  void OnCharPage(const std::uint8_t* p, int length);
  void OnCharCreated(const std::uint8_t* p);
  void OnCreateRefused(int code);
  void OnCharDeleted();
  void OnDeleteRefused(int code);
  void OnDeleteReserved(std::int32_t charId, std::int32_t code, std::int32_t seconds);
  void OnDeleteReply(std::int32_t code);
  void OnDeleteCancelled(std::int32_t charId, std::int32_t code);
  void OnCharReplaced(const std::uint8_t* p);
  void OnRenameCheck(int result);
  void OnRenameResult(int code, bool secondForm);
  // Copies `count` records into the list from `at` on; keeps at most kMaxCharacters in all and says
  // once when some do not fit. Answers the number copied.
  int StoreRecords(const std::uint8_t* records, int count, int at, bool rewriteMapNames, const char* what);

  // Hand-over to the map server: read and dropped until the hand-over is built.
  void HandOverToMapServer(const std::uint8_t* p, int length);
  void OnMapServerAccepted(const std::uint8_t* p, int length);
  void OnMapStates(const std::uint8_t* p, int length);
  void WritePingLog();
  // Sub-state entries that take more than a few lines.
  void EnterConnectionList();
  void EnterLogin();
  void EnterAccountServer();
  void EnterCharServer();
  void EnterCharSelect();
  void EnterMapServer();
  void EnterMapStates();
  void EnterReplayChoice();
  void EnterReplayStart();
  void ShowWallpaper(const std::string& name);
  // The failure path of the connecting sub-states: a box, then back to the login window.
  void ConnectFailed();
  bool ConnectTo(const ServerAddress& address, int keyReset);
  void OpenWaitWindow(int message);

  // Second password.
  void OnPinLogin(const std::uint8_t* p);
  void OnPinMade(int result);
  void OnPinDeleted(int result);
  void OnPinEdited(int result);
  void OnPinEnabled(int result);
  void OnPinDisabled(int result);
  void OnAccountPin(int code, std::int32_t seed);

  CConnection* connection_;
  int enteredState_ = -1;  // the sub-state entered last
};
