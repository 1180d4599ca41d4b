#pragma once
// The storage password keypad (window 115; also the account password keypad the login mode opens at
// character selection): the player clicks digits on a keypad whose buttons stand in a random order,
// one "*" per digit. OK checks the length (4 to 8 digits) and sends the password's number to the
// current mode as its message 189; the change button asks for the current password, then the new one
// twice; a first registration starts at the new password. The number of a password is its value plus
// 100000000 x its length, so leading zeros count, combined with the account server's key at character
// selection. The second-password windows derive from it and keep its texts, stages and rows.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"

class UIBitmapButton;

class UIStorePasswordInputWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 170;
  enum : int {
    kIdChange = 277,
    kIdDigit0 = 278,  // 278 + d types the digit d
    kIdReset = 288,
    kIdOkAlias = 289,
  };
  // Stages: the password, the current password before a change, the new one, the new one repeated.
  enum : int { kStageEnter = 0, kStageOld = 1, kStageNew = 2, kStageRepeat = 3 };
  static constexpr int kMaxDigits = 8;
  static constexpr int kMinDigits = 4;
  static constexpr int kModeMsgPassword = 189;

  UIStorePasswordInputWnd();
  ~UIStorePasswordInputWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Stage() const { return m_stage; }
  int CurrentRowY() const { return m_currentRowY; }
  // The typed texts: 0 the (current) password, 1 the new one, 2 the repeat.
  const std::string& Text(int index) const;
  UIBitmapButton* DigitButton(int digit) const { return m_keypad[digit]; }
  UIBitmapButton* ResetButton() const { return m_keypad[10]; }
  UIBitmapButton* ChangeButton() const { return m_changeButton; }

  // The number a password text stands for as the current flow sends it (see the class comment).
  static std::int32_t PasswordNumber(const std::string& text);

  static void Register();

 protected:
  // What the keypad reads of the flow that opened it: at character selection the account server's
  // keypad, in the game the storage's.
  static bool FirstTime();
  static void SetPasswordMode(std::int32_t mode);
  static std::int32_t PasswordMode();

  // The text the current stage types into.
  std::string& StageText();
  // Empties the three texts (their bytes wiped first) and the digit count and marks.
  void ClearEntry();
  // Makes a stage current: its row, the count and marks cleared.
  void EnterStage(int stage);
  // A modal box with a message text; false when the window went meanwhile.
  bool Box(int textNumber);
  // Draws the three labels and entry boxes at x, y (label 1012), greyed as the flags say; the second
  // password's drawing moves them.
  void DrawEntryBoxes(int x, const int labelY[3], const int boxY[3]);
  // The "*" marks of the typed texts at x on each text's row.
  void DrawMarks(int x);

  std::string m_password, m_newPassword, m_confirmPassword;
  int m_typedCount = 0;
  int m_starX = 0;
  int m_stage = kStageEnter;
  int m_currentRowY = 40;
  int m_row1Y = 40, m_row2Y = 80, m_row3Y = 119;
  bool m_isChanging = false;
  bool m_markMismatch = false;  // the repeat's frame marked after a mismatch, until the next digit
  LifeToken m_life;

 private:
  void OnButton(int id);
  void OnDigit(int digit);
  void OnOk();
  void OnCancel();
  // Moves the ten digit buttons to ten random cells (the reset button keeps its cell).
  void ShuffleStorageKeypad();
  // Sends the numbers of two texts (the second may be empty: 0) and deletes the window.
  void Send(const std::string& first, const std::string& second);

  UIBitmapButton* m_keypad[11] = {};
  UIBitmapButton* m_changeButton = nullptr;
};
