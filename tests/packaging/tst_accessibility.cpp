// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What a screen reader learns of the windows, read through Qt's accessibility interfaces.
#include "windowtest.h"

#include "aboutwindow.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace quillowin;
using testing::ShownWindow;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Whether a screen reader walking down from root meets target.
bool reaches(QAccessibleInterface *root, QAccessibleInterface *target)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (child == target || (child && reaches(child, target)))
            return true;
    }
    return false;
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Every control a player can meet now: push buttons, labels, the board's tiles and the pictures.
QList<QWidget *> controls(const QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w) || w->objectName().startsWith("tile")
            || w->objectName() == QLatin1String("picIcon") || w->objectName() == QLatin1String("Image1"))
            found << w;
    }
    return found;
}

const char *const kSymbolNames[] = {"globe", "banana", "pencil", "telephone",
                                    "flag", "airliner", "snowflake", "space shuttle"};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
    }

    void everyControlIsNamed()
    {
        ShownWindow w;
        w.window.lblabout_Click();
        QWidget *about = w.window.aboutWindow();
        QVERIFY(about);
        for (QWidget *window : {static_cast<QWidget *>(&w.window), about}) {
            const QList<QWidget *> all = controls(window);
            QVERIFY2(all.size() == (window == about ? 6 : 16 + 16 + 1 + 5), qPrintable(QString::number(all.size())));
            for (QWidget *control : all)
                QVERIFY2(!nameOf(control).trimmed().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(nameOf(w.child("dummy")), QStringLiteral("Quit at once"));
        QCOMPARE(nameOf(w.child("lblgo")), QStringLiteral("Shuffle"));
        QCOMPARE(accessible(w.child("dummy"))->role(), QAccessible::Button);
        QCOMPARE(nameOf(about->findChild<QWidget *>("cmdOK")), QStringLiteral("OK"));
        QCOMPARE(nameOf(about->findChild<QWidget *>("lblVersion")), QStringLiteral("Version 1.0.0"));
    }

    // Each cover names its cell by number, and by the row and column it really lies in on the board.
    void coversSayWhichCell()
    {
        ShownWindow w;
        for (int i = 0; i < kCellCount; ++i) {
            QPushButton *cover = w.cover(i);
            const int row = (cover->y() - 20) / 36 + 1;
            const int column = (cover->x() - 20) / 36 + 1;
            QCOMPARE(nameOf(cover), QStringLiteral("Cell %1 of 16, row %2, column %3").arg(i + 1).arg(row).arg(column));
            QCOMPARE(accessible(cover)->role(), QAccessible::Button);
        }
        QCOMPARE(nameOf(w.cover(0)), QStringLiteral("Cell 1 of 16, row 4, column 1"));
    }

    // A covered tile says where it is; an uncovered one says what it shows.
    void uncoveredTilesSayTheirSymbol()
    {
        ShownWindow w;
        for (int k = 0; k < kSymbolCount - 1; ++k) {
            QTest::mouseClick(w.cover(2 * k), Qt::LeftButton);
            QTest::mouseClick(w.cover(2 * k + 1), Qt::LeftButton);
        }
        for (int k = 0; k < kSymbolCount - 1; ++k) {
            QCOMPARE(nameOf(w.tile(2 * k)), QString::fromLatin1(kSymbolNames[k]));
            QCOMPARE(nameOf(w.tile(2 * k + 1)), QString::fromLatin1(kSymbolNames[k]));
        }
        QCOMPARE(nameOf(w.tile(14)), nameOf(w.cover(14)));
        QCOMPARE(nameOf(w.tile(15)), QStringLiteral("Cell 16 of 16, row 2, column 2"));

        // A new deal covers every tile again, and the names follow.
        w.window.lblgo_Click();
        for (int i = 0; i < kCellCount; ++i)
            QCOMPARE(nameOf(w.tile(i)), nameOf(w.cover(i)));
    }

    void scoreIsReadableText()
    {
        ShownWindow w;
        for (int t = 0; t < 273; ++t)
            w.window.Timer2_Timer();
        for (int i = 0; i < kCellCount; ++i)
            QTest::mouseClick(w.cover(i), Qt::LeftButton);
        QVERIFY(w.window.state().winShown);

        QAccessibleInterface *score = accessible(w.child("winlabel"));
        QVERIFY(!score->state().invisible);
        QCOMPARE(score->role(), QAccessible::StaticText);
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("727 Points!\nClick 'Shuffle' to try again..."));
        QCOMPARE(nameOf(w.child("youscored")), QStringLiteral("You Scored:"));
        QVERIFY(!accessible(w.child("youscored"))->state().invisible);
        // Both are reachable from the window, as a screen reader walks it.
        QAccessibleInterface *window = accessible(&w.window);
        QVERIFY(reaches(window, score));
        QVERIFY(reaches(window, accessible(w.child("youscored"))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
