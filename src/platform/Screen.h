#pragma once

#include <QSize>

// The size of the screen the windows are laid out on.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
};

class PrimaryScreen : public Screen {
public:
    QSize size() const override;
};

class FixedScreen : public Screen {
public:
    explicit FixedScreen(QSize size) : size_(size) {}
    QSize size() const override { return size_; }
    void setSize(QSize size) { size_ = size; }

private:
    QSize size_;
};
