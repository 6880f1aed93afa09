// The About box: product name, version, the maker's copyright and contact
// addresses, and links that open in the desktop's web browser or e-mail program.
#pragma once

#include <QDialog>
#include <string>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // versionText: the main window's version, shown as it is.
    TAboutBox(QWidget *parent, const std::string &versionText);
    ~TAboutBox() override;

    std::string WebSiteAddress;  // the maker's web site as shown, without a scheme
    std::string EMailAddress;    // the maker's sales address

public slots:
    void FormShow();
    void WebSiteClick();
    void WebSiteTallimarkClick();
    void WebSiteTegulorClick();
    void EMailClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FlowTexts();

    Ui::TAboutBox *ui;
};

extern TAboutBox *AboutBox;
