/*
 * Parses scene recipes and draws them. A scene is a canvas with a gradient background, items
 * placed at a point or in a box or stacked down the free area, and an optional strip of lettered
 * choices. splitWords cuts each item line into words, and ItemWords takes out the at, in and size
 * options. readThing turns the remaining words into Things, and readItem turns each line into a
 * Placed closure that draws into a box later. DrawScene reads every item before drawing, paints
 * the background, draws the options strip, then shares the free area among the stacked items.
 * CountSceneThings uses the same parsing to count emoji, shapes and texts without drawing.
 */
#include "Scenes.h"

#include "ContentError.h"
#include "PictureParts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

// The cream used when a scene names no background; its bottom is a slightly darker shade of the
// same colour.
const QColor DefaultBackground(0xFF, 0xF8, 0xE7);
// The default colour of text, both quoted text in rows and grids and text items given no colour.
const QColor Ink(0x40, 0x38, 0x4F);
// The letter of each choice, by index; drawOptions never gets more than four choices.
const QString OptionLetters = QStringLiteral("ABCD");

// Something a scene draws in a box: an emoji, a shape, a text or a gap.
struct Thing {
    enum Kind { Emoji, Shape, Text, Gap } kind = Emoji;
    QString value;  // emoji text, shape name or text
    QColor colour;
};

// One item line cut into words; quoted text ("…", “…” or 「…」) is one word
// and remembers that it was quoted.
struct Word {
    QString text;
    bool quoted = false;
};

std::vector<Word> splitWords(const QString &line)
{
    std::vector<Word> words;
    // Alternatives 1-3 are the three quote styles, and alternative 4 is any run of non-space
    // characters. An unclosed quote therefore falls to alternative 4 and keeps its quote mark.
    static const QRegularExpression pattern(QStringLiteral("\"([^\"]*)\"|“([^”]*)”|「([^」]*)」|(\\S+)"));
    for (auto it = pattern.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only the alternative that matched has a capture, so joining groups 1-3 yields the quoted
        // text.
        if (m.capturedStart(4) >= 0)
            words.push_back({m.captured(4), false});
        else
            words.push_back({m.captured(1) + m.captured(2) + m.captured(3), true});
    }
    return words;
}

QSize parseSize(const QString &word)
{
    // Accepts "x" or "×". A word that is not a size gives an invalid QSize so the caller can try
    // another meaning, but a size outside 64-4096 throws: "32x32" is an error.
    static const QRegularExpression form(QStringLiteral("^(\\d+)[x×](\\d+)$"));
    const QRegularExpressionMatch m = form.match(word);
    if (!m.hasMatch())
        return {};
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.width() < 64 || size.height() < 64 || size.width() > 4096 || size.height() > 4096)
        throw ContentError(QStringLiteral("a scene of %1 is too small or too large (64 to 4096 pixels a side)").arg(word));
    return size;
}

// Reads one item's words: the options "at", "in" and "size" and a colour
// may stand anywhere after the kind; what remains is positional.
class ItemWords {
public:
    // Each unquoted at, in or size takes the next words until it has 2, 4 or 1 numbers. The
    // numbers may be joined by commas or stand as separate words: "at 50%,20%" and "at 50% 20%"
    // read the same. Too many numbers in one word, as in "size 10,20", makes the count wrong and
    // throws. A later option of the same name overwrites an earlier one.
    ItemWords(const QString &line, QSize scene) : scene_(scene)
    {
        std::vector<Word> words = splitWords(line);
        for (size_t i = 0; i < words.size(); ++i) {
            const QString &w = words[i].text;
            if (!words[i].quoted && (w == u"at" || w == u"in" || w == u"size")) {
                const int wanted = w == u"at" ? 2 : w == u"in" ? 4 : 1;
                QStringList numbers;
                while (numbers.size() < wanted && ++i < words.size())
                    numbers += words[i].text.split(u',', Qt::SkipEmptyParts);
                if (numbers.size() != wanted)
                    throw ContentError(QStringLiteral("\"%1\" needs %2 numbers").arg(w).arg(wanted));
                // x values are parts of the width and y values parts of the height; size is a part
                // of the shorter side.
                if (w == u"at")
                    at = QPointF(number(numbers[0], scene.width()), number(numbers[1], scene.height()));
                else if (w == u"in")
                    in = QRectF(number(numbers[0], scene.width()), number(numbers[1], scene.height()),
                                number(numbers[2], scene.width()), number(numbers[3], scene.height()));
                else
                    size = number(numbers[0], std::min(scene.width(), scene.height()));
                continue;
            }
            rest.push_back(words[i]);
        }
    }

    // A trailing % makes the value a part of whole: "25%" of 640 is 160. Text that is not a
    // number, or is negative, throws.
    double number(const QString &text, double whole) const
    {
        const bool part = text.endsWith(u'%');
        bool ok = false;
        const double value = (part ? text.chopped(1) : text).toDouble(&ok);
        if (!ok || value < 0)
            throw ContentError(QStringLiteral("\"%1\" is not a number of pixels or a part in %").arg(text));
        return part ? value * whole / 100 : value;
    }

    std::optional<QPointF> at;
    std::optional<QRectF> in;
    std::optional<double> size;
    std::vector<Word> rest;

private:
    QSize scene_;
};

// Tells shape names apart by trying to build a small path; ShapePath throws ContentError for a
// name it does not know.
bool isShapeName(const QString &word)
{
    try {
        ShapePath(word, 10);
        return true;
    } catch (const ContentError &) {
        return false;
    }
}

// Reads one thing from words[i...], moving i past it.
Thing readThing(const std::vector<Word> &words, size_t &i)
{
    // Checked in order: quoted text; ? or full-width ？ for a gap; "emoji" followed by codes;
    // "shape" followed by name and colour; name:colour; bare emoji codes. ShapePath is called on
    // each shape name so an unknown shape fails while the item is read, with its line number.
    const Word &w = words.at(i++);
    // Takes the word after the keyword; at the end of the words it throws, naming what the keyword
    // needs.
    auto next = [&](const char *what) {
        if (i >= words.size())
            throw ContentError(QStringLiteral("\"%1\" needs %2").arg(w.text, QLatin1String(what)));
        return words[i++].text;
    };
    if (w.quoted)
        return {Thing::Text, w.text, Ink};
    if (w.text == u"?" || w.text == u"？")
        return {Thing::Gap, {}, {}};
    if (w.text == u"emoji")
        return {Thing::Emoji, EmojiText(next("emoji codes")), {}};
    if (w.text == u"shape") {
        const QString kind = next("a shape and a colour");
        ShapePath(kind, 10);
        return {Thing::Shape, kind, ParseColour(next("a colour"))};
    }
    if (w.text.contains(u':')) {
        const QString kind = w.text.section(u':', 0, 0);
        ShapePath(kind, 10);
        return {Thing::Shape, kind, ParseColour(w.text.section(u':', 1))};
    }
    if (LooksLikeEmojiCodes(w.text))
        return {Thing::Emoji, EmojiText(w.text), {}};
    // A bare shape name would otherwise get the generic message below; this one tells the writer
    // the colour syntax.
    if (isShapeName(w.text))
        throw ContentError(QStringLiteral("give the %1 a colour: %1:#RRGGBB").arg(w.text));
    throw ContentError(QStringLiteral("\"%1\" is not an emoji code, a shape:#colour, a \"text\" or ?").arg(w.text));
}

// Reads until the words run out; any word that is not a thing throws, so a row or options strip
// cannot hold stray words.
std::vector<Thing> readThings(const std::vector<Word> &words, size_t from)
{
    std::vector<Thing> things;
    for (size_t i = from; i < words.size();)
        things.push_back(readThing(words, i));
    return things;
}

QRectF square(QPointF centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

// The largest pixel size at which text fits width, up to wanted.
double fittingSize(const QString &text, double wanted, double width)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setBold(true);
    font.setPixelSize(100);
    const double at100 = QFontMetricsF(font).horizontalAdvance(text);
    return at100 <= 0 ? wanted : std::min(wanted, width * 100 / at100);
}

void drawGap(QPainter &painter, const QRectF &box)
{
    // The frame is 86% of the shorter side and centred, so it stays square in a box that is not
    // square.
    const double s = std::min(box.width(), box.height());
    const QRectF frame = square(box.center(), s * 0.86);
    painter.save();
    painter.setPen(QPen(QColor(0xFF, 0x92, 0x2B), s * 0.04, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawRoundedRect(frame, s * 0.16, s * 0.16);
    painter.restore();
    DrawLabel(painter, QStringLiteral("？"), box.center(), s * 0.6, QColor(0xF0, 0x8C, 0x00));
}

// A thing fitted into a box: emoji and shapes fill most of it, text fits
// its width.
void drawThing(QPainter &painter, const Thing &thing, const QRectF &box)
{
    // s is the shorter side, so emoji and shapes stay square and centred in wide or tall boxes;
    // text may use 92% of the full width.
    const double s = std::min(box.width(), box.height());
    switch (thing.kind) {
    case Thing::Emoji:
        DrawEmoji(painter, thing.value, square(box.center(), s * 0.86));
        break;
    case Thing::Shape: {
        // The shapes are drawn for a card and leave a margin of their own.
        const double side = s * 1.15;
        const QPointF corner = box.center() - QPointF(side / 2, side / 2);
        DrawShape(painter, thing.value, thing.colour, side, corner);
        break;
    }
    case Thing::Text:
        DrawLabel(painter, thing.value, box.center(), fittingSize(thing.value, s * 0.7, box.width() * 0.92), thing.colour);
        break;
    case Thing::Gap:
        drawGap(painter, box);
        break;
    }
}

// Rows and columns for n cells in an area: the largest cells, then the
// fewest empty places.
std::pair<int, int> gridShape(int n, QSizeF area)
{
    int bestColumns = 1;
    // Starting below any real cell size makes the first layout tried always be taken.
    double bestCell = -1;
    int bestEmpty = 0;
    for (int columns = 1; columns <= n; ++columns) {
        const int rows = (n + columns - 1) / columns;
        const double cell = std::min(area.width() / columns, area.height() / rows);
        const int empty = rows * columns - n;
        if (cell > bestCell + 0.5 || (std::abs(cell - bestCell) <= 0.5 && empty < bestEmpty)) {
            bestColumns = columns;
            bestCell = cell;
            bestEmpty = empty;
        }
    }
    return {bestColumns, (n + bestColumns - 1) / bestColumns};
}

void drawGrid(QPainter &painter, int n, const Thing &thing, const QRectF &area)
{
    const auto [columns, rows] = gridShape(n, area.size());
    const double cell = std::min(area.width() / columns, area.height() / rows);
    const double top = area.center().y() - cell * rows / 2;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        // A short last row holds fewer cells and is centred on its own, rather than aligned left.
        const int inRow = std::min(columns, n - row * columns);
        const double left = area.center().x() - cell * inRow / 2;
        // Each cell is inset by 6% on every side so neighbours do not touch.
        drawThing(painter, thing, QRectF(left + (i % columns) * cell, top + row * cell, cell, cell).adjusted(
                                      cell * 0.06, cell * 0.06, -cell * 0.06, -cell * 0.06));
    }
}

void drawRow(QPainter &painter, const std::vector<Thing> &things, const QRectF &area)
{
    const double n = double(things.size());
    // Cells are as tall as the area allows unless n of them would be too wide; the row is centred
    // horizontally.
    const double cell = std::min(area.height(), area.width() / n);
    const double left = area.center().x() - cell * n / 2;
    for (size_t i = 0; i < things.size(); ++i)
        drawThing(painter, things[i], QRectF(left + i * cell, area.center().y() - cell / 2, cell, cell)
                                          .adjusted(cell * 0.05, cell * 0.05, -cell * 0.05, -cell * 0.05));
}

// The choices on white cards along the bottom, each with its letter in a
// coloured disc at its top left.
void drawOptions(QPainter &painter, const std::vector<Thing> &things, const QRectF &strip)
{
    static const QColor discs[] = {QColor(0xFF, 0x87, 0x87), QColor(0x4D, 0xAB, 0xF7), QColor(0x69, 0xDB, 0x7C),
                                   QColor(0xFC, 0xC4, 0x19)};
    const double n = double(things.size());
    const double cell = std::min(strip.height(), strip.width() / n);
    const double spacing = (strip.width() - cell * n) / (n + 1);
    for (size_t i = 0; i < things.size(); ++i) {
        const QRectF box(strip.left() + spacing + i * (cell + spacing), strip.center().y() - cell / 2, cell, cell);
        const QRectF card = box.adjusted(cell * 0.08, cell * 0.08, -cell * 0.08, -cell * 0.08);
        painter.save();
        painter.setPen(QPen(discs[i].darker(110), cell * 0.03));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, cell * 0.14, cell * 0.14);
        painter.restore();
        drawThing(painter, things[i], card.adjusted(cell * 0.1, cell * 0.1, -cell * 0.1, -cell * 0.1));
        const double d = cell * 0.3;
        // The disc is centred a little inside the card's top-left corner, so it overlaps the
        // card's edge.
        const QRectF disc = square(card.topLeft() + QPointF(d * 0.2, d * 0.2), d);
        painter.save();
        painter.setPen(QPen(Qt::white, d * 0.08));
        painter.setBrush(discs[i]);
        painter.drawEllipse(disc);
        painter.restore();
        DrawLabel(painter, OptionLetters.mid(int(i), 1), disc.center(), d * 0.62, Qt::white);
    }
}

void drawBackground(QPainter &painter, QSize size, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // A vertical gradient from top to bottom across the whole image.
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// An item ready to draw: placed now, or stacked later.
struct Placed {
    std::function<void(const QRectF &)> draw;
    std::optional<QRectF> box;  // none: stacked in the free area
    double lineHeight = 0;      // a stacked text takes this much height
    int line = 0;
};

// The options strip, drawn last at the bottom unless placed with "in".
struct Options {
    std::vector<Thing> things;
    std::optional<QRectF> box;
    int line = 0;
};

// background and options items change top, bottom and options through their references and return
// a Placed without draw, which DrawScene drops. Drawing items capture painter by reference and
// their Thing by value, and run later in DrawScene while painter is alive.
Placed readItem(const QString &line, QSize size, Options &options, QColor &top, QColor &bottom, QPainter &painter)
{
    ItemWords item(line, size);
    if (item.rest.empty())
        throw ContentError(QStringLiteral("empty item"));
    const QString kind = item.rest[0].quoted ? QString() : item.rest[0].text;
    const double small = std::min(size.width(), size.height());
    // in wins over at. at centres a square whose side is the size option, or defaultSide when no
    // size is given. With neither option the item is stacked.
    auto boxAt = [&](double defaultSide) -> std::optional<QRectF> {
        if (item.in)
            return item.in;
        if (item.at)
            return square(*item.at, item.size.value_or(defaultSide));
        return std::nullopt;
    };
    if (kind == u"background") {
        // One colour gives a flat background; two give a gradient from top to bottom.
        if (item.rest.size() < 2 || item.rest.size() > 3)
            throw ContentError(QStringLiteral("write background #RRGGBB [#RRGGBB]"));
        top = ParseColour(item.rest[1].text);
        bottom = item.rest.size() == 3 ? ParseColour(item.rest[2].text) : top;
        return {};
    }
    if (kind == u"emoji" || kind == u"shape") {
        size_t i = 0;
        const Thing thing = readThing(item.rest, i);
        // Only one thing is allowed; a word left over is reported with the kind it follows.
        if (i != item.rest.size())
            throw ContentError(QStringLiteral("\"%1\" after the %2 is not understood").arg(item.rest[i].text, kind));
        // An emoji or shape placed with at but no size is 20% of the scene's shorter side.
        return {[&painter, thing](const QRectF &box) { drawThing(painter, thing, box); }, boxAt(small * 0.2)};
    }
    if (kind == u"text") {
        if (item.rest.size() < 2 || item.rest.size() > 3)
            throw ContentError(QStringLiteral("write text \"TEXT\" [#RRGGBB] [at X,Y] [size S]"));
        Thing thing{Thing::Text, item.rest[1].text, item.rest.size() == 3 ? ParseColour(item.rest[2].text) : Ink};
        // size is the text's pixel height here, 8% of the scene height by default.
        const double pixels = item.size.value_or(size.height() * 0.08);
        auto draw = [&painter, thing, pixels](const QRectF &box) {
            DrawLabel(painter, thing.value, box.center(), fittingSize(thing.value, pixels, box.width()), thing.colour);
        };
        if (item.at)
            return {draw, QRectF(item.at->x() - size.width() / 2.0, item.at->y() - pixels, size.width(), 2 * pixels)};
        return {draw, item.in, pixels * 1.5};
    }
    if (kind == u"grid") {
        bool ok = false;
        // A missing or non-numeric count leaves ok false and is reported with the grid syntax.
        const int n = item.rest.size() > 1 ? item.rest[1].text.toInt(&ok) : 0;
        if (!ok || n < 1 || n > 100)
            throw ContentError(QStringLiteral("write grid N THING, N from 1 to 100"));
        if (item.rest.size() < 3)
            throw ContentError(QStringLiteral("grid %1 of what? e.g. grid %1 emoji 1F34E").arg(n));
        size_t i = 2;
        const Thing thing = readThing(item.rest, i);
        if (i != item.rest.size())
            throw ContentError(QStringLiteral("a grid holds one kind of thing: \"%1\" is one too many").arg(item.rest[i].text));
        // A grid without in is stacked with lineHeight 0, so it shares the height left over by
        // stacked text.
        return {[&painter, n, thing](const QRectF &box) { drawGrid(painter, n, thing, box); }, item.in};
    }
    if (kind == u"row") {
        const std::vector<Thing> things = readThings(item.rest, 1);
        if (things.empty())
            throw ContentError(QStringLiteral("a row of what? e.g. row 1F34E 1F34C 1F34E ?"));
        return {[&painter, things](const QRectF &box) { drawRow(painter, things, box); }, item.in};
    }
    if (kind == u"options") {
        // Checked before reading, so a second options line is rejected whatever it holds.
        if (!options.things.empty())
            throw ContentError(QStringLiteral("a scene has one options strip"));
        options.things = readThings(item.rest, 1);
        options.box = item.in;
        if (options.things.size() < 2 || options.things.size() > 4)
            throw ContentError(QStringLiteral("options takes 2 to 4 choices, A to D"));
        return {};
    }
    throw ContentError(QStringLiteral("no scene item \"%1\" (background, emoji, shape, text, grid, row, options)")
                           .arg(item.rest[0].text));
}

}  // namespace

bool IsSceneRecipe(const QString &recipe)
{
    // Only the first word before any ';' counts, so "scene 640x480; row …" is a scene.
    return recipe.section(u';', 0, 0).simplified().section(u' ', 0, 0) == u"scene";
}

SceneRecipe ParseSceneStart(const SourceLine &line, QSize defaultSize)
{
    // The recipe is the text after the first tab. The words after "scene" are a size or a #colour,
    // in either order; a later one overwrites an earlier one. Items may follow on the same line
    // after ';'.
    const QString recipe = line.text.section(u'\t', 1);
    const QStringList words = recipe.section(u';', 0, 0).simplified().split(u' ');
    SceneRecipe scene;
    scene.size = defaultSize;
    for (const QString &word : words.mid(1)) {
        // parseSize gives an invalid size for a word that is not a size, so the word is then tried
        // as a colour.
        if (const QSize size = parseSize(word); size.isValid())
            scene.size = size;
        else if (word.startsWith(u'#') && ParseColour(word).isValid())
            scene.background = word;
        else
            throw ContentError(QStringLiteral("write scene [WIDTHxHEIGHT] [#background], not \"%1\"").arg(word));
    }
    if (recipe.contains(u';'))
        AddSceneItems(scene, {line.number, recipe.section(u';', 1)});
    return scene;
}

void AddSceneItems(SceneRecipe &scene, const SourceLine &line)
{
    // Blank pieces between semicolons are dropped. Each item keeps the line number so errors can
    // point at it.
    for (const QString &item : line.text.split(u';', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            scene.items.push_back({line.number, item.trimmed()});
}

QImage DrawScene(const SceneRecipe &scene, const QString &file)
{
    QImage image(scene.size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor top = scene.background.isEmpty() ? DefaultBackground : ParseColour(scene.background);
    // Without a background item the gradient runs from the colour to a shade 4% darker.
    QColor bottom = top.darker(104);
    Options options;
    std::vector<Placed> placed;
    // Every item is read before anything is drawn, so a background line anywhere in the scene sets
    // the colours. A reading error is reported as file:line before any drawing.
    for (const SourceLine &line : scene.items) {
        try {
            // Compares before and after so options.line records the line whose item added the
            // strip.
            const bool hadOptions = !options.things.empty();
            Placed item = readItem(line.text, scene.size, options, top, bottom, painter);
            item.line = line.number;
            if (!hadOptions && !options.things.empty())
                options.line = line.number;
            if (item.draw)
                placed.push_back(std::move(item));
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1:%2: %3").arg(file, QString::number(line.number), error.message()));
        }
    }
    drawBackground(painter, scene.size, top, bottom);
    // Emoji are looked up in the font as they are drawn.
    auto drawing = [&](int line, const std::function<void()> &draw) {
        try {
            draw();
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1:%2: %3").arg(file, QString::number(line), error.message()));
        }
    };

    // The free area: inside a margin, above the options strip.
    const double margin = std::min(scene.size.width(), scene.size.height()) * 0.04;
    // The margin is 4% of the scene's shorter side, kept on all four sides.
    QRectF free = QRectF(QPointF(0, 0), QSizeF(scene.size)).adjusted(margin, margin, -margin, -margin);
    if (!options.things.empty()) {
        // By default the strip takes the bottom 30% of the free area. A strip placed with in
        // leaves the free area whole.
        const QRectF strip = options.box.value_or(
            QRectF(free.left(), free.bottom() - free.height() * 0.3, free.width(), free.height() * 0.3));
        drawing(options.line, [&] { drawOptions(painter, options.things, strip); });
        if (!options.box)
            free.setBottom(strip.top() - margin);
    }
    // Stacked text has a fixed line height, while grids, rows and emoji or shapes without a box
    // share what remains equally. Example: free height 800, two texts of 60 and one grid: the grid
    // gets 680. With only the two texts, they are centred, starting 340 below the top.
    double lines = 0;
    int shared = 0;
    for (const Placed &item : placed) {
        if (item.box)
            continue;
        lines += item.lineHeight;
        shared += item.lineHeight > 0 ? 0 : 1;
    }
    const double share = shared ? std::max(0.0, free.height() - lines) / shared : 0;
    double y = free.top() + (shared ? 0 : std::max(0.0, free.height() - lines) / 2);
    // Items are drawn in their order after the options strip, so later items paint over earlier
    // ones and over the strip.
    for (const Placed &item : placed) {
        if (item.box) {
            drawing(item.line, [&] { item.draw(*item.box); });
            continue;
        }
        const double height = item.lineHeight > 0 ? item.lineHeight : share;
        drawing(item.line, [&] { item.draw(QRectF(free.left(), y, free.width(), height)); });
        y += height;
    }
    return image;
}

// Counts each emoji, shape and quoted text that emoji, shape, grid and row items draw, keyed as
// "emoji 1F34E", "shape circle #42A5F5" or "text …". A grid counts its thing n times. Gaps, text
// items and options are not counted. Reading errors propagate as ContentError without a file name.
std::map<QString, int> CountSceneThings(const SceneRecipe &scene)
{
    std::map<QString, int> counts;
    auto count = [&](const Thing &thing, int n) {
        switch (thing.kind) {
        case Thing::Emoji: {
            QStringList codes;
            // U+FE0F is left out so an emoji written with or without it counts under one key.
            for (const uint c : thing.value.toUcs4())
                if (c != 0xFE0F)
                    codes << QString::number(c, 16).toUpper();
            counts[QStringLiteral("emoji ") + codes.join(u'-')] += n;
            break;
        }
        case Thing::Shape:
            // Colours are keyed as upper-case #RRGGBB, so the same colour spelled in different
            // ways is counted once.
            counts[QStringLiteral("shape %1 %2").arg(thing.value, thing.colour.name(QColor::HexRgb).toUpper())] += n;
            break;
        case Thing::Text:
            counts[QStringLiteral("text ") + thing.value] += n;
            break;
        case Thing::Gap:
            break;
        }
    };
    for (const SourceLine &line : scene.items) {
        const ItemWords item(line.text, scene.size);
        if (item.rest.empty() || item.rest[0].quoted)
            continue;
        const QString kind = item.rest[0].text;
        if (kind == u"emoji" || kind == u"shape") {
            size_t i = 0;
            count(readThing(item.rest, i), 1);
        } else if (kind == u"grid" && item.rest.size() >= 3) {
            size_t i = 2;
            count(readThing(item.rest, i), item.rest[1].text.toInt());
        } else if (kind == u"row") {
            for (const Thing &thing : readThings(item.rest, 1))
                count(thing, 1);
        }
    }
    return counts;
}
