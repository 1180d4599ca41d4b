#pragma once
// The resource layer's mutable globals, in one place: the service numbers that the client-information
// file chooses at start-up and that rules in every layer branch on. They are set once, by the client
// information; everything else only reads them (0 until the file is read). Tests change them through
// a scoped setter that restores them, and ResetResGlobals puts all of them back to their start values.
struct ResGlobals {
  int ServiceType = 0;  // korea 0, america 1, japan 2, ...
  int ServerType = 0;   // primary 0, test server 1, local 2, guild edition 3, pk 5
  int LanguageKind = 0;
  int ServiceCodePage = 0;    // 0: the system's default code page
  int MultiCodePageMode = 0;  // 0 or 1
};
extern ResGlobals g_resGlobals;

// The names the rest of the program reads them by.
inline int& ServiceType = g_resGlobals.ServiceType;
inline int& ServerType = g_resGlobals.ServerType;
inline int& LanguageKind = g_resGlobals.LanguageKind;
inline int& ServiceCodePage = g_resGlobals.ServiceCodePage;
inline int& MultiCodePageMode = g_resGlobals.MultiCodePageMode;

// Every global of the layer back to its start value.
void ResetResGlobals();
