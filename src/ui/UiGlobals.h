#pragma once
// The UI framework's mutable state and the reset that puts it back to its start (ResetUiGlobals): the
// interface's screen size (640 x 480), the mouse capture and the keyboard focus (UiState.h), and the
// snapping windows (SnapMgr.h). The window manager is a singleton with its own CreateInstance and
// DestroyInstance, and the window classes registered by id go with ClearWindowClasses (WindowFactory.h);
// the reset leaves both alone.

void ResetUiGlobals();
