// The fan's holes measured three ways: the program's own lines, whose ends are
// rounded to whole pixels before they are drawn; the same lines through their
// unrounded ends; and the model that predicts the first from the rounded ends.
#pragma once

#include <ostream>
#include <vector>

namespace zentrel::guide {

// The gaps between neighbouring rounded ends of slot 1's fan in the 800 x 800
// square, in whole pixels, from the side's first corner p2 to its last.
std::vector<int> fanSquareEndGaps();

// The share of a fan's triangle that a fan with these end gaps leaves empty,
// when each line sets one pixel per row: a gap of g pixels is g t wide at the
// fraction t from the apex and leaves g t - 1 of it empty once that is
// positive, which over the wedge comes to (g - 1)^2 / 2g of its height, while
// the whole triangle is the sum of the gaps over 2.
double predictedEmptyShare(const std::vector<int>& gaps);

void printFanHoles(std::ostream& out);

}  // namespace zentrel::guide
