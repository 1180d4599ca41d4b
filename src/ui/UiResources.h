#pragma once
// Interface bitmaps: names under the interface folder "유저인터페이스\" (code page 949), resolved to
// the selected skin's or the language's copy and loaded through the resource cache. A bitmap is asked
// for again at every use: the cache may give up resources that stay unused, and a change of skin
// unloads every bitmap.
#include <string>

class CBitmapRes;

// The interface folder followed by the name ("basic_interface\\titlebar_left.bmp").
std::string UiPath(const std::string& name);
// The bitmap of an interface path (or any bitmap name), or null when it does not load.
CBitmapRes* LoadUiBitmap(const std::string& path);
