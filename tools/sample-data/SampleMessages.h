#pragma once
// The sample data's message table: an English text for every message number the client asks for
// (data/MessageNumbers.h), written as "msgStringTable.txt" for the services that read the table from a
// file. The texts are the sample data's own: short sentences that say what each message is about.
#include <string>

namespace sampledata {

// The file: one "#"-terminated field per message number from 0 up to the highest one with a text;
// numbers without a text hold "NO MSG", as the client's empty slots do.
std::string SampleMessageTable();

}  // namespace sampledata
