// Who speaks the voices: the speaker table, the engines and the voices they
// leave in the pack.

#include "ContentError.h"
#include "Speakers.h"
#include "SpeechEngines.h"
#include "Voices.h"
#include "WordPack.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Lines are LANGUAGE, ENGINE, VOICE and optional options, separated by tabs. "#" starts a comment
// even after options, since the English fallback is described without it. For English, festival is
// listed before espeak-ng, and choose follows that order.
const QString Table = QStringLiteral("# who speaks\n"
                                     "en\tfestival\tcmu_us_slt_arctic_hts\n"
                                     "en\tespeak-ng\ten+f3\t-s 135 -p 55   # the fallback\n"
                                     "\n"
                                     "cmn\tespeak-ng\tcmn-latn-pinyin+f2\t-s 135\n");

// Stands in for a check of the machine: a speaker counts as installed when its program is in the
// given set.
Speakers::InstalledTest installedEngines(const QSet<QString> &engines)
{
    return [engines](const Speaker &speaker) { return engines.contains(speaker.program()); };
}

TEST(Speakers, TheFirstInstalledSpeakerOfALanguageSpeaksIt)
{
    const Speakers both = Speakers::parse(Table, QStringLiteral("s.conf"), installedEngines({"festival", "espeak-ng"}));
    // describe joins program, voice and options with single spaces, so the spaces before the
    // comment are gone.
    EXPECT_EQ(both.choose(QStringLiteral("en")).describe(), QStringLiteral("festival cmu_us_slt_arctic_hts"));
    EXPECT_EQ(both.choose(QStringLiteral("cmn")).describe(), QStringLiteral("espeak-ng cmn-latn-pinyin+f2 -s 135"));

    // Without Festival, espeak-ng speaks English as before.
    const Speakers espeak = Speakers::parse(Table, QStringLiteral("s.conf"), installedEngines({"espeak-ng"}));
    EXPECT_EQ(espeak.choose(QStringLiteral("en")).describe(), QStringLiteral("espeak-ng en+f3 -s 135 -p 55"));

    const Speakers none = Speakers::parse(Table, QStringLiteral("s.conf"), installedEngines({}));
    // With nothing installed, choose throws and lists every English speaker in table order. A
    // language absent from the table, such as "fr", throws as well.
    try {
        none.choose(QStringLiteral("en"));
        ADD_FAILURE() << "no engine is installed";
    } catch (const ContentError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("festival cmu_us_slt_arctic_hts, espeak-ng en+f3"))) << error.what();
    }
    EXPECT_THROW(both.choose(QStringLiteral("fr")), ContentError);
}

TEST(Speakers, FaultyLinesNameTheirLine)
{
    const struct {
        const char *line;
        const char *message;
    } cases[] = {
        {"en\tfestival", "expected LANGUAGE<TAB>ENGINE<TAB>VOICE"},
        {"en\tsay\tAlex", "not a speech engine"},
        {"en\tfestival\tslt) (system \"rm\"", "not the name of a Festival voice"},
        {"en\tfestival\tcmu_us_slt_arctic_hts\t-r 0.9", "Festival takes no options"},
        {"en\tespeak-ng\ten+f3\t-w /tmp/x.wav", "the content tool's to give"},
        {"EN\tespeak-ng\ten", "not a language"},
    };
    for (const auto &c : cases) {
        try {
            Speakers::parse(QStringLiteral("# first\n") + QString::fromUtf8(c.line), QStringLiteral("s.conf"), installedEngines({}));
            ADD_FAILURE() << c.line;
        } catch (const ContentError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("s.conf:2: "))) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.what();
        }
    }
}

TEST(Speakers, FestivalReadsPlainText)
{
    // Curly quotes and the ellipsis become ASCII and é loses its accent; text Festival cannot say,
    // such as a Chinese character, throws.
    EXPECT_EQ(FestivalString(QStringLiteral("Don\u2019t say \u201Ccaf\u00E9\u201D\u2026")), QStringLiteral("Don't say \"cafe\"..."));
    EXPECT_THROW(FestivalString(QStringLiteral("cat \u732B")), ContentError);
}

// The voice as a player hears it: how long it is silent at each end, and
// its peak.
struct Heard {
    double lead = 0, tail = 0, seconds = 0;
    int peak = 0;
};

Heard hear(const QString &wav)
{
    int rate = 0;
    const std::vector<std::int16_t> samples = ReadWavSamples(wav, rate);
    Heard heard;
    // An empty or unreadable file leaves everything at zero, so the seconds check fails.
    if (samples.empty() || rate <= 0)
        return heard;
    auto loud = [](std::int16_t s) { return std::abs(int(s)) > 328; };  // -40 dB
    const auto first = std::find_if(samples.cbegin(), samples.cend(), loud);
    // Searching from the end makes tail the count of quiet samples after the last loud one, e.g.
    // 480 samples at 16000 Hz give 0.03 s. With no loud sample at all, lead and tail both equal
    // the whole length.
    const auto last = std::find_if(samples.crbegin(), samples.crend(), loud);
    heard.seconds = double(samples.size()) / rate;
    heard.lead = double(first - samples.cbegin()) / rate;
    heard.tail = double(last - samples.crbegin()) / rate;
    for (std::int16_t s : samples)
        heard.peak = std::max(heard.peak, std::abs(int(s)));
    return heard;
}

// Each engine's voices come out at one level, start with their sound and
// stop soon after it. A changed table speaks the voices again.
TEST(Voices, EveryEngineGivesLevelledVoicesWithoutSilentEnds)
{
    QTemporaryDir dir;
    const std::vector<std::pair<QString, QString>> texts = {{QStringLiteral("welldone"), QStringLiteral("Well done!")},
                                                           {QStringLiteral("cat"), QStringLiteral("cat")}};
    // espeak-ng is always heard; Festival is added only when its slt voice is installed, otherwise
    // a note goes to stderr and the test goes on with one engine.
    QStringList engines{QStringLiteral("espeak-ng\ten+f3\t-s 135 -p 55")};
    if (Speakers::IsInstalled({QStringLiteral("en"), SpeechEngine::Festival, QStringLiteral("cmu_us_slt_arctic_hts"), {}}))
        engines << QStringLiteral("festival\tcmu_us_slt_arctic_hts");
    else
        std::fputs("Festival's slt voice is not installed: only espeak-ng is heard\n", stderr);
    QString said;
    for (const QString &engine : engines) {
        const Speakers speakers = Speakers::parse(QStringLiteral("en\t") + engine, QStringLiteral("s.conf"));
        // Both engines write into the same folder. The second table differs from the first, so the
        // voices must be spoken again, and the record must change.
        SpeakChanged(speakers, QStringLiteral("en"), texts, dir.path(), VoiceFormat::Wav);
        for (const auto &[name, text] : texts) {
            const Heard heard = hear(dir.filePath(name + QStringLiteral(".wav")));
            SCOPED_TRACE((engine + u' ' + name).toStdString());
            EXPECT_GT(heard.seconds, 0.2);
            EXPECT_LT(heard.lead, 0.03);
            EXPECT_LT(heard.tail, 0.15);
            // The peak must sit at -3 dB of full scale within 0.5 dB, e.g. a peak of 23197 gives
            // about -3.0 dB.
            EXPECT_NEAR(20 * std::log10(heard.peak / 32767.0), -3.0, 0.5);
        }
        QFile record(dir.filePath(QStringLiteral(".spoken.txt")));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        const QString now = QString::fromUtf8(record.readAll());
        // The record holds the described speaker followed by the text it spoke.
        EXPECT_TRUE(now.contains(speakers.choose(QStringLiteral("en")).describe() + QStringLiteral(" Well done!"))) << now.toStdString();
        // Comparing with the previous engine's record shows the change of table was written down;
        // the first pass compares with an empty string.
        EXPECT_NE(now, said);
        said = now;
    }
}

}  // namespace
