#define GL_GLEXT_PROTOTYPES 1
#include "platform/gl/GlPrograms.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <string_view>
#include <vector>

#include "platform/api/Device3D.h"

namespace plat {

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
layout(location = 5) in uint aLayers;
uniform vec2 uScreen;
uniform float uYSign;  // -1: y is flipped here; +1: the clip control puts the origin at the top
out vec4 vDiffuse;
out vec4 vSpecular;
out float vFog;
out vec4 vUv0;  // the first coordinate set, then the layers of stage 0 and stage 1
out vec2 vUv1;
void main() {
  float w = (aPos.w > 0.0 && !isinf(aPos.w)) ? 1.0 / aPos.w : 1.0;
  vec2 ndc = vec2((aPos.x + 0.5) / uScreen.x * 2.0 - 1.0, uYSign * ((aPos.y + 0.5) / uScreen.y * 2.0 - 1.0));
  gl_Position = vec4(ndc, aPos.z * 2.0 - 1.0, 1.0) * w;
  vDiffuse = aDiffuse;
  vSpecular = aSpecular;
  vFog = aSpecular.a;
  vUv0 = vec4(aUv0, float(aLayers & 0xFFFFu), float(aLayers >> 16));
  vUv1 = aUv1;
}
)";

// The inputs and the operations both kinds of program share. Each stage samples its texture's layer of
// the array bound to it.
const char* const kFragmentCommon = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in float vFog;
in vec4 vUv0;  // the layers ride along: sampling rounds them to the nearest whole layer
in vec2 vUv1;
uniform sampler2DArray uTex0;
uniform sampler2DArray uTex1;
uniform sampler2DArray uKey0;
uniform sampler2DArray uKey1;
uniform int uAlphaRef;
uniform vec4 uFogColor;
out vec4 fragColour;

vec4 Arg(int a, vec4 tex, vec4 cur) {
  int sel = a & 15;
  vec4 v = sel == 0 ? vDiffuse : sel == 1 ? cur : sel == 2 ? tex : sel == 4 ? vSpecular : vec4(1.0);
  if ((a & 16) != 0) v = vec4(1.0) - v;
  if ((a & 32) != 0) v = vec4(v.a);
  return v;
}

vec4 Op(int op, vec4 a1, vec4 a2, vec4 tex, vec4 cur) {
  if (op == 2) return a1;
  if (op == 3) return a2;
  if (op == 4) return a1 * a2;
  if (op == 5) return a1 * a2 * 2.0;
  if (op == 6) return a1 * a2 * 4.0;
  if (op == 7) return a1 + a2;
  if (op == 8) return a1 + a2 - 0.5;
  if (op == 9) return (a1 + a2 - 0.5) * 2.0;
  if (op == 10) return a1 - a2;
  if (op == 11) return a1 + a2 - a1 * a2;
  if (op == 12) return mix(a2, a1, vDiffuse.a);
  if (op == 13) return mix(a2, a1, tex.a);
  if (op == 15) return a1 + a2 * (1.0 - tex.a);
  if (op == 16) return mix(a2, a1, cur.a);
  if (op == 18) return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
  if (op == 19) return vec4(a1.rgb * a2.rgb + a1.a, a1.a);
  return cur;
}

bool Passes(int func, int a, int ref) {
  if (func == 1) return false;
  if (func == 2) return a < ref;
  if (func == 3) return a == ref;
  if (func == 4) return a <= ref;
  if (func == 5) return a > ref;
  if (func == 6) return a != ref;
  if (func == 7) return a >= ref;
  return true;
}
)";

// The generic program: the set-up comes from uniforms and the stages run in a loop.
const char* const kGenericMain = R"(
uniform int uColorOp[2];
uniform int uColorArg1[2];
uniform int uColorArg2[2];
uniform int uAlphaOp[2];
uniform int uAlphaArg1[2];
uniform int uAlphaArg2[2];
uniform int uCoord[2];
uniform int uKeyed[2];
uniform int uAlphaFunc;  // 0: no alpha test
uniform int uFog;

void main() {
  vec2 uv[2] = vec2[2](vUv0.xy, vUv1);
  float layer[2] = float[2](vUv0.z, vUv0.w);
  vec4 cur = vDiffuse;
  for (int s = 0; s < 2; ++s) {
    if (uColorOp[s] == 1) break;
    vec3 at = vec3(uv[uCoord[s] == 1 ? 1 : 0], layer[s]);
    vec4 tex = s == 0 ? texture(uTex0, at) : texture(uTex1, at);
    if (uKeyed[s] != 0 && (s == 0 ? texture(uKey0, at).r : texture(uKey1, at).r) >= 0.5) discard;
    vec3 rgb = Op(uColorOp[s], Arg(uColorArg1[s], tex, cur), Arg(uColorArg2[s], tex, cur), tex, cur).rgb;
    float a = uAlphaOp[s] == 1 ? cur.a
                               : Op(uAlphaOp[s], Arg(uAlphaArg1[s], tex, cur), Arg(uAlphaArg2[s], tex, cur),
                                    tex, cur).a;
    cur = clamp(vec4(rgb, a), 0.0, 1.0);
  }
  if (uAlphaFunc != 0 && !Passes(uAlphaFunc, int(cur.a * 255.0 + 0.5), uAlphaRef)) discard;
  if (uFog != 0) cur.rgb = mix(uFogColor.rgb, cur.rgb, clamp(vFog, 0.0, 1.0));
  fragColour = cur;
}
)";

bool KnownOp(std::uint32_t op) {
  return op >= 1 && op <= 19 && op != 14 && op != 17;
}

// An argument reduced to what Arg() reads: the selector (3 for every one that reads as white) and the
// two modifier bits.
std::uint8_t ReduceArg(std::uint32_t a) {
  std::uint32_t sel = a & 15;
  if (sel != 0 && sel != 1 && sel != 2 && sel != 4) sel = 3;
  return static_cast<std::uint8_t>(sel | (a & 0x30));
}

// Which arguments an operation reads: 1 the first, 2 the second.
int ArgsRead(std::uint8_t op) {
  if (op == 2) return 1;
  if (op == 3) return 2;
  if (op == 0 || op == 1) return 0;  // 0 stands for every operation that leaves the current value
  return 3;
}

GlStageSetup ReduceStage(const std::uint32_t* st, bool keyed) {
  GlStageSetup s;
  s.colorOp = static_cast<std::uint8_t>(st[kTssColorOp] == kTopDisable ? 1
                                        : KnownOp(st[kTssColorOp])     ? st[kTssColorOp]
                                                                       : 0);
  if (s.colorOp == 1) return s;
  const int colorArgs = ArgsRead(s.colorOp);
  if (colorArgs & 1) s.colorArg1 = ReduceArg(st[kTssColorArg1]);
  if (colorArgs & 2) s.colorArg2 = ReduceArg(st[kTssColorArg2]);
  s.alphaOp = static_cast<std::uint8_t>(st[kTssAlphaOp] == kTopDisable ? 1
                                        : KnownOp(st[kTssAlphaOp])     ? st[kTssAlphaOp]
                                                                       : 0);
  const int alphaArgs = ArgsRead(s.alphaOp);
  if (alphaArgs & 1) s.alphaArg1 = ReduceArg(st[kTssAlphaArg1]);
  if (alphaArgs & 2) s.alphaArg2 = ReduceArg(st[kTssAlphaArg2]);
  s.coord = (st[kTssTexCoordIndex] & 7) == 1 ? 1 : 0;
  s.keyed = keyed ? 1 : 0;
  return s;
}

// A specialised program's main: the generic one's steps for this set-up only, written out without the
// loop and with the set-up as literals, so that the compiler folds every choice away and keeps only
// the work the set-up does (the same operations, so the results are the same).
std::string SpecialisedMain(const GlFragmentState& f) {
  auto n = [](int v) { return std::to_string(v); };
  std::string m = "void main() {\n  vec4 cur = vDiffuse;\n";
  for (int s = 0; s < 2 && f.stage[s].colorOp != 1; ++s) {
    const GlStageSetup& st = f.stage[s];
    const std::string tex = s ? "uTex1" : "uTex0", key = s ? "uKey1" : "uKey0";
    m += "  {\n    vec3 at = vec3(" + std::string(st.coord ? "vUv1" : "vUv0.xy") +
         (s ? ", vUv0.w);\n" : ", vUv0.z);\n");
    m += "    vec4 tex = texture(" + tex + ", at);\n";
    if (st.keyed) m += "    if (texture(" + key + ", at).r >= 0.5) discard;\n";
    m += "    vec3 rgb = Op(" + n(st.colorOp) + ", Arg(" + n(st.colorArg1) + ", tex, cur), Arg(" +
         n(st.colorArg2) + ", tex, cur), tex, cur).rgb;\n";
    m += st.alphaOp == 1 ? std::string("    float a = cur.a;\n")
                         : "    float a = Op(" + n(st.alphaOp) + ", Arg(" + n(st.alphaArg1) +
                               ", tex, cur), Arg(" + n(st.alphaArg2) + ", tex, cur), tex, cur).a;\n";
    m += "    cur = clamp(vec4(rgb, a), 0.0, 1.0);\n  }\n";
  }
  if (f.alphaFunc)
    m += "  if (!Passes(" + n(f.alphaFunc) + ", int(cur.a * 255.0 + 0.5), uAlphaRef)) discard;\n";
  if (f.fog) m += "  cur.rgb = mix(uFogColor.rgb, cur.rgb, clamp(vFog, 0.0, 1.0));\n";
  return m + "  fragColour = cur;\n}\n";
}

GLuint Compile(GLenum kind, const std::vector<const char*>& sources, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// A stage's state values as the device keeps them.
struct StageValues {
  std::uint32_t v[kStageStateCount] = {};
};
StageValues Stage(std::uint32_t colorOp, std::uint32_t arg1, std::uint32_t arg2, std::uint32_t alphaOp,
                  std::uint32_t alphaArg1, std::uint32_t alphaArg2, std::uint32_t coord) {
  StageValues s;
  s.v[kTssColorOp] = colorOp;
  s.v[kTssColorArg1] = arg1;
  s.v[kTssColorArg2] = arg2;
  s.v[kTssAlphaOp] = alphaOp;
  s.v[kTssAlphaArg1] = alphaArg1;
  s.v[kTssAlphaArg2] = alphaArg2;
  s.v[kTssTexCoordIndex] = coord;
  return s;
}

// The stage set-ups made when the cache starts: texture times diffuse (also with the complemented
// texture that a blend recipe leaves behind), the texture alone, the lightmap stage over it, the
// two-texture modulation, and the sixteen texture-stage blend recipes of the custom-blend primitives.
struct CommonSetup {
  StageValues s0, s1;
  bool keyable;  // also made with the colour key of stage 0 tested
};
std::vector<CommonSetup> CommonSetups() {
  const StageValues off = Stage(kTopDisable, kTaTexture, kTaCurrent, kTopDisable, kTaTexture, kTaCurrent, 1);
  const StageValues modulate =
      Stage(kTopModulate, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture, kTaDiffuse, 0);
  const StageValues select =
      Stage(kTopSelectArg1, kTaTexture, kTaDiffuse, kTopSelectArg1, kTaTexture, kTaDiffuse, 0);
  std::vector<CommonSetup> list = {
      {modulate, off, true},
      {Stage(kTopModulate, kTaTexture | kTaComplement, kTaDiffuse, kTopModulate, kTaTexture, kTaDiffuse, 0),
       off, true},
      {select, off, true},
      {modulate,
       Stage(kTopModulateAlphaAddColor, kTaTexture, kTaCurrent, kTopDisable, kTaTexture, kTaCurrent, 1),
       true},
      {modulate,
       Stage(kTopModulateAlphaAddColor, kTaTexture, kTaCurrent, kTopSelectArg1, kTaTexture, kTaCurrent, 1),
       true},
      {select, Stage(kTopModulate, kTaTexture, kTaCurrent, kTopModulate, kTaTexture, kTaCurrent, 1), false},
  };
  // The recipes: stage 0 (colour operation and first argument, alpha operation and its argument),
  // stage 1 (colour operation and first argument, or disabled).
  struct Recipe {
    std::uint32_t op0, arg0, alphaOp0, alphaArg0, op1, arg1;
  };
  const Recipe recipes[] = {
      {kTopModulate, kTaTexture, kTopSelectArg1, kTaTexture, kTopDisable, 0},
      {kTopAdd, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopDisable, 0},
      {kTopBlendTextureAlpha, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopDisable, 0},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopModulate, kTaTexture},
      {kTopModulate, kTaTexture | kTaComplement, kTopSelectArg2, kTaDiffuse, kTopModulate,
       kTaTexture | kTaComplement},
      {kTopSelectArg1, kTaTexture, kTopSelectArg1, kTaTexture, kTopModulate, kTaTexture | kTaAlphaReplicate},
      {kTopModulate, kTaTexture, kTopSelectArg1, kTaTexture, kTopAdd, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopBlendTextureAlpha, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopBlendDiffuseAlpha, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopAdd, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopAdd, kTaTexture | kTaComplement},
      {kTopAdd, kTaTexture, kTopSelectArg1, kTaTexture, kTopModulate, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopModulate2x, kTaTexture},
      {kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse, kTopAddSigned, kTaTexture},
  };
  for (const Recipe& r : recipes) {
    const StageValues s0 = Stage(r.op0, r.arg0, kTaDiffuse, r.alphaOp0, r.alphaArg0, r.alphaArg0, 0);
    const StageValues s1 = r.op1 == kTopDisable
                               ? off
                               : Stage(r.op1, r.arg1, kTaCurrent, kTopSelectArg1, kTaTexture, kTaTexture, 1);
    list.push_back({s0, s1, false});
  }
  return list;
}

}  // namespace

GlFragmentState MakeFragmentState(const std::uint32_t* stage0, const std::uint32_t* stage1, bool keyed0,
                                  bool keyed1, bool alphaTest, std::uint32_t alphaFunc, bool fog) {
  GlFragmentState f;
  f.stage[0] = ReduceStage(stage0, keyed0);
  if (f.stage[0].colorOp != 1) f.stage[1] = ReduceStage(stage1, keyed1);
  // Functions other than 1..7 let every fragment pass, as no test does.
  f.alphaFunc = static_cast<std::uint8_t>(
      alphaTest && alphaFunc >= kCmpNever && alphaFunc < kCmpAlways ? alphaFunc : 0);
  f.fog = fog ? 1 : 0;
  return f;
}

bool GlProgramCache::Build(GlProgram& program, const GlFragmentState* state, std::string& error) {
  const std::string main = state ? SpecialisedMain(*state) : kGenericMain;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, {kFragmentCommon, main.c_str()}, error);
  if (!fs) return false;
  GLuint id = glCreateProgram();
  glAttachShader(id, vertexShader_);
  glAttachShader(id, fs);
  glLinkProgram(id);
  glDetachShader(id, vertexShader_);
  glDetachShader(id, fs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[2048] = {};
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(id);
    return false;
  }
  program = GlProgram{};
  program.id = id;
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "uTex0"), 0);
  glUniform1i(glGetUniformLocation(id, "uTex1"), 1);
  glUniform1i(glGetUniformLocation(id, "uKey0"), 2);
  glUniform1i(glGetUniformLocation(id, "uKey1"), 3);
  program.uScreen = glGetUniformLocation(id, "uScreen");
  program.uYSign = glGetUniformLocation(id, "uYSign");
  program.uAlphaRef = glGetUniformLocation(id, "uAlphaRef");
  program.uFogColor = glGetUniformLocation(id, "uFogColor");
  if (!state) {
    program.uColorOp = glGetUniformLocation(id, "uColorOp");
    program.uColorArg1 = glGetUniformLocation(id, "uColorArg1");
    program.uColorArg2 = glGetUniformLocation(id, "uColorArg2");
    program.uAlphaOp = glGetUniformLocation(id, "uAlphaOp");
    program.uAlphaArg1 = glGetUniformLocation(id, "uAlphaArg1");
    program.uAlphaArg2 = glGetUniformLocation(id, "uAlphaArg2");
    program.uCoord = glGetUniformLocation(id, "uCoord");
    program.uKeyed = glGetUniformLocation(id, "uKeyed");
    program.uAlphaFunc = glGetUniformLocation(id, "uAlphaFunc");
    program.uFog = glGetUniformLocation(id, "uFog");
  }
  SetScreenOf(program);
  return true;
}

void GlProgramCache::SetScreenOf(GlProgram& program) {
  glUseProgram(program.id);
  glUniform2f(program.uScreen, screen_[0], screen_[1]);
  glUniform1f(program.uYSign, ySign_);
}

bool GlProgramCache::Start(std::string& error) {
  if (Started()) return true;
  vertexShader_ = Compile(GL_VERTEX_SHADER, {kVertexShader}, error);
  if (!vertexShader_) return false;
  if (!Build(generic_, nullptr, error)) {
    Stop();
    return false;
  }
  for (const CommonSetup& c : CommonSetups()) {
    for (int keyed = 0; keyed <= (c.keyable ? 1 : 0); ++keyed)
      for (int fog = 0; fog < 2; ++fog)
        if (!Specialised(
                MakeFragmentState(c.s0.v, c.s1.v, keyed != 0, false, true, kCmpGreaterEqual, fog != 0))) {
          error = "a specialised program cannot be made";
          Stop();
          return false;
        }
  }
  return true;
}

void GlProgramCache::Stop() {
  for (auto& [state, program] : specialised_) glDeleteProgram(program.id);
  specialised_.clear();
  if (generic_.id) glDeleteProgram(generic_.id);
  generic_ = GlProgram{};
  if (vertexShader_) glDeleteShader(vertexShader_);
  vertexShader_ = 0;
}

void GlProgramCache::SetScreen(int width, int height, bool yDown) {
  screen_[0] = static_cast<float>(width);
  screen_[1] = static_cast<float>(height);
  ySign_ = yDown ? 1.0f : -1.0f;
  if (generic_.id) SetScreenOf(generic_);
  for (auto& [state, program] : specialised_) SetScreenOf(program);
}

GlProgram* GlProgramCache::Specialised(const GlFragmentState& state) {
  auto it = specialised_.find(state);
  if (it != specialised_.end()) return &it->second;
  if (!Started()) return nullptr;
  GlProgram program;
  std::string error;
  if (!Build(program, &state, error)) return nullptr;
  return &specialised_.emplace(state, program).first->second;
}

}  // namespace plat
