/*
 * Reads a list file of pictures and writes each one as an image in a folder. ReadPictureList walks
 * the lines, keeping @card, @format and @size settings that apply to the lines after them. It
 * holds each entry pending so that indented lines below a scene can be added to it.
 * DrawPictureList reads the whole list before drawing, so any list error stops the run before any
 * file is written. Each entry then goes through draw: either DrawScene, or DrawPicture for emoji,
 * shape and colour recipes on a card. The result is saved in the format its file name ends with.
 */
#include "Pictures.h"

#include "ContentError.h"
#include "PictureParts.h"
#include "Scenes.h"
#include "SourceLines.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

namespace {

const QColor DefaultCard(0xFF, 0xF6, 0xE3);
const QStringList Formats = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp")};

QString formatOf(const QString &fileName)
{
    // Takes the text after the last dot, lowercased. A name without a dot is returned whole.
    return fileName.section(u'.', -1).toLower();
}

void save(QImage image, const QString &file, const QString &where)
{
    const QString format = formatOf(file);
    if (format != u"png") {
        // No transparency in JPG or BMP: what is see-through lies on white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QImageWriter writer(file, format.toLatin1());
    if (format == u"jpg")
        writer.setQuality(95);  // clean edges on line drawings and flat colour
    if (!writer.write(image))
        throw ContentError(QStringLiteral("%1: cannot write %2: %3").arg(where, file, writer.errorString()));
}

void draw(const PictureEntry &picture, const QString &listFile, const QString &folder, int size)
{
    const QString where = QStringLiteral("%1:%2").arg(listFile).arg(picture.line);
    QImage image;
    if (picture.isScene) {
        image = DrawScene(picture.scene, listFile);
    } else {
        try {
            // Only picture errors are prefixed here with file:line. Scene errors pass through as
            // DrawScene throws them.
            image = DrawPicture(picture.recipe, size, picture.card);
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1: %2").arg(where, error.message()));
        }
    }
    save(image, folder + u'/' + picture.file, where);
}

QSize readSize(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)[x×](\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    // Accepts "800x600" or "800×600". A text that does not match gives an invalid QSize, which
    // fails the range check below.
    const QSize size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    if (size.width() < 64 || size.height() < 64 || size.width() > 4096 || size.height() > 4096)
        throw ContentError(QStringLiteral("write @size WIDTHxHEIGHT, 64 to 4096 pixels a side"));
    return size;
}

}  // namespace

QImage DrawPicture(const QString &recipe, int size, const QString &defaultCard)
{
    QStringList words = recipe.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        throw ContentError(QStringLiteral("empty recipe"));
    QColor card = defaultCard.isEmpty() ? DefaultCard : ParseColour(defaultCard);
    // Shape takes a kind and a colour; emoji and colour take one word. One more word than that is
    // the card colour. For example, "shape star #FFCC00 #E0F0FF" has 4 = 2 + 2 words, so the card
    // is #E0F0FF and three words remain.
    const qsizetype colourWords = words[0] == u"colour" ? 1 : words[0] == u"shape" ? 2 : 1;
    if (words.size() == colourWords + 2) {
        card = ParseColour(words.takeLast());
    }
    // An unknown kind with the right word count passes here and is rejected below.
    if (words.size() != colourWords + 1)
        throw ContentError(QStringLiteral("cannot read the recipe \"%1\"").arg(recipe));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QRectF whole(0, 0, s, s);
    if (words[0] == u"emoji") {
        const QString text = EmojiText(words[1]);
        DrawCard(painter, whole, card);
        DrawEmoji(painter, text, QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72));
    } else if (words[0] == u"shape") {
        const QColor colour = ParseColour(words[2]);
        DrawCard(painter, whole, card);
        DrawShape(painter, words[1], colour, s, QPointF(0, 0));
    } else if (words[0] == u"colour") {
        const QColor colour = ParseColour(words[1]);
        DrawCard(painter, whole, card);
        FillShape(painter, SplashPath(s), colour, s);
    } else {
        throw ContentError(QStringLiteral("no recipe kind \"%1\"").arg(words[0]));
    }
    return image;
}

QString PictureFileName(const QString &name, const QString &format)
{
    // "apple" becomes "apple.png", and "apple.jpg" stays as it is. The check for a dot matters
    // because formatOf("png") is "png", so a bare name "png" would otherwise keep no extension.
    return Formats.contains(formatOf(name)) && name.contains(u'.') ? name : name + u'.' + format;
}

std::vector<PictureEntry> ReadPictureList(const QString &listFile, int size)
{
    std::vector<PictureEntry> entries;
    QString card;
    QString format = QStringLiteral("png");
    // Scenes use sceneSize, changed by @size, while plain pictures stay square at size.
    QSize sceneSize(size, size);
    QSet<QString> files;
    // An entry is held back until the next unindented line, because a scene may still gain
    // indented lines.
    PictureEntry pending;  // line 0: none
    auto finish = [&] {
        if (pending.line > 0)
            entries.push_back(std::move(pending));
        pending = {};
    };
    for (const SourceLine &line : ReadSourceLines(listFile)) {
        const QString where = QStringLiteral("%1:%2").arg(listFile).arg(line.number);
        if (line.text.front().isSpace()) {
            if (!pending.isScene)
                throw ContentError(QStringLiteral("%1: an indented line adds to a scene, and no scene is above it").arg(where));
            AddSceneItems(pending.scene, line);
            continue;
        }
        // Any unindented line ends the pending entry, including a setting line.
        finish();
        try {
            if (line.text.startsWith(QStringLiteral("@card "))) {
                card = line.text.mid(6).trimmed();
                // The colour is checked here so that a bad @card is reported on its own line. It
                // is kept as text and parsed again per picture.
                ParseColour(card);
                continue;
            }
            if (line.text.startsWith(QStringLiteral("@format "))) {
                format = line.text.mid(8).trimmed().toLower();
                if (!Formats.contains(format))
                    throw ContentError(QStringLiteral("the format \"%1\" is not png, jpg or bmp").arg(format));
                continue;
            }
            if (line.text.startsWith(QStringLiteral("@size "))) {
                sceneSize = readSize(line.text.mid(6).trimmed());
                continue;
            }
            if (line.text.startsWith(u'@'))
                throw ContentError(QStringLiteral("\"%1\" is not @card, @format or @size").arg(line.text.section(u' ', 0, 0)));
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1: %2").arg(where, error.message()));
        }
        const QString name = line.text.section(u'\t', 0, 0).trimmed();
        const QString recipe = line.text.section(u'\t', 1).simplified();
        if (recipe.isEmpty())
            throw ContentError(QStringLiteral("%1: expected name<TAB>recipe").arg(where));
        // Names with slashes or a leading dot are refused, so a file always lands directly inside
        // the folder and is not hidden.
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            throw ContentError(QStringLiteral("%1: \"%2\" is not a plain file name").arg(where, name));
        const QString file = PictureFileName(name, format);
        // Duplicates are compared after the extension is added, so "apple" and "apple.png" clash.
        if (files.contains(file))
            throw ContentError(QStringLiteral("%1: \"%2\" is listed twice").arg(where, file));
        files.insert(file);
        // Each entry records the card and format in effect at its line; an empty card later means
        // the default.
        pending = PictureEntry{line.number, name, file, recipe, card, false, {}};
        if (IsSceneRecipe(recipe)) {
            pending.isScene = true;
            try {
                pending.scene = ParseSceneStart(line, sceneSize);
            } catch (const ContentError &error) {
                throw ContentError(QStringLiteral("%1: %2").arg(where, error.message()));
            }
        }
    }
    finish();
    return entries;
}

int DrawPictureList(const QString &listFile, const QString &folder, int size)
{
    const std::vector<PictureEntry> entries = ReadPictureList(listFile, size);
    // Runs only once the whole list has been read without error.
    QDir().mkpath(folder);
    for (const PictureEntry &entry : entries)
        draw(entry, listFile, folder, size);
    // The number of files written.
    return int(entries.size());
}
