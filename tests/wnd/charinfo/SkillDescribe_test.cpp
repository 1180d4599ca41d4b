// The skill description box: a skill shown once (the same skill again changes nothing), its SP cost
// when the character has the skill, the text of a failing script, the hidden close button, and the
// transparent corners.
#include <string>

#include "CharInfoTest.h"
#include "render/DCBitmap.h"
#include "state/SkillEntry.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "wnd/UISkillDescribeWnd.h"

namespace {

class SkillDescribeTest : public CharInfoTest {
 protected:
  SkillDescribeTest() { StartLoop(); }
  ~SkillDescribeTest() override { g_clientState.m_playerSkills.clear(); }
  UISkillDescribeWnd* Box() { return Make<UISkillDescribeWnd>(kSkillDescribeWnd); }
};

TEST_F(SkillDescribeTest, ASkillIsShownOnceWithItsCostAndTheScriptsText) {
  SkillEntry heal;
  heal.valid = 1;
  heal.skillId = 28;
  heal.level = 3;
  heal.spCost = 19;
  g_clientState.m_playerSkills.push_back(heal);
  UISkillDescribeWnd* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ShownSkill(), UISkillDescribeWnd::kNoSkill);
  EXPECT_EQ(box->SendMsg(nullptr, UISkillDescribeWnd::kMsgShowSkill, 28, 0, 0, 0), 0);
  EXPECT_EQ(box->ShownSkill(), 28);
  EXPECT_NE(box->NameLine().find(" (Sp : 19)"), std::string::npos);
  // Without the data scripts the description says it knows no such skill.
  const std::string text = box->Viewer()->GetText();
  EXPECT_NE(text.find("Unknown Skill"), std::string::npos);
  EXPECT_EQ(box->Height(), box->Viewer()->GetCount() * UISkillDescribeWnd::kLineHeight + 10);
  EXPECT_EQ(box->CloseButton()->X(), box->Width() - 14);

  // The same skill again: nothing is filled again, but the close button follows the flag.
  box->Viewer()->AddItem("kept");
  EXPECT_EQ(box->SendMsg(nullptr, UISkillDescribeWnd::kMsgShowSkill, 28, 0, 0, 1), -1);
  EXPECT_NE(box->Viewer()->GetText().find("kept"), std::string::npos);
  EXPECT_EQ(box->CloseButton()->X(), -100);
  // Another skill, which the character lacks: no cost.
  box->SendMsg(nullptr, UISkillDescribeWnd::kMsgShowSkill, 29, 0, 0, 0);
  EXPECT_EQ(box->NameLine().find("Sp :"), std::string::npos);
  EXPECT_EQ(box->Viewer()->GetText().find("kept"), std::string::npos);
  // The close button closes the box.
  ClickOn(box->CloseButton());
  EXPECT_EQ(Mgr().GetWindow(kSkillDescribeWnd), nullptr);
}

TEST_F(SkillDescribeTest, TheCornersOutsideTheOutlineStayTransparent) {
  UISkillDescribeWnd* box = Box();
  ASSERT_NE(box, nullptr);
  box->SendMsg(nullptr, UISkillDescribeWnd::kMsgShowSkill, 5, 0, 0, 0);
  box->UpdateSurface();
  const CDCBitmap* surface = box->Surface();
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(surface->Pixels(), nullptr);
  const int w = surface->Width();
  EXPECT_EQ(surface->Pixels()[0] & 0xFFFFFFu, 0xFF00FFu) << "the upper left corner";
  EXPECT_NE(surface->Pixels()[1] & 0xFFFFFFu, 0xFF00FFu) << "the outline beside it";
  EXPECT_EQ(surface->Pixels()[static_cast<std::size_t>(w - 1)] & 0xFFFFFFu, 0xFF00FFu);
}

}  // namespace
