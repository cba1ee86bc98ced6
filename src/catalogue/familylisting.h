// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/familyfilter.h"
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "platform/gdi/coverage.h"

#include <QSet>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

namespace kv {

class TFaceCatalogue;

// Every family of the last enumeration, sorted as the font list sorts, and
// the part of it a refill keeps: a filter button's refill enumerates again,
// a narrowing (a key typed into the find field, a filter chosen, a mark)
// only walks this listing, in its order, so nothing is sorted again.
class TFamilyListing final
{
public:
    // The enumeration: Begin, Add for each family reported, End.
    void Begin(std::shared_ptr<const TFaceCatalogue> catalogue);
    void Add(const QString &name, int trueType, int family);
    void End();

    const TFontList &All() const { return m_all; }
    const std::shared_ptr<const TFaceCatalogue> &Catalogue() const { return m_catalogue; }

    // What a refill keeps: the families of the kinds the two filter buttons
    // want, that draw every character of the sample where the sample filter
    // is on, and that pass the narrowing.
    struct Criteria
    {
        bool trueType = true;
        bool other = true;
        std::optional<GridSample> sampleFilter;
        TNarrowing narrowing;
        QSet<QString> marked;
        TFamilyKinds::Kinds kinds;
    };
    QVector<TFontList::Entry> Keep(const Criteria &criteria);
    // Whether the last Keep left a chosen kind untested, its fonts' kinds
    // still being read.
    bool WaitedForKinds() const { return m_filter.waitsForKinds(); }

    // How many times a family's face was asked whether it draws the sample.
    int CoverageChecks() const { return m_checks; }
    // Drops the kept answers: the next Keep with the sample filter asks
    // every family again.
    void ForgetAnswers();

private:
    void keepAnswersFor(const GridSample &sample);
    bool drawsSample(const TFontList::Entry &entry);

    TFontList m_all;
    std::shared_ptr<const TFaceCatalogue> m_catalogue;
    TFamilyFilter m_filter;
    // The sample filter's answer by family (-1 not asked yet), kept across
    // refills while what decides it stands: the sample (its text and the
    // font values that choose the face), the catalogue the family indices
    // belong to and the face registry's generation (a font file changed).
    std::vector<qint8> m_draws;
    std::optional<GridSample> m_drawsFor;
    std::weak_ptr<const TFaceCatalogue> m_drawsIn;
    quint64 m_drawsGeneration = 0;
    std::optional<TCoverageCheck> m_check;
    int m_checks = 0;
};

} // namespace kv
