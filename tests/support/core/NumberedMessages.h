#pragma once
// The message table as the tests fill it: the text "M<n>" for every message number n, some numbers
// taking a test's own texts instead (those a window formats values into, for one). The table keeps
// pointers to its texts, so every table made here stays for the whole run: texts handed out before a
// reload stay readable.
#include <map>
#include <string>

// Loads the table through the built-in table of service type 0: the caller sets the service type
// (and the multi-code-page mode) where the run's own are not those.
void LoadNumberedMessages(const std::map<int, std::string>& own = {});
