// Why this exists: for every font it embeds, Qt's PDF writer asks the font
// for the glyph of each code from 0 to 0xFFFF to write the text map, one
// FT_Get_Char_Index each (a binary search of the font's cmap; Qt keeps only
// the codes below 0x200). That was a quarter of a ruler to PDF and half of a
// batch. This library comes before FreeType in the program's symbol lookup
// (the program links it directly, FreeType only through Qt), so the
// definitions below take those calls. A face and charmap asked often get a
// table of all 0x10000 answers, filled once by walking the charmap with
// FreeType's own FT_Get_Next_Char; every answer is the one FreeType gives.
// The faces' ends are taken too, so that no table outlives its face.
#include "zepline/view/CharIndexCache.h"

#include <dlfcn.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace zepline::view {
namespace {

constexpr FT_ULong kCodes = 0x10000;
// Ordinary text layout asks a face for a few hundred codes; the text map asks for all of them.
constexpr unsigned kAskedBeforeTable = 4096;
constexpr std::size_t kMaxTables = 24;     // 128 KB each
constexpr std::size_t kMaxEntries = 1024;  // faces counted at once

using CharIndexFn = FT_UInt (*)(FT_Face, FT_ULong);
using NextCharFn = FT_ULong (*)(FT_Face, FT_ULong, FT_UInt *);
using DoneFaceFn = FT_Error (*)(FT_Face);
using DoneLibraryFn = FT_Error (*)(FT_Library);

// FreeType's own functions: the next definition after this object's, or
// FreeType's library itself when the lookup order holds none.
template <typename Fn>
Fn FreeTypes(const char *name) {
    void *f = dlsym(RTLD_NEXT, name);
    if (!f) {
        if (void *library = dlopen("libfreetype.so.6", RTLD_LAZY | RTLD_NOLOAD)) f = dlsym(library, name);
    }
    return reinterpret_cast<Fn>(reinterpret_cast<std::uintptr_t>(f));
}

struct RealFreeType {
    CharIndexFn charIndex = FreeTypes<CharIndexFn>("FT_Get_Char_Index");
    NextCharFn nextChar = FreeTypes<NextCharFn>("FT_Get_Next_Char");
    DoneFaceFn doneFace = FreeTypes<DoneFaceFn>("FT_Done_Face");
    DoneLibraryFn doneFreeType = FreeTypes<DoneLibraryFn>("FT_Done_FreeType");
    DoneLibraryFn doneLibrary = FreeTypes<DoneLibraryFn>("FT_Done_Library");
};

const RealFreeType &Real() {
    static const RealFreeType real;
    return real;
}

FT_UInt RealCharIndex(FT_Face face, FT_ULong code) { return Real().charIndex ? Real().charIndex(face, code) : 0; }

struct Key {
    FT_Face face;
    FT_CharMap charmap;
    bool operator==(const Key &) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key &k) const noexcept {
        return std::hash<const void *>{}(k.face) * 31 + std::hash<const void *>{}(k.charmap);
    }
};

// What a table was filled from: a face or charmap at a reused address that
// slipped past the ends taken below would differ here.
struct Shape {
    FT_Long glyphs;
    FT_Encoding encoding;
    FT_UShort platform, encodingId;
    bool operator==(const Shape &) const = default;
};
Shape ShapeOf(FT_Face face) {
    return {face->num_glyphs, face->charmap->encoding, face->charmap->platform_id, face->charmap->encoding_id};
}

// The answers for codes 0 to 0xFFFF of one face and charmap.
struct Table {
    Key key;
    Shape shape;
    std::uint16_t glyphs[kCodes];
};

struct Entry {
    unsigned asked = 0;
    bool filling = false;
    bool refused = false;  // the walk was not one FreeType could give: always ask FreeType
    std::shared_ptr<const Table> table;
    std::uint64_t used = 0;
};

struct State {
    std::mutex mutex;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t held = 0, built = 0;
    std::uint64_t clock = 0;
    bool on = true;
};

// Counts every forget (and switch), written under the lock. A table filled
// across a forget is not kept, and each thread's last table is trusted only
// while the count is the one it was taken at.
std::atomic<std::uint64_t> g_forgets{0};

// Never destroyed: fonts are released while the process exits, after static destructors.
State &TheState() {
    static State *state = new State;
    return *state;
}

// The table this thread answered from last: most calls come in long runs on
// one face, and these take no lock. The pointer and its count are plain
// values; the holder keeps the table alive and clears the pointer when the
// thread's own objects go.
// Initial-exec: the program links the library, so these live in its static thread storage.
#define ZEPLINE_FAST_TLS __attribute__((tls_model("initial-exec")))
struct LastTable {
    const Table *table;
    std::uint64_t forgets;
};
thread_local ZEPLINE_FAST_TLS LastTable t_last = {nullptr, 0};
thread_local ZEPLINE_FAST_TLS bool t_lastGone = false;
struct LastHolder {
    std::shared_ptr<const Table> table;
    ~LastHolder() {
        t_last.table = nullptr;
        t_lastGone = true;
    }
};
thread_local LastHolder t_lastHolder;

void Forgot() { g_forgets.fetch_add(1, std::memory_order_release); }

void Erase(State &s, std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    if (it->second.table) --s.held;
    s.entries.erase(it);
}

void ForgetFace(FT_Face face) {
    State &s = TheState();
    std::lock_guard lock(s.mutex);
    Forgot();
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        auto next = std::next(it);
        if (it->first.face == face) Erase(s, it);
        it = next;
    }
}

void ForgetAll(State &s) {
    Forgot();
    s.entries.clear();
    s.held = 0;
}

void ForgetAll() {
    State &s = TheState();
    std::lock_guard lock(s.mutex);
    ForgetAll(s);
}

// Makes room for one more entry, or one more table: counts without a table
// go first, then the table used longest ago.
void MakeRoom(State &s, bool forTable) {
    if (!forTable && s.entries.size() >= kMaxEntries) {
        for (auto it = s.entries.begin(); it != s.entries.end();) {
            auto next = std::next(it);
            if (!it->second.table && !it->second.filling) s.entries.erase(it);
            it = next;
        }
    }
    if (forTable && s.held >= kMaxTables) {
        auto oldest = s.entries.end();
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
            if (it->second.table && (oldest == s.entries.end() || it->second.used < oldest->second.used)) oldest = it;
        if (oldest != s.entries.end()) Erase(s, oldest);
    }
}

// The answers for codes 0 to 0xFFFF of the face's current charmap, from
// FreeType's own walk (which, as FT_Get_Char_Index, leaves out glyphs beyond
// the face's count). Null when the walk is not a strictly rising one.
std::shared_ptr<Table> Fill(FT_Face face) {
    const RealFreeType &real = Real();
    if (!real.charIndex || !real.nextChar || face->num_glyphs > static_cast<FT_Long>(kCodes)) return nullptr;
    auto table = std::make_shared<Table>();  // every answer 0
    table->key = {face, face->charmap};
    table->shape = ShapeOf(face);
    // FT_Get_First_Char would ask FT_Get_Char_Index, which is this file's.
    table->glyphs[0] = static_cast<std::uint16_t>(real.charIndex(face, 0));
    FT_UInt glyph = 0;
    FT_ULong previous = 0;
    for (FT_ULong code = real.nextChar(face, 0, &glyph); glyph != 0 && code < kCodes;
         code = real.nextChar(face, code, &glyph)) {
        if (code <= previous || static_cast<FT_Long>(glyph) >= face->num_glyphs) return nullptr;
        table->glyphs[code] = static_cast<std::uint16_t>(glyph);
        previous = code;
    }
    return table;
}

// Under the lock, so the count is the table's.
void Remember(const std::shared_ptr<const Table> &table) {
    if (t_lastGone) return;
    t_lastHolder.table = table;
    t_last = {table.get(), g_forgets.load(std::memory_order_relaxed)};
}

// What the table of (face, charmap) says, under the lock: the glyph, or
// that FreeType must answer, or that this call fills the table.
enum class Lookup { Answered, AskFreeType, FillTable };

Lookup Consult(State &s, FT_Face face, const Key &key, FT_ULong code, FT_UInt &glyph, std::uint64_t &forgets) {
    std::lock_guard lock(s.mutex);
    if (!s.on) return Lookup::AskFreeType;
    auto it = s.entries.find(key);
    if (it != s.entries.end() && it->second.table) {
        if (it->second.table->shape == ShapeOf(face)) {
            it->second.used = ++s.clock;
            glyph = it->second.table->glyphs[code];
            Remember(it->second.table);
            return Lookup::Answered;
        }
        Erase(s, it);
        it = s.entries.end();
    }
    if (it == s.entries.end()) {
        MakeRoom(s, false);
        it = s.entries.emplace(key, Entry{}).first;
    }
    Entry &e = it->second;
    if (e.refused || e.filling || ++e.asked < kAskedBeforeTable) return Lookup::AskFreeType;
    e.filling = true;
    forgets = g_forgets.load(std::memory_order_relaxed);
    return Lookup::FillTable;
}

// Keeps a table filled outside the lock, unless its face was forgotten (or
// the tables switched off) meanwhile.
void Keep(State &s, const Key &key, std::shared_ptr<Table> table, std::uint64_t forgets) {
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    Entry &e = it->second;
    e.filling = false;
    if (!table) {
        e.refused = true;
        return;
    }
    if (g_forgets.load(std::memory_order_relaxed) != forgets) return;
    MakeRoom(s, true);  // among the other tables: this entry has none yet
    e.table = std::move(table);
    e.used = ++s.clock;
    ++s.held;
    ++s.built;
    Remember(e.table);
}

// FreeType's answer, from the table of (face, charmap) once the pair has
// been asked often. FreeType is never called with the lock held.
__attribute__((noinline)) FT_UInt CharIndexSlowly(FT_Face face, FT_ULong code) {
    if (!face || !face->charmap || code >= kCodes) return RealCharIndex(face, code);
    State &s = TheState();
    const Key key{face, face->charmap};
    FT_UInt glyph = 0;
    std::uint64_t forgets = 0;
    switch (Consult(s, face, key, code, glyph, forgets)) {
    case Lookup::Answered: return glyph;
    case Lookup::AskFreeType: return RealCharIndex(face, code);
    case Lookup::FillTable: break;
    }
    std::shared_ptr<Table> table = Fill(face);
    const FT_UInt answer = table ? table->glyphs[code] : RealCharIndex(face, code);
    Keep(s, key, std::move(table), forgets);
    return answer;
}

// The text map asks 65,536 times in a row: this path is kept short (a null
// face never equals a table's; the whole shape is checked when the thread
// takes the table).
inline FT_UInt CharIndex(FT_Face face, FT_ULong code) {
    const LastTable last = t_last;
    if (last.table && code < kCodes && face == last.table->key.face && face->charmap == last.table->key.charmap &&
        face->num_glyphs == last.table->shape.glyphs && last.forgets == g_forgets.load(std::memory_order_acquire))
        return last.table->glyphs[code];
    return CharIndexSlowly(face, code);
}

}  // namespace

void UseCharIndexTables(bool on) {
    State &s = TheState();
    std::lock_guard lock(s.mutex);
    s.on = on;
    if (!on) ForgetAll(s);
}

CharIndexTableCounts CharIndexTables() {
    State &s = TheState();
    std::lock_guard lock(s.mutex);
    return {s.built, s.held};
}

}  // namespace zepline::view

// FreeType's entry points, taken before FreeType's own in the lookup order.
#define ZEPLINE_FREETYPE_ENTRY extern "C" __attribute__((visibility("default")))

ZEPLINE_FREETYPE_ENTRY FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong charcode) {
    return zepline::view::CharIndex(face, charcode);
}

ZEPLINE_FREETYPE_ENTRY FT_Error FT_Done_Face(FT_Face face) {
    if (face) zepline::view::ForgetFace(face);
    const auto done = zepline::view::Real().doneFace;
    return done ? done(face) : FT_Err_Invalid_Face_Handle;
}

ZEPLINE_FREETYPE_ENTRY FT_Error FT_Done_Library(FT_Library library) {
    zepline::view::ForgetAll();
    const auto done = zepline::view::Real().doneLibrary;
    return done ? done(library) : FT_Err_Invalid_Library_Handle;
}

ZEPLINE_FREETYPE_ENTRY FT_Error FT_Done_FreeType(FT_Library library) {
    zepline::view::ForgetAll();
    const auto done = zepline::view::Real().doneFreeType;
    return done ? done(library) : FT_Err_Invalid_Library_Handle;
}
