// Mouse buttons as the mouse handlers number them; a movement reports the
// held ones added together.
#pragma once

namespace zentrel {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

}  // namespace zentrel
