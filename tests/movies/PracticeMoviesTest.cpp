/*
 * Drives the maths practice movies through MovieFixture. Each fixture opens one movie from the
 * data folder in SetUp. Its helpers set the variables the host window would set, jump to a frame
 * and let the movie settle. The tests then find items by object name and read their properties:
 * the text shown, the command a tile would send, the picture's status. click returns the commands
 * a tap sent, so an empty list means the tap sent nothing. Every test ends by requiring that no
 * warning was caught while the movie ran.
 */
#include "MovieFixture.h"

// The practice movies of the maths section, answered as a child answers.
namespace {

// Opens BAS10.dll, which holds the comparing, number-row, counting and listening questions used
// below.
class NumberLearningMovie : public ::testing::Test, public MovieFixture {
protected:
    void SetUp() override
    {
        // seeBuiltPack is called before open, in the same order as in PatternPuzzleMovie and
        // PictureQuestionMovie.
        seeBuiltPack();
        open(dataFile("DLL/BAS10.dll"));
    }

    // What the window sets for a question on a frame, then the jump and call.
    void ask(int frame, const QStringList &numbers, const QStringList &choices, const QString &key,
             const QString &picture = QString())
    {
        // Always sets all six slots txt1..txt6. QStringList::value returns an empty string past
        // the list's end, so a four-number question clears txt5 and txt6 left over from an
        // earlier, longer question.
        for (int i = 0; i < 6; ++i)
            movie->SetVariable(QStringLiteral("txt%1").arg(i + 1), numbers.value(i));
        const char *letters[] = {"stra", "strb", "strc", "strd"};
        // The four choices go to stra, strb, strc and strd in that order. As with the numbers, a
        // missing choice is set to an empty string.
        for (int i = 0; i < 4; ++i)
            movie->SetVariable(QString::fromLatin1(letters[i]), choices.value(i));
        // The question text is the same for every call, because the tests never read it.
        movie->SetVariable("txt_timu", "题目");
        movie->SetVariable("strkey", key);
        // With the default argument, the picture variable is set to an empty string, which clears
        // any picture from an earlier question.
        movie->SetVariable("str_pic_shuzi", picture);
        // The variables are all set before the jump, so the frame is entered with the question in
        // place. TCallFrame then runs that same frame on _root, and processEvents followed by
        // settle lets queued work finish before the test reads anything.
        movie->GotoFrame(frame);
        movie->TCallFrame("_root", frame);
        QCoreApplication::processEvents();
        settle();
    }

    // Collects the command property of answer0 up to answer(count-1). After a question is
    // answered, every entry reads as an empty string.
    QStringList tileCommands(int count)
    {
        QStringList sent;
        for (int i = 0; i < count; ++i)
            sent << find(QStringLiteral("answer%1").arg(i))->property("command").toString();
        return sent;
    }
};

} // namespace

// The tile of the key sends the right command of the practice the frame
// belongs to, the others "btn_wrong" once each; once answered, none sends.
TEST_F(NumberLearningMovie, EachQuestionKindShowsItsChoicesAndKnowsItsRightOne)
{
    // Comparing and a number row come in the mixed practice.
    ask(27, {"12", "40", "8", "33", "19", "2"}, {"12", "40", "8", "33"}, "2");
    // On frame 27 six tiles answer. The key "2" makes answer1, the second tile, the right one, and
    // the right command here is btn_zonghe_right rather than btnright.
    EXPECT_EQ(tileCommands(6), QStringList({"btn_wrong", "btn_zonghe_right", "btn_wrong", "btn_wrong", "btn_wrong", "btn_wrong"}));
    EXPECT_EQ(find("answer5")->property("text").toString(), "2");
    // The letter key "b" picks the same second tile that the digit key "2" picked above. The "？"
    // among the numbers marks the gap in the row.
    ask(29, {"5", "10", "？", "20", "25", "30"}, {"7", "15", "60", "3"}, "b");
    EXPECT_TRUE(shownTexts().contains("？"));
    EXPECT_EQ(find("answer1")->property("text").toString(), "15");
    EXPECT_EQ(tileCommands(4), QStringList({"btn_wrong", "btn_zonghe_right", "btn_wrong", "btn_wrong"}));

    // Frame 23 belongs to another practice, so its right tile sends plain "btnright". The key "c"
    // picks answer2.
    ask(23, {"3", "5", "7", "1"}, {"3", "5", "7", "1"}, "c", engine.appPath() + "DATA/picture/xueshu/7_0.png");
    EXPECT_EQ(find("countingPicture")->property("status").toInt(), 1) << "the picture shows";
    EXPECT_EQ(tileCommands(4), QStringList({"btn_wrong", "btn_wrong", "btnright", "btn_wrong"}));
    // The first tap on a wrong tile reports btn_wrong. A second tap on it sends nothing, and the
    // question stays open for the right tile.
    EXPECT_EQ(click(find("answer0")), QStringList("btn_wrong"));
    EXPECT_EQ(click(find("answer0")), QStringList()) << "a wrong tile tells once";
    EXPECT_EQ(click(find("answer2")), QStringList("btnright"));
    // Once the right tile is tapped, every tile's command is empty.
    EXPECT_EQ(tileCommands(4), QStringList({"", "", "", ""}));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A listening question comes without a frame: the movie takes it once the
// host has set its variables, and its button says the number.
TEST_F(NumberLearningMovie, AListeningQuestionComesByItsVariables)
{
    // No GotoFrame or TCallFrame is used here. Setting the variables, then processEvents and
    // settle, is enough for the movie to take up the question.
    movie->SetVariable("str_number", "42");
    movie->SetVariable("strkey", "b");
    // Only txt1..txt4 are set. The key "b" makes answer1 right, and that tile shows txt2, "42".
    for (const auto &[name, value] : {std::pair{"txt1", "7"}, {"txt2", "42"}, {"txt3", "99"}, {"txt4", "0"}})
        movie->SetVariable(name, value);
    QCoreApplication::processEvents();
    settle();
    // speakNumber carries str_number in its args, and tapping it sends "speak".
    EXPECT_EQ(find("speakNumber")->property("args").toString(), "42");
    EXPECT_EQ(click(find("speakNumber")), QStringList("speak"));
    // A listening question's right tile sends "btnright_100".
    EXPECT_EQ(tileCommands(4), QStringList({"btn_wrong", "btnright_100", "btn_wrong", "btn_wrong"}));
    EXPECT_EQ(find("answer1")->property("text").toString(), "42");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

namespace {

// Opens BAS1.dll without calling seeBuiltPack first.
class ArithmeticDrillMovie : public ::testing::Test, public MovieFixture {
protected:
    // Holds the args of every FSCommand the movie sends, in the order they were sent.
    QStringList sentArgs;

    void SetUp() override
    {
        open(dataFile("DLL/BAS1.dll"));
        // Connected after open and before any test step, so sentArgs.last() is always the args of
        // the latest command.
        QObject::connect(movie, &Movie::FSCommand, [this](const QString &, const QString &args) { sentArgs << args; });
    }

    // Unlike NumberLearningMovie::ask, this helper makes no TCallFrame call. It clears str_input
    // so that each question starts with nothing typed.
    void ask(const QString &equation, const QString &key, int frame)
    {
        movie->SetVariable("txt_timu", equation);
        movie->SetVariable("strkey", key);
        movie->SetVariable("str_input", "");
        movie->GotoFrame(frame);
        settle();
    }
};

} // namespace

TEST_F(ArithmeticDrillMovie, TheChooserSendsTheOperationWithTheRange)
{
    // Choosing a range sends nothing by itself. Choosing an operation sends btn_fanwei, with args
    // that name the operation, a comma, and the range chosen last: here ",50".
    EXPECT_EQ(click(find("range50")), QStringList());
    EXPECT_EQ(click(find("operation3")), QStringList("btn_fanwei"));
    EXPECT_EQ(sentArgs.last(), "除法,50");
    // A later range choice replaces the earlier one, so the next operation is sent with ",10".
    EXPECT_EQ(click(find("range10")), QStringList());
    EXPECT_EQ(click(find("operation5")), QStringList("btn_fanwei"));
    EXPECT_EQ(sentArgs.last(), "加减乘除,10");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The blank holds what the keypad types; the check button sends "btnright"
// for the key and "btn_wrong" for anything else, once a question.
TEST_F(ArithmeticDrillMovie, TheKeypadFillsTheBlankAndTheCheckButtonJudgesIt)
{
    // The equation is split around the "(     )" blank. The part before it goes to before, and the
    // part after it goes to after.
    ask("12－(     )＝5", "7", 15);
    EXPECT_EQ(find("before")->property("text").toString(), "12－");
    EXPECT_EQ(find("after")->property("text").toString(), "＝5");
    // Checking with nothing typed sends no command and leaves the question open.
    EXPECT_EQ(click(find("check")), QStringList()) << "nothing typed";
    // Digits append to str_input: 1 then 7 gives "17". erase removes the last digit and leaves
    // "1", which does not match the key "7".
    click(find("digit1"));
    click(find("digit7"));
    EXPECT_EQ(movie->GetVariable("str_input"), "17");
    EXPECT_EQ(find("typed")->property("text").toString(), "17");
    click(find("erase"));
    EXPECT_EQ(click(find("check")), QStringList("btn_wrong"));
    // After one judgement the check button is silent and the keypad stops typing, so str_input
    // stays "1".
    EXPECT_EQ(click(find("check")), QStringList()) << "answered";
    click(find("digit3"));
    EXPECT_EQ(movie->GetVariable("str_input"), "1") << "no typing after the answer";

    // A new question on frame 2 shows an empty typed field, because ask cleared str_input before
    // the jump.
    ask("3＋4＝(     )", "7", 2);
    EXPECT_EQ(find("typed")->property("text").toString(), "");
    click(find("digit7"));
    EXPECT_EQ(click(find("check")), QStringList("btnright"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

namespace {

// Opens BAS4.dll, the number-row and picture pattern questions.
class PatternPuzzleMovie : public ::testing::Test, public MovieFixture {
protected:
    void SetUp() override
    {
        seeBuiltPack();
        open(dataFile("DLL/BAS4.dll"));
    }

    void askRow(const QStringList &terms, const QStringList &options, const QString &key, int frame)
    {
        // Always sets all eight term slots txt1..txt8. Any slot the list does not cover is set to
        // "-100".
        for (int k = 0; k < 8; ++k)
            movie->SetVariable(QStringLiteral("txt%1").arg(k + 1), terms.value(k, "-100"));
        // Uses options[i], so options must hold at least four entries. They go to txta..txtd.
        for (int i = 0; i < 4; ++i)
            movie->SetVariable(QStringLiteral("txt") + QChar(u'a' + i), options[i]);
        movie->SetVariable("strkey", key);
        movie->GotoFrame(frame);
        settle();
    }

    // Reads the command of each of the four tiles, answer0..answer3.
    QStringList tileCommands()
    {
        QStringList sent;
        for (int i = 0; i < 4; ++i)
            sent << find(QStringLiteral("answer%1").arg(i))->property("command").toString();
        return sent;
    }
};

} // namespace

// Level and topic buttons each send their command at once. The value chosen travels in the
// button's args.
TEST_F(PatternPuzzleMovie, TheChooserSendsTheLevelAndTheTopic)
{
    EXPECT_EQ(click(find("level2")), QStringList("btn_nandu"));
    EXPECT_EQ(click(find("topic3")), QStringList("btn_fanwei"));
    EXPECT_EQ(find("topic3")->property("args").toString(), QString::fromUtf8("图形找规律"));
    EXPECT_EQ(find("level2")->property("args").toString(), "2");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A row shows as many places as its frame, the gap marked; one tap answers.
TEST_F(PatternPuzzleMovie, ARowShowsItsPlacesAndOneTapAnswers)
{
    // Frame 4 lays out six places, place0..place5, whatever the variables hold. place5 shows the
    // "？" gap, and the key "b" makes answer1 right.
    askRow({"6", "5", "4", "3", "2", "？"}, {"5", "1", "15", "7"}, "b", 4);
    EXPECT_NE(find("place5"), nullptr);
    EXPECT_EQ(find("place6"), nullptr) << "six places on frame 4";
    EXPECT_EQ(find("place5")->property("modelData").toString(), QString::fromUtf8("？"));
    EXPECT_EQ(tileCommands(), QStringList({"btn_wrong", "btnright", "btn_wrong", "btn_wrong"}));
    // A wrong tap answers the question: the right tile gets the mark "right", and further taps
    // send nothing.
    EXPECT_EQ(click(find("answer2")), QStringList("btn_wrong"));
    EXPECT_EQ(find("answer1")->property("mark").toString(), "right") << "the right one is shown";
    EXPECT_EQ(click(find("answer1")), QStringList()) << "answered";

    // Frame 6 lays out eight places, so all of txt1..txt8 come from the list and "-100" is not
    // used. Key "b" again picks answer1.
    askRow({"10", "13", "16", "19", "？", "25", "28", "31"}, {"20", "22", "400", "900"}, "b", 6);
    EXPECT_NE(find("place7"), nullptr) << "eight places on frame 6";
    EXPECT_EQ(click(find("answer1")), QStringList("btnright"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(PatternPuzzleMovie, APicturePatternShowsItsPictureAndLetters)
{
    movie->SetVariable("strkey", "c");
    // Each option slot gets its own letter in capitals: txta shows "A", and so on to txtd.
    for (const char *option : {"a", "b", "c", "d"})
        movie->SetVariable(QStringLiteral("txt") + QLatin1String(option), QString(QLatin1String(option)).toUpper());
    movie->SetVariable("str_pic_Zhaoguilu", engine.appPath() + "DATA/picture/ZhaoGuilu/Easy/1.png");
    // Frame 11 is entered with both GotoFrame and TCallFrame, as in NumberLearningMovie::ask. The
    // key "c" picks answer2, which shows "C".
    movie->GotoFrame(11);
    movie->TCallFrame("_root", 11);
    settle();
    EXPECT_EQ(find("patternPicture")->property("status").toInt(), 1) << "the picture shows";
    EXPECT_EQ(find("answer2")->property("text").toString(), "C");
    EXPECT_EQ(tileCommands(), QStringList({"btn_wrong", "btn_wrong", "btnright", "btn_wrong"}));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

namespace {

// The observation, quantity and mixed practice movies: a question's
// picture and four choices, answered with one tap.
class PictureQuestionMovie : public ::testing::Test, public MovieFixture {
protected:
    // Only seeBuiltPack runs here. Each test opens its own movie, because the three movies differ.
    void SetUp() override { seeBuiltPack(); }

    // Sets the pairs in list order, so a variable named twice ends with its last value.
    void setAll(const QList<std::pair<const char *, QString>> &values)
    {
        for (const auto &[name, value] : values)
            movie->SetVariable(QString::fromLatin1(name), value);
    }

    // Reads the command of each of the four tiles, answer0..answer3.
    QStringList tileCommands()
    {
        QStringList sent;
        for (int i = 0; i < 4; ++i)
            sent << find(QStringLiteral("answer%1").arg(i))->property("command").toString();
        return sent;
    }
};

} // namespace

TEST_F(PictureQuestionMovie, ObservationShowsThePictureTheQuestionAndTheReadingSwitch)
{
    open(dataFile("DLL/GuanCha.dll"));
    // bautoread "1" starts with reading on. The switch's args therefore hold "0", the value its
    // next tap sends.
    setAll({{"strkey", "c"}, {"str_timu", "图中共有多少个三角形？"}, {"txta", "A"}, {"txtb", "B"}, {"txtc", "C"},
            {"txtd", "D"}, {"str_pic_guancha", engine.appPath() + "DATA/picture/GuanCha/28.png"}, {"bautoread", "1"}});
    movie->GotoFrame(1);
    movie->TCallFrame("_root", 1);
    settle();
    EXPECT_EQ(find("questionPicture")->property("status").toInt(), 1) << "the picture shows";
    EXPECT_TRUE(shownTexts().join(' ').contains("图中共有多少个三角形？"));
    EXPECT_EQ(tileCommands(), QStringList({"btn_wrong", "btn_wrong", "btnright", "btn_wrong"}));
    EXPECT_EQ(find("btnautoread")->property("args").toString(), "0");
    // After the tap, args flip to "1".
    EXPECT_EQ(click(find("btnautoread")), QStringList("btnautoread"));
    EXPECT_EQ(find("btnautoread")->property("args").toString(), "1") << "the next tap turns reading on again";
    // btntopic sends its own name.
    EXPECT_EQ(click(find("btntopic")), QStringList("btntopic"));
    EXPECT_EQ(click(find("answer2")), QStringList("btnright"));
    EXPECT_EQ(tileCommands(), QStringList({"", "", "", ""})) << "answered";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(PictureQuestionMovie, QuantityStartsOnItsButtonAndShowsTheOptionTexts)
{
    open(dataFile("DLL/SYS9.dll"));
    // The movie starts on frame 0, where btn_type answers. The question's variables are set only
    // after that tap, then the movie jumps to frame 3 and plays.
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_EQ(click(find("btn_type")), QStringList("btn_type"));
    setAll({{"Topic", "哪个圆最大？"}, {"strkey", "B"}, {"Pic", engine.appPath() + "DATA/picture/LDGZ/1.jpg"},
            {"stra", "红色的圆"}, {"strb", "蓝色的圆"}, {"strc", "绿色的圆"}, {"strd", "黄色的圆"}, {"bautoread", "0"}});
    movie->GotoFrame(3);
    movie->Play();
    settle();
    EXPECT_EQ(find("questionPicture")->property("status").toInt(), 1) << "the picture shows";
    EXPECT_EQ(find("answer1")->property("text").toString(), "蓝色的圆");
    EXPECT_EQ(tileCommands(), QStringList({"btn_wrong", "btnright", "btn_wrong", "btn_wrong"})) << "the key in capitals";
    EXPECT_EQ(find("btnautoread")->property("label").toString(), "不读");
    // A wrong tap marks the right tile, answer1.
    EXPECT_EQ(click(find("answer0")), QStringList("btn_wrong"));
    EXPECT_EQ(find("answer1")->property("mark").toString(), "right") << "the right one is shown";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Without a picture the four choices stand in one row across the board.
TEST_F(PictureQuestionMovie, MixedPracticeLaysOutChoicesWithOrWithoutAPicture)
{
    open(dataFile("DLL/BAS5.dll"));
    // Pic is set to an empty string, so the four choices must share one top edge.
    setAll({{"strtype", "数学"}, {"Topic", "一年有几个月？"}, {"strkey", "d"}, {"Pic", ""}, {"stra", "10"},
            {"strb", "7"}, {"strc", "24"}, {"strd", "12"}, {"speak", "一年有几个月？"}});
    // The movie is started with TCallFrame on frame 0 and then Play, with no GotoFrame.
    movie->TCallFrame("_root", 0);
    movie->Play();
    settle();
    EXPECT_EQ(onScreen(find("answer0")).top(), onScreen(find("answer3")).top()) << "one row";
    EXPECT_EQ(tileCommands(), QStringList({"btn_wrong", "btn_wrong", "btn_wrong", "btnright"}));
    EXPECT_EQ(click(find("speak")), QStringList("speak"));
    EXPECT_EQ(click(find("answer3")), QStringList("btnright"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}
