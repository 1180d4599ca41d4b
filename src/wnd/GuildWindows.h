#pragma once
// The guild window's classes: the seven pages (windows 60 to 66) and the two reason prompts (75, 76).
void RegisterGuildWindows();
void UnregisterGuildWindows();
