#include "game/mode/GameModeMessageTable.h"

#include "game/mode/GameMode.h"

namespace {

using F = MsgFamily;
constexpr MsgValue U = MsgValue::kUnused;
constexpr MsgValue N = MsgValue::kNumber;
constexpr MsgValue T = MsgValue::kText;
constexpr MsgValue R = MsgValue::kRecord;

// clang-format off
constexpr GameMessageRow kRows[] = {
    // id, family, values 1 to 4, what, handler (null: the family is not built yet)
    {1, F::kMovement, {U, U, U, U}, "back to the character selection", &CGameMode::MsgBackToCharSelect},
    {2, F::kBase, {U, U, U, U}, "base", nullptr},
    {3, F::kBase, {U, U, U, U}, "base", nullptr},
    {4, F::kWindowActions, {N, N, N, U}, "ground cursor at a world position (floats by their bits)", &CGameMode::MsgGroundCursor},
    {5, F::kWindowActions, {N, U, U, U}, "mouse pointer message 2", &CGameMode::MsgMousePointer},
    {6, F::kChat, {U, U, U, U}, "normal chat line", &CGameMode::MsgChatLine},
    {7, F::kChat, {N, U, U, U}, "broadcast line", &CGameMode::MsgBroadcast},
    {8, F::kBase, {U, U, U, U}, "base", nullptr},
    {9, F::kWindowActions, {U, U, U, U}, "the world name", &CGameMode::MsgWorldName},
    {10, F::kNpcAndShops, {R, U, U, U}, "contact an actor", &CGameMode::MsgNpcContact},
    {11, F::kChat, {T, U, U, U}, "whisper", &CGameMode::MsgWhisper},
    {12, F::kWindowActions, {N, N, N, U}, "occupied cell table", &CGameMode::MsgMarkerTable},
    {13, F::kWindowActions, {N, N, N, U}, "occupied cell table", &CGameMode::MsgMarkerTable},
    {14, F::kOtherRequests, {N, U, U, U}, "kick request", &CGameMode::MsgCompanion},
    {15, F::kOtherRequests, {U, U, U, U}, "kill-all request", &CGameMode::MsgCompanion},
    {16, F::kItems, {N, N, U, U}, "drop an inventory item", &CGameMode::MsgDropItem},
    {17, F::kItems, {N, N, U, U}, "drop the dragged object", &CGameMode::MsgDropDragged},
    {18, F::kItems, {U, U, U, U}, "end the drag", &CGameMode::MsgEndDrag},
    {19, F::kItems, {N, N, U, U}, "equip with the bind prompt", &CGameMode::MsgEquipItem},
    {20, F::kItems, {N, N, U, U}, "unequip", &CGameMode::MsgUnequipItem},
    {21, F::kItems, {N, U, U, U}, "drop the dragged item", &CGameMode::MsgDropDraggedCount},
    {22, F::kNpcAndShops, {N, U, U, U}, "NPC next", &CGameMode::MsgNpcNext},
    {23, F::kNpcAndShops, {N, N, U, U}, "NPC menu choice", &CGameMode::MsgNpcMenuChoice},
    {24, F::kWindowActions, {N, U, U, U}, "popup menu entry", &CGameMode::MsgPopupEntry},
    {25, F::kMovement, {N, U, U, U}, "restart", &CGameMode::MsgRestart},
    {26, F::kWindowActions, {N, U, U, U}, "attack lock", &CGameMode::MsgAttackLock},
    {27, F::kItems, {N, U, U, U}, "use an item", &CGameMode::MsgUseItem},
    {28, F::kBase, {U, U, U, U}, "base", nullptr},
    {29, F::kMovement, {U, U, U, U}, "status request", &CGameMode::MsgStatusRequest},
    {30, F::kMovement, {N, N, U, U}, "status point raise", &CGameMode::MsgStatusPoint},
    {31, F::kMovement, {N, U, U, U}, "emotion", &CGameMode::MsgEmotion},
    {32, F::kNone, {U, U, U, U}, "none", nullptr},
    {33, F::kMovement, {U, U, U, U}, "emotion finished", &CGameMode::MsgEmotionDone},
    {34, F::kNpcAndShops, {U, U, U, U}, "buy the purchase list", &CGameMode::MsgNpcShopBuyOrSell},
    {35, F::kNpcAndShops, {U, U, U, U}, "sell the sell list", &CGameMode::MsgNpcShopBuyOrSell},
    {36, F::kNone, {U, U, U, U}, "none", nullptr},
    {37, F::kNpcAndShops, {N, U, U, U}, "NPC shop choice: sell", &CGameMode::MsgNpcShopChoice},
    {38, F::kNpcAndShops, {N, U, U, U}, "NPC shop choice: buy", &CGameMode::MsgNpcShopChoice},
    {39, F::kBase, {U, U, U, U}, "base", nullptr},
    {40, F::kNpcAndShops, {U, U, U, U}, "close the NPC windows", &CGameMode::MsgCloseShopWindows},
    {41, F::kWindowActions, {U, U, U, U}, "player gauge window", &CGameMode::MsgPlayerGauge},
    {42, F::kChatCommands, {N, T, T, T}, "chat command with three argument texts", &CGameMode::MsgChatCommand},
    {43, F::kChatRoom, {R, U, U, U}, "make a chat room", &CGameMode::MsgSocial},
    {44, F::kChatRoom, {R, U, U, U}, "change the chat room", &CGameMode::MsgSocial},
    {45, F::kChatRoom, {N, T, U, U}, "join a chat room", &CGameMode::MsgSocial},
    {46, F::kChatRoom, {T, N, U, U}, "chat room member role", &CGameMode::MsgSocial},
    {47, F::kChatRoom, {T, U, U, U}, "expel from the chat room", &CGameMode::MsgSocial},
    {48, F::kChatRoom, {U, U, U, U}, "leave the chat room", &CGameMode::MsgSocial},
    {49, F::kTrade, {N, U, U, U}, "trade request", &CGameMode::MsgTradeRequest},
    {50, F::kTrade, {N, U, U, U}, "trade answer", &CGameMode::MsgTradeAnswer},
    {51, F::kTrade, {N, N, U, U}, "trade item", &CGameMode::MsgTradeAddItem},
    {52, F::kTrade, {U, U, U, U}, "trade confirm, cancel, commit", &CGameMode::MsgTradeBareRequest},
    {53, F::kTrade, {U, U, U, U}, "trade confirm, cancel, commit", &CGameMode::MsgTradeBareRequest},
    {54, F::kTrade, {U, U, U, U}, "trade confirm, cancel, commit", &CGameMode::MsgTradeBareRequest},
    {55, F::kTrade, {N, N, U, U}, "storage put in, take out", &CGameMode::MsgItemTransfer},
    {56, F::kTrade, {N, N, U, U}, "storage put in, take out", &CGameMode::MsgItemTransfer},
    {57, F::kTrade, {U, U, U, U}, "storage close", &CGameMode::MsgTradeBareRequest},
    {58, F::kChatRoom, {T, U, U, U}, "make a party", &CGameMode::MsgSocial},
    {59, F::kChatRoom, {T, U, U, U}, "party invitation", &CGameMode::MsgSocial},
    {60, F::kChatRoom, {N, N, U, U}, "party invitation answer", &CGameMode::MsgSocial},
    {61, F::kChatRoom, {U, U, U, U}, "leave the party", &CGameMode::MsgSocial},
    {62, F::kChatRoom, {T, U, U, U}, "expel a party member", &CGameMode::MsgSocial},
    {63, F::kWindowActions, {N, N, U, U}, "party member table", &CGameMode::MsgMarkerTable},
    {64, F::kWindowActions, {N, N, U, U}, "party member table", &CGameMode::MsgMarkerTable},
    {65, F::kWindowActions, {N, N, U, U}, "party member table", &CGameMode::MsgMarkerTable},
    {66, F::kChat, {U, U, U, U}, "party chat line", &CGameMode::MsgChatLine},
    {67, F::kSkills, {N, U, U, U}, "raise a skill", &CGameMode::MsgRaiseSkill},
    {68, F::kBase, {T, U, U, U}, "base (screenshot request with its text or 0)", nullptr},
    {69, F::kSkills, {N, N, N, N}, "use a skill on an actor", &CGameMode::MsgSkillOnActor},
    {70, F::kSkills, {R, U, U, U}, "use a ground skill", &CGameMode::MsgSkillOnGround},
    {71, F::kSkills, {U, U, U, U}, "normal interaction mode", &CGameMode::MsgLeaveAim},
    {72, F::kSkills, {N, R, N, U}, "aim a skill", &CGameMode::MsgAimSkill},
    {73, F::kMovement, {U, U, U, U}, "stop attacking", &CGameMode::MsgStopAttack},
    {74, F::kNpcAndShops, {T, N, U, U}, "warp destination", &CGameMode::MsgWarpChoice},
    {75, F::kOtherRequests, {U, U, U, U}, "memorise the warp point", &CGameMode::MsgCompanion},
    {76, F::kTrade, {N, N, U, U}, "cart transfer", &CGameMode::MsgItemTransfer},
    {77, F::kTrade, {N, N, U, U}, "cart transfer", &CGameMode::MsgItemTransfer},
    {78, F::kTrade, {N, N, U, U}, "cart transfer", &CGameMode::MsgItemTransfer},
    {79, F::kTrade, {N, N, U, U}, "cart transfer", &CGameMode::MsgItemTransfer},
    {80, F::kTrade, {U, U, U, U}, "remove the cart", &CGameMode::MsgTradeBareRequest},
    {81, F::kNpcAndShops, {U, U, U, U}, "close the vending shop", &CGameMode::MsgCloseOwnStall},
    {82, F::kNpcAndShops, {T, N, U, U}, "open a vending shop", &CGameMode::MsgOpenOwnStall},
    {83, F::kNpcAndShops, {N, N, U, U}, "buy from a vendor", &CGameMode::MsgTradeWithStall},
    {84, F::kNpcAndShops, {N, U, U, U}, "open a vendor's shop", &CGameMode::MsgVisitStall},
    {85, F::kNone, {U, U, U, U}, "none", nullptr},
    {86, F::kSkills, {N, R, N, U}, "skill name shout above an actor object", &CGameMode::MsgSkillShout},
    {87, F::kItems, {N, N, U, U}, "equip without the bind prompt", &CGameMode::MsgEquipItem},
    {88, F::kMovement, {U, U, U, U}, "quit request", &CGameMode::MsgQuit},
    {89, F::kNpcAndShops, {N, U, U, U}, "close the NPC dialog", &CGameMode::MsgNpcClose},
    {90, F::kWindowActions, {U, U, U, U}, "background music switch", &CGameMode::MsgMusicSwitch},
    {91, F::kOtherRequests, {T, U, U, U}, "administrator command", &CGameMode::MsgCompanion},
    {92, F::kOtherRequests, {T, N, N, U}, "move to a map", &CGameMode::MsgCompanion},
    {93, F::kSkills, {N, U, U, U}, "aimed skill level", &CGameMode::MsgAimLevel},
    {94, F::kSkills, {N, U, U, U}, "aimed skill level", &CGameMode::MsgAimLevel},
    {95, F::kSkills, {U, U, U, U}, "the interaction sub-mode", &CGameMode::MsgInteractionMode},
    {96, F::kChatRoom, {N, U, U, U}, "party experience option", &CGameMode::MsgSocial},
    {97, F::kSkills, {U, U, U, U}, "the aimed skill level", &CGameMode::MsgInteractionSkillLevel},
    {98, F::kNone, {U, U, U, U}, "none", nullptr},
    {99, F::kNpcAndShops, {N, N, U, U}, "NPC number input", &CGameMode::MsgNpcNumberInput},
    {100, F::kNpcAndShops, {T, N, U, U}, "NPC illustration", &CGameMode::MsgNpcIllustration},
    {101, F::kWindowActions, {T, U, U, U}, "name popup menu", &CGameMode::MsgNameMenu},
    {102, F::kChatRoom, {R, N, U, U}, "guild emblem upload", &CGameMode::MsgSocial},
    {103, F::kChatRoom, {U, U, U, U}, "guild position changes", &CGameMode::MsgSocial},
    {104, F::kChatRoom, {U, U, U, U}, "guild member position edits", &CGameMode::MsgSocial},
    {105, F::kChatRoom, {U, U, U, U}, "guild information", &CGameMode::MsgSocial},
    {106, F::kChatRoom, {T, U, U, U}, "disband the guild", &CGameMode::MsgSocial},
    {107, F::kChatRoom, {N, U, U, U}, "guild page", &CGameMode::MsgSocial},
    {108, F::kChatRoom, {N, U, U, U}, "guild emblem request", &CGameMode::MsgSocial},
    {109, F::kChatRoom, {N, U, U, U}, "guild request 0x0157", &CGameMode::MsgSocial},
    {110, F::kChatRoom, {T, U, U, U}, "leave the guild", &CGameMode::MsgSocial},
    {111, F::kChatRoom, {R, T, U, U}, "expel a guild member", &CGameMode::MsgSocial},
    {112, F::kChatRoom, {T, U, U, U}, "make a guild", &CGameMode::MsgSocial},
    {113, F::kSkills, {R, N, N, U}, "use a skill from its record", &CGameMode::MsgChooseSkill},
    {114, F::kChatRoom, {N, N, U, U}, "guild invitation answer", &CGameMode::MsgSocial},
    {115, F::kChatRoom, {N, U, U, U}, "guild invitation", &CGameMode::MsgSocial},
    {116, F::kChat, {U, U, U, U}, "short chat packet", &CGameMode::MsgShortChat},
    {117, F::kOtherRequests, {N, N, N, U}, "manner point or chat ban", &CGameMode::MsgCompanion},
    {118, F::kChatRoom, {N, T, T, U}, "guild notice", &CGameMode::MsgSocial},
    {119, F::kChatRoom, {N, U, U, U}, "alliance request", &CGameMode::MsgSocial},
    {120, F::kChatRoom, {N, N, U, U}, "alliance answer", &CGameMode::MsgSocial},
    {121, F::kItems, {N, U, U, U}, "identify an item", &CGameMode::MsgItemRequest},
    {122, F::kWindowActions, {N, U, U, U}, "shake the camera", &CGameMode::MsgCameraShake},
    {123, F::kItems, {N, U, U, U}, "use a card", &CGameMode::MsgUseCard},
    {124, F::kItems, {N, N, U, U}, "insert a card", &CGameMode::MsgItemRequest},
    {125, F::kChatRoom, {N, U, U, U}, "guild request 0x0180", &CGameMode::MsgSocial},
    {126, F::kChatRoom, {N, U, U, U}, "guild emblem request queue", &CGameMode::MsgSocial},
    {127, F::kChatRoom, {N, N, U, U}, "guild request 0x0183", &CGameMode::MsgSocial},
    {128, F::kMovement, {U, U, U, U}, "quit request", &CGameMode::MsgQuit},
    {129, F::kChat, {U, U, U, U}, "guild chat line", &CGameMode::MsgChatLine},
    {130, F::kItems, {N, R, U, U}, "make an item", &CGameMode::MsgMakeItem},
    {131, F::kSkills, {R, U, U, U}, "ground skill with a text", &CGameMode::MsgSkillTextOnGround},
    {132, F::kTrade, {U, U, U, U}, "remove the cart", &CGameMode::MsgTradeBareRequest},
    {133, F::kTrade, {U, U, U, U}, "remove the cart", &CGameMode::MsgTradeBareRequest},
    {134, F::kItems, {T, U, U, U}, "drag the cart or an item", &CGameMode::MsgDragByName},
    {135, F::kWindowActions, {N, N, N, U}, "camera shake amplitudes (floats by their bits)", &CGameMode::MsgShakeAmplitudes},
    {136, F::kItems, {N, U, U, U}, "pick up an item", &CGameMode::MsgItemRequest},
    {137, F::kMovement, {N, N, U, U}, "action", &CGameMode::MsgAction},
    {138, F::kMovement, {N, N, U, U}, "walk", &CGameMode::MsgWalk},
    {139, F::kMovement, {N, N, U, U}, "turn", &CGameMode::MsgTurn},
    {140, F::kChatRoom, {T, N, U, U}, "friend log-in line", &CGameMode::MsgSocial},
    {141, F::kMovement, {U, U, U, U}, "to the login mode", &CGameMode::MsgToLoginMode},
    {142, F::kOtherRequests, {N, U, U, U}, "reset request", &CGameMode::MsgCompanion},
    {143, F::kOtherRequests, {N, N, N, U}, "map flag request", &CGameMode::MsgCompanion},
    {144, F::kOtherRequests, {N, U, U, U}, "hide request", &CGameMode::MsgCompanion},
    {145, F::kOtherRequests, {T, U, U, U}, "rename the pet", &CGameMode::MsgCompanion},
    {146, F::kOtherRequests, {N, U, U, U}, "pet egg", &CGameMode::MsgCompanion},
    {147, F::kOtherRequests, {N, U, U, U}, "pet request 0x01A8", &CGameMode::MsgCompanion},
    {148, F::kOtherRequests, {N, U, U, U}, "pet emotion", &CGameMode::MsgCompanion},
    {149, F::kOtherRequests, {N, U, U, U}, "catch a pet", &CGameMode::MsgCompanion},
    {150, F::kOtherRequests, {N, U, U, U}, "pet command", &CGameMode::MsgCompanion},
    {151, F::kOtherRequests, {N, U, U, U}, "manner point of the popup target", &CGameMode::MsgCompanion},
    {152, F::kOtherRequests, {N, U, U, U}, "manner point of the popup target", &CGameMode::MsgCompanion},
    {153, F::kItems, {N, U, U, U}, "make an arrow", &CGameMode::MsgItemRequest},
    {154, F::kItems, {N, N, U, U}, "change the cart", &CGameMode::MsgItemRequest},
    {155, F::kBase, {U, U, U, U}, "base", nullptr},
    {156, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {157, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {158, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {159, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {160, F::kNone, {U, U, U, U}, "none", nullptr},
    {161, F::kNone, {U, U, U, U}, "none", nullptr},
    {162, F::kOtherRequests, {U, U, U, U}, "request 0x01C0", &CGameMode::MsgCompanion},
    {163, F::kBase, {U, U, U, U}, "base", nullptr},
    {164, F::kOtherRequests, {N, U, U, U}, "request 0x01CE", &CGameMode::MsgCompanion},
    {165, F::kNpcAndShops, {N, T, U, U}, "NPC text input", &CGameMode::MsgNpcTextInput},
    {166, F::kChat, {N, U, U, U}, "scream or joke line", &CGameMode::MsgFileChatLine},
    {167, F::kOtherRequests, {N, U, U, U}, "chat-ban name request", &CGameMode::MsgCompanion},
    {168, F::kChatRoom, {N, N, U, U}, "stored pair answer", &CGameMode::MsgSocial},
    {169, F::kChatRoom, {N, N, N, U}, "make a party with options", &CGameMode::MsgSocial},
    {170, F::kChatRoom, {U, U, U, U}, "request 0x01E7", &CGameMode::MsgSocial},
    {171, F::kWindowActions, {N, N, U, U}, "actor state table", &CGameMode::MsgMarkerTable},
    {172, F::kWindowActions, {N, N, U, U}, "drop a guild member's mark", &CGameMode::MsgMarkerTable},
    {173, F::kWindowActions, {N, N, U, U}, "drop every guild member's mark", &CGameMode::MsgMarkerTable},
    {174, F::kChatRoom, {N, N, U, U}, "stored pair answer", &CGameMode::MsgSocial},
    {175, F::kItems, {R, U, U, U}, "repair an item", &CGameMode::MsgRepairItem},
    {176, F::kChatRoom, {N, N, N, U}, "friend request answer", &CGameMode::MsgSocial},
    {177, F::kChatRoom, {N, N, U, U}, "remove a friend", &CGameMode::MsgSocial},
    {178, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {179, F::kOtherRequests, {T, U, U, U}, "administrator name request", &CGameMode::MsgCompanion},
    {180, F::kOtherRequests, {N, U, U, U}, "adoption request", &CGameMode::MsgCompanion},
    {181, F::kBase, {U, U, U, U}, "base", nullptr},
    {182, F::kBase, {U, U, U, U}, "base", nullptr},
    {183, F::kItems, {N, U, U, U}, "refine a weapon", &CGameMode::MsgItemRequest},
    {184, F::kBase, {U, U, U, U}, "base", nullptr},
    {185, F::kOtherRequests, {N, U, U, U}, "homunculus command", &CGameMode::MsgCompanion},
    {186, F::kOtherRequests, {T, U, U, U}, "rename the homunculus", &CGameMode::MsgCompanion},
    {187, F::kOtherRequests, {N, U, U, U}, "mercenary command", &CGameMode::MsgCompanion},
    {188, F::kBase, {U, U, U, U}, "base", nullptr},
    {189, F::kOtherRequests, {T, N, T, U}, "storage or cash-shop password", &CGameMode::MsgCompanion},
    {190, F::kOtherRequests, {U, U, U, U}, "homunculus follow", &CGameMode::MsgCompanion},
    {191, F::kChatRoom, {N, U, U, U}, "request 0x0254", &CGameMode::MsgSocial},
    {192, F::kOtherRequests, {U, U, U, U}, "mail list", &CGameMode::MsgCompanion},
    {193, F::kOtherRequests, {R, U, U, U}, "send a mail", &CGameMode::MsgCompanion},
    {194, F::kOtherRequests, {N, U, U, U}, "mail request 0x0246", &CGameMode::MsgCompanion},
    {195, F::kOtherRequests, {N, N, U, U}, "open a mail", &CGameMode::MsgCompanion},
    {196, F::kOtherRequests, {N, N, U, U}, "mail attachment", &CGameMode::MsgCompanion},
    {197, F::kOtherRequests, {N, N, U, U}, "delete a mail", &CGameMode::MsgCompanion},
    {198, F::kOtherRequests, {N, T, U, U}, "mail request 0x0273", &CGameMode::MsgCompanion},
    {199, F::kOtherRequests, {N, U, U, U}, "mail request 0x0244", &CGameMode::MsgCompanion},
    {200, F::kBase, {U, U, U, U}, "base", nullptr},
    {201, F::kBase, {U, U, U, U}, "base", nullptr},
    {202, F::kBase, {U, U, U, U}, "base", nullptr},
    {203, F::kBase, {U, U, U, U}, "base", nullptr},
    {204, F::kBase, {U, U, U, U}, "base", nullptr},
    {205, F::kBase, {U, U, U, U}, "base", nullptr},
    {206, F::kBase, {U, U, U, U}, "base", nullptr},
    {207, F::kBase, {U, U, U, U}, "base", nullptr},
    {208, F::kItems, {N, N, U, U}, "request 0x025B", &CGameMode::MsgItemRequest},
    {209, F::kBase, {U, U, U, U}, "base", nullptr},
    {210, F::kBase, {U, U, U, U}, "base", nullptr},
    {211, F::kBase, {U, U, U, U}, "base", nullptr},
    {212, F::kBase, {U, U, U, U}, "base", nullptr},
    {213, F::kBase, {U, U, U, U}, "base", nullptr},
    {214, F::kBase, {U, U, U, U}, "base", nullptr},
    {215, F::kBase, {U, U, U, U}, "base", nullptr},
    {216, F::kBase, {U, U, U, U}, "base", nullptr},
    {217, F::kBase, {U, U, U, U}, "base", nullptr},
    {218, F::kBase, {U, U, U, U}, "base", nullptr},
    {219, F::kBase, {U, U, U, U}, "base", nullptr},
    {220, F::kBase, {U, U, U, U}, "base", nullptr},
    {221, F::kBase, {U, U, U, U}, "base", nullptr},
    {222, F::kBase, {U, U, U, U}, "base", nullptr},
    {223, F::kBase, {U, U, U, U}, "base", nullptr},
    {224, F::kBase, {U, U, U, U}, "base", nullptr},
    {225, F::kBase, {U, U, U, U}, "base", nullptr},
    {226, F::kBase, {U, U, U, U}, "base", nullptr},
    {227, F::kBase, {U, U, U, U}, "base", nullptr},
    {228, F::kBase, {U, U, U, U}, "base", nullptr},
    {229, F::kBase, {U, U, U, U}, "base", nullptr},
    {230, F::kBase, {U, U, U, U}, "base", nullptr},
    {231, F::kBase, {U, U, U, U}, "base", nullptr},
    {232, F::kBase, {U, U, U, U}, "base", nullptr},
    {233, F::kBase, {U, U, U, U}, "base", nullptr},
    {234, F::kBase, {U, U, U, U}, "base", nullptr},
    {235, F::kBase, {U, U, U, U}, "base", nullptr},
    {236, F::kBase, {U, U, U, U}, "base", nullptr},
    {237, F::kBase, {U, U, U, U}, "base", nullptr},
    {238, F::kBase, {U, U, U, U}, "base", nullptr},
    {239, F::kBase, {U, U, U, U}, "base", nullptr},
    {240, F::kBase, {U, U, U, U}, "base", nullptr},
    {241, F::kBase, {U, U, U, U}, "base", nullptr},
    {242, F::kBase, {U, U, U, U}, "base", nullptr},
    {243, F::kBase, {U, U, U, U}, "base", nullptr},
    {244, F::kBase, {U, U, U, U}, "base", nullptr},
    {245, F::kBase, {U, U, U, U}, "base", nullptr},
    {246, F::kNpcAndShops, {U, U, U, U}, "close the merchant windows", &CGameMode::MsgCloseMerchantWindows},
    {247, F::kOtherRequests, {U, U, U, U}, "request 0x0279", &CGameMode::MsgCompanion},
    {248, F::kBase, {U, U, U, U}, "base", nullptr},
    {249, F::kBase, {U, U, U, U}, "base", nullptr},
    {250, F::kNpcAndShops, {N, U, U, U}, "buy with the second currency", &CGameMode::MsgSecondCurrencyBuy},
    {251, F::kOtherRequests, {U, U, U, U}, "auto-revive", &CGameMode::MsgCompanion},
    {252, F::kBase, {U, U, U, U}, "base", nullptr},
    {253, F::kOtherRequests, {N, U, U, U}, "store a shortcut slot", &CGameMode::MsgCompanion},
    {254, F::kOtherRequests, {N, U, U, U}, "equipment-open option", &CGameMode::MsgCompanion},
    {255, F::kChat, {U, U, U, U}, "battle chat line", &CGameMode::MsgChatLine},
    {256, F::kBase, {U, U, U, U}, "base", nullptr},
    {257, F::kSkills, {N, N, U, U}, "request 0x0443", &CGameMode::MsgSkillValueRequest},
    {258, F::kBase, {U, U, U, U}, "base", nullptr},
    {259, F::kBase, {U, U, U, U}, "base", nullptr},
    {260, F::kChatRoom, {N, N, N, U}, "party options", &CGameMode::MsgSocial},
    {261, F::kChatRoom, {N, U, U, U}, "party leader", &CGameMode::MsgSocial},
    {262, F::kChatRoom, {U, U, U, U}, "party booking window", &CGameMode::MsgSocial},
    {263, F::kBase, {U, U, U, U}, "base", nullptr},
    {264, F::kBase, {U, U, U, U}, "base", nullptr},
    {265, F::kBase, {U, U, U, U}, "base", nullptr},
    {266, F::kBase, {U, U, U, U}, "base", nullptr},
    {267, F::kNpcAndShops, {N, U, U, U}, "sell for the second currency", &CGameMode::MsgSecondCurrencySale},
    {268, F::kNpcAndShops, {N, U, U, U}, "close the second-currency sale", &CGameMode::MsgSecondCurrencySale},
    {269, F::kOtherRequests, {T, U, U, U}, "request 0x0A08", &CGameMode::MsgCompanion},
    {270, F::kChatRoom, {U, U, U, U}, "party booking list window", &CGameMode::MsgSocial},
    {271, F::kNpcAndShops, {U, U, U, U}, "close the buying store", &CGameMode::MsgCloseOwnStall},
    {272, F::kNpcAndShops, {T, N, N, U}, "open a buying store", &CGameMode::MsgOpenOwnStall},
    {273, F::kNpcAndShops, {N, U, U, U}, "open a buying store of an actor", &CGameMode::MsgVisitStall},
    {274, F::kNpcAndShops, {N, N, U, U}, "sell to a buying store", &CGameMode::MsgTradeWithStall},
    {275, F::kReplay, {U, U, U, U}, "start recording", &CGameMode::MsgReplay},
    {276, F::kReplay, {U, U, U, U}, "stop recording", &CGameMode::MsgReplay},
    {277, F::kReplay, {U, U, U, U}, "resume or pause playback", &CGameMode::MsgReplay},
    {278, F::kReplay, {U, U, U, U}, "resume or pause playback", &CGameMode::MsgReplay},
    {279, F::kReplay, {U, U, U, U}, "stop or close playback", &CGameMode::MsgReplay},
    {280, F::kReplay, {U, U, U, U}, "playback speed", &CGameMode::MsgReplay},
    {281, F::kReplay, {U, U, U, U}, "playback speed", &CGameMode::MsgReplay},
    {282, F::kReplay, {U, U, U, U}, "stop or close playback", &CGameMode::MsgReplay},
    {283, F::kOtherRequests, {N, U, U, U}, "request 0x08B5", &CGameMode::MsgCompanion},
    {284, F::kBase, {U, U, U, U}, "base", nullptr},
    {285, F::kBase, {U, U, U, U}, "base", nullptr},
    {286, F::kBase, {U, U, U, U}, "base", nullptr},
    {287, F::kBase, {U, U, U, U}, "base", nullptr},
    {288, F::kOtherRequests, {N, U, U, U}, "ranking request", &CGameMode::MsgCompanion},
    {289, F::kBase, {U, U, U, U}, "base", nullptr},
    {290, F::kBase, {U, U, U, U}, "base", nullptr},
    {291, F::kBase, {U, U, U, U}, "base", nullptr},
    {292, F::kBase, {U, U, U, U}, "base", nullptr},
    {293, F::kBase, {U, U, U, U}, "base", nullptr},
    {294, F::kOtherRequests, {U, U, U, U}, "mail request 0x0A03", &CGameMode::MsgCompanion},
    {295, F::kOtherRequests, {N, N, U, U}, "mail request 0x0A06", &CGameMode::MsgCompanion},
    {296, F::kOtherRequests, {U, U, U, U}, "request 0x0A8B or 0x0A8E", &CGameMode::MsgCompanion},
};
// clang-format on

constexpr bool RowsFollowTheirIds() {
  int expected = GameModeMessageTable::kFirst;
  for (const GameMessageRow& row : kRows) {
    if (row.id != expected++) return false;
  }
  return expected == GameModeMessageTable::kLast + 1;
}
static_assert(RowsFollowTheirIds(), "one row per message id, in order");

}  // namespace

const char* MsgFamilyName(MsgFamily family) {
  switch (family) {
    case F::kBase:
      return "base";
    case F::kNone:
      return "none";
    case F::kMovement:
      return "movement";
    case F::kSkills:
      return "skills";
    case F::kItems:
      return "items";
    case F::kNpcAndShops:
      return "NPC and shops";
    case F::kTrade:
      return "trade, storage and cart";
    case F::kChat:
      return "chat";
    case F::kChatRoom:
      return "chat room";
    case F::kOtherRequests:
      return "other requests";
    case F::kWindowActions:
      return "window actions";
    case F::kChatCommands:
      return "chat commands";
    case F::kReplay:
      return "replay";
  }
  return "";
}

const GameMessageRow* GameModeMessageTable::Find(int id) {
  if (id < kFirst || id > kLast) return nullptr;
  return &kRows[id - kFirst];
}

std::span<const GameMessageRow> GameModeMessageTable::Rows() {
  return kRows;
}

bool GameModeMessageTable::TakesPointers(int id) {
  const GameMessageRow* row = Find(id);
  if (!row) return false;
  for (MsgValue value : row->values) {
    if (value == MsgValue::kText || value == MsgValue::kRecord) return true;
  }
  return false;
}
