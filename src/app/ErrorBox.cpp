#include "app/ErrorBox.h"

#include "platform/api/MessageBox.h"

int ShowErrorBox(const char* text, unsigned flags) {
  // The full-screen flip and the owner window are added by the display and window code.
  return plat::MessageBoxPort().Show("Error", text ? text : "", flags, true);
}
