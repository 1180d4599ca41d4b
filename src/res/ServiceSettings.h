#pragma once
// The numbers the client-information file chooses at start-up and that rules in every layer branch
// on. They are set once, by the client information; everything else only reads them (0 until the file
// is read). Tests change them through a scoped setter that restores them.
extern int ServiceType;  // korea 0, america 1, japan 2, ...
extern int ServerType;   // primary 0, test server 1, local 2, guild edition 3, pk 5
extern int LanguageKind;
extern int ServiceCodePage;    // 0: the system's default code page
extern int MultiCodePageMode;  // 0 or 1
