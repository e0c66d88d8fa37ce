/*
 * Shows the wrong-word record from services.state.WrongWords in a five-column table of fixed
 * widths. refresh rebuilds it on every shown signal, and clicking a row speaks its word. A label
 * over the table says when the record is empty. resizeEvent lays out a bottom bar with a large
 * close button, and FormShow centres the window on the screen.
 */
#include "english/WrongWordsWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "platform/Screen.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Column indexes into the header labels and widths. Caption is a 1-pixel column with an empty
// header, so the visible table starts at Number.
enum Column { Caption, Number, Word, Times, Sound };

// A speaker for the pronunciation column, drawn from the emoji font.
QIcon speakerIcon()
{
    // 32×32 to match the table's icon size, on a transparent background so only the glyph shows.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(24);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("🔊"));
    return QIcon(picture);
}

} // namespace

WrongWordsWindow::WrongWordsWindow(Services &services) : AppWindow(services, WrongWordsWindow::InterfaceName)
{
    setWindowTitle(QStringLiteral("错词情况统计"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    resize(695, 460);

    lvList = new QTreeWidget(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->setRootIsDecorated(false);
    lvList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvList->setIconSize(QSize(32, 32));
    lvList->setUniformRowHeights(true);
    lvList->setHeaderLabels({QString(), QStringLiteral("序号"), QStringLiteral("单词"), QStringLiteral("做错次数"),
                             QStringLiteral("发音")});
    // Indexed by Column. The widths add up to 692, inside the 695-pixel window, which is why the
    // horizontal scroll bar can stay off.
    const int widths[] = {1, 100, 360, 150, 81};
    // Without lowering the minimum section size, Qt would widen the 1-pixel Caption column to its
    // default minimum.
    lvList->header()->setMinimumSectionSize(1);
    for (int column = Caption; column <= Sound; ++column)
        lvList->setColumnWidth(column, widths[column]);
    lvList->header()->setDefaultAlignment(Qt::AlignCenter);
    lvList->header()->setSectionResizeMode(QHeaderView::Fixed);
    lvList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Grid lines between the cells.
    lvList->setStyleSheet(QStringLiteral("QTreeView { font-size: 20px; gridline-color: #d0d7de; }"
                                         "QTreeView::item { border-right: 1px solid #d0d7de;"
                                         " border-bottom: 1px solid #d0d7de; padding: 4px; }"));
    connect(lvList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row) { lvListClick(row); });

    lblEmpty = new QLabel(QStringLiteral("🌟 还没有做错的单词，真棒！"), this);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setStyleSheet(QStringLiteral("font-size: 26px; color: #40384f;"));
    // Clicks go through the label to the table underneath.
    lblEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A child closes it with a big button rather than the title bar's cross.
    btnClose = new QPushButton(QStringLiteral("关  闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; padding: 6px 28px;"));
    connect(btnClose, &QPushButton::clicked, this, [this] { closeWindow(); });

    // Every showing rebuilds the table, also when the game asks again
    // while it is still open.
    connect(this, &AppWindow::shown, this, [this] { refresh(); });
}

void WrongWordsWindow::FormShow()
{
    // The screen rectangle starts at 0,0, so the window is centred on a screen of
    // services.screen.size().
    const QRect screen(QPoint(0, 0), services.screen.size());
    QRect frame = frameGeometry();
    frame.moveCenter(screen.center());
    move(frame.topLeft());
}

void WrongWordsWindow::refresh()
{
    lvList->clear();
    const WrongWordRecord &record = services.state.WrongWords;
    // Static, so the icon is drawn once, on the first refresh, and shared by every row after that.
    static const QIcon speaker = speakerIcon();
    // Rows are numbered from 1. at() needs a word for every index below record.size(); each count
    // is shown as text in the Times column.
    for (qsizetype i = 0; i < record.size(); ++i) {
        auto *row = new QTreeWidgetItem(lvList);
        row->setText(Number, QString::number(i + 1));
        row->setTextAlignment(Number, Qt::AlignCenter);
        row->setText(Word, record.SListCuoCi.at(i));
        row->setText(Times, record.NListCuoCi.value(i));
        row->setTextAlignment(Times, Qt::AlignCenter);
        row->setIcon(Sound, speaker);
    }
    // The label is visible only while the record has no entries.
    lblEmpty->setVisible(record.size() == 0);
}

void WrongWordsWindow::lvListClick(QTreeWidgetItem *row)
{
    // Speaks the word in the clicked row's Word column.
    if (row)
        PlayVoice(services, row->text(Word), QStringLiteral("word"));
}

void WrongWordsWindow::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    // With the 695×460 size: the table is 404 high; the label starts at y 60, below the header,
    // and is 344 high; the 180-wide button sits at x 257, y 410, and is 44 high.
    constexpr int bar = 56;
    lvList->setGeometry(0, 0, width(), height() - bar);
    lblEmpty->setGeometry(0, 60, width(), height() - 60 - bar);
    btnClose->setGeometry((width() - 180) / 2, height() - bar + 6, 180, bar - 12);
}
