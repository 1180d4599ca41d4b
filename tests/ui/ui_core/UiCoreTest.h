#pragma once
// What every test of the UI framework core starts from: the fixed-metric font (ASCII advances 6 and
// Hangul 12 at height 12), the Korean service's text settings, an 800 x 600 interface screen, a fake
// clock, no capture, no focus, no snapping windows, an empty resource cache; all put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/api/Clock.h"
#include "platform/api/Text.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/ui/UiFixture.h"
#include "ui/SnapMgr.h"
#include "ui/UiState.h"

class UiCoreTest : public ::testing::Test {
 protected:
  UiCoreTest()
      : service_(ServiceType, 0),
        language_(LanguageKind, 0),
        codePage_(ServiceCodePage, 949),
        multi_(MultiCodePageMode, 0),
        userLanguage_(UserLanguageId, 9) {}

  // The ARGB pixel of a surface with its alpha byte cleared (text pixels carry alpha 0).
  static std::uint32_t Rgb(const CDCBitmap* s, int x, int y) { return s->Pixel(x, y) & 0xFFFFFFu; }

  plat::ScopedFixedTextPort port_;
  plat::ScopedFakeClock clock_{1000};
  ScopedEmptyResources resources_;
  ScopedValue<int> service_, language_, codePage_, multi_, userLanguage_;
  UiFixture ui_;
};

// Two Hangul syllables in code page 949: 가 and 나, 다, 라.
#define HANGUL_GA "\xB0\xA1"
#define HANGUL_NA "\xB3\xAA"
#define HANGUL_DA "\xB4\xD9"
#define HANGUL_RA "\xB6\xF3"
