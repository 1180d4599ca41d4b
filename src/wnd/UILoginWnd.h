#pragma once
// The login window (window id 3): the account name and password form of the login road. It hands the
// typed texts to the current mode (messages 10007, 10008, then 10000), remembers the account name in
// the registry ("ID", "CHECKSAVE", "BITWISE" under the program's key; the password never), and offers
// the account registration page, the intro movie, the replay files and the way out of the program.
// 280 x 120; its bitmaps lie under "유저인터페이스\login_interface\".
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIPasswordEditCtrl;

class UILoginWnd : public UIFrameWnd {
 public:
  enum : int {
    kIdConnect = 171,
    kIdExit = 206,
    kIdRequest = 252,
    kIdIntro = 270,
    kIdSaveCheck = 198,
    kIdReplay = 385,
  };
  // The login mode asks for the cancel button over the exit button (the account-server lists exist).
  // Both edits take at most this many bytes.
  static constexpr int kEditMaxBytes = 16;
  // A name or password shorter than this is refused with message 18.
  static constexpr int kMinLoginBytes = 4;
  // "ID" is written as this many bytes; byte 50 is always 0.
  static constexpr int kIdValueBytes = 51;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Reads "CHECKSAVE" and "ID" and fills the account edit when the name is remembered.
  void LoadSavedAccount();
  // Writes "ID" (the account, or zeros when it is not remembered), "CHECKSAVE" and "BITWISE".
  void SaveAccount();

  UIEditCtrl* AccountEdit() const { return m_accountEdit; }
  UIPasswordEditCtrl* PasswordEdit() const { return m_passwordEdit; }
  UIBitmapButton* CancelButton() const { return m_cancelButton; }
  std::int32_t SaveAccountFlag() const { return m_saveAccount; }

  static void Register();

 private:
  void OnConnect();
  void OnExit();
  void OnAccountRequest();
  void OnReplay();

  UIEditCtrl* m_accountEdit = nullptr;
  UIPasswordEditCtrl* m_passwordEdit = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  UICheckBox* m_saveCheck = nullptr;
  std::int32_t m_saveAccount = 0;
};
