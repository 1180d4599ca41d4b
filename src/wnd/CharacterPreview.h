#pragma once
// One shown character of the character selection and creation windows: the sprite files of its body,
// head and three headgear layers resolved from the character's record, its palettes and .imf, and the
// drawing of those layers. The selection window queues them as screen quads (headgear placed by the
// attach points, in the order the script's "GetLayerPriority" gives); the creation window copies body
// and head onto its surface with the .imf offsets.
#include <array>
#include <cstdint>
#include <string>

#include "net/CharacterRecord.h"

class CActFrame;
class UIWindow;

struct CharacterPreview {
  static constexpr int kLayers = 5;
  static constexpr int kDeletionAction = 16;
  // Headgear ids drawn 7 pixels higher in the middle layer.
  static constexpr int kLiftedHeadgear[2] = {181, 197};
  static constexpr int kHeadgearLift = 7;

  std::int32_t m_x = 0, m_y = 0;
  std::string m_actNames[kLayers];
  std::string m_sprNames[kLayers];
  std::string m_imfName;
  std::int32_t m_hairColor = 0;
  std::int32_t m_clothesColor = 0;
  std::string m_hairPaletteName;
  std::string m_bodyPaletteName;
  std::int32_t m_action = 0;
  std::int32_t m_frame = 0;
  std::int32_t m_job = 0;
  std::int32_t m_robe = 0;
  // Kept from the record for drawing: the sex and the headgear ids of layers 2, 3 and 4.
  std::int32_t m_sex = 0;
  std::array<std::int32_t, 3> m_headgear = {0, 0, 0};

  // Fills the preview of a selection-window slot from its record (the sex byte already resolved). The
  // head number the sprite names correct is written back into the record.
  void FillFromEntry(CharacterListEntry& entry, int slot);

  // The creation window's parts: the body files; the head files (the hair style may be corrected in
  // place); the body palette (clothes colour above 0), the hair palette (hair colour not 0); the .imf.
  void ResolveBody(int job, int sex);
  void ResolveHead(int job, int sex, int& hairStyle);
  void ResolveBodyPalette(int job, int sex);
  void ResolveHairPalette(int hairStyle, int job, int sex);
  void ResolveImf(int job, int sex);

  // Queues the garment and the five layers as screen quads of the window (selection window).
  void DrawOnScreen(UIWindow& window, std::uint32_t startTime) const;
  // Copies body and head at (action, frame) onto the window's surface (creation window).
  void DrawOnSurface(UIWindow& window, int action, int frame) const;

  // The order of the headgear layers 2, 3 and 4 for their priorities (ascending, ties in layer order).
  static std::array<int, 3> HeadgearOrder(const std::array<int, 3>& priorities);
  // The script's priority of a headgear layer (priority code 4, 3 or 2 for layers 2, 3, 4); -1 when the
  // call fails.
  static int GetLayerPriority(int priorityCode, int headgearId);
  // The offset that puts a frame's first attach point on the reference frame's: (0, 0) unless both
  // have attach points of the same type.
  static void AttachOffset(const CActFrame* reference, const CActFrame* frame, int& dx, int& dy);
  // The head offset shared by every preview, kept from draw to draw.
  static int SharedHeadX();
  static int SharedHeadY();
};
