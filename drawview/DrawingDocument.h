// A drawing opened for viewing: the pages of a PDF (through QtPdf) or one
// picture (through Qt's image readers), each page upright and sized in points.
#pragma once

#include <QImage>
#include <QMutex>
#include <QSizeF>
#include <QString>

#include <memory>

class QPdfDocument;

namespace drawview {

enum class OpenStatus {
    Ok,
    Missing,        // no such file, or not readable
    NotADrawing,    // neither a PDF nor a picture Qt reads
    Damaged,        // a PDF the renderer cannot parse
    NeedsPassword,  // an encrypted PDF and no password given
    WrongPassword,  // an encrypted PDF and the password given is not its own
    TooLarge,       // a picture beyond the memory limit
    BadResolution,  // a picture given no resolution, or one beyond reason
};

struct OpenRequest {
    QString path;
    QString password;       // for encrypted PDFs
    double pictureDpi = 0;  // when given, a picture's resolution whatever it says
};

// The largest picture decoded whole for the screen: 4 bytes a pixel, 256 MB,
// so that the view stays within its memory bound whatever the file.
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

class DrawingDocument {
public:
    ~DrawingDocument();
    DrawingDocument(const DrawingDocument &) = delete;
    DrawingDocument &operator=(const DrawingDocument &) = delete;

    // Opens the file; on failure returns null and says why in status (and
    // detail, the picture's size or resolution where that is the reason).
    static std::unique_ptr<DrawingDocument> Open(const OpenRequest &request, OpenStatus &status,
                                                 QString *detail = nullptr);

    const QString &Path() const { return path_; }
    bool IsPdf() const { return pdf_ != nullptr; }
    int PageCount() const { return pageCount_; }
    // The page as shown (rotation applied), in PDF points (1/72 in).
    QSizeF PageSizePoints(int page) const;
    // The resolution a picture was read at (dots per inch); 0 for a PDF.
    double PictureDpi() const { return dpi_; }

    // Renders the part clip of the page drawn at scaledPage pixels, white
    // behind. Safe from any thread; calls are serialised.
    QImage Render(int page, QSize scaledPage, QRect clip) const;

private:
    DrawingDocument() = default;
    QString path_;
    int pageCount_ = 0;
    std::unique_ptr<QPdfDocument> pdf_;
    QImage picture_;
    double dpi_ = 0;
    mutable QMutex mutex_;
};

// A user-facing sentence for a failed open.
QString OpenStatusText(OpenStatus status, const QString &fileName, const QString &detail);

}  // namespace drawview
