// The effect primitive object: construction, binding to the effect, the per-tick frame around the kind
// routine, the render gate, messages, the kind dispatch tables and the shared per-tick steps.
#include "effect/prim/EffectPrim.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/ErrorSink.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

// The routine and render function names of every kind 0..172, as the dispatch tables list them: the
// lowest kind that uses a routine or render function names it. "none": nothing happens; "inline": the
// dispatcher moves the primitive itself; "illegal": the error box; "nothing": no drawing.
struct PrimKindNames {
  const char* process;
  const char* render;
};
constexpr PrimKindNames kPrimKindNames[CEffectPrim::kMaxKind + 1] = {
    {"ProcessKind0", "RenderKind0"},      // 0
    {"ProcessKind1", "RenderKind0"},      // 1
    {"ProcessKind0", "RenderKind2"},      // 2
    {"ProcessKind3", "RenderKind3"},      // 3
    {"ProcessKind4", "RenderKind4"},      // 4
    {"ProcessKind5", "RenderKind5"},      // 5
    {"ProcessKind6", "RenderKind5"},      // 6
    {"ProcessKind7", "RenderKind5"},      // 7
    {"ProcessKind8", "RenderKind5"},      // 8
    {"ProcessKind9", "RenderKind9"},      // 9
    {"ProcessKind10", "RenderKind10"},    // 10
    {"ProcessKind10", "RenderKind10"},    // 11
    {"ProcessKind12", "RenderKind12"},    // 12
    {"ProcessKind13", "RenderKind13"},    // 13
    {"ProcessKind14", "RenderKind14"},    // 14
    {"ProcessKind15", "RenderKind15"},    // 15
    {"ProcessKind15", "RenderKind16"},    // 16
    {"none", "nothing"},                  // 17
    {"ProcessKind18", "nothing"},         // 18
    {"ProcessKind19", "RenderKind19"},    // 19
    {"inline", "RenderKind20"},           // 20
    {"ProcessKind21", "RenderKind5"},     // 21
    {"ProcessKind22", "RenderKind22"},    // 22
    {"ProcessKind23", "RenderKind23"},    // 23
    {"ProcessKind24", "RenderKind23"},    // 24
    {"ProcessKind25", "RenderKind23"},    // 25
    {"ProcessKind26", "RenderKind26"},    // 26
    {"ProcessKind27", "RenderKind27"},    // 27
    {"ProcessKind28", "RenderKind26"},    // 28
    {"ProcessKind29", "RenderKind29"},    // 29
    {"ProcessKind30", "RenderKind23"},    // 30
    {"ProcessKind31", "RenderKind23"},    // 31
    {"ProcessKind32", "RenderKind32"},    // 32
    {"ProcessKind33", "RenderKind33"},    // 33
    {"ProcessKind34", "RenderKind34"},    // 34
    {"ProcessKind35", "RenderKind35"},    // 35
    {"ProcessKind36", "RenderKind36"},    // 36
    {"ProcessKind37", "RenderKind37"},    // 37
    {"ProcessKind38", "RenderKind38"},    // 38
    {"ProcessKind39", "RenderKind26"},    // 39
    {"ProcessKind40", "RenderKind5"},     // 40
    {"ProcessKind41", "RenderKind23"},    // 41
    {"ProcessKind42", "RenderKind33"},    // 42
    {"ProcessKind43", "RenderKind43"},    // 43
    {"ProcessKind44", "RenderKind44"},    // 44
    {"ProcessKind45", "RenderKind33"},    // 45
    {"ProcessKind46", "RenderKind5"},     // 46
    {"ProcessKind47", "RenderKind33"},    // 47
    {"ProcessKind48", "RenderKind48"},    // 48
    {"ProcessKind49", "RenderKind33"},    // 49
    {"ProcessKind50", "RenderKind23"},    // 50
    {"ProcessKind51", "RenderKind5"},     // 51
    {"ProcessKind52", "RenderKind52"},    // 52
    {"ProcessKind53", "RenderKind33"},    // 53
    {"ProcessKind54", "RenderKind54"},    // 54
    {"ProcessKind55", "RenderKind55"},    // 55
    {"ProcessKind56", "RenderKind56"},    // 56
    {"ProcessKind57", "RenderKind23"},    // 57
    {"ProcessKind58", "RenderKind33"},    // 58
    {"ProcessKind59", "RenderKind33"},    // 59
    {"ProcessKind60", "RenderKind23"},    // 60
    {"ProcessKind61", "RenderKind61"},    // 61
    {"ProcessKind62", "RenderKind62"},    // 62
    {"ProcessKind63", "RenderKind23"},    // 63
    {"ProcessKind64", "RenderKind64"},    // 64
    {"ProcessKind65", "RenderKind23"},    // 65
    {"ProcessKind66", "RenderKind66"},    // 66
    {"ProcessKind67", "RenderKind26"},    // 67
    {"ProcessKind68", "RenderKind68"},    // 68
    {"ProcessKind69", "RenderKind69"},    // 69
    {"ProcessKind70", "RenderKind70"},    // 70
    {"ProcessKind71", "RenderKind71"},    // 71
    {"ProcessKind72", "RenderKind72"},    // 72
    {"ProcessKind73", "RenderKind73"},    // 73
    {"ProcessKind74", "RenderKind74"},    // 74
    {"ProcessKind75", "RenderKind75"},    // 75
    {"ProcessKind76", "RenderKind76"},    // 76
    {"ProcessKind77", "RenderKind77"},    // 77
    {"ProcessKind78", "RenderKind78"},    // 78
    {"ProcessKind79", "RenderKind79"},    // 79
    {"ProcessKind80", "RenderKind29"},    // 80
    {"ProcessKind81", "RenderKind81"},    // 81
    {"ProcessKind82", "RenderKind82"},    // 82
    {"illegal", "nothing"},               // 83
    {"ProcessKind84", "RenderKind5"},     // 84
    {"ProcessKind85", "RenderKind5"},     // 85
    {"ProcessKind86", "RenderKind86"},    // 86
    {"ProcessKind87", "RenderKind33"},    // 87
    {"ProcessKind88", "RenderKind26"},    // 88
    {"ProcessKind89", "RenderKind89"},    // 89
    {"ProcessKind90", "RenderKind90"},    // 90
    {"ProcessKind91", "RenderKind77"},    // 91
    {"ProcessKind92", "RenderKind86"},    // 92
    {"ProcessKind93", "RenderKind93"},    // 93
    {"ProcessKind94", "RenderKind94"},    // 94
    {"ProcessKind95", "RenderKind82"},    // 95
    {"ProcessKind96", "RenderKind96"},    // 96
    {"ProcessKind97", "RenderKind33"},    // 97
    {"ProcessKind98", "RenderKind98"},    // 98
    {"ProcessKind35", "RenderKind99"},    // 99
    {"ProcessKind100", "RenderKind100"},  // 100
    {"ProcessKind101", "RenderKind101"},  // 101
    {"ProcessKind102", "RenderKind102"},  // 102
    {"ProcessKind103", "RenderKind103"},  // 103
    {"ProcessKind104", "RenderKind104"},  // 104
    {"ProcessKind105", "RenderKind105"},  // 105
    {"ProcessKind106", "RenderKind106"},  // 106
    {"ProcessKind107", "RenderKind23"},   // 107
    {"ProcessKind108", "RenderKind23"},   // 108
    {"ProcessKind109", "RenderKind109"},  // 109
    {"ProcessKind60", "RenderKind36"},    // 110
    {"ProcessKind111", "RenderKind111"},  // 111
    {"ProcessKind112", "RenderKind112"},  // 112
    {"ProcessKind113", "RenderKind23"},   // 113
    {"ProcessKind114", "RenderKind114"},  // 114
    {"ProcessKind115", "RenderKind111"},  // 115
    {"ProcessKind116", "RenderKind33"},   // 116
    {"ProcessKind117", "RenderKind9"},    // 117
    {"ProcessKind118", "RenderKind23"},   // 118
    {"ProcessKind119", "RenderKind119"},  // 119
    {"ProcessKind120", "RenderKind120"},  // 120
    {"ProcessKind121", "RenderKind121"},  // 121
    {"ProcessKind122", "RenderKind119"},  // 122
    {"ProcessKind123", "RenderKind33"},   // 123
    {"ProcessKind124", "RenderKind5"},    // 124
    {"ProcessKind125", "RenderKind119"},  // 125
    {"ProcessKind126", "RenderKind126"},  // 126
    {"ProcessKind127", "RenderKind33"},   // 127
    {"ProcessKind128", "RenderKind82"},   // 128
    {"ProcessKind129", "RenderKind129"},  // 129
    {"ProcessKind130", "RenderKind130"},  // 130
    {"ProcessKind131", "RenderKind131"},  // 131
    {"ProcessKind132", "RenderKind132"},  // 132
    {"ProcessKind133", "RenderKind133"},  // 133
    {"ProcessKind134", "RenderKind134"},  // 134
    {"ProcessKind135", "RenderKind135"},  // 135
    {"ProcessKind136", "RenderKind136"},  // 136
    {"ProcessKind137", "RenderKind137"},  // 137
    {"ProcessKind138", "RenderKind138"},  // 138
    {"ProcessKind139", "RenderKind23"},   // 139
    {"ProcessKind140", "RenderKind82"},   // 140
    {"ProcessKind141", "RenderKind141"},  // 141
    {"ProcessKind142", "RenderKind142"},  // 142
    {"ProcessKind143", "RenderKind143"},  // 143
    {"ProcessKind144", "RenderKind144"},  // 144
    {"ProcessKind145", "RenderKind145"},  // 145
    {"ProcessKind146", "RenderKind146"},  // 146
    {"ProcessKind147", "RenderKind68"},   // 147
    {"ProcessKind148", "RenderKind148"},  // 148
    {"ProcessKind149", "RenderKind149"},  // 149
    {"ProcessKind150", "RenderKind150"},  // 150
    {"ProcessKind151", "RenderKind151"},  // 151
    {"ProcessKind152", "RenderKind152"},  // 152
    {"ProcessKind153", "RenderKind153"},  // 153
    {"ProcessKind154", "RenderKind154"},  // 154
    {"ProcessKind155", "RenderKind155"},  // 155
    {"ProcessKind156", "RenderKind156"},  // 156
    {"ProcessKind157", "RenderKind157"},  // 157
    {"ProcessKind158", "RenderKind158"},  // 158
    {"ProcessKind159", "RenderKind159"},  // 159
    {"ProcessKind160", "RenderKind160"},  // 160
    {"ProcessKind161", "RenderKind26"},   // 161
    {"ProcessKind162", "RenderKind162"},  // 162
    {"ProcessKind163", "RenderKind163"},  // 163
    {"ProcessKind164", "RenderKind164"},  // 164
    {"ProcessKind165", "RenderKind165"},  // 165
    {"ProcessKind166", "RenderKind166"},  // 166
    {"ProcessKind167", "RenderKind167"},  // 167
    {"ProcessKind168", "RenderKind168"},  // 168
    {"ProcessKind169", "RenderKind36"},   // 169
    {"ProcessKind170", "RenderKind155"},  // 170
    {"illegal", "nothing"},               // 171
    {"ProcessKind72", "RenderKind172"},   // 172
};

// Kinds whose routine's false result ends the primitive.
constexpr int kPrimResultKinds[] = {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167};
// Kinds that follow their owner's position even in frames without a logic tick.
constexpr int kPrimFollowKinds[] = {23,  28,  29,  30,  32,  35,  60,  68,  99,  104, 105, 106, 108, 109,
                                    111, 130, 131, 132, 138, 139, 144, 145, 146, 147, 149, 151, 158, 161};

bool PrimKindIn(int kind, const int* first, const int* last) {
  for (const int* k = first; k != last; ++k)
    if (*k == kind) return true;
  return false;
}

// The integer part of an alpha in the low byte, as the packed colour takes it; 0 for a value that has
// no integer (not finite or beyond the int range).
std::uint32_t PrimAlphaByte(float alpha) {
  if (!std::isfinite(alpha) || alpha <= -2147483648.0f || alpha >= 2147483648.0f) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(alpha)) & 0xFFu;
}

std::uint32_t PrimPack(float alpha, int red, int green, int blue) {
  return (PrimAlphaByte(alpha) << 24) | ((static_cast<std::uint32_t>(red) & 0xFFu) << 16) |
         ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) | (static_cast<std::uint32_t>(blue) & 0xFFu);
}

// A camera angle as a whole-degree table index: truncated, then brought into 0..360 when it lies
// outside (a camera turned past a full circle must not index past the tables).
std::int16_t PrimWholeDegrees(float degrees) {
  if (!std::isfinite(degrees) || std::fabs(degrees) > 1e6f) return 0;
  int whole = static_cast<int>(degrees);
  if (whole < 0 || whole > 360) {
    whole %= 360;
    if (whole < 0) whole += 360;
  }
  return static_cast<std::int16_t>(whole);
}

}  // namespace

// ---- Free helpers ----

void VectorToDegrees(float x, float y, std::int16_t& angle) {
  const float length = std::sqrt(x * x + y * y);
  const float cx = x / length, cy = y / length;
  int a = 180;
  for (int d = 0; d <= 180; ++d) {
    if (cx >= CosTable[d]) {
      a = d;
      break;
    }
  }
  angle = static_cast<std::int16_t>(cy >= 0.0f ? a : 360 - a);
}

TLVertex& MakeProjectedVertex(TLVertex& out, const Matrix3x4& view, const Vector3& point) {
  out = TLVertex{};
  if (g_renderer) g_renderer->ProjectVertex(point, view, &out.x);
  return out;
}

// ---- The object ----

CEffectPrim::CEffectPrim() : CRenderObject(DeferDefaultSprite{}) {
  // The fields, the parts and the triangle buffer (every vertex clear, specular 0xFF000000) start
  // from their member defaults.
}

CEffectPrim::~CEffectPrim() {
  if (m_owner) m_owner->OnPrimMessage(this, kMsgPrimGone);
}

void CEffectPrim::Attach(IEffectPrimOwner* owner, int kind, float x, float y, float z) {
  m_owner = owner;
  m_kind = kind;
  m_offset.x += x;
  m_offset.y += y;
  m_offset.z += z;
  if (owner) m_anchor = owner->PrimOwnerPosition();
  m_pos = m_anchor;
  m_variant = 0;
}

void CEffectPrim::OnMessage(CGameObject*, int message, int v1, int, int, int, int, int, int) {
  if (message == kMsgOwnerGone && v1 == 0) m_owner = nullptr;
}

void CEffectPrim::CopyStateToParts() {
  const int n = m_partCount < 0 ? 0 : (m_partCount > kMaxParts ? kMaxParts : m_partCount);
  for (int i = 0; i < n; ++i) {
    PrimPart& part = m_parts[i];
    part.position = m_pos;
    for (int k = 0; k < 4; ++k) part.points[k] = m_partPoints[k];
    part.radius = m_radius;
    part.size = m_size;
    part.angle = m_angle;
    part.matrix = m_partMatrix;
    part.red = m_red;
    part.green = m_green;
    part.blue = m_blue;
    part.alpha = m_alpha;
    part.argb = PackArgb();
  }
}

CTexture* CEffectPrim::TextureAt(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= m_textures.size()) return nullptr;
  return m_textures[static_cast<std::size_t>(slot)];
}

std::uint32_t CEffectPrim::PackArgb() const {
  return PrimPack(m_alpha, m_red, m_green, m_blue);
}

bool CEffectPrim::IsOwnerFollowingKind(int kind) {
  return PrimKindIn(kind, std::begin(kPrimFollowKinds), std::end(kPrimFollowKinds));
}

bool CEffectPrim::MoveDownInline() {
  m_pos.y += 5.0f;
  return true;
}

bool CEffectPrim::OnProcess() {
  if (!m_owner) return false;
  if (IsOwnerFollowingKind(m_kind)) m_pos = m_owner->PrimOwnerPosition();
  if (GameModeLink().GetTicksInFrame() == 0) {
    const bool runs = (m_kind == 0 && m_mode >= 98) || (m_kind == 16 && m_mode == 99);
    if (!runs) return true;
  }
  const KindRow* row = GetKindRow(m_kind);
  if (!row || std::strcmp(row->processName, "illegal") == 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Illegal Effect PrimitiveId %d", m_kind);
    ShowErrorBox(text, 0);
  } else if (row->process) {
    const bool result = (this->*(row->process))();
    if (row->resultCounts && !result) return false;
  }
  ++m_frame;
  return m_frame <= m_duration;
}

void CEffectPrim::Render(const Matrix3x4& view) {
  if (!m_isVisible || !m_owner) return;
  const KindRow* row = GetKindRow(m_kind);
  if (!row || !row->render) return;
  (this->*(row->render))(view);
}

// ---- The dispatch tables ----

const CEffectPrim::KindRow* CEffectPrim::GetKindRow(int kind) {
  struct NamedProcess {
    const char* name;
    ProcessFn fn;
  };
  struct NamedRender {
    const char* name;
    RenderFn fn;
  };
  // The routines and render functions built so far; kinds whose family is not built find none and
  // their primitives only live their duration.
  // clang-format off
  static const NamedProcess kProcess[] = {
      {"inline", &CEffectPrim::MoveDownInline},
      {"ProcessKind0", &CEffectPrim::ProcessKind0},
      {"ProcessKind1", &CEffectPrim::ProcessKind1},
      {"ProcessKind3", &CEffectPrim::ProcessKind3},
      {"ProcessKind4", &CEffectPrim::ProcessKind4},
      {"ProcessKind5", &CEffectPrim::ProcessKind5},
      {"ProcessKind6", &CEffectPrim::ProcessKind6},
      {"ProcessKind7", &CEffectPrim::ProcessKind7},
      {"ProcessKind8", &CEffectPrim::ProcessKind8},
      {"ProcessKind9", &CEffectPrim::ProcessKind9},
      {"ProcessKind10", &CEffectPrim::ProcessKind10},
      {"ProcessKind12", &CEffectPrim::ProcessKind12},
      {"ProcessKind13", &CEffectPrim::ProcessKind13},
      {"ProcessKind14", &CEffectPrim::ProcessKind14},
      {"ProcessKind15", &CEffectPrim::ProcessKind15},
      {"ProcessKind18", &CEffectPrim::ProcessKind18},
      {"ProcessKind19", &CEffectPrim::ProcessKind19},
      {"ProcessKind21", &CEffectPrim::ProcessKind21},
      {"ProcessKind22", &CEffectPrim::ProcessKind22},
      {"ProcessKind23", &CEffectPrim::ProcessKind23},
      {"ProcessKind24", &CEffectPrim::ProcessKind24},
      {"ProcessKind25", &CEffectPrim::ProcessKind25},
      {"ProcessKind26", &CEffectPrim::ProcessKind26},
      {"ProcessKind27", &CEffectPrim::ProcessKind27},
      {"ProcessKind28", &CEffectPrim::ProcessKind28},
      {"ProcessKind29", &CEffectPrim::ProcessKind29},
      {"ProcessKind30", &CEffectPrim::ProcessKind30},
      {"ProcessKind31", &CEffectPrim::ProcessKind31},
      {"ProcessKind32", &CEffectPrim::ProcessKind32},
      {"ProcessKind33", &CEffectPrim::ProcessKind33},
      {"ProcessKind34", &CEffectPrim::ProcessKind34},
      {"ProcessKind35", &CEffectPrim::ProcessKind35},
      {"ProcessKind36", &CEffectPrim::ProcessKind36},
      {"ProcessKind37", &CEffectPrim::ProcessKind37},
      {"ProcessKind38", &CEffectPrim::ProcessKind38},
      {"ProcessKind39", &CEffectPrim::ProcessKind39},
      {"ProcessKind40", &CEffectPrim::ProcessKind40},
      {"ProcessKind41", &CEffectPrim::ProcessKind41},
      {"ProcessKind42", &CEffectPrim::ProcessKind42},
      {"ProcessKind43", &CEffectPrim::ProcessKind43},
      {"ProcessKind44", &CEffectPrim::ProcessKind44},
      {"ProcessKind45", &CEffectPrim::ProcessKind45},
      {"ProcessKind46", &CEffectPrim::ProcessKind46},
      {"ProcessKind47", &CEffectPrim::ProcessKind47},
      {"ProcessKind48", &CEffectPrim::ProcessKind48},
      {"ProcessKind49", &CEffectPrim::ProcessKind49},
      {"ProcessKind50", &CEffectPrim::ProcessKind50},
      {"ProcessKind51", &CEffectPrim::ProcessKind51},
      {"ProcessKind52", &CEffectPrim::ProcessKind52},
      {"ProcessKind53", &CEffectPrim::ProcessKind53},
      {"ProcessKind54", &CEffectPrim::ProcessKind54},
      {"ProcessKind55", &CEffectPrim::ProcessKind55},
      {"ProcessKind56", &CEffectPrim::ProcessKind56},
      {"ProcessKind57", &CEffectPrim::ProcessKind57},
      {"ProcessKind58", &CEffectPrim::ProcessKind58},
      {"ProcessKind59", &CEffectPrim::ProcessKind59},
      {"ProcessKind60", &CEffectPrim::ProcessKind60},
      {"ProcessKind61", &CEffectPrim::ProcessKind61},
      {"ProcessKind62", &CEffectPrim::ProcessKind62},
      {"ProcessKind63", &CEffectPrim::ProcessKind63},
      {"ProcessKind64", &CEffectPrim::ProcessKind64},
      {"ProcessKind65", &CEffectPrim::ProcessKind65},
      {"ProcessKind66", &CEffectPrim::ProcessKind66},
      {"ProcessKind67", &CEffectPrim::ProcessKind67},
      {"ProcessKind68", &CEffectPrim::ProcessKind68},
      {"ProcessKind69", &CEffectPrim::ProcessKind69},
      {"ProcessKind70", &CEffectPrim::ProcessKind70},
      {"ProcessKind71", &CEffectPrim::ProcessKind71},
      {"ProcessKind72", &CEffectPrim::ProcessKind72},
      {"ProcessKind73", &CEffectPrim::ProcessKind73},
      {"ProcessKind74", &CEffectPrim::ProcessKind74},
      {"ProcessKind75", &CEffectPrim::ProcessKind75},
      {"ProcessKind76", &CEffectPrim::ProcessKind76},
      {"ProcessKind77", &CEffectPrim::ProcessKind77},
      {"ProcessKind78", &CEffectPrim::ProcessKind78},
      {"ProcessKind79", &CEffectPrim::ProcessKind79},
      {"ProcessKind80", &CEffectPrim::ProcessKind80},
      {"ProcessKind81", &CEffectPrim::ProcessKind81},
      {"ProcessKind82", &CEffectPrim::ProcessKind82},
      {"ProcessKind84", &CEffectPrim::ProcessKind84},
      {"ProcessKind85", &CEffectPrim::ProcessKind85},
      {"ProcessKind86", &CEffectPrim::ProcessKind86},
      {"ProcessKind87", &CEffectPrim::ProcessKind87},
      {"ProcessKind88", &CEffectPrim::ProcessKind88},
      {"ProcessKind89", &CEffectPrim::ProcessKind89},
      {"ProcessKind90", &CEffectPrim::ProcessKind90},
      {"ProcessKind91", &CEffectPrim::ProcessKind91},
      {"ProcessKind92", &CEffectPrim::ProcessKind92},
      {"ProcessKind93", &CEffectPrim::ProcessKind93},
      {"ProcessKind95", &CEffectPrim::ProcessKind95},
      {"ProcessKind97", &CEffectPrim::ProcessKind97},
      {"ProcessKind100", &CEffectPrim::ProcessKind100},
      {"ProcessKind101", &CEffectPrim::ProcessKind101},
      {"ProcessKind102", &CEffectPrim::ProcessKind102},
      {"ProcessKind103", &CEffectPrim::ProcessKind103},
      {"ProcessKind104", &CEffectPrim::ProcessKind104},
      {"ProcessKind105", &CEffectPrim::ProcessKind105},
      {"ProcessKind106", &CEffectPrim::ProcessKind106},
      {"ProcessKind107", &CEffectPrim::ProcessKind107},
      {"ProcessKind108", &CEffectPrim::ProcessKind108},
      {"ProcessKind113", &CEffectPrim::ProcessKind113},
      {"ProcessKind116", &CEffectPrim::ProcessKind116},
      {"ProcessKind117", &CEffectPrim::ProcessKind117},
      {"ProcessKind118", &CEffectPrim::ProcessKind118},
      {"ProcessKind119", &CEffectPrim::ProcessKind119},
      {"ProcessKind120", &CEffectPrim::ProcessKind120},
      {"ProcessKind121", &CEffectPrim::ProcessKind121},
      {"ProcessKind122", &CEffectPrim::ProcessKind122},
      {"ProcessKind123", &CEffectPrim::ProcessKind123},
      {"ProcessKind124", &CEffectPrim::ProcessKind124},
      {"ProcessKind125", &CEffectPrim::ProcessKind125},
      {"ProcessKind126", &CEffectPrim::ProcessKind126},
      {"ProcessKind127", &CEffectPrim::ProcessKind127},
      {"ProcessKind128", &CEffectPrim::ProcessKind128},
      {"ProcessKind129", &CEffectPrim::ProcessKind129},
      {"ProcessKind130", &CEffectPrim::ProcessKind130},
      {"ProcessKind135", &CEffectPrim::ProcessKind135},
      {"ProcessKind137", &CEffectPrim::ProcessKind137},
      {"ProcessKind139", &CEffectPrim::ProcessKind139},
      {"ProcessKind140", &CEffectPrim::ProcessKind140},
      {"ProcessKind144", &CEffectPrim::ProcessKind144},
      {"ProcessKind145", &CEffectPrim::ProcessKind145},
      {"ProcessKind146", &CEffectPrim::ProcessKind146},
      {"ProcessKind147", &CEffectPrim::ProcessKind147},
      {"ProcessKind148", &CEffectPrim::ProcessKind148},
      {"ProcessKind149", &CEffectPrim::ProcessKind149},
      {"ProcessKind154", &CEffectPrim::ProcessKind154},
      {"ProcessKind156", &CEffectPrim::ProcessKind156},
      {"ProcessKind158", &CEffectPrim::ProcessKind158},
      {"ProcessKind159", &CEffectPrim::ProcessKind159},
      {"ProcessKind160", &CEffectPrim::ProcessKind160},
      {"ProcessKind161", &CEffectPrim::ProcessKind161},
      {"ProcessKind162", &CEffectPrim::ProcessKind162},
      {"ProcessKind163", &CEffectPrim::ProcessKind163},
      {"ProcessKind164", &CEffectPrim::ProcessKind164},
      {"ProcessKind165", &CEffectPrim::ProcessKind165},
      {"ProcessKind166", &CEffectPrim::ProcessKind166},
      {"ProcessKind169", &CEffectPrim::ProcessKind169},
      {"ProcessKind152", &CEffectPrim::ProcessKind152},
      {"ProcessKind153", &CEffectPrim::ProcessKind153},
      {"ProcessKind167", &CEffectPrim::ProcessKind167},
      {"ProcessKind168", &CEffectPrim::ProcessKind168},
      {"ProcessKind150", &CEffectPrim::ProcessKind150},
      {"ProcessKind151", &CEffectPrim::ProcessKind151},
      {"ProcessKind155", &CEffectPrim::ProcessKind155},
      {"ProcessKind157", &CEffectPrim::ProcessKind157},
      {"ProcessKind170", &CEffectPrim::ProcessKind170},
      {"ProcessKind98", &CEffectPrim::ProcessKind98},
      {"ProcessKind112", &CEffectPrim::ProcessKind112},
      {"ProcessKind114", &CEffectPrim::ProcessKind114},
      {"ProcessKind132", &CEffectPrim::ProcessKind132},
      {"ProcessKind142", &CEffectPrim::ProcessKind142},
      {"ProcessKind143", &CEffectPrim::ProcessKind143},
      {"ProcessKind131", &CEffectPrim::ProcessKind131},
      {"ProcessKind133", &CEffectPrim::ProcessKind133},
      {"ProcessKind134", &CEffectPrim::ProcessKind134},
      {"ProcessKind136", &CEffectPrim::ProcessKind136},
      {"ProcessKind141", &CEffectPrim::ProcessKind141},
      {"ProcessKind94", &CEffectPrim::ProcessKind94},
      {"ProcessKind96", &CEffectPrim::ProcessKind96},
      {"ProcessKind109", &CEffectPrim::ProcessKind109},
      {"ProcessKind111", &CEffectPrim::ProcessKind111},
      {"ProcessKind115", &CEffectPrim::ProcessKind115},
      {"ProcessKind138", &CEffectPrim::ProcessKind138},
  };
  static const NamedRender kRender[] = {
      {"nothing", nullptr},
      {"RenderKind0", &CEffectPrim::RenderKind0},
      {"RenderKind2", &CEffectPrim::RenderKind2},
      {"RenderKind3", &CEffectPrim::RenderKind3},
      {"RenderKind4", &CEffectPrim::RenderKind4},
      {"RenderKind5", &CEffectPrim::RenderKind5},
      {"RenderKind9", &CEffectPrim::RenderKind9},
      {"RenderKind10", &CEffectPrim::RenderKind10},
      {"RenderKind12", &CEffectPrim::RenderKind12},
      {"RenderKind13", &CEffectPrim::RenderKind13},
      {"RenderKind14", &CEffectPrim::RenderKind14},
      {"RenderKind15", &CEffectPrim::RenderKind15},
      {"RenderKind16", &CEffectPrim::RenderKind16},
      {"RenderKind19", &CEffectPrim::RenderKind19},
      {"RenderKind20", &CEffectPrim::RenderKind20},
      {"RenderKind22", &CEffectPrim::RenderKind22},
      {"RenderKind23", &CEffectPrim::RenderKind23},
      {"RenderKind26", &CEffectPrim::RenderKind26},
      {"RenderKind27", &CEffectPrim::RenderKind27},
      {"RenderKind29", &CEffectPrim::RenderKind29},
      {"RenderKind32", &CEffectPrim::RenderKind32},
      {"RenderKind33", &CEffectPrim::RenderKind33},
      {"RenderKind34", &CEffectPrim::RenderKind34},
      {"RenderKind36", &CEffectPrim::RenderKind36},
      {"RenderKind37", &CEffectPrim::RenderKind37},
      {"RenderKind38", &CEffectPrim::RenderKind38},
      {"RenderKind43", &CEffectPrim::RenderKind43},
      {"RenderKind44", &CEffectPrim::RenderKind44},
      {"RenderKind48", &CEffectPrim::RenderKind48},
      {"RenderKind52", &CEffectPrim::RenderKind52},
      {"RenderKind54", &CEffectPrim::RenderKind54},
      {"RenderKind55", &CEffectPrim::RenderKind55},
      {"RenderKind56", &CEffectPrim::RenderKind56},
      {"RenderKind61", &CEffectPrim::RenderKind61},
      {"RenderKind62", &CEffectPrim::RenderKind62},
      {"RenderKind64", &CEffectPrim::RenderKind64},
      {"RenderKind66", &CEffectPrim::RenderKind66},
      {"RenderKind68", &CEffectPrim::RenderKind68},
      {"RenderKind69", &CEffectPrim::RenderKind69},
      {"RenderKind70", &CEffectPrim::RenderKind70},
      {"RenderKind71", &CEffectPrim::RenderKind71},
      {"RenderKind72", &CEffectPrim::RenderKind72},
      {"RenderKind73", &CEffectPrim::RenderKind73},
      {"RenderKind74", &CEffectPrim::RenderKind74},
      {"RenderKind75", &CEffectPrim::RenderKind75},
      {"RenderKind76", &CEffectPrim::RenderKind76},
      {"RenderKind77", &CEffectPrim::RenderKind77},
      {"RenderKind78", &CEffectPrim::RenderKind78},
      {"RenderKind79", &CEffectPrim::RenderKind79},
      {"RenderKind81", &CEffectPrim::RenderKind81},
      {"RenderKind82", &CEffectPrim::RenderKind82},
      {"RenderKind86", &CEffectPrim::RenderKind86},
      {"RenderKind89", &CEffectPrim::RenderKind89},
      {"RenderKind90", &CEffectPrim::RenderKind90},
      {"RenderKind93", &CEffectPrim::RenderKind93},
      {"RenderKind99", &CEffectPrim::RenderKind99},
      {"RenderKind100", &CEffectPrim::RenderKind100},
      {"RenderKind101", &CEffectPrim::RenderKind101},
      {"RenderKind102", &CEffectPrim::RenderKind102},
      {"RenderKind103", &CEffectPrim::RenderKind103},
      {"RenderKind104", &CEffectPrim::RenderKind104},
      {"RenderKind105", &CEffectPrim::RenderKind105},
      {"RenderKind106", &CEffectPrim::RenderKind106},
      {"RenderKind119", &CEffectPrim::RenderKind119},
      {"RenderKind120", &CEffectPrim::RenderKind120},
      {"RenderKind121", &CEffectPrim::RenderKind121},
      {"RenderKind126", &CEffectPrim::RenderKind126},
      {"RenderKind129", &CEffectPrim::RenderKind129},
      {"RenderKind130", &CEffectPrim::RenderKind130},
      {"RenderKind135", &CEffectPrim::RenderKind135},
      {"RenderKind137", &CEffectPrim::RenderKind137},
      {"RenderKind144", &CEffectPrim::RenderKind144},
      {"RenderKind145", &CEffectPrim::RenderKind145},
      {"RenderKind146", &CEffectPrim::RenderKind146},
      {"RenderKind148", &CEffectPrim::RenderKind148},
      {"RenderKind149", &CEffectPrim::RenderKind149},
      {"RenderKind154", &CEffectPrim::RenderKind154},
      {"RenderKind156", &CEffectPrim::RenderKind156},
      {"RenderKind158", &CEffectPrim::RenderKind158},
      {"RenderKind159", &CEffectPrim::RenderKind159},
      {"RenderKind160", &CEffectPrim::RenderKind160},
      {"RenderKind162", &CEffectPrim::RenderKind162},
      {"RenderKind163", &CEffectPrim::RenderKind163},
      {"RenderKind164", &CEffectPrim::RenderKind164},
      {"RenderKind165", &CEffectPrim::RenderKind165},
      {"RenderKind166", &CEffectPrim::RenderKind166},
      {"RenderKind172", &CEffectPrim::RenderKind172},
      {"RenderKind35", &CEffectPrim::RenderKind35Default},
      {"RenderKind152", &CEffectPrim::RenderKind152},
      {"RenderKind153", &CEffectPrim::RenderKind153},
      {"RenderKind167", &CEffectPrim::RenderKind167},
      {"RenderKind168", &CEffectPrim::RenderKind168},
      {"RenderKind150", &CEffectPrim::RenderKind150},
      {"RenderKind151", &CEffectPrim::RenderKind151},
      {"RenderKind155", &CEffectPrim::RenderKind155},
      {"RenderKind157", &CEffectPrim::RenderKind157},
      {"RenderKind98", &CEffectPrim::RenderKind98},
      {"RenderKind112", &CEffectPrim::RenderKind112},
      {"RenderKind114", &CEffectPrim::RenderKind114},
      {"RenderKind132", &CEffectPrim::RenderKind132},
      {"RenderKind142", &CEffectPrim::RenderKind142},
      {"RenderKind143", &CEffectPrim::RenderKind143},
      {"RenderKind131", &CEffectPrim::RenderKind131},
      {"RenderKind133", &CEffectPrim::RenderKind133},
      {"RenderKind134", &CEffectPrim::RenderKind134},
      {"RenderKind136", &CEffectPrim::RenderKind136},
      {"RenderKind141", &CEffectPrim::RenderKind141},
      {"RenderKind94", &CEffectPrim::RenderKind94},
      {"RenderKind96", &CEffectPrim::RenderKind96},
      {"RenderKind109", &CEffectPrim::RenderKind109},
      {"RenderKind111", &CEffectPrim::RenderKind111},
      {"RenderKind138", &CEffectPrim::RenderKind138},
  };
  // clang-format on
  struct Table {
    KindRow rows[kMaxKind + 1];
    Table() {
      for (int k = 0; k <= kMaxKind; ++k) {
        KindRow& row = rows[k];
        row.processName = kPrimKindNames[k].process;
        row.renderName = kPrimKindNames[k].render;
        row.process = nullptr;
        row.render = nullptr;
        for (const NamedProcess& p : kProcess)
          if (std::strcmp(p.name, row.processName) == 0) row.process = p.fn;
        for (const NamedRender& r : kRender)
          if (std::strcmp(r.name, row.renderName) == 0) row.render = r.fn;
        row.resultCounts = PrimKindIn(k, std::begin(kPrimResultKinds), std::end(kPrimResultKinds));
      }
    }
  };
  static const Table table;
  if (kind < 0 || kind > kMaxKind) return nullptr;
  return &table.rows[kind];
}

// ---- Shared per-tick steps ----

void CEffectPrim::UpdateViewAngles() {
  CView* view = GameModeLink().GetView();
  if (!view) return;
  m_viewYaw = PrimWholeDegrees(360.0f - view->longitude);
  float pitch = 450.0f - view->latitude;
  if (pitch >= 360.0f) pitch -= 360.0f;
  m_viewPitch = PrimWholeDegrees(pitch);
}

void CEffectPrim::StepAlpha() {
  // 1. Alpha keys (a key mode with no keys stored does nothing).
  const std::size_t keys =
      std::min(m_alphaKeyTimes.size(), std::min(m_alphaKeyValues.size(), m_alphaKeyMaxValues.size()));
  const std::size_t speedKeys = std::min(m_alphaKeyTimes.size(), m_alphaKeyValues.size());
  if (m_alphaKeysSetAlpha) {
    if (keys > 0) {
      if (m_alphaKeyIndex < 0 || static_cast<std::size_t>(m_alphaKeyIndex) >= keys) m_alphaKeyIndex = 0;
      const std::size_t i = static_cast<std::size_t>(m_alphaKeyIndex);
      if (static_cast<float>(m_frame) == m_alphaKeyTimes[i]) {
        m_alpha = m_alphaKeyValues[i];
        m_alphaMax = m_alphaKeyMaxValues[i];
        ++m_alphaKeyIndex;
      }
    }
  } else if (m_alphaKeysSetSpeed) {
    if (speedKeys > 0) {
      if (m_alphaKeyIndex < 0 || static_cast<std::size_t>(m_alphaKeyIndex) >= speedKeys) m_alphaKeyIndex = 0;
      const std::size_t i = static_cast<std::size_t>(m_alphaKeyIndex);
      if (static_cast<float>(m_frame) == m_alphaKeyTimes[i]) {
        m_alphaSpeed = m_alphaKeyValues[i];
        ++m_alphaKeyIndex;
      }
    }
  }
  // 2. Pulse between the bounds.
  if (m_flags & kFlagPulseAlpha) {
    if ((m_alphaSpeed < 0.0f && m_alpha <= m_alphaMin) || (m_alphaSpeed >= 0.0f && m_alpha >= m_alphaMax))
      m_alphaSpeed = -m_alphaSpeed;
  }
  // 3. Fade so as to be transparent when the owner ends, once.
  if (!m_fadingOut && m_owner) {
    const int ownerLeft = m_owner->PrimOwnerDuration() - m_owner->PrimOwnerFrame();
    if (static_cast<long long>(m_duration) - m_frame > static_cast<long long>(ownerLeft) + 1) {
      m_fadingOut = 1;
      m_flags &= ~kFlagPulseAlpha;
      m_alphaSpeed = -m_alpha / static_cast<float>(ownerLeft);
    }
  }
  // 4. The fade-out frame.
  if (m_frame == m_fadeOutFrame) {
    m_flags &= ~kFlagPulseAlpha;
    m_alphaSpeed =
        -(m_alpha / static_cast<float>(static_cast<long long>(m_duration) - m_frame)) * m_fadeOutFactor;
  }
  // 5. Apply within the bounds (a speed without a value, from a remaining life of 0, gives the minimum).
  float alpha = m_alpha + m_alphaSpeed;
  if (!(alpha >= m_alphaMin)) alpha = m_alphaMin;
  if (alpha > m_alphaMax) alpha = m_alphaMax;
  m_alpha = alpha;
  // 6. Pack.
  m_argb = PackArgb();
}

bool CEffectPrim::StepActFrame() {
  const int delay = m_frameDelay > 0 ? m_frameDelay : 1;
  if (m_frame % delay != 0) return true;
  ++m_animFrame;
  const CActRes* act = GetActRes();
  int count = act ? act->GetFrameCount(m_curAction) : 1;
  if (count < 1) count = 1;
  if (m_loop) {
    m_animFrame %= count;
    if (m_animFrame < 0) m_animFrame += count;
    return true;
  }
  if (m_flags & kFlagHoldLastFrame) {
    if (m_animFrame >= count) m_animFrame = count - 1;
    return true;
  }
  return m_animFrame != count;
}

bool CEffectPrim::StepTextureFrame() {
  const int delay = m_frameDelay > 0 ? m_frameDelay : 1;
  if (m_frame % delay != 0) return true;
  ++m_animFrame;
  const int count = m_frameCount > 0 ? m_frameCount : 1;
  if (m_loop) {
    m_animFrame %= count;
    if (m_animFrame < 0) m_animFrame += count;
    return true;
  }
  return m_animFrame != count;
}

void CEffectPrim::ShiftTrail() {
  const int n = m_partCount < 1 ? 1 : (m_partCount > kMaxParts ? kMaxParts : m_partCount);
  const float nf = static_cast<float>(n);
  for (int i = n - 1; i >= 1; --i) {
    PrimPart& part = m_parts[i];
    const PrimPart& newer = m_parts[i - 1];
    part.position = newer.position;
    for (int k = 0; k < 4; ++k) part.points[k] = newer.points[k];
    part.radius = newer.radius;
    part.angle = newer.angle;
    part.matrix = newer.matrix;
    const float fi = static_cast<float>(i);
    part.alpha = m_alpha - (m_alpha / nf) * fi;
    part.argb = PrimPack(part.alpha, m_red, m_green, m_blue);
    part.size = m_size - (m_size / nf) * fi * 0.5f;
  }
  PrimPart& head = m_parts[0];
  head.position = m_pos;
  for (int k = 0; k < 4; ++k) head.points[k] = m_partPoints[k];
  head.radius = m_radius;
  head.size = m_size;
  head.angle = m_angle;
  head.matrix = m_partMatrix;
  head.alpha = m_alpha;
  head.argb = PackArgb();
}
