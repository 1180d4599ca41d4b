// `res info` summaries of the sprite, picture and 2D effect formats.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ToolCommands.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/EZeffectRes.h"
#include "res/EmblemRes.h"
#include "res/ImfRes.h"
#include "res/PaletteRes.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"

namespace {

std::string Format(const char* fmt, long long a = 0, long long b = 0, long long c = 0, long long d = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
  return buf;
}

unsigned Version16(const std::vector<unsigned char>& b) {
  return b.size() >= 4 ? b[2] | b[3] << 8 : 0;
}

// The boxes a loader shows become the error text.
std::string BoxTexts(const plat::RecordingMessageBoxPort& boxes) {
  std::string s;
  for (const auto& box : boxes.shown) s += (s.empty() ? "" : ": ") + box.text;
  return s.empty() ? "the file does not load" : s;
}

void DescribeAct(const std::string& name, const std::vector<unsigned char>& bytes, std::string& out) {
  plat::ScopedMessageBoxRecorder boxes;
  CActRes act;
  if (!act.LoadFromMemory(bytes.data(), bytes.size(), name, static_cast<const CSprRes*>(nullptr))) {
    out = "error: " + BoxTexts(boxes) + "\n";
    return;
  }
  long long frames = 0, layers = 0, events = 0;
  for (const auto& a : act.actions) {
    frames += static_cast<long long>(a.size());
    for (const auto& f : a) {
      layers += f.layerCount > 0 ? f.layerCount : 0;
      if (f.eventId >= 0) ++events;
    }
  }
  out = Format("action file, version 0x%04llx\n", Version16(bytes));
  out += Format("actions %lld, frames %lld, layers %lld, largest layer count %lld\n",
                static_cast<long long>(act.actions.size()), frames, layers, act.largestLayerCount);
  out += Format("events %lld, frames with an event %lld\n", static_cast<long long>(act.eventNames.size()),
                events);
  for (std::size_t i = 0; i < act.eventNames.size(); ++i) {
    out += Format("  event %lld: ", static_cast<long long>(i)) + act.eventNames[i] + "\n";
  }
  for (std::size_t i = 0; i < act.actions.size(); ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "  action %zu: %zu frames, delay %g\n", i, act.actions[i].size(),
                  static_cast<double>(act.GetDelay(static_cast<int>(i))));
    out += line;
  }
}

void DescribeSpr(const std::string& name, const std::vector<unsigned char>& bytes, std::string& out) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedSpriteHalving full(SpriteHalvingSwitches{});
  CSprRes spr;
  if (!spr.LoadFromMemory(bytes.data(), bytes.size(), name)) {
    out = "error: " + BoxTexts(boxes) + "\n";
    return;
  }
  out = Format("sprite image file, version 0x%04llx\n", Version16(bytes));
  out += Format("images %lld: palette images %lld, true-colour images %lld\n",
                static_cast<long long>(spr.images[0].size() + spr.images[1].size()),
                static_cast<long long>(spr.images[0].size()), static_cast<long long>(spr.images[1].size()));
  int n = 0;
  for (int kind = 0; kind < 2; ++kind) {
    for (const auto& img : spr.images[kind]) {
      out += Format("  image %lld: %lld x %lld", n++, img.width, img.height) +
             (kind ? " true colour\n"
                   : Format(" palette, %lld coded bytes\n", static_cast<long long>(img.coded.size())));
    }
  }
}

void DescribeBitmap(const std::string& name, const std::vector<unsigned char>& bytes, std::string& out) {
  plat::ScopedMessageBoxRecorder boxes;
  CBitmapRes bmp;
  if (!bmp.DecodeImage(name, bytes.data(), bytes.size(), false)) {
    out = "error: " + BoxTexts(boxes) + "\n";
    return;
  }
  const bool packed =
      bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 12, kPackedBitmapSignature);
  out = "bitmap (" + LowerExtension(name) + (packed ? ", packed variant" : "") + ")\n";
  out += Format("%lld x %lld, alpha flag %lld\n", bmp.width, bmp.height, bmp.alphaFlag);
}

void DescribeEmblem(const std::vector<unsigned char>& bytes, std::string& out) {
  CEmblemRes e;
  if (!e.LoadFromMemory(bytes.data(), bytes.size())) {
    out = "error: the emblem is larger than 8192 bytes\n";
    return;
  }
  out = Format("guild emblem, %lld bytes, image %lld x %lld\n", static_cast<long long>(bytes.size()),
               e.image.width, e.image.height);
}

void DescribeStr(const std::string& name, const std::vector<unsigned char>& bytes, std::string& out) {
  plat::ScopedMessageBoxRecorder boxes;
  CEZeffectRes str;
  if (!str.LoadFromMemory(bytes.data(), bytes.size(), name)) {
    out = "error: " + BoxTexts(boxes) + "\n";
    return;
  }
  out = Format("effect animation, version 0x%llx, values %lld and %lld, layers %lld\n",
               CEZeffectRes::kVersion, str.headerA, str.headerB, str.layerCount);
  for (int i = 0; i < str.layerCount; ++i) {
    const StrLayer& l = str.layers[i];
    out += Format("  layer %lld: textures %lld, keys %lld", i, l.textureCount, l.keyCount);
    if (l.textureCount > 0) out += ", first texture " + l.textureNames[0];
    out += "\n";
  }
}

void DescribeImf(const std::vector<unsigned char>& bytes, std::string& out) {
  CImfRes imf;
  if (!imf.LoadFromMemory(bytes.data(), bytes.size())) {
    out = "error: not an IMF file of version 1.01 or later\n";
    return;
  }
  out = Format("IMF file, layers %lld\n", imf.GetLayerCount());
  for (int l = 0; l < imf.GetLayerCount(); ++l) {
    out += Format("  layer %lld: actions %lld, longest action %lld frames\n", l, imf.GetActionCount(l),
                  imf.GetLongestFrameCount(l));
  }
}

void DescribePal(const std::vector<unsigned char>& bytes, std::string& out) {
  CPaletteRes pal;
  pal.LoadFromMemory(bytes.data(), bytes.size());
  int transparent = 0;
  for (std::uint32_t v : pal.converted) transparent += v == kPaletteTransparentValue;
  out = "palette, " + std::to_string(bytes.size()) + " bytes" +
        (bytes.size() < 1024 ? " (short: read as black)" : "") +
        Format(", transparent entries %lld\n", transparent);
}

}  // namespace

bool DescribeImageResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out) {
  const std::string ext = LowerExtension(name);
  if (ext == "act") {
    DescribeAct(name, bytes, out);
  } else if (ext == "spr") {
    DescribeSpr(name, bytes, out);
  } else if (ext == "pal") {
    DescribePal(bytes, out);
  } else if (ext == "bmp" || ext == "tga" || ext == "jpg") {
    DescribeBitmap(name, bytes, out);
  } else if (ext == "ebm") {
    DescribeEmblem(bytes, out);
  } else if (ext == "str") {
    DescribeStr(name, bytes, out);
  } else if (ext == "imf") {
    DescribeImf(bytes, out);
  } else {
    return false;
  }
  return true;
}
