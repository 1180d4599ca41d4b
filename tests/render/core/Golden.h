#pragma once
// Golden traces: the recording device's lines compared with a file under golden/. Setting
// VELMORIA_UPDATE_GOLDEN=1 rewrites the files instead (review the diff before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  std::string path = VELMORIA_SOURCE_DIR;  // built in steps: GCC 12 warns falsely on a chain of +
  path += "/tests/render/core/golden/";
  path += name;
  path += ".txt";
  if (std::getenv("VELMORIA_UPDATE_GOLDEN")) {
    std::ofstream out(path);
    for (const std::string& l : lines) out << l << "\n";
    return;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in.good()) << "missing golden trace " << path;
  std::vector<std::string> expected;
  for (std::string l; std::getline(in, l);) expected.push_back(l);
  const std::size_t n = std::max(expected.size(), lines.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string want = i < expected.size() ? expected[i] : "<end>";
    const std::string got = i < lines.size() ? lines[i] : "<end>";
    ASSERT_EQ(got, want) << name << " differs at line " << i + 1;
  }
}
