#pragma once
// The game windows of this folder registered with the window factory under their ids (13 sound
// settings, 22-24 the NPC shop, 28 chat room, 36 shortcut bar, 41-45 the vending stalls, 57 graphics
// settings, 72 alliance prompt, 77 monster information, 84 trap text prompt, 88 pet, 93 notice, 113
// homunculus, 125 mercenary, 155 Esc menu, 156 hot keys, 159 quick slots, 160 and 161 the item
// exchange, 174-179 the buying stores, 182 menu-button strip), and the whisper windows through the
// window manager's whisper hooks. The application registers them at start-up; tools and tests that make these
// windows do the same.
void RegisterIngameWindows();
void UnregisterIngameWindows();
