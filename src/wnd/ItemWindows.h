#pragma once
// The item-list windows registered with the window factory under their ids: 8 the inventory, 15 the
// amount window, 40 the cart, 184 the cash shop and 190 its call button. The application registers
// them at start-up; tools and tests that make these windows do the same.
void RegisterItemWindows();
void UnregisterItemWindows();
