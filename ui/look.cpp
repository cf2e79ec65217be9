// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// What both windows share: fonts, colours, the classic button face, the pictures and the web link.
#include "look.h"

#include "quillowin_config.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <array>
#include <future>

namespace quillowin::ui {

namespace {

// Scalable look-alikes of the classic 8-point interface font, best first. Tahoma is looked for
// as Debian's fonts-wine installs it, outside fontconfig's search path.
constexpr std::array<const char *, 1> kLookAlikeFiles{"wine/fonts/tahoma.ttf"};
constexpr std::array<const char *, 3> kFallbackFamilies{"Tahoma", "Liberation Sans", "DejaVu Sans"};

QImage readImage(const QString &path, QSize size = {})
{
    QImageReader reader(path);
    if (size.isValid()) {
        // An icon file holds several sizes; take the one asked for.
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            if (reader.size() == size)
                break;
        }
    }
    QImage image = reader.read();
    // Pictures with transparency are premultiplied once, as painting wants them; an opaque one
    // keeps a 32-bit format it may already have (the background's RGB32), sparing a pass at start-up.
    if (image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

void addLookAlikeFonts()
{
    for (const char *file : kLookAlikeFiles) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(file));
        if (!path.isEmpty())
            QFontDatabase::addApplicationFont(path);
    }
}

struct LookSetUp {
    bool installed = false;
    std::shared_future<void> configurationRead; // valid once started on a thread of its own
    std::future<void> lookAlikesAdded;          // likewise
};

LookSetUp &lookSetUp()
{
    static LookSetUp setUp;
    return setUp;
}

} // namespace

void startReadingFontConfiguration()
{
    LookSetUp &setUp = lookSetUp();
    if (setUp.configurationRead.valid())
        return;
    setUp.configurationRead = std::async(std::launch::async, [] { FcInit(); }).share();
    // As the application ends, Qt's font database frees fontconfig's current configuration. An
    // application that ends before the read is done (one that never showed text) would have it
    // read a second configuration beside this one: the destructor waits for the read instead.
    qAddPostRoutine([] { lookSetUp().configurationRead.wait(); });
}

void startInstallingLook()
{
    LookSetUp &setUp = lookSetUp();
    if (setUp.installed || setUp.lookAlikesAdded.valid())
        return;
    // QFontDatabase may be used from any thread. It reads fontconfig's current configuration:
    // if that is being read already, the fonts are added once it has been.
    setUp.lookAlikesAdded = std::async(std::launch::async, [read = setUp.configurationRead] {
        if (read.valid())
            read.wait();
        addLookAlikeFonts();
        // Listing the families fills the font database, and the families the interface font
        // falls to are read in full, so that the first text on the GUI thread only matches.
        QFontDatabase::families();
        for (const char *family : kFallbackFamilies)
            QFontDatabase::styles(QString::fromLatin1(family));
    });
}

void installLook()
{
    LookSetUp &setUp = lookSetUp();
    if (setUp.installed)
        return;
    if (setUp.lookAlikesAdded.valid()) {
        setUp.lookAlikesAdded.get();
    } else {
        if (setUp.configurationRead.valid())
            setUp.configurationRead.wait();
        addLookAlikeFonts();
    }
    QStringList families;
    for (const char *family : kFallbackFamilies)
        families << QString::fromLatin1(family);
    QFont::insertSubstitutions(QString::fromLatin1(kInterfaceFamily), families);
    setUp.installed = true;
}

QFont interfaceFont(qreal pointSize, bool underline)
{
    installLook();
    QFont font(QString::fromLatin1(kInterfaceFamily));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void fitText(QLabel *label, QSize room)
{
    constexpr qreal kStep = 0.25;
    constexpr qreal kSmallest = 5.0; // still readable; a text that needs less is left to be cut
    const auto fits = [&] {
        if (label->wordWrap())
            return label->heightForWidth(room.width()) <= room.height();
        const QSize needed = label->sizeHint();
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    QFont font = label->font();
    while (!fits() && font.pointSizeF() - kStep >= kSmallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
}

QPalette classicPalette()
{
    QPalette palette(QColor(192, 192, 192));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

QStyle *classicButtonStyle()
{
    static QStyle *style = [] {
        QStyle *s = QStyleFactory::create(QStringLiteral("Windows"));
        s->setParent(qApp);
        return s;
    }();
    return style;
}

void styleClassicButton(QWidget *button)
{
    button->setStyle(classicButtonStyle());
    button->setPalette(classicPalette());
}

QImage symbolImage(int symbol)
{
    return readImage(QStringLiteral(":/symbols/symbol%1.ico").arg(symbol), QSize(32, 32));
}

QString symbolName(int symbol)
{
    static const std::array<const char *, 8> names{"globe",     "banana",   "pencil",    "telephone",
                                                   "flag",      "airliner", "snowflake", "space shuttle"};
    return symbol >= 0 && symbol < int(names.size()) ? QString::fromLatin1(names[symbol]) : QString();
}

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/icons/quillowin.ico"));
}

QImage applicationIconImage()
{
    return readImage(QStringLiteral(":/icons/quillowin.ico"), QSize(32, 32));
}

QImage backgroundImage()
{
    return readImage(QStringLiteral(":/background.jpg"));
}

GamePictures gamePictures()
{
    GamePictures pictures;
    pictures.background = backgroundImage();
    for (int i = 0; i < kSymbolCount; ++i)
        pictures.symbols[i] = symbolImage(i);
    return pictures;
}

QImage bannerImage()
{
    return readImage(QStringLiteral(":/banner.gif"));
}

QString webAddress()
{
    return QString::fromUtf8(config::webAddress);
}

QUrl webUrl()
{
    return QUrl::fromUserInput(webAddress());
}

void openWebAddress()
{
    QDesktopServices::openUrl(webUrl());
}

} // namespace quillowin::ui
