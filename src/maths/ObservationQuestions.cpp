/*
 * Holds the fixed table of observation questions and copies one, drawn at random, into the shared
 * pattern record. The row's picture name becomes a path below the movie application path.
 */
#include "maths/ObservationQuestions.h"

#include "windows/PatternRecord.h"
#include "platform/Random.h"

const std::array<ObservationQuestion, 31> &ObservationTable()
{
    // A function-local static: it is built on the first call and shared by every caller through
    // the returned reference.
    static const std::array<ObservationQuestion, 31> table = {{
        {"1", "c", u"空白部分应该填入什么部分补全？"},
        {"2", "a", u"图中，哪个图形与众不同？"},
        {"3", "d", u"看图选择。"},
        {"4", "d", u"下面图形中，与众不同的是哪一个？"},
        {"5", "b", u"仔细观察，与众不同的是哪一个？"},
        {"6", "a", u"观察算式，计算选出结果。"},
        {"7", "c", u"观察算式，计算选出结果。"},
        {"8", "d", u"观察图形，哪一个与众不同？"},
        {"9", "b", u"观察图形，哪一个与众不同？"},
        {"10", "b", u"观察图形，哪一个与众不同？"},
        {"11", "c", u"图中，圆柱的个数是多少个？"},
        {"12", "b", u"观察图形，哪一个与众不同？"},
        {"13", "c", u"仔细观察，哪一排的规律和其他排是不一样的？"},
        {"14", "a", u"仔细观察，哪一幅是从左侧拍的？"},
        {"15", "d", u"如果折成正方体(左边的图形)，2的对面是几？"},
        {"16", "c", u"仔细观察，哪个图形从侧面看与其它的不一样？"},
        {"17", "d", u"仔细观察，小红看到的图形应该是哪一个？"},
        {"17", "b", u"仔细观察，小王看到的图形应该是哪一个？"},
        {"17", "a", u"仔细观察，小华看到的图形应该是哪一个？"},
        {"17", "c", u"仔细观察，小明看到的图形应该是哪一个？"},
        {"18", "b", u"数一数，图中共有多少个小立方体？"},
        {"19", "b", u"数一数，图中共有多少个小立方体？"},
        {"20", "c", u"看图中的问题，选择正确的选项。"},
        {"21", "d", u"数一数，图中共有多少个小立方体？"},
        {"22", "b", u"从左边拿几个到右边，两边个数就一样了？"},
        {"23", "b", u"数数看，白色的方格有多少个？"},
        {"24", "d", u"图中一共有多少颗珠子？"},
        {"25", "c", u"图中共缺了多少块长方形的砖？"},
        {"26", "a", u"图②中和①图相同的图案，有多少个？"},
        {"27", "d", u"图中共有多少个正方形？"},
        {"28", "c", u"图中共有多少个三角形？"},
    }};
    return table;
}

void PickObservationQuestion(RandomSource &random, PatternRecord &record, const QString &movieAppPath)
{
    random.reseed();
    // The draw is bounded by the table size, 31, and at() would throw on any index outside it.
    const ObservationQuestion &row = ObservationTable().at(random.draw(int(ObservationTable().size())));
    // The key stays lowercase as stored; the window capitalises it when it gives the right answer.
    record.PatternKey = QString::fromLatin1(row.key);
    record.ObservationText = QString::fromUtf16(row.text);
    // No separator is added before DATA, so movieAppPath must end with one: "X/" and row "17" give
    // "X/DATA/picture/GuanCha/17.png".
    record.PatternPicture =
        movieAppPath + QStringLiteral("DATA/picture/GuanCha/") + QString::fromLatin1(row.picture) + QStringLiteral(".png");
}
