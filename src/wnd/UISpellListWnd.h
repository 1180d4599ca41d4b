#pragma once
// The spell list (99): the skills a skill lets the player pick from, by icon and name. OK answers with
// the chosen skill: mode message 164 for list kind 0, 257 with the kind for the others; cancel answers
// 0 the same way; either closes the list.
#include <cstdint>
#include <vector>

#include "wnd/UIItemIdentifyWnd.h"

class UISpellListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kMsgKind = 27;   // the list kind (16 bits)
  static constexpr int kMsgSkill = 31;  // a skill id
  static constexpr int kModeSpell = 164;
  static constexpr int kModeSpellOfKind = 257;

  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  const std::vector<std::int32_t>& SkillIds() const { return m_skillIds; }
  std::int16_t Kind() const { return m_kind; }

  static void Register();

 protected:
  void Answer(int button) override;
  void AddEntry(std::int64_t v1, std::int64_t v2) override;
  void RestoreState(const std::uint8_t* data, std::uint32_t length) override;

 private:
  std::vector<std::int32_t> m_skillIds;
  std::int16_t m_kind = 0;
};
