#pragma once
// The warp destination list (39) of a warp skill: the destinations the server offers, shown by their
// maps' names ("Random" and "cancel" by message texts 212 and 218); OK answers with the chosen
// destination as the server wrote it (mode message 74 with the skill id), cancel with "cancel"; either
// closes the list.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIListBox;
class UIStaticText;

class UIChooseWarpWnd : public UIFrameWnd {
 public:
  enum : int {
    kMsgAddDestination = 27,  // destination text
    kMsgSkillId = 59,
  };
  static constexpr int kModeAnswer = 74;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UIListBox* List() const { return m_listBox; }
  const std::vector<std::string>& Destinations() const { return m_destinations; }
  std::int32_t SkillId() const { return m_skillId; }
  // The row text of a destination.
  static std::string ShownName(const std::string& destination);

  static void Register();

 private:
  void Answer(int button);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);

  UIListBox* m_listBox = nullptr;
  UIStaticText* m_label = nullptr;
  std::int32_t m_skillId = 0;
  std::vector<std::string> m_destinations;
};
