#pragma once
// The skill description box (window 46): a bordered box without a title bar whose text describes one
// skill (its name, its SP cost when the character has it, and the script's description), with a close
// button in its upper right corner. Message 61 (skill id, two values, hide-close flag) shows a skill;
// the same skill again keeps the text where it was scrolled. The box fits its height to the text.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UITextViewer;

class UISkillDescribeWnd : public UIFrameWnd {
 public:
  enum : int { kMsgShowSkill = 61 };
  static constexpr int kLineHeight = 18;
  static constexpr int kNoSkill = -1;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool GetScreenBoxInfo() override { return true; }
  void DrawScreenBoxes() override {}

  int ShownSkill() const { return shownSkill_; }
  const std::string& Title() const { return title_; }
  const std::string& NameLine() const { return nameLine_; }
  const std::string& IconPath() const { return iconPath_; }
  UITextViewer* Viewer() const { return viewer_; }
  UIBitmapButton* CloseButton() const { return close_; }

  static void Register();

 private:
  std::int64_t ShowSkill(int skillId, std::int64_t v2, std::int64_t v3, std::int64_t v4);

  UIBitmapButton* close_ = nullptr;
  UITextViewer* viewer_ = nullptr;
  std::string title_;
  std::string nameLine_;
  std::string iconPath_;
  int shownSkill_ = kNoSkill;
};
