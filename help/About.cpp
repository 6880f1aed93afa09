/*
 * Builds the program's information dialog and opens its links in the desktop's browser or mail
 * program. The constructor loads the form, fills in the fixed texts, wires the links and lets
 * FlowTexts move rows that would overlap. The remaining texts and the two address fields are set
 * in FormShow, which showEvent runs when the program shows the window. The click handlers hand an
 * address to the platform's opener and report a failure in a message box.
 */
#include "help/About.h"

#include "common/FitScreen.h"
#include "common/FormFont.h"
#include "common/ProductInfo.h"
#include "help/HelpResources.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "ui_About.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <initializer_list>

TAboutBox *AboutBox = nullptr;

namespace {

// Takes a bare host name, because the addresses are also shown as they are in the labels; the
// scheme is added only here.
void OpenWebAddress(const std::string &host) {
    if (!platform::ShellOpen("http://" + host))
        platform::ShowMessage({TAboutBox::tr("Tallimark Error").toStdString(),
                               TAboutBox::tr("Tallimark could not open web browser").toStdString(),
                               platform::MsgIcon::Error, platform::MsgButtons::Ok});
}

// The program's icon as the application carries it; our own drawing when the
// application has none.
QPixmap ProgramIconPixmap() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QIcon(QStringLiteral(":/help/ProgramIcon.svg"));
    return icon.pixmap(QSize(40, 40));
}

}  // namespace

TAboutBox::TAboutBox(QWidget *parent, const std::string &versionText) : QDialog(parent), ui(new Ui::TAboutBox) {
    // Comes first because the fallback in ProgramIconPixmap reads its drawing from these
    // resources.
    InitHelpResources();
    ui->setupUi(this);
    // A dialog border with a title but no title-bar buttons: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(common::FormFont(14));
    // The labels inherit this black text colour, while the link labels keep the blue they set in
    // their own palettes.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    setFixedSize(329, 354);

    ui->ProgramIcon->setPixmap(ProgramIconPixmap());
    ui->Version->setText(QString::fromStdString(versionText));
    // These two texts are looked up under the context "common"; tr() would search under this
    // class's name instead.
    ui->Copyright->setText(QCoreApplication::translate("common", common::kCopyright));
    ui->Comments->setText(QCoreApplication::translate("common", common::kRightsNotice));
    ui->WebSiteTallimark->setText(QString::fromUtf8(common::kProductWebHost));
    ui->WebSiteTegulor->setText(QString::fromUtf8(common::kSiblingWebHost));
    ui->OKButton->setFocus();
    // Tab from OK goes through the links in reading order and back to OK.
    QWidget::setTabOrder(ui->OKButton, ui->EMail);
    QWidget::setTabOrder(ui->EMail, ui->WebSite);
    QWidget::setTabOrder(ui->WebSite, ui->WebSiteTallimark);
    QWidget::setTabOrder(ui->WebSiteTallimark, ui->WebSiteTegulor);
    FlowTexts();

    connect(ui->WebSite, &TLinkLabel::clicked, this, &TAboutBox::WebSiteClick);
    connect(ui->WebSiteTallimark, &TLinkLabel::clicked, this, &TAboutBox::WebSiteTallimarkClick);
    connect(ui->WebSiteTegulor, &TLinkLabel::clicked, this, &TAboutBox::WebSiteTegulorClick);
    connect(ui->EMail, &TLinkLabel::clicked, this, &TAboutBox::EMailClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Texts longer than their places push the rows below them down rather than
// run into them; texts that fit keep the form's places.
void TAboutBox::FlowTexts() {
    ui->Copyright->setWordWrap(true);
    common::FitHeight(ui->Copyright);
    common::FitHeight(ui->Comments);
    const std::initializer_list<std::initializer_list<QWidget *>> rows = {
        {ui->Copyright},           {ui->Comments},         {ui->Label4, ui->EMail},
        {ui->Label5, ui->WebSite}, {ui->WebSiteTallimark}, {ui->WebSiteTegulor}};
    // The rows must be listed from top to bottom: shift adds up all the overlap so far, and bottom
    // is where the previous row ends after its move. If one row ends at 140 and the next was
    // designed at 130, shift becomes 10 and that row moves to 140. A later row designed at 160
    // then goes to 170, so the form's gaps are kept below the overlap.
    int shift = 0;
    int bottom = 0;
    for (const auto &row : rows) {
        // The first widget's top stands for the whole row, and its neighbours move by the same
        // amount, which keeps them aligned.
        const int top = (*row.begin())->y() + shift;
        if (bottom > top) shift += bottom - top;
        for (QWidget *w : row) {
            w->move(w->x(), w->y() + shift);
            // QRect::bottom() is the last row of pixels inside the widget, so one more gives the
            // first free position.
            bottom = std::max(bottom, w->geometry().bottom() + 1);
        }
    }
}

// Frees only the structure of pointers; the widgets are children of the dialog and are destroyed
// with it.
TAboutBox::~TAboutBox() { delete ui; }

void TAboutBox::showEvent(QShowEvent *event) {
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must not move the box or its focus.
    if (!event->spontaneous()) {
        FormShow();
        common::PlaceOnScreen(this, size());
        ui->OKButton->setFocus();
    }
    QDialog::showEvent(event);
}

// WebSiteClick and EMailClick use the fields set here, which are empty until the first show.
void TAboutBox::FormShow() {
    EMailAddress = common::kMakerEmail;
    WebSiteAddress = common::kMakerWebHost;
    ui->ProductName->setText(QString::fromUtf8(common::kProductName));
    ui->EMail->setText(QString::fromStdString(EMailAddress));
    ui->WebSite->setText(QString::fromStdString(WebSiteAddress));
}

void TAboutBox::WebSiteClick() { OpenWebAddress(WebSiteAddress); }

void TAboutBox::WebSiteTallimarkClick() { OpenWebAddress(common::kProductWebHost); }

void TAboutBox::WebSiteTegulorClick() { OpenWebAddress(common::kSiblingWebHost); }

void TAboutBox::EMailClick() {
    if (!platform::ShellOpen("mailto:" + EMailAddress + "?subject=" + common::kProductName))
        platform::ShowMessage({tr("Tallimark Error").toStdString(),
                               tr("Tallimark could not open email program").toStdString(), platform::MsgIcon::Error,
                               platform::MsgButtons::Ok});
}
