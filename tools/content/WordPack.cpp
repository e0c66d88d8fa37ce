/*
 * Builds the English word part of the pack from word books. BuildWordPack reads and cross-checks
 * every book before writing anything. It then draws each word's picture, fills each word movie
 * from the template, speaks the words and their meanings, and speaks, trims and lays out all
 * sentences into one encoded file. The sentence layout returns clip times in the books' word
 * order, and writeCatalogues hands them out in that same order, so both walks must visit books and
 * words identically. ReadWavSamples, SpokenPart and LayOutSentences work on plain sample vectors.
 */
#include "WordPack.h"

#include "ContentError.h"
#include "Lessons.h"
#include "Music.h"
#include "Pictures.h"
#include "Pinyin.h"
#include "Scenes.h"
#include "Voices.h"

#include "CatalogueSource.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/WordFileKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Quiet before the first sentence and between two, and how much of it a
// clip takes on each side: the clips never meet, and a decoder that starts
// a few milliseconds early or late still plays the whole sentence.
constexpr double LeadIn = 0.5;
// The first clip starts at 0.5 - 0.15 = 0.35 s. Between two sentences, the 0.9 s gap holds the
// first clip's 0.35 s tail and the next clip's 0.15 s head, with 0.4 s to spare.
constexpr double Gap = 0.9;
constexpr double QuietBefore = 0.15;
constexpr double QuietAfter = 0.35;
// Below this a sample counts as quiet (about -50 dB).
constexpr int QuietLevel = 100;

// Each of these must be present and not blank in every item. snd_juzi is added when the catalogue
// is written and is never read from the book.
const QStringList Attributes = {QStringLiteral("EnglishName"), QStringLiteral("ChineseName"), QStringLiteral("PingYin"),
                                QStringLiteral("EngJuzi"),     QStringLiteral("ChJuzi"),      QStringLiteral("Picture")};

QString where(const WordBook &book, const BookWord &word)
{
    return QStringLiteral("%1:%2").arg(book.source).arg(word.line);
}

// Makes the parent folders, then writes through QSaveFile so the old file stays until the new one
// is complete. A short write or a failed commit throws with the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ContentError(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
}

void drawPictures(const std::vector<WordBook> &books, const QString &dataDir)
{
    const QString folder = dataDir + QStringLiteral("/picture/words");
    QDir().mkpath(folder);
    for (const WordBook &book : books)
        for (const BookWord &word : book.words) {
            QImage picture;
            try {
                // A scene recipe is drawn at 256 by 256 from its own source line; anything else is
                // a card recipe drawn at 256 pixels. Errors from either gain the book's file and
                // line.
                picture = IsSceneRecipe(word.picture)
                              ? DrawScene(ParseSceneStart({word.line, word.picture}, {256, 256}), book.source)
                              : DrawPicture(word.picture, 256);
            } catch (const ContentError &error) {
                throw ContentError(QStringLiteral("%1: %2").arg(where(book, word), error.message()));
            }
            // Named by the English word as written, which is the path the word movie gives as its
            // picture. QImage chooses PNG from the suffix.
            const QString file = folder + u'/' + word.english + QStringLiteral(".png");
            if (!picture.save(file))
                throw ContentError(QStringLiteral("cannot write %1").arg(file));
        }
}

void writeWordMovies(const std::vector<WordBook> &books, const QString &dataDir, const QString &templateFile)
{
    QFile in(templateFile);
    if (!in.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("cannot read the template %1: %2").arg(templateFile, in.errorString()));
    const QByteArray templateText = in.readAll();
    for (const WordBook &book : books)
        for (const BookWord &word : book.words) {
            const QJsonObject data{{QStringLiteral("word"), word.english},
                                   {QStringLiteral("chinese"), word.chinese},
                                   {QStringLiteral("picture"), QStringLiteral("Data/picture/words/") + word.english + QStringLiteral(".png")}};
            // The movie is filed under WordFileKey of the word, while its picture path uses the
            // word itself.
            writeFile(dataDir + QStringLiteral("/Sound/EngLish/") + WordFileKey(word.english) + QStringLiteral(".mp3"),
                      FillTemplate(templateText, data, templateFile));
        }
}

void speakWords(const Speakers &speakers, const std::vector<WordBook> &books, const QString &dataDir)
{
    // The English voice says the word and is named by it. The Chinese voice is named by the
    // meaning and reads its pinyin through PinyinToneNumbers, whose errors gain the word's file
    // and line.
    std::vector<std::pair<QString, QString>> english, chinese;
    for (const WordBook &book : books)
        for (const BookWord &word : book.words) {
            english.emplace_back(word.english, word.english);
            try {
                chinese.emplace_back(word.chinese, PinyinToneNumbers(word.pinyin));
            } catch (const ContentError &error) {
                throw ContentError(QStringLiteral("%1: %2").arg(where(book, word), error.message()));
            }
        }
    // Both languages share this folder and so one .spoken.txt record. Each call removes only its
    // own changed names, so the other language's entries stay.
    const QString folder = dataDir + QStringLiteral("/Sound/word");
    SpeakChanged(speakers, QStringLiteral("en"), english, folder);
    SpeakChanged(speakers, QStringLiteral("cmn"), chinese, folder);
}

// Speaks the sentences (again only when changed), lays them end to end and
// encodes the file; gives each word's snd_juzi, in the books' order.
QStringList buildSentenceFile(const Speakers &speakers, const std::vector<WordBook> &books, const QString &dataDir, const QString &cacheDir,
                              double &seconds)
{
    // One sentence per word, named by the English word, which the book checks keep unique across
    // all books regardless of case.
    std::vector<std::pair<QString, QString>> texts;
    for (const WordBook &book : books)
        for (const BookWord &word : book.words)
            texts.emplace_back(word.english, word.sentence);
    // Kept as WAV in the cache so they can be read back as samples; only changed sentences are
    // spoken again.
    SpeakChanged(speakers, QStringLiteral("en"), texts, cacheDir, VoiceFormat::Wav);

    int rate = 0;
    std::vector<std::vector<std::int16_t>> spoken;
    for (const auto &[name, text] : texts) {
        int thisRate = 0;
        // Each voice is cut to its spoken part first, so all quiet around it comes from
        // LayOutSentences.
        spoken.push_back(SpokenPart(ReadWavSamples(cacheDir + u'/' + name + QStringLiteral(".wav"), thisRate)));
        // An all-quiet voice would give an empty clip, so it stops the build, naming the word and
        // its sentence.
        if (spoken.back().empty())
            throw ContentError(QStringLiteral("the sentence of \"%1\" came out silent: %2").arg(name, text));
        // All sentences share one file and one rate: the first voice's rate becomes the rule, and
        // any other rate stops the build.
        if (rate != 0 && thisRate != rate)
            throw ContentError(QStringLiteral("the sentence of \"%1\" has another rate (%2 Hz, not %3 Hz)").arg(name).arg(thisRate).arg(rate));
        rate = thisRate;
    }
    const SentenceFile file = LayOutSentences(spoken, rate);
    // Example: 480000 samples at 16000 Hz give 30 s.
    seconds = double(file.samples.size()) / rate;

    std::vector<float> samples(file.samples.size());
    // Each sample is divided by 32767, so 32767 becomes 1.0 and -32768 just under -1.0.
    std::transform(file.samples.cbegin(), file.samples.cend(), samples.begin(), [](std::int16_t s) { return s / 32767.0f; });
    const QString wav = cacheDir + QStringLiteral("/sten.wav");
    WriteWav(wav, samples, rate, 1);
    const QString target = dataDir + QStringLiteral("/systxt/sten.dat");
    QDir().mkpath(dataDir + QStringLiteral("/systxt"));
    // Encoded to a partial file named with the process id, then renamed over sten.dat, so a failed
    // encoding leaves the previous sentence file in place. lame gets up to five minutes.
    const QString partial = target + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QProcess encoder;
    encoder.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-V"), QStringLiteral("6"), wav, partial});
    if (!encoder.waitForFinished(300000) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        QFile::remove(partial);
        throw ContentError(QStringLiteral("lame failed on %1: %2").arg(wav, QString::fromLocal8Bit(encoder.readAllStandardError()).trimmed()));
    }
    std::error_code error;
    std::filesystem::rename(partial.toStdString(), target.toStdString(), error);
    if (error)
        throw ContentError(QStringLiteral("cannot write %1: %2").arg(target, QString::fromStdString(error.message())));

    QStringList clips;
    // Each clip becomes "start,end" as snd_juzi writes it; for example, (0.35, 1.85) gives
    // "0:00.35,0:01.85".
    for (const auto &[start, end] : file.clips)
        clips << ClipTime(start) + u',' + ClipTime(end);
    return clips;
}

void writeCatalogues(const std::vector<WordBook> &books, const QStringList &clips, const QString &dataDir)
{
    // next walks the clips once across all books, in the order buildSentenceFile used, so clip i
    // belongs to the i-th word overall.
    qsizetype next = 0;
    for (const WordBook &book : books) {
        CatalogueSource source;
        source.rootName = QStringLiteral("xml");
        // These five attributes are encoded in the catalogue; the book's PingYin and Picture are
        // not written to it.
        source.encoded = {QStringLiteral("EnglishName"), QStringLiteral("ChineseName"), QStringLiteral("EngJuzi"),
                          QStringLiteral("ChJuzi"), QStringLiteral("snd_juzi")};
        for (const BookWord &word : book.words) {
            CatalogueSourceItem item;
            item.line = word.line;
            item.attributes = {{QStringLiteral("EnglishName"), word.english},
                               {QStringLiteral("ChineseName"), word.chinese},
                               {QStringLiteral("EngJuzi"), word.sentence},
                               {QStringLiteral("ChJuzi"), word.translation},
                               {QStringLiteral("snd_juzi"), clips.at(next++)}};
            source.items << item;
        }
        // Each book gives Data/XML/<book name>.xml.
        writeFile(dataDir + QStringLiteral("/XML/") + book.name + QStringLiteral(".xml"), buildCatalogue(source));
    }
}

} // namespace

WordBook ReadWordBook(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(file, in.errorString()));
    CatalogueSource source;
    try {
        // Parse errors are turned into ContentError, the one error type the command line catches.
        source = parseCatalogueSource(in.readAll(), file);
    } catch (const CatalogueError &error) {
        throw ContentError(error.message());
    }
    // completeBaseName drops only the last suffix: "EngLish_Word_1.txt" gives "EngLish_Word_1".
    WordBook book{file, QFileInfo(file).completeBaseName(), {}};
    QSet<QString> english, chinese;
    for (const CatalogueSourceItem &item : source.items) {
        // If an item repeats an attribute, the later value wins in this hash.
        QHash<QString, QString> values;
        for (const auto &[name, value] : item.attributes)
            values.insert(name, value);
        const QString at = QStringLiteral("%1:%2").arg(file).arg(item.line);
        // Checked in the order of Attributes, so the first missing one in that list is the one
        // named.
        for (const QString &name : Attributes)
            if (values.value(name).trimmed().isEmpty())
                throw ContentError(QStringLiteral("%1: %2 is missing").arg(at, name));
        BookWord word{item.line,
                      values.value(QStringLiteral("EnglishName")),
                      values.value(QStringLiteral("ChineseName")),
                      values.value(QStringLiteral("PingYin")),
                      values.value(QStringLiteral("EngJuzi")),
                      values.value(QStringLiteral("ChJuzi")),
                      values.value(QStringLiteral("Picture"))};
        // size counts UTF-16 units, so "a" is refused and "ox" passes.
        if (word.english.size() < 2)
            throw ContentError(QStringLiteral("%1: \"%2\" is a single letter, whose voice is the letter's").arg(at, word.english));
        // English words are compared in lower case, so "Apple" after "apple" is a duplicate;
        // meanings are compared exactly.
        if (english.contains(word.english.toLower()))
            throw ContentError(QStringLiteral("%1: \"%2\" is in the book twice").arg(at, word.english));
        if (chinese.contains(word.chinese))
            throw ContentError(QStringLiteral("%1: the meaning \"%2\" is in the book twice").arg(at, word.chinese));
        english.insert(word.english.toLower());
        chinese.insert(word.chinese);
        // Both names become voice file names in Sound/word. These checks run after the duplicate
        // checks, so a duplicate is reported as a duplicate first.
        CheckVoiceName(word.english);
        CheckVoiceName(word.chinese);
        book.words.push_back(word);
    }
    if (book.words.empty())
        throw ContentError(QStringLiteral("%1: no words").arg(file));
    return book;
}

// The hashes remember the file:line of each first occurrence, so a clash names both places. Words
// repeated within one book are caught here too.
void CheckWordBooks(const std::vector<WordBook> &books)
{
    QHash<QString, QString> english, chinese;
    for (const WordBook &book : books)
        for (const BookWord &word : book.words) {
            const QString at = QStringLiteral("%1:%2").arg(book.source).arg(word.line);
            if (english.contains(word.english.toLower()))
                throw ContentError(QStringLiteral("%1: \"%2\" is also at %3").arg(at, word.english, english.value(word.english.toLower())));
            if (chinese.contains(word.chinese))
                throw ContentError(QStringLiteral("%1: the meaning \"%2\" is also at %3").arg(at, word.chinese, chinese.value(word.chinese)));
            english.insert(word.english.toLower(), at);
            chinese.insert(word.chinese, at);
        }
}

QString ClipTime(double seconds)
{
    // Negative times become 0, and the value is rounded to hundredths. Example: 65.404 s gives
    // 6540 hundredths, which is 1 minute, 65 % 60 = 5 seconds and 40 hundredths, so "1:05.40".
    // Minutes are not padded.
    const long hundredths = std::lround(std::max(0.0, seconds) * 100);
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000)
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

SentenceFile LayOutSentences(const std::vector<std::vector<std::int16_t>> &sentences, int rate)
{
    SentenceFile file;
    // Adds seconds × rate zero samples, rounded; for example, 0.9 s at 22050 Hz adds 19845.
    auto quiet = [&](double seconds) { file.samples.insert(file.samples.end(), std::size_t(std::lround(seconds * rate)), 0); };
    quiet(LeadIn);
    for (const std::vector<std::int16_t> &sentence : sentences) {
        // Times come from the running sample count, so they include the lead-in and every earlier
        // sentence and gap.
        const double start = double(file.samples.size()) / rate;
        file.samples.insert(file.samples.end(), sentence.cbegin(), sentence.cend());
        const double end = double(file.samples.size()) / rate;
        // Example at 16000 Hz: after the 8000-sample lead-in, a one-second sentence lies from 0.5
        // to 1.5 s, and its clip is (0.35, 1.85). The next sentence starts at 2.4 s.
        file.clips.emplace_back(std::max(0.0, start - QuietBefore), end + QuietAfter);
        quiet(Gap);
    }
    return file;
}

std::vector<std::int16_t> ReadWavSamples(const QString &file, int &rate)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(file, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw ContentError(QStringLiteral("%1: not a WAV file").arg(file));
    int channels = 0, bits = 0;
    rate = 0;
    // Walks the chunks after the 12-byte header. Each chunk has a 4-byte id, a little-endian
    // 32-bit size and then its body.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        // available clamps the size to what the file really holds, so a cut-short data chunk
        // yields only the samples present.
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - at - 8);
        if (id == "fmt " && available >= 16) {
            channels = qFromLittleEndian<quint16>(body + 2);
            rate = int(qFromLittleEndian<quint32>(body + 4));
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // The fmt chunk must come before data. If data is reached first, channels and bits are
            // still 0, and the file is refused.
            if (channels != 1 || bits != 16 || rate <= 0)
                throw ContentError(QStringLiteral("%1: expected 16-bit mono, got %2 channels of %3 bits").arg(file).arg(channels).arg(bits));
            // An odd trailing byte is dropped by the division.
            std::vector<std::int16_t> samples(std::size_t(available / 2));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(body + i * 2);
            return samples;
        }
        // Chunk bodies are padded to an even length: after a chunk of size 3, the next chunk
        // starts 8 + 3 + 1 bytes on.
        at += 8 + size + (size & 1);
    }
    throw ContentError(QStringLiteral("%1: no sound in the WAV file").arg(file));
}

std::vector<std::int16_t> SpokenPart(const std::vector<std::int16_t> &samples)
{
    // A magnitude of exactly 100 still counts as quiet; 101 does not.
    auto loud = [](std::int16_t s) { return std::abs(int(s)) > QuietLevel; };
    const auto first = std::find_if(samples.cbegin(), samples.cend(), loud);
    if (first == samples.cend())
        return {};
    // Searching from the end, base() points just past the last loud sample, so both loud ends are
    // kept: {0, 300, 5, -200, 0} gives {300, 5, -200}.
    const auto last = std::find_if(samples.crbegin(), samples.crend(), loud).base();
    return {first, last};
}

WordPackSummary BuildWordPack(const Speakers &speakers, const QStringList &bookFiles, const QString &dataDir,
                              const QString &cacheDir, const QString &templateFile)
{
    std::vector<WordBook> books;
    for (const QString &file : bookFiles)
        books.push_back(ReadWordBook(file));
    // Every book is read and cross-checked before anything is written, so a bad book leaves the
    // pack untouched.
    CheckWordBooks(books);

    WordPackSummary summary;
    summary.books = int(books.size());
    for (const WordBook &book : books)
        summary.words += int(book.words.size());
    drawPictures(books, dataDir);
    writeWordMovies(books, dataDir, templateFile);
    speakWords(speakers, books, dataDir);
    // Must run before writeCatalogues, whose snd_juzi values are these clip times; it also fills
    // sentenceSeconds.
    const QStringList clips = buildSentenceFile(speakers, books, dataDir, cacheDir, summary.sentenceSeconds);
    writeCatalogues(books, clips, dataDir);
    return summary;
}
