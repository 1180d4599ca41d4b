#include "res/ServiceSettings.h"

int ServiceType = 0;
int ServerType = 0;
int LanguageKind = 0;
int ServiceCodePage = 0;
int MultiCodePageMode = 0;
