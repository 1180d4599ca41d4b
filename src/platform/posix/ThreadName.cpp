#include <pthread.h>

#include <cstring>

#include "platform/api/System.h"

namespace plat {

void SetCurrentThreadName(const char* name) {
  char shortName[16] = {};  // the kernel keeps 15 characters
  std::strncpy(shortName, name ? name : "", sizeof shortName - 1);
  pthread_setname_np(pthread_self(), shortName);
}

}  // namespace plat
