#pragma once
// The chat windows registered with the window factory under their ids: 1 the chat window, 131 the
// detached chat windows, 132 the chat filter window and 133 the chat window's switch box. The application
// registers them at start-up; tools and tests that make these windows do the same.
void RegisterChatWindows();
void UnregisterChatWindows();
