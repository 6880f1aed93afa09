#include "help/Manual.h"

#include "common/FitScreen.h"
#include "common/FormFont.h"
#include "help/HelpResources.h"
#include "ui_Manual.h"

#include <QPixmap>
#include <QShowEvent>
#include <utility>

TfrmManual *frmManual = nullptr;

namespace {
constexpr QSize kDesigned(812, 821);
}

void TfrmManual::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) common::PlaceOnScreen(this, kDesigned);
    QDialog::showEvent(event);
}

TfrmManual::TfrmManual(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmManual) {
    InitHelpResources();
    ui->setupUi(this);
    // Designer fonts are in points; the form's fonts are given in pixels.
    setFont(common::FormFont(14));
    for (QLabel *heading : {ui->Label9, ui->Label6, ui->Label7}) heading->setFont(common::FormFont(15, true));
    for (QLabel *text : {ui->Label11, ui->Label8}) common::FitHeight(text);
    // The pictures show the windows in the language of the catalog, which
    // names it (its folder under :/help); the English ones are the form's.
    // Screens at more than the designed scale get the pictures drawn at twice
    // their size (name@2x.png), not the small ones enlarged.
    const QString language = tr("en", "two-letter code of this catalog's language");
    const QString folder = language != QLatin1String("en") ? language + QLatin1Char('/') : QString();
    const bool sharp = devicePixelRatioF() > 1;
    for (const auto &[label, name] : {std::pair{ui->Image1, "ManualEntry"}, {ui->Image2, "ManualToolbar"}}) {
        for (const char *size : {sharp ? "@2x" : "", ""}) {
            QPixmap picture(QStringLiteral(":/help/%1%2%3.png").arg(folder, QLatin1String(name), QLatin1String(size)));
            if (picture.isNull()) continue;
            picture.setDevicePixelRatio(*size ? 2 : 1);
            label->setPixmap(picture);
            break;
        }
    }
    // The four sections scroll when the screen is too small; Ok stays in view.
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page"));
    for (QWidget *panel : {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4}) {
        const QRect place = panel->geometry();
        panel->setParent(page);
        panel->setGeometry(place);
    }
    common::ScrollWhenTooLarge(this, kDesigned, page, ui->Panel_Bot);
    connect(ui->Ok, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmManual::~TfrmManual() { delete ui; }
