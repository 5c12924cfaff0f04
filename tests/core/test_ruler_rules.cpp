// Which numbers the coordinate rulers label, over every tile size the view
// accepts and label sizes of desktop scale factors 1, 1.5 and 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/constants.hpp"
#include "rules/ruler_rules.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {
namespace {

// Labels of the ruler font (8 points) at a scale factor: a digit about 6
// pixels wide, a line 13 pixels high, and a space of 3 pixels kept between
// neighbours.
struct LabelFont {
  double scale;
  double digit() const { return 6 * scale; }
  double line() const { return 13 * scale; }
  double gap() const { return 3 * scale; }
  LabelLength width() const {
    return [d = digit()](int n) { return static_cast<double>(std::to_string(n).size()) * d; };
  }
  LabelLength height() const {
    return [h = line()](int) { return h; };
  }
};

struct Ruler {
  const char* name;
  double cell;
  int count;
  LabelLength length;
  double gap;
};

// The labels' extents along the ruler never overlap and keep the gap.
void expect_readable(const Ruler& r, const std::vector<int>& numbers) {
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_EQ(numbers.back(), r.count);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      const int a = numbers[i], b = numbers[j];
      const double a_end = (a - 0.5) * r.cell + r.length(a) / 2;
      const double b_start = (b - 0.5) * r.cell - r.length(b) / 2;
      EXPECT_GE(b_start - a_end, r.gap - 1e-9) << a << " and " << b;
    }
}

TEST(RulerNumbers, NoTwoLabelsTouchAtAnyTileSizeAndScale) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    const LabelFont font{scale};
    for (int tile_width = MIN_TILE_WIDTH; tile_width <= 60; ++tile_width) {
      const Ruler rulers[] = {
          {"top", double(tile_width), GRID_WIDTH, font.width(), font.gap()},
          {"left", double(tile_height_for_width(tile_width)), GRID_HEIGHT, font.height(),
           font.gap()},
      };
      for (const Ruler& r : rulers) {
        SCOPED_TRACE(std::string(r.name) + " ruler, tile width " + std::to_string(tile_width) +
                     ", scale " + std::to_string(scale));
        const int step = ruler_step(r.cell, r.count, r.length, r.gap);
        const std::vector<int> numbers = ruler_numbers(r.cell, r.count, r.length, r.gap);
        expect_readable(r, numbers);
        // Between the ends every label is a multiple of the step, and a
        // multiple is missing only where it would touch 1 or the last number.
        for (int n = step; n < r.count; n += step) {
          const bool shown = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
          const double room = r.length(n) / 2 + r.gap;
          const bool near_an_end = (n - 1) * r.cell < r.length(1) / 2 + room ||
                                   (r.count - n) * r.cell < r.length(r.count) / 2 + room;
          EXPECT_TRUE(shown || near_an_end) << n << " left out at step " << step;
        }
        for (int n : numbers) {
          if (n != 1 && n != r.count) {
            EXPECT_EQ(n % step, 0) << n;
          }
        }
      }
    }
  }
}

TEST(RulerNumbers, StepGrowsOnlyAsTheCellsShrink) {
  const LabelFont font{1};
  struct Case {
    double cell;
    int step;
  };
  // Two-digit labels are 12 wide with 3 to spare: 15 per label.
  const Case cases[] = {{60, 1}, {20, 1}, {15, 1},   {14.9, 2}, {7.5, 2},
                        {7, 5},  {3, 5},  {2.9, 10}, {1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(ruler_step(c.cell, GRID_WIDTH, font.width(), font.gap()), c.step);
  }
}

TEST(RulerNumbers, EndsStayAndTheirNeighboursMakeWay) {
  const LabelFont font{1};
  struct Case {
    const char* what;
    double cell;
    int count;
    bool top;
    std::vector<int> numbers;
  };
  const auto every = [](int from, int to, int step) {
    std::vector<int> v;
    for (int n = from; n <= to; n += step) v.push_back(n);
    return v;
  };
  // "2" would touch "1" and "24" would touch "25".
  std::vector<int> rows_in_twos = every(4, 22, 2);
  rows_in_twos.insert(rows_in_twos.begin(), 1);
  rows_in_twos.push_back(25);
  std::vector<int> every_second = every(2, 40, 2);
  every_second.insert(every_second.begin(), 1);  // "1" is narrow enough to stand beside "2"
  std::vector<int> every_fifth = every(5, 40, 5);
  every_fifth.insert(every_fifth.begin(), 1);
  const Case cases[] = {
      {"the starting tile width shows every column", 20, 40, true, every(1, 40, 1)},
      {"13-pixel tiles count in twos", 13, 40, true, every_second},
      {"rows of 14 pixels count in twos", 14, 25, false, rows_in_twos},
      {"4-pixel tiles count in fives", 4, 40, true, every_fifth},
      {"2-pixel cells count in tens", 2, 40, true, {1, 10, 20, 30, 40}},
      {"20 makes way for the last row", 3, 25, false, {1, 10, 25}},
      {"a lone label", 4, 1, true, {1}},
      {"a ruler shorter than its two end labels keeps 1", 1, 5, false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ruler_numbers(c.cell, c.count, c.top ? font.width() : font.height(), font.gap()),
              c.numbers);
  }
}

}  // namespace
}  // namespace brakmoor
