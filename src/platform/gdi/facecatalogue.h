// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facehandle.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kv {

// One face (one file and index) as fontconfig lists it.
struct TFaceInfo
{
    QString family; // first family name of the face
    QString style;
    QByteArray file;       // path in the file system's encoding
    int index = 0;         // face index inside the file (collections)
    int weight = 400;      // on the 1..1000 scale of logical fonts
    int slant = 0;         // fontconfig slant: 0 roman, 100 italic, 110 oblique
    int width = 100;       // fontconfig width: 100 normal
    int spacing = 0;       // fontconfig spacing: 0 proportional, 90 dual, 100 mono, 110 charcell
    QString format;        // "TrueType", "CFF", "Type 1", "PCF", "BDF", ...
    bool trueType = false; // glyf outlines (TrueType and TrueType collections)
    bool scalable = true;
    bool symbol = false;   // symbol-encoded cmap
    double pixelSize = 0;  // bitmap strikes: the strike's size in pixels
    bool variable = false; // the whole variable font besides its named instances
    // A named instance of a variable font (the file's whole font is listed
    // too), which can follow the logical font on the font's axes.
    bool instance = false;
    // The font's revision as fontconfig lists it (the head table's 16.16
    // number; 0 for formats without one, such as Type 1).
    qint64 fontVersion = 0;
    bool colour = false; // colour glyphs (colour bitmaps or layers), as fontconfig finds them
    // Scripts relevant to the character sets the mapper knows.
    bool hasLatin = false;
    bool hasJapanese = false;
    bool hasKorean = false;
    bool hasTraditionalChinese = false;
};

// How the desktop's fontconfig configuration asks a face to be drawn.
struct TRenderSettings
{
    bool antialias = true;
    bool hinting = true;
    int hintStyle = 3; // fontconfig: 0 none, 1 slight, 2 medium, 3 full
    bool autohint = false;
    int rgba = 0; // fontconfig sub-pixel order: 0 unknown, 1 rgb, 2 bgr, 3 vrgb, 4 vbgr, 5 none
    // fontconfig's filter of sub-pixel glyphs: -1 not given, 0 none, 1 default, 2 light, 3 legacy.
    int lcdFilter = -1;
};

// The kinds of font file a family's faces come in, as a set of bits.
enum TFontFormat : quint8
{
    ffTrueType = 1,    // glyf outlines, collections included
    ffOpenTypeCff = 2, // CFF outlines
    ffType1 = 4,       // Type 1 and CID-keyed Type 1
    ffBitmap = 8,      // bitmap strikes only (PCF, BDF, Windows FNT, ...)
    ffOtherFormat = 16,
};
// The format bit of a face as fontconfig lists it.
quint8 FontFormatOf(const QString &fontconfigFormat, bool scalable);

// One family: the faces that share a first family name, in listing order.
struct TFamilyInfo
{
    QString name;
    std::vector<int> faces; // indices into TFaceCatalogue::faces()
    bool trueType = false;  // see fontenum.cpp
    bool hasTrueTypeFace = false;
    bool monospaced = false;
    // What the listing says of the faces, for finding a family: a face
    // leaning (italic or oblique), a face of weight 600 or more, a
    // variable font, colour glyphs, a symbol-encoded face, and the formats.
    bool hasItalic = false;
    bool hasBold = false;
    bool variable = false;
    bool colour = false;
    bool symbol = false;
    quint8 formats = 0; // TFontFormat bits
};

// The faces and families of one fontconfig configuration, listed once.
class TFaceCatalogue final
{
public:
    // The catalogue of the catalogue's fontconfig configuration (see
    // fontconfiguration.h; fontconfig's current one unless the program split
    // them). Listed again when that configuration or its font set changes;
    // listing afresh tells the face registry that the catalogue was
    // refilled (TForget::CatalogueRefilled), which closes the faces whose
    // files changed or are gone.
    static std::shared_ptr<const TFaceCatalogue> current();
    // Brings fontconfig's view of the installed fonts up to date: when a
    // font folder or a configuration file changed since the catalogue was
    // listed (a font installed or removed meanwhile), fontconfig reloads its
    // configuration and scans again, and the catalogue is listed afresh.
    // Returns whether anything had changed.
    static bool bringUpToDate();
    // The same without holding the caller for longer than `waitMs`: the
    // reload reads the new font files on a thread of its own (see
    // ReloadFontConfiguration), and one that takes longer, or never ends (a
    // FIFO among the font files), leaves the catalogue as it is until it is
    // done; `whenDone` then runs on the thread of `context`, the new
    // catalogue current. So does it when a reload runs already.
    enum class TRescan
    {
        UpToDate,
        Reloaded,
        Pending
    };
    static TRescan bringUpToDate(int waitMs, QObject *context, std::function<void()> whenDone);
    // The face registry's generation once the catalogue is current: it
    // moves whenever the catalogue is listed afresh or faces are forgotten.
    // What is chosen from the catalogue or derived from its faces and kept
    // holds while it stands.
    static quint64 generation();

    const std::vector<TFaceInfo> &faces() const { return m_faces; }
    const std::vector<TFamilyInfo> &families() const { return m_families; }
    // The family of exactly this name, or -1.
    int findExact(const QString &name) const;
    // The first family whose name equals this one without regard to case, or -1.
    int findCaseless(const QString &name) const;

    // Whether each family (by index) has a face whose language set names
    // this language (a fontconfig tag, "ru"; the territory must match where
    // the tag gives one): fontconfig's own language sets, worked out on the
    // first question about a tag and kept.
    const std::vector<bool> &familiesCovering(const QString &language) const;
    // The languages any face of the family covers, as fontconfig tags, sorted.
    QStringList familyLanguages(int familyIndex) const;
    // The first characters of a face's character set, as fontconfig lists
    // it, that stand on their own: letters first, then digits, punctuation
    // and symbols; no blanks, controls or combining marks. At most count.
    QString faceCharacters(int faceIndex, int count) const;

    // The rendering settings fontconfig's configuration gives the face of
    // an entry of faces() at an em of this many device pixels (its rules
    // for fonts applied, those that depend on the size too, as the desktop
    // asks: the pixel size, and the size in points at 96 dots per inch);
    // read on first use of each size (in 1/64 pixel) and kept.
    TRenderSettings renderSettings(int faceIndex, double pixelSize) const;
    // At most this many answers are kept (a few hundred faces at a few dozen
    // sizes each), then they are dropped all at once.
    static constexpr qsizetype kMaxRenderSettingsKept = 4096;
    // The fontconfig configuration (an FcConfig *) the catalogue was listed
    // from and its patterns belong to.
    void *fcConfig() const { return m_config; }
    qsizetype renderSettingsKept() const { return m_render.size(); }
    // fontconfig's pattern of an entry of faces() (an FcPattern *, kept by
    // the catalogue's configuration as long as the catalogue lives), for
    // what the listing knows beyond the fields above (characters,
    // languages); null for an index out of range.
    void *fontPattern(int faceIndex) const;

    // The opened face of an entry of faces(); opened on first use, and
    // again once the registry has forgotten it. Null for an index out of
    // range.
    TFaceHandle openFace(int faceIndex) const;
    // The first existing family fontconfig's configuration gives as a
    // substitute for this name (its aliases, before any generic family), or -1.
    int aliasFamily(const QString &name) const;
    // The existing families the configuration prefers for a generic name
    // ("serif", "sans-serif", "monospace", "cursive", "fantasy"), in order.
    const std::vector<int> &genericFamilies(const QString &generic) const;

    // Lists the faces of a configuration (null: the catalogue's one).
    static std::shared_ptr<TFaceCatalogue> list(void *fcConfig);

    TFaceCatalogue() = default;
    ~TFaceCatalogue();
    TFaceCatalogue(const TFaceCatalogue &) = delete;
    TFaceCatalogue &operator=(const TFaceCatalogue &) = delete;

private:
    QStringList substitutes(const QString &name) const;
    // fontconfig's request (an FcPattern *) for text of this size in 1/64
    // pixel, its rules for requests applied, kept (at most
    // kMaxRequestsKept, then dropped all at once).
    void *requestAt(qint64 size64) const;
    void dropRequests() const;
    static constexpr qsizetype kMaxRequestsKept = 256;

    void *m_config = nullptr; // referenced for the catalogue's lifetime
    std::vector<TFaceInfo> m_faces;
    std::vector<TFamilyInfo> m_families;
    QHash<QString, int> m_exact;
    QHash<QString, int> m_caseless;
    // Filled on first use; the catalogue is used from the GUI thread only.
    mutable std::vector<TFaceHandle> m_open;
    std::vector<void *> m_patterns; // the FcPattern of each face, owned by m_config
    // By face index (high 32 bits) and size in 1/64 pixel.
    mutable QHash<quint64, TRenderSettings> m_render;
    mutable QHash<qint64, void *> m_requests; // owned FcPatterns by size in 1/64 pixel
    mutable QHash<QString, int> m_aliases;
    mutable QHash<QString, std::vector<int>> m_generics;
    // Kept where they are as more are added: callers hold references.
    mutable std::map<QString, std::vector<bool>> m_coverage;
};

} // namespace kv
