#pragma once
// Diagnostic lines of the start-up and shut-down steps, the modes and the stand-ins of subsystems not
// built yet. `velmoria --trace` prints them on stderr; a test can catch them instead.
#include <functional>
#include <string>

void Trace(const std::string& line);
// Whether a trace line goes anywhere (to stderr or to a catcher): callers skip building lines nobody
// reads on their hot paths.
bool TraceOn();

// Says once per run, through Trace, that a subsystem not built yet answered through its stand-in:
// "stand-in: <what>".
void TraceStandIn(const char* what);

void SetTraceToStderr(bool on);
// Every line also goes to the catcher (tests); an empty function removes it. Forgets which stand-ins
// were reported, so a test sees them again.
void SetTraceCatcher(std::function<void(const std::string&)> catcher);
