/*
 * Checks the Mandarin pinyin that content files speak against the Unihan readings held by
 * MandarinReadings. CheckContentPinyin walks the voices, catalogues, words and lessons folders in
 * sorted order and sends each entry down one of two paths. If the entry has Han characters it goes
 * to CheckReading, which pairs each character with one syllable and tests the pair with fits. If
 * it has none it goes to checkBare, which only asks whether each syllable exists in Mandarin.
 * Every check adds to one PinyinReport passed by reference. ContentError from a file's reader is
 * caught per file and recorded as a problem, so the other files are still checked.
 */
#include "PinyinCheck.h"

#include "CatalogueSource.h"
#include "ContentError.h"
#include "LessonSource.h"
#include "Lessons.h"
#include "MandarinReadings.h"
#include "Pinyin.h"
#include "SourceLines.h"
#include "Syllables.h"

#include "catalogue/CatalogueError.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// Decided by the Unicode script property, so CJK punctuation and full-width letters are not Han.
bool isHan(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han;
}

QString toneless(const QString &syllable)
{
    // Strips one final tone digit: "ba4" gives "ba", and "ba" stays as it is.
    return syllable.back().isDigit() ? syllable.chopped(1) : syllable;
}

// Whether each syllable of numbered pinyin starts a phrase (follows no
// other syllable, or follows punctuation).
QList<bool> phraseStarts(const QString &numbered)
{
    // Splits at punctuation first, then into syllables, so the flags line up with PinyinSyllables
    // of the whole text. Example: "ni3 hao3, ma" gives true, false, true.
    QList<bool> starts;
    for (const QString &phrase : numbered.split(QRegularExpression(QStringLiteral("[,.!?]")), Qt::SkipEmptyParts)) {
        const QStringList syllables = PinyinSyllables(phrase);
        for (qsizetype i = 0; i < syllables.size(); ++i)
            starts << (i == 0);
    }
    return starts;
}

// Tests run in order: an exact reading; then, for a syllable without a digit that does not start a
// phrase, any reading with its tone removed; then the tone changes of 一 and 不, but never on the
// last syllable. A syllable without a digit at the start of a phrase reaches the 一/不 tests, which
// all need a digit, so it fails.
bool fits(char32_t character, const QString &syllable, const QStringList &known, bool last, bool startsPhrase)
{
    if (known.contains(syllable))
        return true;
    // The neutral tone of a reading after another syllable, as in 爸爸
    // bà ba; a phrase does not start with one (a forgotten tone number).
    if (!syllable.back().isDigit() && !startsPhrase)
        return std::any_of(known.cbegin(), known.cend(), [&](const QString &r) { return toneless(r) == syllable; });
    // 一 and 不 change their tone before another syllable.
    if (!last && character == U'一')
        return syllable == u"yi2" || syllable == u"yi4";
    if (!last && character == U'不')
        return syllable == u"bu2";
    return false;
}

// Sorting makes the report's order independent of the order the directory lists its files in.
QStringList sortedFiles(const QString &dir, const QString &pattern, bool recursive)
{
    QStringList files;
    QDirIterator it(dir, {pattern}, QDir::Files, recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

bool hasHan(const QString &text)
{
    // Walks code points rather than UTF-16 units, so Han characters outside the Basic Multilingual
    // Plane are recognised.
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.cbegin(), codes.cend(), [](uint c) { return isHan(c); });
}

// The finals and the whole syllables of the pinyin table are taught alone
// and drilled in all four tones, also in a tone no character is read in
// (ēr, ōng, rī): the syllable lists that voice the pinyin lessons may hold
// them.
bool taughtAlone(const QString &syllable)
{
    static const QStringList sounds = QStringLiteral(
        "a o e i u v ai ei ui ao ou iu ie ve er an en in un vn ang eng ing ong "
        "zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying").split(u' ');
    // PinyinSyllables writes ü, while the list uses v, so ü is mapped back: "lü3" becomes "lv" and
    // "yüe" becomes "yve".
    return sounds.contains(toneless(syllable).replace(QStringLiteral("ü"), QStringLiteral("v")));
}

enum class Taught { NotAlone, Alone };

// Counts every syllable in report.bare, whether or not it passes. A syllable taught alone passes
// only when the caller asks for Taught::Alone.
void checkBare(const MandarinReadings &readings, const QString &numbered, const QString &where, PinyinReport &report,
               Taught taught = Taught::NotAlone)
{
    for (const QString &syllable : PinyinSyllables(numbered)) {
        ++report.bare;
        if (!readings.isSyllable(syllable) && !(taught == Taught::Alone && taughtAlone(syllable)))
            report.problems << QStringLiteral("%1: \"%2\" is not a Mandarin syllable").arg(where, syllable);
    }
}

void checkVoiceList(const MandarinReadings &readings, const QString &file, PinyinReport &report)
{
    // Fields: name, numbered pinyin, and optional characters. Without a third field the name
    // stands in for the characters, and a name without Han leads to checkBare.
    for (const ListEntry &entry : ReadTabList(file, 2)) {
        const QString where = QStringLiteral("%1:%2").arg(file).arg(entry.line);
        const QString characters = entry.fields.size() > 2 ? entry.fields[2] : entry.fields[0];
        // Voice lists must already use tone numbers; unlike catalogues, marked pinyin is reported
        // rather than converted.
        if (!IsNumberedPinyin(entry.fields[1]))
            report.problems << QStringLiteral("%1: \"%2\" is not pinyin with tone numbers").arg(where, entry.fields[1]);
        else if (hasHan(characters))
            CheckReading(readings, characters, entry.fields[1], where, report);
        else
            checkBare(readings, entry.fields[1], where, report);
    }
}

void checkCatalogue(const MandarinReadings &readings, const QString &file, PinyinReport &report)
{
    // Pairs of attributes: the characters and their tone-marked pinyin.
    const std::pair<QString, QString> pairs[] = {{QStringLiteral("ChineseName"), QStringLiteral("PingYin")},
                                                 {QStringLiteral("HanZi"), QStringLiteral("PinYin")}};
    QFile in(file);
    // An unreadable file is reported as a problem and skipped, so the other files are still
    // checked.
    if (!in.open(QIODevice::ReadOnly)) {
        report.problems << QStringLiteral("%1: cannot read").arg(file);
        return;
    }
    CatalogueSource source;
    // CatalogueError is caught here because the guarded wrapper in CheckContentPinyin only catches
    // ContentError.
    try {
        source = parseCatalogueSource(in.readAll(), file);
    } catch (const CatalogueError &error) {
        report.problems << error.message();
        return;
    }
    for (const CatalogueSourceItem &item : source.items) {
        // Returns the text of the first attribute with that name, or an empty string when the item
        // has none.
        auto value = [&](const QString &name) {
            for (const auto &[attribute, text] : item.attributes)
                if (attribute == name)
                    return text;
            return QString();
        };
        for (const auto &[characters, pinyin] : pairs) {
            // An item missing either half of a pair is skipped, so an item with only HanZi and
            // PinYin is not checked for ChineseName.
            if (value(characters).isEmpty() || value(pinyin).isEmpty())
                continue;
            const QString where = QStringLiteral("%1:%2").arg(file).arg(item.line);
            try {
                // NumberedPinyin accepts tone marks or numbers; its ContentError is caught for
                // each pair, so one bad pinyin does not stop the rest of the catalogue.
                CheckReading(readings, value(characters), NumberedPinyin(value(pinyin)), where, report);
            } catch (const ContentError &error) {
                report.problems << QStringLiteral("%1: %2").arg(where, error.message());
            }
        }
    }
}

}  // namespace

// Non-Han characters are dropped first, so punctuation and Latin letters in characters do not need
// syllables of their own. A count mismatch gives one problem and skips the per-character checks.
// Otherwise each pair of character and syllable is counted in report.syllables and checked.
void CheckReading(const MandarinReadings &readings, const QString &characters, const QString &numbered,
                  const QString &where, PinyinReport &report)
{
    QList<char32_t> han;
    for (uint c : characters.toUcs4())
        if (isHan(c))
            han << c;
    const QStringList syllables = PinyinSyllables(numbered);
    const QList<bool> starts = phraseStarts(numbered);
    if (han.size() != syllables.size()) {
        report.problems << QStringLiteral("%1: %2 characters in \"%3\" but %4 syllables in \"%5\"")
                               .arg(where).arg(han.size()).arg(characters).arg(syllables.size()).arg(numbered);
        return;
    }
    for (qsizetype i = 0; i < han.size(); ++i) {
        const QString character = QString::fromUcs4(&han[i], 1);
        const QStringList known = readings.of(han[i]);
        ++report.syllables;
        QStringList marked;
        for (const QString &reading : known)
            marked << PinyinToneMarks(reading);
        if (known.isEmpty())
            report.problems << QStringLiteral("%1: %2 has no Mandarin reading in Unihan").arg(where, character);
        else if (!fits(han[i], syllables[i], known, i + 1 == han.size(), starts.value(i, true)))
            report.problems << QStringLiteral("%1: %2 is read %3, which is none of its readings (%4)")
                                   .arg(where, character, PinyinToneMarks(syllables[i]), marked.join(u' '));
        else if (known.size() > 1)
            report.polyphonic << QStringLiteral("%1: %2 %3 (%4) in %5")
                                     .arg(where, character, PinyinToneMarks(syllables[i]), marked.join(u' '), characters);
    }
}

PinyinReport CheckContentPinyin(const MandarinReadings &readings, const QString &contentDir)
{
    PinyinReport report;
    // Prefixes the file name only when the message does not already begin with it, so errors that
    // name their own file:line are not doubled.
    auto guarded = [&](const QString &file, const std::function<void()> &check) {
        try {
            check();
        } catch (const ContentError &error) {
            report.problems << (error.message().startsWith(file) ? error.message() : file + QStringLiteral(": ") + error.message());
        }
    };
    // The voices and words folders are read at the top level only; catalogues and lessons are read
    // with their subfolders.
    for (const QString &file : sortedFiles(contentDir + QStringLiteral("/voices"), QStringLiteral("*.cmn.txt"), false))
        guarded(file, [&] { checkVoiceList(readings, file, report); });
    for (const QString &file : sortedFiles(contentDir + QStringLiteral("/voices"), QStringLiteral("*.syllables.txt"), false))
        guarded(file, [&] {
            // Each syllable list is checked with Taught::Alone, so finals such as ēr, which no
            // character is read in, pass.
            for (const Syllable &syllable : ReadSyllableList(file))
                checkBare(readings, syllable.numbered, QStringLiteral("%1:%2").arg(file).arg(syllable.line), report,
                          Taught::Alone);
        });
    for (const QString &file : sortedFiles(contentDir + QStringLiteral("/catalogues"), QStringLiteral("*.txt"), true))
        guarded(file, [&] { checkCatalogue(readings, file, report); });
    for (const QString &file : sortedFiles(contentDir + QStringLiteral("/words"), QStringLiteral("*.txt"), false))
        guarded(file, [&] { checkCatalogue(readings, file, report); });
    for (const QString &file : sortedFiles(contentDir + QStringLiteral("/lessons"), QStringLiteral("*.txt"), true))
        guarded(file, [&] {
            const LessonSource source = ReadLessonSource(file);
            if (source.language != u"cmn")
                return;  // English lessons speak no pinyin
            // Lessons are built, and each voice is checked: against its characters when they
            // include Han, otherwise as bare syllables.
            for (const BuiltLesson &lesson : BuildLessons(source, QStringLiteral("Data/Sound/lesson")))
                for (const LessonVoice &voice : lesson.voices) {
                    if (hasHan(voice.characters))
                        CheckReading(readings, voice.characters, voice.numbered, voice.where, report);
                    else
                        checkBare(readings, voice.numbered, voice.where, report);
                }
        });
    return report;
}
