/*
 * Plays each game movie round by round to its trophy. Each test opens the movie at its window's
 * size, sets the variables its window would set, and clicks as a child would. The fixture adds
 * `celebrating`, true once an "again" item exists and is shown, and `numbered`, which finds items
 * named by a stem and an index. Each test checks the commands a click returns and the root
 * properties holding the game's state. It calls root functions such as finishRound or nextLevel to
 * move from one round to the next.
 */
#include "MovieFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

// Each game movie played as a child plays it, to its end: what it sends to
// its window on the way, and that it celebrates the end.

namespace {

struct GameMovie : ::testing::Test, MovieFixture {
    GameMovie() { seeBuiltPack(); }

    bool celebrating()
    {
        QQuickItem *again = find("again");
        return again && again->isVisible();
    }

    // Builds the object name from stem and index, so ("cloud", 3) finds "cloud3". The memory test
    // relies on this giving nullptr for a missing index.
    QQuickItem *numbered(const char *stem, int i) { return find(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i)); }

    // The host's "file:///" + MovieAppPath + folder, for this test's build.
    QString moviePath(const QString &folder) const { return QStringLiteral("file:///") + engine.appPath() + folder; }
};

} // namespace

// Ten rounds: the picture starts wholly under clouds, the choices are of one
// kind of the picture pack, only the right one sends "nextgame", once.
TEST_F(GameMovie, TheGuessingGameHidesThePictureAndEndsAfterTenRoundsWithTheScore)
{
    open(dataFile("DLL/KTRWCYC.dll"), {649, 460});
    const QVariantList groups = rootProperty("groups").toList();
    ASSERT_GE(groups.size(), 3);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Each round starts with all nine clouds, cloud0 to cloud8, fully opaque.
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(numbered("cloud", c)->opacity(), 1.0) << "cloud " << c;
        const QString hidden = find("hidden")->property("name").toString();
        QStringList names;
        QQuickItem *right = nullptr;
        for (int i = 0; i < 3; ++i) {
            QQuickItem *choice = numbered("choice", i);
            ASSERT_NE(choice, nullptr);
            names << choice->property("name").toString();
            if (names.last() == hidden)
                right = choice;
        }
        // The three choices must carry three different names.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 3);
        // oneKind turns true as soon as one group holds all three names. Each group is a list of
        // maps with a "name".
        bool oneKind = false;
        for (const QVariant &group : groups) {
            QStringList inGroup;
            for (const QVariant &item : group.toList())
                inGroup << item.toMap().value("name").toString();
            oneKind = oneKind || std::all_of(names.begin(), names.end(), [&](const QString &n) { return inGroup.contains(n); });
        }
        EXPECT_TRUE(oneKind) << names.join(u' ').toStdString();
        ASSERT_NE(right, nullptr);
        // Wrong choices send nothing, and the right one sends nextgame on its first click only.
        // finishRound then moves on.
        for (int i = 0; i < 3; ++i)
            if (numbered("choice", i) != right)
                EXPECT_EQ(click(numbered("choice", i)), QStringList());
        EXPECT_EQ(click(right), QStringList("nextgame"));
        EXPECT_EQ(click(right), QStringList());
        invoke("finishRound");
    }
    // After the tenth round the again button shows with the score of ten, and tapping it sets
    // score back to 0.
    EXPECT_TRUE(celebrating());
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("答对了 10 个！"))) << shownTexts().join(u'|').toStdString();
    click(find("again"));
    EXPECT_EQ(rootProperty("score").toInt(), 0);
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(GameMovie, PictureRiddlesAnswerRightOnceAndShowTheClueOnFrameZeroOnly)
{
    open(dataFile("DLL/cyc.dll"), {970, 481});
    const QString pictures = engine.appPath() + "DATA/picture/Cyc/";
    movie->SetVariable("Topic", QString::fromUtf8("弯弯像月亮，穿着黄衣裳。"));
    // strkey "2" makes the second tile, choice1, the right one. The first tile answers btn_wrong,
    // and once the riddle is solved no tile answers.
    movie->SetVariable("strkey", "2");
    movie->SetVariable("strbig", pictures + QString::fromUtf8("月亮.png"));
    for (const char *var : {"stra", "strb", "strc", "strd"})
        movie->SetVariable(var, pictures + QString::fromUtf8("香蕉.png"));
    movie->GotoFrame(0);
    movie->Play();
    settle();
    EXPECT_TRUE(find("clue")->isVisible());
    EXPECT_EQ(find("clue")->property("status").toInt(), 1) << "Image.Ready";
    EXPECT_EQ(click(numbered("choice", 0)), QStringList("btn_wrong"));
    EXPECT_EQ(click(numbered("choice", 1)), QStringList("btnright"));
    EXPECT_EQ(click(numbered("choice", 3)), QStringList()) << "solved: no more answers";
    // Frame 4 with an empty strbig hides the clue and clears the marks, so choice1 answers
    // btnright again.
    movie->SetVariable("strbig", "");
    movie->GotoFrame(4);
    settle();
    EXPECT_FALSE(find("clue")->isVisible());
    EXPECT_EQ(numbered("choice", 1)->property("mark").toString(), "");
    EXPECT_EQ(click(numbered("choice", 1)), QStringList("btnright"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(GameMovie, BrainTeasersShowLineBreaksAndHideTheAnswerOfEachNewQuestion)
{
    open(dataFile("DLL/jzw.dll"), {779, 345});
    movie->SetVariable("timutype", QString::fromUtf8("猜谜语"));
    // The topic arrives with \r between lines and spaces around it. The question shows it trimmed,
    // with \n breaks.
    movie->SetVariable("txttopic", QString::fromUtf8(" 一二，\r三四。\r(打一字) "));
    movie->SetVariable("lblkey", QString::fromUtf8("【 林 】"));
    movie->TCallFrame("_root", 1);
    settle();
    EXPECT_EQ(find("question")->property("text").toString(), QString::fromUtf8("一二，\n三四。\n(打一字)"));
    EXPECT_FALSE(find("answer")->isVisible());
    click(find("reveal"));
    EXPECT_TRUE(find("answer")->isVisible());
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("【 林 】")));
    // Setting a new topic alone hides the answer again, without a frame call.
    movie->SetVariable("txttopic", QString::fromUtf8(" 下一题 "));
    settle();
    EXPECT_FALSE(find("answer")->isVisible());
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Three levels of 3, 4 and 6 pairs; the cards of a pair stay open.
TEST_F(GameMovie, MemoryPlaysThreeLevelsToItsTrophy)
{
    open(dataFile("DLL/jyl.dll"), {1299, 647});
    EXPECT_EQ(click(find("begin")), QStringList("btnbegin"));
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        QMap<QString, QList<QQuickItem *>> byFace;
        // Cards are read from card0 up to the first missing index and grouped by face. A level of
        // 3 pairs gives three faces of two cards each.
        for (int i = 0; QQuickItem *card = numbered("card", i); ++i)
            byFace[card->property("face").toString()] << card;
        EXPECT_EQ(byFace.size(), QList<int>({3, 4, 6})[level]);
        for (const QList<QQuickItem *> &pair : byFace) {
            ASSERT_EQ(pair.size(), 2);
            // Neither card of a pair sends a command, and after both are clicked the first is
            // marked paired.
            EXPECT_EQ(click(pair[0]), QStringList());
            EXPECT_EQ(click(pair[1]), QStringList());
            EXPECT_TRUE(pair[0]->property("paired").toBool());
        }
        // levelDone follows the last pair, and nextLevel deals the next level. After the third
        // level the trophy shows, and again returns level to 0.
        EXPECT_TRUE(rootProperty("levelDone").toBool());
        invoke("nextLevel");
    }
    EXPECT_TRUE(celebrating());
    click(find("again"));
    EXPECT_EQ(rootProperty("level").toInt(), 0);
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Every figure: each piece turned by taps and dragged onto a place of its
// kind snaps in; seven in, the figure is done.
TEST_F(GameMovie, TangramPiecesSnapIntoEveryFigure)
{
    open(dataFile("systxt/QQB.dat"), {688, 316});
    // Asks the root's looksAlike function whether turns a and b of a piece kind look the same. A
    // piece therefore only has to look like the place's turn, not carry its number.
    auto looksAlike = [this](const QString &kind, int a, int b) {
        QVariant alike;
        QMetaObject::invokeMethod(movie->rootItem(), "looksAlike", Q_RETURN_ARG(QVariant, alike), Q_ARG(QVariant, kind),
                                  Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        return alike.toBool();
    };
    const QVariantList figures = rootProperty("figures").toList();
    EXPECT_GE(figures.size(), 12);

    // Turned the wrong way, a piece dropped on its place stays loose.
    QQuickItem *large = numbered("piece", 0);
    // One tap turns piece0 to a turn that does not look like turn 0, as the assert confirms.
    // Dropped on place0, it must stay unsettled.
    click(large);
    ASSERT_FALSE(looksAlike("L", large->property("turn").toInt(), 0));
    drag(large, onScreen(numbered("place", 0)).center());
    EXPECT_FALSE(large->property("settled").toBool());

    for (int f = 0; f < figures.size(); ++f) {
        // Each entry of a figure's pieces is [kind, turn]. taken keeps two pieces of one kind from
        // being sent to the same place.
        const QVariantList places = figures[f].toMap().value("pieces").toList();
        SCOPED_TRACE(figures[f].toMap().value("name").toString().toStdString());
        invoke("start", f);
        QList<bool> taken(places.size(), false);
        for (int p = 0; p < 7; ++p) {
            QQuickItem *piece = numbered("piece", p);
            const QString kind = piece->property("kind").toString();
            int place = -1;
            // The first free place of the piece's kind is chosen, so a second piece of kind L gets
            // the next L place once the first is taken.
            for (int i = 0; i < places.size() && place < 0; ++i)
                if (!taken[i] && places[i].toList()[0].toString() == kind)
                    place = i;
            ASSERT_GE(place, 0);
            taken[place] = true;
            const int turn = places[place].toList()[1].toInt();
            // Up to eight taps turn the piece until it looks like the place's turn. It is then
            // dragged to the place's centre and must settle.
            for (int taps = 0; taps < 8 && !looksAlike(kind, piece->property("turn").toInt(), turn); ++taps)
                click(piece);
            const QPointF target = onScreen(numbered("place", place)).center();
            drag(piece, target);
            EXPECT_TRUE(piece->property("settled").toBool()) << "piece " << p << " at " << onScreen(piece).center().x() << ","
                                                              << onScreen(piece).center().y() << " for " << target.x() << "," << target.y();
        }
        // Seven settled pieces finish the figure, and finish after the last figure shows the
        // trophy.
        EXPECT_TRUE(rootProperty("done").toBool());
    }
    invoke("finish");
    EXPECT_TRUE(celebrating());
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Five found in a scene: "btngood" for the next; a tap beside them,
// "btnwrong"; after five scenes the trophy, and another round goes on.
TEST_F(GameMovie, SpotTheDifferencePlaysFiveScenesToItsTrophy)
{
    open(dataFile("DLL/BAS3.dll"), {845, 324});
    // Frames 3, 9, 1, 7 and 5 are scenes (frame - 1) / 2, that is 1, 4, 0, 3 and 2, played out of
    // order with frame 5 last.
    for (int frame : {3, 9, 1, 7, 5}) {
        SCOPED_TRACE(frame);
        movie->GotoFrame(frame);
        movie->TCallFrame("_root", frame);
        settle();
        EXPECT_EQ(rootProperty("scene").toInt(), (frame - 1) / 2);
        QQuickItem *right = find("right");
        QList<QQuickItem *> spots;
        // The spots are the "diff" items inside the right picture. There must be five, and tapping
        // each sends nothing.
        for (QQuickItem *item : items())
            if (item->objectName().startsWith("diff") && right->isAncestorOf(item))
                spots << item;
        ASSERT_EQ(spots.size(), 5);
        for (QQuickItem *spot : spots)
            EXPECT_EQ(click(spot), QStringList());
        EXPECT_EQ(rootProperty("foundCount").toInt(), 5);
        commands.clear();
        // finishScene sends btngood after each scene except the last one played, frame 5, which
        // shows the trophy instead.
        invoke("finishScene");
        EXPECT_EQ(commands, frame == 5 ? QStringList() : QStringList("btngood"));
    }
    EXPECT_TRUE(celebrating());
    EXPECT_EQ(click(find("again")), QStringList("btngood"));
    // Running frame 3 again resets foundCount to 0 for the next round.
    movie->TCallFrame("_root", 3);
    settle();
    EXPECT_EQ(rootProperty("foundCount").toInt(), 0);
    // The sky of the left picture holds no difference.
    const QRectF left = onScreen(find("left"));
    commands.clear();
    // A tap 2% in from the left edge and halfway down the left picture hits no spot and sends
    // btnwrong.
    QTest::mouseClick(surface, Qt::LeftButton, {}, (left.topLeft() + QPointF(left.width() * 0.02, left.height() * 0.5)).toPoint());
    EXPECT_EQ(commands, QStringList("btnwrong"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Three rounds of four pairs from the pack's catalogue; a wrong word does
// not pair.
TEST_F(GameMovie, MatchingPairsPlaysThreeRoundsToItsTrophy)
{
    open(dataFile("systxt/DDP.txt"), {922, 452});
    // strxml points the movie at the XML folder, and running frame 0 reads the catalogue of at
    // least twelve pairs.
    movie->SetVariable("strxml", moviePath("Data/XML/"));
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_GE(rootProperty("pairs").toList().size(), 12);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QVariantList pictures = rootProperty("pictures").toList();
        const QVariantList words = rootProperty("words").toList();
        ASSERT_EQ(pictures.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // words lists picture indices by word slot, so the slot of picture i is where i
            // appears. With words [2, 0, 3, 1], picture 0 sits at slot 1.
            const int slot = words.indexOf(QVariant(i)) >= 0 ? int(words.indexOf(QVariant(i))) : -1;
            ASSERT_GE(slot, 0);
            click(numbered("picture", i));
            if (i == 0) {
                // For the first picture only, the next slot round is tried first, so slot 3 tries
                // slot 0. done[0] must stay false after that wrong try.
                click(numbered("word", (slot + 1) % 4));
                EXPECT_FALSE(rootProperty("done").toList()[0].toBool()) << "a wrong word";
            }
            click(numbered("word", slot));
            EXPECT_TRUE(rootProperty("done").toList()[i].toBool());
        }
        invoke("nextRound");
    }
    EXPECT_TRUE(celebrating());
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each word finds its seat; a wrong seat is reported with the word; a new
// game empties the record.
TEST_F(GameMovie, MatchingSeatsReportsWrongSeatsAndPlaysFourRounds)
{
    open(dataFile("DLL/DHRZ.dll"), {768, 480});
    // Running frame 0 makes the movie read strpath and strxmlpath, and at least twelve words must
    // load.
    movie->SetVariable("strbq", "  ");
    movie->SetVariable("strpath", engine.appPath() + "Data/sound/dhrz/");
    movie->SetVariable("strxmlpath", engine.appPath() + "Data/XML/");
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_GE(rootProperty("words").toList().size(), 12);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        for (int asked = 0; asked < 4; ++asked) {
            // asking is the seat the current word belongs in. The next seat round is wrong: it
            // sends strListCuoCi and passes the word along in sent.
            const int seat = rootProperty("asking").toInt();
            const QString word = rootProperty("word").toString();
            ASSERT_GE(seat, 0);
            if (asked == 0) {
                EXPECT_EQ(click(numbered("seat", (seat + 1) % 4)), QStringList("strListCuoCi"));
                EXPECT_EQ(sent.last(), "strListCuoCi " + word);
            }
            // The right seat sends nothing. Four asks fill a round, and nextRound moves on.
            EXPECT_EQ(click(numbered("seat", seat)), QStringList());
        }
        invoke("nextRound");
    }
    EXPECT_TRUE(celebrating());
    // After four rounds, again sends ZeroListCuoCi and resets round to 0.
    EXPECT_EQ(click(find("again")), QStringList("ZeroListCuoCi"));
    EXPECT_EQ(rootProperty("round").toInt(), 0);
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}
