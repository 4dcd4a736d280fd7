// The ten fill pattern bitmaps FILL1..FILL10 as GDI bitmaps, held in
// editorState.patternBitmaps from start-up to exit.
#pragma once

// Creates the ten bitmaps into editorState.patternBitmaps, which then owns
// them. Returns false (with none left created) when the GDI refuses one.
bool loadPatternBitmaps();

// Deletes the bitmaps and clears the handles. Harmless when none are loaded.
void deletePatternBitmaps();
