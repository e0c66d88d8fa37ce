#include "english/PracticeChoices.h"

#include "platform/Random.h"

#include <QSet>

#include <algorithm>

bool CanOfferFourChoices(const QStringList &answers)
{
    return QSet<QString>(answers.cbegin(), answers.cend()).size() >= 4;
}

namespace {

class ChoiceDraw {
public:
    ChoiceDraw(RandomSource &random, const QStringList &answers)
        : random_(random), answers_(answers), n_(int(answers.size())), half_(n_ / 2)
    {
    }

    int any() { return random_.draw(n_); }

    bool clash(int a, int b) const { return a == b || answers_.at(a) == answers_.at(b); }

    // Another entry in place of one that clashed with `with`. The second
    // answer moves up from its clash only below the half (strictly), the
    // others also at the half itself.
    int redraw(int with, bool strictly)
    {
        const bool upward = strictly ? half_ > with : half_ >= with;
        ++rounds_;
        return upward ? random_.draw(with + 1, n_) : random_.draw(0, half_);
    }

    // After very many rounds (a source that keeps giving the same draw) the
    // first entry that clashes with none is taken, so that drawing ends.
    bool exhausted() const { return rounds_ > 1000; }
    int firstFree(std::initializer_list<int> taken) const
    {
        for (int i = 0; i < n_; ++i)
            if (std::none_of(taken.begin(), taken.end(), [&](int other) { return clash(i, other); }))
                return i;
        return 0;
    }

private:
    RandomSource &random_;
    const QStringList &answers_;
    int n_;
    int half_;
    int rounds_ = 0;
};

} // namespace

PracticeChoices DrawPracticeChoices(RandomSource &random, int t, const QStringList &answers)
{
    ChoiceDraw draw(random, answers);
    PracticeChoices choices;
    choices.right = random.draw(4);

    int u = draw.any();
    while (draw.clash(u, t))
        u = draw.exhausted() ? draw.firstFree({t}) : draw.redraw(t, true);

    int v = draw.any();
    while (draw.clash(v, t) || draw.clash(v, u)) {
        if (draw.exhausted()) {
            v = draw.firstFree({t, u});
            break;
        }
        if (draw.clash(v, t))
            v = draw.redraw(t, false);
        if (draw.clash(v, u))
            v = draw.redraw(u, false);
    }

    int w = draw.any();
    while (draw.clash(w, t) || draw.clash(w, u) || draw.clash(w, v)) {
        if (draw.exhausted()) {
            w = draw.firstFree({t, u, v});
            break;
        }
        if (draw.clash(w, t))
            w = draw.redraw(t, false);
        if (draw.clash(w, u))
            w = draw.redraw(u, false);
        if (draw.clash(w, v))
            w = draw.redraw(v, false);
    }

    switch (choices.right) {
    case 0: choices.entries = {t, u, v, w}; break;
    case 1: choices.entries = {u, t, v, w}; break;
    case 2: choices.entries = {v, u, t, w}; break;
    default: choices.entries = {w, u, v, t}; break;
    }
    return choices;
}
