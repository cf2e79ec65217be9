// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What the tests and the benchmarks share: scripted and seeded deals, the settings as the program shows them.
#include "support.h"

#include "quillowin_config.h"

#include <memory>
#include <random>

namespace testing {

// Builds repeatable deals for the tests and benchmarks and turns the build's settings into Qt
// strings. Both deal functions keep their state behind a shared pointer, so copies of one returned
// source advance the same sequence, while a new call starts afresh.
quillowin::UniformSource pairsInOrder()
{
    auto next = std::make_shared<int>(0);
    return [next] {
        const int cell = (*next)++ % quillowin::kCellCount;
        // Aims at the middle of a symbol's range, away from rounding at its ends: with 8 symbols,
        // cell 5 gives 2.5 / 8 = 0.3125.
        return (cell / 2 + 0.5) / quillowin::kSymbolCount;
    };
}

quillowin::UniformSource seededDeal(std::uint64_t seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

QString webAddress()
{
    return QString::fromUtf8(quillowin::config::webAddress);
}

QString slogan()
{
    return QString::fromUtf8(quillowin::config::slogan);
}

QString feedbackEmail()
{
    return QString::fromUtf8(quillowin::config::feedbackEmail);
}

QString versionLine()
{
    return QStringLiteral("Version ") + QString::fromLatin1(quillowin::config::version);
}

bool defaultPublisherTexts()
{
    return webAddress() == QLatin1String(QUILLOWIN_DEFAULT_WEB_ADDRESS)
        && slogan() == QLatin1String(QUILLOWIN_DEFAULT_SLOGAN);
}

QUrl webUrl()
{
    const QString address = webAddress();
    return QUrl(address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address);
}

} // namespace testing
