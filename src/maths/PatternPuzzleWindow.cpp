/*
 * Runs pattern puzzles. A topic command sets the shared topic and a range (20, 100, 1000, or 0 for
 * pictures) and starts a round. After that, PatternQuestions makes each next question into the
 * shared pattern record, and it is shown as a picture or a number row. Timer1 speaks the topic
 * once when it first ticks. The right answer is read back from the same record, so the record must
 * hold the shown question until it is answered.
 */
#include "maths/PatternPuzzleWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {

const QString Titles = QStringLiteral("biaoti");
// Must agree with rangeOfTopic, which also maps this topic to 20.
const QString FirstTopic = QStringLiteral("20以内");
constexpr int FirstRange = 20;
constexpr int QuestionMs = 500;
constexpr int PictureFrame = 11;

// The topics the chooser offers and their ranges (0: pictures).
int rangeOfTopic(const QString &topic)
{
    if (topic == u"20以内")
        return 20;
    if (topic == u"100以内")
        return 100;
    if (topic == u"1000以内")
        return 1000;
    if (topic == PatternPuzzleWindow::PictureTopic)
        return 0;
    // -1 marks a text that is no topic; chooseTopic then ignores it.
    return -1;
}

// Two layouts for each length of row: six places, seven or eight.
int rowFrame(const PatternRecord &pattern, int layout)
{
    const auto &t = pattern.PatternTerms;
    // A place counts as hidden only when its value is below Gap, so a place holding the gap still
    // counts as shown. Six places give frame 4 or 8, seven give 7 or 3, and eight give 2 or 6.
    if (t[6] < PatternRecord::Gap)
        return layout == 0 ? 4 : 8;
    if (t[7] < PatternRecord::Gap)
        return layout == 0 ? 7 : 3;
    return layout == 0 ? 2 : 6;
}

} // namespace

const QString PatternPuzzleWindow::PictureTopic = QStringLiteral("图形找规律");

PatternPuzzleWindow::PatternPuzzleWindow(Services &services)
    : PracticeWindow(services, {.window = {.className = PatternPuzzleWindow::InterfaceName,
                                           .caption = QStringLiteral("找规律"),
                                           .designClient = {539, 361},
                                           .movie = QStringLiteral("Data\\DLL\\BAS4.dll"),
                                           .exitCommand = QStringLiteral("btnexit"),
                                           .returnTo = QStringLiteral("Tfrmsxly"),
                                           .pausesMusic = true,
                                           .stopsVoice = true},
                                .questionMs = QuestionMs}),
      Timer1(services.clock, 800), questions_(services.random, services.state.Pattern, services.state.MovieAppPath)
{
    Timer1.onTick = [this] {
        // Stops on its first tick, so the topic is spoken once per start; nothing is spoken if no
        // topic is set.
        Timer1.stop();
        if (!this->services.state.PatternTopic.isEmpty())
            speakTopic();
    };
    setCommands({
        {"btn_yunsuan", [this](const QString &) { startPractice(FirstTopic, FirstRange); }},
        {"btn_fanwei", [this](const QString &args) { chooseTopic(args); }},
        {"btntopic", [this](const QString &) { speakTopic(); }},
        {"btn_nandu", [this](const QString &args) { chooseLevel(args); }},
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
    });
}

void PatternPuzzleWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Only Timer1 is stopped here; the close action is left as it was.
    Timer1.stop();
}

void PatternPuzzleWindow::startPractice(const QString &topic, int range)
{
    // The topic is set before the timers start, because askNextQuestion asks nothing while the
    // topic is empty.
    services.state.PatternTopic = topic;
    range_ = range;
    stopQuestions();
    counters_.reset();
    Timer1.start();
    tim_chuti.start();
}

// The chooser names a topic; anything else changes nothing.
void PatternPuzzleWindow::chooseTopic(const QString &topic)
{
    const int range = rangeOfTopic(topic);
    if (range >= 0)
        startPractice(topic, range);
}

// The movie sends 1 (easier) or 2 (harder); it applies from the next
// question on.
void PatternPuzzleWindow::chooseLevel(const QString &args)
{
    bool number = false;
    // A non-number, or any level other than 1 or 2, keeps the current level.
    const int level = args.trimmed().toInt(&number);
    if (number && (level == 1 || level == 2))
        level_ = level;
}

void PatternPuzzleWindow::speakTopic()
{
    const bool pictures = services.state.PatternTopic == PictureTopic;
    PlayVoice(services, pictures ? QStringLiteral("zgl_tx") : QStringLiteral("zgl_wz"), Titles);
}

std::optional<QString> PatternPuzzleWindow::rightAnswerText() const
{
    const PatternRecord &pattern = services.state.Pattern;
    if (services.state.PatternTopic == PictureTopic)
        return pattern.PatternKey.toUpper();
    // Number rows: the key letter picks an option slot, so "c" gives slot 2. An empty key gives
    // slot 0, and other letters are clamped into 0..3.
    const int slot = pattern.PatternKey.isEmpty() ? 0 : std::clamp(pattern.PatternKey.at(0).unicode() - u'a', 0, 3);
    return QString::number(pattern.PatternOptions[slot]);
}

bool PatternPuzzleWindow::askNextQuestion()
{
    if (services.state.PatternTopic.isEmpty())
        return false;
    questions_.MakePatternQuestion(level_, range_);
    // Range 0 comes only from the picture topic.
    if (range_ <= 0)
        showPicturePattern();
    else
        showNumberRow();
    return true;
}

void PatternPuzzleWindow::showPicturePattern()
{
    const PatternRecord &pattern = services.state.Pattern;
    Flashbg->SetVariable(QStringLiteral("strkey"), pattern.PatternKey);
    for (const char *option : {"a", "b", "c", "d"})
        Flashbg->SetVariable(QStringLiteral("txt") + QLatin1String(option), QString(QLatin1String(option)).toUpper());
    counters_.show(*Flashbg);
    Flashbg->SetVariable(QStringLiteral("str_pic_Zhaoguilu"), pattern.PatternPicture);
    Flashbg->GotoFrame(PictureFrame);
    Flashbg->TCallFrame(QStringLiteral("_root"), PictureFrame);
}

void PatternPuzzleWindow::showNumberRow()
{
    const PatternRecord &pattern = services.state.Pattern;
    const auto &t = pattern.PatternTerms;
    for (int k = 0; k < 8; ++k)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(k + 1), QString::number(t[k]));
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("txt") + QChar(u'a' + i), QString::number(pattern.PatternOptions[i]));
    Flashbg->SetVariable(QStringLiteral("strkey"), pattern.PatternKey);
    counters_.show(*Flashbg);
    const int gap = questions_.gap();
    // Written after the terms, so the gap's place shows a question mark and not the Gap marker's
    // number.
    Flashbg->SetVariable(QStringLiteral("txt%1").arg(gap), QStringLiteral("？"));
    // One of the two layouts for this row length, chosen at random.
    Flashbg->GotoFrame(rowFrame(pattern, services.random.draw(2)));
}

std::vector<TourStep> PatternPuzzleWindow::tourSteps()
{
    auto ask = [this](const QString &topic) {
        // Each step sends the topic command as the movie would, which starts a round, then fires
        // the question timer so the question comes at once.
        return [this, topic] {
            FlashbgFSCommand(QStringLiteral("btn_fanwei"), topic);
            tim_chuti.fire();
        };
    };
    return {{QStringLiteral("within20"), ask(QStringLiteral("20以内"))},
            {QStringLiteral("within1000"), ask(QStringLiteral("1000以内"))},
            {QStringLiteral("pictures"), ask(PictureTopic)}};
}
