#pragma once
// The character selection and creation windows' sample data, shared by their tests, the sample-data
// program and the tool's window pictures: the test server's two sample characters, simple body and
// head sprites (seen from the front, three-quarter front, the side, three-quarter back and behind, the
// directions to the right drawn mirrored) with attach points at the names the client state gives (the two
// characters, and job 0 of both sexes with every hair style and hair colour the creation window reaches),
// their palettes and .imf files, and the windows' interface bitmaps. Names are below "data\\" ("sprite\\..."
// and "texture\\유저인터페이스\\...").
#include <cstdint>
#include <string>
#include <vector>

#include "net/CharacterRecord.h"

namespace fixtures {

// The body sprite's colour (its palette entry 1) and the head's skin and hair colours.
constexpr std::uint32_t kSampleBodyColour = 0xFF2870B0u;  // channels in steps of 8: kept by 15-bit textures
constexpr std::uint32_t kSampleSkinColour = 0xFFE8C098u;
constexpr std::uint32_t kSampleHairColour = 0xFF6A4020u;
// The body image: 20 x 40 pixels standing on the anchor, centred on it; the neck attach point 40
// pixels above it, where the 16 x 16 head stands.
constexpr int kSampleBodyWidth = 20, kSampleBodyHeight = 40;
constexpr int kSampleNeckY = -40;
// Actions in the sample action files (every action a player character has; 16 is the deletion pose).
// The attack actions 80 to 95 swing over kSampleSwingFrames frames, every other action shows one pose; each
// action has at least as many frames as the client's sprite table gives the job-0 bodies.
constexpr int kSampleActions = 104;
constexpr int kSampleSwingFrames = 3;
// The dead actions 64 to 71 show the body lying on the ground (40 x 20, centred on the anchor), the neck
// attach point beside its left end, so that the head lies there.
constexpr bool IsSampleDeadAction(int action) {
  return action >= 64 && action < 72;
}
constexpr int kSampleLyingNeckX = -kSampleBodyHeight / 2 - 6, kSampleLyingNeckY = -2;
// The colours of the sample headgear, weapon, weapon light and shield (palette entries 5 to 8).
constexpr std::uint32_t kSampleHeadgearColour = 0xFFE0C020u;
constexpr std::uint32_t kSampleWeaponColour = 0xFF909098u;
constexpr std::uint32_t kSampleLightColour = 0xFFF8F8F8u;
constexpr std::uint32_t kSampleShieldColour = 0xFF885028u;
// The seams of the body seen from the side and from behind (palette entry 9).
constexpr std::uint32_t kSampleBodyShadeColour = 0xFF185080u;
// Hair styles and colours written for job 0.
constexpr int kSampleHairStyles = 27;
constexpr int kSampleHairColours = 8;

struct SampleFile {
  std::string name;  // below "data\\"
  std::vector<std::uint8_t> bytes;
};

// Aldric (slot 0, male, hair 2 in colour 3) and Brenna (slot 1, female, hair 5, own colours).
std::vector<CharacterRecord> SampleCharacters();

// The sprite, palette and .imf files; the names come from the client state's sprite-name operations,
// so the sprite name manager (CUIResourceMgr) must exist. Besides the bodies and heads of job 0: the
// headgear every view id names while no script names headgears (a band over the hair), the weapon
// of type 1 with its light (held to the right of the body, swung in the attack actions), the shield of
// type 1 (left of the body) and the interface script's layer functions ("GetLayerPriority": a
// headgear's layer number is its priority).
std::vector<SampleFile> CharacterSpriteFiles();

// The interface bitmaps windows 4 and 5 load that the login road does not draw: panels, slot frame,
// the Add_Ons mark, the name edit, gender buttons, page arrows and the row's buttons.
std::vector<SampleFile> CharSelectBitmaps();

}  // namespace fixtures
