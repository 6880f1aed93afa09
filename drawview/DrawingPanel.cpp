#include "drawview/DrawingPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QVBoxLayout>

#include "drawview/DrawingDocument.h"
#include "platform/MessageBox.h"

namespace drawview {

namespace {

const int kZoomChoices[] = {10, 25, 50, 75, 100, 150, 200, 400, 800, 1600, 3200};

void Tell(const QString &text, platform::MsgIcon icon = platform::MsgIcon::Warning) {
    platform::ShowMessage({"Tallimark", text.toStdString(), icon, platform::MsgButtons::Ok});
}

}  // namespace

DrawingPanel::DrawingPanel(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *bar = new QToolBar(this);
    layout->addWidget(bar);
    pageBox_ = new QComboBox(bar);
    pageBox_->setAccessibleName(tr("Page"));
    pageBox_->setToolTip(tr("Page (Page Up, Page Down)"));
    bar->addWidget(pageBox_);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setEditable(true);
    zoomBox_->setAccessibleName(tr("Zoom"));
    zoomBox_->setToolTip(tr("Zoom (wheel, + and -, Home for the whole page)"));
    for (int z : kZoomChoices) zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    zoomBox_->setMinimumContentsLength(7);
    bar->addWidget(zoomBox_);

    view_ = new DrawingView(this);
    layout->addWidget(view_, 1);
    scaleLabel_ = new QLabel(this);
    scaleLabel_->setAccessibleName(tr("Scale"));
    layout->addWidget(scaleLabel_);

    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DrawingPanel::FileChanged);
    connect(pageBox_, &QComboBox::activated, this, [this](int index) {
        view_->SetPage(index);
        view_->setFocus();
    });
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        view_->SetZoom(zoomBox_->itemData(index).toDouble());
        view_->setFocus();
    });
    connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, &DrawingPanel::ZoomTyped);
    connect(view_, &DrawingView::ZoomChanged, this, &DrawingPanel::ZoomShown);
    connect(view_, &DrawingView::PageChanged, this, &DrawingPanel::ShowPage);

    askPassword = [this](const QString &fileName, bool wrongBefore) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Password"),
                                                   (wrongBefore ? tr("That password does not open %1. Password:")
                                                                : tr("%1 is protected by a password. Password:"))
                                                       .arg(fileName),
                                                   QLineEdit::Password, QString(), &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    askDpi = [this](const QString &fileName) -> std::optional<double> {
        bool ok = false;
        const double dpi = QInputDialog::getDouble(
            this, tr("Resolution"),
            tr("This picture does not say its resolution: dots per inch?") + QLatin1Char('\n') + fileName, 300, kMinDpi,
            kMaxDpi, 2, &ok);
        if (!ok) return std::nullopt;
        return dpi;
    };
}

DrawingPanel::~DrawingPanel() {
    view_->SetDocument(nullptr);  // its tile thread ends before the document goes
}

QString DrawingPanel::Title() const {
    if (!document_) return tr("Drawing");
    return tr("%1 – page %2 of %3")
        .arg(QFileInfo(document_->Path()).fileName())
        .arg(view_->Page() + 1)
        .arg(document_->PageCount());
}

bool DrawingPanel::Open(const QString &path) {
    const QString fileName = QFileInfo(path).fileName();
    OpenRequest request{path, QString(), 0};
    OpenStatus status = OpenStatus::Ok;
    QString detail;
    std::unique_ptr<DrawingDocument> document = DrawingDocument::Open(request, status, &detail);
    // An encrypted PDF: ask until it opens or the user gives up.
    while (status == OpenStatus::NeedsPassword || status == OpenStatus::WrongPassword) {
        const std::optional<QString> password = askPassword(fileName, status == OpenStatus::WrongPassword);
        if (!password) return false;
        request.password = *password;
        document = DrawingDocument::Open(request, status, &detail);
    }
    if (status == OpenStatus::NoResolution) {
        const std::optional<double> dpi = askDpi(fileName);
        if (!dpi) return false;
        request.pictureDpi = *dpi;
        document = DrawingDocument::Open(request, status, &detail);
    }
    if (!document) {
        Tell(OpenStatusText(status, fileName, detail));
        return false;
    }
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    watcher_->addPath(document->Path());
    document_ = std::move(document);
    pageBox_->clear();
    for (int p = 1; p <= document_->PageCount(); ++p)
        pageBox_->addItem(tr("Page %1 of %2").arg(p).arg(document_->PageCount()));
    view_->SetDocument(document_, 0);
    ShowPage(view_->Page());
    view_->setFocus();
    return true;
}

void DrawingPanel::ShowPage(int page) {
    pageBox_->setCurrentIndex(page);
    ZoomShown(view_->Zoom());
    emit TitleChanged(Title());
}

void DrawingPanel::ZoomShown(double zoom) {
    zoomBox_->setEditText(QStringLiteral("%1 %").arg(zoom * 100, 0, 'f', zoom < 0.1 ? 1 : 0));
}

void DrawingPanel::ZoomTyped() {
    QString text = zoomBox_->currentText();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double percent = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && percent > 0) view_->SetZoom(percent / 100.0);
    ZoomShown(view_->Zoom());
    view_->setFocus();
}

void DrawingPanel::FileChanged(const QString &path) {
    if (QFileInfo::exists(path)) return;
    // The file stays open for reading: what is shown stays.
    Tell(tr("%1 was removed or renamed while open. What is shown stays until another drawing is opened.")
             .arg(QFileInfo(path).fileName()),
         platform::MsgIcon::Information);
}

}  // namespace drawview
