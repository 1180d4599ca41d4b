#pragma once
// The NPC dialogue windows (16 dialogue, 17 menu, 39 warp list, 56 number input, 100 text input), the
// accept prompts (32 trade request, 35 party, 70 guild, 104 marriage, 105 and 110 adoption, 109
// friend, 119 star place, 138 bind on equip, 163 merge), the trade window (31) and the choice lists
// (73 identify, 74 card, 90 pet egg, 94 crafting, 99 spell, 95 cart) registered with the window
// factory under their ids. The NPC shop's buy-or-sell choice (25) is registered apart
// (UIChooseSellBuyWnd::Register). The application registers them at start-up; tests that make these
// windows do the same.
void RegisterDialogWindows();
void UnregisterDialogWindows();
// The ids RegisterDialogWindows registers.
const int* DialogWindowIds(int& count);
