/*
 * Turns a file into a Drawing with pages measured in points. OpenDrawing sorts the file by its
 * first bytes, then OpenPdf reads the page boxes through QPDF, or OpenImage makes a single page
 * from a picture's pixels and resolution. Failures come back as an OpenResult with an error and a
 * sentence for the user. A picture without a stated resolution still returns its pixel size, and
 * can be opened again with options.dpi set.
 */
#include "drawing/Drawing.h"

#include <QFile>
#include <QImageReader>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "drawing/PdfObjects.h"

namespace drawing {

namespace {

// A page box this many inches a side is no drawing (A0 is 47 inches high).
constexpr double kLargestPageInches = 200;

// "plans/house.pdf" gives "house.pdf"; a path without a slash is returned whole.
std::string FileName(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// why must read on after the quoted file name, as in "house.pdf" is locked. The drawing in the
// result carries nothing but the path.
OpenResult Failed(OpenError error, const std::string &path, const std::string &why) {
    OpenResult r;
    r.error = error;
    r.message = "\"" + FileName(path) + "\" " + why;
    r.drawing.path = path;
    return r;
}

// What the file starts with: "%PDF-" within its first kilobyte (as readers allow), or not.
enum class Start { Unreadable, Pdf, Other };
// reason is set only together with Unreadable.
Start StartOf(const std::string &path, std::string &reason) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        reason = std::strerror(errno);
        return Start::Unreadable;
    }
    // stat follows links, so a link to a regular file passes. Folders, devices and pipes stop
    // here, before an open that could block on a pipe.
    if (!S_ISREG(st.st_mode)) {
        reason = "not a file";
        return Start::Unreadable;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::strerror(errno);
        return Start::Unreadable;
    }
    char head[1024] = {};
    in.read(head, sizeof head);
    // A file shorter than the buffer sets the fail and end flags but not bad, so it goes on with
    // the bytes that gcount counts.
    if (in.bad()) {
        reason = std::strerror(errno);
        return Start::Unreadable;
    }
    // Built with its length, because the head of a binary file may hold zero bytes that would end
    // a C string early.
    const std::string text(head, static_cast<std::size_t>(in.gcount()));
    return text.find("%PDF-") != std::string::npos ? Start::Pdf : Start::Other;
}

OpenResult OpenPdf(const std::string &path, const OpenOptions &options) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    try {
        pdf.processFile(path.c_str(), options.password.empty() ? nullptr : options.password.c_str());
    } catch (const QPDFExc &e) {
        // QPDF reports a missing and a wrong password with the same code; whether the caller gave
        // one tells them apart.
        if (e.getErrorCode() == qpdf_e_password)
            return options.password.empty()
                       ? Failed(OpenError::NeedsPassword, path, "is locked: it needs a password")
                       : Failed(OpenError::WrongPassword, path, "does not open with this password");
        if (e.getErrorCode() == qpdf_e_system) return Failed(OpenError::Unreadable, path, "cannot be read");
        return Failed(OpenError::Damaged, path, "is a damaged PDF that cannot be read");
    } catch (const std::exception &) {
        return Failed(OpenError::Damaged, path, "is a damaged PDF that cannot be read");
    }
    OpenResult result;
    result.drawing.path = path;
    result.drawing.kind = FileKind::Pdf;
    try {
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            const std::optional<PageBox> box = BoxOfPage(page);
            // One unreadable page refuses the whole file: leaving it out would shift the numbers
            // of the pages after it.
            if (!box) return Failed(OpenError::Damaged, path, "has a page without a readable size");
            // The longer side decides, with the page's own unit counted in: 792 points are 11
            // inches at a userUnit of 1, and 110 at 10.
            const double inches = std::fmax(box->x1 - box->x0, box->y1 - box->y0) * box->userUnit / kPointsPerInch;
            if (inches > kLargestPageInches)
                return Failed(OpenError::TooLarge, path, "has a page larger than 200 inches a side");
            DrawingPage drawingPage;
            drawingPage.box = *box;
            drawingPage.viewports = ViewportsOfPage(page, *box);
            result.drawing.pages.push_back(std::move(drawingPage));
        }
    } catch (const std::exception &) {
        return Failed(OpenError::Damaged, path, "is a damaged PDF whose pages cannot be read");
    }
    if (result.drawing.pages.empty()) return Failed(OpenError::NoPages, path, "is a PDF without pages");
    return result;
}

// ---- Pictures ----

std::uint32_t BigEndian32(const unsigned char *p) {
    // Each byte is widened before its shift, so a high first byte cannot run into an int's sign.
    // 00 00 0B 13 gives 2835.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The resolution a PNG's pHYs chunk or a JPEG's JFIF header states, read
// from the file's head without decoding the picture; none when it says none
// (or states only an aspect ratio).
std::optional<std::pair<double, double>> HeaderDpi(const QByteArray &bytes) {
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const std::size_t n = static_cast<std::size_t>(bytes.size());
    if (n > 8 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0) {
        std::size_t at = 8;
        // A chunk is a four-byte length, a four-byte type, the data and a four-byte checksum; at
        // stands on the length.
        while (at + 8 <= n) {
            const std::uint32_t length = BigEndian32(b + at);
            // The data starts at at + 8: four bytes across, four bytes down, then the unit at at +
            // 16, which is why 17 bytes must be there.
            if (std::memcmp(b + at + 4, "pHYs", 4) == 0 && length == 9 && at + 17 <= n) {
                if (b[at + 16] != 1) return std::nullopt;  // unit unknown: an aspect ratio only
                const double x = BigEndian32(b + at + 8), y = BigEndian32(b + at + 12);
                // Dots per metre into dots per inch: 2835 gives about 72.
                return std::pair{x * 0.0254, y * 0.0254};
            }
            if (std::memcmp(b + at + 4, "IDAT", 4) == 0) return std::nullopt;  // pHYs comes before the data
            // Such a chunk ends beyond the bytes at hand. Leaving here also keeps the 32-bit sum
            // 12 + length below from wrapping round.
            if (length > n) return std::nullopt;
            at += 12 + length;
        }
        return std::nullopt;
    }
    // Only a JFIF segment right behind the start marker is read; n > 18 covers the highest index
    // used, 17.
    if (n > 18 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF && b[3] == 0xE0 && std::memcmp(b + 6, "JFIF", 5) == 0) {
        const int unit = b[13];
        const double x = (b[14] << 8) | b[15], y = (b[16] << 8) | b[17];
        if (unit == 1) return std::pair{x, y};
        // Dots per centimetre: 118 gives about 300 dots per inch.
        if (unit == 2) return std::pair{x * 2.54, y * 2.54};
        return std::nullopt;
    }
    return std::nullopt;
}

OpenResult OpenImage(const std::string &path, const OpenOptions &options) {
    QImageReader reader(QFile::decodeName(path.c_str()));
    // The content chooses the format, so a picture with the wrong suffix still opens.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return Failed(OpenError::NotADrawing, path, "is neither a PDF nor a picture (PNG, JPEG, TIFF)");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return Failed(OpenError::Damaged, path, "is a picture without a size");
    OpenResult result;
    Drawing &d = result.drawing;
    d.path = path;
    d.kind = FileKind::Image;
    d.pixelWidth = size.width();
    d.pixelHeight = size.height();
    // Multiplied in 64 bits, since 50000 x 50000 already overflows an int, and tested before
    // anything below decodes the picture.
    if (std::int64_t{size.width()} * size.height() > kMaxImagePixels)
        return Failed(OpenError::TooLarge, path,
                      "is too large a picture (" + std::to_string(size.width()) + " x " +
                          std::to_string(size.height()) + " pixels; at most " +
                          std::to_string(kMaxImagePixels / 1000000) + " million)");

    std::optional<std::pair<double, double>> dpi;
    // The caller's resolution goes before the file's and serves for both directions.
    if (options.dpi) {
        dpi = std::pair{*options.dpi, *options.dpi};
    } else {
        QFile file(QFile::decodeName(path.c_str()));
        if (file.open(QIODevice::ReadOnly)) dpi = HeaderDpi(file.read(1 << 16));
        // For PNG and JPEG the header has had its say, so they are not decoded for it.
        if (!dpi && reader.format() != "png" && reader.format() != "jpeg") {
            // Other formats (TIFF) say it in tags that Qt reads while decoding.
            const QImage image = reader.read();
            if (image.isNull()) return Failed(OpenError::Damaged, path, "is a damaged picture");
            // A picture that states nothing gets the screen's default, which is no statement.
            const QImage unstated(1, 1, QImage::Format_Mono);
            if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0 &&
                !(image.dotsPerMeterX() == unstated.dotsPerMeterX() &&
                  image.dotsPerMeterY() == unstated.dotsPerMeterY()))
                dpi = std::pair{image.dotsPerMeterX() * 0.0254, image.dotsPerMeterY() * 0.0254};
        }
    }
    if (!dpi) {
        // Not made with Failed, so that the kind and pixel size stay in the result; pages is still
        // empty.
        result.error = OpenError::NoResolution;
        result.message = "\"" + FileName(path) + "\" does not say its resolution";
        return result;
    }
    for (double v : {dpi->first, dpi->second}) {
        // Written as a negation so that a value that is not a number counts as out of range too.
        if (!(v >= kMinDpi && v <= kMaxDpi)) {
            OpenResult bad = Failed(OpenError::BadResolution, path,
                                    "states an impossible resolution (" + std::to_string(static_cast<long long>(v)) +
                                        " dots per inch; " + std::to_string(static_cast<int>(kMinDpi)) + " to " +
                                        std::to_string(static_cast<int>(kMaxDpi)) + " are taken)");
            // Failed keeps only the path; this gives the caller the kind and pixel size back.
            bad.drawing = d;
            return bad;
        }
    }
    d.dpiX = dpi->first;
    d.dpiY = dpi->second;
    DrawingPage page;
    // Each side uses its own resolution, so 2040 x 980 pixels at 204 x 98 dots per inch make a
    // square of 10 inches.
    page.box = {0, 0, size.width() / d.dpiX * kPointsPerInch, size.height() / d.dpiY * kPointsPerInch, 0, 1.0};
    d.pages.push_back(page);
    return result;
}

}  // namespace

// Pages count from 1: of three pages, 1 is pages[0], while 0 and 4 give null. The pointer leads
// into pages and holds only while that vector is unchanged.
const DrawingPage *Drawing::Page(int page) const {
    if (page < 1 || page > PageCount()) return nullptr;
    return &pages[static_cast<std::size_t>(page - 1)];
}

OpenResult OpenDrawing(const std::string &path, const OpenOptions &options) {
    std::string reason;
    switch (StartOf(path, reason)) {
    case Start::Unreadable: return Failed(OpenError::Unreadable, path, "cannot be opened (" + reason + ")");
    // A file with the PDF mark stays with this reader; if it is damaged, it is not tried as a
    // picture.
    case Start::Pdf: return OpenPdf(path, options);
    case Start::Other: break;
    }
    return OpenImage(path, options);
}

}  // namespace drawing
