#pragma once
// The one-list chooser of the login road (window id 2): account servers, servers or the zones of a
// replay. The login mode names the result message and the registry value that remembers the chosen
// line (message 80), fills the list and asks for the remembered line (message 40); OK sends the mode
// the result message with the chosen line's index. 280 x 200.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIServerListBox;

class UISelectServerWnd : public UIFrameWnd {
 public:
  enum : int { kIdExit = 206, kIdReplay = 385 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // m_savedIndex: the registry value of that name, or the service type number when there is none.
  void LoadSavedIndex(const std::string& valueName);
  // The selected line's index, remembered in the registry value of that name.
  void SaveIndex(const std::string& valueName);

  UIServerListBox* List() const { return m_list; }
  UIBitmapButton* ExitButton() const { return m_exitButton; }
  std::int32_t SavedIndex() const { return m_savedIndex; }
  std::int32_t ResultMessage() const { return m_resultMessage; }

  static void Register();

 private:
  void OnOk();
  void OnExit();

  UIServerListBox* m_list = nullptr;
  UIBitmapButton* m_exitButton = nullptr;
  std::string m_registryValueName;
  std::int32_t m_savedIndex = 0;
  std::int32_t m_resultMessage = 0;
};
