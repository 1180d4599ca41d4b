#pragma once
// The game windows of this folder registered with the window factory under their ids (28 chat room,
// 36 shortcut bar, 72 alliance prompt, 77 monster information, 84 trap text prompt, 88 pet, 93 notice,
// 113 homunculus, 125 mercenary, 156 hot keys, 159 quick slots). The application registers them at
// start-up; tools and tests that make these windows do the same.
void RegisterIngameWindows();
void UnregisterIngameWindows();
