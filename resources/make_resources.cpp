// Draws the program's background picture and icon and writes them in the
// formats the windows load (background.bmp, icon.ico) and the desktop's icon
// theme takes (icon-16.png, icon-32.png, icon-128.png, icon-256.png).

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Channels on a 0 to 255 scale, kept as fractions so that repeated mixing loses nothing before
// toByte() rounds.
struct Rgb {
    double r, g, b;
};

// Low byte first, as BMP and ICO store their numbers; bits above the sixteenth are dropped.
void put16(Bytes &out, unsigned v)
{
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void put32(Bytes &out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // A file that could not be opened leaves the stream failed, so the write does nothing and the
    // result is false. The directory is not created here.
    return bool(file);
}

// BMP and ICO rows are padded to whole 32-bit words.
int paddedRowBytes(int width, int bitsPerPixel)
{
    // A 16-pixel row at 1 bit takes (16 + 31) / 32 = 1 word, 4 bytes; a 2000-pixel row at 24 bits
    // takes 1500 words, 6000 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Writes the 40-byte header shared by the BMP file and the icon images; the first field is its own
// length. A positive height means that the rows follow bottom first, which both callers keep to.
void putInfoHeader(Bytes &out, int width, int height, int bitsPerPixel,
                   std::uint32_t imageBytes, std::uint32_t pixelsPerMetre)
{
    put32(out, 40);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, unsigned(bitsPerPixel));
    put32(out, 0); // BI_RGB
    put32(out, imageBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
}

// ---- background ---------------------------------------------------------

constexpr int backgroundWidth = 2000;
constexpr int backgroundHeight = 1500;
// Only this much of the picture shows behind the main window.
constexpr double visibleWidth = 924;
// The main window's client size of 13860 by 9945 layout units, divided by 15.
constexpr double visibleHeight = 663;

struct Circle {
    double cx, cy, r;
};

// Centres and radii in picture pixels. A centre may lie outside the visible part while its ring
// crosses it: the circle at x = 1010 with radius 250 reaches left to x = 760.
constexpr std::array<Circle, 7> compassCircles{{
    {812, 205, 148},
    {770, 548, 92},
    {1010, 400, 250},
    {340, 320, 270},
    {1520, 880, 390},
    {300, 1120, 240},
    {1700, 250, 180},
}};

// Gives a at t = 0 and b at t = 1. t is not limited here, so callers keep it within that range.
Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double smoothstep(double t)
{
    // Needed because gradientAt() passes values above 1 beyond the visible part, about 2.2 in the
    // far corner, where the cubic would turn negative. Limited to 1, the colour stays teal there.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Deep blue in the top-left corner to teal at the far corner of what shows.
Rgb gradientAt(double x, double y)
{
    const Rgb deepBlue{14, 34, 86};
    const Rgb teal{18, 112, 122};
    return mix(deepBlue, teal, smoothstep((x / visibleWidth + y / visibleHeight) / 2));
}

// Opacity of the graph-paper ruling: a fine grid with every fifth line stronger.
double gridAlpha(int x, int y)
{
    // Must come before the test for 20, since every multiple of 100 is also a multiple of 20.
    if (x % 100 == 0 || y % 100 == 0)
        return 0.13;
    if (x % 20 == 0 || y % 20 == 0)
        return 0.05;
    return 0.0;
}

// Opacity of the compass circles and their centre marks, antialiased by distance.
double circlesAlpha(double x, double y)
{
    double alpha = 0;
    for (const Circle &c : compassCircles) {
        const double dx = x - c.cx;
        const double dy = y - c.cy;
        // Full strength within 0.3 pixel of the circle, fading to nothing at 1.3; a pixel 0.8 away
        // gets 0.5.
        const double ring = std::clamp(1.3 - std::abs(std::hypot(dx, dy) - c.r), 0.0, 1.0);
        const bool centreMark = (std::abs(dx) < 0.5 && std::abs(dy) < 5.5)
                || (std::abs(dy) < 0.5 && std::abs(dx) < 5.5);
        // The strongest value wins instead of the sum, so rings do not brighten where they cross.
        alpha = std::max({alpha, ring * 0.22, centreMark ? 0.3 : 0.0});
    }
    return alpha;
}

Rgb backgroundPixel(int x, int y)
{
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const Rgb ink{225, 245, 255};
    Rgb colour = gradientAt(cx, cy);
    // Each layer covers the result of the one before. Where a full ring meets a strong grid line,
    // 0.87 * 0.78, about 0.68, of the gradient remains.
    colour = mix(colour, ink, gridAlpha(x, y));
    colour = mix(colour, ink, circlesAlpha(cx, cy));
    return colour;
}

std::uint8_t toByte(double v)
{
    // Limited before narrowing, or a value above 255 would wrap round to a dark one. lround
    // returns long, hence the long bounds.
    return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

Bytes backgroundBmp()
{
    const int rowBytes = paddedRowBytes(backgroundWidth, 24);
    const std::uint32_t imageBytes = std::uint32_t(rowBytes) * backgroundHeight;
    Bytes out;
    // 54 is the 14-byte file header plus the 40-byte info header. It is also the offset of the
    // pixels, as a 24-bit picture has no palette.
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);
    putInfoHeader(out, backgroundWidth, backgroundHeight, 24, imageBytes, 2835);
    // Rows go bottom first, and each pixel is stored as blue, green, red.
    for (int y = backgroundHeight - 1; y >= 0; --y) {
        for (int x = 0; x < backgroundWidth; ++x) {
            const Rgb c = backgroundPixel(x, y);
            out.push_back(toByte(c.b));
            out.push_back(toByte(c.g));
            out.push_back(toByte(c.r));
        }
        // Adds nothing at the present width, whose 6000 bytes are already whole words; another
        // width may need up to 3 bytes.
        out.resize(out.size() + std::size_t(rowBytes - backgroundWidth * 3), 0);
    }
    return out;
}

// ---- icon ---------------------------------------------------------------

// An indexed picture; index -1 is transparent.
struct IconImage {
    int size;
    int bitsPerPixel;
    std::vector<QRgb> palette;
    // Palette indices row by row from the top, size * size of them.
    std::vector<int> pixels;

    int at(int x, int y) const { return pixels[std::size_t(y * size + x)]; }
};

// The order matters: colourInks picks white, red and blue by position (15, 9, 12). Sixteen entries
// are as many as 4 bits can address.
const std::vector<QRgb> vgaPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
const std::vector<QRgb> monoPalette{qRgb(0, 0, 0), qRgb(255, 255, 255)};

// Positions in the palette given to the same drawIcon() call, so inks and palette must be changed
// together.
struct IconInks {
    int fill, circle, chord;
};

// White inside, a red circle and blue chords.
const IconInks colourInks{15, 9, 12};

// Vertices of an irregular pentagon on the circle, degrees; the arcs between
// them differ enough to read as irregular even at 16 x 16.
constexpr std::array<double, 5> pentagonAngles{100.0, 170.0, 215.0, 300.0, 350.0};

// Projects the point onto the line and limits the foot to the segment. From (0,0) to (10,0), the
// point (13,4) gives t = 1.3, limited to 1, and distance 5. The two ends must differ, or the
// division is 0 / 0.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

double chordsDistance(double px, double py, double centre, double radius)
{
    const double toRadians = std::acos(-1.0) / 180;
    double nearest = 1e9;
    for (std::size_t i = 0; i < pentagonAngles.size(); ++i) {
        const double a = pentagonAngles[i] * toRadians;
        // The remainder closes the figure, joining the last vertex at 350 degrees to the first at
        // 100.
        const double b = pentagonAngles[(i + 1) % pentagonAngles.size()] * toRadians;
        // The sine is subtracted because y grows downwards in the picture while the angles run
        // anticlockwise.
        nearest = std::min(nearest, segmentDistance(px, py,
                                                    centre + radius * std::cos(a), centre - radius * std::sin(a),
                                                    centre + radius * std::cos(b), centre - radius * std::sin(b)));
    }
    return nearest;
}

IconImage drawIcon(int size, int bitsPerPixel, const std::vector<QRgb> &palette, IconInks inks)
{
    // Larger icons are the 32 px drawing enlarged: lines and margin grow with it.
    const double enlargement = std::max(1.0, size / 32.0);
    const double centre = size / 2.0;
    // At 32 pixels the radius is 14.75 and the ring reaches 14.75 + 0.75 = 15.5 of the 16
    // available, so it is not cut off at the edge.
    const double radius = centre - 1.25 * enlargement;
    const double halfLine = size >= 32 ? 0.75 * enlargement : 0.55;
    IconImage icon{size, bitsPerPixel, palette, std::vector<int>(std::size_t(size * size), -1)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double d = std::hypot(px - centre, py - centre);
            int &pixel = icon.pixels[std::size_t(y * size + x)];
            // Tested first, so the ring covers the ends of the chords and its outer half is not
            // taken for transparent.
            if (std::abs(d - radius) < halfLine)
                pixel = inks.circle;
            else if (d > radius)
                pixel = -1;
            else if (chordsDistance(px, py, centre, radius) < halfLine)
                pixel = inks.chord;
            else
                pixel = inks.fill;
        }
    }
    return icon;
}

// One image as an ICO file holds it: info header, palette, colour rows, then a 1-bit mask, with no
// BMP file header.
Bytes iconDib(const IconImage &icon)
{
    const int xorRow = paddedRowBytes(icon.size, icon.bitsPerPixel);
    const int andRow = paddedRowBytes(icon.size, 1);
    // 8 pixels at 1 bit, 2 at 4 bits; the depth has to divide 8.
    const int perByte = 8 / icon.bitsPerPixel;
    Bytes out;
    // The height is doubled because the format counts the colour rows and the mask rows together.
    putInfoHeader(out, icon.size, icon.size * 2, icon.bitsPerPixel,
                  std::uint32_t((xorRow + andRow) * icon.size), 0);
    for (QRgb c : icon.palette) {
        out.push_back(std::uint8_t(qBlue(c)));
        out.push_back(std::uint8_t(qGreen(c)));
        out.push_back(std::uint8_t(qRed(c)));
        out.push_back(0);
    }
    // Transparent pixels are black in the colour rows so the mask alone decides.
    for (int y = icon.size - 1; y >= 0; --y) {
        Bytes row(std::size_t(xorRow), 0);
        for (int x = 0; x < icon.size; ++x) {
            const int index = std::max(icon.at(x, y), 0);
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0.
            const int shift = 8 - icon.bitsPerPixel * (x % perByte + 1);
            row[std::size_t(x / perByte)] |= std::uint8_t(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = icon.size - 1; y >= 0; --y) {
        Bytes row(std::size_t(andRow), 0);
        for (int x = 0; x < icon.size; ++x) {
            // A set mask bit means transparent.
            if (icon.at(x, y) < 0)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes iconFile(const std::vector<IconImage> &icons)
{
    // Built before the directory, which records the length and offset of each image.
    std::vector<Bytes> dibs;
    for (const IconImage &icon : icons)
        dibs.push_back(iconDib(icon));

    Bytes out;
    put16(out, 0);
    put16(out, 1);
    put16(out, unsigned(icons.size()));
    // The 6-byte header and one 16-byte entry per image come first; with three icons the first
    // image starts at 54.
    std::uint32_t offset = 6 + 16 * std::uint32_t(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Sizes are single bytes. A size of 256 would become 0, which the format reads as 256.
        out.push_back(std::uint8_t(icons[i].size));
        out.push_back(std::uint8_t(icons[i].size));
        out.push_back(std::uint8_t(icons[i].palette.size()));
        out.push_back(0);
        put16(out, 1);
        put16(out, unsigned(icons[i].bitsPerPixel));
        put32(out, std::uint32_t(dibs[i].size()));
        put32(out, offset);
        offset += std::uint32_t(dibs[i].size());
    }
    // Same order as the entries, or their offsets would point at the wrong images.
    for (const Bytes &dib : dibs)
        out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

QImage toImage(const IconImage &icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            const int index = icon.at(x, y);
            // Palette colours are opaque, so only index -1 produces transparency.
            image.setPixel(x, y, index < 0 ? qRgba(0, 0, 0, 0) : icon.palette[std::size_t(index)]);
        }
    }
    return image;
}

// Launchers show the icon large, where the stored images' hard pixel edges
// would be steps: drawn four times over and reduced, its edges come out smooth.
QImage largeIcon(int size)
{
    const QImage drawn = toImage(drawIcon(size * 4, 4, vgaPalette, colourInks));
    return drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool writePng(const std::string &path, const QImage &image)
{
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";

    // In the two-colour palette: white inside, with circle and chords both black.
    const IconImage mono32 = drawIcon(32, 1, monoPalette, {1, 0, 0});
    const IconImage colour32 = drawIcon(32, 4, vgaPalette, colourInks);
    const IconImage colour16 = drawIcon(16, 4, vgaPalette, colourInks);

    // Stops at the first failure; files already written stay in place.
    const bool ok = writeFile(dir + "background.bmp", backgroundBmp())
            && writeFile(dir + "icon.ico", iconFile({mono32, colour32, colour16}))
            && writePng(dir + "icon-16.png", toImage(colour16))
            && writePng(dir + "icon-32.png", toImage(colour32))
            && writePng(dir + "icon-128.png", largeIcon(128))
            && writePng(dir + "icon-256.png", largeIcon(256));
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
