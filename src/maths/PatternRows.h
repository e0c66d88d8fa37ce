#pragma once

#include <array>
#include <span>

// A row of the within-20 tables: the missing number, then the six terms as
// stored, -1 at the gap.
struct StoredRow {
    int answer;
    std::array<int, 6> terms;
};

// The fixed rows of number patterns within 20, level 1 (46 rows) and level
// 2 (44 rows).
std::span<const StoredRow> StoredRows(int level);

// The answer letters ("a".."d") of the twenty picture patterns of a level
// (1: easy, else hard), picture n at index n - 1.
const char *PictureKeys(int level);
