#pragma once
// The drop-down list window (26): a borderless window holding the list of a drop-down (`UIComboBox`),
// which its opener fills (31), selects (40), names the window that receives the choice (83), sizes and
// places under its box. A chosen row comes back as message 39: to the drop-down control that opened the
// window (its secondary control) when there is one, with this window as sender; otherwise, and for every
// other message, to the list with the sender that came with it. Only the list shows: the window's own
// surface is the transparent colour key.
#include <cstdint>
#include <memory>

#include "ui/UIFrameWnd.h"

class UIComboBox;
class UIComboBoxDefWnd;

class UIComboBoxWnd : public UIFrameWnd {
 public:
  static constexpr std::uint32_t kTransparentKey = 0xFFFF00FF;

  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The drop-down control the choice goes back to (null is ignored). The control may go before this
  // window does (its own window closed): the choice then goes to the list, as without one.
  void SetSecondaryControl(UIComboBoxDefWnd* control);
  UIComboBox* List() const { return m_comboBox; }

  // Registers the window class for id 26.
  static void Register();

 private:
  UIComboBox* m_comboBox = nullptr;
  UIComboBoxDefWnd* m_owner = nullptr;
  std::shared_ptr<const bool> m_ownerAlive;
};
