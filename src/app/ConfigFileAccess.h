#pragma once
// How the configuration and script readers reach files: one narrow place, so that the client
// information, the message table and the Lua bridge read through the same file layer.
#include <string>
#include <vector>

// Reads the whole file `name` (backslash path). With diskOnly the archives are not searched.
bool ConfigReadFile(const std::string& name, bool diskOnly, std::vector<char>& out);
// Whether the file exists (archives and disk, or disk only).
bool ConfigFileExists(const std::string& name, bool diskOnly);
