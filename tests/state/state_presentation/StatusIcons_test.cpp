// The status icon look-up: the script first, then the group's own table, the element icons of the
// riding jobs 4046 to 4049.
#include <gtest/gtest.h>

#include <string>

#include "PresentationFixture.h"

namespace {

std::string Icon(CClientState& state, int id, int group) {
  const char* icon = state.GetStatusIconFileName(id, group);
  return icon ? icon : "(none)";
}

}  // namespace

TEST(StatusIcons, BuiltInTable) {
  PresentationFixture f;
  EXPECT_EQ(CClientState::StatusIconCount(0), 48u);
  EXPECT_EQ(CClientState::StatusIconCount(1), 238u);  // 239 ids less status 351, whose icon is not known
  EXPECT_EQ(CClientState::StatusIconCount(2), 22u);
  EXPECT_EQ(CClientState::StatusIconCount(3), 29u);
  EXPECT_EQ(CClientState::StatusIconCount(4), 0u);
  const struct {
    int id, group;
    const char* icon;  // UTF-8
  } cases[] = {
      {8, 0, "effect\\콰그마이어.tga"},
      {248, 0, "effect\\gogi.tga"},  // inside a range
      {637, 0, "effect\\NORECOVER.TGA"},
      {664, 0, "effect\\rwcscroll.tga"},
      {0, 1, "effect\\프로보크.tga"},
      {225, 1, "effect\\글로리아.tga"},
      {670, 1, "effect\\소형생명수.tga"},
      {351, 1, "(none)"},
      {54, 2, "effect\\케미컬프로텍션[웨폰].tga"},
      {650, 2, "effect\\ELDICASTES.TGA"},
      {658, 3, "effect\\PHIDEMON.tga"},
      {90, 1, "(none)"},  // group 0 lists 90, group 1 does not
      {8, 3, "(none)"},
      {9999, 1, "(none)"},
      {-1, 0, "(none)"},
      {90, 4, "(none)"},
      {90, -1, "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Icon(f.state, c.id, c.group), K(c.icon)) << c.id << " in " << c.group;
}

TEST(StatusIcons, ElementIconsByRidingJob) {
  PresentationFixture f;
  const struct {
    int group, id;
    const char* element;
    const char* own;
  } entries[] = {
      {0, 90, "effect\\i_p_FIRE.tga", "effect\\프레임런쳐.tga"},
      {1, 91, "effect\\i_p_WATER.tga", "effect\\프로스트웨폰.tga"},
      {1, 92, "effect\\i_p_WIND.tga", "effect\\라이트닝로더.tga"},
      {2, 93, "effect\\i_p_EARTH.tga", "effect\\사이즈믹웨폰.tga"},
      {3, 17, "effect\\i_p_SAINT.tga", "effect\\아스페르시오.tga"},
      {3, 64, "effect\\i_p_SAINT.tga", "effect\\아스페르시오.tga"},
  };
  for (int job : {4045, 4046, 4049, 4050, 0}) {
    f.state.m_job = job;
    const bool element = job >= 4046 && job <= 4049;
    for (const auto& e : entries)
      EXPECT_EQ(Icon(f.state, e.id, e.group), K(element ? e.element : e.own))
          << "job " << job << " status " << e.id;
    EXPECT_EQ(Icon(f.state, 12, 3), K("effect\\민첩성증가.tga")) << "other entries do not change";
  }
}

TEST(StatusIcons, ScriptAnswerComesFirst) {
  // The script knows the even ids (of any group) and answers nil for the others.
  PresentationFixture f(R"(
    function GetEFSTImgFileName(id, group)
      if id % 2 == 0 then return "effect\\script_" .. id .. "_" .. group .. ".tga" end
      return nil
    end
  )");
  ASSERT_TRUE(f.scriptOk);
  EXPECT_EQ(Icon(f.state, 90, 0), "effect\\script_90_0.tga") << "replaces the table's file";
  EXPECT_EQ(Icon(f.state, 4, 7), "effect\\script_4_7.tga") << "asked before the group is checked";
  EXPECT_EQ(Icon(f.state, 91, 1), K("effect\\프로스트웨폰.tga")) << "nil: the table";
  EXPECT_EQ(Icon(f.state, 93, 1), "(none)");
  PresentationFixture empty(R"(function GetEFSTImgFileName(id, group) return "" end)");
  EXPECT_EQ(Icon(empty.state, 90, 0), K("effect\\프레임런쳐.tga")) << "an empty answer: the table";
  PresentationFixture failing(R"(function GetEFSTImgFileName(id, group) error("broken") end)");
  EXPECT_EQ(Icon(failing.state, 90, 0), K("effect\\프레임런쳐.tga"));
}
