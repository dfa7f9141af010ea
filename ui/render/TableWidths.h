#pragma once

#include <vector>

// How wide a table's columns are laid out, in pixels, from the widths the
// document gives them.
//
// `widths`: each column's width from the document's cell edges.
// `minimums`: the widest word each column holds, with its cell's padding
// (0 where nothing), below which the word would have to break.
// `room`: the most the table may take, the width of the view or cell that
// holds it; 0 where that is not known, and nothing is limited.
//
// A table wider than its room is scaled down to it, all columns alike. A
// column narrower than its widest word then takes what it lacks from the
// columns that have more than their own words need, each giving in proportion
// to what it can spare; where that is not enough, the table grows as far as
// its room allows. Only when every column at its word's width would still not
// fit do the columns keep their proportions and the words break.
std::vector<double> fitColumns(const std::vector<double>& widths,
                               const std::vector<double>& minimums, double room);
