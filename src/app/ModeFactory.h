#pragma once
// The modes of the program by type, for the mode controller.
class CMode;

// Makes the mode of a type: 0 the login mode, 1 the game mode; null for any other type.
CMode* CreateModeOfType(int modeType);
