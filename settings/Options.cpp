#include "settings/Options.h"

#include "common/FitScreen.h"
#include "common/FormFont.h"
#include "common/RadioFocus.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"
#include "ui_Options.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <exception>

TfrmOptions *frmOptions = nullptr;

namespace {

constexpr QSize kDesigned(628, 630);

// Paints an item whose text is a label, a run of blanks and an example with
// the example in a column shared by all such items: blanks line the examples
// up only in the font the texts were written for. The text itself stays whole.
class ExampleColumn : public QObject {
public:
    ExampleColumn(QObject *parent, const QList<QRadioButton *> &items) : QObject(parent) {
        for (QRadioButton *item : items) {
            const QString text = item->text();
            column_ = std::max(column_, item->fontMetrics().horizontalAdvance(text.left(ExampleAt(text))));
            item->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint) return false;
        auto *item = static_cast<QRadioButton *>(watched);
        const QString text = item->text();
        const qsizetype at = ExampleAt(text);
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = text.left(at).trimmed();
        option.state |= item->isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (item->isDown()) option.state |= QStyle::State_Sunken;
        QStylePainter painter(item);
        painter.drawControl(QStyle::CE_RadioButton, option);
        const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        painter.drawItemText(contents.adjusted(column_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item->palette(),
                             item->isEnabled(), text.mid(at), QPalette::WindowText);
        return true;
    }

private:
    // Where the example begins: after the last run of two or more blanks.
    static qsizetype ExampleAt(const QString &text) {
        const qsizetype gap = text.lastIndexOf(QStringLiteral("  "));
        if (gap < 0) return text.size();
        qsizetype at = gap;
        while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
        return at;
    }

    int column_ = 0;
};

// A picture lying over a group stays below the group's frame line, wherever
// the style draws that line: the form's place assumes a line higher up.
void KeepInsideFrame(QWidget *picture, QGroupBox *group, int designedY) {
    group->ensurePolished();
    const int inside = group->y() + group->contentsRect().top();
    picture->move(picture->x(), std::max(designedY, inside));
}

}  // namespace

void TRadioGroup::Attach(QGroupBox *box, const QList<QRadioButton *> &items) {
    box_ = box;
    group_ = new QButtonGroup(box);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < items.size(); ++i) {
        group_->addButton(items[i], i);
        buttons.push_back(items[i]);
    }
    common::TabToCheckedItem(buttons);
}

int TRadioGroup::ItemIndex() const { return group_ ? group_->checkedId() : -1; }

void TRadioGroup::SetItemIndex(int index) {
    if (!group_) return;
    if (QAbstractButton *button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go; clearing
    // needs the exclusivity lifted for a moment.
    group_->setExclusive(false);
    for (QAbstractButton *button : group_->buttons()) button->setChecked(false);
    group_->setExclusive(true);
}

int TRadioGroup::Count() const { return group_ ? static_cast<int>(group_->buttons().size()) : 0; }

QRadioButton *TRadioGroup::Item(int index) const {
    return group_ ? qobject_cast<QRadioButton *>(group_->button(index)) : nullptr;
}

TfrmOptions::TfrmOptions(TConfig *settings, QWidget *parent)
    : QDialog(parent), ui(new Ui::TfrmOptions), settings_(settings) {
    Q_ASSERT_X(settings, "TfrmOptions", "made without the settings it shows and saves");
    ui->setupUi(this);
    // Designer fonts are in points; the form's font is given in pixels. Where
    // "MS Sans Serif" is missing, a font of the same metrics narrowed to its
    // width keeps the texts within the places laid out for them.
    setFont(common::FormFont(14));
    common::ScrollWhenTooLarge(this, kDesigned, ui->Panel_Top, ui->Panel_Bot);

    // Each option's group and items, found by the names its key gives.
    for (const settings::OptionKey &key : settings::kOptionKeys) {
        auto *box = findChild<QGroupBox *>(QLatin1String(key.control));
        Q_ASSERT(box);
        QList<QRadioButton *> items;
        for (int32_t i = 0; i < key.choices; ++i) {
            auto *item =
                box ? box->findChild<QRadioButton *>(QLatin1String(key.control) + QLatin1Char('_') + QString::number(i))
                    : nullptr;
            Q_ASSERT(item);
            if (item) items.append(item);
        }
        Group(key.option).Attach(box, items);
    }
    ui->Panel1->raise();
    new ExampleColumn(
        this, {ui->RgpImperialOutput_0, ui->RgpImperialOutput_1, ui->RgpImperialOutput_2, ui->RgpImperialOutput_3});
    // Return confirms wherever the focus is; Escape cancels, as in any dialog.
    ui->BtnOK->setDefault(true);
    // The pictures lie over the right-hand part of their group.
    common::FitHeight(ui->Label1);

    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
}

TfrmOptions::~TfrmOptions() { delete ui; }

void TfrmOptions::showEvent(QShowEvent *event) {
    KeepInsideFrame(ui->Panel1, ui->RgpLargeText, 158);
    if (!event->spontaneous()) {
        FormShow();
        common::PlaceOnScreen(this, kDesigned);
    }
    QDialog::showEvent(event);
}

void TfrmOptions::FormShow() {
    for (const settings::OptionKey &key : settings::kOptionKeys) {
        // Without a settings object the defaults of the settings file apply.
        const int32_t value = settings_ ? settings_->Value(key.option) : settings::ReadOption(key, key.defaultText);
        TRadioGroup &group = Group(key.option);
        group.SetItemIndex(settings::ItemOf(key, value));
        shown_[static_cast<std::size_t>(key.option)] = group.ItemIndex();
    }
}

void TfrmOptions::WriteOption(platform::IniFile &ini, const std::string &key, const std::string &value) {
    ini.WriteString(settings::kSection, key, value);
}

void TfrmOptions::BtnOKClick() {
    if (!settings_) return;
    const settings::KeyWriter write = [this](platform::IniFile &ini, const std::string &key, const std::string &value) {
        WriteOption(ini, key, value);
    };
    try {
        for (const settings::OptionKey &key : settings::kOptionKeys) {
            // Only what the user changed here is saved: another instance may
            // have saved the other options meanwhile, and they stay as it saved them.
            const int item = Group(key.option).ItemIndex();
            if (item == shown_[static_cast<std::size_t>(key.option)]) continue;
            if (const std::optional<int32_t> value = settings::ValueOfItem(key, item))
                settings_->Save(key.option, *value, write);
        }
    } catch (const std::exception &error) {
        // A refused write ends the handler at that step; the dialog still
        // closes with OK.
        platform::ShowStandardError(error);
    }
}
