#pragma once

#include <QString>
#include <functional>
#include <vector>

// A figure of the benchmark: a name and a body that prints its own lines
// ("name: value unit (goal ...)"). Each figure runs in a process of its own,
// so that peak memory is its own.
struct BenchFigure {
    const char *name;
    std::function<void()> run;
};

std::vector<BenchFigure> &benchFigures();

struct BenchRegistration {
    BenchRegistration(const char *name, std::function<void()> run);
};

#define LUMIKID_BENCH(id, name) \
    static void id(); \
    static BenchRegistration id##_registration(name, id); \
    static void id()

// A Data folder of the bench's own inside dir: the pack's folders of
// programDir/Data linked, an empty self/, so that windows which remember
// something when they close never write into the pack's Set.ini.
QString privateDataFolder(const QString &programDir, const QString &dir);

class QWidget;
// Turns the event loop until the widget or anything inside it has painted
// or limitMs have passed; whether it painted.
bool waitForPaint(QWidget &widget, int limitMs);

// Peak resident memory of this process, in MB.
double peakMemoryMb();
// Median of the samples (sorted in place).
double median(std::vector<double> &samples);
void report(const QString &figure, double value, const QString &unit, const QString &goal);
