// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Starts a program with the monotonic time just before its exec in QUILLOWIN_BENCH_T0 (nanoseconds).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_launch PROGRAM [ARGS...]\n");
        return 2;
    }
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::string t0 = std::to_string(static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    setenv("QUILLOWIN_BENCH_T0", t0.c_str(), 1);
    execv(argv[1], argv + 1);
    std::perror("bench_launch: exec");
    return 127;
}
