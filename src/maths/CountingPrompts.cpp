/*
 * Keeps the counting question texts in a function-local static array that is built on the first
 * call, and hands out references to them by index. at() throws std::out_of_range for an index
 * below 0 or at or above CountingPromptCount, so callers must stay in that range. Repeated texts
 * keep separate indices, so a question is told apart by its index, not by its text.
 */
#include "maths/CountingPrompts.h"

#include <array>

const QString &countingPrompt(int index)
{
    // The size comes from CountingPromptCount. One initializer too many fails to compile, while
    // too few leaves the trailing entries as empty strings.
    static const std::array<QString, CountingPromptCount> prompts = {
    QStringLiteral("竹筐里面有几个球？"),  // 0
    QStringLiteral("鸟窝里面有几个鸟蛋？"),  // 1
    QStringLiteral("树上有几片树叶？"),  // 2
    QStringLiteral("图中有几个桔子？"),  // 3
    QStringLiteral("图中有几只小鸡？"),  // 4
    QStringLiteral("数一数，图中物体的数量是多少？"),  // 5
    QStringLiteral("你知道树上有几只小鸟吗？"),  // 6
    QStringLiteral("图中有几颗五角星？"),  // 7
    QStringLiteral("图中有几朵小花？"),  // 8
    QStringLiteral("图中共有几只小猪？"),  // 9
    QStringLiteral("小朋友，图中共有几个人呢？"),  // 10
    QStringLiteral("鸟窝里面有几只小鸟？"),  // 11
    QStringLiteral("图中有几只小羊？"),  // 12
    QStringLiteral("图中蓝色灯泡一共有几个？"),  // 13
    QStringLiteral("图中有几只小猪？"),  // 14
    QStringLiteral("图中黄色灯泡一共有几个？"),  // 15
    QStringLiteral("小朋友，你知道一共有几本书吗？"),  // 16
    QStringLiteral("图中一共有几朵小花？"),  // 17
    QStringLiteral("数一数，图中一共有几片树叶？"),  // 18
    QStringLiteral("图中蓝色灯泡一共有几个？"),  // 19
    QStringLiteral("数一数，树上一共有几个桃子？"),  // 20
    QStringLiteral("图中一共有几只蝴蝶？"),  // 21
    QStringLiteral("图中一共有几朵小花？"),  // 22
    QStringLiteral("你知道图中一共有几个小方块吗？"),  // 23
    QStringLiteral("数一数，图中物体的数量是多少？"),  // 24
    QStringLiteral("一共有多少颗珠子？"),  // 25
    QStringLiteral("图中一共有多少只小猪？"),  // 26
    QStringLiteral("图中一共有多少只青蛙？"),  // 27
    QStringLiteral("图中一共有多少个字母？"),  // 28
    QStringLiteral("图中一共有多少个小正方形？"),  // 29
    QStringLiteral("数一数，图中物体的数量是多少？"),  // 30
    QStringLiteral("数一数，图中物体的数量是多少？"),  // 31
    QStringLiteral("图中一共有多少双鞋子？"),  // 32
    };
    return prompts.at(index);
}
