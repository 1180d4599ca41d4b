#pragma once
// The windows that show the player's own character registered with the window factory: the basic
// information (0), the equipment (10, and 139 for another player's), the status (11), the item
// description (12, 82 for a card taken out of one) with the card illustration (47), and the skill
// description (46). The application registers them at start-up; tests that make them do the same.
void RegisterCharInfoWindows();
void UnregisterCharInfoWindows();
