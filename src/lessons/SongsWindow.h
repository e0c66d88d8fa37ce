#pragma once

#include "windows/LessonWindow.h"

// Songs: three song lists (Chinese songs, English songs, nursery rhymes);
// each song's movie says "return" when it has played, and the next one
// follows while auto-continue is on.
class SongsWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmyyzzl";
    explicit SongsWindow(Services &services);

    // The folder code of a song list; empty for a list the window does not know.
    static QString folderCode(const QString &songList);
    bool autoContinue() const { return autoContinue_; }

protected:
    void FormShow() override;
    QString titleText(const QString &name) const override { return name; }
    QString catalogueName() const override;
    QString lessonFolder() const override;
    void lessonShown(int index, const QString &name) override;
    void afterStep() override {}
    void itemMovieMade(Movie &movie) override;
    void returnToMenu() override;

private:
    void FlashPlay_MainFSCommand(const QString &command, const QString &args);
    void loadSongList(const QString &name);

    bool autoContinue_ = true;
};
