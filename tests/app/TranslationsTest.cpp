// The windows in German and French: the catalog chosen from the user's
// languages, every text of the sources translated in both catalogs with its
// placeholders and mnemonic, and every text of every form shown translated.
// That no translated text is cut off is app_form_fit_tests' part, run in
// each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Application.h"
#include "FakeZepline.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "app/Translations.h"
#include "drawview/DrawingPanel.h"
#include "engine/Zln.h"
#include "help/About.h"
#include "help/Manual.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "print/CalibratePrinter.h"
#include "print/Calibration.h"
#include "print/PrintableArea.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"

namespace {

// Checks the German and French texts at three levels: which catalog a list of user languages leads
// to, whether the catalog files are complete, and what forms and messages say once a catalog is
// installed. Catalogs are read as XML; forms are built once in English and once translated, then
// compared control by control. Translators, the message hook, g_zln and the form pointers are
// shared by the whole process, so tests undo what they install, and English texts are collected
// before a translator goes in. The application comes from this global environment, which
// googletest owns and sets up before the first test.
const auto *const kApplication =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("translations_tests", "Tallimark"));

// ---- The catalog for the user's languages ---------------------------------

struct LanguageCase {
    // The user's languages, the preferred one first. An empty catalog means that none is loaded
    // and the texts stay as written in the sources.
    QStringList uiLanguages;
    QString catalog;
};

class CatalogLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The list is walked in order and the first entry that is English or has a catalog decides: es-ES,
// fr-FR gives fr, while en-GB, de-DE gives none although German has a catalog.
TEST_P(CatalogLanguageTest, FirstLanguageWithACatalogUnlessEnglishComesFirst) {
    EXPECT_EQ(app::CatalogLanguage(GetParam().uiLanguages), GetParam().catalog)
        << GetParam().uiLanguages.join(QLatin1Char(',')).toStdString();
}

// The territory does not matter, nor whether a hyphen or an underscore sets it off. The "C" locale
// and an empty list both end without a catalog.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogLanguageTest,
                         ::testing::Values(LanguageCase{{"de-DE", "de"}, "de"}, LanguageCase{{"de-CH"}, "de"},
                                           LanguageCase{{"de_AT"}, "de"}, LanguageCase{{"fr-FR", "fr"}, "fr"},
                                           LanguageCase{{"fr-CA"}, "fr"},
                                           // A language without a catalog gives way to the next one the user reads.
                                           LanguageCase{{"es-ES", "fr-FR"}, "fr"}, LanguageCase{{"pt-BR"}, ""},
                                           // English before German: the texts as written.
                                           LanguageCase{{"en-GB", "de-DE"}, ""}, LanguageCase{{"en-US"}, ""},
                                           LanguageCase{{"C"}, ""}, LanguageCase{{}, ""}));

// ---- The catalogs against the sources --------------------------------------

struct Message {
    // The type is the attribute of the translation element, such as "unfinished"; it is empty for
    // a finished entry.
    QString context, source, translation, type;
};

// Collects the messages in file order. A file that cannot be opened gives an empty list, which the
// caller has to treat as a failure, since a loop over no messages would pass. Broken XML ends the
// loop just as the end of the file does.
std::vector<Message> ReadCatalog(const QString &path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            // The name stands once at the head of a context, before its messages, so it is kept
            // for those that follow.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from blank fields, so that nothing of the previous message is carried over
            // into this one.
            m = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A translation may hold nested elements, such as plural forms. Without this flag the
            // reader would raise an error at the first of them and the loop would stop there.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The translation element follows the source in a message, so the entry is complete
            // here and is stored as a copy.
            messages.push_back(m);
        }
    }
    return messages;
}

// %1, %2 ... in order of their number, each once.
QStringList Placeholders(const QString &text) {
    // "%2 of %1, %2" gives %1 and %2. Order and repetition are dropped on purpose, because a
    // translation may need to turn the sentence round.
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression(QStringLiteral("%(\\d+)")).globalMatch(text))
        found << match.captured(0);
    // Sorts as text, which puts %10 before %2. That does no harm to a comparison, as both texts
    // are sorted the same way. The sort also brings equal entries together before the duplicates
    // go.
    found.sort();
    found.removeDuplicates();
    return found;
}

// A single & marks the mnemonic; && is a written &.
int Mnemonics(QString text) { return static_cast<int>(text.remove(QStringLiteral("&&")).count(QLatin1Char('&'))); }

class CatalogTest : public ::testing::TestWithParam<const char *> {};

// The catalogs read anew from the sources by the test's fixture (lupdate
// into copies): a text added in the sources arrives there unfinished.
TEST_P(CatalogTest, EveryTextTranslatedWithItsPlaceholdersAndMnemonic) {
    // TALLIMARK_TS_NOW must expand to a string literal, because it is joined to the file name at
    // compile time; arg() then fills in the language.
    const QString path = QStringLiteral(TALLIMARK_TS_NOW "/tallimark_%1.ts").arg(QLatin1String(GetParam()));
    const std::vector<Message> messages = ReadCatalog(path);
    ASSERT_FALSE(messages.empty()) << path.toStdString();
    for (const Message &m : messages) {
        const std::string where = m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
        // Both conditions are needed: an entry marked unfinished may already hold a text, and one
        // without a mark may still be empty.
        EXPECT_TRUE(m.type.isEmpty() && !m.translation.isEmpty())
            << where << " is " << (m.type.isEmpty() ? "empty" : m.type.toStdString()) << " in " << GetParam()
            << " (see docs/architecture.md, Translations)";
        // An empty translation has just been reported; the two checks below would only report the
        // same entry again.
        if (m.translation.isEmpty()) continue;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        // Only the number of mnemonics has to agree. The letter may differ, since the translated
        // word may not contain the English one.
        EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source)) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogTest, ::testing::Values("de", "fr"));

// ---- The forms in each language --------------------------------------------

// Texts that read the same in the language: names, paper sizes, words both
// languages share.
const QSet<QString> kSameInEveryLanguage = {"Tallimark", "OK", "A4", "A3", "Letter", "Legal", "Version"};
// Compared after the mnemonic has been removed. A language without an entry here gets an empty set
// from value(), so nothing is excused for it.
const QMap<QString, QSet<QString>> kSameIn = {{"de", {}}, {"fr", {"Options", "&Options", "2. Zoom"}}};

// A shown text that is the program's own: not an address, a version or a
// number filled in from facts.
bool Wording(const QString &text) {
    // Two letters in a row make a word, so "12.7" or "1:50" is no wording and need not change
    // between languages.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(text).hasMatch() && !text.contains(QLatin1Char('@')) && !text.contains(QStringLiteral("www."));
}

// Every text a user reads on a form, by the control that shows it.
QMap<QString, QString> TextsOf(QWidget *form) {
    // Keyed by object name, because that stays the same when the form is built again in another
    // language and so pairs the two texts. If two controls share a name, the later one replaces
    // the earlier.
    QMap<QString, QString> texts;
    texts.insert(form->objectName() + QStringLiteral(".windowTitle"), form->windowTitle());
    for (QObject *o : form->findChildren<QObject *>()) {
        const QString name = o->objectName();
        // Without a name there is no key under which to find the control again.
        if (name.isEmpty()) continue;
        // findChildren also goes down into dialogs parented to this form. Their controls belong to
        // another window and are read when that form is passed itself. Actions are no widgets and
        // get past this check.
        if (auto *widget = qobject_cast<QWidget *>(o); widget && widget->window() != form) continue;
        if (auto *label = qobject_cast<QLabel *>(o))
            texts.insert(name, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(o))
            texts.insert(name, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(o))
            texts.insert(name, group->title());
        else if (auto *menu = qobject_cast<QMenu *>(o))
            texts.insert(name, menu->title());
        else if (auto *action = qobject_cast<QAction *>(o))
            texts.insert(name, action->text());
    }
    return texts;
}

// Deleting a QTranslator also takes it out of the application. This finds the translators that are
// children of the application object; findChildren returns a list of its own, so deleting while
// looping is fine.
void DropTranslators() {
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) delete t;
}

// Each form of the program, made anew in the language installed now.
struct Forms {
    // Only one set should live at a time, because the other forms are reached through global
    // pointers that a new set replaces.
    std::unique_ptr<TfrmTallimarkMain> main;
    TfrmCalibratePrinter *calibrate = nullptr;

    Forms() {
        // The fake engine is reset first, so that commands from an earlier set do not linger when
        // the windows start up.
        fakezln::Reset();
        main.reset(CreateTallimarkWindows());
        // Not among the windows made above, so it is created here. It gets the main window as
        // parent, and nothing in this struct deletes it separately.
        calibrate = new TfrmCalibratePrinter({}, {}, main.get());
        calibrate->SetPaper(settings::PaperSize::A4);
    }
    // The windows go first, while the engine connection still exists. Clearing g_zln afterwards
    // keeps the next set from meeting a dangling pointer.
    ~Forms() {
        main.reset();
        delete g_zln;
        g_zln = nullptr;
    }
    // The order is part of the contract: the test pairs the English and the translated form by
    // their index in this list.
    std::vector<QWidget *> All() const {
        return {main.get(), frmScaleRuleEntry, frmOptions, frmManual, AboutBox, calibrate};
    }
};

class FormLanguageTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        // Answers a message box at once; a real one would wait for a click and hang the run.
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    }
    // Runs after a failed assertion too, so a translator never leaks into the next test's English
    // pass.
    void TearDown() override {
        DropTranslators();
        platform::SetMessageHook({});
    }
};

TEST_P(FormLanguageTest, EveryTextOfEveryFormIsTranslated) {
    const QString language = QLatin1String(GetParam());
    std::vector<QMap<QString, QString>> english;
    {
        // The inner scope destroys the English forms before the translated ones are made; only
        // their texts are kept.
        Forms forms;
        for (QWidget *form : forms.All()) english.push_back(TextsOf(form));
    }
    // Has to come before the second set, whose texts are compared as they stand right after the
    // forms are made.
    ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), language));
    Forms forms;
    const std::vector<QWidget *> all = forms.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QMap<QString, QString> translated = TextsOf(all[i]);
        for (auto it = english[i].cbegin(); it != english[i].cend(); ++it) {
            // Removes an & that no other & follows: "&Options" becomes "Options", and "A && B"
            // becomes "A & B".
            const QString plain = QString(it.value()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (!Wording(it.value()) || kSameInEveryLanguage.contains(plain) || kSameIn.value(language).contains(plain))
                continue;
            // An expectation, not an assertion, so that one run lists the untranslated texts of
            // all forms.
            EXPECT_NE(translated.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString() << " of " << all[i]->objectName().toStdString() << " reads in English in "
                << GetParam();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translated, FormLanguageTest, ::testing::Values("de", "fr"));

// Qt's own buttons in the same language, where the system has Qt's catalogs.
TEST(QtCatalog, StandardButtonsSpeakTheLanguage) {
    // Without Qt's own German catalog these lookups would return the English text, and the test
    // would fail because of the machine and not the program.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's catalogs (qt6-translations-l10n) are not installed";
    ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    DropTranslators();
}

// A calibrated printer's correction: the dialog says it in the user's
// language, the sheet prints it as written.
TEST(CorrectionLine, WindowTranslatedSheetAsWritten) {
    ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QStringLiteral("de")));
    const print::CalibrationFactors factors{1.0024, 0.999};
    // The factors become percentages of deviation: 1.0024 is 0.24 % too long, hence +0.24, and
    // 0.999 gives -0.10. The last argument asks for the window's wording. The decimal point stays
    // a point in German.
    EXPECT_EQ(print::CorrectionLine("office-laser", factors, true),
              "Korrigiert für Drucker office-laser: +0.24 % längs, -0.10 % quer");
    // The German translator is still installed here, which is what shows that the sheet's line
    // does not go through it.
    EXPECT_NE(print::CorrectionNoteCommand("office-laser", factors, settings::PaperSize::A4)
                  .find("Corrected for printer office-laser: +0.24 % along, -0.10 % across"),
              std::string::npos);
    DropTranslators();
}

// The question before a clipped print is put together from whole phrases;
// each language gets a sentence of its own, the command line (no catalog)
// the English one.
struct QuestionCase {
    // An empty language stands for the command line: no translator is installed and the English
    // sentence is expected.
    const char *language;
    const char *question;
};

class ClippingQuestionTest : public ::testing::TestWithParam<QuestionCase> {
protected:
    void TearDown() override { DropTranslators(); }
};

TEST_P(ClippingQuestionTest, ReadsAsASentenceOfTheLanguage) {
    // Looks at the first character, which in an empty string is the terminating zero, so the
    // installation is skipped.
    if (*GetParam().language) {
        ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QLatin1String(GetParam().language)));
    }
    // Graduations from 5 to 275 mm on Letter paper with half an inch lost at the top and bottom.
    engine::SheetMarks sheet;
    sheet.drawn = true;
    sheet.rulerX = 20;
    // One graduation per millimetre. On a page 279.4 high with 12.7 lost at both ends, 5 to 12
    // fall into one margin, which makes 8. The other begins at 279.4 - 12.7 = 266.7, so 267 to 275
    // are lost there, which makes 9.
    for (int y = 5; y <= 275; ++y) sheet.graduations.push_back(y);
    sheet.minX = 17.5, sheet.maxX = 162, sheet.minY = 5, sheet.maxY = 275;
    platform::PaperMargins margins;
    margins.known = true;
    // Only these two margins are set, so the question is expected to speak of the top and bottom
    // and not of the sides.
    margins.top = margins.bottom = 12.7;
    EXPECT_EQ(print::ClippingQuestion(sheet, {"Letter", 215.9, 279.4, margins}), GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ClippingQuestionTest,
    ::testing::Values(
        QuestionCase{"",
                     "The printer cannot print the top 12.7 mm and the bottom 12.7 mm of the Letter page: the "
                     "ruler's first 8 graduations and the ruler's last 9 graduations will be missing. Print "
                     "anyway?"},
        QuestionCase{"de",
                     "Der Drucker kann die oberen 12.7 mm und die unteren 12.7 mm der Letter-Seite nicht drucken. "
                     "Nicht auf dem Blatt: die ersten 8 Teilstriche des Lineals und die letzten 9 Teilstriche "
                     "des Lineals. Trotzdem drucken?"},
        QuestionCase{"fr",
                     "L'imprimante ne peut pas imprimer les 12.7 mm du haut et les 12.7 mm du bas de la page "
                     "Letter : il manquera les 8 premières graduations de la règle et les 9 dernières "
                     "graduations de la règle. Imprimer quand même ?"}));

// The settings file's and the print server's reasons are written in English
// where they arise (the command line says them as they are); a window says
// them in its language, a path or printer name inside them untouched.
struct ReasonCase {
    // Serves as the input and also as the expected answer while no translator is installed.
    const char *english;
    const char *german;
    const char *french;
};

class ReasonWordingTest : public ::testing::TestWithParam<ReasonCase> {
protected:
    void TearDown() override { DropTranslators(); }
};

TEST_P(ReasonWordingTest, WindowInItsLanguageCommandLineAsWritten) {
    const ReasonCase &c = GetParam();
    // Has to run before the first installation, as it stands for the command line.
    EXPECT_EQ(platform::InUserLanguage(c.english), c.english);
    ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QStringLiteral("de")));
    EXPECT_EQ(platform::InUserLanguage(c.english), c.german);
    // Without this the German translator would stay installed behind the French one, and Qt would
    // fall back to it for a text the French catalog lacks, hiding the gap.
    DropTranslators();
    ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QStringLiteral("fr")));
    EXPECT_EQ(platform::InUserLanguage(c.english), c.french);
}

// Several inputs are built to mislead a simple search. A path holding ": " must not be split
// there, "%2" inside a path must not be filled in as a placeholder, and a printer called "a
// folder" must keep its name. An unknown reason stays in English inside a translated sentence, and
// wholly unknown words come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ReasonWordingTest,
    ::testing::Values(
        ReasonCase{"Unable to write to /home/a: b/Tallimark.ini: it is read-only",
                   "/home/a: b/Tallimark.ini kann nicht geschrieben werden: sie ist schreibgeschützt",
                   "Impossible d'écrire dans /home/a: b/Tallimark.ini : il est en lecture seule"},
        ReasonCase{"Unable to write to /x/Tallimark.ini: Permission denied",
                   "/x/Tallimark.ini kann nicht geschrieben werden: Keine Berechtigung",
                   "Impossible d'écrire dans /x/Tallimark.ini : Permission refusée"},
        ReasonCase{"Unable to write to /x/Tallimark.ini: is a folder, not a regular file",
                   "/x/Tallimark.ini kann nicht geschrieben werden: sie ist ein Ordner, keine gewöhnliche Datei",
                   "Impossible d'écrire dans /x/Tallimark.ini : c'est un dossier, pas un fichier ordinaire"},
        ReasonCase{"Unable to write to /x/%2.ini", "/x/%2.ini kann nicht geschrieben werden",
                   "Impossible d'écrire dans /x/%2.ini"},
        ReasonCase{"Unable to write to /x/Tallimark.ini: an unknown reason",
                   "/x/Tallimark.ini kann nicht geschrieben werden: an unknown reason",
                   "Impossible d'écrire dans /x/Tallimark.ini : an unknown reason"},
        ReasonCase{"the print server did not answer within 10 s",
                   "der Druckserver hat nicht innerhalb von 10 s geantwortet",
                   "le serveur d'impression n'a pas répondu en 10 s"},
        ReasonCase{"cannot reach the print server (No such file or directory)",
                   "der Druckserver ist nicht erreichbar (Datei oder Verzeichnis nicht gefunden)",
                   "le serveur d'impression est injoignable (Aucun fichier ou dossier de ce nom)"},
        ReasonCase{"cannot load the print server's client library (libcups.so.2 has no cupsGetDests)",
                   "die Client-Bibliothek des Druckservers kann nicht geladen werden (libcups.so.2 has no "
                   "cupsGetDests)",
                   "impossible de charger la bibliothèque cliente du serveur d'impression (libcups.so.2 has no "
                   "cupsGetDests)"},
        ReasonCase{"cannot load the drawing module (libtallimark_drawing.so has no drawing entry)",
                   "das Zeichnungsmodul kann nicht geladen werden (libtallimark_drawing.so has no drawing entry)",
                   "impossible de charger le module des dessins (libtallimark_drawing.so has no drawing entry)"},
        ReasonCase{"Printer \"a folder\" not found", "Drucker „a folder“ nicht gefunden",
                   "Imprimante « a folder » introuvable"},
        ReasonCase{"Some other words", "Some other words", "Some other words"}));

// A settings file that cannot be written, as the window's error box shows it.
TEST(ReasonWording, ReadOnlySettingsFileInTheErrorBox) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/tm-reason-%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + QStringLiteral("/Tallimark.ini")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\n");
        // Set while the file is open: the rights are checked on opening, so the text already
        // written still reaches the disk when the block closes the file.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    std::vector<std::string> shown;
    platform::SetMessageHook([&](const platform::MessageRequest &request) {
        shown.push_back(request.text);
        return platform::MsgResult::Ok;
    });
    // English has to come first, because nothing drops the German translator between the rounds.
    // The messages therefore land in shown in this order.
    for (const char *language : {"", "de"}) {
        if (*language) {
            ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QLatin1String(language)));
        }
        try {
            platform::IniFile(path).WriteString("Options", "Paper", "A4");
            // Records the failure without leaving the function, so the translators, hook and
            // folder below are still cleaned up.
            ADD_FAILURE() << "a read-only file was written";
        } catch (const platform::IniWriteError &error) {
            // The error arises in English; this call passes it to the hook, which stores the text
            // the window would show.
            platform::ShowStandardError(error);
        }
    }
    DropTranslators();
    platform::SetMessageHook({});
    QDir(folder).removeRecursively();
    // Comes after the cleanup, since a failed assertion returns at once. It also guards the two
    // indexed reads below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Unable to write to " + path + ": it is read-only");
    EXPECT_EQ(shown[1], path + " kann nicht geschrieben werden: sie ist schreibgeschützt");
}

// A file that is no drawing: the drawing room's English reason (what the
// command line says), the window's box in the window's language.
struct NotADrawingCase {
    const char *language;
    const char *shown;
};

class NotADrawingBoxTest : public ::testing::TestWithParam<NotADrawingCase> {
protected:
    // The test's hook holds a reference to a local vector that is gone by now, so it must not stay
    // installed.
    void TearDown() override {
        DropTranslators();
        platform::SetMessageHook({});
    }
};

TEST_P(NotADrawingBoxTest, SaidInTheWindowsLanguage) {
    if (*GetParam().language) {
        ASSERT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), QLatin1String(GetParam().language)));
    }
    const QString folder =
        QDir::tempPath() + QStringLiteral("/tm-notdrawing-%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/plan.pdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name says PDF but the content is plain text, so the refusal has to rest on what the
        // file holds and not on its ending.
        file.write("just some words\n");
    }
    std::vector<std::string> shown;
    platform::SetMessageHook([&](const platform::MessageRequest &request) {
        shown.push_back(request.text);
        return platform::MsgResult::Ok;
    });
    drawview::DrawingPanel panel;
    // Only an expectation, so that the folder is removed even if the panel accepts the file. The
    // file is no longer needed once Open has returned.
    EXPECT_FALSE(panel.Open(path));
    QDir(folder).removeRecursively();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetParam().shown);
}

// The message names the file without its folder, and each language puts its own quotation marks
// around it.
INSTANTIATE_TEST_SUITE_P(
    Languages, NotADrawingBoxTest,
    ::testing::Values(NotADrawingCase{"", "\"plan.pdf\" is neither a PDF nor a picture (PNG, JPEG, TIFF)"},
                      NotADrawingCase{"de", "„plan.pdf“ ist weder ein PDF noch ein Bild (PNG, JPEG, TIFF)"},
                      NotADrawingCase{"fr", "« plan.pdf » n'est ni un PDF ni une image (PNG, JPEG, TIFF)"}));

}  // namespace
