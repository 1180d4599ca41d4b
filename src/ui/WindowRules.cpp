#include "ui/WindowRules.h"

#include <algorithm>
#include <cstdint>

namespace {

// Shorthands for the rows below.
using X = PlaceX;
using Y = PlaceY;
using I = WindowInstance;
using O = WhenOpen;
constexpr int kScreen = -1;  // a side as large as the screen's

std::vector<WindowRule> BuildRules() {
  // clang-format off
  std::vector<WindowRule> rules = {
    {.id = kBasicInfoWnd, .width = 220, .height = 66, .placement = Placement::kNone, .record = "BASICINFOWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true, .untracked = true},
    // The chat window's height is the saved chat height (M_CHATWNDHEIGHT, 98 by default).
    {.id = kNewChatWnd, .width = 600, .height = 98, .placement = Placement::kNone, .member = true, .untracked = true},
    {.id = kSelectServerWnd, .width = 280, .height = 200, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -80, .untracked = true},
    {.id = kLoginWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -80, .untracked = true},
    {.id = kMakeCharWnd, .width = 150, .height = 326, .px = X::kCentreWindow, .py = Y::kCentreWindow, .untracked = true},
    {.id = kSelectCharWnd, .width = 576, .height = 358, .px = X::kCentred640, .xv = 33, .py = Y::kCentred480, .yv = 65, .untracked = true},
    {.id = kWaitWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall, .untracked = true},
    {.id = kLoadingWnd, .width = 240, .height = 15, .px = X::kHalf, .xv = -100, .py = Y::kHalf, .yv = 160, .untracked = true},
    {.id = kItemWnd, .width = 280, .height = 120, .xv = 0, .yv = 120, .record = "ITEMWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kToolTipWnd, .width = 200, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall},
    {.id = kEquipWnd, .width = 280, .height = 167, .placement = Placement::kNone, .record = "EQUIPWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0},
    {.id = kStatusWnd, .width = 280, .height = 103, .placement = Placement::kNone, .record = "STATUSWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kItemCollectionWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMCOLLECTIONWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kOptionWnd, .width = 250, .height = 60, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .record = "OPTIONWNDINFO", .infoMessage = kWndMsgInfoRecord, .snap = true},
    {.id = kMinimapZoomWnd, .width = 12, .height = 24, .px = X::kFromRight, .xv = 29, .yv = 17, .untracked = true},
    {.id = kItemDropCntWnd, .width = 182, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .member = true},
    {.id = kSayDialogWnd, .width = 280, .height = 180, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 100, .record = "SAYDIALOGWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kChooseWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300, .record = "CHOOSEWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kMenuWnd, .width = 4, .height = 4, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
    {.id = kRestartWnd, .placement = Placement::kNone},
    {.id = kNoticeConfirmWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall},
    {.id = kNotifyLevelUpWnd, .placement = Placement::kNone},
    {.id = kItemShopWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kItemPurchaseWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMPURCHASEWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kItemSellWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSELLWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kChooseSellBuyWnd, .placement = Placement::kNone},
    {.id = kComboBoxWnd, .width = 16, .height = 16, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300, .member = true},
    {.id = kChatRoomMakeWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .member = true},
    {.id = kChatRoomWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "CHATROOMWNDINFO", .infoMessage = kWndMsgChatRoomInfo, .member = true},
    {.id = kPasswordWnd, .width = 176, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = kChatRoomChangeWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300},
    {.id = kExchangeWnd, .placement = Placement::kNone, .member = true},
    {.id = kExchangeAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kItemStoreWnd, .width = 280, .height = 330, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kMessengerGroupWnd, .width = 140, .height = 155, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "MESSENGERGROUPWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kJoinPartyAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kShortCutWnd, .width = 280, .height = 34, .placement = Placement::kNone, .record = "SHORTCUTWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true, .untracked = true},
    {.id = kNewSkillListWnd, .width = 560, .height = 400, .placement = Placement::kNone, .record = "SKILLLISTWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kTipOfTheDayWnd, .placement = Placement::kNone},
    {.id = kChooseWarpWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
    {.id = kMerchantItemWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 120, .record = "MERCHANTITEMWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kMerchantShopMakeWnd, .width = 280, .height = 220, .placement = Placement::kNone, .record = "MERCHANTSHOPMAKEWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0, .member = true},
    {.id = kMerchantMirrorItemWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTMIRRORITEMWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0, .member = true},
    {.id = kMerchantItemShopWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0, .member = true},
    {.id = kMerchantItemPurchaseWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMPURCHASEWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0, .member = true},
    {.id = kMerchantItemMyShopWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMMYSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 0, .member = true},
    {.id = kSkillDescribeWnd, .width = 280, .height = 120, .placement = Placement::kNone},
    {.id = kCardItemIllustWnd, .width = 300, .height = 417, .placement = Placement::kNone},
    {.id = kQuitWnd, .placement = Placement::kNone},
    {.id = kNotifyJobLevelUpWnd, .placement = Placement::kNone},
    {.id = kItemParamChangeDisplayWnd, .width = 280, .height = 34, .placement = Placement::kNone, .record = "ITEMPARAMCHANGEDISPLAYWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kCandidateWnd, .placement = Placement::kNone, .untracked = true},
    {.id = kPartySettingWnd, .placement = Placement::kNone, .record = "PARTYSETTINGWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kSkillNameChangeWnd, .placement = Placement::kNone},
    {.id = kNpcEditDialogWnd, .width = 176, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = kDetailLevelWnd, .width = 260, .height = 200, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "DETAILLEVELWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kNotifyItemObtainWnd, .width = 180, .height = 32, .placement = Placement::kNone},
    {.id = kGuildInfoManageWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kGuildMemberManageWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildPositionManageWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildSkillWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildBanishedMemberWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildNoticeWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildTotalInfoWnd, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    // "The upper middle": centred across, with its top at 100 of a 480-line screen.
    {.id = kFriendOptionWnd, .width = 280, .height = 90, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100, .record = "FRIENDOPTIONWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kJoinGuildAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kAllyGuildAcceptWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord, .whenOpen = O::kShow, .untracked = true},
    {.id = kItemIdentifyWnd, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kItemCompositionWnd, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMCOMPOSITIONWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kGuildLeaveReasonDescWnd, .width = 280, .height = 80, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100},
    {.id = kGuildBanReasonDescWnd, .width = 280, .height = 80, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100},
    {.id = kMonsterInfoWnd, .width = 400, .height = 200, .instance = I::kNewEachCall},
    {.id = kIllustWnd, .width = 4, .height = 4, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 120, .whenOpen = O::kInfoMinusOne, .atBottom = true},
    {.id = kMakeTargetListWnd, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = kMakeTargetProcessWnd, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .member = true, .untracked = true},
    {.id = kMakeTargetResultWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = kCombinedCardItemCollectionWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "COMBINEDCARDITEMCOLLECTIONWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kTalkboxTrapInputWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .instance = I::kNewEachCall, .untracked = true},
    {.id = kKeyStrokeWnd, .placement = Placement::kNone, .untracked = true},
    {.id = kEmotionWnd, .width = 375, .height = 260, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .record = "EMOTIONWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kEmotionListWnd, .width = 246, .height = 330, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 400, .yAdd = -60, .record = "EMOTIONLISTWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kPetInfoWnd, .width = 280, .height = 160, .placement = Placement::kNone, .record = "PETINFOWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kPetEggListWnd, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kPetTamingDeceiveWnd, .width = 196, .height = 256, .px = X::kCentreWindow, .py = Y::kCentreWindow, .member = true},
    {.id = kNoticeWnd, .width = 600, .height = 400, .px = X::kCentred640, .xv = 33, .py = Y::kCentred480, .yv = 40, .untracked = true},
    {.id = kMakingArrowListWnd, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kSelectCartWnd, .width = 385, .height = 98, .placement = Placement::kNone},
    {.id = kSpellListWnd, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kNpcTextEditDialogWnd, .placement = Placement::kNone},
    {.id = kGraffiStrboxWnd, .placement = Placement::kNone, .instance = I::kNewEachCall},
    {.id = kProhibitListWnd, .placement = Placement::kNone},
    {.id = kCoupleAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kBabyAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kBookWnd, .placement = Placement::kNone},
    {.id = kItemRepairWnd, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = kJoinFriendAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kBabyAcceptWnd2, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kWeaponRefineWnd, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = kCommandListWnd, .placement = Placement::kNone},
    {.id = kHomunInfoWnd, .width = 280, .height = 180, .placement = Placement::kNone, .record = "HOMUNINFOWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kHomunSkillListWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "SKILLLISTWNDINFO", .infoMessage = kWndMsgInfoRecord, .whenOpen = O::kShowWithKind, .variant = 0, .member = true},
    {.id = kStorePasswordInputWnd, .width = 220, .height = 170, .placement = Placement::kStorePasswordRandom},
    {.id = kAutoMessageWnd, .placement = Placement::kNone},
    {.id = kStarPlaceAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kMerInfoWnd, .width = 280, .height = 180, .placement = Placement::kNone, .record = "MERINFOWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kMerSkillListWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "SKILLLISTWNDINFO", .infoMessage = kWndMsgInfoRecord, .whenOpen = O::kShowWithKind, .variant = 1, .member = true},
    {.id = kChangeNameWnd, .width = 184, .height = 105, .placement = Placement::kNone},
    {.id = kRebirthWnd, .placement = Placement::kNone},
    {.id = kSubChatHisWnd, .width = 300, .height = 95, .placement = Placement::kNone, .instance = I::kSubChat},
    {.id = kBattleMsgOptionWnd, .width = 280, .height = 200, .px = X::kCentred640, .xv = 400, .py = Y::kScaled, .yv = 200},
    {.id = kSubChatMiniWnd, .placement = Placement::kNone, .member = true},
    {.id = kQuestWnd, .width = 280, .height = 220, .xv = 0, .yv = 120, .record = "QUESTWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kQuestDetailWnd, .width = 350, .height = 375, .placement = Placement::kNone, .member = true},
    {.id = kMemorialDunWnd, .width = 200, .height = 150, .placement = Placement::kMemorial, .xv = 0, .yv = 310},
    {.id = kYourItemWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kOtherEquipWnd, .width = 280, .height = 167, .placement = Placement::kNone, .variant = 1},
    {.id = kVoMapWnd, .width = kScreen, .height = kScreen, .xv = 0, .yv = 0, .toTop = true},
    {.id = kNotifyQuestWnd, .placement = Placement::kNone},
    {.id = kItemStoreSubWnd0, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_0", .infoMessage = kWndMsgInfoRecord, .variant = 0},
    {.id = kItemStoreSubWnd1, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_1", .infoMessage = kWndMsgInfoRecord, .variant = 1},
    {.id = kItemStoreSubWnd2, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_2", .infoMessage = kWndMsgInfoRecord, .variant = 2},
    {.id = kItemStoreSubWnd3, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_3", .infoMessage = kWndMsgInfoRecord, .variant = 3},
    {.id = kItemStoreSubWnd4, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_4", .infoMessage = kWndMsgInfoRecord, .variant = 4},
    {.id = kItemStoreSubWnd5, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_5", .infoMessage = kWndMsgInfoRecord, .variant = 5},
    {.id = kItemStoreSubWnd6, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_6", .infoMessage = kWndMsgInfoRecord, .variant = 6},
    {.id = kItemStoreFindWnd, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREFINDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kEscOptionWnd, .width = 280, .height = 143, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300},
    {.id = kHotKeyWnd, .placement = Placement::kScript, .member = true},
    {.id = kEntryQueueWnd, .width = 350, .height = 350, .placement = Placement::kNone, .record = "BATTLEFIELDWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kQuikSlotWnd, .placement = Placement::kScript, .record = "QUICKSLOTWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true, .untracked = true},
    {.id = kItemShopWnd2, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kItemSellWnd2, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSELLWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true},
    {.id = kMixAcceptWnd, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kSeekPartyWnd, .placement = Placement::kNone},
    {.id = kSeekPartyMBWnd, .placement = Placement::kNone},
    {.id = kSeekPartyListWnd, .width = 550, .height = 350, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "SEEKPARTYLISTWNDINFO", .infoMessage = kWndMsgInfoRecord},
    {.id = kJobListWnd, .placement = Placement::kNone},
    {.id = kPartyBookingHelpWnd, .width = 320, .height = 199, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = kBuyingStoreMakeWnd, .width = 330, .height = 249, .placement = Placement::kNone, .record = "BUYINGSTOREMAKEWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 1, .member = true},
    {.id = kBuyingStoreMirrorItemWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREMIRRORITEMWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 1, .member = true},
    {.id = kBuyingStoreItemMyShopWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMMYSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 1, .member = true},
    {.id = kBuyingStoreItemShopWnd, .width = 350, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMSHOPWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 1, .member = true},
    {.id = kBuyingStoreItemSellWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMSELLWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 1, .member = true},
    {.id = kBuyingStoreMirrorSellListWnd, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREMIRRORSELLLISTWNDINFO", .infoMessage = kWndMsgInfoRecord, .variant = 2, .member = true},
    {.id = kSerachStoreInfoWnd, .placement = Placement::kScript},
    {.id = kButtonsOfBasicWnd, .placement = Placement::kScript, .untracked = true},
    {.id = kZCashWnd, .width = 640, .height = 540, .px = X::kCentred640, .xv = 0, .py = Y::kScaled, .yv = 30, .record = "ZCASHWNDINFO", .infoMessage = kWndMsgInfoRecord, .member = true, .snap = true},
    {.id = kSelectReplayDataWnd, .width = 280, .height = 311, .px = X::kCentred640, .xv = 180, .py = Y::kCentred480, .yv = 80, .untracked = true},
    {.id = kReplayControlWnd, .width = 197, .height = 138, .px = X::kFromRight, .xv = 197, .py = Y::kFromBottom, .yv = 138, .instance = I::kRefusedWhileOpen, .untracked = true},
    {.id = kZCashCallWnd, .width = 51, .height = 51, .px = X::kFromRight, .xv = 187, .yv = 16, .record = "ZCASHCALLWNDINFO", .infoMessage = kWndMsgInfoRecord, .untracked = true},
    {.id = kCollectionSystemWnd, .placement = Placement::kNone},
    // The panel state (1 while the replay stream records, else 0) is given as the variant.
    {.id = kReplayRECControlWnd, .width = 194, .height = 34, .px = X::kCentred640, .xv = 259, .py = Y::kCentred480, .yv = 230, .record = "REPLAYRECCONTROLWNDINFO", .infoMessage = kWndMsgInfoRecord, .instance = I::kRefusedWhileOpen, .untracked = true},
    {.id = kSecondPasswordInputWnd, .width = 540, .height = 365, .placement = Placement::kSecondPasswordRandom, .variant = 0},
    {.id = kSecondPasswordEditWnd, .width = 540, .height = 365, .placement = Placement::kSecondPasswordRandom, .variant = 1},
    {.id = kEntryQueueStandByWnd, .placement = Placement::kNone},
    {.id = kEntryQueueRequestWnd, .placement = Placement::kNone},
    {.id = kEntryQueueHelpWnd, .width = 100, .height = 100, .placement = Placement::kNone},
    {.id = kMergeItemWnd, .width = 1, .height = 1, .px = X::kHalf, .py = Y::kHalf, .member = true, .untracked = true},
    {.id = kOpenMailBoxWnd, .width = 43, .height = 43, .px = X::kFromRight, .xv = 234, .yv = 16, .untracked = true},
    {.id = kTarvoInboxWnd, .width = 309, .height = 416, .px = X::kCentred640, .xv = 100, .py = Y::kScaled, .yv = 100, .member = true, .untracked = true},
    {.id = kTarvoComposeWnd, .width = 300, .height = 400, .px = X::kCentred640, .xv = 120, .py = Y::kScaled, .yv = 120, .member = true, .untracked = true},
    {.id = kTarvoContentsWnd, .width = 300, .height = 400, .px = X::kCentred640, .xv = 120, .py = Y::kScaled, .yv = 120, .member = true, .untracked = true},
    {.id = kTransMenuWnd, .width = 30, .height = 40, .placement = Placement::kNone, .whenOpen = O::kShowToTop},
    {.id = kShowWarpWnd, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
  };
  // clang-format on
  std::sort(rules.begin(), rules.end(), [](const WindowRule& a, const WindowRule& b) { return a.id < b.id; });
  return rules;
}

}  // namespace

const std::vector<WindowRule>& WindowRules() {
  static const std::vector<WindowRule> rules = BuildRules();
  return rules;
}

const WindowRule* FindWindowRule(int id) {
  const std::vector<WindowRule>& rules = WindowRules();
  auto it = std::lower_bound(rules.begin(), rules.end(), id,
                             [](const WindowRule& r, int value) { return r.id < value; });
  return it != rules.end() && it->id == id ? &*it : nullptr;
}

void PlaceByRule(const WindowRule& rule, int width, int height, int screenW, int screenH, int& x, int& y) {
  switch (rule.px) {
    case PlaceX::kAt:
      x = rule.xv;
      break;
    case PlaceX::kCentred640:
      x = rule.xv + (screenW - 640) / 2;
      break;
    case PlaceX::kFromRight:
      x = screenW - rule.xv;
      break;
    case PlaceX::kHalf:
      x = screenW / 2 + rule.xv;
      break;
    case PlaceX::kCentreWindow:
      x = (screenW - width) / 2 + rule.xv;
      break;
  }
  switch (rule.py) {
    case PlaceY::kAt:
      y = rule.yv;
      break;
    case PlaceY::kCentred480:
      y = rule.yv + (screenH - 480) / 2;
      break;
    case PlaceY::kScaled:
      y = static_cast<int>(static_cast<std::int64_t>(rule.yv) * screenH / 480);
      break;
    case PlaceY::kFromBottom:
      y = screenH - rule.yv;
      break;
    case PlaceY::kHalf:
      y = screenH / 2 + rule.yv;
      break;
    case PlaceY::kCentreWindow:
      y = (screenH - height) / 2 + rule.yv;
      break;
  }
  y += rule.yAdd;
}

bool IsUntrackedWindowId(int id) {
  const WindowRule* rule = FindWindowRule(id);
  return rule && rule->untracked;
}

const std::vector<WindowEffect>& OpenClosesEffects() {
  static const std::vector<WindowEffect> effects = {{kStatusWnd, kNotifyLevelUpWnd}};
  return effects;
}

const std::vector<WindowEffect>& OpenMakesEffects() {
  static const std::vector<WindowEffect> effects = {{kMerchantShopMakeWnd, kMerchantMirrorItemWnd},
                                                    {kBuyingStoreMakeWnd, kBuyingStoreMirrorItemWnd}};
  return effects;
}

const std::vector<WindowEffect>& CloseClosesEffects() {
  // A stall's mirror list goes with its set-up window (the last two).
  static const std::vector<WindowEffect> effects = {
      {kTarvoInboxWnd, kOpenMailBoxWnd},
      {kMessengerGroupWnd, kPartySettingWnd},
      {kMessengerGroupWnd, kFriendOptionWnd},
      {kGuildAuxWnd, kGuildInfoManageWnd},
      {kGuildAuxWnd, kGuildMemberManageWnd},
      {kGuildAuxWnd, kGuildPositionManageWnd},
      {kGuildAuxWnd, kGuildSkillWnd},
      {kGuildAuxWnd, kGuildBanishedMemberWnd},
      {kGuildAuxWnd, kGuildNoticeWnd},
      {kGuildAuxWnd, kGuildTotalInfoWnd},
      {kMerchantShopMakeWnd, kMerchantMirrorItemWnd},
      {kBuyingStoreMakeWnd, kBuyingStoreMirrorItemWnd},
  };
  return effects;
}
