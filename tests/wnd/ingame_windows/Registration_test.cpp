#include <gtest/gtest.h>

#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"

// Leaving the game takes every in-game window class back: a class left behind would let a later login
// make a game window over state the game mode no longer keeps.
TEST(IngameWindowRegistration, UnregisterTakesBackEveryClassItRegistered) {
  constexpr int kIds = 400;  // above every window id
  ClearWindowClasses();
  RegisterIngameWindows();
  int registered = 0;
  for (int id = 0; id < kIds; ++id) registered += FindWindowClass(id) != nullptr;
  EXPECT_GT(registered, 50);
  UnregisterIngameWindows();
  for (int id = 0; id < kIds; ++id) EXPECT_EQ(FindWindowClass(id), nullptr) << "window id " << id;
  ClearWindowClasses();
}
