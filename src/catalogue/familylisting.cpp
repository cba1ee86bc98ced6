// SPDX-License-Identifier: MIT
#include "catalogue/familylisting.h"

#include "platform/gdi/coverage.h"
#include "platform/gdi/facecatalogue.h"

namespace kv {

namespace {

bool sameSample(const GridSample &a, const GridSample &b)
{
    return a.font == b.font && a.text == b.text;
}

} // namespace

void TFamilyListing::Begin(std::shared_ptr<const TFaceCatalogue> catalogue)
{
    m_all.Clear();
    m_catalogue = std::move(catalogue);
    m_all.BeginUpdate();
    m_draws.clear();
    m_drawsFor.reset();
}

void TFamilyListing::Add(const QString &name, int trueType, int family)
{
    m_all.AddObject(name, trueType, family);
}

void TFamilyListing::End()
{
    m_all.EndUpdate();
    m_all.SetCatalogue(m_catalogue);
}

bool TFamilyListing::drawsSample(const TFontList::Entry &entry, const GridSample &sample)
{
    // The mapper's choice alone, as a fill asks: no font made.
    if (!m_check || !m_checkFor || !sameSample(*m_checkFor, sample)) {
        m_check.emplace(sample.font, sample.text);
        m_checkFor = sample;
    }
    const auto ask = [&] { return m_check->DrawnBy(entry.name); };
    if (!m_catalogue || entry.family < 0 || size_t(entry.family) >= m_catalogue->families().size())
        return ask();
    if (!m_drawsFor || !sameSample(*m_drawsFor, sample)) {
        m_draws.assign(m_catalogue->families().size(), -1);
        m_drawsFor = sample;
    }
    qint8 &answer = m_draws[size_t(entry.family)];
    if (answer < 0)
        answer = ask() ? 1 : 0;
    return answer == 1;
}

QVector<TFontList::Entry> TFamilyListing::Keep(const Criteria &criteria)
{
    m_filter.prepare(criteria.narrowing, m_catalogue, criteria.marked, criteria.kinds);
    QVector<TFontList::Entry> kept;
    const auto &entries = m_all.entries();
    kept.reserve(entries.size());
    for (const TFontList::Entry &entry : entries) {
        if (!(entry.trueType ? criteria.trueType : criteria.other))
            continue;
        // The cheap tests first; the sample's characters last.
        if (!m_filter.passes(entry))
            continue;
        if (criteria.sampleFilter && !drawsSample(entry, *criteria.sampleFilter))
            continue;
        kept.push_back(entry);
    }
    return kept;
}

} // namespace kv
