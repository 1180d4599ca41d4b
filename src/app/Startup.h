#pragma once
// The program's entry: the start-up steps in their fixed order, the mode controller, and the
// shut-down in its fixed order. Every step is reported through Trace (--trace prints it).
#include <cstddef>
#include <string>

#include "app/AppGlobals.h"
#include "core/SetupRegistry.h"

// The result of a start-up step.
struct StartupResult {
  bool success = false;
  std::string message;
};

// Runs the whole program with the given command line and answers the exit code. The command line
// is wiped once parsed (it holds the password).
int WinMain(std::string commandLine, int showFlag);

// One row of the start-up chain of singletons.
struct SingletonRow {
  bool (*create)();
  void (*destroy)();
  const char* failure;      // the "ERROR" box text when create fails; null: its result is not checked
  bool (*init)();           // called right after create when set; a false answer shows initFailure
  const char* initFailure;  // and the chain goes on
};
// The chain of the program: CConfigMgr first, CTarvoSystemMgr last.
extern const SingletonRow kSingletonRows[];
extern const std::size_t kSingletonRowCount;

// Creates the rows in order; stops at the first checked failure, answering its box text.
StartupResult CreateSingletons(const SingletonRow* rows = kSingletonRows,
                               std::size_t count = kSingletonRowCount);
// Destroys the rows in the reverse order.
void DestroySingletons(const SingletonRow* rows = kSingletonRows, std::size_t count = kSingletonRowCount);

// Shut-down step 6: the sprite atlas, the texture manager, the cached fonts and the embedded faces,
// and the file formats' texture seam back to CPU textures.
void ReleaseAllTextures();

bool CheckLauncherUpdate(const std::string& launcher, const std::string& replacement);
bool InitDisplayDevice();
long LaunchProcess(const std::string& commandLine);

// The launcher, its waiting replacement and the box text when the program is started without an
// edition: the client information's, or the default edition's before it is read.
void GetLauncherNames(std::string& launcher, std::string& replacement, std::string& message);

// The timer resolution that step 12 chose, g_timerResolution: AppGlobals.h.
unsigned ChooseTimerResolution(unsigned minPeriod, unsigned maxPeriod);
