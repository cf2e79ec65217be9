// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// Every text of both windows whole and clear of the other controls, with the interface font the
// machine has: run once per font case, the expected family in QUILLOWIN_EXPECT_FAMILY.
#include "aboutwindow.h"
#include "windowtest.h"

#include <QFontInfo>
#include <QLabel>

using namespace quillowin;
using testing::ShownWindow;

namespace {

// Whether the label shows all of its text: wrapped at its width when it wraps, else on one line.
bool whole(const QLabel *label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

QString describe(const QLabel *label)
{
    const QRect r = label->geometry();
    return QStringLiteral("%1 at (%2, %3) %4 x %5 in %6 %7 pt, needing %8 x %9")
        .arg(label->objectName())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(QFontInfo(label->font()).family())
        .arg(label->font().pointSizeF())
        .arg(label->sizeHint().width())
        .arg(label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height());
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

    const QString family = qEnvironmentVariable("QUILLOWIN_EXPECT_FAMILY");
    // The look-alike the windows are designed for: with it nothing may shrink.
    bool designed() const { return family == QLatin1String("Tahoma"); }

    void checkText(QWidget *window, const char *name, QRect room, qreal pointSize)
    {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        QCOMPARE(QFontInfo(label->font()).family(), family);
        QVERIFY2(whole(label), qPrintable(describe(label)));
        QVERIFY2(room.contains(label->geometry()), qPrintable(describe(label)));
        if (designed() && pointSize > 0)
            QCOMPARE(label->font().pointSizeF(), pointSize);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!family.isEmpty(), "set QUILLOWIN_EXPECT_FAMILY");
    }

    // Each label's room, in the client area: between the dividers (6 pixels wide at x = 64 and
    // 120) and above the line under the commands (y = 208), inside the panel's 6-pixel border
    // (12 to 173), the link above the slogan, and the score lines inside the overlay (20 to 161).
    void gameWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<qreal>("pointSize");
        QTest::newRow("Shuffle") << "lblgo" << QRect(QPoint(18, 178), QPoint(60, 204)) << 8.25;
        QTest::newRow("About...") << "lblabout" << QRect(QPoint(68, 178), QPoint(116, 204)) << 8.25;
        QTest::newRow("Quit") << "lblquit" << QRect(QPoint(124, 178), QPoint(166, 204)) << 8.25;
        // A packager's longer address may shrink to fit; 0 leaves its size unchecked.
        QTest::newRow("link") << "Label1" << QRect(QPoint(18, 210), QPoint(166, 223))
                              << (testing::defaultPublisherTexts() ? 8.25 : 0.0);
        QTest::newRow("You Scored:") << "youscored" << QRect(QPoint(20, 20), QPoint(160, 71)) << 13.5;
        QTest::newRow("score") << "winlabel" << QRect(QPoint(20, 72), QPoint(160, 160)) << 13.5;
    }

    void gameWindow()
    {
        QFETCH(QString, name);
        QFETCH(QRect, room);
        QFETCH(qreal, pointSize);
        ShownWindow w;
        // The score lines as a finished game shows them.
        w.playToWin(273);
        QVERIFY(w.window.state().winShown);
        checkText(&w.window, qPrintable(name), room, pointSize);
    }

    // The slogan's line is a little wider than the panel's inside, and centred: its text, not
    // its line, must keep inside the border.
    void slogan()
    {
        ShownWindow w;
        auto *slogan = w.child<QLabel>("Label2");
        QCOMPARE(QFontInfo(slogan->font()).family(), family);
        QCOMPARE(slogan->geometry(), QRect(16, 224, 153, 13));
        const int textWidth = slogan->sizeHint().width();
        const int left = slogan->x() + (slogan->width() - textWidth) / 2;
        QVERIFY2(left >= 18 && left + textWidth <= 167, qPrintable(describe(slogan)));
        QVERIFY2(slogan->sizeHint().height() <= slogan->height(), qPrintable(describe(slogan)));
        if (designed() && testing::defaultPublisherTexts()) // a packager's longer slogan may shrink
            QCOMPARE(slogan->font().pointSizeF(), 8.25);
    }

    // The three paragraphs whole above the OK button, the title and version lines one above the
    // other over the description.
    void aboutWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("room");
        QTest::newRow("title") << "lblTitle" << QRect(QPoint(70, 16), QPoint(414, 31));
        QTest::newRow("version") << "lblVersion" << QRect(QPoint(70, 32), QPoint(414, 47));
        QTest::newRow("description") << "lblDescription" << QRect(QPoint(72, 48), QPoint(414, 171));
    }

    void aboutWindow()
    {
        QFETCH(QString, name);
        QFETCH(QRect, room);
        ShownWindow w;
        w.window.lblabout_Click();
        ui::AboutWindow *about = w.window.aboutWindow();
        QVERIFY(about);
        checkText(about, qPrintable(name), room, 8.25);
        if (name == QLatin1String("lblDescription"))
            QCOMPARE(about->findChild<QLabel *>(name)->text().split('\n').size(), 5);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
