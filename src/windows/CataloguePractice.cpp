/*
 * Keeps a shuffled order of catalogue items and a position in it. turn() passes over items that
 * fail the askable test and offers a restart past the end. Loading or setting items resets the
 * order, the position and the one-time empty notice.
 */
#include "windows/CataloguePractice.h"

#include "windows/PracticeOrder.h"
#include "windows/Services.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {
const QString NothingToAsk = QStringLiteral("小朋友，这里还没有题目哦，换一个练习试试吧！");
} // namespace

CataloguePractice::CataloguePractice(Services &services, QStringList attributes)
    : services_(services), attributes_(std::move(attributes))
{
}

void CataloguePractice::setEndBox(const QString &text, const QString &title)
{
    endText_ = text;
    endTitle_ = title;
}

void CataloguePractice::load(const QString &catalogue)
{
    CatalogueDocument document;
    try {
        // On a CatalogueError the document stays empty. setItems still runs, so the old items are
        // replaced by none.
        document.load(services_.data.resolve(catalogue));
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "practice without questions:" << error.message();
    }
    setItems(CatalogueItems(document, attributes_));
}

void CataloguePractice::setItems(QList<CatalogueItem> items)
{
    items_ = std::move(items);
    // A new item set may show the nothing-to-ask box once again.
    toldEmpty_ = false;
    shuffle();
}

void CataloguePractice::shuffle()
{
    services_.random.reseed();
    order_ = ShuffledOrder(services_.random, int(items_.size()));
    position_ = 0;
}

bool CataloguePractice::anyAskable() const
{
    for (int index = 0; index < items_.size(); ++index)
        if (canAsk(index))
            return true;
    return false;
}

void CataloguePractice::passUnaskable()
{
    while (position_ < order_.size() && !canAsk(order_.at(position_)))
        ++position_;
}

CataloguePractice::Turn CataloguePractice::turn(QWidget *parent)
{
    if (!anyAskable()) {
        // std::exchange shows the box only on the first empty turn since the last setItems.
        if (!std::exchange(toldEmpty_, true))
            services_.dialogs.message(parent, NothingToAsk, endTitle_, MessageIcon::Information);
        return Turn::Empty;
    }
    // back() from position 0 leaves -1, which is clamped here.
    if (position_ < 0)
        position_ = 0;
    // With order [2,0,1] where item 0 fails the test, position 1 moves on to 2, and item 1 is
    // asked.
    passUnaskable();
    if (position_ < order_.size())
        return Turn::Ask;
    const MessageAnswer answer =
        services_.dialogs.message(parent, endText_, endTitle_, MessageIcon::Question, MessageButtons::OkCancel);
    if (answer != MessageAnswer::Ok)
        return Turn::Ended;
    position_ = 0;
    if (onRestart)
        onRestart();
    // The first item in the order may itself be unaskable. anyAskable already found one askable
    // item, so the pass stops inside the order.
    passUnaskable();
    return Turn::Ask;
}
