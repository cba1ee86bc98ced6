// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facehandle.h"
#include "platform/gdi/glyphcache.h"
#include "platform/gdi/shapedlines.h"
#include "platform/gdi/variations.h"

#include <QByteArray>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv {

class TFace;
struct TFaceInfo;

// What has changed, for TFaceRegistry::forget.
enum class TForget
{
    // Font files changed, rewritten or removed: their faces are closed.
    ChangedFiles,
    // The catalogue was listed afresh (fontconfig's configuration or its
    // fonts changed): what was chosen from the old one no longer holds, and
    // the faces of changed files are closed as above.
    CatalogueRefilled,
};

// The one owner of the faces and of everything derived from them: each
// face (its metrics, loaded tables, HarfBuzz and FreeType objects and
// outlines), the shaped lines' metrics (TShapedLines) and the rendered
// glyphs (TGlyphCache). Faces are handed out as TFaceHandle, by file and
// index: the same unchanged file gives the same handle.
//
// The registry's generation moves whenever it forgets anything. Every
// cache of what is chosen from the catalogue or derived from a face keeps
// what it holds only for the generation it was filled under: the shaped
// lines and the glyphs here (keepFor), the grid's chosen faces and heights
// (catalogue/fontgrid.cpp). Forgetting is the one way anything is dropped
// for a change of the fonts.
//
// A face's loaded state (tables, HarfBuzz and FreeType objects, outlines)
// is kept for the kLoadedFaces faces used last and let go of for the
// others; what a face keeps for good is small (TFace).
//
// Used from the GUI thread only.
class TFaceRegistry final
{
public:
    // The process's registry.
    static TFaceRegistry &instance();

    // The face of this catalogue entry; never a null handle. A file that
    // cannot be opened gives a face that has no glyphs and draws nothing.
    // A face whose file has changed since it was opened is forgotten here
    // and opened afresh.
    TFaceHandle open(const TFaceInfo &info);
    // An instance of a variable font's face at these coordinates: a face of
    // its own (its own handle, shaped lines and glyphs), opened once per
    // file, index and coordinates as a face is. No coordinates give the
    // face itself.
    TFaceHandle open(const TFaceInfo &info, const TVariations &variations);
    // The face of a handle; null when the handle is null or stale.
    TFace *find(const TFaceHandle &handle) const;
    // The face that stands for null and stale handles: it has no glyphs.
    TFace &emptyFace() const { return *m_empty; }

    // Forgets what changed: closes and frees every face whose file has
    // changed or is gone since it was opened (its handles turn stale; the
    // next open() of that file and index reads it afresh) and moves the
    // generation when anything was forgotten. A refilled catalogue always
    // moves it. Returns the number of faces closed.
    int forget(TForget what);
    quint64 generation() const { return m_generation; }

    // How many faces keep their loaded state at most, and how many do now.
    static constexpr int kLoadedFaces = 256;
    int loadedFaceCount() const { return m_loadedCount; }
    // While the user pauses: all but the keep faces used last let go of
    // their loaded state (they load it again when used). Returns how many
    // did.
    int letGoOfAllBut(int keep);
    // A screenful of rows, and some.
    static constexpr int kFacesKeptWhenIdle = 64;
    // How many faces the registry holds (for tests: forgotten ones are
    // freed).
    int faceCount() const;

    // The rendered glyphs and the shaped lines, as kept for the current
    // generation.
    TGlyphCache &glyphCache();
    TShapedLines &shapedLines();

    TFaceRegistry(const TFaceRegistry &) = delete;
    TFaceRegistry &operator=(const TFaceRegistry &) = delete;

private:
    friend class TFace;
    TFaceRegistry();
    ~TFaceRegistry();

    // The face was used last; the one used longest ago lets go of its
    // loaded state when more than kLoadedFaces hold theirs.
    void touch(TFace &face);
    // The face lets go of its loaded state.
    void unlinkLoaded(TFace &face);
    void close(quint32 slot);

    struct Slot
    {
        std::unique_ptr<TFace> face;
        quint32 serial = 0;
    };
    struct FileKeyHash
    {
        size_t operator()(const std::pair<QByteArray, int> &key) const;
    };
    // Instances of variable fonts apart from the faces, so that a catalogue
    // of static fonts keeps the keys it had.
    struct InstanceKey
    {
        std::pair<QByteArray, int> face;
        TVariations variations;
        friend bool operator==(const InstanceKey &, const InstanceKey &) = default;
    };
    struct InstanceKeyHash
    {
        size_t operator()(const InstanceKey &key) const;
    };
    template <typename Map, typename Key>
    TFaceHandle openIn(Map &map, Key &&key, const TFaceInfo &info, const TVariations &variations);
    template <typename Map> int forgetIn(Map &map);
    std::vector<Slot> m_slots;
    std::vector<quint32> m_freeSlots;
    std::unordered_map<std::pair<QByteArray, int>, quint32, FileKeyHash> m_byFile;
    std::unordered_map<InstanceKey, quint32, InstanceKeyHash> m_instances;
    quint32 m_nextSerial = 1;
    quint64 m_generation = 1;
    // The faces that hold their loaded state, from the one used last.
    TFace *m_newest = nullptr;
    TFace *m_oldest = nullptr;
    int m_loadedCount = 0;
    std::unique_ptr<TFace> m_empty;
    TGlyphCache m_glyphs;
    TShapedLines m_lines;
};

} // namespace kv
