/*
 * Runs the pinyin lesson window. The background movie's own buttons drive prior, next and list
 * selection through named commands, and each shown lesson writes its SoundTopics::pinyin entry
 * into strtopic. The matching game opens over this window once hint is set and the current lesson
 * has stopped. On close the lesson movie is scheduled for deletion. The tour jumps to two fixed
 * list indices.
 */
#include "phonics/PinyinWindow.h"

#include "windows/Windows.h"
#include "phonics/SoundTopics.h"

PinyinWindow::PinyinWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = PinyinWindow::InterfaceName,
                     .caption = QStringLiteral("学拼音"),
                     .designClient = {854, 480},
                     .movie = QStringLiteral("Data\\DLL\\WSPY.dll"),
                     .exitCommand = QStringLiteral("btnexit"),
                     .returnTo = QStringLiteral("Tfrmywtd"),
                     .pausesMusic = true},
          .lessonFolder = QStringLiteral("Data\\RES\\xpy"),
          .itemBounds = {92, 98, 466, 340},
          .listEdge = 3,
          .messages = {.title = QStringLiteral("[ 学拼音 ] 学习说明！"),
                       .icon = MessageIcon::Warning,
                       .first = QStringLiteral("已经是第一个学习内容了！"),
                       .last = QStringLiteral("已经是最后一个学习内容！\r\r你可以点击右侧的学习项目，进行其它内容的学习！\r\r"
                                              "也可以点击左侧的《对对碰》进行拼音小游戏噢^_^")},
          .itemCommands = false,
      })
{
    setCommands({
        {"btnprior", [this](const QString &) { Getrec(QStringLiteral("prior")); }},
        {"btnnext", [this](const QString &) { Getrec(QStringLiteral("next")); }},
        {"Listindex", [this](const QString &) { takeIndexFromMovie(); }},
        {"btnddp", [this](const QString &) { openMatchingGame(); }},
    });
}

void PinyinWindow::lessonShown(int index, const QString &)
{
    // Indices at or past the 63 topics leave strtopic as it was.
    if (index < SoundTopics::pinyin().size())
        Flashbg->SetVariable(QStringLiteral("strtopic"), SoundTopics::pinyin().at(index));
}

// The lesson stops while the game plays; the game, when it closes, brings
// this window back and plays the lesson again.
void PinyinWindow::openMatchingGame()
{
    // This check comes first so that the lesson is neither stopped nor re-hinted when the game
    // window is unknown.
    if (!services.windows.knows(QStringLiteral("Tfrmpyddp")))
        return;
    hint = QStringLiteral("对对碰");
    stopLesson();
    openOver(QStringLiteral("Tfrmpyddp"), QStringLiteral("拼音对对碰"));
}

void PinyinWindow::FormClose(CloseAction &action)
{
    // The close action is left as the caller set it; only the lesson movie is disposed of.
    Q_UNUSED(action);
    if (itemMovie())
        itemMovie()->deleteLater();
}

// An initial with its customary vowel, and a whole syllable.
std::vector<TourStep> PinyinWindow::tourSteps()
{
    auto lesson = [this](int index) {
        return [this, index] {
            // The index reaches the movie as text; takeIndexFromMovie then reads it back as a menu
            // choice would.
            Flashbg->SetVariable(QStringLiteral("iListIndex"), QString::number(index));
            takeIndexFromMovie();
        };
    };
    // In SoundTopics::pinyin, index 24 is the first initial, b, and index 60 is the whole syllable
    // yin.
    return {{QStringLiteral("initial"), lesson(24)}, {QStringLiteral("syllable"), lesson(60)}};
}
