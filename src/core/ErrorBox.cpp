#include "core/ErrorBox.h"

#include "core/MainWindow.h"
#include "platform/api/MessageBox.h"
#include "render/DisplayDevice.h"

namespace {
CErrorBox g_errorBox;
}

int CErrorBox::Show(const char* text, unsigned flags) {
  FlipToGdiSurface();
  return plat::MessageBoxPort().Show("Error", text ? text : "", flags, g_mainWindow.window != 0);
}

void InstallErrorBox() {
  SetErrorSink(&g_errorBox);
}
void RemoveErrorBox() {
  SetErrorSink(nullptr);
}
