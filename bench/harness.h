// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The measurements a benchmark probe can make of its window, shared by the game probe and the baseline.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace bench {

// What the game probe adds: one scripted mismatch (returns how long its pause took, in ms) and
// the game clock's count of tenths.
struct GameHooks {
    std::function<double()> mismatch;
    std::function<double()> clock;
};

// Shows `window` and runs the measurement named by args[1], printing "key value" lines:
//   startup          exposed_ms (since QUILLOWIN_BENCH_T0, set by bench_launch) and hwm_kib
//   idle SECONDS     cpu_percent with nothing happening
//   pauses SECONDS   cpu_percent and pause_ms with a mismatch every 0.25 s (game only)
//   clock SECONDS    ticks counted by the game clock in SECONDS of wall time (game only)
int run(QApplication &app, QWidget &window, const QStringList &args, const GameHooks &game = {});

} // namespace bench
