#pragma once
// The population band of a server's user count as the interface names it (messages 825 to 829).
// The count is taken as 16 bits.
int GetPopulationBandMessage(int userCount);
const char* GetPopulationBandText(int userCount);
