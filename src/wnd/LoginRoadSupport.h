#pragma once
// What the windows of the login road share: their buttons built from interface bitmaps, the current
// mode's message slot, the button click sound, the modal message box with the road's caption, the
// program's registry key, and message texts formatted into a line of a fixed size.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/LoginModeMessages.h"
#include "core/Mode.h"
#include "core/TextTemplate.h"
#include "platform/api/Registry.h"
#include "wnd/GameWindowSupport.h"

class UIBitmapButton;
class UIWindow;
class UIWindowMgr;

namespace loginroad {

// Messages of the message table the road's windows use.
enum : int {
  kTextQuitQuestion = 17,
  kTextShortLogin = 18,
  kTextRequestTip = 314,
  kTextRegisterQuestion = 662,
  kTextReplayTip = 3074,
  kTextCaption = 3574,
};

// The login mode's sub-state of the zone choice before a replay.
constexpr int kZoneChoiceSubState = 30;

// Where the road's windows park a control they hide; the grey of their list boxes' items; the variant
// of the button bar under the server and character-making windows; the replay bars' interface folder;
// the registry root of the program's key.
constexpr int kOffScreen = -100;
constexpr int kListGrey = 240;
constexpr int kButtonBarVariant = 2;
constexpr const char* kReplayFolder = "replay_interface\\";
constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;

// A button under the interface folder: base + ".bmp" normal, base + "_a.bmp" hover and base + "_b.bmp"
// pressed ("login_interface\\btn_exit"); sized to its largest bitmap, placed and added to the parent.
UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, const std::string& base, int id, int x,
                          int y);
// The same with the replay bars' scheme: base + "a.bmp" normal and hover, base + "b.bmp" pressed.
UIBitmapButton* AddReplayBarButton(UIWindow* parent, UIBitmapButton* button, const std::string& base, int id,
                                   int x, int y);

// The current mode's message slot (0 while no mode runs) and the button click, shared with the other
// windows.
using gamewnd::PlayButtonSound;
using gamewnd::SendToMode;
// The login mode's sub-state (-1 outside the login mode).
int LoginSubState();
// The window manager.
UIWindowMgr* Mgr();
// The modal message box of the road (caption 3574, 280 x 120); answers its button.
int RunBox(const char* text, int kind, bool defaultYes, bool replaceText = false);
int RunBox(int textNumber, int kind, bool defaultYes, bool replaceText = false);

// The replay button of the login and server windows: binds the replay stream to the manager, hands it
// the account id and the character's sex, sends the mode 10026 and queues the window for destruction.
void StartReplayChoice(UIWindow* window);

// The program's registry key (HKEY_LOCAL_MACHINE).
const char* ProgramKey();

// A message text formatted with the declared arguments (FormatDataTemplate: a text with other
// conversions stands as it is), cut between characters to at most maxBytes bytes.
std::string FormatLine(int textNumber, std::string_view declared, std::initializer_list<TemplateArg> args,
                       std::size_t maxBytes);
// A text field that may lack its terminator, as a string of at most size bytes: the same as the game
// windows'.
using gamewnd::FieldText;

}  // namespace loginroad
