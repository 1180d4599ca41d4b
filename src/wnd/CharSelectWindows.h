#pragma once
// The character selection (5) and creation (4) windows registered with the window factory under their
// ids. The application registers them at start-up; tools and tests that make these windows do the
// same.
void RegisterCharSelectWindows();
void UnregisterCharSelectWindows();
