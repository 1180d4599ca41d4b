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
    {.id = 0, .width = 220, .height = 66, .placement = Placement::kNone, .record = "BASICINFOWNDINFO", .infoMessage = 34, .member = true, .untracked = true},
    // The chat window's height is the saved chat height (M_CHATWNDHEIGHT, 98 by default).
    {.id = 1, .width = 600, .height = 98, .placement = Placement::kNone, .member = true, .untracked = true},
    {.id = 2, .width = 280, .height = 200, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -80, .untracked = true},
    {.id = 3, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -80, .untracked = true},
    {.id = 4, .width = 150, .height = 326, .px = X::kCentreWindow, .py = Y::kCentreWindow, .untracked = true},
    {.id = 5, .width = 576, .height = 358, .px = X::kCentred640, .xv = 33, .py = Y::kCentred480, .yv = 65, .untracked = true},
    {.id = 6, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall},
    {.id = 7, .width = 240, .height = 15, .px = X::kHalf, .xv = -100, .py = Y::kHalf, .yv = 160, .untracked = true},
    {.id = 8, .width = 280, .height = 120, .xv = 0, .yv = 120, .record = "ITEMWNDINFO", .infoMessage = 34, .member = true},
    {.id = 9, .width = 200, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall},
    {.id = 10, .width = 280, .height = 167, .placement = Placement::kNone, .record = "EQUIPWNDINFO", .infoMessage = 34, .variant = 0},
    {.id = 11, .width = 280, .height = 103, .placement = Placement::kNone, .record = "STATUSWNDINFO", .infoMessage = 34},
    {.id = 12, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMCOLLECTIONWNDINFO", .infoMessage = 34},
    {.id = 13, .width = 250, .height = 60, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .record = "OPTIONWNDINFO", .infoMessage = 34, .snap = true},
    {.id = 14, .width = 12, .height = 24, .px = X::kFromRight, .xv = 29, .yv = 17, .untracked = true},
    {.id = 15, .width = 182, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .member = true},
    {.id = 16, .width = 280, .height = 180, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 100, .record = "SAYDIALOGWNDINFO", .infoMessage = 34, .member = true},
    {.id = 17, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300, .record = "CHOOSEWNDINFO", .infoMessage = 34, .member = true},
    {.id = 18, .width = 4, .height = 4, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
    {.id = 19, .placement = Placement::kNone},
    {.id = 20, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .instance = I::kNewEachCall},
    {.id = 21, .placement = Placement::kNone},
    {.id = 22, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSHOPWNDINFO", .infoMessage = 34, .member = true},
    {.id = 23, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMPURCHASEWNDINFO", .infoMessage = 34, .member = true},
    {.id = 24, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSELLWNDINFO", .infoMessage = 34, .member = true},
    {.id = 25, .placement = Placement::kNone},
    {.id = 26, .width = 16, .height = 16, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300, .member = true},
    {.id = 27, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .member = true},
    {.id = 28, .width = 280, .height = 120, .placement = Placement::kNone, .record = "CHATROOMWNDINFO", .infoMessage = 53, .member = true},
    {.id = 29, .width = 176, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = 30, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300},
    {.id = 31, .placement = Placement::kNone, .member = true},
    {.id = 32, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 33, .width = 280, .height = 330, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO", .infoMessage = 34},
    {.id = 34, .width = 140, .height = 155, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "MESSENGERGROUPWNDINFO", .infoMessage = 34},
    {.id = 35, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 36, .width = 280, .height = 34, .placement = Placement::kNone, .record = "SHORTCUTWNDINFO", .infoMessage = 34, .member = true, .untracked = true},
    {.id = 37, .width = 560, .height = 400, .placement = Placement::kNone, .member = true},
    {.id = 38, .placement = Placement::kNone},
    {.id = 39, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
    {.id = 40, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 120, .record = "MERCHANTITEMWNDINFO", .infoMessage = 34},
    {.id = 41, .width = 280, .height = 220, .placement = Placement::kNone, .record = "MERCHANTSHOPMAKEWNDINFO", .infoMessage = 34, .variant = 0, .member = true},
    {.id = 42, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTMIRRORITEMWNDINFO", .infoMessage = 34, .variant = 0, .member = true},
    {.id = 43, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMSHOPWNDINFO", .infoMessage = 34, .variant = 0, .member = true},
    {.id = 44, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMPURCHASEWNDINFO", .infoMessage = 34, .variant = 0, .member = true},
    {.id = 45, .width = 280, .height = 120, .placement = Placement::kNone, .record = "MERCHANTITEMMYSHOPWNDINFO", .infoMessage = 34, .variant = 0, .member = true},
    {.id = 46, .width = 280, .height = 120, .placement = Placement::kNone},
    {.id = 47, .width = 300, .height = 417, .placement = Placement::kNone},
    {.id = 48, .placement = Placement::kNone},
    {.id = 49, .placement = Placement::kNone},
    {.id = 50, .width = 280, .height = 34, .placement = Placement::kNone, .record = "ITEMPARAMCHANGEDISPLAYWNDINFO", .infoMessage = 34, .member = true},
    {.id = 51, .placement = Placement::kNone, .untracked = true},
    {.id = 53, .placement = Placement::kNone, .record = "PARTYSETTINGWNDINFO", .infoMessage = 34, .member = true},
    {.id = 55, .placement = Placement::kNone},
    {.id = 56, .width = 176, .height = 46, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = 57, .width = 260, .height = 200, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "DETAILLEVELWNDINFO", .infoMessage = 34},
    {.id = 58, .width = 180, .height = 32, .placement = Placement::kNone},
    {.id = 60, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34, .member = true},
    {.id = 61, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    {.id = 62, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    {.id = 63, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    {.id = 64, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    {.id = 65, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    {.id = 66, .width = 400, .height = 317, .placement = Placement::kNone, .record = "GUILDWNDINFO", .infoMessage = 34},
    // "The upper middle": centred across, with its top at 100 of a 480-line screen.
    {.id = 68, .width = 280, .height = 90, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100, .record = "FRIENDOPTIONWNDINFO", .infoMessage = 34},
    {.id = 70, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 72, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34, .whenOpen = O::kShow},
    {.id = 73, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = 34},
    {.id = 74, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMCOMPOSITIONWNDINFO", .infoMessage = 34},
    {.id = 75, .width = 280, .height = 80, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100},
    {.id = 76, .width = 280, .height = 80, .px = X::kCentreWindow, .py = Y::kScaled, .yv = 100},
    {.id = 77, .width = 400, .height = 200, .instance = I::kNewEachCall},
    {.id = 78, .width = 4, .height = 4, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 120, .whenOpen = O::kInfoMinusOne, .atBottom = true},
    {.id = 79, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = 80, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .member = true, .untracked = true},
    {.id = 81, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = 82, .width = 280, .height = 120, .placement = Placement::kNone, .record = "COMBINEDCARDITEMCOLLECTIONWNDINFO", .infoMessage = 34},
    {.id = 84, .width = 280, .height = 120, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .instance = I::kNewEachCall},
    {.id = 85, .placement = Placement::kNone, .untracked = true},
    {.id = 86, .width = 375, .height = 260, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .record = "EMOTIONWNDINFO", .infoMessage = 34, .member = true},
    {.id = 87, .width = 246, .height = 330, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 400, .yAdd = -60, .record = "EMOTIONLISTWNDINFO", .infoMessage = 34, .member = true},
    {.id = 88, .width = 280, .height = 160, .placement = Placement::kNone, .record = "PETINFOWNDINFO", .infoMessage = 34, .member = true},
    {.id = 90, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = 34},
    {.id = 91, .width = 196, .height = 256, .px = X::kCentreWindow, .py = Y::kCentreWindow, .member = true},
    {.id = 93, .width = 600, .height = 400, .px = X::kCentred640, .xv = 33, .py = Y::kCentred480, .yv = 40, .untracked = true},
    {.id = 94, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = 34},
    {.id = 95, .width = 385, .height = 98, .placement = Placement::kNone},
    {.id = 99, .width = 200, .height = 200, .placement = Placement::kNone, .record = "ITEMIDENTIFYWNDINFO", .infoMessage = 34},
    {.id = 100, .placement = Placement::kNone},
    {.id = 101, .placement = Placement::kNone},
    {.id = 103, .placement = Placement::kNone},
    {.id = 104, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 105, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 106, .placement = Placement::kNone},
    {.id = 107, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = 109, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 110, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 111, .width = 280, .height = 150, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300, .yAdd = -60, .untracked = true},
    {.id = 112, .placement = Placement::kNone},
    {.id = 113, .width = 280, .height = 180, .placement = Placement::kNone, .record = "HOMUNINFOWNDINFO", .infoMessage = 34, .member = true},
    {.id = 114, .width = 280, .height = 120, .placement = Placement::kNone, .record = "SKILLLISTWNDINFO", .infoMessage = 34, .whenOpen = O::kShowWithKind, .variant = 0, .member = true},
    {.id = 115, .width = 220, .height = 170, .placement = Placement::kRandom},
    {.id = 116, .placement = Placement::kNone},
    {.id = 119, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 125, .width = 280, .height = 180, .placement = Placement::kNone, .record = "MERINFOWNDINFO", .infoMessage = 34, .member = true},
    {.id = 126, .width = 280, .height = 120, .placement = Placement::kNone, .record = "SKILLLISTWNDINFO", .infoMessage = 34, .whenOpen = O::kShowWithKind, .variant = 1, .member = true},
    {.id = 128, .width = 184, .height = 105, .placement = Placement::kNone},
    {.id = 129, .placement = Placement::kNone},
    {.id = 131, .width = 300, .height = 95, .placement = Placement::kNone, .instance = I::kSubChat},
    {.id = 132, .width = 280, .height = 200, .px = X::kCentred640, .xv = 400, .py = Y::kScaled, .yv = 200},
    {.id = 133, .placement = Placement::kNone, .member = true},
    {.id = 134, .width = 280, .height = 220, .xv = 0, .yv = 120, .record = "QUESTWNDINFO", .infoMessage = 34, .member = true},
    {.id = 135, .width = 350, .height = 375, .placement = Placement::kNone, .member = true},
    {.id = 137, .width = 200, .height = 150, .placement = Placement::kMemorial, .xv = 0, .yv = 310},
    {.id = 138, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 139, .width = 280, .height = 167, .placement = Placement::kNone, .variant = 1},
    {.id = 140, .width = kScreen, .height = kScreen, .xv = 0, .yv = 0, .toTop = true},
    {.id = 143, .placement = Placement::kNone},
    {.id = 146, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_0", .infoMessage = 34, .variant = 0},
    {.id = 147, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_1", .infoMessage = 34, .variant = 1},
    {.id = 148, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_2", .infoMessage = 34, .variant = 2},
    {.id = 149, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_3", .infoMessage = 34, .variant = 3},
    {.id = 150, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_4", .infoMessage = 34, .variant = 4},
    {.id = 151, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_5", .infoMessage = 34, .variant = 5},
    {.id = 152, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREWNDINFO_6", .infoMessage = 34, .variant = 6},
    {.id = 153, .width = 140, .height = 145, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "ITEMSTOREFINDWNDINFO", .infoMessage = 34},
    {.id = 155, .width = 280, .height = 143, .px = X::kCentred640, .xv = 185, .py = Y::kScaled, .yv = 300},
    {.id = 156, .placement = Placement::kScript, .member = true},
    {.id = 157, .width = 350, .height = 350, .placement = Placement::kNone, .record = "BATTLEFIELDWNDINFO", .infoMessage = 34},
    {.id = 159, .placement = Placement::kScript, .record = "QUICKSLOTWNDINFO", .infoMessage = 34, .member = true, .untracked = true},
    {.id = 160, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSHOPWNDINFO", .infoMessage = 34, .member = true},
    {.id = 161, .width = 280, .height = 120, .placement = Placement::kNone, .record = "ITEMSELLWNDINFO", .infoMessage = 34, .member = true},
    {.id = 163, .placement = Placement::kNone, .record = "EXCHANGEACCEPTWNDINFO", .infoMessage = 34},
    {.id = 164, .placement = Placement::kNone},
    {.id = 168, .placement = Placement::kNone},
    {.id = 169, .width = 550, .height = 350, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200, .record = "SEEKPARTYLISTWNDINFO", .infoMessage = 34},
    {.id = 170, .placement = Placement::kNone},
    {.id = 173, .width = 320, .height = 199, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 200},
    {.id = 174, .width = 330, .height = 249, .placement = Placement::kNone, .record = "BUYINGSTOREMAKEWNDINFO", .infoMessage = 34, .variant = 1, .member = true},
    {.id = 175, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREMIRRORITEMWNDINFO", .infoMessage = 34, .variant = 1, .member = true},
    {.id = 176, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMMYSHOPWNDINFO", .infoMessage = 34, .variant = 1, .member = true},
    {.id = 177, .width = 350, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMSHOPWNDINFO", .infoMessage = 34, .variant = 1, .member = true},
    {.id = 178, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREITEMSELLWNDINFO", .infoMessage = 34, .variant = 1, .member = true},
    {.id = 179, .width = 280, .height = 120, .placement = Placement::kNone, .record = "BUYINGSTOREMIRRORSELLLISTWNDINFO", .infoMessage = 34, .variant = 2, .member = true},
    {.id = 181, .placement = Placement::kScript},
    {.id = 182, .placement = Placement::kScript, .untracked = true},
    {.id = 184, .width = 640, .height = 540, .px = X::kCentred640, .xv = 0, .py = Y::kScaled, .yv = 30, .record = "ZCASHWNDINFO", .infoMessage = 34, .member = true, .snap = true},
    {.id = 186, .width = 280, .height = 311, .px = X::kCentred640, .xv = 180, .py = Y::kCentred480, .yv = 80, .untracked = true},
    {.id = 187, .width = 197, .height = 138, .px = X::kFromRight, .xv = 197, .py = Y::kFromBottom, .yv = 138, .instance = I::kRefusedWhileOpen, .untracked = true},
    {.id = 190, .width = 51, .height = 51, .px = X::kFromRight, .xv = 187, .yv = 16, .record = "ZCASHCALLWNDINFO", .infoMessage = 34, .untracked = true},
    {.id = 196, .placement = Placement::kNone},
    // The panel state (1 while the replay stream records, else 0) is given as the variant.
    {.id = 198, .width = 194, .height = 34, .px = X::kCentred640, .xv = 259, .py = Y::kCentred480, .yv = 230, .record = "REPLAYRECCONTROLWNDINFO", .infoMessage = 34, .instance = I::kRefusedWhileOpen, .untracked = true},
    {.id = 199, .width = 540, .height = 365, .placement = Placement::kRandom, .variant = 0},
    {.id = 200, .width = 540, .height = 365, .placement = Placement::kRandom, .variant = 1},
    {.id = 209, .placement = Placement::kNone},
    {.id = 210, .placement = Placement::kNone},
    {.id = 211, .width = 100, .height = 100, .placement = Placement::kNone},
    {.id = 227, .width = 1, .height = 1, .px = X::kHalf, .py = Y::kHalf, .member = true, .untracked = true},
    {.id = 262, .width = 43, .height = 43, .px = X::kFromRight, .xv = 234, .yv = 16, .untracked = true},
    {.id = 263, .width = 309, .height = 416, .px = X::kCentred640, .xv = 100, .py = Y::kScaled, .yv = 100, .member = true, .untracked = true},
    {.id = 264, .width = 300, .height = 400, .px = X::kCentred640, .xv = 120, .py = Y::kScaled, .yv = 120, .member = true, .untracked = true},
    {.id = 265, .width = 300, .height = 400, .px = X::kCentred640, .xv = 120, .py = Y::kScaled, .yv = 120, .member = true, .untracked = true},
    {.id = 291, .width = 30, .height = 40, .placement = Placement::kNone, .whenOpen = O::kShowToTop},
    {.id = 308, .width = 280, .height = 120, .px = X::kCentred640, .xv = 200, .py = Y::kScaled, .yv = 300},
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
  static const std::vector<WindowEffect> effects = {{11, 21}};
  return effects;
}

const std::vector<WindowEffect>& OpenMakesEffects() {
  static const std::vector<WindowEffect> effects = {{41, 42}, {174, 175}};
  return effects;
}

const std::vector<WindowEffect>& CloseClosesEffects() {
  static const std::vector<WindowEffect> effects = {
      {263, 262}, {34, 53}, {34, 68}, {59, 60}, {59, 61}, {59, 62}, {59, 63}, {59, 64}, {59, 65}, {59, 66},
  };
  return effects;
}
