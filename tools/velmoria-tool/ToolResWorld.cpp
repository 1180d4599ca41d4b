#include "ToolCommands.h"

bool DescribeWorldResource(const std::string&, const std::vector<unsigned char>&, std::string&) { return false; }
