#pragma once
// The small system windows of the game registered with the window factory under their ids: 7 loading,
// 9 tooltip box, 14 minimap zoom, 19 restart, 21 and 49 level-up icons, 38 tip of the day, 48 quit,
// 53 party settings, 55 skill name, 58 item notice, 101 graffiti text, 103 chat-ban list, 112 command
// list, 116 automatic reply and 143 quest notice. The wait window (6), the popup menu (18), the notice
// confirmation (20) and the e-mail address window serve the login road too and register with its
// windows (LoginRoadWindows.h). The application registers them at start-up; tools and tests that make
// these windows do the same.
void RegisterSystemWindows();
void UnregisterSystemWindows();
