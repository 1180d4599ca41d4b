#include "app/BuildInfo.h"

#include <gtest/gtest.h>

#include <string>

TEST(BuildInfo, HasAVersion) { EXPECT_FALSE(std::string(BuildVersion()).empty()); }
