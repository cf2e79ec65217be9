// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The windows on a scaled screen (QT_SCALE_FACTOR): exact size, pixel art replicated by whole pixels, sharp text.
#include "windowtest.h"

#include "aboutwindow.h"
#include "look.h"

#include <QLabel>

using namespace quillowin;
using testing::ShownWindow;

namespace {

int expectedScale()
{
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    return scale > 0 ? scale : 1;
}

// Where `image`, drawn from `origin` in logical pixels, differs in `shot` from an exact
// replication of each of its pixels into a scale x scale block. Transparent pixels need only
// a uniform block (they show whatever lies beneath).
QStringList replicationFaults(const QImage &shot, const QImage &image, QPoint origin, int scale)
{
    QStringList faults;
    const QImage art = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QPoint block = (origin + QPoint(x, y)) * scale;
            const QRgb first = shot.pixel(block);
            const QRgb want = qAlpha(art.pixel(x, y)) == 255 ? art.pixel(x, y) : first;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if ((shot.pixel(block + QPoint(dx, dy)) | 0xFF000000) != (want | 0xFF000000))
                        faults << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void windowIsScaledExactly()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const int s = expectedScale();
        QCOMPARE(w.window.devicePixelRatio(), qreal(s));
        QCOMPARE(w.window.size(), QSize(185, 251));
        QCOMPARE(testing::windowPixels(&w.window).size(), QSize(185, 251) * s);
    }

    void symbolsAreReplicated_data()
    {
        QTest::addColumn<int>("symbol");
        for (int k = 0; k < kSymbolCount; ++k)
            QTest::newRow(qPrintable(ui::symbolName(k))) << k;
    }

    void symbolsAreReplicated()
    {
        QFETCH(int, symbol);
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseClick(w.cover(2 * symbol), Qt::LeftButton);
        QTest::mouseClick(w.cover(2 * symbol + 1), Qt::LeftButton);
        QVERIFY(w.tile(2 * symbol)->isVisible() && !w.cover(2 * symbol)->isVisible());
        const QImage shot = testing::windowPixels(&w.window);
        const QStringList faults = replicationFaults(shot, ui::symbolImage(symbol), ui::cellPosition(2 * symbol), expectedScale());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ: %2").arg(faults.size()).arg(faults.mid(0, 8).join(QLatin1Char(' ')))));
    }

    void aboutIconIsReplicated()
    {
        ShownWindow w;
        w.window.lblabout_Click();
        QWidget *about = w.window.aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QWidget *icon = about->findChild<QWidget *>("picIcon");
        const QImage shot = testing::windowPixels(about);
        QCOMPARE(shot.size(), about->size() * expectedScale());
        const QPoint origin = icon->pos() + static_cast<const QFrame *>(icon)->contentsRect().topLeft();
        const QStringList faults = replicationFaults(shot, ui::applicationIconImage(), origin, expectedScale());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join(' ')));
    }

    // Text is drawn at the screen's resolution: at 2x its edges fall inside 2 x 2 blocks, which
    // an enlarged 1x rendering would never do.
    void textUsesTheFullResolution()
    {
        const int s = expectedScale();
        if (s == 1)
            QSKIP("not a scaled screen");
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QImage shot = testing::windowPixels(&w.window);
        for (const char *name : {"lblgo", "lblquit", "Label2"}) {
            const QRect area(w.child<QLabel>(name)->geometry().topLeft() * s, w.child<QLabel>(name)->size() * s);
            int dark = 0, split = 0;
            for (int y = area.top(); y + 1 < area.bottom(); y += 2)
                for (int x = area.left(); x + 1 < area.right(); x += 2) {
                    const QRgb p = shot.pixel(x, y);
                    dark += qGray(p) < 96;
                    split += p != shot.pixel(x + 1, y) || p != shot.pixel(x, y + 1) || p != shot.pixel(x + 1, y + 1);
                }
            QVERIFY2(dark > 10, name);
            QVERIFY2(split > 10, name);
        }
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
