// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The measurements a benchmark probe can make of its window, shared by the game probe and the baseline.
#include "harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

namespace {

double nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

long peakRssKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Calls `then` once, when a window of the application is first exposed on the screen.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(std::function<void()> then) : then(std::move(then)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (then && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                auto call = std::move(then);
                then = nullptr;
                call();
            }
        }
        return false;
    }

private:
    std::function<void()> then;
};

// CPU time of the whole process (all threads) as a share of one core over a stretch of wall time.
class CpuMeter {
public:
    void start()
    {
        wall0 = nowNs(CLOCK_MONOTONIC);
        cpu0 = nowNs(CLOCK_PROCESS_CPUTIME_ID);
    }
    double percent() const
    {
        return 100.0 * (nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / (nowNs(CLOCK_MONOTONIC) - wall0);
    }

private:
    double wall0 = 0, cpu0 = 0;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr int kSettleMs = 1000; // after the first exposure, before a stretch is measured

} // namespace

int run(QApplication &app, QWidget &window, const QStringList &args, const GameHooks &game)
{
    const QString mode = args.value(1);
    const int seconds = args.value(2, QStringLiteral("10")).toInt();
    const double t0 = qEnvironmentVariable("QUILLOWIN_BENCH_T0").toDouble();
    CpuMeter cpu;
    std::vector<double> pauses;
    QTimer script;
    QElapsedTimer stretch;

    FirstExpose exposed([&] {
        if (mode == QLatin1String("startup")) {
            std::printf("exposed_ms %.3f\n", (nowNs(CLOCK_MONOTONIC) - t0) / 1e6);
            // Peak RSS once the first frame has been drawn and flushed.
            QTimer::singleShot(300, &app, [&] {
                std::printf("hwm_kib %ld\n", peakRssKib());
                app.quit();
            });
        } else if (mode == QLatin1String("idle")) {
            QTimer::singleShot(kSettleMs, &app, [&] {
                cpu.start();
                QTimer::singleShot(seconds * 1000, &app, [&] {
                    std::printf("cpu_percent %.4f\n", cpu.percent());
                    app.quit();
                });
            });
        } else if (mode == QLatin1String("pauses") && game.mismatch) {
            QTimer::singleShot(kSettleMs, &app, [&] {
                cpu.start();
                stretch.start();
                script.setTimerType(Qt::PreciseTimer);
                script.setInterval(250);
                QObject::connect(&script, &QTimer::timeout, &app, [&] {
                    if (stretch.elapsed() >= seconds * 1000) {
                        script.stop();
                        std::printf("cpu_percent %.4f\npause_ms %.3f\npauses %zu\n", cpu.percent(),
                                    median(pauses), pauses.size());
                        app.quit();
                        return;
                    }
                    pauses.push_back(game.mismatch());
                });
                script.start();
            });
        }
    });
    app.installEventFilter(&exposed);

    if (mode == QLatin1String("clock") && game.clock) {
        // The clock starts with the window; it is read half a tick after the last whole second,
        // so that the reading never races the tick that falls due on the second itself.
        stretch.start();
        QTimer::singleShot(seconds * 1000 + 50, Qt::PreciseTimer, &app, [&] {
            std::printf("ticks %.0f\nwall_ms %lld\n", game.clock(), static_cast<long long>(stretch.elapsed()));
            app.quit();
        });
    } else if (mode != QLatin1String("startup") && mode != QLatin1String("idle") && mode != QLatin1String("pauses")) {
        std::fprintf(stderr, "usage: %s startup | idle SECONDS | pauses SECONDS | clock SECONDS\n",
                     qPrintable(args.value(0)));
        return 2;
    }
    window.show();
    const int status = app.exec();
    std::fflush(stdout);
    return status;
}

} // namespace bench
