// FreeType's character lookups answered from the engine's tables
// (zepline/view/CharIndexCache): FreeType's own answer for every code of
// every charmap of every font installed here, no table outliving its face,
// and PDFs the same bytes as without the tables. The engine's view is
// linked in (its objects), so this program's FT_Get_Char_Index is the
// engine's, as in the program; FreeType's own comes from its library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/CommandSink.h"
#include "ruler/RulerSheet.h"
#include "tests/support/Application.h"
#include "zepline/core/Engine.h"
#include "zepline/view/CharIndexCache.h"
#include "zepline/view/Fonts.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"

namespace {

namespace view = zepline::view;

// The 16-bit range, 0 to 0xFFFF, that the tests sweep code by code. kBeyond starts at the first
// code past it.
constexpr FT_ULong kCodes = 0x10000;
// More calls than any face and charmap gets before its table.
constexpr FT_ULong kAskedForTable = 5000;
// Codes beyond the table: FreeType answers them, and they must not wrap into it.
constexpr FT_ULong kBeyond[] = {0x10000,  0x10041,  0x1D400,    0x1F600,    0x2F800,
                                0x10FFFF, 0x110000, 0xFFFFFFFF, 0x100000041};

using CharIndexFn = FT_UInt (*)(FT_Face, FT_ULong);

// FreeType's own lookup, from its library.
CharIndexFn FreeTypes() {
    // A function-local static is initialised once even when threads race for it, so Differences
    // can call this from several threads.
    static const CharIndexFn own = [] {
        // RTLD_NOLOAD gives a handle only when the library is already in the process, so this
        // never brings in a second FreeType. Searching that handle, rather than the global scope,
        // passes by the definition linked into this program. If either step fails the result is
        // null, which ThisProgramAsksTheEngine checks.
        void *library = dlopen("libfreetype.so.6", RTLD_LAZY | RTLD_NOLOAD);
        void *f = library ? dlsym(library, "FT_Get_Char_Index") : nullptr;
        // The detour through an integer is there because C++ only conditionally supports casting
        // an object pointer straight to a function pointer.
        return reinterpret_cast<CharIndexFn>(reinterpret_cast<std::uintptr_t>(f));
    }();
    return own;
}

// Built only grows as tables are made, while Held falls again when a face ends. Earlier tests in
// the same process may have raised both, so the tests compare with a value taken beforehand, not
// with fixed numbers.
std::size_t Built() { return view::CharIndexTables().built; }
std::size_t Held() { return view::CharIndexTables().held; }

// Asks often enough for the face's current charmap to get its table.
void AskForTable(FT_Face face) {
    // The answers are dropped; only the number of calls matters. With 5000 calls the remainder
    // changes nothing, but it would keep the codes within 16 bits if the count were raised above
    // 0x10000.
    for (FT_ULong code = 0; code < kAskedForTable; ++code) FT_Get_Char_Index(face, code % kCodes);
}

// The codes of the face's current charmap whose answer differs from FreeType's (the first few).
std::vector<FT_ULong> Differences(FT_Face face) {
    std::vector<FT_ULong> differ;
    // Both lookups get the same face, and so the same current charmap. The list stops at four
    // entries to keep messages short, yet the sweep still runs through all 65536 codes and the
    // nine of kBeyond.
    auto check = [&](FT_ULong code) {
        if (FT_Get_Char_Index(face, code) != FreeTypes()(face, code) && differ.size() < 4) differ.push_back(code);
    };
    for (FT_ULong code = 0; code < kCodes; ++code) check(code);
    for (FT_ULong code : kBeyond) check(code);
    return differ;
}

// Each code brings its own leading space, so 0x41 and 0xE9 come out as " 0x41 0xe9" and can follow
// "differs at" directly.
std::string Codes(const std::vector<FT_ULong> &codes) {
    std::ostringstream out;
    out << std::hex;
    for (FT_ULong c : codes) out << " 0x" << c;
    return out.str();
}

// Ends its FT_Library when it leaves scope. FT_Done_FreeType also ends the faces still open in it,
// so a face must not be used after its Library is gone.
class Library {
public:
    // A constructor cannot return a failure, so the result is kept for ok(), which a test has to
    // ask before it relies on get().
    Library() { ok_ = FT_Init_FreeType(&library_) == 0; }
    ~Library() {
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library get() const { return library_; }
    bool ok() const { return ok_; }
    void End() {
        FT_Done_FreeType(library_);
        library_ = nullptr;
    }

private:
    FT_Library library_ = nullptr;
    bool ok_ = false;
};

// The font files fontconfig lists here.
std::vector<std::string> InstalledFontFiles() {
    // Fontconfig lists faces, not files, so a collection holding three faces can name its file
    // three times. The set keeps one of each, in sorted order.
    std::set<std::string> files;
    // A pattern without properties matches every font.
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet *set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.insert(reinterpret_cast<const char *>(file));
        }
        // The file names belong to the set's patterns; they have been copied into strings by now.
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return {files.begin(), files.end()};
}

// The file fontconfig gives for a family.
std::string FontFileOf(const char *family) {
    // The name may carry properties, as in "Liberation Sans:bold". Fontconfig answers with its
    // closest match, so a family that is not installed gives some other font's file; the path
    // stays empty only when nothing matches at all.
    std::string path;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(family));
    // FcFontMatch expects both substitutions to have been made on the pattern first; without them
    // the match can be wrong.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // The match is a new pattern owned by the caller, separate from the one asked with, so both
    // are destroyed.
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char *>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// The other tests rest on this one: if both names led to the same function, they would compare
// FreeType with itself and pass whatever the tables held.
TEST(CharIndexTables, ThisProgramAsksTheEngine) {
    ASSERT_NE(FreeTypes(), nullptr);
    EXPECT_NE(reinterpret_cast<void *>(FreeTypes()), reinterpret_cast<void *>(&FT_Get_Char_Index));
}

// Every face of every installed font file, each of its charmaps in turn and
// then the first again: the table answers as FreeType for every code.
TEST(CharIndexTables, EveryInstalledFontAnswersAsFreeType) {
    const std::vector<std::string> files = InstalledFontFiles();
    ASSERT_FALSE(files.empty());
    Library library;
    ASSERT_TRUE(library.ok());
    std::size_t charmaps = 0;
    for (const std::string &file : files) {
        FT_Face first = nullptr;
        // Face 0 is opened just to learn how many faces the file has; the loop below then opens
        // each by its index.
        if (FT_New_Face(library.get(), file.c_str(), 0, &first) != 0) continue;  // fontconfig lists what FreeType opens
        const FT_Long faces = first->num_faces;
        FT_Done_Face(first);
        for (FT_Long index = 0; index < faces; ++index) {
            FT_Face face = nullptr;
            ASSERT_EQ(FT_New_Face(library.get(), file.c_str(), index, &face), 0) << file << " #" << index;
            std::vector<int> order;
            for (int i = 0; i < face->num_charmaps; ++i) order.push_back(i);
            // With three charmaps the order is 0, 1, 2, 0. The first three visits must each build
            // one table and the last none. A single charmap is not visited twice.
            if (face->num_charmaps > 1) order.push_back(0);
            for (std::size_t n = 0; n < order.size(); ++n) {
                const int i = order[n];
                const FT_CharMap charmap = face->charmaps[i];
                ASSERT_EQ(FT_Set_Charmap(face, charmap), 0);
                const std::size_t built = Built();
                AskForTable(face);
                // Back on the first charmap, its table is still held.
                EXPECT_EQ(Built(), n < static_cast<std::size_t>(face->num_charmaps) ? built + 1 : built)
                    << file << " #" << index << ", charmap " << i;
                const std::vector<FT_ULong> differ = Differences(face);
                EXPECT_TRUE(differ.empty())
                    << file << " #" << index << ", charmap " << i << " (platform " << charmap->platform_id
                    << ", encoding " << charmap->encoding_id << "): differs at" << Codes(differ);
                ++charmaps;
            }
            FT_Done_Face(face);
        }
    }
    // Guards against passing on nothing: the visits, repeats of the first charmap included, must
    // outnumber the files.
    EXPECT_GT(charmaps, files.size());
    EXPECT_GT(Built(), 0u);
}

// Inputs the table does not answer: FreeType's answer all the same, with a
// table held for the face.
struct OddInput {
    const char *name;
    bool nullFace;
    bool noCharmap;
    FT_ULong code;
};

class CharIndexOddInputs : public ::testing::TestWithParam<OddInput> {};

// The table is built before the odd question is asked, so a lookup that wrongly used it would have
// one to use.
TEST_P(CharIndexOddInputs, AnswerAsFreeType) {
    const OddInput &in = GetParam();
    Library library;
    ASSERT_TRUE(library.ok());
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library.get(), FontFileOf("Liberation Sans").c_str(), 0, &face), 0);
    const std::size_t built = Built();
    AskForTable(face);
    ASSERT_EQ(Built(), built + 1);
    FT_Face asked = in.nullFace ? nullptr : face;
    // The charmap is taken off the face only for the comparison and put back before FT_Done_Face,
    // so the face is ended in the state FreeType left it.
    const FT_CharMap charmap = face->charmap;
    if (in.noCharmap) face->charmap = nullptr;
    EXPECT_EQ(FT_Get_Char_Index(asked, in.code), FreeTypes()(asked, in.code));
    face->charmap = charmap;
    FT_Done_Face(face);
}

// 0x10041 cut to 16 bits, and 0x100000041 cut to 32, both become 0x41, the letter A. A lookup that
// narrowed the code before its range check would return A's glyph here.
INSTANTIATE_TEST_SUITE_P(Inputs, CharIndexOddInputs,
                         ::testing::Values(OddInput{"null_face", true, false, 'A'},
                                           OddInput{"null_face_beyond", true, false, 0x1F600},
                                           OddInput{"no_charmap", false, true, 'A'},
                                           OddInput{"no_charmap_zero", false, true, 0},
                                           OddInput{"first_beyond", false, false, 0x10000},
                                           OddInput{"wraps_to_a_letter_in_16_bits", false, false, 0x10041},
                                           OddInput{"wraps_to_a_letter_in_32_bits", false, false, 0x100000041},
                                           OddInput{"largest", false, false, ~FT_ULong{0}}),
                         [](const auto &info) { return std::string(info.param.name); });

// A face ended while it has a table, then another font opened, most likely
// at the same address: the answers are the new font's.
enum class End { Face, FreeType, Library };

struct Lifetime {
    const char *name;
    End end;
};

class CharIndexFaceLifetime : public ::testing::TestWithParam<Lifetime> {};

// FT_New_Library makes a library with no modules, so without the default ones it could not open a
// font. The library keeps using the memory record, which therefore has to outlive it. Returns null
// on failure.
FT_Library NewLibrary(FT_Memory memory) {
    FT_Library library = nullptr;
    if (FT_New_Library(memory, &library) != 0) return nullptr;
    FT_Add_Default_Modules(library);
    return library;
}

TEST_P(CharIndexFaceLifetime, NewFontGetsItsOwnAnswers) {
    const std::string before = FontFileOf("Liberation Sans"), after = FontFileOf("Liberation Mono");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // Plain malloc, free and realloc in the shape FreeType asks for. The unnamed long in the last
    // function is the block's current size, which realloc does not need.
    FT_MemoryRec_ memory{
        nullptr, [](FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); },
        [](FT_Memory, void *block) { std::free(block); },
        [](FT_Memory, long, long size, void *block) { return std::realloc(block, static_cast<std::size_t>(size)); }};

    FT_Library library = nullptr;
    // The way a library is made decides how it must end: FT_Init_FreeType goes with
    // FT_Done_FreeType, and FT_New_Library with FT_Done_Library, which leaves the caller's memory
    // record alone. The end of the test makes the same choice.
    if (GetParam().end == End::FreeType) {
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
    } else {
        library = NewLibrary(&memory);
    }
    ASSERT_NE(library, nullptr);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, before.c_str(), 0, &face), 0);
    const FT_Face oldAddress = face;
    const std::size_t held = Held(), built = Built();
    AskForTable(face);
    ASSERT_EQ(Built(), built + 1);
    // The first font's answers are kept so that the second font can be shown to differ from them.
    std::vector<FT_UInt> oldAnswers(kCodes);
    for (FT_ULong code = 0; code < kCodes; ++code) oldAnswers[code] = FT_Get_Char_Index(face, code);

    // Ending a library ends its open faces too, so the last two cases do not call FT_Done_Face. In
    // all three, face dangles until the next FT_New_Face.
    switch (GetParam().end) {
    case End::Face: FT_Done_Face(face); break;
    case End::FreeType:
        FT_Done_FreeType(library);
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
        break;
    case End::Library:
        FT_Done_Library(library);
        library = NewLibrary(&memory);
        ASSERT_NE(library, nullptr);
        break;
    }
    // The ended face's table must be gone already, before any new face is opened or asked.
    EXPECT_EQ(Held(), held);

    ASSERT_EQ(FT_New_Face(library, after.c_str(), 0, &face), 0);
    // Whether the address is reused is up to the allocator, so it is recorded rather than
    // required.
    RecordProperty("same_address", face == oldAddress ? "yes" : "no");
    std::size_t changed = 0;
    // Asks FreeType directly, so these calls do not count towards the new face's table. Each
    // differing code adds one.
    for (FT_ULong code = 0; code < kCodes; ++code) changed += FreeTypes()(face, code) != oldAnswers[code];
    ASSERT_GT(changed, 0u) << "the two fonts answer alike: this case shows nothing";
    // Starts without a table, but the sweep makes far more calls than a table needs, so it also
    // covers the change from FreeType's answers to the table's. AskForTable then adds no second
    // table, hence built + 2 in all: one for each font.
    EXPECT_TRUE(Differences(face).empty());  // before its table
    AskForTable(face);
    EXPECT_EQ(Built(), built + 2);
    const std::vector<FT_ULong> differ = Differences(face);
    EXPECT_TRUE(differ.empty()) << "differs at" << Codes(differ);
    FT_Done_Face(face);
    if (GetParam().end == End::FreeType)
        FT_Done_FreeType(library);
    else
        FT_Done_Library(library);
}

INSTANTIATE_TEST_SUITE_P(Ends, CharIndexFaceLifetime,
                         ::testing::Values(Lifetime{"face_done", End::Face}, Lifetime{"freetype_done", End::FreeType},
                                           Lifetime{"library_done", End::Library}),
                         [](const auto &info) { return std::string(info.param.name); });

// Threads each on a font of their own, while another keeps opening and
// ending faces (every end makes the threads take their tables again): each
// thread's answers are its own font's.
TEST(CharIndexTables, ThreadsGetTheirOwnFontsAnswers) {
    const std::vector<std::string> fonts = {FontFileOf("Liberation Sans"), FontFileOf("Liberation Mono"),
                                            FontFileOf("Liberation Serif"), FontFileOf("Liberation Sans:bold")};
    for (const std::string &f : fonts) ASSERT_FALSE(f.empty());
    std::atomic<bool> done{false};
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed; the results are read after the joins.
    std::vector<std::vector<FT_ULong>> differ(fonts.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < fonts.size(); ++t) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        threads.emplace_back([&, t] {
            Library library;
            FT_Face face = nullptr;
            if (!library.ok() || FT_New_Face(library.get(), fonts[t].c_str(), 0, &face) != 0) {
                // No real difference was found here; the entry makes the list non-empty, so a font
                // that would not open fails the test instead of passing unnoticed.
                differ[t].push_back(~FT_ULong{0});
                return;
            }
            AskForTable(face);
            // Eight sweeps keep the lookups going while the other thread ends faces. The loop
            // stops at the first sweep with differences, so a later clean one cannot overwrite
            // them.
            for (int round = 0; round < 8 && differ[t].empty(); ++round) differ[t] = Differences(face);
            FT_Done_Face(face);
        });
    }
    std::thread ender([&] {
        Library library;
        while (!done.load()) {
            FT_Face face = nullptr;
            if (FT_New_Face(library.get(), fonts[0].c_str(), 0, &face) != 0) break;
            AskForTable(face);
            FT_Done_Face(face);
        }
    });
    for (std::thread &t : threads) t.join();
    // Set only after the font threads have joined, so that faces keep ending for as long as those
    // threads are asking.
    done = true;
    ender.join();
    for (std::size_t t = 0; t < fonts.size(); ++t)
        EXPECT_TRUE(differ[t].empty()) << fonts[t] << " differs at" << Codes(differ[t]);
}

// The ruler sheet straight on the engine's core.
class EngineSink final : public engine::CommandSink {
public:
    int Run(const char *command) override { return engine.Execute(command) ? 1 : 0; }
    // A probe is carried out in full, with the same effect on the engine as Run.
    int Probe(const char *command) override { return Run(command); }
    bool ReadNumber(const char *variable, double &value) override { return engine.GetVariable(variable, value); }
    zepline::Engine engine;
};

QByteArray PdfWithoutDate(const zepline::DisplayList &list, const QString &path) {
    // A new renderer for each file, so the second PDF cannot draw on anything the first one left
    // in it.
    view::SheetRenderer renderer;
    std::string message;
    EXPECT_TRUE(view::WritePdf(list, view::PaperLayout(list.page, zepline::PrinterSetup{}), path, renderer, message))
        << message;
    QFile f(path);
    // An empty result is caught by the size check in the test, so two unreadable files do not
    // count as equal.
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // The creation date would differ between two runs. Latin-1 maps every byte to one character
    // and back, so the binary streams pass through the text replacement unchanged.
    return QString::fromLatin1(f.readAll()).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

// The two lengths give the scale: 6000 / 42.5 is about 141.18, and 5943.6 / 38.1 is 156, which is
// 19.5 feet on 1.5 inches.
struct Sheet {
    const char *name;
    double actualMm, dimensionMm;
    ruler::RulerKind kind;
    const char *comment;
};

class CharIndexPdf : public ::testing::TestWithParam<Sheet> {};

TEST_P(CharIndexPdf, SameBytesWithAndWithoutTables) {
    testsupport::Application("charindex_test");
    view::EnsureFontSubstitutions();
    const Sheet &s = GetParam();
    EngineSink sink;
    ASSERT_TRUE(sink.engine.Execute("%NWP%PS4%ORP"));
    ruler::RulerSheet sheet(sink);
    ASSERT_TRUE(sheet.Draw(s.actualMm, s.dimensionMm, s.kind, s.comment));
    sheet.DrawFooter();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Both files are made from the same display list, first with the tables off. No assertion that
    // returns early stands between here and switching them on again, so later tests do not find
    // them off.
    view::UseCharIndexTables(false);
    const std::size_t built = Built();
    const QByteArray without = PdfWithoutDate(sink.engine.Display(), dir.filePath(QStringLiteral("without.pdf")));
    EXPECT_EQ(Built(), built);
    view::UseCharIndexTables(true);
    const QByteArray with = PdfWithoutDate(sink.engine.Display(), dir.filePath(QStringLiteral("with.pdf")));
    EXPECT_GT(Built(), built) << "the PDF writer's lookups did not reach the tables";

    ASSERT_GT(without.size(), 1000);
    // Finds the first differing byte for the message. If one file is the beginning of the other,
    // this ends at the shorter one's length.
    qsizetype at = 0;
    while (at < without.size() && at < with.size() && without[at] == with[at]) ++at;
    EXPECT_TRUE(without == with) << "the PDFs differ, first at byte " << at;
}

INSTANTIATE_TEST_SUITE_P(Sheets, CharIndexPdf,
                         ::testing::Values(Sheet{"metric", 42.5, 6000, ruler::kMetricRuler, "Site plan"},
                                           Sheet{"feet_inches", 38.1, 5943.6, ruler::kFeetInchRuler, "House"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
