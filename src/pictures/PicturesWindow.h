#pragma once

#include "windows/DirectoryReceiver.h"
#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"
#include "media/SoundEngine.h"
#include "platform/Timer.h"

#include <QStringList>

// Picture learning: the pictures of a category one at a time, with the
// Chinese name, its pinyin, the English name and a short introduction; the
// Chinese name is said, then the English one. It can browse by itself, and
// opens the directory and the practice.
class PicturesWindow : public ModuleWindow, public DirectoryReceiver {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmktrwall";
    explicit PicturesWindow(Services &services);

    // Every command first stops the auto-browse timer and, while browsing
    // is on, starts it again afterwards.
    void FlashbgFSCommand(const QString &command, const QString &args) override;

    // "prior", "next" or "iListIndex" (the index the directory set).
    void Getrec(const QString &key) override;
    // An index that names no picture of ours changes nothing.
    void setCurrentIndex(int index) override;

    int currentIndex() const { return current_; }
    int pictureCount() const { return int(names_.size()); }
    QString pictureName(int index) const { return names_.value(index); }
    bool autoBrowsing() const { return autoBrowse_; }

    // The practice window closed: browsing goes on if the practice paused
    // it, and the window comes back.
    void practiceClosed();

    Timer Timer1;  // auto-browse, every 5 s
    Timer timok;   // every 10 ms: has the Chinese name been said?
    CatalogueDocument XMLRead;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void loadCategory();
    void showPicture(int index);
    void speak();
    void timokTimer();
    void Timer1Timer();
    void setAutoBrowse(bool on);
    void openPractice();
    QString english() const;

    QStringList names_;
    int current_ = 0;
    QString chineseReading_ = QStringLiteral("1");
    QString englishReading_ = QStringLiteral("1");
    bool autoBrowse_ = false;
    bool browseBeforePractice_ = false;
    // The Chinese name this window started, which the English one follows.
    SoundHandle chineseVoice_ = 0;
    double chineseSeconds_ = 0;
};
