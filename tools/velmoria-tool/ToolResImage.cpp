#include "ToolCommands.h"

bool DescribeImageResource(const std::string&, const std::vector<unsigned char>&, std::string&) { return false; }
