// The toolkit widgets behind the predefined control classes. Platform code only.
#pragma once

#include "platform/user/window_record.h"

class QWidget;

namespace user {

// Each makes the control inside rec->widget from the window's style and text.
QWidget* makeButtonWidget(WindowRecord* rec);
QWidget* makeEditWidget(WindowRecord* rec);
QWidget* makeListBoxWidget(WindowRecord* rec);
QWidget* makeScrollBarWidget(WindowRecord* rec);

} // namespace user
