/*
 * Each document DC creator here returns null, and each picture export returns false without
 * touching its arguments.
 */
#include "platform/gdi.h"
bool writeMetaFileSvg(HMETAFILE, const char*, int, int) { return false; }
bool writeMetaFilePng(HMETAFILE, const char*, int, int) { return false; }
bool metaFileToSvgBytes(HMETAFILE, int, int, std::vector<char>*) { return false; }
bool metaFileToPngBytes(HMETAFILE, int, int, std::vector<char>*) { return false; }
HDC createPdfDC(const char*, int, int, int) { return nullptr; }
HDC createSvgDC(const char*, int, int) { return nullptr; }
