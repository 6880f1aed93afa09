/*
 * Opens a file as a PDF, when its first bytes say so, or else as a single picture, and paints
 * parts of its pages into images. A successful Open leaves path_, pageCount_ and either pdf_, or
 * picture_ with dpi_, filled in; the methods here do not change them later. Page sizes and
 * rendering then branch on pdf_, under mutex_. A failed Open gives null and a status, which
 * OpenStatusText turns into a sentence for the user.
 */
#include "drawview/DrawingDocument.h"

#include "drawing/Drawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace drawview {

namespace {

bool LooksLikePdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A PDF header may follow some bytes of junk; readers look in the first kilobyte.
    return file.read(1024).contains("%PDF-");
}

}  // namespace

// Defined here, where QPdfDocument is a complete type; the header merely forward-declares it, and
// the unique_ptr needs the full class to delete it.
DrawingDocument::~DrawingDocument() = default;

std::unique_ptr<DrawingDocument> DrawingDocument::Open(const OpenRequest &request, OpenStatus &status,
                                                       QString *detail) {
    const QFileInfo info(request.path);
    if (!info.isFile() || !info.isReadable()) {
        status = OpenStatus::Missing;
        return nullptr;
    }
    std::unique_ptr<DrawingDocument> doc(new DrawingDocument);
    doc->path_ = info.absoluteFilePath();
    if (LooksLikePdf(request.path)) {
        doc->pdf_ = std::make_unique<QPdfDocument>();
        if (!request.password.isEmpty()) doc->pdf_->setPassword(request.password);
        const QPdfDocument::Error error = doc->pdf_->load(request.path);
        if (error == QPdfDocument::Error::IncorrectPassword) {
            // QtPdf reports one error for both cases, so whether the request held a password
            // decides between them.
            status = request.password.isEmpty() ? OpenStatus::NeedsPassword : OpenStatus::WrongPassword;
            return nullptr;
        }
        if (error != QPdfDocument::Error::None || doc->pdf_->pageCount() < 1) {
            status = OpenStatus::Damaged;
            return nullptr;
        }
        doc->pageCount_ = doc->pdf_->pageCount();
        status = OpenStatus::Ok;
        return doc;
    }

    QImageReader reader(request.path);
    reader.setAutoTransform(true);  // a photo's orientation tag, as viewers show it
    const QByteArray format = reader.format();
    if (format.isEmpty() || !reader.canRead()) {
        status = OpenStatus::NotADrawing;
        return nullptr;
    }
    const QSize size = reader.size();
    // Checked from the header before anything is decoded, in 64 bits because the product may not
    // fit an int: 65536 x 65536 is 2^32. A size of 8192 x 8192 is exactly the limit and passes.
    // Formats that give no size beforehand are caught by the same test after reading.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels) {
        status = OpenStatus::TooLarge;
        if (detail) *detail = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        return nullptr;
    }
    // Qt takes this limit in megabytes: 67108864 pixels * 4 bytes / 1048576 = 256.
    reader.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull()) {
        status = reader.error() == QImageReader::UnsupportedFormatError ? OpenStatus::NotADrawing : OpenStatus::Damaged;
        return nullptr;
    }
    if (qint64(image.width()) * image.height() > kMaxPicturePixels) {
        status = OpenStatus::TooLarge;
        if (detail) *detail = QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
        return nullptr;
    }
    // The resolution is the drawing's reading of the file (drawing::OpenDrawing),
    // or the user's answer where the file says none.
    const double dpi = request.pictureDpi;
    // Written as a negation so that NaN, which fails both comparisons, is refused as well. dpi_ is
    // a divisor in PageSizePoints.
    if (!(dpi >= drawing::kMinDpi && dpi <= drawing::kMaxDpi)) {
        status = OpenStatus::BadResolution;
        if (detail) *detail = QString::number(dpi, 'g', 6);
        return nullptr;
    }
    doc->dpi_ = dpi;
    doc->picture_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    doc->pageCount_ = 1;
    status = OpenStatus::Ok;
    return doc;
}

QSizeF DrawingDocument::PageSizePoints(int page) const {
    if (page < 0 || page >= pageCount_) return {};
    QMutexLocker lock(&mutex_);
    if (pdf_) return pdf_->pagePointSize(page);
    // Pixels to points: 3000 pixels at 300 dots per inch are 10 inches, or 720 points.
    return QSizeF(picture_.width() * 72.0 / dpi_, picture_.height() * 72.0 / dpi_);
}

// Pages count from 0, and clip is in pixels of the page scaled to scaledPage. A page out of range
// or an empty size gives a null image.
QImage DrawingDocument::Render(int page, QSize scaledPage, QRect clip) const {
    if (page < 0 || page >= pageCount_ || clip.isEmpty() || scaledPage.isEmpty()) return {};
    QImage tile(clip.size(), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::white);
    QMutexLocker lock(&mutex_);
    if (pdf_) {
        QPdfDocumentRenderOptions options;
        options.setScaledSize(scaledPage);
        options.setScaledClipRect(clip);
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
        const QImage rendered = pdf_->render(page, clip.size(), options);
        QPainter painter(&tile);
        painter.drawImage(0, 0, rendered);
        return tile;
    }
    // The picture's part under the clip, scaled to the clip's size.
    const double sx = double(picture_.width()) / scaledPage.width();
    const double sy = double(picture_.height()) / scaledPage.height();
    // A picture 4000 pixels wide shown at 1000 has sx = 4, so a clip at x = 100, 256 wide, reads
    // 1024 picture pixels from x = 400.
    const QRectF source(clip.x() * sx, clip.y() * sy, clip.width() * sx, clip.height() * sy);
    QPainter painter(&tile);
    // Smoothing is on when the picture is shrunk; enlarged, its pixels keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sx > 1.0);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(clip.size())), picture_, source);
    return tile;
}

QString OpenStatusText(OpenStatus status, const QString &fileName, const QString &detail) {
    switch (status) {
    case OpenStatus::Ok: return {};
    case OpenStatus::Missing:
        return QCoreApplication::translate("drawview::Open",
                                           "%1 cannot be opened: there is no such file, or it cannot be read.")
            .arg(fileName);
    case OpenStatus::NotADrawing:
        return QCoreApplication::translate(
                   "drawview::Open",
                   "%1 is not a drawing Tallimark can open: it takes PDF files and PNG, JPEG and TIFF pictures.")
            .arg(fileName);
    case OpenStatus::Damaged:
        return QCoreApplication::translate("drawview::Open", "%1 is damaged: it cannot be read as a PDF or a picture.")
            .arg(fileName);
    case OpenStatus::NeedsPassword:
        return QCoreApplication::translate("drawview::Open", "%1 is protected by a password.").arg(fileName);
    case OpenStatus::WrongPassword:
        return QCoreApplication::translate("drawview::Open", "The password is not the one of %1.").arg(fileName);
    case OpenStatus::TooLarge:
        return QCoreApplication::translate(
                   "drawview::Open",
                   "%1 is too large a picture (%2 pixels); Tallimark opens pictures of up to %3 million pixels.")
            .arg(fileName, detail)
            .arg(kMaxPicturePixels / (1024 * 1024));
        return QCoreApplication::translate("drawview::Open", "%1 does not say its resolution.").arg(fileName);
    case OpenStatus::BadResolution:
        // The two-argument arg fills both places in one pass, so a "%2" within the file name is
        // left as it is.
        return QCoreApplication::translate("drawview::Open",
                                           "%1 gives a resolution of %2 dots per inch, which cannot be right.")
            .arg(fileName, detail);
    }
    return {};
}

}  // namespace drawview
