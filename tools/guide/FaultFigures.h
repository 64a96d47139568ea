// Figures for the faults the first edition of the guide did not measure: the
// edge vectors of each slot, the default motion as one turn, corners behind
// the eye, the screen winding as a back-face test, the flood frames, the
// floats' spacing and the long run's corner pixels.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zentrel::guide {

// The two edge vectors of every slot of the fresh cube.
void printSlotEdges(std::ostream& out);
// Rz Ry Rx as one turn: its angle, axis and period.
void printMotion(std::ostream& out);
// How near the eye a corner comes under the default turn.
void printNearestCorner(std::ostream& out);
// The culling band for the viewing distance after Reset.
void printResetBand(std::ostream& out);
// The program's test, the true test and the screen winding compared.
void printWinding(std::ostream& out);
// How far the computed n_z strays from the exact one of the same corners.
void printNormalError(std::ostream& out);
// Frames where a flood fill runs out to the picture's border.
void printFloodFrames(std::ostream& out);
// The flood fills of a frame of Rendering > All, each with its slot and
// where its start pixel lies.
struct FillStart {
    int slot;
    double area;     // of the slot's outline, in square pixels
    int x, y;        // the start pixel
    double outside;  // how far it lies outside the outline, in pixels (0: inside)
    double unroundedX, unroundedY;
    bool unroundedOutside;
    double cosZ;   // n_z / |n|
    bool seen;     // the eye sees its outer side
    bool blue;     // the start pixel was already blue when the fill began: it fills nothing
    long painted;  // pixels the fill turned red
};
std::vector<FillStart> fillStarts(int frame);
// Slot 3's fill at frame 5 and one, two, three and four periods on.
void printFloodRepeats(std::ostream& out);
// The slots drawn in that frame.
std::string drawnAt(int frame);

// The painter's order by mean depth against the overlap tests.
void printPaintOrder(std::ostream& out);
// The spacing of floats where the corners' coordinates lie.
void printFloatSpacing(std::ostream& out);

}  // namespace zentrel::guide
