// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// assetgen: makes the game's pictures (icons from XPM pixel art, background texture, banner), the desktop icons and a contact sheet.
#include "palette.h"

#include <QByteArray>
#include <QColor>
#include <QCommandLineParser>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using quillowin::art::kPalette;

// Has no alpha byte; QColor built from a QRgb ignores alpha and comes out opaque.
constexpr QRgb kBoardTeal = 0x008080;

// The order here is the order of the icons on the contact sheet. contactSheet() also has the
// count, 9, written into its check and its width, so a change to this list must be carried over
// there.
const QStringList kIcons = {
    QStringLiteral("symbol0"), QStringLiteral("symbol1"), QStringLiteral("symbol2"),
    QStringLiteral("symbol3"), QStringLiteral("symbol4"), QStringLiteral("symbol5"),
    QStringLiteral("symbol6"), QStringLiteral("symbol7"), QStringLiteral("quillowin"),
};

// Relative to the assets directory. The code that writes the icons and the code that reads them
// back both come here, so their paths cannot drift apart.
QString iconPath(const QString &name)
{
    return name == QLatin1String("quillowin") ? QStringLiteral("icons/quillowin.ico")
                                              : QStringLiteral("symbols/%1.ico").arg(name);
}

// Does not return: it ends the process with status 1. Callers rely on that and go straight on to
// use the value they have just checked.
void fail(const QString &message)
{
    QTextStream(stderr) << "assetgen: " << message << Qt::endl;
    std::exit(1);
}

// Exact match on the 24 colour bits; alpha is masked off, so the caller has to judge transparency
// itself. The result is the position in kPalette, which encodeIco() writes out in the same order.
std::optional<int> paletteIndex(QRgb rgb)
{
    const auto it = std::find(kPalette.begin(), kPalette.end(), rgb & 0xFFFFFF);
    if (it == kPalette.end())
        return std::nullopt;
    return int(it - kPalette.begin());
}

// One image of an icon: a palette index per pixel, or -1 where transparent.
struct PixelArt {
    // Width and height alike, since icons are square.
    int size = 0;
    // Row by row from the top, size * size entries; pixel (x, y) is at y * size + x.
    std::vector<int> index;
};

PixelArt loadArt(const QString &path, int size)
{
    QImage image(path, "XPM");
    if (image.isNull())
        fail(QStringLiteral("cannot read %1").arg(path));
    // The size is checked because encodeIco() takes it from the art for its headers, and the file
    // names promise 32 or 16.
    if (image.width() != size || image.height() != size)
        fail(QStringLiteral("%1 is not %2 x %2").arg(path).arg(size));
    image = image.convertToFormat(QImage::Format_ARGB32);
    PixelArt art{size, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            // A fully transparent pixel becomes -1 whatever colour it carries.
            if (qAlpha(p) == 0) {
                art.index.push_back(-1);
                continue;
            }
            const auto i = paletteIndex(p);
            // Partly transparent pixels are refused as well as foreign colours, because the icon's
            // mask has one bit per pixel and cannot express them.
            if (qAlpha(p) != 255 || !i)
                fail(QStringLiteral("%1: pixel (%2,%3) is not one of the 16 colours").arg(path).arg(x).arg(y));
            art.index.push_back(*i);
        }
    }
    return art;
}

// Writes an .ico holding 4-bit images with the full standard palette and a 1-bit mask;
// icotool would store only the colours in use, in an order of its own.
QByteArray encodeIco(const std::vector<PixelArt> &images)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Rows are padded to a multiple of 4 bytes: 32 pixels of 4 bits take 16 bytes, and a 16 pixel
    // mask row takes 4 bytes although 2 would hold it.
    auto rowBytes = [](int bits) { return ((bits + 31) / 32) * 4; };

    // Reserved word, type 1 for an icon, number of images.
    s << quint16(0) << quint16(1) << quint16(images.size());
    // The first image follows the 6 byte header and the 16 byte directory entries: with two images
    // it starts at 6 + 32 = 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const PixelArt &a : images) {
        // 40 bytes of bitmap header, 16 colours of 4 bytes, then colour rows and mask rows. A 32
        // pixel image takes 40 + 64 + 32 * (16 + 4) = 744 bytes, so an image after it starts at 38
        // + 744 = 782.
        const quint32 bytes = 40 + 16 * 4 + quint32(a.size * (rowBytes(a.size * 4) + rowBytes(a.size)));
        s << quint8(a.size) << quint8(a.size) << quint8(16) << quint8(0) << quint16(1) << quint16(4)
          << bytes << offset;
        offset += bytes;
    }
    for (const PixelArt &a : images) {
        const int n = a.size;
        const quint32 pixelBytes = quint32(n * (rowBytes(n * 4) + rowBytes(n)));
        // The height is given as 2 * n because the format counts the colour rows and the mask rows
        // together.
        s << quint32(40) << qint32(n) << qint32(2 * n) << quint16(1) << quint16(4) << quint32(0) << pixelBytes
          << qint32(0) << qint32(0) << quint32(16) << quint32(0);
        // Colours are stored as blue, green, red and a zero byte. Keeping the order of kPalette
        // means the indices in PixelArt can be written unchanged.
        for (QRgb c : kPalette)
            s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
        // Bitmap rows run from the bottom of the picture to the top; the mask below does the same.
        for (int y = n - 1; y >= 0; --y) {
            QByteArray row(rowBytes(n * 4), '\0');
            for (int x = 0; x < n; ++x) {
                // A transparent pixel has index -1, which would spoil both halves of the byte; it
                // is stored as colour 0 and the mask hides it.
                const int i = std::max(0, a.index[size_t(y * n + x)]);
                // Two pixels share a byte, the left one in the high half: indices 3 and 10 give
                // 0x3A.
                row[x / 2] = char(row[x / 2] | (x % 2 ? i : i << 4));
            }
            // Raw bytes, because streaming a QByteArray with << would put its length in front.
            s.writeRawData(row.constData(), int(row.size()));
        }
        // The mask has a set bit where the picture is transparent, leftmost pixel in the highest
        // bit: x = 10 sets 0x20 in byte 1.
        for (int y = n - 1; y >= 0; --y) {
            QByteArray row(rowBytes(n), '\0');
            for (int x = 0; x < n; ++x)
                if (a.index[size_t(y * n + x)] < 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            s.writeRawData(row.constData(), int(row.size()));
        }
    }
    return out;
}

void writeFile(const QString &path, const QByteArray &data)
{
    // Creates missing folders first, as QFile does not. The result is not looked at: if the folder
    // is still missing, open() fails and is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// A small deterministic generator, so the texture is the same on every machine and compiler.
class SplitMix {
public:
    // The same seed gives the same sequence, so the order in which callers draw numbers is part of
    // the picture: an extra draw changes everything after it.
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    double next()
    {
        // Unsigned arithmetic wraps at 64 bits by definition, which the mixing relies on.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0
        // and stays below 1.
        return double(z >> 11) / double(1ull << 53);
    }

private:
    std::uint64_t state_;
};

// Value noise on a lattice that wraps around the picture, so the texture tiles without a seam.
class PeriodicNoise {
public:
    // Takes cellsX * cellsY numbers from the shared generator, so lattices built one after another
    // differ. The values lie in [-1, 1).
    PeriodicNoise(int cellsX, int cellsY, SplitMix &rng) : nx_(cellsX), ny_(cellsY), v_(size_t(cellsX * cellsY))
    {
        for (double &v : v_)
            v = rng.next() * 2.0 - 1.0;
    }
    // u, v in [0, 1) across the picture.
    double at(double u, double v) const
    {
        const double fx = u * nx_, fy = v * ny_;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = smooth(fx - x0), ty = smooth(fy - y0);
        // Wraps in both directions, also for negative numbers, where % alone would give a negative
        // index: with 7 columns, 7 becomes 0 and -1 becomes 6. This joins the right edge to the
        // left.
        auto g = [&](int x, int y) { return v_[size_t(((y % ny_ + ny_) % ny_) * nx_ + (x % nx_ + nx_) % nx_)]; };
        // Blends along x on the lattice rows above and below the point, then between the two along
        // y.
        const double a = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * tx;
        const double b = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }

private:
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells meet
    // without a visible crease.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    int nx_, ny_;
    std::vector<double> v_;
};

QImage makeBackground()
{
    constexpr int W = 191, H = 276;
    SplitMix rng(0x5157494C4C4F5749ull);
    // Octaves from broad mottling down to grain; cell counts keep the cells roughly square.
    const std::array<PeriodicNoise, 4> octaves = {
        PeriodicNoise(7, 10, rng), PeriodicNoise(14, 20, rng), PeriodicNoise(29, 42, rng), PeriodicNoise(64, 92, rng)};
    // Matched to the octaves by position. The cells shrink from about 27 pixels (191 / 7) to about
    // 3 (191 / 64).
    const std::array<double, 4> weights = {0.16, 0.3, 0.26, 0.14};
    std::vector<double> height(size_t(W * H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double h = 0;
            for (size_t o = 0; o < octaves.size(); ++o)
                h += weights[o] * octaves[o].at((x + 0.5) / W, (y + 0.5) / H);
            // Grain of its own for each pixel, between -0.05 and 0.05. It draws on from the
            // generator the lattices used, so the loop order also shapes the result.
            h += 0.10 * (rng.next() - 0.5);
            height[size_t(y * W + x)] = h;
        }
    // Reads past an edge continue on the opposite side, which keeps the embossing seamless too.
    // Adding W or H once is enough, since callers go at most one pixel outside.
    auto h = [&](int x, int y) { return height[size_t(((y + H) % H) * W + (x + W) % W)]; };

    // Emboss: light from the upper left falling on the height field.
    std::vector<double> shade(size_t(W * H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            shade[size_t(y * W + x)] = (h(x - 1, y - 1) - h(x + 1, y + 1)) * 2.2 + h(x, y) * 0.35;
    // Subtracted below so that the average brightness stays near the base colour, whatever the
    // noise adds up to.
    double mean = 0;
    for (double v : shade)
        mean += v;
    mean /= double(shade.size());

    const double base[3] = {79, 68, 12};
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // One factor between 0.4 and 1.6 for all three channels, so brightness changes while
            // the hue stays: the red of 79 ends between 32 and 126.
            const double f = 1.0 + std::clamp(shade[size_t(y * W + x)] - mean, -0.6, 0.6);
            auto ch = [&](int c) { return int(std::lround(std::clamp(base[c] * f, 0.0, 255.0))); };
            img.setPixel(x, y, qRgb(ch(0), ch(1), ch(2)));
        }
    return img;
}

// Loads the font from a fixed file and returns the family name found in it, which fittedFont()
// needs. Requires the application object to exist.
QString fontFile(const QString &file)
{
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + file;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        fail(QStringLiteral("cannot load font %1 (Debian packages fonts-dejavu-core and fonts-dejavu-extra)").arg(path));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

// Largest pixel size up to maxPx at which text fits into width.
QFont fittedFont(const QString &family, bool bold, bool italic, const QString &text, double width, int maxPx)
{
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Tries sizes downwards and stops at the first that fits. The last one tried is 9; text too
    // wide even then keeps that size and runs over the width.
    for (int px = maxPx; px > 8; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

void drawCard(QPainter &p, QPointF centre, double angle, const QColor &face)
{
    // Saves transform, pen, brush and clip, since all are changed here; without the restore the
    // next card would be drawn in this one's turned and clipped frame.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // Centred on the origin, so the card turns about its own middle.
    const QRectF r(-22, -30, 44, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(3, 4), 6, 6);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(1, face.darker(130));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.drawRoundedRect(r, 6, 6);
    // A diamond lattice like the back of a playing card.
    p.setClipRect(r.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.2));
    // The lines follow x = k + y and x = k - y. Inside the clip x reaches 17 and y reaches 25
    // either way, so k up to 42 is needed; the range to 60 covers the corners and the clip cuts
    // off the rest.
    for (int k = -60; k <= 60; k += 8) {
        p.drawLine(QPointF(k - 40, -40), QPointF(k + 40, 40));
        p.drawLine(QPointF(k + 40, -40), QPointF(k - 40, 40));
    }
    p.restore();
}

QImage makeBanner(const QString &address, const QString &slogan)
{
    constexpr int W = 420, H = 105;
    // The About window clips the right 5 and bottom 4 pixels; the visible part is 415 x 101.
    constexpr double visibleW = 415, visibleH = 101;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // This fill must cover the whole picture, because a new QImage of a given size holds undefined
    // pixels.
    QLinearGradient sky(0, 0, W, H);
    sky.setColorAt(0, QColor(18, 32, 92));
    sky.setColorAt(0.55, QColor(22, 86, 128));
    sky.setColorAt(1, QColor(10, 120, 110));
    p.fillRect(0, 0, W, H, sky);
    QRadialGradient glow(QPointF(70, 52), 90);
    glow.setColorAt(0, QColor(255, 210, 120, 110));
    // Same colour with alpha 0, so the glow fades out by 90 pixels without leaving an edge.
    glow.setColorAt(1, QColor(255, 210, 120, 0));
    p.fillRect(0, 0, W, H, glow);

    drawCard(p, {48, 54}, -14, QColor(170, 40, 40));
    drawCard(p, {84, 50}, 10, QColor(40, 90, 170));

    const QString sans = fontFile(QStringLiteral("DejaVuSans-Bold.ttf"));
    const QString oblique = fontFile(QStringLiteral("DejaVuSans-Oblique.ttf"));
    // The text column runs from 124, clear of the cards, to 405, which leaves 281 pixels for
    // either line.
    const double left = 124, right = visibleW - 10;
    const QFont big = fittedFont(sans, true, false, address, right - left, 26);
    const QFont small = fittedFont(oblique, false, true, slogan, right - left, 17);

    const QFontMetricsF bm(big), sm(small);
    const double gap = 8;
    const double block = bm.ascent() + bm.descent() + gap + sm.ascent() + sm.descent();
    // Centres both lines and the gap in the 101 visible rows, not in the full 105: a block 61 high
    // would start at 20.
    const double top = (visibleH - block) / 2;
    const double addressBase = top + bm.ascent();
    const double sloganBase = addressBase + bm.descent() + gap + sm.ascent();

    QPainterPath addr;
    // As a path the lettering can be filled twice, first as a dark shadow moved by 2 pixels and
    // then in gold. The pen is off so that no outline is added.
    addr.addText(QPointF(left, addressBase), big, address);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawPath(addr.translated(2, 2));
    // Runs from the top of the ascent to the baseline; parts below the baseline keep the last
    // colour.
    QLinearGradient gold(0, addressBase - bm.ascent(), 0, addressBase);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(250, 180, 40));
    p.setBrush(gold);
    p.drawPath(addr);

    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    const double ruleY = addressBase + bm.descent() + gap / 2;
    // As long as the address, but never beyond the text column, even if the address itself does
    // not fit at the smallest size.
    p.drawLine(QPointF(left, ruleY), QPointF(left + std::min(bm.horizontalAdvance(address), right - left), ruleY));

    p.setFont(small);
    p.setPen(QColor(235, 245, 255));
    p.drawText(QPointF(left, sloganBase), slogan);
    p.end();
    return img;
}

// Every picture at 4x, nearest neighbour; icons on the board's teal.
QImage contactSheet(const QString &assets)
{
    constexpr int S = 4, pad = 16;
    std::vector<QImage> big, small;
    for (const QString &name : kIcons) {
        QImageReader reader(assets + QLatin1Char('/') + iconPath(name));
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage icon = reader.read();
            // An icon file holds several images; those 32 pixels wide go to one row and the rest
            // to the other, both in the order of kIcons.
            if (icon.isNull())
                fail(QStringLiteral("cannot read %1").arg(reader.fileName()));
            (icon.width() == 32 ? big : small).push_back(icon);
        }
    }
    const QImage background(assets + QStringLiteral("/background.jpg"));
    const QImage banner(assets + QStringLiteral("/banner.gif"));
    if (background.isNull() || banner.isNull() || big.size() != 9 || small.size() != 9)
        fail(QStringLiteral("missing pictures in %1").arg(assets));

    // Nine icons take 16 + 9 * (128 + 16) = 1312 pixels. A banner 420 wide needs 16 + 1680 + 16 =
    // 1712, so it sets the width of the sheet.
    const int iconRowW = pad + 9 * (32 * S + pad);
    const int width = std::max(iconRowW, pad + banner.width() * S + pad);
    const int height = pad + 32 * S + pad + 16 * S + pad + banner.height() * S + pad + background.height() * S + pad;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter p(&sheet);
    auto put = [&](const QImage &img, int x, int y, bool onTeal) {
        const QRect target(x, y, img.width() * S, img.height() * S);
        if (onTeal)
            p.fillRect(target, QColor(kBoardTeal));
        p.drawImage(target, img.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    };
    int y = pad;
    for (size_t i = 0; i < big.size(); ++i)
        put(big[i], pad + int(i) * (32 * S + pad), y, true);
    y += 32 * S + pad;
    // Uses the spacing of the large icons, so each small one stands below its large counterpart.
    for (size_t i = 0; i < small.size(); ++i)
        put(small[i], pad + int(i) * (32 * S + pad), y, true);
    y += 16 * S + pad;
    put(banner, pad, y, false);
    y += banner.height() * S + pad;
    put(background, pad, y, false);
    p.end();
    return sheet;
}

// The application icon as PNGs for the desktop's hicolor theme. The larger sizes are whole-number
// enlargements by pixel replication, so the pixel art stays sharp: 48 from the 16 px image, 256 from
// the 32 px one.
void writeHicolorIcons(const QString &assets, const QString &dir)
{
    const QString path = assets + QLatin1Char('/') + iconPath(QStringLiteral("quillowin"));
    // Keyed by width; a later image of the same width would replace an earlier one.
    QMap<int, QImage> images;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.isNull())
            fail(QStringLiteral("cannot read %1").arg(path));
        images.insert(image.width(), image.convertToFormat(QImage::Format_ARGB32));
    }
    // Checked before the loop because operator[] on a missing key would quietly add an empty
    // image.
    if (!images.contains(16) || !images.contains(32))
        fail(QStringLiteral("%1 lacks its 16 or 32 px image").arg(path));
    // Pairs of output size and source size: 48 is 3 * 16 and 256 is 8 * 32.
    const std::array<std::array<int, 2>, 4> sizes{{{16, 16}, {32, 32}, {48, 16}, {256, 32}}};
    QDir().mkpath(dir);
    for (const auto &[size, from] : sizes) {
        const QImage icon = images[from].scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString out = QStringLiteral("%1/quillowin-%2.png").arg(dir).arg(size);
        if (!icon.save(out, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(out));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Draws off screen only; needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable has to be set before it. A
    // platform given by the user is kept. Loading fonts and drawing text need this object.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the game's pictures."));
    parser.addHelpOption();
    const QCommandLineOption artOpt(QStringLiteral("art"), QStringLiteral("Make the icons from the XPM pixel art in this directory, and the background, into --assets."), QStringLiteral("dir"));
    const QCommandLineOption assetsOpt(QStringLiteral("assets"), QStringLiteral("Directory the pictures are written to (or read from for --contact-sheet and --hicolor)."), QStringLiteral("dir"));
    const QCommandLineOption bannerOpt(QStringLiteral("banner-png"), QStringLiteral("Where to write the banner as full-colour PNG, before its conversion to GIF."), QStringLiteral("file"));
    const QCommandLineOption addressOpt(QStringLiteral("address"), QStringLiteral("Publisher's web address, lettered on the banner."), QStringLiteral("text"));
    const QCommandLineOption sloganOpt(QStringLiteral("slogan"), QStringLiteral("Publisher's slogan, lettered on the banner."), QStringLiteral("text"));
    const QCommandLineOption sheetOpt(QStringLiteral("contact-sheet"), QStringLiteral("Render every picture of --assets at 4x into this PNG."), QStringLiteral("file"));
    const QCommandLineOption hicolorOpt(QStringLiteral("hicolor"), QStringLiteral("Write the application icon of --assets as quillowin-<size>.png (16, 32, 48, 256) into this directory."), QStringLiteral("dir"));
    parser.addOptions({artOpt, assetsOpt, bannerOpt, addressOpt, sloganOpt, sheetOpt, hicolorOpt});
    // Handles --help and unknown options itself and ends the program for them.
    parser.process(app);

    // Reports an option that another one depends on, for example "--art needs --assets".
    const auto need = [&](const QCommandLineOption &needed, const QCommandLineOption &by) {
        if (!parser.isSet(needed))
            fail(QStringLiteral("--%1 needs --%2").arg(by.names().first(), needed.names().first()));
    };
    // The other options merely supply values, so --assets alone is not a job.
    if (!parser.isSet(artOpt) && !parser.isSet(bannerOpt) && !parser.isSet(sheetOpt) && !parser.isSet(hicolorOpt))
        fail(QStringLiteral("nothing to do: give --art, --banner-png, --contact-sheet or --hicolor (see --help)"));
    const QString assets = parser.value(assetsOpt);

    // The jobs can be combined. The icons come first, so that the contact sheet and the desktop
    // icons of the same run read the new ones.
    if (parser.isSet(artOpt)) {
        need(assetsOpt, artOpt);
        const QString art = parser.value(artOpt);
        for (const QString &name : kIcons) {
            const std::vector<PixelArt> images = {loadArt(QStringLiteral("%1/%2-32.xpm").arg(art, name), 32),
                                                  loadArt(QStringLiteral("%1/%2-16.xpm").arg(art, name), 16)};
            writeFile(assets + QLatin1Char('/') + iconPath(name), encodeIco(images));
        }
        // save() creates no folders, but writing the icons above has already made the assets
        // directory. 92 is the JPEG quality.
        if (!makeBackground().save(assets + QStringLiteral("/background.jpg"), "JPEG", 92))
            fail(QStringLiteral("cannot write the background"));
    }
    if (parser.isSet(bannerOpt)) {
        need(addressOpt, bannerOpt);
        need(sloganOpt, bannerOpt);
        const QString png = parser.value(bannerOpt);
        QDir().mkpath(QFileInfo(png).absolutePath());
        if (!makeBanner(parser.value(addressOpt), parser.value(sloganOpt)).save(png, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(png));
    }
    if (parser.isSet(sheetOpt)) {
        need(assetsOpt, sheetOpt);
        // The sheet also needs banner.gif in the assets directory, while --banner-png writes just
        // a PNG, so the conversion has to be done before this step.
        if (!contactSheet(assets).save(parser.value(sheetOpt), "PNG"))
            fail(QStringLiteral("cannot write %1").arg(parser.value(sheetOpt)));
    }
    if (parser.isSet(hicolorOpt)) {
        need(assetsOpt, hicolorOpt);
        writeHicolorIcons(assets, parser.value(hicolorOpt));
    }
    return 0;
}
