// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What a screen reader learns of the windows, read through Qt's accessibility interfaces.
#include "windowtest.h"

#include "aboutwindow.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

using namespace quillowin;
using testing::OpenRequests;
using testing::ShownWindow;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Everything a screen reader meets walking down from root, each checked to know its place: a
// reader walks the tree both ways.
QList<QObject *> descendants(QAccessibleInterface *root)
{
    QList<QObject *> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child || root->indexOfChild(child) != i || child->parent() != root)
            qFatal("child %d of %s is not at its place in the tree", i, qPrintable(root->object()->objectName()));
        found << child->object() << descendants(child);
    }
    return found;
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

bool showing(QObject *object)
{
    const QAccessible::State state = accessible(object)->state();
    return !state.invisible && !state.offscreen;
}

// Every control a player can meet now: the push buttons, labels and pictures a reader finds showing.
QList<QWidget *> controls(const QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !showing(w))
            continue;
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w) || w->objectName().startsWith("tile")
            || w->objectName() == QLatin1String("picIcon") || w->objectName() == QLatin1String("Image1"))
            found << w;
    }
    return found;
}

const char *const kSymbolNames[] = {"globe", "banana", "pencil", "telephone",
                                    "flag", "airliner", "snowflake", "space shuttle"};

// Receives every accessibility event of the program while it lives, instead of the platform.
struct EventRecorder {
    static inline std::function<void(QAccessibleEvent *)> observe;
    QAccessible::UpdateHandler previous;

    explicit EventRecorder(std::function<void(QAccessibleEvent *)> observer)
    {
        observe = std::move(observer);
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) { observe(event); });
    }
    ~EventRecorder()
    {
        QAccessible::installUpdateHandler(previous);
        observe = nullptr;
    }
};

// What a screen reader speaks: a notification that is shown.
bool isAnnouncement(QAccessibleEvent *event)
{
    return event->type() == QAccessible::ObjectShow && event->accessibleInterface()
        && event->accessibleInterface()->role() == QAccessible::Notification;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As when a screen reader has asked: only then are events passed on (here, to a recorder).
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void everyControlIsNamed()
    {
        ShownWindow w;
        QTest::mouseClick(w.cover(3), Qt::LeftButton); // one open tile among the covers
        w.window.lblabout_Click();
        QWidget *about = w.window.aboutWindow();
        QVERIFY(about);
        for (QWidget *window : {static_cast<QWidget *>(&w.window), about}) {
            const QList<QWidget *> all = controls(window);
            const int expected = window == about ? 6 : 15 + 1 + 1 + 5; // covers, tile 3, dummy, labels
            QVERIFY2(all.size() == expected, qPrintable(QString::number(all.size())));
            for (QWidget *control : all)
                QVERIFY2(!nameOf(control).trimmed().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(nameOf(w.child("dummy")), QStringLiteral("Quit at once"));
        QCOMPARE(nameOf(w.child("lblgo")), QStringLiteral("Shuffle"));
        QCOMPARE(accessible(w.child("dummy"))->role(), QAccessible::Button);
        QCOMPARE(nameOf(about->findChild<QWidget *>("cmdOK")), QStringLiteral("OK"));
        QCOMPARE(nameOf(about->findChild<QWidget *>("lblVersion")), testing::versionLine());
        QCOMPARE(accessible(about->findChild<QWidget *>("lblVersion"))->role(), QAccessible::StaticText);
    }

    // The game window is a frame and the About window a dialog, each named by its caption; the
    // dialog's description is its text, so that a reader says it when the window opens.
    void windowsAreAFrameAndADialog()
    {
        ShownWindow w;
        QCOMPARE(accessible(&w.window)->role(), QAccessible::Window);
        QCOMPARE(nameOf(&w.window), QStringLiteral("The Quillowin"));
        w.window.lblabout_Click();
        QWidget *about = w.window.aboutWindow();
        QCOMPARE(accessible(about)->role(), QAccessible::Dialog);
        QCOMPARE(nameOf(about), QStringLiteral("About The Quillowin"));
        const QString description = accessible(about)->text(QAccessible::Description);
        QCOMPARE(description, about->findChild<QLabel *>("lblDescription")->text());
        QVERIFY(description.startsWith(QStringLiteral("The Quillowin is a simple matchup game")));
        QVERIFY(description.endsWith(QStringLiteral("to quit!")));
    }

    // Each command offers one action, Press, which runs what a mouse click runs and nothing more.
    void commandsArePressedByTheirAction_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("Shuffle") << "lblgo" << int(QAccessible::Button);
        QTest::newRow("About...") << "lblabout" << int(QAccessible::Button);
        QTest::newRow("Quit") << "lblquit" << int(QAccessible::Button);
        QTest::newRow("web link") << "Label1" << int(QAccessible::Link);
        QTest::newRow("banner") << "Image1" << int(QAccessible::Link);
    }
    void commandsArePressedByTheirAction()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        OpenRequests requests;
        ShownWindow w;
        QTest::mouseClick(w.cover(0), Qt::LeftButton);
        if (name == QLatin1String("Image1"))
            w.window.lblabout_Click();
        QWidget *control = name == QLatin1String("Image1") ? w.window.aboutWindow()->findChild<QWidget *>(name)
                                                          : w.child(name);
        QAccessibleInterface *iface = accessible(control);
        QCOMPARE(int(iface->role()), role);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        const bool aboutOpen = w.window.aboutWindow();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();

        const bool dealt = w.cover(0)->isVisible();
        QCOMPARE(dealt, name == QLatin1String("lblgo"));
        QCOMPARE(w.endings, name == QLatin1String("lblquit") ? 1 : 0);
        QCOMPARE(bool(w.window.aboutWindow()), aboutOpen || name == QLatin1String("lblabout"));
        const bool link = name == QLatin1String("Label1") || name == QLatin1String("Image1");
        QCOMPARE(requests.opened.size(), link ? 1 : 0);
        QCOMPARE(w.window.focusWidget(), w.child("dummy"));
    }

    // Labels that are not commands offer nothing to press.
    void textIsNotACommand()
    {
        ShownWindow w;
        for (const char *name : {"Label2", "youscored", "winlabel"}) {
            QAccessibleInterface *iface = accessible(w.child(name));
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QVERIFY(iface->actionInterface()->actionNames().isEmpty());
        }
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

    // A tile is an image: not showing and nameless while covered, named by its picture once open.
    void uncoveredTilesSayTheirSymbol()
    {
        ShownWindow w;
        for (int k = 0; k < kSymbolCount - 1; ++k) {
            QTest::mouseClick(w.cover(2 * k), Qt::LeftButton);
            QTest::mouseClick(w.cover(2 * k + 1), Qt::LeftButton);
        }
        for (int i = 0; i < kCellCount; ++i) {
            QCOMPARE(accessible(w.tile(i))->role(), QAccessible::Graphic);
            QCOMPARE(accessible(w.tile(i))->text(QAccessible::Description), nameOf(w.cover(i)));
            QCOMPARE(showing(w.tile(i)), i < 14);
            QCOMPARE(nameOf(w.tile(i)), i < 14 ? QString::fromLatin1(kSymbolNames[i / 2]) : QString());
        }

        // A new deal covers every tile again.
        w.window.lblgo_Click();
        for (int i = 0; i < kCellCount; ++i) {
            QVERIFY(!showing(w.tile(i)));
            QCOMPARE(nameOf(w.tile(i)), QString());
        }
    }

    // The store is never on screen and not in the tree, nor are the shapes and lines, which are
    // decoration; the hidden quit button is, as it is how a screen-reader user quits.
    void theTreeHoldsWhatIsOnScreen()
    {
        ShownWindow w;
        const QList<QObject *> tree = descendants(accessible(&w.window));
        QStringList leftOut{"Shape1", "Shape2", "Shape3", "Line1", "Line2", "Line3"};
        for (int i = 0; i < kSymbolCount; ++i)
            leftOut << QStringLiteral("store%1").arg(i);
        for (const QString &name : leftOut) {
            QObject *control = w.child(name);
            QVERIFY2(!tree.contains(control), qPrintable(name));
            QCOMPARE(accessible(control)->parent()->indexOfChild(accessible(control)), -1);
        }
        QVERIFY(tree.contains(w.child("dummy")));
        for (int i = 0; i < kCellCount; ++i)
            QVERIFY(tree.contains(w.cover(i)) && tree.contains(w.tile(i)));
    }

    // A turn tells readers of the one name that changed, not of all sixteen.
    void nameChangesOnlyForWhatChanged()
    {
        ShownWindow w;
        QStringList renamed;
        EventRecorder recorder([&](QAccessibleEvent *event) {
            if (event->type() == QAccessible::NameChanged)
                renamed << event->object()->objectName();
        });
        QTest::mouseClick(w.cover(4), Qt::LeftButton);
        QCOMPARE(renamed, QStringList{"tile4"});
        renamed.clear();
        QTest::mouseClick(w.cover(5), Qt::LeftButton); // the pair
        QCOMPARE(renamed, QStringList{"tile5"});
        renamed.clear();
        w.window.lblgo_Click();
        QCOMPARE(renamed, (QStringList{"tile4", "tile5"}));
    }

    // After each turn a reader hears the picture; after the second pick, whether it was a pair and
    // the pairs found; after the eighth, the score. A mismatch is heard while its second picture
    // is on screen, before the pause ends.
    void turnsAreAnnounced()
    {
        ShownWindow w;
        QStringList heard;
        bool secondPictureShown = false;
        EventRecorder recorder([&](QAccessibleEvent *event) {
            if (!isAnnouncement(event))
                return;
            heard << event->accessibleInterface()->text(QAccessible::Name);
            secondPictureShown = !w.cover(2)->isVisible() && w.tile(2)->isVisible();
        });
        QTest::mouseClick(w.cover(0), Qt::LeftButton);
        QTimer::singleShot(0, &w.window, [&] {
            w.window.cover_Click(5); // the covers are disabled: the rules ignore it, and so do readers
            w.window.Timer1_Timer(); // ends the pause at once
        });
        QTest::mouseClick(w.cover(2), Qt::LeftButton);
        QCOMPARE(heard, (QStringList{"globe", "banana: no pair. 0 of 8 pairs found."}));
        QVERIFY(secondPictureShown);
        QVERIFY(w.cover(2)->isVisible());

        heard.clear();
        QTest::mouseClick(w.cover(0), Qt::LeftButton);
        QTest::mouseClick(w.cover(0), Qt::LeftButton); // an open tile: nothing happens, nothing is said
        w.window.lblabout_Click();
        w.window.Timer2_Timer();
        QTest::mouseClick(w.cover(1), Qt::LeftButton);
        QCOMPARE(heard, (QStringList{"globe", "globe: a pair. 1 of 8 pairs found."}));

        heard.clear();
        w.playToWin(272, 2);
        QCOMPARE(heard.size(), 14);
        QCOMPARE(heard.at(12), QStringLiteral("space shuttle"));
        QCOMPARE(heard.at(13), QStringLiteral("space shuttle: a pair. 8 of 8 pairs found. "
                                             "You Scored: 727 Points! Click 'Shuffle' to try again..."));

        heard.clear();
        w.window.lblgo_Click();
        QVERIFY(heard.isEmpty());
    }

    void scoreIsReadableText()
    {
        ShownWindow w;
        w.playToWin(273);
        QVERIFY(w.window.state().winShown);

        QAccessibleInterface *score = accessible(w.child("winlabel"));
        QVERIFY(!score->state().invisible);
        QCOMPARE(score->role(), QAccessible::StaticText);
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("727 Points!\nClick 'Shuffle' to try again..."));
        QCOMPARE(nameOf(w.child("youscored")), QStringLiteral("You Scored:"));
        QVERIFY(!accessible(w.child("youscored"))->state().invisible);
        // Both are reachable from the window, as a screen reader walks it.
        const QList<QObject *> tree = descendants(accessible(&w.window));
        QVERIFY(tree.contains(w.child("winlabel")) && tree.contains(w.child("youscored")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
