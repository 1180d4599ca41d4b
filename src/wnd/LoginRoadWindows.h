#pragma once
// The windows of the login road and the replay bars, registered with the window factory under their
// ids (2 server selection, 3 login, 6 wait, 20 notice confirmation, 186 replay files, 187 playback bar,
// 198 recording bar), the popup menu (18) and the e-mail address window, and the message box as the
// window manager's box. The application registers them at start-up; tools and tests that make these
// windows do the same.
void RegisterLoginRoadWindows();
// Every registration above removed.
void UnregisterLoginRoadWindows();
