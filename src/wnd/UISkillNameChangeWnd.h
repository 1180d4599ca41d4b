#pragma once
// The skill name prompt (window 55): message 68 hands it a skill id, whose name it shows and puts into
// its edit line, focused and selected. OK (or Enter) sends game mode message 98 with the skill id and
// the text typed, unless no skill was given or the text is empty, and closes the window in any case.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

class UISkillNameChangeWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 48;
  static constexpr int kMsgSkill = 68;
  static constexpr int kModeRenameSkill = 98;
  static constexpr int kMaxBytes = 29;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return m_edit; }
  int SkillId() const { return m_skillId; }
  const std::string& SkillName() const { return m_skillName; }

  static void Register();

 private:
  UIEditCtrl* m_edit = nullptr;
  int m_skillId = -1;
  std::string m_skillName;
};
