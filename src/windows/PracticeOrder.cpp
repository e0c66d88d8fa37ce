/*
 * Lists 0..count-1, then moves a drawn remaining entry to the order until none remain; a count of
 * 0 or less gives an empty order.
 */
#include "windows/PracticeOrder.h"

#include "platform/Random.h"

QList<int> ShuffledOrder(RandomSource &random, int count)
{
    QList<int> left;
    for (int i = 0; i < count; ++i)
        left << i;
    QList<int> order;
    while (!left.isEmpty())
        order << left.takeAt(random.draw(int(left.size())));
    return order;
}
