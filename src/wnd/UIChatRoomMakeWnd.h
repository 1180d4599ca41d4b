#pragma once
// The chat room maker (window 27): the room's title, its password, public or private, the member limit
// and the room kind, each limit and kind chosen from a drop-down list (window 26). OK checks the title
// (not empty, no forbidden word, plain ASCII for service type 1) and, for a private room, the password
// (at least 4 bytes); a refusal shows a box and sends nothing. Accepted values go to the current mode as
// a chat-room record with mode message 43, and the window closes.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIRadioBtn;
class UIStaticText;

class UIChatRoomMakeWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 120;
  static constexpr int kTitleMaxBytes = 36;
  static constexpr int kPasswordMaxBytes = 8;
  static constexpr std::size_t kPasswordMinBytes = 4;
  // The drop-down buttons: member limits, room kinds.
  enum : int { kIdLimitList = 213, kIdKindList = 214 };
  enum : int { kModeMakeRoom = 43, kModeChangeRoom = 44 };
  // The refusal texts of OK, in the order they are checked.
  enum : int {
    kTextNoTitle = 13,
    kTextFilteredTitle = 14,
    kTextNotAscii = 190,
    kTextNoPassword = 15,
    kTextShortPassword = 16,
  };

  UIChatRoomMakeWnd();
  ~UIChatRoomMakeWnd() override;
  UIChatRoomMakeWnd(const UIChatRoomMakeWnd&) = delete;
  UIChatRoomMakeWnd& operator=(const UIChatRoomMakeWnd&) = delete;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The refusal text of a title and password for a room (0 when they pass).
  static int CheckRoom(const std::string& title, const std::string& password, bool isPublic);
  // After the manager filed the maker or the settings window: under the status that forbids chat
  // rooms the maker (window 27) is deleted.
  static void AfterMake(UIWindow* window, int id);

  const std::string& Title() const { return m_title; }
  UIEditCtrl* TitleEdit() const { return m_titleEdit; }
  UIEditCtrl* PasswordEdit() const { return m_passwordEdit; }
  UIRadioBtn* PublicRadio(int index) const {
    return index == 0 || index == 1 ? m_publicRadios[index] : nullptr;
  }
  UIStaticText* LimitText() const { return m_limitText; }
  UIStaticText* KindText() const { return m_kindText; }
  UIBitmapButton* CloseButton() const { return m_closeButton; }
  int Privacy() const { return m_privacy; }
  int UserLimit() const { return m_userLimit; }
  int RoomKind() const { return m_roomKind; }

  static void Register();

 protected:
  // The window id it answers as, its title text and the mode message OK sends.
  UIChatRoomMakeWnd(int windowId, int titleText, int modeMessage);
  // Checks the typed values and sends them; closes the window when they went out.
  void Confirm();
  void Close();
  // Makes the radio button of an index the chosen one.
  void ChooseRadio(int index);

  UIEditCtrl* m_titleEdit = nullptr;
  UIEditCtrl* m_passwordEdit = nullptr;
  UIRadioBtn* m_publicRadios[2] = {};
  UIStaticText* m_limitText = nullptr;
  UIBitmapButton* m_okButton = nullptr;
  int m_privacy = 0;
  int m_userLimit = 20;
  std::vector<std::string> m_limitTexts;

 private:
  // Opens the drop-down list of limits (0) or kinds (1) under its label.
  void OpenList(int list);
  // A row of the open list was chosen.
  void TakeChoice(std::int64_t row);

  int m_windowId;
  int m_modeMessage;
  std::string m_title;
  UIStaticText* m_kindText = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  int m_openList = 0;
  int m_roomKind = 0;
  std::vector<std::string> m_kindTexts;
  std::vector<std::int32_t> m_limitValues;
  std::vector<std::int32_t> m_kindValues;
};
