#pragma once

#include "windows/DirectoryReceiver.h"
#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"
#include "platform/Dialogs.h"

#include <QPointer>
#include <QRect>

class ItemMovieMaximiser;
class LessonList;
class ListSlideIn;

// The boxes that stepping shows at either end of the lessons. A "%1" in the
// title stands for the window's caption.
struct StepMessages {
    QString title;
    MessageIcon icon = MessageIcon::Warning;
    QString first;
    QString last;
};

// What tells one lesson window from another.
struct LessonWindowSetup {
    WindowSetup window;       // the background movie draws the frame and the buttons
    QString catalogue;        // Data\XML\<catalogue>.xml; empty: the caption
    QString lessonFolder;     // "Data\\RES\\cy": lesson i plays <folder>\<i+1>.dat
    QRect itemBounds;         // the item movie in the design frame
    int listWidth = 177;
    int itemHeight = 64;
    int fontPixels = 16;
    int listEdge = 20;        // over the background movie; over the item movie it is 20
    bool listSlides = true;   // false: the list never shows
    StepMessages messages;
    bool itemCommands = true; // the item movie's commands go to the window's table
    bool focusItemOnSelect = true; // a selection gives the new lesson the focus
};

// A window that plays a series of lessons, one movie each, listed in a
// lesson catalogue. The background movie (Flashbg) draws the frame and the
// buttons; the item movie (FlashPlay_Main) plays the current lesson inside
// a rectangle of the design frame and is made anew for every selection.
// The child steps with the buttons, picks from the directory, or from the
// list that slides in at the left edge; a double click maximises the lesson.
//
// An empty or unreadable catalogue leaves an empty list: nothing plays and
// stepping does nothing.
class LessonWindow : public ModuleWindow, public DirectoryReceiver {
    Q_OBJECT
public:
    LessonWindow(Services &services, LessonWindowSetup setup);

    // The lesson at the list's current row becomes the current lesson: a
    // new item movie plays it from its beginning.
    void lbListClick();
    // "prior", "next" or "iListIndex" (the index the directory wrote).
    void Getrec(const QString &key) override;
    void setCurrentIndex(int index) override { current_ = index; }

    int currentIndex() const { return current_; }
    int lessonCount() const;
    QString lessonName(int index) const;
    Movie *itemMovie() const { return itemMovie_; }
    bool isMaximised() const;

    LessonList *lbList;
    CatalogueDocument XMLRead;

protected:
    void FormCreate() override;
    void FormShow() override;

    // The title the background movie shows for a lesson (str_biaoti).
    virtual QString titleText(const QString &name) const { return QStringLiteral("【") + name + QStringLiteral("】"); }
    // After a lesson's movie is loaded: the window's own variables.
    virtual void lessonShown(int index, const QString &name);
    // After stepping: the title and frame 0 of the background movie.
    virtual void afterStep();
    // The catalogue Data\XML\<name>.xml and the directory's title.
    virtual QString catalogueName() const { return setup_.catalogue.isEmpty() ? windowTitle() : setup_.catalogue; }
    // The folder of the lesson movies; empty: there are none to play.
    virtual QString lessonFolder() const { return setup_.lessonFolder; }
    // The item movie was made; FSCommands, watches and such.
    virtual void itemMovieMade(Movie &movie) { Q_UNUSED(movie); }

    // Reads the catalogue into XMLRead and the list; current index 0. An
    // unreadable one leaves both empty.
    void loadLessons();
    // Selects lesson index and shows its title (FormShow's first lesson).
    void selectFirstLesson();
    void showTitle();
    void openDirectoryHere();
    // "Listindex": the background movie's own navigation wrote the lesson
    // to show into its variable iListIndex; not a whole number, or no
    // lesson of ours, changes nothing.
    void takeIndexFromMovie();
    // Loads a file into the item movie that stops the lesson (key.swf).
    void stopLesson();
    // Opens a new window of that class with that caption over this one,
    // which slides away; null when the class is not built.
    AppWindow *openOver(const QString &className, const QString &caption);

    const LessonWindowSetup &setup() const { return setup_; }
    ListSlideIn *slideIn() const { return slideIn_; }

private:
    void makeItemMovie();

    LessonWindowSetup setup_;
    ItemMovieMaximiser *maximiser_;
    ListSlideIn *slideIn_;
    QPointer<Movie> itemMovie_;
    int current_ = 0;
};
