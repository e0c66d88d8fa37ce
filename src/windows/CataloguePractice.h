#pragma once

#include "catalogue/CatalogueItems.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
struct Services;

// A practice over the items of a catalogue in a shuffled order: loaded,
// decoded, shuffled afresh at every load, asked one after the other. Past
// the last item a box asks whether to go on: OK starts again in the same
// order, Cancel ends the practice. A practice with no items says so once
// and asks nothing.
class CataloguePractice {
public:
    // attributes: the item attributes the window uses.
    CataloguePractice(Services &services, QStringList attributes);

    // The box past the last item: its text and title (a question with OK
    // and Cancel).
    void setEndBox(const QString &text, const QString &title);

    // Reads the catalogue (a path below the program folder, as
    // "Data\\XML\\LDGZ_DS.xml"), reseeds and shuffles; position 0. A missing
    // or malformed file gives no items.
    void load(const QString &catalogue);
    // Replaces the items directly (a built-in table) and shuffles.
    void setItems(QList<CatalogueItem> items);

    // Items that fail the test stay in the order but are passed over (a
    // question without its picture); a practice where every item fails
    // has nothing to ask.
    void setAskable(std::function<bool(const CatalogueItem &)> askable) { askable_ = std::move(askable); }
    // Called when OK past the last item starts the practice again, before
    // the first item is asked (the window's counters start again too).
    std::function<void()> onRestart;

    enum class Turn {
        Ask,    // current() is the item to ask
        Ended,  // past the last, the child chose to stop (Cancel)
        Empty,  // nothing to ask; the child has been told once
    };
    // Where the practice stands at the current position, passing over the
    // items that cannot be asked: past the end it asks the end box (OK goes
    // on from the start in the same order); with nothing to ask it tells
    // the child once.
    Turn turn(QWidget *parent);

    const CatalogueItem &current() const { return items_.at(order_.at(position_)); }
    int currentIndex() const { return order_.value(position_, -1); }
    void advance() { ++position_; }
    void back() { --position_; }
    int position() const { return position_; }
    void setPosition(int position) { position_ = position; }
    int size() const { return int(items_.size()); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QList<int> &order() const { return order_; }
    const QList<CatalogueItem> &items() const { return items_; }

private:
    void shuffle();
    bool canAsk(int index) const { return !askable_ || askable_(items_.at(index)); }
    bool anyAskable() const;
    void passUnaskable();

    Services &services_;
    QStringList attributes_;
    QString endText_;
    QString endTitle_;
    QList<CatalogueItem> items_;
    QList<int> order_;
    int position_ = 0;
    bool toldEmpty_ = false;
    std::function<bool(const CatalogueItem &)> askable_;
};
