/*
 * Builds the subject table anew on each call. MixedSubjectOfHint looks a hint up in that table by
 * name, and MixedCatalogue joins a subject name and a category index into a relative path with
 * backslashes.
 */
#include "maths/MixedSubjects.h"

QList<MixedSubject> MixedSubjects()
{
    const QString all = QStringLiteral("全部类别");
    return {
        {QStringLiteral("语文"), {all, QStringLiteral("汉语拼音"), QStringLiteral("识字"), QStringLiteral("词语")}},
        {QStringLiteral("数学"), {all, QStringLiteral("数一数"), QStringLiteral("算一算"), QStringLiteral("认图形")}},
        {QStringLiteral("英语"), {all, QStringLiteral("字母"), QStringLiteral("单词"), QStringLiteral("颜色数字")}},
        {QStringLiteral("百科"), {all, QStringLiteral("动物"), QStringLiteral("植物"), QStringLiteral("生活常识")}},
    };
}

MixedSubject MixedSubjectOfHint(const QString &hint)
{
    const QList<MixedSubject> subjects = MixedSubjects();
    for (const MixedSubject &subject : subjects)
        if (subject.name == hint)
            return subject;
    // An unmatched hint gets the last entry, so the fallback subject must stay at the end of the
    // list.
    return subjects.last();
}

QString MixedCatalogue(const QString &subject, int category)
{
    return QStringLiteral("Data\\XML\\zhlx\\") + subject + QString::number(category) + QStringLiteral(".xml");
}
