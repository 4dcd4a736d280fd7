// The dialog template "AboutBox": the program's icon, name and version.
#pragma once

#include "platform/dialog.h"

DialogTemplate aboutBoxTemplate();
