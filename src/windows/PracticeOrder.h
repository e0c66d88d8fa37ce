#pragma once

#include <QList>

class RandomSource;

// The order of a practice: every index from 0 to count-1 once. Each step
// draws an entry of those left and moves it to the end of the order, so
// every order is equally likely.
QList<int> ShuffledOrder(RandomSource &random, int count);
