/*
 * Turns a captured print job into a grey image and measures the ruler's lines on it.
 * ReadPrintedPage tells the job's format from its bytes and hands it to one of three readers,
 * which fill the page with its resolution, its size and one byte per pixel, rows from the top, 0
 * for black and 255 for white. LineCentresMm then finds dark lines in a vertical strip, and
 * FitRuler takes that list in the order it is returned. A reader that fails returns false with
 * error set, and the page may then be partly filled.
 */
#include "PrintedPage.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <cctype>
#include <cstdlib>

namespace printtest {
namespace {

// Must agree with the -r600 given to Ghostscript, since the image itself does not state its
// resolution.
constexpr double kRasterDpi = 600;  // what Ghostscript renders PostScript at

// False means the file could not be opened; an empty file gives true and no bytes.
bool ReadBytes(const std::string &path, std::string &bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The caller must make sure that four bytes exist at this offset. Reading them as unsigned keeps
// bytes from 0x80 up from being sign-extended; 00 00 02 58 gives 2 * 256 + 88 = 600.
std::uint32_t BigEndian(const std::string &b, std::size_t at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.data() + at);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// --- PostScript: Ghostscript draws the page as the printer would, antialiased
// so that the edges of lines fall between pixels.
bool ReadPostScript(const std::string &bytes, PrintedPage &page, std::string &error) {
    // Deletes the folder with both files when the function returns, on the failure paths too.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = "no temporary folder";
        return false;
    }
    // Printer job language before the PostScript is for the printer, not the page.
    const std::size_t start = bytes.find("%!PS");
    const std::string ps = dir.filePath("page.ps").toStdString(), pgm = dir.filePath("page.pgm").toStdString();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Ghostscript opens the file.
    std::ofstream(ps, std::ios::binary) << bytes.substr(start);
    QProcess gs;
    gs.start("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dFirstPage=1", "-dLastPage=1", "-sDEVICE=pgmraw",
                    "-r600", "-dGraphicsAlphaBits=4", "-dTextAlphaBits=4",
                    QString::fromStdString("-sOutputFile=" + pgm), QString::fromStdString(ps)});
    // Waits at most 60 seconds; a timeout, a crash and a non-zero exit code are treated alike.
    if (!gs.waitForFinished(60000) || gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0) {
        error = "Ghostscript failed: " + gs.readAllStandardError().toStdString();
        return false;
    }
    std::string image;
    if (!ReadBytes(pgm, image)) {
        error = "Ghostscript wrote no page";
        return false;
    }
    // "P5", width, height, maximum, each after blanks or "#" comment lines.
    std::size_t at = 0;
    // Returns the next header field and leaves at on the blank behind it, so the calls below must
    // follow the order of the header.
    auto field = [&]() {
        for (;;) {
            while (at < image.size() && std::isspace(static_cast<unsigned char>(image[at]))) ++at;
            if (at < image.size() && image[at] == '#') {
                while (at < image.size() && image[at] != '\n') ++at;
                continue;
            }
            break;
        }
        const std::size_t from = at;
        while (at < image.size() && !std::isspace(static_cast<unsigned char>(image[at]))) ++at;
        return image.substr(from, at - from);
    };
    const std::string magic = field();
    page.width = std::atoi(field().c_str());
    page.height = std::atoi(field().c_str());
    const int max = std::atoi(field().c_str());
    // Exactly one blank separates the maximum from the pixels. Skipping more would swallow pixels
    // whose value happens to be that of a blank.
    const std::size_t data = at + 1;
    if (magic != "P5" || max != 255 || page.width <= 0 || page.height <= 0 ||
        image.size() < data + std::size_t(page.width) * page.height) {
        error = "unreadable image from Ghostscript";
        return false;
    }
    page.format = "PostScript";
    page.dpi = kRasterDpi;
    page.grey.assign(image.begin() + data, image.begin() + data + std::size_t(page.width) * page.height);
    // Judged from the shape of the drawn page, where the other two readers take it from the job's
    // orientation value.
    page.landscape = page.width > page.height;
    return true;
}

// --- PWG raster: a 1796-byte page header, then lines of run-length packets.
bool ReadPwg(const std::string &b, PrintedPage &page, std::string &error) {
    constexpr std::size_t kHeader = 1796;
    if (b.size() < 4 + kHeader) {
        error = "PWG raster too short";
        return false;
    }
    // The header starts after the four bytes "RaS2" that ReadPrintedPage has already matched.
    const std::size_t h = 4;
    const std::uint32_t dpi = BigEndian(b, h + 276), orientation = BigEndian(b, h + 344);
    const std::uint32_t width = BigEndian(b, h + 372), height = BigEndian(b, h + 376);
    const std::uint32_t bitsPerPixel = BigEndian(b, h + 388), colourSpace = BigEndian(b, h + 400);
    // Checked before the size is used, so a damaged header cannot ask for a huge image or an
    // unsupported pixel layout.
    if (dpi == 0 || width == 0 || height == 0 || width > 100000 || height > 100000 ||
        (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 24)) {
        error = "unsupported PWG raster page";
        return false;
    }
    const std::size_t bytesPerPixel = bitsPerPixel == 1 ? 1 : bitsPerPixel / 8;
    // One-bit lines are rounded up to whole bytes: 4961 pixels take (4961 + 7) / 8 = 621 bytes.
    const std::size_t lineBytes = bitsPerPixel == 1 ? (width + 7) / 8 : width * bytesPerPixel;
    // Grey (18) and RGB spaces store light, black (3) stores ink.
    const bool ink = colourSpace == 3 || bitsPerPixel == 1;
    page.format = "PWG raster";
    page.dpi = dpi;
    page.width = int(width);
    page.height = int(height);
    page.landscape = orientation == 1 || orientation == 3;
    page.grey.assign(std::size_t(width) * height, 255);
    std::size_t at = h + kHeader;
    std::string line(lineBytes, '\0');
    // The loop has no step of its own; y advances below, where the decoded line is copied to its
    // rows.
    for (std::uint32_t y = 0; y < height;) {
        if (at >= b.size()) {
            error = "PWG raster ends early";
            return false;
        }
        // The byte holds the number of repeats after the first line, so 0 means one line and 9
        // means ten.
        const unsigned repeat = static_cast<unsigned char>(b[at++]) + 1u;
        std::size_t x = 0;
        // Starts from white in the page's own terms, 0 for ink and 0xff for light, so a line cut
        // short by code 128 is blank to its end.
        std::fill(line.begin(), line.end(), ink ? '\0' : '\xff');
        while (x < lineBytes) {
            if (at >= b.size()) {
                error = "PWG raster ends early";
                return false;
            }
            const unsigned char c = static_cast<unsigned char>(b[at++]);
            if (c == 128) break;  // the rest of the line is blank
            if (c < 128) {
                // A repeated pixel: code 2 on an RGB page writes the next three bytes three times,
                // 9 bytes in all, and moves on by those three bytes.
                const std::size_t n = (c + 1u) * bytesPerPixel;
                for (std::size_t k = 0; k < n && x < lineBytes; ++k, ++x) line[x] = b[at + k % bytesPerPixel];
                at += bytesPerPixel;
            } else {
                // Pixels given one by one: code 254 means 257 - 254 = 3 different pixels follow.
                const std::size_t n = (257u - c) * bytesPerPixel;
                for (std::size_t k = 0; k < n && x < lineBytes && at < b.size(); ++k, ++x) line[x] = b[at++];
            }
        }
        // The test on y keeps a repeat count that reaches past the last row from writing outside
        // the image.
        for (unsigned r = 0; r < repeat && y < height; ++r, ++y) {
            std::uint8_t *row = &page.grey[std::size_t(y) * width];
            for (std::uint32_t px = 0; px < width; ++px) {
                if (bitsPerPixel == 1) {
                    // The highest bit is the leftmost pixel: pixel 10 is in byte 1, shifted down
                    // by 7 - 2 = 5. A set bit is ink and becomes 0.
                    row[px] = (line[px / 8] >> (7 - px % 8)) & 1 ? 0 : 255;
                } else {
                    unsigned sum = 0;
                    for (std::size_t k = 0; k < bytesPerPixel; ++k)
                        sum += static_cast<unsigned char>(line[px * bytesPerPixel + k]);
                    // The plain mean of the pixel's bytes, which turns RGB into grey and leaves
                    // one-byte pixels as they are.
                    const unsigned v = unsigned(sum / bytesPerPixel);
                    row[px] = std::uint8_t(ink ? 255 - v : v);
                }
            }
        }
    }
    return true;
}

// --- PCL raster: the laser printer's page. Rows of dots (1 = black) start
// where the cursor stands, counted from the top of the paper in decipoints
// (1/720 inch) or in dots.
struct PclPaper {
    int code;
    double widthMm, heightMm;
};
constexpr PclPaper kPclPapers[] = {{1, 184.15, 266.7}, {2, 215.9, 279.4}, {3, 215.9, 355.6},
                                   {26, 210, 297},     {27, 297, 420},    {25, 148, 210}};

bool UnpackRow(int mode, const std::string &data, std::string &row, std::string &error) {
    row.clear();
    if (mode == 0) {
        row = data;
    } else if (mode == 1) {  // pairs: repeat count - 1, byte
        // The bytes 2, 0xFF give three bytes of 0xFF. A last byte without a partner is ignored.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            row.append(std::size_t((unsigned char)data[i]) + 1, data[i + 1]);
    } else if (mode == 2) {  // TIFF packbits
        for (std::size_t i = 0; i < data.size();) {
            // Read as signed: 2 copies the next three bytes, 0xFE is -2 and repeats the next byte
            // 1 + 2 = 3 times, and -128 does nothing. A copy that reaches past the end of the data
            // takes what is left.
            const int n = static_cast<signed char>(data[i++]);
            if (n >= 0) {
                row.append(data, i, std::size_t(n) + 1);
                i += std::size_t(n) + 1;
            } else if (n != -128 && i < data.size()) {
                row.append(std::size_t(1 - n), data[i++]);
            }
        }
    } else {
        error = "PCL raster compression " + std::to_string(mode) + " is not read here";
        return false;
    }
    return true;
}

// Walks through the escape sequences and keeps only the state that places raster rows: paper,
// resolution, cursor and compression. Rows are collected with their positions first and drawn at
// the end, when the image size is known.
bool ReadPcl(const std::string &b, PrintedPage &page, std::string &error) {
    double dpi = 75;  // PCL's default raster resolution
    double widthMm = 0, heightMm = 0;
    double cursorYDots300 = 0;  // PCL units: 1/300 inch unless told otherwise
    int compression = 0;
    bool started = false;
    double rowY = 0;  // in raster rows from the paper's top
    std::vector<std::pair<double, std::string>> rows;
    for (std::size_t i = 0; i < b.size();) {
        // A form feed before any raster has started does not end the page.
        if (b[i] == '\f' && started) break;  // the first page is enough
        if (b[i] != '\x1b') {
            ++i;
            continue;
        }
        // The reset is two bytes long and has no group or value, so it is stepped over before the
        // general form is tried.
        if (i + 1 < b.size() && b[i + 1] == 'E') {
            i += 2;
            continue;
        }
        if (i + 2 >= b.size()) break;
        const char family = b[i + 1], group = b[i + 2];
        // A character outside this range means a two-byte sequence without values.
        if (family < 0x21 || family > 0x2f) {
            i += 2;
            continue;
        }
        i += 3;
        // Values and their letters; a lower-case letter goes on with the same group.
        for (bool more = true; more && i < b.size();) {
            std::size_t j = i;
            while (j < b.size() &&
                   (std::isdigit(static_cast<unsigned char>(b[j])) || b[j] == '.' || b[j] == '+' || b[j] == '-'))
                ++j;
            if (j >= b.size()) break;
            const double value = j > i ? std::atof(b.substr(i, j - i).c_str()) : 0;
            const char letter = b[j];
            // Sequences may be joined: in ESC*b2m80W the small m sets compression 2 and lets the
            // loop read 80W with the same family and group.
            more = letter >= 0x60 && letter <= 0x7e;
            // Folded to a capital so that a command matches whether or not another one follows it.
            const char command = char(std::toupper(static_cast<unsigned char>(letter)));
            i = j + 1;
            if (family == '&' && group == 'l' && command == 'A') {
                for (const PclPaper &p : kPclPapers)
                    if (p.code == int(value)) {
                        widthMm = p.widthMm;
                        heightMm = p.heightMm;
                    }
            } else if (family == '&' && group == 'l' && command == 'O') {
                page.landscape = int(value) == 1 || int(value) == 3;
            } else if (family == '*' && group == 't' && command == 'R') {
                dpi = value;
            } else if (family == '&' && group == 'a' && command == 'V') {
                // Decipoints become 1/300 inch: 720 of them are one inch, hence 300 dots.
                cursorYDots300 = value * 300.0 / 720.0;
            } else if (family == '*' && group == 'p' && command == 'Y') {
                cursorYDots300 = value;
            } else if (family == '*' && group == 'r' && command == 'A') {
                started = true;
                // Converts the cursor into raster rows with the resolution known at this moment,
                // so that has to be set earlier in the job. At 600 dpi, 150 dots become row 300.
                rowY = cursorYDots300 * dpi / 300.0;
            } else if (family == '*' && group == 'b' && command == 'M') {
                compression = int(value);
            } else if (family == '*' && group == 'b' && command == 'Y') {
                // Moves down without storing rows, and what is skipped stays white.
                rowY += value;
            } else if (family == '*' && group == 'b' && command == 'W') {
                const std::size_t n = std::size_t(value);
                if (i + n > b.size()) {
                    error = "PCL raster row runs past the end";
                    return false;
                }
                std::string row;
                if (!UnpackRow(compression, b.substr(i, n), row, error)) return false;
                rows.emplace_back(rowY, row);
                rowY += 1;
                // Steps over the row's data, which is binary and could contain an escape byte that
                // would otherwise be read as a command.
                i += n;
            }
        }
    }
    // The width is still 0 when the job named no paper or one that is not in the table.
    if (widthMm <= 0 || rows.empty()) {
        error = "no PCL raster page (paper size or rows missing)";
        return false;
    }
    page.format = "PCL raster";
    page.dpi = dpi;
    // A4 at 600 dpi gives 210 / 25.4 * 600 = 4960.6, rounded to 4961 pixels.
    page.width = int(std::lround(widthMm / 25.4 * dpi));
    page.height = int(std::lround(heightMm / 25.4 * dpi));
    page.grey.assign(std::size_t(page.width) * page.height, 255);
    // Across, the rows start at the logical page's left edge, a quarter inch in.
    const int left = int(std::lround(0.25 * dpi));
    for (const auto &[y, row] : rows) {
        const long line = std::lround(y);
        // Rows that fall outside the paper are dropped, as are dots past its right edge below.
        if (line < 0 || line >= page.height) continue;
        for (std::size_t x = 0; x < row.size() * 8; ++x) {
            const long px = left + long(x);
            if (px >= page.width) break;
            if ((static_cast<unsigned char>(row[x / 8]) >> (7 - x % 8)) & 1)
                page.grey[std::size_t(line) * page.width + std::size_t(px)] = 0;
        }
    }
    return true;
}

}  // namespace

bool ReadPrintedPage(const std::string &path, PrintedPage &page, std::string &error) {
    std::string bytes;
    if (!ReadBytes(path, bytes) || bytes.empty()) {
        error = "cannot read " + path;
        return false;
    }
    // Clears what an earlier page left behind, because the readers do not set each field on every
    // path.
    page = PrintedPage{};
    if (bytes.compare(0, 4, "RaS2") == 0) return ReadPwg(bytes, page, error);
    const std::size_t ps = bytes.find("%!PS");
    // The marker may come after some printer job language, but it must stand within the first 4096
    // bytes to count.
    if (ps != std::string::npos && ps < 4096) return ReadPostScript(bytes, page, error);
    if (bytes.find("\x1b*r") != std::string::npos) return ReadPcl(bytes, page, error);
    error = path + " is neither PostScript, PWG raster nor PCL raster";
    return false;
}

// Averages the strip between the two positions row by row and returns the centre of each dark band
// in millimetres above the paper's bottom, topmost first. A black line counts when it covers more
// than half of the strip: 60 of 100 pixels average 102, below 127.5, while 40 of 100 average 153.
// The choice of strip therefore decides which lines are found. A strip with no width on the page
// gives an empty list.
std::vector<double> LineCentresMm(const PrintedPage &page, double xFromMm, double xToMm) {
    std::vector<double> centres;
    const int x0 = std::clamp(int(std::lround(xFromMm / 25.4 * page.dpi)), 0, page.width);
    const int x1 = std::clamp(int(std::lround(xToMm / 25.4 * page.dpi)), x0, page.width);
    if (x1 <= x0) return centres;
    std::vector<double> profile(std::size_t(page.height));
    for (int y = 0; y < page.height; ++y) {
        double sum = 0;
        for (int x = x0; x < x1; ++x) sum += page.grey[std::size_t(y) * page.width + std::size_t(x)];
        profile[std::size_t(y)] = sum / (x1 - x0);
    }
    constexpr double kHalf = 127.5;
    // Where the profile crosses the half level between two pixel centres.
    auto crossing = [&](int a, int b) {
        const double pa = profile[std::size_t(a)], pb = profile[std::size_t(b)];
        // Pixel centres lie at half positions. With 255 in row 9 and 0 in row 10 the result is 9.5
        // + 127.5 / 255 = 10.0, the border between the rows. The two values lie on different sides
        // of the half level, so the divisor is not zero.
        return a + 0.5 + (pa - kHalf) / (pa - pb) * (b - a);
    };
    for (int y = 1; y < page.height; ++y) {
        // A band starts where a light row is followed by a dark one, so darkness that begins in
        // row 0 is not taken for a line.
        if (!(profile[std::size_t(y)] < kHalf && profile[std::size_t(y - 1)] >= kHalf)) continue;
        int end = y;
        while (end + 1 < page.height && profile[std::size_t(end + 1)] < kHalf) ++end;
        // A band that runs to the last row has no lower edge to measure and is left out.
        if (end + 1 >= page.height) break;
        const double top = crossing(y - 1, y), bottom = crossing(end, end + 1);
        const double centrePx = (top + bottom) / 2;
        // Turns a position counted from the top into a height above the bottom: 600 rows above it
        // at 600 dpi are 25.4 mm.
        centres.push_back((page.height - centrePx) * 25.4 / page.dpi);
        // Row end + 1 is known to be light, so the loop's own step may pass it without missing the
        // start of a band.
        y = end + 1;
    }
    return centres;
}

// Fits a straight line through the graduations by least squares, which spreads the error of single
// lines over the whole ruler. The centres must come topmost first, as LineCentresMm returns them.
RulerFit FitRuler(const std::vector<double> &centres) {
    RulerFit fit;
    const int n = int(centres.size());
    fit.majors = n;
    // One point gives no slope, and the divisor below would be zero; the other results keep their
    // initial values.
    if (n < 2) return fit;
    // Graduation i (0 at the bottom) stands at a + b i.
    double si = 0, sy = 0, sii = 0, siy = 0;
    for (int i = 0; i < n; ++i) {
        // Reads the list from its end so that i = 0 is the lowest graduation.
        const double y = centres[std::size_t(n - 1 - i)];
        si += i;
        sy += y;
        sii += double(i) * i;
        siy += i * y;
    }
    // For centres 40, 30, 20 the sums are si = 3, sy = 90, sii = 5, siy = 110, so b = (330 - 270)
    // / (15 - 9) = 10 and a = (90 - 30) / 3 = 20.
    const double b = (n * siy - si * sy) / (n * sii - si * si);
    const double a = (sy - b * si) / n;
    // The length of ten steps between neighbouring graduations, taken from the slope and so
    // available with fewer than eleven lines.
    fit.spanMm = 10 * b;
    fit.zeroAboveBottomMm = a;
    // The largest distance of a line from the fit, which shows uneven spacing that the slope alone
    // would hide.
    for (int i = 0; i < n; ++i)
        fit.worstResidualMm = std::max(fit.worstResidualMm, std::abs(centres[std::size_t(n - 1 - i)] - (a + b * i)));
    return fit;
}

}  // namespace printtest
