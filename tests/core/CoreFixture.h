#pragma once
// What a test of the application core needs: headless ports that record, the doubles of the links to
// the layers above, a trace catcher, an 800 x 600 display mode, and fresh globals.
#include "core/CommandLine.h"
#include "core/ConfigMgr.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Process.h"
#include "platform/api/Registry.h"
#include "platform/api/Shell.h"
#include "platform/api/Window.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/platform/RecordingProcessPort.h"
#include "support/platform/RecordingShellPort.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"

struct CoreFixture {
  CoreFixture() {
    ResetMainWindowGlobals();
    g_modeController = CModeController();
    CommandLineAccount = CommandLineAccountRecord();
    ReplayPlayback = false;
    FirstLoginSubState = 0;
    CConfigMgr::DestroyInstance();
    device.mode.width = 800;
    device.mode.height = 600;
  }
  ~CoreFixture() {
    CConfigMgr::DestroyInstance();
    ResetMainWindowGlobals();
    g_modeController = CModeController();
  }
  CoreFixture(const CoreFixture&) = delete;
  CoreFixture& operator=(const CoreFixture&) = delete;

  plat::ScopedHeadlessWindow window;
  plat::ScopedMessageBoxRecorder boxes;
  plat::ScopedMemoryRegistry registry;
  plat::ScopedRecordingDevice device;
  plat::ScopedRecordingProcessPort process;
  plat::ScopedRecordingShellPort shell;
  RecordingWindowMgrLink windows;
  FakeUiLink ui;
  FakeClientStateLink state;
  TraceCatcher trace;
  ScopedValue<int> service{ServiceType, 0};
  ScopedValue<int> server{ServerType, 0};
};
