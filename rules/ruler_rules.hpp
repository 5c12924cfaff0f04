#pragma once
// Which numbers a coordinate ruler labels. While the cells are wider than
// the labels every number is shown; on smaller tiles the ruler counts in
// steps of 2, 5 or 10 instead, always keeping 1 and the last number, so
// that no two labels ever touch.

#include <functional>
#include <vector>

namespace brakmoor {

// The steps a ruler may count in, finest first.
inline constexpr int RULER_STEPS[] = {1, 2, 5, 10};

// The length of a number's label along the ruler, in the unit of the cell
// size: its text width on the top ruler, its text height on the left one.
using LabelLength = std::function<double(int number)>;

// The finest step at which the labels of neighbouring multiples keep `gap`
// apart even for the longest label of 1 to `count`; the coarsest step when
// none does.
int ruler_step(double cell, int count, const LabelLength& length, double gap);

// The numbers, ascending, that a ruler of `count` cells of `cell` length
// labels: 1, the multiples of the step, and `count`. Each label is centred on
// its cell, at (number - 0.5) x cell. A multiple whose label would come
// closer than `gap` to the label kept before it, or to the label of `count`,
// is left out. Only when even the labels of 1 and `count` would touch is
// `count` left out too.
std::vector<int> ruler_numbers(double cell, int count, const LabelLength& length, double gap);

}  // namespace brakmoor
