#pragma once

// The program's pictures, drawn in code: bitmap 133 (the relay front of the start-up dialogs), bitmap 259 (the
// lamps of the status lists), bitmaps 274 to 276 (the cells of the programmable maps) and the program's icon
// (IDR_MAINFRAME, the About box). The first call registers them as the program's images.
void QuorelPictures();

// The settings sheet's pictures: bitmap 278 (the tab state images) and the legend's icons 239, 240, 241 and 243.
// Registered by QuorelPictures.
void SettingsPictures();
