#pragma once
// How the configuration and script readers reach files: through CFile and the file store, so that
// archives, loose files and their order apply to them as to every other data file.
#include <string>
#include <vector>

// Reads the whole file. `normalise` puts the name under the data root; `diskOnly` skips the archives.
bool ConfigReadFile(const std::string& name, bool normalise, bool diskOnly, std::vector<char>& out);
// Whether the file exists: FileExists (normalised) or the file store's literal look-up.
bool ConfigFileExists(const std::string& name, bool normalise, bool diskOnly);
