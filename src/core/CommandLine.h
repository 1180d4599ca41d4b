#pragma once
// The command line that the launcher passes: "id:" and "pw:" with the account, an edition token that
// chooses the archives and the client-information file, "/account:" naming another client-information
// file, and "Replay" for replay playback. Every rule is a substring search over the whole line, so the
// program joins its arguments with single blanks before parsing.
#include <cstddef>
#include <string>

#include "core/CoreGlobals.h"

// The command-line account, used once by the first login.
struct CommandLineAccountRecord {
  char account[64] = {};
  char password[64] = {};
  bool pending = false;
};
extern CommandLineAccountRecord CommandLineAccount;

// ReplayPlayback and FirstLoginSubState, which the command line sets: CoreGlobals.h.

struct EditionChoice {
  bool present = false;           // one of the edition tokens is in the line
  const char* archive = nullptr;  // opened after "data.qrf", or none
  const char* clientInfo = "clientinfo.xml";
  int forcedServerType = -1;  // -1: none
};

struct ParsedCommandLine {
  bool hasId = false;
  bool hasPassword = false;
  char account[64] = {};
  char password[64] = {};
  bool replay = false;
  EditionChoice edition;
  bool hasAccountFile = false;
  char accountFile[64] = {};  // the "/account:" file name
  ~ParsedCommandLine();       // wipes the password copy
};

// The edition tokens in the order they are searched for.
extern const char* const kEditionTokens[19];

// Copies the text after `key` up to the first stop character (or the end) into out, cut to size - 1
// bytes. Answers false when the key is not in the line (out is then empty).
bool ExtractAfter(const std::string& line, const char* key, const char* stops, char* out, std::size_t size);

EditionChoice ChooseEdition(const std::string& line);
void ParseCommandLine(const std::string& line, ParsedCommandLine& out);

// The first login sub-state from the replay flag, the service type and the server type.
int ComputeFirstLoginSubState(bool replay, int serviceType, int serverType);

// Overwrites memory that held a secret so that it does not stay readable.
void WipeSecret(void* data, std::size_t size);
