#pragma once
// The GL programs of the OpenGL device. Every program runs one fragment shader source: the two texture
// stages, the colour key, the alpha test and the vertex fog of the fixed-function pipeline. The generic
// program reads the stage set-up from uniforms and so evaluates every operation it might need; a
// specialised program has the set-up built in as constants, so the compiler keeps only the work that
// set-up does. Specialised programs are made for a fragment state when it is first asked for; the
// common set-ups are made when the cache starts, so that no frame waits for them.
#include <cstdint>
#include <map>
#include <string>

namespace plat {

// One texture stage as the fragment shader sees it, reduced to what changes the result (operations
// and arguments that are not used are zero).
struct GlStageSetup {
  std::uint8_t colorOp = 1, colorArg1 = 0, colorArg2 = 0;
  std::uint8_t alphaOp = 1, alphaArg1 = 0, alphaArg2 = 0;
  std::uint8_t coord = 0;  // 1: the second coordinate set
  std::uint8_t keyed = 0;  // the colour key of the stage's texture is tested
  auto operator<=>(const GlStageSetup&) const = default;
};

struct GlFragmentState {
  GlStageSetup stage[2];
  std::uint8_t alphaFunc = 0;  // 0: no alpha test
  std::uint8_t fog = 0;
  auto operator<=>(const GlFragmentState&) const = default;
};

// Builds the reduced state from device state values (operations, arguments, coordinate indices, the
// colour-key switch per stage, the alpha-test switch and function, the fog switch).
GlFragmentState MakeFragmentState(const std::uint32_t* stage0, const std::uint32_t* stage1, bool keyed0,
                                  bool keyed1, bool alphaTest, std::uint32_t alphaFunc, bool fog);

struct GlProgram {
  unsigned id = 0;
  int uScreen = -1, uYSign = -1, uAlphaRef = -1, uFogColor = -1;
  // Generic program only: the set-up.
  int uColorOp = -1, uColorArg1 = -1, uColorArg2 = -1, uAlphaOp = -1, uAlphaArg1 = -1, uAlphaArg2 = -1,
      uCoord = -1, uKeyed = -1, uAlphaFunc = -1, uFog = -1;
  // The values last given to the uniforms that change with the device's states.
  int alphaRef = -1;
  std::uint32_t fogColour = 0xFFFFFFFFu;
  bool fogColourSet = false;
};

class GlProgramCache {
 public:
  // With the context current: compiles the generic program and the common specialised ones.
  bool Start(std::string& error);
  // With the context current: deletes every program.
  void Stop();
  bool Started() const { return vertexShader_ != 0; }
  // The screen size and y direction every program's vertex stage uses (set again on every program).
  void SetScreen(int width, int height, bool yDown);

  GlProgram& Generic() { return generic_; }
  // The specialised program of a state, compiled now when it is new (nullptr when it cannot be).
  GlProgram* Specialised(const GlFragmentState& state);
  std::size_t SpecialisedCount() const { return specialised_.size(); }

 private:
  bool Build(GlProgram& program, const GlFragmentState* state, std::string& error);
  void SetScreenOf(GlProgram& program);

  unsigned vertexShader_ = 0;
  GlProgram generic_;
  std::map<GlFragmentState, GlProgram> specialised_;
  float screen_[2] = {1, 1};
  float ySign_ = -1;
};

}  // namespace plat
