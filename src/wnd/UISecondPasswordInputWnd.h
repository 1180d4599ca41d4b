#pragma once
// The account's second password at character selection (window 199; window 200 is its edit form): a
// 4-digit PIN typed on a keypad whose digits the server's seed assigns to ten places and whose buttons
// move to new places after every digit. What is typed are the places of the seeded layout, never the
// digits shown. OK (or next, in its place) walks the stages of the storage keypad, and the window sends
// its request straight to the character server: enter (0x08B8; the edit form 0x08BC), change (0x08BE;
// the edit form sets a new one, 0x08BA) or the fourth button's request (0x08C3). After a request every
// button stays disabled until the window is closed.
#include <cstdint>
#include <string>

#include "wnd/UIStorePasswordInputWnd.h"

class UIBitmapButton;

class UISecondPasswordInputWnd : public UIStorePasswordInputWnd {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 365;
  static constexpr int kDigits = 4;
  enum : int { kIdNextButton = 203, kIdFourth = 404 };
  enum : int {
    kReqEnter = 0x08B8,
    kReqEditEnter = 0x08BC,
    kReqFourth = 0x08C3,
    kReqEditNew = 0x08BA,
    kReqChange = 0x08BE,
  };
  // The window kinds: the input window (199) and the edit window (200).
  enum : int { kKindInput = 0, kKindEdit = 1 };

  UISecondPasswordInputWnd();

  void OnCreate(int, int) override {}
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Lays the keypad out from the server's seed: the digit order, the buttons, the labels.
  void BuildKeypad(std::uint32_t seed);
  void SetWindowKind(int kind) { m_kind = kind; }
  // Moves the ten digit buttons to new places (a generator seeded by the millisecond clock).
  void ShuffleKeypadPositions();
  // The place of the seeded layout that shows digit d (-1 for none).
  int ButtonPlace(int digit) const;
  // Disables the digit, reset and big buttons (after a request).
  void DisableButtons();

  const std::uint8_t* DigitOrder() const { return m_digitOrder; }
  // The digit button created at a place of the seeded layout.
  UIBitmapButton* DigitButtonAt(int place) const { return m_digitButtons[place]; }
  UIBitmapButton* OkButton() const { return m_okButton; }
  UIBitmapButton* NextButton() const { return m_nextButton; }
  UIBitmapButton* ChangeButton2() const { return m_changeButton; }
  UIBitmapButton* FourthButton() const { return m_unusedButton; }
  int WindowKind() const { return m_kind; }

  static void Register();

 private:
  void OnButton(int id);
  void OnDigit(int digit);
  void OnOk();
  void OnFourth();
  // OK shown and next hidden, or the other way.
  void ShowOk(bool ok);
  // Sends a request of the account id and one or two 4-character texts, then disables the buttons.
  void SendRequest(int id, const std::string& first, const std::string* second);
  // A failed length: the box, then the stage again with the texts it names cleared.
  void WrongLength(int stage, bool clearAll);

  int m_maxDigits = kDigits;
  int m_kind = kKindInput;
  std::uint8_t m_digitOrder[10] = {};
  UIBitmapButton* m_digitButtons[10] = {};
  UIBitmapButton* m_resetButton = nullptr;
  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_changeButton = nullptr;
  UIBitmapButton* m_unusedButton = nullptr;
  UIBitmapButton* m_nextButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
};
