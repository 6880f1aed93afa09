/*
 * Writes a copy of a PDF that carries scales as viewport dictionaries and measurements as
 * annotations. SaveScalesIntoCopy refuses a target that is the source itself, edits the parsed
 * document in memory and has the finished PDF written to a byte string. Only then does WriteBeside
 * touch the disk, so a document that fails to parse or build leaves an existing target as it was.
 * Errors end up as one line in the SaveResult, whose ok is set at the very end.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "drawing/Drawing.h"
#include "drawing/PdfObjects.h"

namespace drawing {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// At most six decimals with trailing zeros dropped, so 72.5 is written as 72.5 and not 72.500000.
QPDFObjectHandle Real(double v) { return QPDFObjectHandle::newReal(v, 6, true); }

// Sorts the corners, so callers may pass either pair of opposite ones: (10, 50, 4, 20) becomes [4
// 20 10 50].
QPDFObjectHandle Rect(double x0, double y0, double x1, double y1) {
    QPDFObjectHandle a = QPDFObjectHandle::newArray();
    for (double v : {std::fmin(x0, x1), std::fmin(y0, y1), std::fmax(x0, x1), std::fmax(y0, y1)}) a.appendItem(Real(v));
    return a;
}

QPDFObjectHandle Viewport(const PageBox &box, const RectMm &shown, const DrawingScale &scale, const std::string &name,
                          settings::CaptionWording wording) {
    // Opposite corners are enough, but on a turned page the shown bottom left need not be the
    // lower left in user space. Rect puts them in order.
    const PointPt a = UserFromShown(box, {shown.left, shown.bottom}), b = UserFromShown(box, {shown.right, shown.top});
    QPDFObjectHandle vp = QPDFObjectHandle::newDictionary();
    vp.replaceKey("/Type", QPDFObjectHandle::newName("/Viewport"));
    vp.replaceKey("/BBox", Rect(a.x, a.y, b.x, b.y));
    vp.replaceKey("/Name", QPDFObjectHandle::newUnicodeString(name));
    vp.replaceKey("/Measure", MeasureDictionary(scale, box.userUnit, wording));
    return vp;
}

QPDFObjectHandle Annotation(QPDF &pdf, QPDFObjectHandle page, const PageBox &box, const Measurement &m,
                            settings::CaptionWording wording) {
    QPDFObjectHandle points = QPDFObjectHandle::newArray();
    // The box starts inside out, so the first point sets all four sides. With no points it would
    // stay infinite; the caller passes at least two.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const PointMm &p : m.points) {
        const PointPt u = UserFromShown(box, p);
        points.appendItem(Real(u.x));
        points.appendItem(Real(u.y));
        x0 = std::fmin(x0, u.x), y0 = std::fmin(y0, u.y), x1 = std::fmax(x1, u.x), y1 = std::fmax(y1, u.y);
    }
    const bool area = m.kind == MeasureKind::Area;
    // An area stays a polygon even with two points; only a length with exactly two becomes a line.
    const bool line = !area && m.points.size() == 2;
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    a.replaceKey("/Subtype", QPDFObjectHandle::newName(area ? "/Polygon" : line ? "/Line" : "/PolyLine"));
    a.replaceKey("/IT", QPDFObjectHandle::newName(area   ? "/PolygonDimension"
                                                  : line ? "/LineDimension"
                                                         : "/PolyLineDimension"));
    // /L holds exactly the four numbers of two end points, while /Vertices takes a list of any
    // length.
    a.replaceKey(line ? "/L" : "/Vertices", points);
    // The margin leaves room for the stroke and keeps a level or upright line from getting a
    // rectangle without height or width.
    a.replaceKey("/Rect", Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2));
    a.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(FormatMeasured(m.measured, m.kind, wording)));
    a.replaceKey("/Measure", MeasureDictionary(m.measured.scale, box.userUnit, wording));
    a.replaceKey("/C", QPDFObjectHandle::parse("[1 0 0]"));
    a.replaceKey("/BS", QPDFObjectHandle::parse("<< /W 1 >>"));
    a.replaceKey("/F", QPDFObjectHandle::newInteger(4));  // printed
    a.replaceKey("/P", page);
    return pdf.makeIndirectObject(a);
}

// The bytes into path: beside it and renamed over it when complete, a
// symbolic link written through to its file; the file's mode kept.
bool WriteBeside(const std::string &target, const std::string &bytes, std::string &error) {
    std::string path = target;
    char resolved[PATH_MAX];
    struct stat st {};
    // stat follows symbolic links, so both the type check and the mode kept later concern the file
    // behind a link.
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // The rename at the end would put a plain file in place of a device or pipe, so those are
    // refused before anything is created.
    if (exists && !S_ISREG(st.st_mode)) {
        error = "cannot write \"" + target + "\": it is not a regular file";
        return false;
    }
    // Renaming over the link would replace the link itself. With the resolved path the temporary
    // file also lands in the real file's directory, and so on the same file system, which rename
    // requires.
    if (exists && ::realpath(target.c_str(), resolved)) path = resolved;
    std::string temp = path + ".XXXXXX";
    // mkstemp replaces the X's in place, so temp holds the real name for the later rename or
    // unlink.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write \"" + target + "\": " + Reason(errno);
        return false;
    }
    // mkstemp creates the file readable by its owner only, so the wanted mode is worked out here
    // and set once the bytes are written.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::size_t done = 0;
    int failure = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A short write just advances done and the loop goes on. A write of nothing counts as an
        // I/O error, since retrying it could loop forever.
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // From here failure keeps the first error: each later step is skipped once it is set, except
    // close, which must run to release the descriptor.
    if (!failure && ::fchmod(fd, mode) != 0) failure = errno;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!failure && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        error = "cannot write \"" + target + "\": " + Reason(failure);
        return false;
    }
    return true;
}

}  // namespace

SaveResult SaveScalesIntoCopy(const std::string &source, const std::string &target, const CopyContents &contents,
                              const std::string &password) {
    SaveResult result;
    struct stat from {
    }, to{};
    if (::stat(source.c_str(), &from) != 0) {
        result.error = "cannot read \"" + source + "\": " + Reason(errno);
        return result;
    }
    // Comparing device and inode also catches hard links, symbolic links and other spellings of
    // the same path. A target that does not exist yet fails the stat and passes.
    if (::stat(target.c_str(), &to) == 0 && from.st_dev == to.st_dev && from.st_ino == to.st_ino) {
        result.error = "the copy cannot be written over the drawing itself (\"" + target + "\"): choose another name";
        return result;
    }
    std::string bytes;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(source.c_str(), password.empty() ? nullptr : password.c_str());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        // Page numbers count from 1; one out of range gives null. The pointers lead into pages,
        // which must not be resized while they are in use.
        auto pageAt = [&](int page) -> QPDFPageObjectHelper * {
            return page >= 1 && page <= static_cast<int>(pages.size()) ? &pages[static_cast<std::size_t>(page - 1)]
                                                                       : nullptr;
        };
        for (const auto &[number, scales] : contents.scales) {
            QPDFPageObjectHelper *page = pageAt(number);
            const std::optional<PageBox> box = page ? BoxOfPage(*page) : std::nullopt;
            // A scale for a page that cannot be found ends the whole save, whereas a measurement
            // on such a page is skipped below.
            if (!box) {
                result.error = "page " + std::to_string(number) + " is not in \"" + source + "\"";
                return result;
            }
            // The new array replaces the page's /VP as a whole, so viewports of the source that
            // are not in contents are gone from the copy. The page's scale goes first because,
            // where viewports overlap, the last one counts, the order ScaleAt follows too.
            QPDFObjectHandle vp = QPDFObjectHandle::newArray();
            if (scales.page)
                vp.appendItem(Viewport(*box, {0, 0, box->ShownWidthMm(), box->ShownHeightMm()}, *scales.page, "Page",
                                       contents.wording));
            for (const ScaleArea &area : scales.areas)
                vp.appendItem(Viewport(*box, area.rect, area.scale, area.name.empty() ? "Scale area" : area.name,
                                       contents.wording));
            page->getObjectHandle().replaceKey("/VP", vp);
        }
        for (const Measurement &m : contents.measurements) {
            QPDFPageObjectHelper *page = pageAt(m.page);
            const std::optional<PageBox> box = page ? BoxOfPage(*page) : std::nullopt;
            if (!box || m.points.size() < 2) continue;
            QPDFObjectHandle dict = page->getObjectHandle();
            QPDFObjectHandle annots = dict.getKey("/Annots");
            // A shallow copy: an /Annots array shared with another page stays that page's.
            QPDFObjectHandle list = annots.isArray() ? annots.shallowCopy() : QPDFObjectHandle::newArray();
            list.appendItem(Annotation(pdf, dict, *box, m, contents.wording));
            dict.replaceKey("/Annots", list);
        }
        // The writer fills in /Size only where the trailer has one, and a
        // repaired file's may have none.
        if (!pdf.getTrailer().hasKey("/Size")) pdf.getTrailer().replaceKey("/Size", QPDFObjectHandle::newInteger(0));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The copy is written unencrypted, even when the source needed a password to open.
        writer.setPreserveEncryption(false);
        writer.write();
        const auto buffer = writer.getBufferSharedPointer();
        bytes.assign(reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
    } catch (const QPDFExc &e) {
        // QPDFExc derives from std::exception, so it must be caught first for a missing password
        // to get its own message.
        result.error = e.getErrorCode() == qpdf_e_password ? "\"" + source + "\" is locked: it needs its password"
                                                           : "\"" + source + "\" cannot be read as a PDF";
        return result;
    } catch (const std::exception &) {
        result.error = "\"" + source + "\" cannot be read as a PDF";
        return result;
    }
    if (!WriteBeside(target, bytes, result.error)) return result;
    result.ok = true;
    return result;
}

}  // namespace drawing
