#pragma once
// What build of the program this is: its version and its build type, as the build system gives them.

// "0.1.0"
const char* ProgramVersion();
// "RelWithDebInfo", "Debug" and the like.
const char* ProgramBuildType();
