// Which turn a drag made, read off corner 1 of the cube of half edge 936 after
// one accepted movement: five times 0.02 as a float, 0x1.999998p-4 radians.
// The literals are that corner after one such turn, worked out in double and
// rounded to float. Shared by the model's drag tests and the window's.
#pragma once

#include <gtest/gtest.h>

#include "Scene.h"

namespace zentrel::test {

inline constexpr float kNear = -0x1.a2f09ep+9f;  // -936 (cos a - sin a)
inline constexpr float kFar = -0x1.003126p+10f;  // -936 (cos a + sin a)

enum class Turn { None, XPlus, XMinus, YPlus, YMinus };

inline const char* name(Turn t) {
    const char* names[] = {"none", "+X", "-X", "+Y", "-Y"};
    return names[static_cast<int>(t)];
}

// Which turn took corner 1 from (-936, -936, -936) to where it is.
inline Turn turnOf(const Point3D& p) {
    const float L = -936;
    if (p.x == L && p.y == L && p.z == L) {
        return Turn::None;
    }
    if (p.x == L && p.y == kNear && p.z == kFar) {
        return Turn::XPlus;
    }
    if (p.x == L && p.y == kFar && p.z == kNear) {
        return Turn::XMinus;
    }
    if (p.y == L && p.x == kFar && p.z == kNear) {
        return Turn::YPlus;
    }
    if (p.y == L && p.x == kNear && p.z == kFar) {
        return Turn::YMinus;
    }
    ADD_FAILURE() << "corner 1 at " << p.x << ", " << p.y << ", " << p.z;
    return Turn::None;
}

}  // namespace zentrel::test
