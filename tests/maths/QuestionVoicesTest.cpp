#include "maths/CountingPrompts.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The names of the title voices the content pack speaks.
QSet<QString> titleVoices()
{
    QSet<QString> names;
    QFile list(QStringLiteral(LUMIKID_TEST_DIR "/../content/voices/biaoti.cmn.txt"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine());
        if (!line.startsWith(u'#') && line.contains(u'\t'))
            names.insert(line.section(u'\t', 0, 0));
    }
    return names;
}

} // namespace

// A child who cannot read hears every question of the number learning
// window: each text it can ask has a voice of that name, those with numbers
// in them too (the comparisons the window asks go from 0..10 up to 20..60,
// the rows count between 0 and 71).
TEST(QuestionVoices, EveryQuestionOfNumberLearningHasItsOwnVoice)
{
    const QSet<QString> voices = titleVoices();
    QStringList texts;
    for (int i = 0; i < CountingPromptCount; ++i)
        texts << countingPrompt(i);
    texts << "下面的数字中，哪个数最大？" << "下面的数字中，哪个数最小？" << "下面的数字顺序中，少了哪个数字？"
          << "比0大，比71小的有几个？";
    for (int lower = 0; lower <= 10; ++lower)
        for (int upper = 20; upper <= 60; upper += 10)
            texts << QStringLiteral("下面的数字中，比%1大，比%2小的是哪个？").arg(lower).arg(upper);
    for (const QString &text : texts)
        EXPECT_TRUE(voices.contains(text)) << text.toStdString();
}
