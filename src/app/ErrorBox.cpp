#include "app/ErrorBox.h"

#include <string>

#include "app/AppServices.h"
#include "app/MainWindow.h"
#include "platform/api/MessageBox.h"

int ShowErrorBox(const char* text, unsigned flags) {
  AppServices().FlipToGdiSurface();
  return plat::MessageBoxPort().Show("Error", text ? text : "", flags, g_mainWindow.window != 0);
}

int ShowErrorNumber(int number) {
  std::string text = std::to_string(number) + "\n";
  return ShowErrorBox(text.c_str(), plat::kMbOk);
}
