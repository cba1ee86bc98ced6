// SPDX-License-Identifier: MIT
#include "catalogue/familyfilter.h"

#include "platform/gdi/facecatalogue.h"

namespace kv {

namespace {

// Decides which font list entries pass the search words and the panel's choices. prepare()
// resolves the choices against the catalogue once, into flags and coverage tables indexed by
// family, and passes() then tests one entry at a time against them. prepare() must therefore run
// before passes(), and again when the catalogue, marks, kinds or choices change. An entry outside
// the catalogue can be judged by its name and its mark only.
quint16 designBit(TDesignKind design)
{
    switch (design) {
    case TDesignKind::Serif:
        return kcSerif;
    case TDesignKind::SansSerif:
        return kcSansSerif;
    case TDesignKind::Script:
        return kcScript;
    case TDesignKind::Decorative:
        return kcDecorative;
    case TDesignKind::Symbol:
        return kcSymbol;
    case TDesignKind::Unknown:
        break;
    }
    return 0;
}

} // namespace

// The bits add up: a monospaced serif family carries both and is found under either kind.
// kcUnknown stands alone, when no other bit is set.
quint16 TFamilyFilter::kindsOf(const TFaceCatalogue &catalogue, int family, TDesignKind design)
{
    const bool monospaced = catalogue.families()[size_t(family)].monospaced;
    quint16 bits = designBit(design);
    if (monospaced)
        bits |= kcMonospaced;
    // Unknown: the font says nothing of its kind, not even its spacing.
    return bits ? bits : quint16(kcUnknown);
}

quint8 TFamilyFilter::facesOf(const TFaceCatalogue &catalogue, int family)
{
    const TFamilyInfo &info = catalogue.families()[size_t(family)];
    return quint8((info.hasItalic ? fcItalic : 0) | (info.hasBold ? fcBold : 0) |
                  (info.variable ? fcVariable : 0) | (info.colour ? fcColour : 0));
}

void TFamilyFilter::prepare(const TNarrowing &narrowing,
                            const std::shared_ptr<const TFaceCatalogue> &catalogue,
                            const QSet<QString> &marked, TFamilyKinds::Kinds kinds)
{
    m_narrowing = narrowing;
    m_words = TFindWords(narrowing.find);
    // Folded names depend on the catalogue and not on the search, so they survive a change of the
    // find text. The comparison must come before m_catalogue is replaced: while the old catalogue
    // is still held, a new one cannot have its address.
    if (catalogue.get() != m_foldedFor) {
        m_folded.clear();
        m_foldedFor = nullptr;
    }
    m_catalogue = catalogue;
    m_kinds = std::move(kinds);
    // Only the kinds read from the fonts wait; monospaced is fontconfig's.
    m_waitsForKinds = (narrowing.kinds & ~quint16(kcMonospaced)) && !m_kinds && m_catalogue;
    m_marked = marked;
    m_markedFamilies.clear();
    if (narrowing.markedOnly && m_catalogue) {
        m_markedFamilies.assign(m_catalogue->families().size(), false);
        for (const QString &name : marked) {
            // Marked names the catalogue lacks get no flag here; passes() looks those entries up
            // by name in m_marked.
            const int family = m_catalogue->findExact(name);
            if (family >= 0)
                m_markedFamilies[size_t(family)] = true;
        }
    }
    m_languages.clear();
    if (m_catalogue) {
        // Only addresses are kept, so the coverage tables must live as long as the catalogue held
        // in m_catalogue.
        for (const QString &language : narrowing.languages)
            m_languages.push_back(&m_catalogue->familiesCovering(language));
    }
}

// Folds each family's name on first use and caches it by family index, so entries of one family
// must share a name. For an entry outside the catalogue the result lies in m_scratch and holds
// only until the next such call.
const QString &TFamilyFilter::foldedName(const TFontList::Entry &entry) const
{
    const int family = entry.family;
    if (!m_catalogue || family < 0 || size_t(family) >= m_catalogue->families().size()) {
        m_scratch = FoldForFind(entry.name);
        return m_scratch;
    }
    if (m_foldedFor != m_catalogue.get()) {
        m_folded.assign(m_catalogue->families().size(), QString());
        m_foldedFor = m_catalogue.get();
    }
    QString &folded = m_folded[size_t(family)];
    // A name folds to at least one character; empty means not yet.
    if (folded.isEmpty())
        folded = FoldForFind(entry.name);
    return folded;
}

bool TFamilyFilter::passes(const TFontList::Entry &entry) const
{
    if (!m_words.isEmpty() && !m_words.matchesFolded(foldedName(entry)))
        return false;
    if (!m_narrowing.panelActive())
        return true;
    const int family = entry.family;
    const bool known = m_catalogue && family >= 0 && size_t(family) < m_catalogue->families().size();
    if (m_narrowing.markedOnly) {
        const bool marked = known ? bool(m_markedFamilies[size_t(family)]) : m_marked.contains(entry.name);
        if (!marked)
            return false;
    }
    const bool facts = m_narrowing.kinds || m_narrowing.faces || m_narrowing.formats || !m_languages.empty();
    if (!facts)
        return true;
    // An entry the catalogue does not know says nothing of its fonts.
    if (!known)
        return false;
    if (m_narrowing.kinds && !m_waitsForKinds) {
        // Absent kinds, or a list too short for this family, count as Unknown; a monospaced family
        // can still match by its spacing.
        const TDesignKind design =
            m_kinds && size_t(family) < m_kinds->size() ? (*m_kinds)[size_t(family)] : TDesignKind::Unknown;
        if (!(kindsOf(*m_catalogue, family, design) & m_narrowing.kinds))
            return false;
    }
    // Faces must all be present, whereas one matching kind or format is enough. Asking for italic
    // and bold rejects a family with italic alone; asking for none compares 0 with 0 and passes.
    if ((facesOf(*m_catalogue, family) & m_narrowing.faces) != m_narrowing.faces)
        return false;
    if (m_narrowing.formats && !(m_catalogue->families()[size_t(family)].formats & m_narrowing.formats))
        return false;
    // Each chosen language must be covered, so a further language can only shorten the list.
    for (const std::vector<bool> *covered : m_languages) {
        if (!(*covered)[size_t(family)])
            return false;
    }
    return true;
}

} // namespace kv
