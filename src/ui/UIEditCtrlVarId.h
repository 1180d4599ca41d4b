#pragma once
// An edit box of the windows that give each of several boxes an id of its own: a UIEditCtrl in every way
// (a change the user makes sends the parent message 6 with the box's id).
#include "ui/UIEditCtrl.h"

class UIEditCtrlVarId : public UIEditCtrl {};
