// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/findtext.h"
#include "catalogue/fontlist.h"
#include "platform/gdi/familykinds.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kv {

class TFaceCatalogue;

// The kinds of font the filter panel offers, as bits.
enum TKindChoice : quint16
{
    kcSerif = 1,
    kcSansSerif = 2,
    kcMonospaced = 4,
    kcScript = 8,
    kcDecorative = 16,
    kcSymbol = 32,
    kcUnknown = 64, // the font says nothing of its kind
};
// The faces a family may have, as bits.
enum TFaceChoice : quint8
{
    fcItalic = 1,
    fcBold = 2,
    fcVariable = 4,
    fcColour = 8,
};

// What narrows the list beyond the filter buttons and the sample filter:
// the find field's text and the filter panel's choices. A family stays when
// its name contains every word of the text, it is of any of the kinds
// chosen, has every face chosen, covers every language chosen, comes in any
// of the formats chosen and, with markedOnly, is marked.
struct TNarrowing
{
    QString find;
    quint16 kinds = 0;     // TKindChoice bits; none: any kind
    quint8 faces = 0;      // TFaceChoice bits
    quint8 formats = 0;    // TFontFormat bits; none: any format
    QStringList languages; // fontconfig tags
    bool markedOnly = false;

    // The panel's part alone (everything but the find text).
    bool panelActive() const { return kinds || faces || formats || !languages.isEmpty() || markedOnly; }
    bool active() const { return panelActive() || !TFindWords(find).isEmpty(); }
    friend bool operator==(const TNarrowing &, const TNarrowing &) = default;
};

// Tells which entries of a font list pass a narrowing, from what the
// catalogue listed of each family (read once with it, never per refill):
// the faces, formats, spacing and languages from fontconfig, the kind from
// the fonts' own classification (TFamilyKinds). Names are folded once per
// catalogue, the first time a text is looked for.
class TFamilyFilter final
{
public:
    // Sets what the next passes() calls test: the narrowing, for entries of
    // this catalogue, with these marked families (by name) and the kinds
    // (null while they are being read: the kinds other than monospaced are
    // not tested then).
    void prepare(const TNarrowing &narrowing, const std::shared_ptr<const TFaceCatalogue> &catalogue,
                 const QSet<QString> &marked, TFamilyKinds::Kinds kinds);
    bool passes(const TFontList::Entry &entry) const;
    // Whether a chosen kind waits for the kinds being read.
    bool waitsForKinds() const { return m_waitsForKinds; }

    // The choice bits of a family's kind and faces.
    static quint16 kindsOf(const TFaceCatalogue &catalogue, int family, TDesignKind design);
    static quint8 facesOf(const TFaceCatalogue &catalogue, int family);

private:
    const QString &foldedName(const TFontList::Entry &entry) const;

    TNarrowing m_narrowing;
    TFindWords m_words;
    std::shared_ptr<const TFaceCatalogue> m_catalogue;
    TFamilyKinds::Kinds m_kinds;
    bool m_waitsForKinds = false;
    QSet<QString> m_marked;
    std::vector<bool> m_markedFamilies;
    std::vector<const std::vector<bool> *> m_languages;
    // Folded names by family, for m_foldedFor.
    mutable std::vector<QString> m_folded;
    mutable const TFaceCatalogue *m_foldedFor = nullptr;
    mutable QString m_scratch;
};

} // namespace kv
