// The start-up and shut-down of the whole program over the test ports: the steps in order, each failing
// step made to fail at its port or through its subsystem's own seam, the singleton chain, the setup
// registry and the launcher update.
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/ClientInfo.h"
#include "core/ConfigMgr.h"
#include "core/CoreFixture.h"
#include "core/CrashReporter.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/TimeScheduler.h"
#include "data/SpriteDataInfoMgr.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/EffectMgr.h"
#include "encoders/GlbWriter.h"
#include "game/TarvoSystemMgr.h"
#include "game/mode/MapWeather.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/Crash.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Sockets.h"
#include "platform/api/Sound.h"
#include "platform/api/Text.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "replay/ReplayStream.h"
#include "res/FileStore.h"
#include "res/GrannyAnimCache.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "state/UIResourceMgr.h"
#include "support/TempWorkFolder.h"
#include "support/platform/InjectingSockets.h"
#include "support/platform/RecordingSoundPort.h"
#include "support/replay/VrfFixture.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/CooltimerMgr.h"
#include "world/MapPropertyMgr.h"
#include "writers/SpriteWriters.h"

namespace {

// The client information of the "1pel1" edition, held in its archive: the service type of America and
// an exit page, so that a test sees the file was read from there.
const char* const kEditionInfo =
    "<clientinfo><servicetype>america</servicetype><servertype>primary</servertype>"
    "<viewhomepage>http://exit.example/</viewhomepage><connection/></clientinfo>";

std::vector<std::uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// A whole run of the program in a fresh working folder, over the core fixture's recording ports, the
// sound recorder, the sockets with faults, the fixed-metric font, and a crash reporter that installs no
// signal handler (the program's path has no folder). What a run that ended early leaves behind (a failed
// step runs no shut-down step: the process exit frees it) is put back afterwards.
class StartupRun {
 public:
  StartupRun() {
    plat::SetExecutablePathForTests("velmoria");
    g_setupRegistry = SetupRegistryValues();
    ResetClientInfo();
    ResetMessageTable();
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
    // The archives of the edition: the main one holds a file and the sprites the login mode keeps loaded
    // (the cursor the modes draw, the shadow and the damage digits), the edition's a file and its client
    // information.
    CQPakWriter data;
    data.Add("data\\in-data.txt", BytesOf("d"));
    fixtures::ActFileDesc cursorAct;
    cursorAct.actions.resize(1, std::vector<fixtures::ActFrameDesc>(1));
    fixtures::SprFileDesc cursorSpr;
    for (const char* name : {"cursors", "shadow", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA"}) {
      data.Add(std::string("data\\sprite\\") + name + ".act", fixtures::WriteAct(cursorAct));
      data.Add(std::string("data\\sprite\\") + name + ".spr", fixtures::WriteSpr(cursorSpr));
    }
    data.WriteHostFile(dir.Host("data.qrf"));
    CQPakWriter edition;
    edition.Add("data\\in-sdata.txt", BytesOf("s"));
    edition.Add("data\\sclientinfo.xml", BytesOf(kEditionInfo));
    edition.WriteHostFile(dir.Host("sdata.qrf"));
    // The steps are traced with the server type they see.
    SetTraceCatcher([this](const std::string& line) {
      f.trace.lines.push_back(line);
      if (line.rfind("step ", 0) == 0) serverTypeAtStep.push_back(ServerType);
    });
  }
  ~StartupRun() {
    SetTraceCatcher(nullptr);
    DestroySingletons();
    if (g_renderer) DestroyRenderer(g_renderer);
    g_displayDevice.Destroy();
    ReleaseAllTextures();
    DestroySoundMgr();
    RemoveCrashReporter();
    GetLuaBridge().Close();
    if (g_mainWindow.window) plat::WindowPort().DestroyWindow(g_mainWindow.window);
    ResetMainWindowGlobals();
    ResetClientInfo();
    ResetMessageTable();
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
    g_setupRegistry = SetupRegistryValues();
    plat::SetExecutablePathForTests("");
  }
  StartupRun(const StartupRun&) = delete;
  StartupRun& operator=(const StartupRun&) = delete;

  int LastStep() const {
    int last = 0;
    for (const std::string& l : f.trace.lines)
      if (l.rfind("step ", 0) == 0) last = std::stoi(l.substr(5));
    return last;
  }

  CoreFixture f;
  TempWorkFolder dir;
  plat::ScopedSoundRecorder sound;
  plat::ScopedInjectingSockets sockets;
  plat::ScopedFixedTextPort text;
  std::vector<int> serverTypeAtStep;  // the server type when each step began
};

// A file of the working folder as text.
std::string ReadText(const std::string& gamePath) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(gamePath, bytes)) return "<none>";
  return std::string(bytes.begin(), bytes.end());
}

// The boxes shown, for failure messages.
std::string BoxTexts(const plat::RecordingMessageBoxPort& boxes) {
  std::string all;
  for (const auto& b : boxes.shown) all += "[" + b.title + ": " + b.text + "] ";
  return all;
}

}  // namespace

TEST(Startup, FullRunGoesThroughEveryStepInOrderAndShutsDownInOrder) {
  StartupRun run;
  run.dir.Write("a.mp3", "new a");
  run.dir.Write("B.MP3", "new b");
  run.dir.Write("BGM/a.mp3", "old a");  // a file of that name is replaced
  SetFrameLimit(3);
  EXPECT_EQ(WinMain("id:user pw:pass 1pel1", plat::kSwShow), 0);

  std::vector<std::string> expected;
  for (int i = 1; i <= 32; ++i) expected.push_back("step " + std::to_string(i));
  for (int i = 1; i <= 13; ++i) expected.push_back("down " + std::to_string(i));
  std::vector<std::string> seen;
  for (const std::string& l : run.f.trace.lines)
    if (l.rfind("step ", 0) == 0 || l.rfind("down ", 0) == 0) seen.push_back(l.substr(0, l.find(' ', 5)));
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(run.f.trace.Logged("mode 0 on login.rsw"));
  EXPECT_TRUE(run.f.trace.Logged("mode 0 exit after 3 presented frames"));

  EXPECT_STREQ(CommandLineAccount.account, "user");
  EXPECT_STREQ(CommandLineAccount.password, "pass");
  EXPECT_TRUE(CommandLineAccount.pending);
  // The edition forces server type 1 before its client information is read (step 7), whose own
  // server type then holds.
  ASSERT_EQ(run.serverTypeAtStep.size(), 32u);
  EXPECT_EQ(run.serverTypeAtStep[5], 0) << "before the edition's step";
  EXPECT_EQ(run.serverTypeAtStep[6], 1) << "the edition's forced server type";
  EXPECT_EQ(ServerType, 0);
  // Both archives are open and the client information came from the edition's.
  EXPECT_TRUE(FileExists("in-data.txt"));
  EXPECT_TRUE(FileExists("in-sdata.txt"));
  EXPECT_TRUE(run.f.trace.Logged("step 7 client information sclientinfo.xml"));
  EXPECT_EQ(ServiceType, 1);
  EXPECT_EQ(ClientInfo().exitWebPage, "http://exit.example/");
  EXPECT_EQ(run.f.shell.opened, std::vector<std::string>{"http://exit.example/"})
      << "opened as the window goes";
  // The music files went into BGM, replacing what was there; the folders were made.
  EXPECT_EQ(ReadText("BGM\\a.mp3"), "new a");
  EXPECT_EQ(ReadText("BGM\\B.MP3"), "new b");
  EXPECT_FALSE(plat::Exists("a.mp3"));
  EXPECT_FALSE(plat::Exists("B.MP3"));
  EXPECT_TRUE(plat::IsFolder("savedata"));
  EXPECT_TRUE(plat::IsFolder("Replay"));
  EXPECT_EQ(run.sockets.startCalls, 1);
  EXPECT_GE(run.sockets.stopCalls, 1) << "released at shut-down";

  EXPECT_EQ(run.f.device.presents, 3);
  EXPECT_FALSE(run.f.device.open);
  EXPECT_EQ(g_renderer, nullptr);
  EXPECT_EQ(g_mainWindow.window, 0u);
  EXPECT_EQ(GetSoundMgr(), nullptr);
  EXPECT_FALSE(CrashReporterInstalled());
  // Every singleton of the chain is gone again.
  EXPECT_EQ(GetConfigMgr(), nullptr);
  EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(CTimeScheduler::GetInstance(), nullptr);
  EXPECT_EQ(CUIResourceMgr::GetInstance(), nullptr);
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
  EXPECT_EQ(CTarvoSystemMgr::GetInstance(), nullptr);
  EXPECT_EQ(CEffectMgr::GetInstance(), nullptr);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance(), nullptr);
  EXPECT_EQ(CCooltimerMgr::GetInstance(), nullptr);
  EXPECT_EQ(CEntryQueueMgr::GetInstance(), nullptr);
  EXPECT_TRUE(run.f.boxes.shown.empty()) << BoxTexts(run.f.boxes);
  // The setup check wrote the setup program's fresh-install values instead of running anything: a
  // first run has sound.
  EXPECT_TRUE(run.f.registry.KeyExists(plat::RegRoot::kLocalMachine, kSetupMarkerKey));
  std::uint32_t soundMode = 0;
  EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SOUNDMODE", soundMode));
  EXPECT_EQ(soundMode, 1u);
  EXPECT_EQ(run.sound.CountCalls("OpenDigitalDriver"), 1) << "the sound manager opened the output";
  EXPECT_TRUE(run.f.process.launched.empty());
}

TEST(Startup, EachFailingStepShowsItsBoxAndEndsWithItsExitCode) {
  struct Row {
    const char* name;
    std::string line;
    void (*fail)(StartupRun&);
    void (*undo)();
    int step;
    const char* title;
    const char* text;
    int code;
  } rows[] = {
      // A reporter that is installed already cannot be installed again.
      {"crash reporter", "id:u pw:p 1vel1", [](StartupRun&) { ASSERT_TRUE(InstallCrashReporter(nullptr)); },
       nullptr, 1, "Error", "minidump install fail", 0},
      {"no id", "pw:p 1vel1", nullptr, nullptr, 4, "Error", "bad excute", 0},
      {"no password", "id:u 1vel1", nullptr, nullptr, 4, "Error", "bad excute", 0},
      {"no edition", "id:u pw:p", nullptr, nullptr, 5, "Error", "Please run Velmoria.exe", 0},
      // Sound on in the saved setup, and no output driver opens.
      {"sound", "id:u pw:p 1vel1",
       [](StartupRun& r) {
         r.f.registry.CreateKey(plat::RegRoot::kLocalMachine, kSetupMarkerKey);
         plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SOUNDMODE", 1);
         r.sound.failDriver = true;
       },
       nullptr, 14, "Error", "Audio System Init Failed", 0},
      {"window", "id:u pw:p 1vel1", [](StartupRun& r) { r.f.window.failCreate = true; }, nullptr, 17, "ERROR",
       "Window Creation Failed", 1},
      // A manager that exists already cannot be created again.
      {"first singleton", "id:u pw:p 1vel1", [](StartupRun&) { ASSERT_TRUE(CConfigMgr::CreateInstance()); },
       nullptr, 18, "ERROR", "CConfigMgr::CreateInstance()", 1},
      {"effect manager", "id:u pw:p 1vel1", [](StartupRun&) { ASSERT_TRUE(CEffectMgr::CreateInstance()); },
       [] { CEffectMgr::DestroyInstance(); }, 18, "ERROR", "CEffectMgr::CreateInstance()", 1},
      {"particle pools", "id:u pw:p 1vel1",
       [](StartupRun&) { ASSERT_TRUE(CEffectMemoryMgr::CreateInstance()); },
       [] { CEffectMemoryMgr::DestroyInstance(); }, 18, "ERROR", "CEffectMemoryMgr::CreateInstance()", 1},
      {"last singleton", "id:u pw:p 1vel1",
       [](StartupRun&) { ASSERT_TRUE(CTarvoSystemMgr::CreateInstance()); },
       [] { CTarvoSystemMgr::DestroyInstance(); }, 18, "ERROR", "CTarvoSystemMgr::CreateInstance()", 1},
      {"display", "id:u pw:p 1vel1", [](StartupRun& r) { r.f.device.failOpen = true; }, nullptr, 19, "Error",
       "Cannot init d3d OR qrf file has problem.", 1},
      // The socket library's own box.
      {"winsock", "id:u pw:p 1vel1", [](StartupRun& r) { r.sockets.failStart = true; }, nullptr, 21, "Error",
       "Failed to load Winsock library!", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    StartupRun run;
    run.dir.Write("clientinfo.xml", kEditionInfo);
    if (r.fail) r.fail(run);
    EXPECT_EQ(WinMain(r.line, plat::kSwShow), r.code);
    EXPECT_EQ(run.LastStep(), r.step);
    EXPECT_FALSE(run.f.trace.Logged("down "));
    EXPECT_FALSE(run.f.trace.Logged("mode "));
    ASSERT_EQ(run.f.boxes.shown.size(), 1u) << BoxTexts(run.f.boxes);
    EXPECT_EQ(run.f.boxes.shown[0].title, r.title);
    EXPECT_EQ(run.f.boxes.shown[0].text, r.text);
    if (r.step == 5) {
      EXPECT_EQ(GetFileStore().ArchiveCount(), 0u) << "no archive is opened without an edition";
    }
    if (r.undo) r.undo();
  }
}

TEST(Startup, SingletonRowsAreMadeInOrderAndDestroyedInReverse) {
  static std::vector<std::string> journal;
  static bool secondFails = false;
  journal.clear();
  secondFails = false;
  const SingletonRow rows[] = {
      {[] {
         journal.push_back("make a");
         return true;
       },
       [] { journal.push_back("drop a"); }, "A failed", nullptr, nullptr},
      {[] {
         journal.push_back("make b");
         return !secondFails;
       },
       [] { journal.push_back("drop b"); }, "B failed", nullptr, nullptr},
      // An unchecked row that fails does not stop the chain.
      {[] {
         journal.push_back("make c");
         return false;
       },
       [] { journal.push_back("drop c"); }, nullptr, nullptr, nullptr},
      {[] {
         journal.push_back("make d");
         return true;
       },
       [] { journal.push_back("drop d"); }, "D failed", nullptr, nullptr},
  };
  StartupResult made = CreateSingletons(rows, 4);
  EXPECT_TRUE(made.success);
  EXPECT_EQ(made.message, "good");
  DestroySingletons(rows, 4);
  EXPECT_EQ(journal, (std::vector<std::string>{"make a", "make b", "make c", "make d", "drop d", "drop c",
                                               "drop b", "drop a"}));
  // The first checked failure stops the chain with its text.
  journal.clear();
  secondFails = true;
  made = CreateSingletons(rows, 4);
  EXPECT_FALSE(made.success);
  EXPECT_EQ(made.message, "B failed");
  EXPECT_EQ(journal, (std::vector<std::string>{"make a", "make b"}));

  // The program's chain: CConfigMgr first (so destroyed last), CTarvoSystemMgr last.
  ASSERT_EQ(kSingletonRowCount, 12u);
  EXPECT_STREQ(kSingletonRows[0].failure, "CConfigMgr::CreateInstance()");
  EXPECT_STREQ(kSingletonRows[kSingletonRowCount - 1].failure, "CTarvoSystemMgr::CreateInstance()");
}

TEST(Startup, SpriteTableFailureIsReportedAndTheChainGoesOn) {
  CoreFixture f;
  f.service.Set(1);  // a service whose missing map information table shows no box
  // The program's chain with the sprite table's initialisation made to fail (only a shortage of memory
  // makes the real one fail).
  std::vector<SingletonRow> rows(kSingletonRows, kSingletonRows + kSingletonRowCount);
  auto sprite =
      std::find_if(rows.begin(), rows.end(), [](const SingletonRow& r) { return r.init != nullptr; });
  ASSERT_NE(sprite, rows.end());
  sprite->init = [] { return false; };
  StartupResult r = CreateSingletons(rows.data(), rows.size());
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.message, "good");
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].text, "CSpriteDataInfoMgr file Init");
  EXPECT_EQ(f.boxes.shown[0].title, "Error");
  EXPECT_FALSE(f.boxes.shown[0].owned);
  EXPECT_FALSE(CTarvoSystemMgr::CreateInstance()) << "the last row was made";
  DestroySingletons(rows.data(), rows.size());
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
}

// The guild flag's animation is in kind 5, slot 0 once the start-up has passed step 25, and the cache
// is released as the program ends.
TEST(Startup, GuildFlagAnimationIsLoadedAtStartUpAndReleasedAtExit) {
  StartupRun run;
  ASSERT_TRUE(
      run.dir.Write("data/model/3dmob/guildflag90_1.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())));
  GetGrannyAnimCache().Release();
  std::vector<bool> flagAtStep;
  SetTraceCatcher([&](const std::string& line) {
    run.f.trace.lines.push_back(line);
    if (line.rfind("step ", 0) == 0) flagAtStep.push_back(GetGrannyAnimCache().GetAnimation(5, 0) != nullptr);
  });
  SetFrameLimit(1);
  EXPECT_EQ(WinMain("id:user pw:pass 1pel1", plat::kSwShow), 0);
  ASSERT_EQ(flagAtStep.size(), 32u);
  EXPECT_FALSE(flagAtStep[24]) << "before step 25";
  EXPECT_TRUE(flagAtStep[25]) << "after step 25";
  EXPECT_FALSE(GetGrannyAnimCache().HasModelRecord()) << "released at exit";
  EXPECT_EQ(GetGrannyAnimCache().GetAnimation(5, 0), nullptr);
  EXPECT_FALSE(run.f.trace.Logged("stand-in: 3D-model runtime (animation cache, guild-flag model)"));
}

TEST(Startup, WeatherOfTheStartUpConfigurationReachesTheMapWeather) {
  StartupRun run;
  run.dir.Write("data/etcinfo.txt", "weather#Prontera.rsw#SNOW#weather#izlude.rsw#sakura#\n");
  g_mapWeather.weatherList.clear();
  SetFrameLimit(1);
  EXPECT_EQ(WinMain("id:user pw:pass 1pel1", plat::kSwShow), 0);
  EXPECT_EQ(g_mapWeather.weatherList, (std::vector<std::pair<std::string, std::string>>{
                                          {"prontera.rsw", "snow"}, {"izlude.rsw", "sakura"}}));
  g_mapWeather.weatherList.clear();
}

TEST(Startup, ReplaySkipsSocketsAndStartsInReplaySubState) {
  StartupRun run;
  run.dir.Write("clientinfo.xml", kEditionInfo);
  run.sockets.failStart = true;
  SetFrameLimit(1);
  EXPECT_EQ(WinMain("id:u pw:p 1vel1 MyReplayFile", plat::kSwShow), 0);
  EXPECT_EQ(run.sockets.startCalls, 0);
  EXPECT_TRUE(ReplayPlayback);
  // The login mode started in the replay's sub-state and set the global back for later logins.
  EXPECT_TRUE(run.f.trace.Logged("login sub-state 29 replay notice"));
  EXPECT_EQ(FirstLoginSubState, 3);
  EXPECT_TRUE(run.f.boxes.shown.empty()) << BoxTexts(run.f.boxes);
}

TEST(Startup, ARecordingOpenWhenTheRunEndsIsFinishedAndPlays) {
  StartupRun run;
  run.dir.Write("Replay/.keep", std::string());
  // Once the program has started, a recording begins and takes one packet; the run then ends without
  // anyone stopping it.
  CReplayStream& stream = GetReplayStream();
  bool started = false;
  SetTraceCatcher([&](const std::string& line) {
    run.f.trace.lines.push_back(line);
    if (started || line.rfind("step 32", 0) != 0) return;
    started = true;
    stream.SetHeaderInfo(1, 2 << 8, "Tester", "prontera", 0, 1, 2, 3, 0, 1, 0);
    if (!stream.OpenFile("Replay\\run.vrf", ReplayOpenMode::kRecord)) return;
    stream.SetState(ReplayState::kRecording);
    stream.WriteHeader(HeaderWrite::kStart);
    stream.MarkRecordStreamStart();
    stream.StartClocks();
    const std::vector<std::uint8_t> packet = vrf::Packet(0x0087, 12);
    stream.WriteRecord(12, packet.data(), RecordStamp::kElapsed, 0);
  });
  SetFrameLimit(3);
  EXPECT_EQ(WinMain("id:user pw:pass 1pel1", plat::kSwShow), 0);
  ASSERT_TRUE(started);
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(ReplayState::kIdle, stream.GetState());
  stream.ResetHeader();

  CReplayStream play;
  ASSERT_TRUE(play.OpenFile("Replay\\run.vrf", ReplayOpenMode::kPlay));
  // The packet, and the events of the windows made while the recording ran.
  EXPECT_GE(play.info.recordCount, 1u);
  play.SetState(ReplayState::kPlaying);
  play.SeekToRecords();
  play.clock = play.info.totalTime;
  std::vector<std::uint8_t> buffer(65536);
  std::uint16_t id = 0;
  std::uint32_t read = 0;
  do {
    ASSERT_TRUE(play.ReadNextRecord(buffer, id));
  } while (id == 0x08AE && ++read < play.info.recordCount);
  EXPECT_EQ(0x0087, id);
  play.SetState(ReplayState::kIdle);
}

TEST(Startup, SetupRegistryValuesAndDefaults) {
  CoreFixture f;
  EXPECT_FALSE(ReadSetupRegistry());
  f.registry.CreateKey(plat::RegRoot::kLocalMachine, kSetupMarkerKey);
  EXPECT_FALSE(ReadSetupRegistry());
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SHOWTIPSATSTARTUP", 7);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "ISVOODOO", 1);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SOUNDMODE", 2);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "TRILINEARFILTER", 1);
  ScopedValue<int> trilinearOption{TrilinearFilterOption, 0};
  std::uint8_t shortGuid[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  plat::RegSetBinary(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "GUIDDEVICE", shortGuid, 8);
  g_setupRegistry = SetupRegistryValues();
  ASSERT_TRUE(ReadSetupRegistry());
  EXPECT_EQ(g_setupRegistry.showTipsAtStartup, 1);
  EXPECT_EQ(IsVoodooFlag, 1);
  EXPECT_EQ(g_setupRegistry.soundMode, 2);
  EXPECT_EQ(g_setupRegistry.numSampleType, 2);
  EXPECT_EQ(g_setupRegistry.trilinearFilter, 1);
  EXPECT_EQ(TrilinearFilterOption, 1) << "the display device made next filters by it";
  EXPECT_EQ(g_setupRegistry.deviceGuid[0], 0);  // a value of the wrong size is not taken
  // The fresh-install values fill in what is missing and keep what the player chose.
  ASSERT_TRUE(WriteSetupDefaults());
  std::uint32_t v = 0;
  EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SOUNDMODE", v));
  EXPECT_EQ(v, 2u);
  EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "NUMSAMPLETYPE", v));
  EXPECT_EQ(v, 2u);
  EXPECT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "SHOWTIPSATSTARTUP", v));
  EXPECT_EQ(v, 7u);
  {
    // A registry that takes nothing: the defaults are not written, and the record gets them instead.
    struct Refusing : plat::ScopedMemoryRegistry {
      bool CreateKey(plat::RegRoot, const std::string&) override { return false; }
      bool SetValue(plat::RegRoot, const std::string&, const std::string&, const plat::RegValue&) override {
        return false;
      }
    } refusing;
    EXPECT_FALSE(WriteSetupDefaults());
    SetupRegistryValues values;
    ApplySetupDefaults(values);
    EXPECT_EQ(values.soundMode, 1);
    EXPECT_EQ(values.numSampleType, 2);
  }
  EXPECT_EQ(ChooseTimerResolution(0, 1000000), 1u);
  EXPECT_EQ(ChooseTimerResolution(1, 10), 1u);
  EXPECT_EQ(ChooseTimerResolution(5, 3), 3u);
  g_setupRegistry = SetupRegistryValues();
  IsVoodooFlag = 0;
}

TEST(Startup, LauncherUpdate) {
  struct Row {
    const char* name;
    bool replacementThere;
    int answer;
    bool renameFails;
    long started;
    bool ends;
  } rows[] = {
      {"nothing waiting", false, plat::kIdOk, false, 7, false},
      {"declined", true, plat::kIdCancel, false, 7, false},
      {"replaced and started", true, plat::kIdOk, false, 7, true},
      {"rename fails", true, plat::kIdOk, true, 7, false},
      {"replaced but not started", true, plat::kIdOk, false, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CoreFixture f;
    TempWorkFolder dir;
    if (r.renameFails) {
      dir.Write("Velmoria.exe/held", "a folder in the launcher's place: it cannot be replaced");
    } else {
      dir.Write("Velmoria.exe", "old launcher");
    }
    if (r.replacementThere) dir.Write("Zevoruz.exe", "new launcher");
    f.boxes.answer = r.answer;
    f.process.answer = r.started;
    EXPECT_EQ(CheckLauncherUpdate("Velmoria.exe", "Zevoruz.exe"), r.ends);
    if (r.replacementThere) {
      ASSERT_EQ(f.boxes.shown.size(), 1u);
      EXPECT_EQ(f.boxes.shown[0].title, "Alert");
      EXPECT_EQ(f.boxes.shown[0].text, "Velmoria.exe is changed. Press ok to restart");
      EXPECT_EQ(f.boxes.shown[0].flags, plat::kMbOkCancel | plat::kMbIconInfo);
    } else {
      EXPECT_TRUE(f.boxes.shown.empty());
    }
    const bool replaced = r.replacementThere && r.answer == plat::kIdOk && !r.renameFails;
    EXPECT_EQ(plat::Exists("Zevoruz.exe"), r.replacementThere && !replaced);
    if (!r.renameFails) {
      EXPECT_EQ(ReadText("Velmoria.exe"), replaced ? "new launcher" : "old launcher");
    }
    EXPECT_EQ(f.process.launched,
              replaced ? std::vector<std::string>{"Velmoria.exe"} : std::vector<std::string>{});
  }
  CoreFixture f;
  TempWorkFolder dir;
  f.service.Set(12);
  dir.Write("R.exe", "new");
  CheckLauncherUpdate(std::string(300, 'L'), "R.exe");
  ASSERT_EQ(f.boxes.shown.size(), 1u);
  EXPECT_EQ(f.boxes.shown[0].text.size(), 255u);  // bounded question
  EXPECT_EQ(f.boxes.shown[0].text.substr(0, 3), "LLL");
}
