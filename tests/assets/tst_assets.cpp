// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Loads every compiled-in picture through Qt's image readers and checks what a broken file would get wrong.
#include "palette.h"
#include "support.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

using quillowin::art::kPalette;

// Valid for n from 0 to 7, the symbols this test walks; 3 gives ":/symbols/symbol3.ico".
QString symbolPath(int n)
{
    return QStringLiteral(":/symbols/symbol%1.ico").arg(n);
}

// The images of an icon file keyed by width.
QMap<int, QImage> readIcon(const QString &path)
{
    // An image that fails to decode is left out, and a second image of the same width would
    // replace the first. An unreadable file gives an empty map, so callers must check for the
    // widths they need.
    QMap<int, QImage> images;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        // One common format with plain, unpremultiplied alpha lets the callers compare alpha and
        // colour exactly, whatever depth the file stores.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (!image.isNull())
            images.insert(image.width(), image);
    }
    return images;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void icon_data();
    void icon();
    void symbolSilhouettesDiffer();
    void background();
    void banner();
    void bannerFollowsSettings();
};

void TestAssets::icon_data()
{
    // One row per file, so a broken icon is reported by name and the remaining icons are still
    // checked.
    QTest::addColumn<QString>("path");
    for (int n = 0; n < 8; ++n)
        QTest::newRow(qPrintable(QStringLiteral("symbol%1").arg(n))) << symbolPath(n);
    QTest::newRow("application") << QStringLiteral(":/icons/quillowin.ico");
}

void TestAssets::icon()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 2);

    const QMap<int, QImage> images = readIcon(path);
    // QMap keeps its keys sorted, so the order of the images in the file does not matter. This
    // catches what the count of 2 above cannot: an image that does not decode, or two images of
    // the same width.
    QCOMPARE(images.keys(), (QList<int>{16, 32}));
    for (const QImage &image : images) {
        QCOMPARE(image.height(), image.width());
        int transparent = 0, opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The colour stored under a fully transparent pixel is never seen, so it need not
                // be in the palette.
                if (qAlpha(p) == 0) {
                    ++transparent;
                    continue;
                }
                // Alpha is all or nothing: a half-transparent edge pixel fails here.
                QCOMPARE(qAlpha(p), 255);
                // The mask drops the alpha byte, 255 at this point, so that only red, green and
                // blue are compared with the palette entries.
                if (std::find(kPalette.begin(), kPalette.end(), p & 0xFFFFFF) == kPalette.end())
                    QFAIL(qPrintable(QStringLiteral("%1x%1 pixel (%2,%3) = #%4 is not one of the 16 colours")
                                         .arg(image.width()).arg(x).arg(y).arg(p & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
                ++opaque;
            }
        }
        // The motif stands on the board's teal: neither an empty nor a fully opaque square.
        const int area = image.width() * image.height();
        // At 16x16 the area is 256, asking for at least 32 transparent and 64 opaque pixels; at
        // 32x32 it is 1024, asking for 128 and 256.
        QVERIFY2(transparent >= area / 8, "too few transparent pixels");
        QVERIFY2(opaque >= area / 4, "too few opaque pixels");
    }
}

// Symbols must be told apart by shape alone, not only by colour.
void TestAssets::symbolSilhouettesDiffer()
{
    std::array<QImage, 8> masks;
    for (int n = 0; n < 8; ++n) {
        // value() gives a null image when the width is missing; the check below stops the test
        // before the loops read pixels from it.
        masks[size_t(n)] = readIcon(symbolPath(n)).value(32);
        QVERIFY(!masks[size_t(n)].isNull());
    }
    for (int a = 0; a < 8; ++a) {
        // Starting at a + 1 compares each of the 28 pairs once and never a symbol with itself.
        for (int b = a + 1; b < 8; ++b) {
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    differing += (qAlpha(masks[size_t(a)].pixel(x, y)) == 0) != (qAlpha(masks[size_t(b)].pixel(x, y)) == 0);
            // 100 of the 1024 pixels is just under a tenth of the square.
            QVERIFY2(differing >= 100, qPrintable(QStringLiteral("symbols %1 and %2 differ in only %3 mask pixels")
                                                      .arg(a).arg(b).arg(differing)));
        }
    }
}

void TestAssets::background()
{
    QImageReader reader(QStringLiteral(":/background.jpg"));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    // A failed read gives an empty size and stops here, so the division by the pixel count below
    // cannot be by zero.
    QCOMPARE(image.size(), QSize(191, 276));
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    const double pixels = double(image.width()) * image.height();
    // Mean red, green and blue. JPEG is lossy, so averages are compared within 8 levels instead of
    // exact pixels: red passes from 71 to 87.
    const int target[3] = {79, 68, 12};
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(sum[c] / pixels - target[c]) <= 8,
                 qPrintable(QStringLiteral("channel %1 mean %2, expected about %3").arg(c).arg(sum[c] / pixels).arg(target[c])));
}

void TestAssets::banner()
{
    QImageReader reader(QStringLiteral(":/banner.gif"));
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(420, 105));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    // The colour table can hold entries that no pixel uses, which the set of seen colours would
    // miss.
    if (image.format() == QImage::Format_Indexed8)
        QVERIFY(image.colorCount() <= 128);
    QVERIFY2(colours.size() <= 128, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    // Artwork with lettering, not a flat fill.
    QVERIFY2(colours.size() >= 16, qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // Aborts instead of returning empty bytes: two unreadable files would otherwise compare as
    // equal. QVERIFY is no option here, as it returns without a value.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The banner shows the address and the slogan: the committed one is lettered with the defaults,
// and a build with other settings must ship one lettered by itself.
void TestAssets::bannerFollowsSettings()
{
    const QByteArray shipped = contents(QStringLiteral(":/banner.gif"));
    QCOMPARE(shipped, contents(QStringLiteral(QUILLOWIN_BANNER_FILE)));
    const bool defaults = testing::defaultPublisherTexts();
    const bool committed = shipped == contents(QStringLiteral(QUILLOWIN_COMMITTED_BANNER));
    // Checks both directions at once: it passes when the settings are the defaults and the banner
    // is the committed one, or when neither holds.
    QVERIFY2(committed == defaults,
             defaults ? "the default settings ship a banner other than assets/banner.gif"
                      : "the settings differ from the defaults, yet the banner is the committed one");
}

// Images decode without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
