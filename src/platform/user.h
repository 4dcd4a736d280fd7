// The window-system half of the platform layer (Windows 3.x USER on Qt), in one
// include. No Qt.
#pragma once

#include "platform/accelerator.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/rect.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "platform/system_metrics.h"
#include "platform/timer.h"
#include "platform/user_messages.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "platform/window_paint.h"
#include "platform/window_system.h"
