#pragma once
// Flat shapes drawn straight onto the screen: solid and textured rectangles, free quads and lines made
// of thin quads. Each takes a quad from the renderer's pool, fills its four vertices (top-left,
// top-right, bottom-left, bottom-right) in screen pixels and files it with the renderer; the shapes are
// drawn with the screen-space lists at the end of the frame.
#include <cstdint>

class CTexture;
class CSceneRenderer;
struct RenderQuad;

// Fills a quad's four vertices (top-left, top-right, bottom-left, bottom-right) at the corner positions
// given in that order, with one depth, rhw and colour, and texture coordinates spanning (u0, v0) at the
// top left to (u1, v1) at the bottom right. Every screen quad is filled through it.
void SetQuadCorners(RenderQuad* q, const float xs[4], const float ys[4], float z, float rhw,
                    std::uint32_t colour, float u0, float v0, float u1, float v1);

// The texture untextured screen rectangles are drawn with (the texture manager's default texture);
// null draws them without a texture.
extern CTexture* ScreenDefaultTexture;

void DrawScreenRect(int x, int y, int width, int height, std::uint32_t colour);
void DrawScreenRectBlended(int x, int y, int width, int height, std::uint32_t colour);
void DrawScreenTexture(int x, int y, int width, int height, std::uint32_t colour, CTexture* texture);
void DrawScreenImage(float x, float y, float width, float height, std::uint32_t colour, CTexture* texture);
void DrawScreenQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                    CTexture* texture, std::uint32_t colour);
void DrawScreenLine(float x0, float y0, float x1, float y1, float halfWidth, CTexture* texture,
                    std::uint32_t colour);

struct Vector2 {
  float x = 0, y = 0;
  Vector2() = default;
  Vector2(float ax, float ay) : x(ax), y(ay) {}
  Vector2 Scaled(const Vector2& factor) const { return Vector2(x * factor.x, y * factor.y); }
  Vector2 operator+(const Vector2& o) const { return Vector2(x + o.x, y + o.y); }
  Vector2 operator-(const Vector2& o) const { return Vector2(x - o.x, y - o.y); }
  float Length() const;
  // Scales to unit length; a zero vector stays zero.
  void Normalize();
};

float DegreesToRadians(float degrees);
// acos of the cosine, or 2 pi minus it when the sine is negative.
float AngleFromCosine(float cosine, float sine);
