#pragma once
// The player's skill, rename, rebirth and memorial dungeon windows registered with the window factory
// under their ids (37 the skill list, 128 the rename window, 129 the rebirth menu, 137 the memorial
// dungeon).
// The application registers them at start-up; tools and tests that make these windows do the same.
void RegisterSkillWindows();
void UnregisterSkillWindows();
