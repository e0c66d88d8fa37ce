// lumikid-content: builds the parts of the content pack that need more than
// a copy, and checks a built pack for the files the program will ask for.

#include "CharacterMovies.h"
#include "ContentCheck.h"
#include "ContentError.h"
#include "LessonSource.h"
#include "Lessons.h"
#include "MandarinReadings.h"
#include "Music.h"
#include "Pictures.h"
#include "PinyinCheck.h"
#include "SourceLines.h"
#include "Syllables.h"
#include "Voices.h"
#include "WordPack.h"

#include "catalogue/Catalogue.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

QTextStream &out()
{
    // A function-local static: made on first use and flushed when destroyed at exit, so all output
    // goes through one stream.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// 2 sets a malformed command line apart from 1, which is returned for failed checks and content
// errors.
int usage()
{
    err() << "usage: lumikid-content check [DATA] [--manifest FILE] [--list]\n"
             "       lumikid-content draw LIST FOLDER [--size PIXELS]\n"
             "       lumikid-content speak cmn|en LIST FOLDER\n"
             "       lumikid-content speak-syllables LIST FOLDER\n"
             "       lumikid-content speak-catalogue CATALOGUE SOUNDFOLDER\n"
             "       lumikid-content music SCORE OUT.wav\n"
             "       lumikid-content lessons SOURCE FOLDER|--movie FILE [--voices DATAPATH] [--templates DIR]\n"
             "       lumikid-content speak-lessons SOURCE SOUNDFOLDER\n"
             "       lumikid-content check-pinyin [CONTENTDIR] [--unihan FILE] [--polyphonic]\n"
             "       lumikid-content characters CATALOGUE STROKEDIR FOLDER --template FILE\n"
             "       lumikid-content words DATA CACHE TEMPLATE BOOK...\n"
             "Before the command, --speakers FILE gives who speaks each language (content/voices/speakers.conf).\n";
    return 2;
}

// The default comes from the source tree named at build time. takeSpeakersOption may replace it
// before speakers() first reads it.
QString speakersFile = QStringLiteral(LUMIKID_SOURCE_DIR "/content/voices/speakers.conf");

// Read when a command first speaks: the others need no speaker.
const Speakers &speakers()
{
    // Read once, on first call; later calls return the same table. main takes --speakers out
    // before any command runs, so the chosen file is in place by then.
    static const Speakers table = Speakers::read(speakersFile);
    return table;
}

// Takes "--speakers FILE", which comes before the command, out of the
// arguments.
bool takeSpeakersOption(QStringList &args)
{
    // Only the very first argument is looked at, so the option must come before the command.
    // Without the option, the arguments stand as they were.
    if (args.value(0) != u"--speakers")
        return true;
    if (args.size() < 2)
        return false;
    speakersFile = args[1];
    args.remove(0, 2);
    return true;
}

QString showPath(const QStringList &alternatives)
{
    return alternatives.join(QStringLiteral(" or "));
}

int check(const QStringList &args)
{
    // Defaults: the Data folder beside this executable and, when the build defines one, a movie
    // manifest.
    QString dataDir = QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
    QString manifest;
#ifdef LUMIKID_MOVIE_MANIFEST
    manifest = QStringLiteral(LUMIKID_MOVIE_MANIFEST);
#endif
    bool list = false;
    // Options may come in any order. A bare argument is the data folder, and the last one wins.
    // Any other dash argument, or --manifest with no file after it, is a usage error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--manifest" && i + 1 < args.size())
            manifest = args[++i];
        else if (args[i] == u"--list")
            list = true;
        else if (!args[i].startsWith(u'-'))
            dataDir = args[i];
        else
            return usage();
    }
    const QFileInfo info(dataDir);
    // A missing folder is a failure with status 1, not a usage error.
    if (!info.isDir()) {
        err() << "lumikid-content: no folder " << dataDir << "\n";
        return 1;
    }
    // The program folder is the one that holds Data.
    const DataFolder data(info.absoluteDir().absolutePath());
    const CheckReport report = CheckContent(data, manifest);
    // With --list, every required file is printed first: its alternatives joined by "or", a tab,
    // and what asks for it. Missing files, problems and totals follow.
    if (list)
        for (const RequiredFile &file : report.required)
            out() << showPath(file.alternatives) << "\t" << file.askedBy << "\n";
    for (const RequiredFile &file : report.missing)
        out() << "missing: " << showPath(file.alternatives) << " (" << file.askedBy << ")\n";
    for (const QString &problem : report.problems)
        out() << "problem: " << problem << "\n";
    out() << report.required.size() << " files asked for, " << report.missing.size() << " missing, "
          << report.problems.size() << " problems\n";
    // The exit status follows report.passed(), so a script can stop on a failed check.
    return report.passed() ? 0 : 1;
}

int draw(const QStringList &args)
{
    // Exactly LIST FOLDER, or LIST FOLDER --size PIXELS with the option last.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == u"--size"))
        return usage();
    const int size = args.size() == 4 ? args[3].toInt() : 256;
    // toInt gives 0 for text that is not a number, so "--size big" is refused along with anything
    // under 64.
    if (size < 64)
        return usage();
    const int count = DrawPictureList(args[0], args[1], size);
    out() << count << " pictures in " << args[1] << "\n";
    return 0;
}

int speak(const QStringList &args)
{
    if (args.size() != 3)
        return usage();
    std::vector<std::pair<QString, QString>> texts;
    // Each entry gives two fields, the voice name and its text. The language is taken from the
    // first argument as given.
    for (const ListEntry &entry : ReadTabList(args[1], 2))
        texts.emplace_back(entry.fields[0], entry.fields[1]);
    try {
        SpeakAll(speakers(), args[0], texts, args[2]);
    } catch (const ContentError &error) {
        // Errors gain the list file's name in front, pointing at the input given.
        throw ContentError(QStringLiteral("%1: %2").arg(args[1], error.message()));
    }
    out() << texts.size() << " voices in " << args[2] << "\n";
    return 0;
}

// Voices named by tone-marked syllables: rén -> FOLDER/rén.mp3.
int speakSyllables(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    std::vector<std::pair<QString, QString>> texts;
    // Each syllable gives its marked form as the file name and its numbered form as what is
    // spoken.
    for (const Syllable &syllable : ReadSyllableList(args[0]))
        texts.emplace_back(syllable.marked, syllable.numbered);
    try {
        // Always Mandarin, so SpeakAll requires each numbered form to be pinyin with tone numbers.
        SpeakAll(speakers(), QStringLiteral("cmn"), texts, args[1]);
    } catch (const ContentError &error) {
        throw ContentError(QStringLiteral("%1: %2").arg(args[0], error.message()));
    }
    out() << texts.size() << " syllables in " << args[1] << "\n";
    return 0;
}

// The voices a picture catalogue names: zici/<ChineseName> read from its
// pinyin, word/<EnglishName> read in English.
int speakCatalogue(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    CatalogueDocument document;
    std::vector<std::pair<QString, QString>> chinese, english;
    try {
        document.load(args[0]);
        // Values come from the catalogue's "list" items. ChineseName is taken in its Plain form
        // and used as the file name; PingYin and EnglishName are taken Decoded.
        const QStringList names =
            CatalogueValues(document, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain);
        const QStringList pinyin =
            CatalogueValues(document, QStringLiteral("list"), QStringLiteral("PingYin"), NameForm::Decoded);
        const QStringList words =
            CatalogueValues(document, QStringLiteral("list"), QStringLiteral("EnglishName"), NameForm::Decoded);
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Entries are paired by position. Each English voice is named by the word and says the
            // same word.
            chinese.emplace_back(names[i], PinyinToneNumbers(pinyin[i]));
            english.emplace_back(words[i], words[i]);
        }
        // Mandarin goes to SOUNDFOLDER/zici and English to SOUNDFOLDER/word, each list in one
        // SpeakAll. If the Chinese list fails, no English voice is spoken.
        SpeakAll(speakers(), QStringLiteral("cmn"), chinese, args[1] + QStringLiteral("/zici"));
        SpeakAll(speakers(), QStringLiteral("en"), english, args[1] + QStringLiteral("/word"));
    } catch (const CatalogueError &error) {
        // A CatalogueError keeps its own message, while a ContentError gains the catalogue path in
        // front.
        throw ContentError(error.message());
    } catch (const ContentError &error) {
        throw ContentError(QStringLiteral("%1: %2").arg(args[0], error.message()));
    }
    out() << chinese.size() << " Chinese and " << english.size() << " English voices from " << args[0] << "\n";
    return 0;
}

int music(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(args[0], file.errorString()));
    const Score score = ParseScore(QString::fromUtf8(file.readAll()), args[0]);
    // The score is rendered in stereo at 44100 Hz.
    const int rate = 44100;
    WriteWav(args[1], RenderScore(score, rate), rate, 2);
    // The reported length is beats × 60 / tempo; for example, 96 beats at 120 per minute print
    // "48.0".
    out() << QString::number(score.totalBeats * 60 / score.tempo, 'f', 1) << " s of music in " << args[1] << "\n";
    return 0;
}

// Lesson documents: SOURCE's lessons into FOLDER/<n>.dat, or the one lesson
// of a source that names a movie into FILE. Their voices are named under
// DATAPATH, by default Data/Sound/lesson/<the source's name>.
int lessons(const QStringList &args)
{
    QString templates;
#ifdef LUMIKID_LESSON_TEMPLATES
    templates = QStringLiteral(LUMIKID_LESSON_TEMPLATES);
#endif
    QStringList paths;
    QString voices;
    QString movie;
    // Each option takes the next argument. Bare arguments are the paths, in order, and any other
    // dash argument is a usage error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--voices" && i + 1 < args.size())
            voices = args[++i];
        else if (args[i] == u"--movie" && i + 1 < args.size())
            movie = args[++i];
        else if (args[i] == u"--templates" && i + 1 < args.size())
            templates = args[++i];
        else if (!args[i].startsWith(u'-'))
            paths << args[i];
        else
            return usage();
    }
    // Without --movie, both SOURCE and FOLDER are needed; with it, only SOURCE.
    if (paths.size() != (movie.isEmpty() ? 2 : 1))
        return usage();
    // The default uses the source's name without its last suffix; for example, lessons/animals.txt
    // gives Data/Sound/lesson/animals.
    if (voices.isEmpty())
        voices = QStringLiteral("Data/Sound/lesson/") + QFileInfo(paths[0]).completeBaseName();
    // --movie writes the single movie and no lesson documents.
    if (!movie.isEmpty()) {
        WriteLessonMovie(paths[0], movie, templates, voices);
        out() << "the movie " << movie << "\n";
        return 0;
    }
    const int count = WriteLessonDocuments(paths[0], paths[1], templates, voices);
    out() << count << " lessons in " << paths[1] << "\n";
    return 0;
}

// The voices of the lessons of SOURCE: SOUNDFOLDER/<n>_<k>.mp3, only those
// whose text changed.
int speakLessons(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    std::vector<std::pair<QString, QString>> texts;
    const LessonSource source = ReadLessonSource(args[0]);
    // Lessons are built, with an empty path, only to learn each voice's name and numbered text;
    // the rest of each built lesson is not used.
    for (const BuiltLesson &lesson : BuildLessons(source, QString()))
        for (const LessonVoice &voice : lesson.voices)
            texts.emplace_back(voice.name, voice.numbered);
    try {
        // The language comes from the lesson source itself. Only voices whose text or speaker
        // changed, or whose file is gone, are spoken.
        SpeakChanged(speakers(), source.language, texts, args[1]);
    } catch (const ContentError &error) {
        throw ContentError(QStringLiteral("%1: %2").arg(args[0], error.message()));
    }
    out() << texts.size() << " lesson voices in " << args[1] << "\n";
    return 0;
}

// The character movies of a book: FOLDER/<n>.dat, written stroke by stroke
// from the stroke data in STROKEDIR. Characters the data lacks are named.
int characters(const QStringList &args)
{
    // The order is CATALOGUE STROKEDIR FOLDER --template FILE; the call below passes the template
    // before the output folder.
    if (args.size() != 5 || args[3] != u"--template")
        return usage();
    const CharacterMoviesResult result = WriteCharacterMovies(args[0], args[1], args[4], args[2]);
    // Missing stroke data is only a warning on stderr, and the exit status stays 0.
    for (const QString &character : result.withoutStrokes)
        err() << "lumikid-content: " << args[0] << ": no stroke data for " << character << ", shown whole\n";
    out() << result.written << " character movies in " << args[2] << "\n";
    return 0;
}

// The English word books into the pack at DATA: catalogues, voices,
// pictures, word movies from TEMPLATE and the sentence file; sentence voices
// are kept in CACHE.
int words(const QStringList &args)
{
    // DATA, CACHE, TEMPLATE and at least one book.
    if (args.size() < 4)
        return usage();
    // Every argument from the fourth on is a book file. The order given is also the order of the
    // sentences in sten.dat.
    const WordPackSummary summary = BuildWordPack(speakers(), args.mid(3), args[0], args[1], args[2]);
    out() << summary.words << " words in " << summary.books << " books, "
          << QString::number(summary.sentenceSeconds, 'f', 1) << " s of sentences\n";
    return 0;
}

// Every Mandarin syllable the content speaks, against Unihan's readings.
int checkPinyin(const QStringList &args)
{
    // Defaults: the content folder of the source tree named at build time, and MandarinReadings'
    // own default Unihan file.
    QString content = QStringLiteral(LUMIKID_SOURCE_DIR "/content");
    QString unihan = MandarinReadings::defaultFile();
    bool polyphonic = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--unihan" && i + 1 < args.size())
            unihan = args[++i];
        else if (args[i] == u"--polyphonic")
            polyphonic = true;
        else if (!args[i].startsWith(u'-'))
            content = args[i];
        else
            return usage();
    }
    const PinyinReport report = CheckContentPinyin(MandarinReadings::load(unihan), content);
    // --polyphonic only adds a listing of the readings of polyphonic characters; those readings
    // never fail the check.
    if (polyphonic)
        for (const QString &line : report.polyphonic)
            out() << "polyphonic: " << line << "\n";
    for (const QString &problem : report.problems)
        out() << "problem: " << problem << "\n";
    out() << report.syllables << " syllables checked against their characters, " << report.bare
          << " without characters, " << report.polyphonic.size() << " readings of polyphonic characters, "
          << report.problems.size() << " problems\n";
    // Only problems fail the check. Syllables without characters and polyphonic readings are
    // counted but pass.
    return report.problems.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    // argv is read directly because the application object, whose type depends on the command,
    // does not exist yet. The command sits at index 3 after "--speakers FILE", otherwise at 1.
    const int commandAt = argc > 2 && QByteArray(argv[1]) == "--speakers" ? 3 : 1;
    // Only draw and words paint pictures, so only they get a QGuiApplication.
    const bool drawing = argc > commandAt && (QByteArray(argv[commandAt]) == "draw" || QByteArray(argv[commandAt]) == "words");
    std::unique_ptr<QCoreApplication> app;
    if (drawing) {
        // Fonts and painting need a GUI application, not a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QT_QPA_PLATFORM is set before the application is made, since the platform is chosen
        // then. A value already in the environment is left alone.
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = app->arguments().mid(1);
    // "--speakers" without a file, or no command at all, is a usage error.
    if (!takeSpeakersOption(args) || args.isEmpty())
        return usage();
    // The command is taken off, so each handler sees only its own arguments.
    const QString command = args.takeFirst();
    // Only ContentError is caught here. It becomes "lumikid-content: <message>" on stderr with
    // exit status 1.
    try {
        if (command == u"check")
            return check(args);
        if (command == u"draw")
            return draw(args);
        if (command == u"speak")
            return speak(args);
        if (command == u"speak-syllables")
            return speakSyllables(args);
        if (command == u"speak-catalogue")
            return speakCatalogue(args);
        if (command == u"music")
            return music(args);
        if (command == u"lessons")
            return lessons(args);
        if (command == u"speak-lessons")
            return speakLessons(args);
        if (command == u"check-pinyin")
            return checkPinyin(args);
        if (command == u"characters")
            return characters(args);
        if (command == u"words")
            return words(args);
    } catch (const ContentError &error) {
        err() << "lumikid-content: " << error.message() << "\n";
        return 1;
    }
    // An unknown command falls through to usage, with exit status 2.
    return usage();
}
