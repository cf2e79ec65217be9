// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The program and its desktop files agree: one id, one version, and icons made from the application icon.
#include "startup.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    // The desktop matches a running program to its entry (and icon) by this id.
    void oneId()
    {
        const QString id = QStringLiteral(QUILLOWIN_APP_ID);
        QCOMPARE(QGuiApplication::desktopFileName(), id);
        QVERIFY(QStringLiteral(QUILLOWIN_DESKTOP_FILE).endsWith(QLatin1Char('/') + id + QStringLiteral(".desktop")));
        const QString entry = readText(QStringLiteral(QUILLOWIN_DESKTOP_FILE));
        QVERIFY(entry.contains(QStringLiteral("\nIcon=%1\n").arg(id)));
        QVERIFY(entry.contains(QStringLiteral("\nExec=quillowin\n")));
        const QString metainfo = readText(QStringLiteral(QUILLOWIN_METAINFO_FILE));
        QVERIFY(metainfo.contains(QStringLiteral("<id>%1</id>").arg(id)));
        QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
    }

    void oneVersion()
    {
        const QString metainfo = readText(QStringLiteral(QUILLOWIN_METAINFO_FILE));
        const QRegularExpressionMatch release = QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\"")).match(metainfo);
        QVERIFY(release.hasMatch());
        QCOMPARE(release.captured(1), QCoreApplication::applicationVersion());
    }

    // Each PNG is the icon's own 16 or 32 px image, or one of them enlarged by whole pixels.
    void iconsAreTheApplicationIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("from");
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("48") << 48 << 16;
        QTest::newRow("256") << 256 << 32;
    }

    void iconsAreTheApplicationIcon()
    {
        QFETCH(int, size);
        QFETCH(int, from);
        std::map<int, QImage> ico;
        QImageReader reader(QStringLiteral(":/icons/quillowin.ico"));
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            ico[image.width()] = image;
        }
        QVERIFY(ico.count(from));
        const QImage &source = ico[from];
        const QString path = QStringLiteral(QUILLOWIN_ICONS_DIR "/quillowin-%1.png").arg(size);
        const QImage png = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!png.isNull(), qPrintable(path));
        QCOMPARE(png.size(), QSize(size, size));
        const int f = size / from;
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb want = source.pixel(x / f, y / f), got = png.pixel(x, y);
                // Fully transparent pixels may carry any colour.
                if (qAlpha(want) == 0 && qAlpha(got) == 0)
                    continue;
                opaque += qAlpha(got) == 255;
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1 differs at (%2,%3); cmake --build <dir> --target regenerate-icons")
                                         .arg(path).arg(x).arg(y)));
            }
        QVERIFY(opaque > size * size / 4);
    }
};

int main(int argc, char *argv[])
{
    // The application as the program itself makes it.
    const auto app = quillowin::ui::makeApplication(argc, argv);
    if (!app)
        return 1;
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
