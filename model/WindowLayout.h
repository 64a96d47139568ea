// The window's names and the places of its controls, for every front end:
// the title bar's text, the application's name (the settings' and the message
// boxes'), and where the drawing area and the face list sit, in twips.
#pragma once

#include "Translatable.h"

namespace zentrel {

inline constexpr char kWindowTitle[] = ZENTREL_TEXT("3D Cube Rotation", "the window's title");
inline constexpr char kApplicationName[] = "Zentrel";

// The drawing area in the client area: its place, and its size until the
// first resize fits it to the window.
inline constexpr float kPictureLeft = 120;
inline constexpr float kPictureTop = 120;
inline constexpr float kPictureWidth = 4000;
inline constexpr float kPictureHeight = 4365;
// The face list, at the drawing area's top-left corner.
inline constexpr float kFacesWidth = 1575;
inline constexpr float kFacesHeight = 285;

}  // namespace zentrel
