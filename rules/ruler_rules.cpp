#include "rules/ruler_rules.hpp"

#include <algorithm>

namespace brakmoor {

namespace {

// Whether the labels of a and b (a < b), centred on their cells, keep `gap`
// apart.
bool labels_clear(int a, int b, double cell, const LabelLength& length, double gap) {
  return (b - a) * cell >= (length(a) + length(b)) / 2 + gap;
}

}  // namespace

int ruler_step(double cell, int count, const LabelLength& length, double gap) {
  double longest = 0;
  for (int number = 1; number <= count; ++number) longest = std::max(longest, length(number));
  for (const int step : RULER_STEPS)
    if (step * cell >= longest + gap) return step;
  return RULER_STEPS[std::size(RULER_STEPS) - 1];
}

std::vector<int> ruler_numbers(double cell, int count, const LabelLength& length, double gap) {
  std::vector<int> kept;
  if (count < 1) return kept;
  kept.push_back(1);
  const int step = ruler_step(cell, count, length, gap);
  for (int number = step; number < count; number += step)
    if (number > 1 && labels_clear(kept.back(), number, cell, length, gap)) kept.push_back(number);
  if (count == 1) return kept;
  // The last number always shows: its neighbours make way for it.
  while (kept.size() > 1 && !labels_clear(kept.back(), count, cell, length, gap)) kept.pop_back();
  if (labels_clear(kept.back(), count, cell, length, gap)) kept.push_back(count);
  return kept;
}

}  // namespace brakmoor
