#pragma once
// The list box of the server and character choices: a list box as it stands (a class of its own so that
// the login windows can tell it apart).
#include "ui/UIListBox.h"

class UIServerListBox : public UIListBox {};
