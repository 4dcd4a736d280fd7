// Text output and measurement. FIXME: fonts are not realised yet.
#include "platform/gdi.h"
#include "platform/gdi/device_context.h"

BOOL TextOut(HDC, int, int, const char*, int) { return FALSE; }
DWORD GetTextExtent(HDC, const char*, int) { return 0; }
BOOL GetTextExtentPoint(HDC, const char*, int, SIZE*) { return FALSE; }
BOOL GetTextMetrics(HDC, TEXTMETRIC*) { return FALSE; }
int GetTextFace(HDC, int, char*) { return 0; }
