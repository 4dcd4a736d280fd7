// The Windows 3.x graphics calls, under their Windows names and with their Win16
// meaning, for every device the program draws on: raster surfaces (windows, memory
// bitmaps), recording metafiles, and PDF/SVG painter devices. No Qt here.
//
// Coordinates are logical units mapped by the DC's mapping mode. The mapping
// truncates toward zero: device = (logical - windowOrg) * viewportExt / windowExt
// + viewportOrg, computed in 64 bits.
//
// Ownership: every Create* result belongs to the caller until DeleteObject /
// DeleteDC / DeleteMetaFile; stock objects belong to the layer and DeleteObject on
// them is a harmless no-op. An object selected into a DC (or kept by one of its
// SaveDC levels) cannot be deleted: DeleteObject returns FALSE, as on Windows.
// Functions never throw; a bad handle or argument makes them fail like Windows does.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi_types.h"

// --- Device contexts -------------------------------------------------------------

// A memory DC whose drawing surface is the bitmap selected into it; until then a
// 1x1 monochrome stock bitmap. `reference` may be null (the screen).
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);

// Returns a save level (>= 1) or 0. RestoreDC(dc, -1) restores the last saved level,
// RestoreDC(dc, n) with n > 0 restores level n and discards the levels above it.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedLevel);

int GetDeviceCaps(HDC dc, int index);

// --- Mapping ---------------------------------------------------------------------

int SetMapMode(HDC dc, int mode); // returns the previous mode, 0 on failure
int GetMapMode(HDC dc);
// Win16 forms: each returns the previous value as MAKELONG(x, y).
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetWindowExt(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD SetViewportExt(HDC dc, int x, int y);
DWORD GetWindowOrg(HDC dc);
DWORD GetWindowExt(HDC dc);
DWORD GetViewportOrg(HDC dc);
DWORD GetViewportExt(HDC dc);
BOOL DPtoLP(HDC dc, POINT* points, int count);
BOOL LPtoDP(HDC dc, POINT* points, int count);

// --- Attributes --------------------------------------------------------------------

int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
UINT SetTextAlign(HDC dc, UINT align); // TA_LEFT | TA_TOP is the default
UINT GetTextAlign(HDC dc);
// The brush origin: the device pixel on which the top-left bit of a hatch or pattern
// lies, (0, 0) by default. Only x and y modulo 8 matter, and they are kept so (0..7).
// A brush takes the origin when it is selected; one already selected keeps its own
// (Windows 3.x also wanted UnrealizeObject first; here selecting is enough). Not
// recorded in metafiles: a picture played back takes the target's origin.
// Each returns the previous origin as MAKELONG(x, y).
DWORD SetBrushOrg(HDC dc, int x, int y);
DWORD GetBrushOrg(HDC dc);
// Limits drawing to the part of the current clip inside the logical rectangle.
// Returns 1 (NULLREGION) when nothing is left, 2 (SIMPLEREGION) otherwise, 0 on error.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// --- Objects -----------------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// Copies the bitmap's top-left 8x8 pixels; the bitmap stays the caller's.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName);
// `bits`: rows of 16-bit aligned scan lines (Win16 layout), most significant bit
// leftmost, 1 = white; null gives a black bitmap. Only 1 plane x 1 bit and 1 x 32
// bits per pixel are supported.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap in the DC's format: monochrome for a fresh memory DC, colour otherwise.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

HGDIOBJ GetStockObject(int index);
// Returns the previously selected object of the same kind, or null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectType(HGDIOBJ object);
// Copies LOGPEN, LOGBRUSH, LOGFONT or BITMAP (by the object's kind) into `buffer`;
// returns the bytes copied, 0 on failure.
int GetObject(HGDIOBJ object, int bufferSize, void* buffer);

// --- Drawing -----------------------------------------------------------------------

DWORD MoveTo(HDC dc, int x, int y); // previous position as MAKELONG(x, y)
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
DWORD GetCurrentPosition(HDC dc);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count); // ALTERNATE fill
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
           int yEnd);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color); // -1 (CLR_INVALID) outside
COLORREF GetPixel(HDC dc, int x, int y);                 // CLR_INVALID outside
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
            DWORD rop);

// --- Text --------------------------------------------------------------------------
// Text bytes are Windows-1252, or symbol code points for SYMBOL_CHARSET fonts and the
// Wingdings face.

BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
DWORD GetTextExtent(HDC dc, const char* text, int length); // MAKELONG(cx, cy), logical
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int bufferSize, char* faceName);

// --- Metafiles ---------------------------------------------------------------------

// Only memory metafiles: `fileName` must be null.
HDC CreateMetaFile(const char* fileName);
// Ends recording and deletes the DC; the metafile belongs to the caller.
HMETAFILE CloseMetaFile(HDC dc);
// Plays the calls on `dc` inside SaveDC/RestoreDC, so its attributes are the defaults.
BOOL PlayMetaFile(HDC dc, HMETAFILE metaFile);
HMETAFILE CopyMetaFile(HMETAFILE metaFile, const char* fileName);
BOOL DeleteMetaFile(HMETAFILE metaFile);
// The recorded calls, one line each, for tests and diagnostics: the call's name and
// its logical arguments, e.g. "Rectangle 10 20 31 41", "SelectPen style=0 width=0
// color=0000ff" (COLORREF in hex), "TextOut 5 6 \"Hi\"".
std::vector<std::string> listMetaFile(HMETAFILE metaFile);

// The picture played into a `width` x `height` device-pixel picture in MM_ANISOTROPIC
// with the viewport extent (width, height): the metafile's own window origin and extent
// decide what fills it, as when another program pastes it.
bool writeMetaFileSvg(HMETAFILE metaFile, const char* path, int width, int height);
bool writeMetaFilePng(HMETAFILE metaFile, const char* path, int width, int height);
bool metaFileToSvgBytes(HMETAFILE metaFile, int width, int height, std::vector<char>* out);
bool metaFileToPngBytes(HMETAFILE metaFile, int width, int height, std::vector<char>* out);

// --- Off-screen surfaces and vector documents ----------------------------------------

// A colour raster DC of its own width x height surface, white; DeleteDC frees both.
HDC createRasterDC(int width, int height);
// Through the toolkit's PNG encoder: small files, the same bytes for the same pixels
// on every machine (golden pictures compare them).
bool saveDCAsPng(HDC rasterDC, const char* path);
// The same pixels written for speed, several times faster on large surfaces: rows
// unfiltered, a fast deflater, on a few threads. The bytes differ from
// saveDCAsPng's.
bool saveDCAsPngFast(HDC rasterDC, const char* path);
// A raster DC of a PNG file's size and pixels (over white where it is transparent),
// or null when the file cannot be read as a PNG.
HDC loadPngAsRasterDC(const char* path);
// The device pixels of a raster DC (row by row, COLORREF values); false for other DCs.
bool getDCPixels(HDC rasterDC, int* width, int* height, std::vector<COLORREF>* pixels);

// A one-page PDF or SVG document of widthPt x heightPt points, drawn on as a DC whose
// device units are `dotsPerInch` per inch; DeleteDC finishes and writes the file. Null
// when the file cannot be opened.
HDC createPdfDC(const char* path, int widthPt, int heightPt, int dotsPerInch);
HDC createSvgDC(const char* path, int widthPx, int heightPx);

// Reads the system's font configuration on another thread while it lives, for a
// tool that has other work to do before its first text (reading its file, making
// its surface): the toolkit's start and the first font wait for the reading, and
// so does the object's end. Fonts come out as they would without it.
class FontPreload {
public:
  FontPreload();
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;
};

// Why the last failing call of this thread failed, for messages and tests.
std::string gdiLastError();
