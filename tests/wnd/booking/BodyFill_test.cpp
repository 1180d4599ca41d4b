// The party booking windows fill their body with the skin's colour chip from under the title bar down
// to the button bar, with no row of the world showing between the body and the bar.
#include <gtest/gtest.h>

#include "BookingTest.h"
#include "core/WindowIds.h"
#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

namespace {

class BookingBodyFillTest : public BookingTest {};

TEST_F(BookingBodyFillTest, TheBodyReachesTheButtonBar) {
  const struct {
    int id;
    const char* name;
  } windowsToDraw[] = {{kSeekPartyListWnd, "search list"},
                       {kSeekPartyWnd, "recruitment"},
                       {kJobListWnd, "job list"},
                       {kSeekPartyMBWnd, "job selection"}};
  for (const auto& w : windowsToDraw) {
    SCOPED_TRACE(w.name);
    UIWindow* window = windows->MakeWindow(w.id);
    ASSERT_NE(window, nullptr);
    window->Invalidate();
    window->UpdateSurface();
    ASSERT_NE(window->Surface(), nullptr);
    const std::uint32_t body = ColorChipArgb(2, 2) & 0xFFFFFFu;
    // The left column, where no control sits: the first body row under the title bar and the last one
    // above the 21-pixel button bar.
    EXPECT_EQ(window->Surface()->Pixel(1, 17) & 0xFFFFFFu, body);
    EXPECT_EQ(window->Surface()->Pixel(1, window->Height() - 22) & 0xFFFFFFu, body);
    windows->DestroyAllWindows();
    windows->ProcessMouse();
  }
}

}  // namespace
