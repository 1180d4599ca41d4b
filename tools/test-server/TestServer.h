#pragma once
// A small account, character and map server on 127.0.0.1 that speaks just enough of the login protocol
// to carry a client from the login request to the map server's accept: any account and password are
// taken, one character server is offered at its own character port, the character server lists two
// sample characters and names the sample map at the map port, and the map server accepts at the
// sample map's start cell, answers the clock requests (0x0360 with 0x007F), tells the map's type once
// the map is loaded (0x007D, then 0x01D6, the character values 0x00B0, the stat block 0x00BD and two
// sample skills in 0x010F: a heal, 28, and a ground skill, 21), answers stat raises (0x00BB with 0x00BC),
// name requests (0x0368 with 0x0195, 0x0369 with 0x0194) and the return to the character selection
// (0x00B2 type 1 with 0x00B3) and, when asked, moves the client to itself a while after the map entry
// (0x0092 with its own port and the map; the reconnect's 0x0436 is accepted again). Settings make it
// refuse, stay silent or close at a stage for negative tests.
//
// It runs on the caller's thread: Step() accepts and serves what has arrived, so a test can drive it
// between the client's frames (in-process) and the velmoria-testserver program loops over it. Packets
// are framed by the protocol's packet-length table. Every packet gets one log line with its id and its
// name in the packet table (the rows `velmoria-tool login decode` reads); password fields are never
// logged (the digest and the enciphered field are kept for tests to check, never printed).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/api/Sockets.h"
#include "test-server/PacketCapture.h"

namespace testserver {

using Bytes = std::vector<std::uint8_t>;

enum class Role { kAccount = 0, kCharacter = 1, kMap = 2 };
enum class Stage { kNone = -1, kAccount = 0, kCharacter = 1, kMap = 2 };

// The character's base level that the map role reports.
inline constexpr int kBaseLevel = 12;

// The sample map's start cell and the packed position bytes that carry it (x 40, y 40, direction 0).
inline constexpr int kStartCellX = 40;
inline constexpr int kStartCellY = 40;
// The sample items: the potions (item 501) at inventory index 2, the knife (item 1201) worn at index 3,
// and the object ids of the potions lying on the ground.
inline constexpr int kSamplePotionIndex = 2;
inline constexpr int kSamplePotionId = 501;
inline constexpr int kSamplePotionCount = 5;
inline constexpr int kSampleKnifeIndex = 3;
inline constexpr int kSampleKnifeId = 1201;
inline constexpr std::uint32_t kSampleKnifeLocation = 2;
inline constexpr std::uint32_t kSampleGroundItemId = 70001;

// The small world of the sample map (Settings::smallWorld): Tova, the town NPC, and Maren, a player,
// standing near the start cell, and a monster walking a loop round the pond; the player's walk
// requests (0x035F) are accepted (0x0087) from where the last one ended.
struct SmallWorldActor {
  std::uint32_t id;
  int job, type, x, y, direction, sex, hair;
  const char* name;
};
inline constexpr SmallWorldActor kTova = {110001, 46, 6, 43, 45, 0, 0, 0, "Tova"};
inline constexpr SmallWorldActor kMaren = {2000002, 0, 0, 37, 42, 2, 0, 5, "Maren"};
// The level the small world's people show (Maren's in the guild list too).
inline constexpr int kMarenLevel = 10;
// Maren's character id (her actor id is her account's): in the party and friend lists and the result of
// a whisper to her.
inline constexpr std::uint32_t kMarenCharacterId = 150102;
// Maren's HP, which the server tells her party (0x080E) when she joins it.
inline constexpr int kMarenHp = 140, kMarenMaxHp = 160;
// The most names whose whispers the player refuses: as many as the list packet (0x00D4: 4 bytes, then
// 24 a name, a 16-bit length) holds.
inline constexpr std::size_t kMaxRefusedWhispers = (0xFFFF - 4) / 24;
// Tova turns toward the player (0x009C) and greets it with a line over her head (0x08B3) a moment
// after the map entry, when the map shows her, and again every minute.
// Maren's party (her invitation answered, her place reported this often) with the player.
inline constexpr const char* kMarenPartyName = "Pond Walkers";
inline constexpr int kMarenReportMs = 2000;
inline constexpr int kMarenStrollX = 32;  // the other end of her stroll, on her row
inline constexpr int kMarenStrollEveryMs = 5000;
inline constexpr int kMarenSpeed = 150;  // ms per cell
inline constexpr const char* kTovaGreeting = "Tova : Welcome to Velmoria, traveller!";
inline constexpr int kTovaFirstGreetingMs = 1500;
inline constexpr int kTovaGreetingEveryMs = 60000;
// The direction (0 to 7) from one cell toward another as the map server sends it: 0 toward +y, then
// counter-clockwise in steps of 45 degrees (2 toward -x, 4 toward -y, 6 toward +x).
int DirectionToward(int fromX, int fromY, int toX, int toY);
inline constexpr std::uint32_t kPondMonsterId = 120001;
inline constexpr int kPondMonsterJob = 1002;
inline constexpr int kPondMonsterSpeed = 150;  // ms per cell
// The sample heal (a skill of the list) and the amount it shows, the monster's and the player's.
inline constexpr int kSampleHeal = 28;
inline constexpr int kPondHealAmount = 120;
// Statuses and casts (TestServerCombat.cpp): this long after the map entry the player gets status 10
// for a minute (0x0983), switched off by 0x0196 when it ends; the monster casts its heal for 1.5 s
// (0x013E) before each heal of itself.
inline constexpr int kSampleStatus = 10;
inline constexpr std::uint32_t kStatusAfterEntryMs = 15000;
inline constexpr std::uint32_t kStatusLastsMs = 60000;
inline constexpr std::uint32_t kPondCastMs = 1500;
// The corners of the loop round the pond (the pond's cells lie within 9 of (22, 22)).
inline constexpr int kPondLoop[4][2] = {{10, 10}, {34, 10}, {34, 34}, {10, 34}};
// The town of the small world: the player starts at 180 of 200 HP with 500 zeny; a potion heals 45.
// Maren says a line every 20 s and answers a line naming her 2 s later; a whisper to her is answered.
// Tova's shop sells the potion at 50 and the knife at 100 and buys potions at 25. The monster takes
// 12 a hit, a hit a second while attacked; the third kills it and it comes back 10 s later.
inline constexpr int kPlayerMaxHp = 200;
inline constexpr int kPlayerAttackRange = 1;  // cells
inline constexpr int kPlayerStartHp = 180;
inline constexpr int kPlayerStartZeny = 500;
inline constexpr int kPotionHeal = 45;
inline constexpr int kMarenLineEveryMs = 20000;
inline constexpr int kMarenAnswerAfterMs = 2000;
inline constexpr const char* kTovaWelcome = "Welcome, traveller.";
inline constexpr const char* kTovaMenu = "Buy:Sell:Leave";
inline constexpr int kPotionPrice = 50;
inline constexpr int kKnifePrice = 100;
inline constexpr int kPotionSellPrice = 25;
inline constexpr int kMonsterHitDamage = 12;
inline constexpr int kMonsterHitsToFall = 3;
inline constexpr int kMonsterHitEveryMs = 1000;
inline constexpr int kMonsterBackAfterMs = 10000;
// With Settings::monsterStrikes the monster strikes back this long after each hit it takes; a blow that
// leaves the player without HP kills it (0x0080 type 1), and the restart at the save point (0x00B2 type 0)
// brings it back with full HP at the start cell (0x0091).
inline constexpr int kMonsterStrikeAfterMs = 500;
// The monster drops a potion on the cell where it falls (0x009E); a pick-up (0x0362) takes it.
inline constexpr int kMonsterDropCount = 1;
inline constexpr int kMonsterHeldMs = 3000;
inline constexpr int kProbesAfterMs = 1000;
inline constexpr std::uint32_t kPingProbeValue = 0x12345678;
// Tova's quest: the first talk with her (0x0090, or a chat line that starts with her name) adds it
// (0x02B3): hunt the pond's monster three times. Each fall of the monster counts a kill (0x02B5)
// until the third.
inline constexpr std::int32_t kTovaQuestId = 7001;
inline constexpr int kTovaQuestHunts = 3;
inline constexpr const char* kPondMonsterName = "Poring";

struct Settings {
  std::uint16_t accountPort = 0;  // 0: any free port
  std::uint16_t characterPort = 0;
  std::uint16_t mapPort = 0;
  int refuseCode = -1;                      // >= 0: every login is answered with 0x006A and this code
  Stage silentAt = Stage::kNone;            // requests of this stage are read and never answered
  Stage closeAfter = Stage::kNone;          // the link of this stage is closed after its first request
  int serverCount = 1;                      // character servers in the login accept
  int characterCount = 2;                   // characters in the list (the first two are the samples)
  bool withholdRawId = false;               // the character server never sends the raw account id
  bool pagedList = false;                   // the list as 0x099D pages instead of one 0x0448
  bool slotCounts = true;                   // 0x082D before the list
  std::string mapText = "sample.gat";       // the map named in 0x0071 and 0x0092
  int moveAfterSeconds = -1;                // >= 0: this long after a map entry, a 0x0092 to this map server
  int changeMapAfterSeconds = -1;           // >= 0: this long after a map entry, a 0x0091 to the same map
  bool smallWorld = false;                  // after the map entry: two standing actors and a walking monster
  int pondHealMs = 30000;                   // the small world's monster heals itself this often
  bool probes = false;                      // a second after the map entry: 0x085A, 0x0A29 and 0x0074
  int pondRespawnMs = kMonsterBackAfterMs;  // the fallen monster comes back this long after
  int monsterStrikes = 0;                   // > 0: the attacked monster strikes back with this damage
  std::uint8_t packedPosition[3] = {static_cast<std::uint8_t>(kStartCellX >> 2),
                                    static_cast<std::uint8_t>(((kStartCellX & 3) << 6) | (kStartCellY >> 4)),
                                    static_cast<std::uint8_t>((kStartCellY & 0x0F) << 4)};
  Bytes salt = {0x51, 0x7A, 0x33, 0x0C, 0x9E, 0x41, 0x28, 0xD5};
  std::int32_t accountId = 2000001;
  std::int32_t loginId1 = 0x1234567;
  std::int32_t loginId2 = 0x89ABCD;
  int sex = 1;
};

// One packet the server received, as framed (ids as sent; the client's key stream is reset to zero
// keys on every connect).
struct Received {
  Role role;
  int id;
  Bytes bytes;
};

class TestServer {
 public:
  explicit TestServer(Settings settings = {});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Opens the three listeners; false (with a log line) when one cannot be opened.
  bool Start();
  void Stop();
  std::uint16_t AccountPort() const { return ports_[0]; }
  std::uint16_t CharacterPort() const { return ports_[1]; }
  std::uint16_t MapPort() const { return ports_[2]; }

  // Waits up to timeoutMs for something to do, then accepts new links and serves every whole packet.
  void Step(int timeoutMs);

  // Records every packet from now on, both directions, in a capture file (see PacketCapture); false
  // when the file cannot be written.
  bool StartCapture(const std::string& path) { return capture_.Open(path); }

  // Where log lines go besides the kept list (the program prints them).
  std::function<void(const std::string&)> onLog;
  const std::vector<std::string>& Log() const { return log_; }
  const std::vector<Received>& ReceivedPackets() const { return received_; }
  // The packets of one id, in order.
  std::vector<Bytes> Of(int id) const;
  // The raw bytes a role's links received, concatenated (for checks that a secret never arrived).
  const Bytes& RawBytes(Role role) const { return raw_[static_cast<int>(role)]; }
  // Links accepted so far per role.
  int Accepted(Role role) const { return accepted_[static_cast<int>(role)]; }
  Settings& GetSettings() { return settings_; }

 private:
  struct Link {
    Role role = Role::kAccount;
    plat::SocketHandle socket = plat::kNoSocket;
    Bytes in;
    int requests = 0;
    bool movePending = false;
    std::uint32_t moveAt = 0;
    // The small world: the monster's current leg (-1: none yet) and when the next one starts; the
    // player's cell after its last accepted walk.
    int pondLeg = -1;
    std::uint32_t legAt = 0;  // when the current leg started, and the cell it started from
    int legFromX = kPondLoop[0][0], legFromY = kPondLoop[0][1];
    // The monster stands still while it is fought (put on its cell, 0x0088, at the first hit) and walks
    // on toward its leg's corner once no hit came for kMonsterHeldMs.
    bool monsterHeld = false;
    std::uint32_t heldUntil = 0;
    std::uint32_t nextLegAt = 0;
    std::uint32_t nextHealAt = 0;  // the monster's next heal of itself
    int playerX = kStartCellX, playerY = kStartCellY;
    // The sample items: the potions held at their index, the potions lying on the ground (each object's
    // id and count: the one beside the start cell, the ones dropped, the monster's).
    int potions = kSamplePotionCount;
    struct GroundPotion {
      std::uint32_t id;
      int count;
    };
    std::vector<GroundPotion> groundPotions;
    std::uint32_t nextGroundId = kSampleGroundItemId;
    // When Tova greets the player next (only once the small world was entered).
    bool greets = false;
    std::uint32_t nextGreetingAt = 0;
    // The town (see TestServerTown.cpp): the player's HP and zeny as the server keeps them; Maren's
    // next line and a pending answer to a line that named her; the fight with the monster; the probes.
    int hp = kPlayerStartHp;
    std::int64_t zeny = kPlayerStartZeny;
    std::uint32_t nextMarenLineAt = 0;
    int marenLine = 0;
    bool marenAnswers = false;
    std::uint32_t marenAnswerAt = 0;
    std::string marenAnswerTo;
    // The names the player refuses whispers from (0x00CF), in the order refused.
    std::vector<std::string> refusedWhispers;
    int monsterHits = 0;     // hits taken since it last came back
    bool attacking = false;  // the player attacks it continuously
    std::uint32_t nextHitAt = 0;
    bool monsterDead = false;
    std::uint32_t respawnAt = 0;
    // The monster's blow due after a hit (Settings::monsterStrikes), and whether it killed the player.
    bool strikePending = false;
    std::uint32_t strikeAt = 0;
    bool playerDead = false;
    bool probesPending = false;
    std::uint32_t probesAt = 0;
    // Maren's party with the player: whether she joined, and when she reports her place next.
    bool marenInParty = false;
    std::uint32_t nextMarenReportAt = 0;
    // The party the player made (empty: none yet) and Maren's stroll once she joined: the leg she walks
    // (from, to, when it started) and when the next one starts (TestServerParty.cpp).
    std::string partyName;
    // The party's options (experience sharing, item pickup, item sharing), told again when Maren joins.
    int partyExp = 1, partyPickup = 0, partySharing = 1;
    int marenFromX = kMaren.x, marenFromY = kMaren.y, marenToX = kMaren.x, marenToY = kMaren.y;
    std::uint32_t marenLegAt = 0, nextMarenStrollAt = 0;
    // Tova's quest: given once, the kills counted.
    bool questGiven = false;
    int questKills = 0;
    // Statuses and casts (TestServerCombat.cpp): when the timed status starts and ends, and the heal
    // the monster's last cast was for.
    bool combatStarted = false, statusPending = false, statusRuns = false;
    std::uint32_t statusOnAt = 0, statusOffAt = 0;
    std::uint32_t castForHealAt = 0;
    // A map change on this server (TestServerMapChange.cpp): due at this time.
    bool mapChangePending = false;
    std::uint32_t mapChangeAt = 0;
  };
  // The timed status and the monster's casts of a link in the small world, when due.
  void CombatEvents(Link& link);
  // The sample items after the map is loaded: the inventory list (the potions), the equipment list
  // (the knife worn) and a potion falling beside the start cell.
  void SendSampleItems(Link& link);
  // The item requests: use (0x00A7), pick-up (0x0362) and drop (0x0363); false for other ids.
  bool HandleItemRequest(Link& link, int id, const Bytes& packet);
  void DropGroundPotion(Link& link, std::uint32_t objectId, int x, int y, int count);
  // Sends the due server moves.
  void SendDueMoves();
  // Sends the due map changes to the same map at the start cell (0x0091).
  void SendDueMapChanges();
  // The small world: its actors after the map entry, the monster's next leg and heal when due, the
  // walk reply.
  void SmallWorldEnter(Link& link);
  void SmallWorldLegs();
  void SmallWorldWalk(Link& link, const Bytes& packet);
  void TovaGreets(Link& link);
  // The town's requests: whispers, Tova's dialog and shop, attacks on the monster, the probes'
  // answers; the chat line that names Maren; false for other ids (0x008C also goes on to the echo).
  bool HandleTownRequest(Link& link, int id, const Bytes& packet);
  // The town's timed events: Maren's lines and answers, the hits on the monster, its return, the probes.
  void TownEvents();
  void MonsterHit(Link& link);
  // The monster's blow on the player (Settings::monsterStrikes): the hit, the HP left, the death.
  void MonsterStrikes(Link& link);
  // The restart at the save point after a death (0x00B2 type 0): full HP, the start cell (0x0091).
  void RestartAtSavePoint(Link& link);
  void SendTownShopList(Link& link, bool sell);
  void BuyFromTova(Link& link, const Bytes& packet);
  void SellToTova(Link& link, const Bytes& packet);
  // The party requests (TestServerParty.cpp): the player makes a party (0x01E8: 0x00FA result 0, the
  // list 0x0AE5 with the player alone as its leader and the options 0x07D8; a second one is refused with
  // result 2), changes its options (0x07D7: 0x07D8) and leaves it (0x0100: 0x0105 result 0); a friend is
  // removed (0x0203: 0x020A). In the small world Maren answers: she accepts a party invitation (0x02C4:
  // 0x02C5 result 2, the party list 0x0AE5 with both, its options 0x07D8 and her HP 0x080E), then strolls
  // between her cell and kMarenStrollX and back, a leg every kMarenStrollEveryMs, and reports the cell she is
  // on (0x0107) every kMarenReportMs until she is expelled (0x0103: 0x0105 result 1) or the player leaves;
  // she accepts a friend request (0x0202: 0x0209 result 0). A party chat line (0x0108) is told back to
  // the party (0x0109) while there is one. False for other ids.
  bool HandlePartyRequest(Link& link, int id, const Bytes& packet);
  // The party's options as the link keeps them (0x07D8).
  void SendPartyOptions(Link& link, const std::string& what);
  // The mailbox (TestServerMail.cpp): one mail from Tova, listed on opening and refreshing the mailbox
  // and its text sent when asked for; false for other ids.
  bool HandleMailRequest(Link& link, int id, const Bytes& packet);
  // The guild window's requests (TestServerGuild.cpp): 0x014D and 0x014F with page types 0 to 4, answered
  // with a small guild the player leads; a guild chat line (0x017E) is told back to the guild (0x017F).
  // False for other ids.
  bool HandleGuildRequest(Link& link, int id, const Bytes& packet);
  // The player's chat room (TestServerChatRoom.cpp): made (0x00D5: 0x00D6 result 0 and the room's sign
  // 0x00D7 over the player), changed (0x00DE: 0x00DF) and left (0x00E3: 0x00DD). False for other ids.
  bool HandleChatRoomRequest(Link& link, int id, const Bytes& packet);
  bool MarenAnswers(Link& link, int id, const Bytes& packet);
  void MarenReports();
  // The name of the character the player chose last (the party list names the player by it).
  std::string playerName_ = "Aria";
  std::uint32_t playerCharId_ = 150001;  // the character chosen (0x0066)
  // Tova's quest: given at the first talk (a dialog, or a chat line that starts with her name, which
  // she answers in the chat); each fall of the monster counts. The monster's walk into the world.
  void GiveTovaQuest(Link& link);
  void CountTovaQuestKill(Link& link);
  void TovaTalks(Link& link, bool inChat);
  void TovaHears(Link& link, const std::string& line);
  void PondMonsterWalksIn(Link& link);
  // The cell the monster stands on now, by its current leg and when it started.
  void PondMonsterCell(const Link& link, int& x, int& y) const;
  // A hit stops the monster on its cell until it is no longer fought.
  void HoldPondMonster(Link& link);
  std::uint32_t ServerTick() const;
  void Serve(Link& link);
  void Handle(Link& link, const Bytes& packet);
  void HandleAccount(Link& link, int id, const Bytes& packet);
  void HandleCharacter(Link& link, int id, const Bytes& packet);
  void HandleMap(Link& link, int id, const Bytes& packet);
  // The player's values after the map is loaded: HP, SP, weight, base level (0x00B0), the stat block.
  void SendCharacterValues(Link& link);
  void SendTo(Link& link, const Bytes& bytes, const char* what);
  // Sends a packet, logged with its id, its name in the packet table and the detail.
  void SendPacket(Link& link, const Bytes& bytes, const std::string& detail = "");
  void Close(Link& link);
  void Write(const std::string& line);
  Bytes LoginAccept() const;
  Bytes CharacterRecordBytes(int index) const;

  Settings settings_;
  plat::SocketHandle listeners_[3] = {plat::kNoSocket, plat::kNoSocket, plat::kNoSocket};
  std::uint16_t ports_[3] = {0, 0, 0};
  std::vector<Link> links_;
  std::vector<std::string> log_;
  std::vector<Received> received_;
  Bytes raw_[3];
  PacketCapture capture_;
  int accepted_[3] = {0, 0, 0};
  // The world's clock (the platform's clock port, so that a test's fake clock moves it) at the start.
  std::uint32_t started_ = plat::TimeGetTime();
  // The character's six stats and its status points, raised by 0x00BB.
  std::uint8_t stats_[6] = {9, 8, 7, 6, 5, 4};
  int statusPoints_ = 20;
};

const char* RoleName(Role role);

}  // namespace testserver
