#pragma once
// The game mode: the mode that runs while the player's character is on a map. It owns the world and
// the view of the map, runs the frame loop (OnUpdate: packets, input, logic ticks, weather, drawing),
// sets every map up as the player enters it (EnterMap: camera, colours, fog, windows, the map server's
// announcement, weather) and tears it down at exit. While it is the mode controller's game mode it
// answers what the layers below ask of the game (IGameModeLink) and hands itself to its world.
//
// The mode controller makes it for mode type 1, calls OnInit with the world file name, Run, OnExit,
// and deletes it. Main thread only.
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Mode.h"
#include "game/mode/GameModeMessageTable.h"
#include "platform/api/FileSystem.h"
#include "ui/GameModeLink.h"
#include "ui/ItemDragObject.h"

class CAbleToMakeEffect;
class CConnection;
class CMsgEffect;
class CAbleToMakeEffect;
class CGameActor;
class GameRequest;
class PacketView;
struct InventoryItem;
struct StandingActorInfo;
struct AttackRecord;
class C3dAttr;
struct SkillHitRecord;
struct SkillObjectInfo;
struct SkillUseRow;  // handlers/GameModeSkillUse.cpp
class CMousePointer;
class SceneTreeNode;
struct PickBox;
struct AiCommand;
struct CompanionCommand;
struct BoundedRay;
class CView;
class CWorld;
class UINameBalloonText;
class UITransBalloonText;
class UIWindow;

// A wave repeated at an interval, at an actor or (actor id 0) at the listener.
struct PositionalSound {
  std::string wave;
  std::uint32_t actorId = 0;
  std::uint32_t interval = 0;
  std::uint32_t nextTime = 0;
};

using DragObject = ItemDragObject;

// The camera a map starts with: elevation (degrees, negative looks down), distance and rotation, and
// the limits that applied.
struct CameraStart {
  float elevation = -45.0f;
  float distance = 300.0f;
  float rotation = 0.0f;
  bool setRotation = false;
};

class CGameMode : public CMode, public IGameModeLink {
 public:
  // The request packets this mode sends from its lifecycle and frame.
  enum : std::uint16_t {
    kReqMapLoaded = 0x007D,
    kReqStatusRaise = 0x00BB,
    kReqServerTick = 0x0360,
    kReqCashShopLists = 0x08C9,
  };
  // The stat-raise queue's slots name these statuses, in this order.
  static constexpr std::uint16_t kStatusRaiseIds[6] = {13, 14, 18, 16, 15, 17};
  static constexpr std::uint32_t kTickRequestInterval = 12000;
  static constexpr std::uint32_t kTextureExpiryInterval = 15000;
  // The camera's limits.
  static constexpr float kMinDistance = 230.0f;
  static constexpr float kIndoorMaxDistance = 300.0f;
  static constexpr float kOutdoorMaxDistance = 400.0f;

  // The connection the mode sends through; null: the program's connection.
  explicit CGameMode(CConnection* connection = nullptr);
  ~CGameMode() override;
  CGameMode(const CGameMode&) = delete;
  CGameMode& operator=(const CGameMode&) = delete;

  // ---- The mode's slots ----
  int Run() override;
  void OnInit(const char* worldName) override;
  void OnExit() override;
  void OnUpdate() override;
  std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                       std::int64_t v4 = 0) override;
  void OnChangeState(int state) override;

  // ---- The message switch (GameModeMessages.cpp over GameModeMessageTable) ----
  // The handlers of the table's rows, by family; each answers the message's result (0 for most).
  // Movement, facing, actions and character requests (requests/GameModeMovement.cpp).
  std::int64_t MsgBackToCharSelect(const GameMessage& message);
  std::int64_t MsgToLoginMode(const GameMessage& message);
  std::int64_t MsgWalk(const GameMessage& message);
  std::int64_t MsgTurn(const GameMessage& message);
  std::int64_t MsgAction(const GameMessage& message);
  std::int64_t MsgStopAttack(const GameMessage& message);
  std::int64_t MsgEmotion(const GameMessage& message);
  std::int64_t MsgEmotionDone(const GameMessage& message);
  std::int64_t MsgStatusPoint(const GameMessage& message);
  std::int64_t MsgStatusRequest(const GameMessage& message);
  std::int64_t MsgRestart(const GameMessage& message);
  std::int64_t MsgQuit(const GameMessage& message);
  // The mode's own state.
  std::int64_t MsgMousePointer(const GameMessage& message);
  std::int64_t MsgWorldName(const GameMessage& message);
  std::int64_t MsgAttackLock(const GameMessage& message);
  std::int64_t MsgInteractionMode(const GameMessage& message);
  std::int64_t MsgInteractionSkillLevel(const GameMessage& message);
  // Shared helpers of the families.
  // True when no world-click lock holds and none of the exchange, equipment, item store and mail
  // compose windows is open.
  bool IsDropAllowed();
  // The quest marker of an NPC, null when it has none.
  struct QuestMarker {
    std::int32_t x = 0, y = 0, icon = 0, value = 0;
  };
  QuestMarker* FindQuestMarker(std::uint32_t npcId);
  // Sends a request: with the length the packet-length table gives for its id, with the total length
  // written at offset 2, or with a length of its own. Every request reaches CConnection::Send this way.
  void SendFixedRequest(GameRequest& request);
  void SendVariableRequest(GameRequest& request, int length);
  void SendRequestOfLength(GameRequest& request, int length);
  // Members of the movement family.
  std::int32_t m_emotionPending = 0;      // an emotion awaits its balloon (message 33)
  std::uint32_t m_lastEmotionTime = 0;    // when the last emotion was requested
  std::int32_t m_statusPointPending = 0;  // a status-point request awaits its reply
  std::int32_t m_attackLock = 0;          // set by message 26
  std::uint32_t m_hoverPlayerId = 0, m_hoverMonsterId = 0;
  // The actors' request-wait flag, whether the player's statuses were restored on this map, and the
  // darkness the player's statuses ask of the map (kept here and passed to the map weather's night
  // tint, which model drawing reads).
  bool RequestWait() override { return m_requestWait; }
  void SetRequestWait(bool waiting) override { m_requestWait = waiting; }
  bool StatusesRestored() override { return m_statusesRestored; }
  void SetStatusesRestored(bool restored) override { m_statusesRestored = restored; }
  void SetMapDarkness(bool dark) override;
  bool m_requestWait = false;
  bool m_statusesRestored = false;
  bool m_mapDarkness = false;
  // ---- Skills: the aimed-skill state and the skill requests (requests/GameModeSkills.cpp), and the
  // skill list packets (handlers/GameModeSkillLists.cpp) ----
  // Message 131's record: message 70's with the text of the skill (at most 20 bytes are sent).
  struct GroundSkillTextUse : GroundSkillUse {
    const char* text = nullptr;
  };
  std::int64_t MsgChooseSkill(const GameMessage& message);        // 113: a skill record chosen
  std::int64_t MsgAimSkill(const GameMessage& message);           // 72: enter a sub-mode for a skill
  std::int64_t MsgLeaveAim(const GameMessage& message);           // 71: back to the normal sub-mode
  std::int64_t MsgSkillOnActor(const GameMessage& message);       // 69
  std::int64_t MsgSkillOnGround(const GameMessage& message);      // 70
  std::int64_t MsgSkillTextOnGround(const GameMessage& message);  // 131
  std::int64_t MsgAimLevel(const GameMessage& message);           // 93 raises, 94 lowers
  std::int64_t MsgRaiseSkill(const GameMessage& message);         // 67
  std::int64_t MsgSkillValueRequest(const GameMessage& message);  // 257
  std::int64_t MsgSkillShout(const GameMessage& message);         // 86
  // Writes the replay event of message 69 with skill 10000 while a recording runs; whether it wrote.
  bool RecordSkillEvent(int message, std::int32_t skillId, std::uint32_t targetId, std::int32_t level);
  // Index 1: whether the aimed skill may target a friendly actor (g_aimFriendly).
  bool PickPreference(int index) override;
  // The packets that keep the skill lists (each record as the list packets carry it).
  struct SkillListRecord {
    std::uint16_t skillId = 0;
    std::uint32_t type = 0;
    std::int16_t level = 0, spCost = 0, range = 0;
    std::uint8_t upgradable = 0;
  };
  void OnSkillList(const PacketView& packet);
  void ApplySkillList(std::uint16_t packetId, const std::vector<SkillListRecord>& records);
  void OnSkillUpdate(const PacketView& packet);
  void OnSkillAdd(const PacketView& packet);
  void AddPlayerSkill(std::uint16_t skillId, std::int16_t level, std::uint32_t type, std::uint8_t upgradable,
                      std::int16_t spCost, std::int16_t range);
  void OnSkillChange(const PacketView& packet);
  void ApplySkillChange(std::uint16_t skillId, std::int16_t level, std::int16_t spCost,
                        std::uint8_t upgradable, std::int16_t range, std::uint32_t type);
  void OnGuildSkillList(const PacketView& packet);
  void OnStartSkillUse(const PacketView& packet);
  void OnSkillNotice(const PacketView& packet);
  // The item list packets: the normal items, the equipment (worn or carried) and another player's
  // viewed equipment, each a run of fixed-size item records of one version.
  void OnNormalItemList(const PacketView& packet);
  void OnEquipItemList(const PacketView& packet);
  void OnViewedEquipment(const PacketView& packet);
  // An item coming into sight on the ground, or dropped now (it falls into place).
  void OnGroundItemAppear(const PacketView& packet);
  // Single-item changes: the player's item use, the equipped ammunition, an entry's tab flag.
  void OnItemUsed(const PacketView& packet);
  void OnAmmoEquipped(const PacketView& packet);
  void OnItemTabFlag(const PacketView& packet);
  // ---- Trade, storage and cart: the requests (requests/GameModeTradeRequests.cpp), the cart and
  // storage packets (handlers/GameModeCartStorage.cpp) and the trade packets (handlers/GameModeTrade.cpp)
  // ----
  std::int64_t MsgTradeRequest(const GameMessage& message);      // 49
  std::int64_t MsgTradeAnswer(const GameMessage& message);       // 50
  std::int64_t MsgTradeAddItem(const GameMessage& message);      // 51
  std::int64_t MsgTradeBareRequest(const GameMessage& message);  // 52-54, 57, 80, 132, 133: the id alone
  std::int64_t MsgItemTransfer(const GameMessage& message);      // 55, 56, 76-79
  void OnCartList(const PacketView& packet);
  void OnStorageList(const PacketView& packet);
  void OnCartItemAdded(const PacketView& packet);     // 0x0124, 0x01C5, 0x0A0B
  void OnStorageItemAdded(const PacketView& packet);  // 0x01C4, 0x0A0A
  void OnCartGone(const PacketView& packet);          // 0x012B
  void OnStorageClosed(const PacketView& packet);     // 0x00F8
  void OnCartRefusal(const PacketView& packet);       // 0x012C
  void OnStateValues(const PacketView& packet);       // 0x0119, 0x0229
  void OnTradeAddAck(const PacketView& packet);       // 0x00EA
  void OnPartnerTradeItem(const PacketView& packet);  // 0x080F, 0x0A09
  void OnTradeCancelled(const PacketView& packet);    // 0x00EE
  void OnTradeResult(const PacketView& packet);       // 0x00F0
  // Shows the chat window, then a message text in the colour (0x00BBGGRR) as a system line.
  void ShowChatNotice(int text, std::uint32_t colour);
  std::string m_tradePartnerName;      // the actor last asked to trade
  std::int32_t m_tradeAddPending = 0;  // an add to the trade awaits its acknowledgement
  std::int32_t m_lastTradeAddCount = 0;
  // ---- NPC dialogs: the dialog packets (handlers/GameModeNpcDialogs.cpp) and the dialog requests
  // (requests/GameModeNpcRequests.cpp) ----
  // A blinking minimap mark: its cell, whether it stays (the packet's kind), colour and start time.
  struct BlinkMark {
    std::int32_t x = 0, y = 0;
    std::uint32_t kind = 0;
    std::uint32_t colour = 0;
    std::uint32_t startTime = 0;
  };
  // The record of message 10: the actor contacted, its job and the kind of contact.
  struct NpcContact {
    std::uint32_t targetId = 0;
    std::uint32_t job = 0;
    std::uint8_t type = 0;
  };
  std::int64_t MsgNpcContact(const GameMessage& message);        // 10
  std::int64_t MsgCloseShopWindows(const GameMessage& message);  // 40: the NPC dialog and shop windows
  std::int64_t MsgNpcNext(const GameMessage& message);           // 22
  std::int64_t MsgNpcMenuChoice(const GameMessage& message);     // 23
  std::int64_t MsgNpcClose(const GameMessage& message);          // 89
  std::int64_t MsgNpcNumberInput(const GameMessage& message);    // 99
  std::int64_t MsgNpcIllustration(const GameMessage& message);   // 100
  std::int64_t MsgNpcTextInput(const GameMessage& message);      // 165
  // NPC shop requests (stand-ins family): the buy-or-sell choice and the purchase and sell lists.
  std::int64_t MsgNpcShopChoice(const GameMessage& message);     // 37 sell, 38 buy
  std::int64_t MsgNpcShopBuyOrSell(const GameMessage& message);  // 34 buy, 35 sell
  void OnNpcDialogText(const PacketView& packet);                // 0x00B4
  void OnNpcDialogNext(const PacketView& packet);                // 0x00B5
  void OnNpcDialogClose(const PacketView& packet);               // 0x00B6
  void OnNpcMenu(const PacketView& packet);                      // 0x00B7
  void OnNpcNumberInput(const PacketView& packet);               // 0x0142
  void OnNpcTextInput(const PacketView& packet);                 // 0x01D4
  void OnNpcCutIn(const PacketView& packet);                     // 0x01B3, 0x0145
  void OnMinimapMark(const PacketView& packet);                  // 0x0144
  void OnNpcQuestMark(const PacketView& packet);                 // 0x0446
  void OnNpcDialogSignal(const PacketView& packet);              // 0x08D6

  // ---- Vending and buying-store requests (requests/GameModeVendingRequests.cpp) ----
  std::int64_t MsgCloseMerchantWindows(const GameMessage& message);  // 246
  std::int64_t MsgWarpChoice(const GameMessage& message);            // 74
  std::int64_t MsgSecondCurrencySale(const GameMessage& message);    // 267 sell, 268 end
  std::int64_t MsgSecondCurrencyBuy(const GameMessage& message);     // 250
  std::int64_t MsgOpenOwnStall(const GameMessage& message);          // 82 vending shop, 272 buying store
  std::int64_t MsgCloseOwnStall(const GameMessage& message);         // 81 vending shop, 271 buying store
  std::int64_t MsgVisitStall(const GameMessage& message);            // 84 vending shop, 273 buying store
  std::int64_t MsgTradeWithStall(const GameMessage& message);        // 83 buy from, 274 sell to
  // When another player's vending shop or buying store was last asked for; set once one was.
  std::uint32_t m_shopOpenTime = 0;
  bool m_shopOpenTimeSet = false;

  // The window-driving packets (handlers/GameModeWindowPackets.cpp).
  void OnShopChoice(const PacketView& packet);             // 0x00C4
  void OnWarpList(const PacketView& packet);               // 0x011C, 0x0ABE
  void OnPlaceList(const PacketView& packet);              // 0x0ABF
  void OnSpellList(const PacketView& packet);              // 0x01CD
  void OnSpellListEx(const PacketView& packet);            // 0x0442
  void OnPremiumShopOpen(const PacketView& packet);        // 0x0845, 0x0A2B
  void OnMailBoxNotice(const PacketView& packet);          // 0x09E7
  void OnPlaceAccept(const PacketView& packet);            // 0x0253
  void OnCollectionNotice(const PacketView& packet);       // 0x08B6
  void OnTargetMode(const PacketView& packet);             // 0x019E, 0x01E4, 0x01F8, 0x08B4
  void OnPlayerSignal(const PacketView& packet);           // 0x0AB8
  void OnPing(const PacketView& packet);                   // 0x0A29
  void OnRepairList(const PacketView& packet);             // 0x01FC
  void OnMergeList(const PacketView& packet);              // 0x096D
  void OnStorePasswordRequest(const PacketView& packet);   // 0x023A, 0x02AA
  void OnStorePasswordResult(const PacketView& packet);    // 0x023C, 0x02AC
  void OnMemorialQueue(const PacketView& packet);          // 0x02CB
  void OnMemorialQueuePosition(const PacketView& packet);  // 0x02CC
  void OnMemorialInfo(const PacketView& packet);           // 0x02CD
  void OnMemorialState(const PacketView& packet);          // 0x02CE
  void OnBook(const PacketView& packet);                   // 0x0294
  void OnMusic(const PacketView& packet);                  // 0x07FE
  void OnScreenTimer(const PacketView& packet);            // 0x01B1
  // The memorial dungeon window made (or found open) and told to read the record again.
  void RefreshMemorialWindow();
  // The memorial dungeon window closed because the dungeon or its reservation is no longer the player's:
  // the map entries that follow do not open it again.
  void CloseMemorialWindow();
  // The records the repair and merge windows were given last: copies that live until the next list.
  std::vector<std::array<std::uint8_t, 13>> m_repairRecords;
  std::vector<std::uint16_t> m_mergeIndexes;
  std::uint32_t m_dialogNpcId = 0;  // the NPC whose dialog is open
  std::string m_illustrationName;   // the NPC illustration's bitmap (with m_illustrationPlace)
  // ---- Skill use, ground skills and skill objects, recovery and value effects
  // (handlers/GameModeSkillUse.cpp, GameModeGroundSkills.cpp, GameModeRecovery.cpp) ----
  // The world's player for the own account id, else the actor list's actor; none when neither is an
  // effect owner.
  CAbleToMakeEffect* FindSkillActor(std::uint32_t id) const;
  void OnSkillUsedPacket(const PacketView& packet);  // 0x011A
  void OnSkillUsed(int skillId, int levelField, std::uint32_t targetId, std::uint32_t sourceId, int result);
  // One row of the skill-used table with the actors it may name (either may be none).
  void RunSkillUseRow(const SkillUseRow& row, int skillId, int levelField, std::uint32_t targetId,
                      std::uint32_t sourceId, CAbleToMakeEffect* source, CAbleToMakeEffect* target);
  void OnSkillDamage(const PacketView& packet);    // 0x0114
  void OnSkillDamageAt(const PacketView& packet);  // 0x0115
  void OnSkillDamageEx(const PacketView& packet);  // 0x01DE
  // The damage packets' common steps; answers the source actor (none for a skill object or nobody).
  CAbleToMakeEffect* DeliverSkillDamage(const SkillHitRecord& info, std::uint32_t sourceId, bool& isPlayer);
  void AnnounceSkillDamage(CAbleToMakeEffect* source, const SkillHitRecord& info, bool sourceIsPlayer);
  // A monster's skill action (none when the monster table has no entry); true when one was set.
  bool SetMonsterSkillAction(CAbleToMakeEffect* actor, int skillId);
  void OnGroundSkill(const PacketView& packet);             // 0x0117
  void OnSkillObjectAppear(const PacketView& packet);       // 0x011F
  void OnSkillObjectAppearText(const PacketView& packet);   // 0x01C9
  void OnSkillObjectAppearRange(const PacketView& packet);  // 0x08C7
  void OnSkillObjectAppearWide(const PacketView& packet);   // 0x099F
  void OnSkillObjectChange(const PacketView& packet);       // 0x01AC
  void OnSkillObjectText(const PacketView& packet);         // 0x0191
  // The appear steps of a skill object; `storeCreator` false for 0x01C9, `makeId` the id a new one is
  // made with.
  void AppearSkillObject(const SkillObjectInfo& info, bool storeCreator, std::uint32_t makeId);
  // A graffiti object with its text copied out of the packet.
  void AppearGraffiti(std::uint32_t objectId, const std::string& text, int cellX, int cellY);
  void OnRecoveryShort(const PacketView& packet);  // 0x013D
  void OnRecoveryWide(const PacketView& packet);   // 0x0A27
  void OnRecovery(const PacketView& packet, int wide);
  void OnValueEffect(const PacketView& packet);    // 0x0284
  void OnValueEffect64(const PacketView& packet);  // 0x0B69
  void ShowValueEffect(std::uint32_t actorId, std::uint32_t effectId, std::int64_t value);
  void OnDevotionLinks(const PacketView& packet);  // 0x01CF
  void OnNpcSound(const PacketView& packet);       // 0x01D3
  // Adds to the player's HP or SP (saturating) and refreshes the basic information when it changed.
  static void AddToPlayerValue(std::int32_t& slot, std::int64_t amount);
  // The skill objects shown to the player by id (an id may stand more than once), bounded.
  static constexpr std::size_t kMaxVisibleSkillObjects = 1024;
  static constexpr std::size_t kMaxPositionalSounds = 256;
  std::vector<std::uint32_t> m_visibleSkillObjects;
  std::int32_t m_useItemPending = 0;  // an item use awaits its reply
  // ---- Items: the single-item packets (handlers/GameModeItemChanges.cpp, GameModeItemNotices.cpp),
  // the item requests and the drag and drop (requests/GameModeItemRequests.cpp), the item-use
  // presentation (handlers/GameModeItemUse.cpp) ----
  void OnItemObtained(const PacketView& packet);            // 0x00A0, 0x029A, 0x02D4, 0x0990, 0x0A0C, 0x0A37
  void OnItemRemoved(const PacketView& packet);             // 0x00AF, 0x07FA
  void OnItemUsedByActor(const PacketView& packet);         // 0x01C8
  void OnEquipReply(const PacketView& packet);              // 0x00AA, 0x08D0, 0x0999
  void OnUnequipReply(const PacketView& packet);            // 0x00AC, 0x08D1, 0x099A
  void OnItemBoundNotice(const PacketView& packet);         // 0x02D3
  void OnItemExpired(const PacketView& packet);             // 0x0299
  void OnItemExpiring(const PacketView& packet);            // 0x0298
  void OnItemNameNotice(const PacketView& packet);          // 0x010A
  void OnItemValueNotice(const PacketView& packet);         // 0x07E2
  void OnItemListNotice(const PacketView& packet);          // 0x08B1
  void OnCharacterValue(const PacketView& packet);          // 0x00B1
  std::int64_t MsgUseItem(const GameMessage& message);      // 27
  std::int64_t MsgEquipItem(const GameMessage& message);    // 19 (with the bind prompt), 87
  std::int64_t MsgUnequipItem(const GameMessage& message);  // 20
  std::int64_t MsgDropItem(const GameMessage& message);     // 16
  std::int64_t MsgDropDraggedCount(const GameMessage& message);  // 21
  std::int64_t MsgDropDragged(const GameMessage& message);       // 17
  std::int64_t MsgEndDrag(const GameMessage& message);           // 18
  std::int64_t MsgDragByName(const GameMessage& message);        // 134
  std::int64_t MsgItemRequest(const GameMessage& message);       // 136, 121, 124, 153, 154, 183, 208
  std::int64_t MsgUseCard(const GameMessage& message);           // 123
  std::int64_t MsgMakeItem(const GameMessage& message);          // 130
  std::int64_t MsgRepairItem(const GameMessage& message);        // 175
  // True (with the box of text 657) when the dragged index is the active pet egg's, which stays.
  bool RefuseHeldItemDrop();
  // True (with text 307) when the load is at 90 % or more of the maximum.
  bool IsOverweight();
  static bool IsItemId990To993(std::int32_t itemId) { return itemId >= 990 && itemId <= 993; }
  static bool IsItemId994To997(std::int32_t itemId) { return itemId >= 994 && itemId <= 997; }
  // The effect, sound and chat line of an item the actor (the player for the own account id) used.
  void ShowItemUseEffect(std::int32_t itemId, std::uint32_t actorId);
  // Prints a message text in red after bringing the chat window up (show) or as it stands.
  static void ItemRefusal(int text, bool showChat);
  std::int32_t m_dropPending = 0;          // a drop awaits its reply
  std::int32_t m_cardItemIndex = 0;        // the card chosen for insertion (message 123)
  std::int32_t m_amountDropPending = 0;    // a replayed drop waits for its amount
  std::int32_t m_interactionSkillAux = 0;  // the aimed skill's attack range
  std::int32_t m_skillUpPending = 0;       // a skill raise awaits the skill list's answer
  std::uint32_t m_lastSkillShoutTime = 0;  // when message 86 last ran
  char m_partnerName[24] = {};             // written by the partner name packet
  // The message ids whose family is not built yet and that the trace has named once.
  std::bitset<GameModeMessageTable::kLast + 1> m_messagesSaid;

  // ---- Lifecycle helpers ----
  const char* GetWorldName() const { return m_worldName; }
  void ClearDragObject();
  // A drag starts in a window: the amount window hides and the drag record is filled from the item (an
  // item of index 0 leaves it empty) or from the skill.
  void BeginItemDrag(int sourceWindow, const InventoryItem& item, int count, int slotValue);
  void BeginSkillDrag(int sourceWindow, int skillId, const char* skillName, int level, int slotValue);
  void HideAmountWindow();  // the amount window (15), when it is open
  void CreateMousePointer();
  // The map loaded again for the same map: new objects, player and mouse pointer, the camera on the
  // player.
  void ResetWorldForSameMap();
  void RefreshPlayerWindows();
  // ---- The replay's window events (GameModeWindowEvents.cpp) ----
  // A window-event record of a playback (id 0x08AE, its kind at 2): done again in the windows and the
  // mode.
  void OnReplayWindowEvent(const PacketView& record);
  // ---- Replay playback and the mode's small services (family replayplay: GameModeWindowEvents.cpp) ----
  // Whether a replay is played back (named on the command line, or loaded in the stream): no socket is
  // polled, written, dialled or closed then.
  static bool IsReplayPlayback();
  // A replayed item drop (kind 901): the drag record, whether the drop asks for an amount, the
  // window's drop, the amount window's item, the end of the drag.
  void ReplayItemDrop(const PacketView& record);
  // Whether a drop from the source window onto the target window asks for an amount.
  bool IsAmountDrop(int targetWindow, int sourceWindow) const;
  // Whether the death menu offers its item (the inventory holds a revival item, off PvP and guild
  // battle worlds).
  bool HasDeathMenuItem() const;
  // The minimap mark of a number, or null.
  const BlinkMark* FindMinimapMark(std::uint32_t number) const;
  // Lists a message effect among the world's objects (the world owns it); null without a world.
  CMsgEffect* ListMsgEffect(std::unique_ptr<CMsgEffect> effect);
  // The mouse pointer's message 2 with the value (game-mode message 5).
  void ForwardToMousePointer(std::int64_t value);
  // The follow order and lost times; -1 leaves a time as it is.
  static void SetFollowTimes(std::int64_t orderTime, std::int64_t lostTime);
  // 0x02F0: the player's progress display for the seconds at 6; the client state's progress flag.
  void OnProgressNotice(const PacketView& packet);

  // ---- The frame ----
  void SendTickRequest(bool force);
  void PlayPositionalSounds();
  void SendPendingStatRaises();
  void UpdateChatBanNames();
  void DrawDebugLine();
  // The logic ticks of a pass (the frame timer's whole periods since the last): effects, world, water
  // and view; a pass without a whole period still processes the world and the view once. A replay
  // seek's catch-up runs them between records made at different times.
  void RunLogicTicks(int ticks);
  // The packet loop (handlers/GameModePackets.cpp): polls the connection and hands every whole packet
  // (during playback every due recorded one) to its handler through the packet table.
  void ProcessPackets();
  // Whether a handler ended this mode for the login mode or the program's end (not for the next map).
  bool IsLeavingGame() const;
  // One input pass: the windows take the mouse first, the world gets what they left (twice a pass).
  void ProcessInput();
  void PollFollowTarget();

  // ---- Replay snapshots at init (during playback at its start) ----
  // Each reads one chunk's records: the offset where it stopped, or -1 when the chunk is empty or does
  // not begin with its start record.
  int RestoreCooldownSnapshot(const std::vector<std::uint8_t>& chunk);
  int SkipSnapshotChunk(const std::vector<std::uint8_t>& chunk);
  int RestorePacketSnapshot(const std::vector<std::uint8_t>& chunk);
  int RestoreGroundItemSnapshot(const std::vector<std::uint8_t>& chunk);
  int RestoreSkillObjectSnapshot(const std::vector<std::uint8_t>& chunk);
  int RestoreDeathFlagsSnapshot(const std::vector<std::uint8_t>& chunk);
  // The snapshot chunks after map entry: the client state's, the mode's and the window manager's.
  void RestoreReplaySnapshots();
  struct ReplayCooldown {
    std::uint32_t id = 0, a = 0, unused = 0, b = 0, c = 0;
  };
  // ---- Replay recording and the playback controls (mode/GameModeReplayRecord.cpp) ----
  std::int64_t MsgReplay(const GameMessage& message);  // 275 to 282
  // Message 275: opens a new recording and writes its opening snapshot.
  void StartReplayRecording();
  // Ends a running recording (nothing in another state): its length packed as hours | minutes << 16 |
  // seconds << 24, or 0.
  std::uint32_t StopReplayRecording();
  // Resume (1) or pause (0) of a playback: only running time counts.
  void PauseReplayClock(int resume);
  void ApplyReplaySpeed();
  // The window-event records of messages 43 and 44 (the chat room's settings) and of the whisper
  // request, written only while recording; whether one was written.
  bool RecordChatRoomEvent();
  bool RecordWhisperEvent(const std::string& name, const std::string& text);
  // The mode's snapshot chunks: 21, 17 (the status list), 14 (the actors), 15 (the ground items), 16 (the
  // skill objects), 22 (the world-click lock).
  std::vector<std::uint8_t> BuildEmptySnapshot() const;
  std::vector<std::uint8_t> BuildStatusSnapshot() const;
  std::vector<std::uint8_t> BuildActorSnapshot();
  std::vector<std::uint8_t> BuildGroundItemSnapshot();
  std::vector<std::uint8_t> BuildSkillObjectSnapshot();
  std::vector<std::uint8_t> BuildDeathSnapshot() const;
  // An appearance packet (0x09DB walking, 0x09DD standing) that makes the actor again as it is now.
  std::vector<std::uint8_t> BuildActorSnapshotPacket(CGameActor& actor, std::uint16_t id);

  // ---- Chat lines and the flood rules (requests/GameModeChat.cpp); chat rooms, parties, friends and
  // guilds (requests/GameModeSocialRequests.cpp); pets, companions, mail and the other requests
  // (requests/GameModeCompanionRequests.cpp); the chat-command executor and chat saving
  // (requests/GameModeChatCommands.cpp) ----
  // Message 43's and 44's record.
  struct ChatRoomSettings {
    const char* title = nullptr;
    const char* password = nullptr;
    std::int32_t publicFlag = 0, second = 0, limit = 0, fourth = 0;
  };
  // Message 193's record.
  struct MailRecord {
    std::uint32_t receiverId = 0;
    const char* receiverName = nullptr;
    const char* title = nullptr;
    std::int32_t titleLength = 0;
    const char* body = nullptr;
    std::int32_t bodyLength = 0;
    std::int32_t zeny = 0;
  };
  // One entry of the player's status list: the status id, its end time (ms of the local clock;
  // 999999 or 0: no end), its value key, total time and remaining time at arrival.
  struct PlayerStatus {
    std::uint32_t id = 0;
    std::uint32_t endTime = 0;
    std::uint32_t values[3] = {};
  };
  using StatusListEntry = PlayerStatus;
  std::int64_t MsgChatLine(const GameMessage& message);      // 6, 66, 129, 255
  std::int64_t MsgWhisper(const GameMessage& message);       // 11
  std::int64_t MsgBroadcast(const GameMessage& message);     // 7
  std::int64_t MsgFileChatLine(const GameMessage& message);  // 166
  std::int64_t MsgShortChat(const GameMessage& message);     // 116
  std::int64_t MsgChatCommand(const GameMessage& message);   // 42
  std::int64_t MsgSocial(const GameMessage& message);        // the chat room, party, friend, guild rows
  std::int64_t MsgCompanion(const GameMessage& message);     // pet, companion, mail and the others
  // Refuses the count-th repeat of a line (text 49); false when the line may go.
  bool IsRepeatRefused(int count);
  // The client's own flood report (0x0149 with its account id, type 2, value 10).
  void SendFloodPenalty();
  // Normal chat's history of recent texts, similar-line bursts and the prayer check.
  void DetectFlood(const std::string& text);
  void CountBurst(std::uint32_t now);
  void CheckPrayer();
  // "<name> : <escape><text>", the chat line of the pending text.
  std::string ChatLineOf(const std::string& text) const;
  bool HasStatus(int statusId) override;
  // The player's status list in its order, each status with its value key and end time.
  std::vector<ActiveStatus> ActiveStatuses() override;
  // The remaining time of a status as text ("" without an end); answers the entry's id, 0 when none.
  std::uint32_t GetStatusTimeText(int statusId, std::string& text);
  // Runs a chat command with up to three argument texts (null: three empty texts).
  void ExecuteChatCommand(int command, const std::string* args);
  void RouteTypedLine(bool sayOnly);
  void RunChatSwitch(int command);
  bool OpenChatLogFile();
  void CloseChatLogFile();
  std::uint32_t m_chatHistoryTimes[11] = {};
  std::uint32_t m_chatBurstTimes[3] = {};
  std::int32_t m_chatRepeatCount = 0;
  std::string m_lastWhisperText, m_lastWhisperTarget;
  bool m_greetingWhisper = false;  // the friend greeting is being whispered
  std::string m_chatRoomTitle, m_chatRoomPassword;
  std::int32_t m_chatRoomSettings[4] = {};
  std::int32_t m_chatRoomJoinPending = 0;
  std::uint32_t m_chatRoomJoinTime = 0;
  std::uint32_t m_proposalIds[2] = {};
  std::vector<std::uint32_t> m_emblemRequests;
  // Kept by the status packets (the smallest list until they are built).
  std::vector<PlayerStatus> m_playerStatuses;
  std::uint32_t m_popupTargetId = 0;  // the actor the popup menu was opened on
  std::int32_t m_cycleValue = 0;
  std::uint32_t m_doridoriTimes[6] = {};
  std::uint8_t m_copyNameOn = 0;
  UIWindow* m_stateInfoWnd = nullptr;
  std::int32_t m_frameSkipOption = 0, m_secondSoundOption = 0;
  // Chat saving: on or off, the file this mode has open (named by ChatLogName), the lines written.
  std::int32_t m_chatSaving = 0;
  std::unique_ptr<plat::IFile> m_chatLogFile;
  std::int32_t m_chatLogLines = 0;
  // ---- Status changes (handlers/GameModeStatus.cpp) ----
  // A status switched for an actor: what the plain (0x0196) and the timed packets carry.
  struct StatusChange {
    std::uint32_t actorId = 0;
    std::int32_t status = 0;
    bool on = false;
    std::uint32_t remaining = 0, value1 = 0, value2 = 0, value3 = 0, total = 0;
  };
  // One cooldown overlay over a shortcut icon of a skill: the icon's place and size, the total time, the
  // start time and the time already elapsed (ms), and a flag. A plain record: the shortcut windows
  // draw it and drop it.
  struct CCooldownDisplay {
    std::int32_t x = 0, y = 0, size = 0;
    std::uint32_t totalTime = 0, startTime = 0, elapsed = 0;
    std::int32_t flag = 0;
  };
  // One running skill cooldown: the skill, its end (ms of the clock in use), its total time and the
  // overlays over the skill's icons on the shortcut bar and in the quick-slot window.
  struct SkillCooldown {
    std::int32_t skillId = 0;
    std::uint32_t endTime = 0, totalTime = 0;
    std::vector<CCooldownDisplay> shortCutOverlays, quikSlotOverlays;
  };
  static constexpr std::uint32_t kStatusNoEnd = 999999;
  static constexpr std::size_t kMaxPlayerStatuses = 1024;
  // 0x0196 and the timed packets 0x043F, 0x0983, 0x0984 and 0x08FF, each read by its layout row.
  void OnStatusChange(const PacketView& packet);
  void OnStatusList895(const PacketView& packet);  // 0x0A3B
  // The timed packets' common routine.
  void OnStatusChangeEx(const StatusChange& change);
  // The common steps of both routines (timed: the timed packets' columns).
  void ApplyStatusChange(const StatusChange& change, bool timed);
  // Statuses 40 and 42 may stand in the player's list more than once.
  static bool IsRepeatableStatus(int status) { return status == 40 || status == 42; }
  // Effect message 44 to the player's own effect for the own id, unless the display mode is 2.
  void RefreshPlayerStatusEffect(std::uint32_t id);
  // Removes the player's entries of a status (with a key: only those with it); answers how many.
  std::size_t RemovePlayerStatus(std::int32_t status, const std::uint32_t* key);
  void AppendPlayerStatus(const PlayerStatus& entry);
  // The replay clock while a replay plays back, else the local clock.
  static std::uint32_t StatusClockNow();
  std::int32_t m_status253 = 0;
  // Kept for the whole run: the status-824 value and the skill cooldowns (status 260 of the player
  // switches the drawing's monster look, CRenderObject::monsterLook, which is kept the same way).
  static inline std::uint32_t s_status824Value = 0;
  static inline std::vector<SkillCooldown> s_skillCooldowns;
  // Empties those three and the player's rank (game globals) when the game is left: the next character
  // brings its own cooldowns, statuses and rank.
  static void ForgetCharacterValues();
  // ---- Street stalls, item services, party booking and store search (handlers/GameModeVending.cpp,
  // GameModeItemServices.cpp, GameModeBooking.cpp). The item-service handlers read any buffer: the
  // identify and card windows hand stored copies of their list packets back to them. ----
  void OnVendingSetup(const PacketView& packet);           // 0x012D
  void OnMyVendingOpened(const PacketView& packet);        // 0x0136
  void OnVendingRefused(const PacketView& packet);         // 0x0A28
  void OnMyVendingSold(const PacketView& packet);          // 0x0137
  void OnVendingShop(const PacketView& packet);            // 0x0133, 0x0800
  void OnVendingBuyFailed(const PacketView& packet);       // 0x0135
  void OnBuyingStoreSetup(const PacketView& packet);       // 0x0810
  void OnBuyingStoreRefused(const PacketView& packet);     // 0x0812
  void OnMyBuyingStoreOpened(const PacketView& packet);    // 0x0813
  void OnMyBuyingStoreReceived(const PacketView& packet);  // 0x081B
  void OnMyBuyingStoreClosed(const PacketView& packet);    // 0x081A
  void OnBuyingStore(const PacketView& packet);            // 0x0818
  void OnBuyingStoreSold(const PacketView& packet);        // 0x081C
  void OnBuyingStoreSaleFailed(const PacketView& packet);  // 0x0824
  void OnIdentifyList(const PacketView& packet);           // 0x0177
  void OnIdentifyResult(const PacketView& packet);         // 0x0179
  void OnCardList(const PacketView& packet);               // 0x017B
  void OnCardResult(const PacketView& packet);             // 0x017D
  void OnRefineResult(const PacketView& packet);           // 0x0188
  void OnMakeList(const PacketView& packet);               // 0x018D
  void OnMakeResult(const PacketView& packet);             // 0x018F
  void OnArrowList(const PacketView& packet);              // 0x01AD
  void OnRecipeList(const PacketView& packet);             // 0x025A
  void OnWeaponRefineList(const PacketView& packet);       // 0x0221
  void OnUpgradeResult(const PacketView& packet);          // 0x0223
  void OnBookingRegistered(const PacketView& packet);      // 0x0803
  void OnBookingList(const PacketView& packet);            // 0x0805
  void OnBookingDeleted(const PacketView& packet);         // 0x0807
  void OnBookingUpdate(const PacketView& packet);          // 0x0809
  void OnBookingDetails(const PacketView& packet);         // 0x080A
  void OnBookingRemoved(const PacketView& packet);         // 0x080B
  void OnStoreSearchResults(const PacketView& packet);     // 0x0836
  void OnStoreSearchState(const PacketView& packet);       // 0x0837
  void OnStoreSearchOpen(const PacketView& packet);        // 0x083A
  // The modal box of these packets: one button, the common caption, 280 by 120.
  static void RunStallBox(const std::string& text);
  // ---- Mail and quests: the mail packets (handlers/GameModeMail.cpp) write g_tarvoSystemMgr and the
  // mail item slots; the quest packets (handlers/GameModeQuests.cpp) the client state's quest list ----
  void OnMailList(const PacketView& packet);               // 0x09F0, 0x0A7D
  void OnNewMails(const PacketView& packet);               // 0x0AC2
  void OnMailContents(const PacketView& packet);           // 0x09EB
  void OnMailDeleted(const PacketView& packet);            // 0x09F6
  void OnMailItemsTaken(const PacketView& packet);         // 0x09F4
  void OnMailMoneyTaken(const PacketView& packet);         // 0x09F2
  void OnMailSent(const PacketView& packet);               // 0x09ED
  void OnMailCompose(const PacketView& packet);            // 0x0A12
  void OnMailAttachmentRemoved(const PacketView& packet);  // 0x0A07
  void OnMailRecipient(const PacketView& packet);          // 0x0A51
  void OnQuestList(const PacketView& packet);              // 0x02B1
  void OnQuestDetails(const PacketView& packet);           // 0x02B2
  void OnQuestAdded(const PacketView& packet);             // 0x02B3
  void OnQuestRemoved(const PacketView& packet);           // 0x02B4
  void OnQuestHuntCounts(const PacketView& packet);        // 0x02B5
  void OnQuestActive(const PacketView& packet);            // 0x02B7
  // ---- Casting, skill failures and skill cooldowns (handlers/GameModeCasting.cpp) ----
  void OnSkillCastingPacket(const PacketView& packet);   // 0x013E
  void OnSkillCastingFlagged(const PacketView& packet);  // 0x07FB
  // The common routine: noChatFlag is set for 0x07FB, whose byte 24 then says whether a line shows.
  void OnSkillCasting(const PacketView& packet, bool noChatFlag);
  void OnSkillFailed(const PacketView& packet);            // 0x0110
  void OnSkillCooldown(const PacketView& packet);          // 0x043D
  void OnSkillCooldownExPacket(const PacketView& packet);  // 0x0A3A
  void OnSkillCooldownEx(int skillId, std::uint32_t remaining, std::uint32_t total);
  void OnSkillCooldownList(const PacketView& packet);    // 0x043E
  void OnSkillCooldownListEx(const PacketView& packet);  // 0x0985
  // The chat line of a cast by the player or a party member ("" when none shows).
  std::string SkillCastingLine(std::uint32_t sourceId, std::uint32_t targetId, bool hasTarget, int skillId,
                               bool party);
  // The text a failure cause shows (none: ""), for causes that show one text.
  std::string SkillFailureText(int cause, int skillId, std::uint32_t detail);
  // The overlays of a skill's icons, shortcut bar and quick-slot window, for a cooldown that started
  // `elapsed` ms before `start`.
  static void MakeCooldownOverlays(SkillCooldown& entry, std::uint32_t total, std::uint32_t start,
                                   std::uint32_t elapsed);
  static bool HasSkillCooldown(int skillId);
  // Appends to the cooldown list; a full list drops its oldest entry first.
  static void AppendSkillCooldown(SkillCooldown entry);
  static constexpr std::size_t kMaxSkillCooldowns = 1024;
  // ---- NPC shop and point shop packets (handlers/GameModeNpcShops.cpp) ----
  void OnNpcShopItems(const PacketView& packet);       // 0x00C6
  void OnNpcShopPrices(const PacketView& packet);      // 0x00C7
  void OnNpcShopSold(const PacketView& packet);        // 0x00CB
  void OnPointShopItems(const PacketView& packet);     // 0x0287
  void OnNpcShopSellByKind(const PacketView& packet);  // 0x07E3
  void OnCashShopTab(const PacketView& packet);        // 0x08CA
  void OnCashShopValues(const PacketView& packet);     // 0x08D3
  // ---- The packet loop and the connection and map transition packets (handlers/) ----
  // Installs the game mode's handlers into the packet table (once; every game mode calls it).
  static void InstallPacketHandlers();
  // The handlers read their packet through a bounded view (handlers/PacketView.h).
  void OnEchoRequest(const PacketView& packet);
  void OnMapAccept(const PacketView& packet);
  void OnMapAcceptEx(const PacketView& packet);
  void OnMapChange(const PacketView& packet);
  void OnServerMove(const PacketView& packet);
  void OnServerMoveDomain(const PacketView& packet);
  void OnServerTick(const PacketView& packet);
  void OnDisconnectReason(const PacketView& packet);
  void OnReturnToCharSelect(const PacketView& packet);
  void OnMemorialDungeonClosed(const PacketView& packet);
  void OnMapKind(const PacketView& packet);
  void OnMapType(const PacketView& packet);
  void OnMapProperties(const PacketView& packet);
  // Tears the map down, connects to the map server of the address (its domain, when not empty, wins)
  // and holds every request until that server accepts.
  void ReconnectMapServer(const std::string& mapName, int x, int y, std::uint32_t address, int port,
                          const std::string& domain);
  // Messages 1 (back to the character selection) and 141 (to the login mode); false for any other.
  bool HandleConnectionMsg(int message);
  // The packet buffers, one per nesting depth of the loop (a handler's modal box runs the loop again),
  // each with the length of the longest packet it held since its bytes were last cleared.
  std::vector<std::vector<std::uint8_t>> m_packetBuffers;
  std::vector<int> m_packetBufferUsed;
  int m_packetDepth = 0;
  // Server tick replies since the mode was made; the game mode's trade flag.
  std::int32_t m_tickReplyCount = 0;
  std::int32_t m_tradeOpen = 0;
  std::int32_t m_connected = 0;
  std::map<std::uint32_t, std::string> m_characterNames;

  // ---- Names, character values and name replies (GameModeNames.cpp, handlers/) ----
  // The four texts a name reply carries about an actor.
  struct NameRecord {
    std::string name, partyName, guildName, positionName;
  };
  static constexpr std::uint32_t kNameRequestInterval = 2500;
  enum : std::uint16_t { kReqNameRecord = 0x0368, kReqCharacterName = 0x0369 };
  // The first id (ascending) whose actor name equals the text exactly; 0 when none.
  std::uint32_t FindActorIdByName(const std::string& name) const;
  // A known name or record; on a miss the server is asked (at most every 2,500 ms an id) and the
  // answer is empty.
  std::string GetCharacterName(int characterId) override;
  NameRecord GetNameRecord(std::uint32_t actorId);
  void RequestCharacterName(std::uint32_t characterId);
  void RequestNameRecord(std::uint32_t actorId);
  std::uint32_t TimeSinceCharacterNameRequest(std::uint32_t characterId) const;
  std::uint32_t TimeSinceNameRecordRequest(std::uint32_t actorId) const;
  // The colour (0x00BBGGRR) an actor's name is drawn in.
  static std::uint32_t GetNameColor(int job, std::uint32_t accountId);
  // Removes every request time of the id from one of the two request tables.
  static void ForgetNameRequests(std::multimap<std::uint32_t, std::uint32_t>& table, std::uint32_t id);
  // A friend's log-in (0) or log-out (1) notice that waited for the name: message 140, then forgotten.
  void TakeFriendNotice(std::uint32_t characterId, const std::string& name);
  static void ClearNameRecordTexts(NameRecord& record);
  // Removes and applies again the level auras of the player (and, unless playerOnly, of every actor
  // with its aura flag).
  void RefreshLevelAuras(bool playerOnly);
  void AddPickUpRequest(std::uint32_t itemId) override;
  bool IsPickUpRequested(std::uint32_t itemId) override { return HasPickUpRequest(itemId); }
  bool HasPickUpRequest(std::uint32_t itemId) const;
  void RemovePickUpRequest(std::uint32_t itemId);
  // The tracked flag of the world's actor of the id (nothing when there is none).
  void SetActorTracked(std::uint32_t actorId, int flag);
  void OnParameter(const PacketView& packet);
  void OnStatBlock(const PacketView& packet);
  void OnStatCost(const PacketView& packet);
  void OnStatRaiseResult(const PacketView& packet);
  void OnStatWithBonus(const PacketView& packet);
  void OnCartLoad(const PacketView& packet);
  void OnStatDump(const PacketView& packet);
  void OnBaseLevel(std::int32_t level);
  void OnJobLevel(std::int32_t level);
  void OnActorName(const PacketView& packet);
  void OnActorNameFull(const PacketView& packet);
  void OnCharacterName(const PacketView& packet);
  void OnChatBanName(const PacketView& packet);
  void OnGroundItemGone(const PacketView& packet);
  void OnStorageItemLess(const PacketView& packet);
  void OnCartItemLess(const PacketView& packet);
  void OnPositionNote(const PacketView& packet);
  void OnActorHp(const PacketView& packet);
  void OnActorProgress(const PacketView& packet);
  void OnPlayerNotice(const PacketView& packet);
  std::map<std::uint32_t, NameRecord> m_nameRecords;
  std::multimap<std::uint32_t, std::uint32_t> m_characterNameRequestTimes, m_nameRecordRequestTimes;
  std::map<std::uint32_t, int> m_friendNoticeWaits;
  std::vector<std::uint32_t> m_pickUpRequests;

  // ---- Map entry ----
  void EnterMap();
  void SetupCamera();
  void ApplyFog(bool fogOption);
  // The renderer's clear colour for a world name (0 for a world of no table).
  static std::uint32_t BackgroundColourFor(const char* worldName);
  // The weather and ambience of the current world (forgets the current weather effect first).
  void StartMapWeather();
  void ReadNameBalloonPos();
  void WriteNameBalloonPos();
  // The command id of a chat-command text and the option flag it switches (null when none).
  int GetOptionByCommand(const char* text, std::int32_t** flag);
  void SetOptionByCommand(const char* text, std::int32_t value);
  struct ChangedOption {
    std::string text;
    int id = 0;
    std::int32_t* flag = nullptr;
  };
  const std::vector<ChangedOption>& ChangedOptions() const { return m_changedOptions; }

  // ---- IGameModeLink ----
  bool IsRunning() override;
  void SetIdValue(int id, std::int32_t first, std::int32_t second) override;
  ChatRoomInfo* GetChatRoomInfo() override;
  std::string FindActorName(int actorId) override;
  IStateActor* PlayerActor() override;
  void WorldToCell(float x, float z, int& cellX, int& cellY) override;
  void CellToWorld(int cellX, int cellY, float& x, float& z) override;
  void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) override;
  void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) override;
  float GroundHeight(float x, float z) override;
  void SetPendingTarget(int first, int second) override;
  bool EffectsEnabled() override;
  bool SimplifiedEffects() override;
  int AuraOption() override;
  bool ZeroDamageMarkerShown() override;
  bool ClientOption229() override;
  std::string GetWorldFileName() override;
  void SetMapBounds(const std::int32_t bounds[4]) override;
  void GetStartCell(int& cellX, int& cellY) override;
  int GetTicksInFrame() override;
  CView* GetView() override;
  CWorld* GetWorld() override;
  // The working camera distance: the view's requested distance, which the map's camera set-up, the
  // wheel and the right-button drag write (300 without a view). The view scales its sprite depths by
  // it and the player character's drawing compares it with 320 (GameModeCamera.cpp).
  float GetCameraDistance() override;
  // The hovered-cell mark is the tinted ground cursor of the ground handling, shown while the
  // ground-cursor option is on and once the cursor took a cell; no walk-destination mark is kept
  // (GameModeGroundInput.cpp).
  CellMarks GetCellMarks() override;
  // Mode message 122 with code 0 (a 650 ms shake): the skill presentation's shake (GameModePopup.cpp).
  void ShakeView() override;
  // The item-use wait is m_useItemPending: the actors release it when the player stands up alive or
  // leaves a stone, frozen, stunned or sleeping state (requests/GameModeItemRequests.cpp).
  bool ItemUsePending() override;
  void SetItemUsePending(bool pending) override;
  // Empties the player's status list (requests/GameModeChat.cpp).
  void ClearActiveStatuses() override;

  // ---- What the mode makes and keeps for the actors (GameModeActors.cpp) ----
  // The actor of a non-player job: a C3dGrannyGameActor when the job's model name holds ".gr2", else
  // a CNpc (the appear messages then place it).
  static std::unique_ptr<CGameActor> CreateNpcActor(int job);
  // A CGrannyCorpse3d of the model at the position, turned by the yaw, in the world's object list.
  void SpawnGrannyCorpse(const Vector3& position, float yaw, const std::string& modelName) override;
  // The map weather's light.
  Vector3 GetShadowVector() override;
  CGameObject* ShowSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                bool shown) override;
  CGameObject* ShowEmotion(const Vector3* position, int emotion, std::uint32_t ownerId) override;
  CGameObject* ShowMessageEffect(const Vector3& position, std::uint32_t colour,
                                 std::uint32_t ownerId) override;
  bool AddWorldObject(CGameObject* object) override;
  void ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks,
                         int shooterJob) override;
  void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed) override;
  void SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value) override;
  void LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle = 0) override;
  // An effect from one object to another; false when either is missing or the effect does not start.
  bool LaunchEffectBetween(int effectId, CGameObject* source, CGameObject* target, int extra);
  void LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target) override;
  void SpawnCorpse(const Vector3& position, const std::string& actName, const std::string& sprName,
                   int action, int frame, float angle) override;
  // The guild emblem and word windows over an actor: one each, none over a hiding actor (unless the
  // actor or the player is an administrator).
  void AttachEmblemWnd(IStateActor* actor, std::int32_t guildId, std::int32_t emblemVersion) override;
  void AttachWordDisplayWnd(CGameActor& actor);
  bool MayShowFollowingWindow(const CGameActor& actor) const;
  bool GetActorAnchor(std::uint32_t actorId, int& x, int& y) override;
  std::string EmblemName(std::int32_t guildId, std::int32_t version) override;
  bool GetNpcMark(std::uint32_t actorId, NpcMark& mark) override;
  CompanionTarget GetCompanionTarget(int index) override;
  void ClearCompanionMove(int index) override;
  bool UserAiEnabled(int index) override;
  bool AiTraceEnabled() override;
  // Switching the AI trace on empties the trace file.
  void SetAiTrace(bool on);
  // The status-icon display of "/stateinfo": on, the player launches its status-icon effect; off, the
  // player ends it (message 109 with 164).
  void ToggleStatusIcons(bool on);
  int GetSkillRange(int skillId, int level) override;
  bool IsWalkableCell(int cellX, int cellY) override;
  bool FindReachableCell(int& cellX, int& cellY) override;
  std::map<std::uint32_t, NpcMark> m_npcMarks;  // by actor id, from the quest-mark packets
  bool m_aiTrace = false;  // the trace is on since this mode emptied its file ("/traceai")

  // ---- Actors in the world: appearance, movement, vanish and action packets (handlers/) ----
  // The sex an appearance shows for jobs of one sex only; otherwise the packet's.
  static int FixSexForJob(int job, int sex);
  // Whether a new actor of the job is a non-player actor (else a player character).
  static bool IsNonPlayerJob(int job);
  // Whether the display job takes its guild from the headgear values (monsters and NPCs).
  static bool PassesMonsterGuildTest(int displayJob, int lowerBound = 45);
  // The actor of an id in the world's actor list (not the player), or none.
  CGameActor* FindWorldActor(std::uint32_t id) const;
  void OnActorMovingEntry(const PacketView& packet);     // 0x007B
  void OnActorAppear(const PacketView& packet);          // 0x01DA
  void OnActorMovingEntry2(const PacketView& packet);    // 0x022C
  void OnActorMovingEntry3(const PacketView& packet);    // 0x0856, 0x02EC, 0x07F7
  void OnActorMovingEntry4(const PacketView& packet);    // 0x09DB
  void OnActorStandingEntry(const PacketView& packet);   // 0x0078
  void OnActorStandingEntry2(const PacketView& packet);  // 0x01D8
  void OnActorStandingEntry3(const PacketView& packet);  // 0x022A
  void OnActorStandingEntry4(const PacketView& packet);  // 0x02EE
  void OnActorStandingEntry5(const PacketView& packet);  // 0x0857, 0x07F9
  void OnActorStandingEntry6(const PacketView& packet);  // 0x09DD
  void OnNpcStandingEntry(const PacketView& packet);     // 0x007C
  void OnActorSpawnEntry(const PacketView& packet);      // 0x0079
  void OnActorSpawnEntry2(const PacketView& packet);     // 0x01D9
  void OnActorSpawnEntry3(const PacketView& packet);     // 0x022B
  void OnActorSpawnEntry4(const PacketView& packet);     // 0x02ED
  void OnActorSpawnEntry5(const PacketView& packet);     // 0x0858, 0x07F8
  void OnActorSpawnEntry6(const PacketView& packet);     // 0x09DC
  // The common tail of the appearance packets: the flags word as aura effects, the level stored.
  void ApplyActorFlags(std::uint32_t id, std::uint32_t option, std::int16_t level, std::uint32_t flags);
  void OnActorMove(const PacketView& packet);         // 0x0086
  void OnPlayerMoveAck(const PacketView& packet);     // 0x0087
  void OnActorSlide(const PacketView& packet);        // 0x0088, 0x08CD
  void OnActorVanish(const PacketView& packet);       // 0x0080
  void OnActorAction(const PacketView& packet);       // 0x008A, 0x02E1, 0x08C8
  void OnActorActionShort(const PacketView& packet);  // 0x008B
  // The steps the appearance handlers share.
  void OnWalkingEntry(const PacketView& packet);
  void OnStandingEntry(const PacketView& packet);
  void StandingMessage(CGameActor* actor, int message, const StandingActorInfo& info, int argument);
  void StartAppearEffect(CGameActor& actor, const StandingActorInfo& info);
  // The guild emblem window on a guild-war map (not over a pet; jobTest: players and emblem guardians).
  void AttachEmblemFor(CGameActor& actor, int hairStyle, int guildId, int emblemVersion, bool jobTest);
  bool IsMarked(std::uint32_t id) const;
  void MoveMarkers(std::uint32_t id, int x, int y);
  void StopActorEffect(CGameActor& actor, int effect);
  void OnActorDied(std::uint32_t id, CGameActor* actor);
  // The own pet's talk entry and emotion for a situation (mode message 148, twice).
  void PetTalks(int situation);
  // An actor's remark as it acts (the monsters' talk, the pet's when the player attacks).
  void ActionTalk(CGameActor& source, bool isPlayer, const AttackRecord& info);
  // A minimap marker: a cell and its colour.
  struct MapMarker {
    std::int32_t x = 0, y = 0;
    std::uint32_t colour = 0;
  };
  std::map<std::uint32_t, MapMarker> m_partyMemberMap, m_actorStateMapA;
  std::uint32_t m_shopWindowOwnerId = 0;  // the seller whose shop window 43 shows
  // Cells no walk is planned onto (the packet handlers keep them).
  std::set<std::pair<std::int32_t, std::int32_t>> m_occupiedCells;

  // ---- Guild packets (handlers/GameModeGuild.cpp) ----
  // The world's player as an actor, or none.
  CGameActor* GuildPlayerActor() const;
  void OnGuildValues(const PacketView& packet);            // 0x0150, 0x01B6
  void OnGuildOwnPosition(const PacketView& packet);       // 0x016C
  void OnGuildMembers(const PacketView& packet);           // 0x0154
  void OnGuildMemberAdded(const PacketView& packet);       // 0x0182
  void OnGuildMemberOnline(const PacketView& packet);      // 0x01F2, 0x016D
  void OnGuildMemberPositions(const PacketView& packet);   // 0x0156
  void OnGuildPositionTitles(const PacketView& packet);    // 0x0166
  void OnGuildPositionList(const PacketView& packet);      // 0x0160
  void OnGuildPositionsChanged(const PacketView& packet);  // 0x0174
  void OnGuildRelations(const PacketView& packet);         // 0x014C
  void OnGuildRelationAdded(const PacketView& packet);     // 0x0185
  void OnGuildRelationRemoved(const PacketView& packet);   // 0x0184
  void OnGuildExpelledList(const PacketView& packet);      // 0x0163
  void OnGuildMemberLeft(const PacketView& packet);        // 0x015A
  void OnGuildMemberExpelled(const PacketView& packet);    // 0x015C
  void OnGuildNotice(const PacketView& packet);            // 0x016F
  void OnGuildEmblem(const PacketView& packet);            // 0x0152
  void OnGuildInvitation(const PacketView& packet);        // 0x016A
  void OnGuildAllianceRequest(const PacketView& packet);   // 0x0171
  // The result notices (0x014A, 0x014B, 0x015E, 0x015F, 0x0167, 0x0169, 0x0173, 0x0181, 0x0189, 0x01B8).
  void OnGuildResult(const PacketView& packet);

  // ---- Look, job and pet-look packets (handlers/GameModeLooks.cpp) ----
  // One look value of an actor (wide: the 32-bit value of 0x01D7): the own look values first for the
  // own account id, then the actor's setter; a skill object of the id takes a job's look.
  void ChangeLook(std::uint32_t id, int kind, std::int32_t value, bool wide);
  void OnLookChange(const PacketView& packet);    // 0x00C3
  void OnLookChange2(const PacketView& packet);   // 0x01D7
  void OnActorJobOnly(const PacketView& packet);  // 0x01B0
  void OnActorGuild(const PacketView& packet);    // 0x01B4
  void OnPetInfo(const PacketView& packet);       // 0x01A4

  // ---- Small actor packets (handlers/GameModeSmallActor.cpp) ----
  // The world's player for the own account id, else the actor list's actor of the id; or none.
  CGameObject* FindSmallPacketActor(std::uint32_t id) const;
  void OnActorDirection(const PacketView& packet);     // 0x009C
  void OnActorMsg36(const PacketView& packet);         // 0x010C
  void OnActorMsgs84_87_83(const PacketView& packet);  // 0x01B9
  void OnActorTalkText(const PacketView& packet);      // 0x08B3
  void OnActorTitle(const PacketView& packet);         // 0x0131
  void OnActorTitle2(const PacketView& packet);        // 0x0814
  void OnActorMsg54(const PacketView& packet);         // 0x0132
  void OnActorMsg142(const PacketView& packet);        // 0x0816
  void OnActorResurrect(const PacketView& packet);     // 0x0148
  void OnActorTarget(const PacketView& packet);        // 0x0139
  void OnActorPlace(const PacketView& packet);         // 0x01FF
  void OnActorFont(const PacketView& packet);          // 0x02EF
  void OnActorHpPair(const PacketView& packet);        // 0x0106
  void OnCompanionHp(const PacketView& packet);        // 0x080E
  void OnActorHpBar(const PacketView& packet);         // 0x081D
  void OnActorHpBarUpdate(const PacketView& packet);   // 0x081E
  void OnActorEmote4(const PacketView& packet);        // 0x01AB
  void OnActorEmotionLevel(const PacketView& packet);  // 0x01D2
  void OnPartyMemberHidden(const PacketView& packet);  // 0x01EC
  void OnActorMsg144(const PacketView& packet);        // 0x08D2
  void OnActorFlags(const PacketView& packet);         // 0x028A
  void OnFeedResult(const PacketView& packet);         // 0x01A3, 0x022F
  void OnPartyLeave(const PacketView& packet);         // 0x0105
  void OnRateNotice(const PacketView& packet);         // 0x08CB, 0x097B
  // The three lines of the rate notice: the first rate, the third, then the second with the bonus
  // (each rate and the bonus in thousandths).
  static void FormatRateNotice(std::int64_t rate1, std::int64_t rate2, std::int64_t rate3, std::int64_t bonus,
                               std::string out[3]);
  // The random-option records of an item (five of 5 bytes: option id, value, parameter): how many have
  // an option id that is not 0 (only whole records are read).
  static int CountItemOptionSlots(std::span<const std::uint8_t> records);
  // The HP pair of an actor (message 34) and, while the messenger window is open, its message 6.
  void ShowActorHp(std::uint32_t id, std::int64_t hp, std::int64_t maxHp);

  // ---- Effects on actors (handlers/GameModeActorEffects.cpp) ----
  void OnActorEffect(const PacketView& packet);        // 0x01F3
  void OnActorEffectByType(const PacketView& packet);  // 0x019B
  void OnActorEffect347(const PacketView& packet);     // 0x01EA
  void OnActorGrayed(const PacketView& packet);        // 0x01D1
  void OnSphereCount(const PacketView& packet);        // 0x01E1
  void OnSphereCount2(const PacketView& packet);       // 0x01D0
  void OnSphereState(const PacketView& packet);        // 0x0440
  void OnActorLookPair(const PacketView& packet);      // 0x08CF
  void OnRankNumber(const PacketView& packet);         // 0x019A
  // The effect manager's effect of an id on an actor, else a skill effect object of the id on it;
  // none for an id outside 0..60000.
  void LaunchActorEffect(CAbleToMakeEffect& actor, std::uint32_t ownerId, std::int64_t effectId);
  // The sphere effect of an actor with its count (the x of the offset of its message 14).
  void StartSphereEffect(CAbleToMakeEffect& actor, int effectId, int count);

  // ---- Chat, whisper, broadcast and notice packets (handlers/GameModeChatPackets.cpp,
  // handlers/GameModeBroadcasts.cpp, handlers/GameModeNotices.cpp) ----
  // The kind a chat line carries (the chat window's tabs filter by it; kind 20 shows in every tab).
  enum ChatLineKind : int {
    kChatLineSystem = 0,
    kChatLinePublic = 1,
    kChatLineWhisper = 2,
    kChatLineParty = 3,
    kChatLineGuild = 4,
    kChatLineBroadcast = 13,
    kChatLineNotice = 19,
    kChatLineEveryTab = 20,
  };
  // A chat line through the window manager (message 1), with the speaker's name as its extra text.
  void WriteChatLine(const std::string& text, std::uint32_t colour, int kind, const char* speaker = nullptr);
  // The chat window shown (message 3), then the line.
  void ShowChatLine(const std::string& text, std::uint32_t colour, int kind = kChatLineSystem);
  void WriteChatRoomLine(const std::string& text, std::uint32_t colour);
  bool ChatRoomWindowOpen() const;
  // The line appended to the automatic chat log while chat saving is on.
  void LogChatLine(const std::string& text);
  // Appends one line to the automatic chat log (a test's mode keeps them).
  virtual void AppendChatLog(const std::string& text);
  void OnPublicChat(const PacketView& packet);        // 0x008D
  void OnOwnChat(const PacketView& packet);           // 0x008E
  void OnPartyChat(const PacketView& packet);         // 0x0109
  void OnGuildChat(const PacketView& packet);         // 0x017F
  void OnColouredChat(const PacketView& packet);      // 0x02C1
  void OnBattleChat(const PacketView& packet);        // 0x02DC
  void OnBattleSide(const PacketView& packet);        // 0x02DD
  void OnBattleMark(const PacketView& packet);        // 0x02DF
  void OnBattleGauge(const PacketView& packet);       // 0x02E0
  void OnJobNotice(const PacketView& packet);         // 0x07DD
  void OnEmotion(const PacketView& packet);           // 0x00C0
  void OnWhisper(const PacketView& packet);           // 0x0097
  void OnWhisper2(const PacketView& packet);          // 0x09DE
  void OnWhisperResult(const PacketView& packet);     // 0x09DF
  void OnRefusalAnswer(const PacketView& packet);     // 0x00D1
  void OnRefusalAllAnswer(const PacketView& packet);  // 0x00D2
  void OnRefusalList(const PacketView& packet);       // 0x00D4
  void OnChatResult(const PacketView& packet);        // 0x00CD
  // A received whisper shown (whisper window, chat line, balloon) and answered when the automatic reply
  // is on; true when the name is in the refusal list.
  bool ShowReceivedWhisper(std::uint32_t id, const std::string& name, const std::string& text, bool priority);
  // The result of the player's last whisper.
  void ShowWhisperResult(int result, std::uint32_t id);
  // Whispers of the greeting command whose results are not shown (0 to 40).
  int WhispersAwaiting() override { return m_whispersAwaiting; }
  void SetWhispersAwaiting(int count) override;
  std::int32_t m_whispersAwaiting = 0;
  // The announcement (2) and broadcast (1) balloons at the top of the screen: windows the window manager
  // owns, drawn under every other; each slot forgets its window when the window goes.
  using NoticeBalloonSlot = std::shared_ptr<UITransBalloonText*>;
  UITransBalloonText* NoticeBalloon(NoticeBalloonSlot& slot, std::uint32_t& stamp);
  void PlaceNoticeBalloon(UITransBalloonText& balloon, int y) const;
  // The line in 72-byte pieces: the first replaces the balloon's text, the others are added.
  static void FillNoticeBalloon(UITransBalloonText& balloon, const std::string& line, std::uint32_t colour);
  void ShowAnnouncement(const std::string& line, std::uint32_t colour);
  void ShowBroadcastBalloon(const std::string& line, std::uint32_t colour);
  // The y of the broadcast balloon: 17 pixels under the announcement balloon, else 51.
  int BroadcastBalloonY() const;
  void OnBroadcast(const PacketView& packet);          // 0x009A
  void OnColouredBroadcast(const PacketView& packet);  // 0x01C3
  void OnItemAnnouncement(const PacketView& packet);   // 0x07FD
  NoticeBalloonSlot m_noticeBalloon2 = std::make_shared<UITransBalloonText*>(nullptr);
  std::uint32_t m_noticeBalloon2Time = 0;
  // Notices and chat-window texts.
  void OnResultNotice(const PacketView& packet);
  void OnMessageNumber(const PacketView& packet);
  void OnFormattedMessage(const PacketView& packet);
  // 0x0A6F's values: the message text with the one text filled in, a line in the colour.
  void OnFormattedMessage(int number, std::uint32_t colour, const std::string& text);
  void OnServerText(const PacketView& packet);
  void OnEquipViewSetting(const PacketView& packet);
  void OnAmountNotice(const PacketView& packet);
  void OnBossInfo(const PacketView& packet);
  void OnHuntingList(const PacketView& packet);
  void OnPlanTimeLeft(const PacketView& packet);
  void OnPlanInfo(const PacketView& packet);
  void OnBalloonNotice(const PacketView& packet);
  void OnBalloonCounts(const PacketView& packet);
  // The broadcast balloon with one text (72 bytes a line; with a line width of its own when one is
  // given, below 1 the balloon's default), placed at y = 51, in the colour.
  void SetNoticeBalloonText(const std::string& text, std::uint32_t colour,
                            std::optional<int> lineWidth = std::nullopt);
  std::int32_t m_equipViewSetting = 0;
  struct RankingHeader {
    const char* header;
    std::uint32_t headerColour, lineColour;
  };
  static const RankingHeader& GetRankingHeader(int type);

  // ---- Social: chat rooms (handlers/GameModeChatRoom.cpp), party and friends
  // (handlers/GameModeParty.cpp) ----
  void OnChatRoomDisplay(const PacketView& packet);     // 0x00D7
  void OnChatRoomMade(const PacketView& packet);        // 0x00D6
  void OnChatRoomJoinFailed(const PacketView& packet);  // 0x00DA
  void OnChatRoomJoined(const PacketView& packet);      // 0x00DB
  void OnChatRoomMemberIn(const PacketView& packet);    // 0x00DC
  void OnChatRoomMemberOut(const PacketView& packet);   // 0x00DD
  void OnChatRoomSettings(const PacketView& packet);    // 0x00DF
  void OnChatRoomRole(const PacketView& packet);        // 0x00E1
  void OnChatRoomClosed(const PacketView& packet);      // 0x00D8
  // Window 28 takes a copy of the current room (m_chatRoom) with its message 34.
  void SendCurrentChatRoom();
  // Actor message 33 to a room's owner, whose sign record goes with it.
  void RemoveChatRoomSign(std::uint32_t ownerId);
  // The room record each owner's sign over its head shows (by owner actor id; only actors of the world).
  std::map<std::uint32_t, ChatRoomInfo> m_chatRoomSigns;
  void OnPartyList(const PacketView& packet);            // 0x00FB, 0x0AE5
  void OnPartyMember(const PacketView& packet);          // 0x0104, 0x0AE4
  void OnPartyMemberPosition(const PacketView& packet);  // 0x0107
  void OnPartyLeader(const PacketView& packet);          // 0x07FC
  void OnPartyOptions(const PacketView& packet);         // 0x0101, 0x07D8
  void OnPartyPickup(const PacketView& packet);          // 0x02B8
  void OnPartyDamagedEquip(const PacketView& packet);    // 0x02BB
  void OnPartyInvitation(const PacketView& packet);      // 0x00FE, 0x02C6
  void OnFriendList(const PacketView& packet);           // 0x0201
  void OnFriendState(const PacketView& packet);          // 0x0206
  void OnFriendAdded(const PacketView& packet);          // 0x0209
  void OnFriendRemoved(const PacketView& packet);        // 0x020A
  void OnFriendRequest(const PacketView& packet);        // 0x0207
  // ---- Companions, small social notices and the shortcut list: the pet, homunculus and mercenary
  // packets (handlers/GameModeCompanions.cpp), the trade prompts, proposals and small notices
  // (handlers/GameModeSmallNotices.cpp), the shortcut list, mail attachment and party results
  // (handlers/GameModeShortcuts.cpp) ----
  // What window 12 (message 29) is given for a pet egg: a copy the window reads during the message.
  struct PetEggRecord {
    std::int32_t level = 0, hunger = 0, intimacy = 0, accessory = 0, nameChanged = 0;
    char name[25] = {};
  };
  void OnPetValues(const PacketView& packet);          // 0x01A2
  void OnPetEggList(const PacketView& packet);         // 0x01A6
  void OnTamingResult(const PacketView& packet);       // 0x01A0
  void OnPetTalk(const PacketView& packet);            // 0x01AA
  void OnHomunInfo(const PacketView& packet);          // 0x022E, 0x09F7
  void OnHomunState(const PacketView& packet);         // 0x0230
  void OnHomunParameter(const PacketView& packet);     // 0x07DB
  void OnMercInfo(const PacketView& packet);           // 0x029B
  void OnMercParameter(const PacketView& packet);      // 0x02A2
  void OnTradeAsked(const PacketView& packet);         // 0x00E5, 0x01F4
  void OnTradeAnswered(const PacketView& packet);      // 0x00E7, 0x01F5
  void OnTradeConfirmed(const PacketView& packet);     // 0x00EC
  void OnProposal(const PacketView& packet);           // 0x01E2, 0x01F6
  void OnPartnerName(const PacketView& packet);        // 0x01E6
  void OnDivorce(const PacketView& packet);            // 0x0205
  void OnStorageCount(const PacketView& packet);       // 0x00F2
  void OnMonsterInfo(const PacketView& packet);        // 0x018C
  void OnCellType(const PacketView& packet);           // 0x0192
  void OnLeaveAnswer(const PacketView& packet);        // 0x018B
  void OnMergeResult(const PacketView& packet);        // 0x096F
  void OnRankingList(const PacketView& packet);        // 0x097D
  void OnRankingPoints(const PacketView& packet);      // 0x097E
  void OnCartChoice(const PacketView& packet);         // 0x097F
  void OnShortcutList(const PacketView& packet);       // 0x02B9, 0x07D9
  void OnMailAttached(const PacketView& packet);       // 0x0A05
  void OnPartyCreated(const PacketView& packet);       // 0x00FA
  void OnPartyInviteAnswer(const PacketView& packet);  // 0x00FD, 0x02C5
  void OnSmallResultNotice(const PacketView& packet);  // 0x011E

  // ---- Map cells and move planning (GameModeCells.cpp) ----
  // The cell's walk type; 1 outside the grid.
  int GetCellType(int x, int y) const;
  bool IsWalkableType(int x, int y) const;
  bool IsOccupiedCell(int x, int y) const;
  // Open, not the player's walk destination, reachable by a path from the player, not occupied.
  bool IsCellReachable(int x, int y);
  // The first free cell on the line from a clicked cell toward the player, when a path reaches it.
  bool FindNearestReachableCell(int& x, int& y);
  // A walkable cell `steps` x 5 units from a target toward a point (a neighbour when that one is not).
  void FindWalkableCellNear(float fromX, float fromZ, float targetX, float targetZ, int& x, int& y,
                            int steps);
  // One step of the cell toward a target cell (a neighbour of the start when the step is not walkable).
  void StepTowardCell(int targetX, int targetY, int& x, int& y);
  static bool IsWithinCells(int x1, int y1, int x2, int y2, int range);
  // 0 to 7 from -180 degrees up.
  static int DirectionFromAngle(float angle);
  // The ground cell under the cursor; false over the sky.
  bool PickGroundCell(int& x, int& y);
  // Marks the models between the camera and the player for fading; with the grid debug flag set, also
  // lists the cells of the blocks on that ray that it meets before the player (m_seeThroughCells).
  void UpdateSeeThrough();
  // The cells of the leaves whose surface the ray meets within its length, each once, in leaf order.
  static std::vector<std::pair<int, int>> CellsHitByRay(const std::vector<const SceneTreeNode*>& leaves,
                                                        const C3dAttr& attr, const BoundedRay& ray);
  bool m_gridDebug = false;
  std::vector<std::pair<int, int>> m_seeThroughCells;
  // "Location: <map> ( x , y )".
  std::string GetLocationText() override;
  void GetApproachCell(float pointX, float pointZ, float targetX, float targetZ, int& cellX, int& cellY,
                       int range) override;
  void StepCellToward(int targetX, int targetY, int& cellX, int& cellY) override;
  bool PathExistsTo(int x, int y);
  bool RayThroughScreen(int sx, int sy, Vector3& origin, Vector3& direction) const;

  // ---- World input: clicks and cursors, companions, ground clicks, following, camera
  // (mode/GameModeInput.cpp, GameModeGroundInput.cpp, GameModeCamera.cpp) ----
  // Hover and click on what lies under the cursor: 0 nothing claimed, 1 claimed, 2 claimed while the
  // left button is held.
  int ProcessPickedObject(int windowResult, const PickBox* pick);
  int ProcessPickedActor(const PickBox* pick, int windowResult);
  // Keep a chosen monster or player target under control while the cursor stays on it.
  void ProcessMonsterTarget(int* result, const PickBox* pick, CGameActor* target);
  void ProcessPlayerTarget(int* result, const PickBox* pick, CGameActor* target);
  // Whether the player may attack a player-like actor or a mercenary (the hover rules) with its PK
  // byte; `byOwner` judges a summoned actor by its owner on guild-battle worlds.
  bool MayAttackActor(std::uint32_t id, std::uint32_t pkByte, bool mercenary, CGameActor& target,
                      bool byOwner);
  // The attack or skill order for an actor, and the same from a member list of the messenger window.
  void ClickActor(std::uint32_t actorId, int once);
  void ClickActorFromList(std::uint32_t actorId) override;
  // The shared tail of an attack click (message 26, the order, continuous attack); what it remembers:
  // nothing (a list click), the last attack target, or that and the hover monster.
  enum : int { kInputRememberNone = 0, kInputRememberTarget = 1, kInputRememberBoth = 2 };
  void GiveAttackOrder(std::uint32_t actorId, int remember);
  // Alt clicks that command the homunculus (right button) or the mercenary (left button) on an actor,
  // and a left press with a companion's skill aimed; `allowed` is the caller's attack test. True when a
  // companion skill was given (the click does nothing else).
  bool CommandCompanionsOnActor(std::uint32_t actorId, bool allowed);
  // The left press with a companion's skill aimed alone (the click part for characters gives no Alt
  // commands); true when the skill went to a companion.
  bool GiveCompanionSkillOnActor(std::uint32_t actorId, bool allowed);
  void UpdateTargetMarker();
  void UpdateSnapOffset(const PickBox* pick, int windowResult);
  int ProcessGroundClick(int result);
  // Alt clicks that move the companions on the ground; true when the click ended there. `result`
  // becomes 1 after a mercenary ground skill.
  bool CommandCompanionsOnGround(int cellX, int cellY, int& result);
  // Turns toward the cell or walks there (the nearest reachable cell); false when no order went.
  bool WalkOrTurnToward(int cellX, int cellY, bool turn);
  void ProcessCameraDrag();
  void ProcessMouseWheel(int windowResult);
  void ProcessTimedRequests();
  // A mouse button's state that is a press (a double-click is one too).
  static bool ButtonPressed(int state);
  // The companions' control blocks in the client state (0 the homunculus, 1 the mercenary) and whether
  // the companion is there.
  static CompanionCommand& CompanionBlock(int index);
  static bool CompanionPresent(int index);
  // Shift, Ctrl and Alt as the keyboard holds them now.
  static bool ShiftHeld();
  static bool CtrlHeld();
  static bool AltHeld();
  // An actor (or the player) in the world by id, and a map-mode flag of the world (0 without one).
  CGameActor* FindInputActor(std::uint32_t id) const;
  int WorldFlag(int index) const;
  // A sub-mode that aims a skill at an actor (2 or 4).
  bool AimsTargetSkill() const { return m_interactionMode == 2 || m_interactionMode == 4; }
  std::uint32_t m_lastAttackTargetId = 0;
  std::int32_t m_clickRepeatAllowed = 1;  // a held left button may repeat the walk
  bool m_windowHasMouse = false;          // a window took the mouse in the running input pass
  bool m_leftPressOnWindow = false;       // a window took the left press now held
  std::uint32_t m_lastEmblemRequestTime = 0;
  std::uint32_t m_lastRefreshFlushTime = 0;

  // ---- Members ----
  char m_worldName[40] = {};
  char m_minimapBitmapName[60] = {};
  CWorld* m_world = nullptr;
  CView* m_view = nullptr;
  CMousePointer* m_mousePointer = nullptr;
  std::map<std::uint32_t, std::string> m_actorNames;
  std::map<std::int32_t, std::uint32_t> m_chatRoomOwners;
  std::map<std::uint32_t, BlinkMark> m_blinkMarks;      // by mark number, from the minimap mark packets
  std::map<std::uint32_t, QuestMarker> m_questMarkers;  // by NPC id, from the quest-mark packets
  std::map<int, std::pair<std::int32_t, std::int32_t>> m_idValues;  // written by the login mode's accept
  std::vector<PositionalSound> m_positionalSounds;
  DragObject m_dragObject;
  std::int32_t m_interactionMode = 0;
  std::int32_t m_interactionSkillId = 0;
  std::int32_t m_interactionSkillLevel = 0;
  std::int32_t m_worldClickLock = 0;
  std::int32_t m_playerDead = 0;
  std::int32_t m_isOutdoorMap = 1;
  std::int32_t m_hasViewPoint = 0;
  std::int16_t m_viewPoint[9] = {};
  std::int32_t m_nameBalloonPos = 0;
  std::int32_t m_bossMarkerX = -1, m_bossMarkerY = -1;
  std::uint8_t m_bossMarkerShown = 0;
  std::uint8_t m_pendingStatRaises[6] = {};
  std::uint32_t m_lastTickRequestTime = 0;
  std::int32_t m_tickReplyPending = 1;
  float m_cameraBaseAngle = 0.0f;
  std::int32_t m_chatHistoryCount = 0;
  std::vector<std::string> m_chatHistory = std::vector<std::string>(11);
  std::int32_t m_continuousAttack = 0;
  std::int32_t m_chatBurstCount = 0;
  std::uint32_t m_timerDisplayStart = 0;
  std::int32_t m_pickFlag = 0;
  NoticeBalloonSlot m_noticeBalloon1 = std::make_shared<UITransBalloonText*>(nullptr);
  std::uint32_t m_noticeBalloon1Time = 0;
  std::int32_t m_serverWait = 0;
  std::uint32_t m_serverWaitTime = 0;
  std::uint32_t m_itemRequestTime = 0, m_unequipTime = 0;
  std::int32_t m_illustrationPlace = -1;
  std::int32_t m_snapOffsetX = 0, m_snapOffsetY = 0;
  std::uint32_t m_lastGroundClickTime = 0;
  std::int32_t m_lastMouseX = 0, m_lastMouseY = 0, m_rightDragX = 0, m_rightDragY = 0;
  std::string m_lastChatLine;
  std::int32_t m_pendingTarget[2] = {0, 0};
  std::int32_t m_mapBounds[4] = {0, 0, 0, 0};
  std::uint32_t m_backgroundColour = 0;
  ChatRoomInfo m_chatRoom;
  std::vector<ReplayCooldown> m_replayCooldowns;
  std::uint32_t m_replayPauseTime = 0;  // when the running playback was last paused (0: never)
  std::int32_t m_cooldownsRestored = 0;
  std::int32_t m_chatCommandFlag = 0;
  std::string m_refusalName;
  // ---- Name balloons, hover texts, the status tooltip, the popup menu and its actions
  // (GameModeHover.cpp, GameModePopup.cpp); the minimap, markers and screen overlays
  // (GameModeMinimap.cpp) ----
  // A window the mode keeps by pointer: the window clears the slot when it goes, by whatever path (the
  // window manager's map change, a posted destruction), so the mode never uses a window that is gone.
  template <class W>
  using WindowSlot = std::shared_ptr<W*>;
  template <class W>
  static WindowSlot<W> MakeWindowSlot() {
    return std::make_shared<W*>(nullptr);
  }
  // Once at the start of every input pass: balloon keep-alive, notice balloons running out, the
  // aimed-skill banners and the window attached to the player.
  void UpdateHoverTexts();
  // The hover balloon of an actor, the player or a ground item (id 0: nothing).
  void ShowNameBalloon(std::uint32_t id);
  void ShowActorNameBalloon(CGameActor* actor);
  void ShowTargetNameBalloon(CGameActor* actor);
  // The balloon of the current layout in the slot, made when the slot is empty.
  UINameBalloonText* CreateNameBalloon(WindowSlot<UINameBalloonText>& slot);
  // Moves a balloon next to the object of an id (the player, an actor, a ground item); false when
  // there is none.
  bool PlaceNameBalloon(UIWindow& balloon, std::uint32_t id);
  struct BalloonPlace {
    int x = 0, y = 0;
  };
  // Where a balloon of size (bw, bh) stands for an object anchored at (ax, ay) with its display scale,
  // on a W x H screen, in a layout 0 to 3 (0 when the object has no anchor).
  static BalloonPlace NameBalloonPlace(int layout, bool hasAnchor, int ax, int ay, float scale, int bw,
                                       int bh, int screenW, int screenH);
  // The status tooltip at the cursor (from the input pass while the status-tooltip flag is set).
  void ShowStatusTooltip(int x, int y);
  // The status icon under a point: its index among `count` icons, -1 for none (gaps, outside).
  static int StatusIconIndex(int x, int y, int screenW, int screenH, int count);
  // A script line with the status's remaining time: filled only when it holds exactly one "%s" and no
  // other conversion, else as it stands.
  static std::string FillStatusTimeLine(const std::string& line, const std::string& time);
  // An actor's name as the balloons and the popup menu show it: "??????" for an actor whose name is
  // hidden on a PvP or guild-battle world.
  std::string ShownActorName(const CGameActor& actor);
  // The popup menu of a picked object (pick kind 4: a companion); false when it has none.
  bool ShowPopupMenu(std::uint32_t id, int pickKind);
  // Map entry: every window pointer, id and size of the hover family forgotten.
  void ResetHoverState();
  std::int64_t MsgPopupEntry(const GameMessage& message);       // 24
  std::int64_t MsgNameMenu(const GameMessage& message);         // 101
  std::int64_t MsgPlayerGauge(const GameMessage& message);      // 41
  std::int64_t MsgCameraShake(const GameMessage& message);      // 122
  std::int64_t MsgShakeAmplitudes(const GameMessage& message);  // 135
  std::int64_t MsgMusicSwitch(const GameMessage& message);      // 90
  std::int64_t MsgGroundCursor(const GameMessage& message);     // 4
  std::int64_t MsgMarkerTable(const GameMessage& message);      // 12, 13, 63-65, 171-173
  // The shake length (ms) of message 122's code.
  static int ShakeDuration(std::int64_t code);
  WindowSlot<UINameBalloonText> m_hoverBalloon = MakeWindowSlot<UINameBalloonText>();
  WindowSlot<UINameBalloonText> m_targetBalloon = MakeWindowSlot<UINameBalloonText>();
  std::int32_t m_hoverBalloonSeen = 0, m_targetBalloonSeen = 0;
  std::uint32_t m_hoverBalloonId = 0, m_targetBalloonId = 0;
  std::int32_t m_hoverBalloonWidth = 0, m_hoverBalloonHeight = 0;
  WindowSlot<UITransBalloonText> m_skillBannerName = MakeWindowSlot<UITransBalloonText>();
  WindowSlot<UITransBalloonText> m_skillBannerHint = MakeWindowSlot<UITransBalloonText>();
  std::int32_t m_skillBannerSkillId = 0;
  WindowSlot<UIWindow> m_playerAttachedWnd = MakeWindowSlot<UIWindow>();
  WindowSlot<UITransBalloonText> m_statusTooltip = MakeWindowSlot<UITransBalloonText>();
  std::int32_t m_statusTooltipId = -1;
  WindowSlot<UIWindow> m_playerGauge = MakeWindowSlot<UIWindow>();
  std::vector<int> m_popupMenuEntries;
  std::string m_popupTargetName;
  // Message 12's table: the cells the move planning treats as occupied, by actor id.
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> m_occupiedByActor;
  // The screen overlays, queued as quads and act frames each drawn frame and handed to the renderer
  // (FlushOverlays) in that order.
  struct OverlayQuad {
    float xs[4] = {}, ys[4] = {};  // top-left, top-right, bottom-left, bottom-right
    float depth = 0.0999f;
    std::uint32_t colour = 0xFFFFFFFFu;
    std::string texture;  // "" untextured
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  };
  struct OverlaySprite {
    std::string name;  // the act and spr files without their extension
    int x = 0, y = 0, action = 0, frame = 0;
    float scale = 1.0f;
    std::uint32_t colour = 0xFFFFFFFFu;
  };
  // The part of the minimap bitmap the square shows (texture coordinates).
  struct MinimapWindow {
    float uL = 0.0f, vT = 0.0f, uR = 1.0f, vB = 1.0f;
  };
  static MinimapWindow MinimapTextureWindow(int cellX, int cellY, int width, int height, float zoom);
  // Queues the overlays under the windows (minimap, illustration) or over them (ranking, timer, dragged
  // object), then hands them to the renderer; the aimed skill level follows the cursor.
  void DrawOverlaysUnderWindows();
  void DrawOverlaysOverWindows();
  void DrawMinimap();
  void DrawMarkerLists(const MinimapWindow& window);
  void DrawBlinkMarks(const MinimapWindow& window);
  // One marker at a cell (floating point; never an index), half-size t; false when not drawn.
  bool DrawMapMarker(const MinimapWindow& window, float cellX, float cellY, int t, const std::string& bitmap,
                     int kind, std::uint32_t colour, bool keepInside);
  void DrawMarkerTriangle(float x, float y, float size, std::uint32_t colour);
  void PlaceIllustrationWnd();
  void DrawRanking();
  // The ranked-player count (cut to 9999), the separator and the rank, as RankFont digits.
  static void AppendRankingDigits(std::vector<OverlaySprite>& sprites, std::int32_t rank, std::int32_t count,
                                  int screenW, int screenH);
  void DrawTimeAttack();
  void DrawTimer(std::uint32_t value, int kind);
  void DrawDragObject();
  void DrawAimedSkillLevel();
  // Digits of a number, units first (at least one).
  static std::vector<int> DigitsOf(std::uint32_t value);
  void FlushOverlays();
  std::vector<OverlayQuad> m_overlayQuads;
  std::vector<OverlaySprite> m_overlaySprites;
  // When the timer display of kind 0 was first drawn (0: not yet). The display itself (its kind, value
  // and show flag) is the client state's on-screen timer, which the timer packet sets.
  std::uint32_t m_timerFirstDrawn = 0;
  std::int32_t m_timeAttackCounter = 0;
  std::int32_t m_illustrationLastPlace = -2;
  std::string m_illustrationLastName;
  // Debug line: frames counted in the current second, the count of the last whole second.
  std::int32_t m_debugFrames = 0, m_debugFramesLatched = 0;
  std::uint32_t m_debugSecondStart = 0;

 protected:
  // Every actor message the packet handlers send goes through here (a test keeps a log of them).
  virtual std::int64_t SendActorMsg(CGameObject* actor, int message, std::int64_t a1 = 0, std::int64_t a2 = 0,
                                    std::int64_t a3 = 0, std::int64_t a4 = 0);
  // The view the mode makes at init.
  virtual CView* MakeView();
  // The ground cell under the cursor (the world's ray pick); false over the sky.
  virtual bool PickCursorCell(int& cellX, int& cellY);
  // Hands a command record (current, or the reserved one) to the homunculus (0) or the mercenary (1)
  // when it is in the world and its AI runs.
  virtual void GiveCompanionCommand(int index, const AiCommand& command, bool reserved);
  // A packet of a replay snapshot, handed to its handler as if it had arrived.
  virtual void DispatchStoredPacket(const std::uint8_t* packet, int length);

  // ---- The word windows' word and the see-through cells' display (family "perf":
  // GameModeActors.cpp, GameModeCells.cpp) ----
 public:
  // The word under an actor of the other battle side: its name ("" for the own side or an unknown actor).
  std::string ActorWord(std::uint32_t actorId) override;
  // With the grid debug flag set, marks the cells of m_seeThroughCells on the ground, filled in
  // kSeeThroughCellColour, into the frame being filed.
  void DrawSeeThroughCells();
  static constexpr std::uint32_t kSeeThroughCellColour = 0x9000FFFFu;

 private:
  void SendRequest(std::vector<std::uint8_t> packet);
  // The connection in use; null when the program has none and while a replay plays back.
  CConnection* Connection();
  // Opens a window by id through the window manager (nothing without one).
  void OpenWindow(int id);
  void DestroyMapWindows();

  CConnection* connection_;
  std::vector<ChangedOption> m_changedOptions;
};

// The world name without a three-character instance number before its "@" (at position 4 or later),
// cut to 15 characters.
std::string InstanceBaseName(const char* worldName);
// Characters `from` to `to` of a world name equal the text (false when the name is shorter).
bool WorldNameHas(const char* worldName, int from, const char* text);
