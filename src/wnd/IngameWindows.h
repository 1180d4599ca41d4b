#pragma once
// The game windows of this folder registered with the window factory under their ids (28 chat room,
// 72 alliance prompt, 77 monster information, 84 trap text prompt, 88 pet, 93 notice, 113
// homunculus, 125 mercenary). The application registers them at start-up; tools and tests that make
// these windows do the same.
void RegisterIngameWindows();
void UnregisterIngameWindows();
