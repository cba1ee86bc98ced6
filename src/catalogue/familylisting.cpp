// SPDX-License-Identifier: MIT
#include "catalogue/familylisting.h"

#include "platform/gdi/coverage.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"

namespace kv {

namespace {

// Collects the enumerated families between Begin and End, then lets Keep walk them in order and
// copy out the entries that pass the buttons, the narrowing and the sample filter. Keep readies
// the filter and the kept answers before its loop. drawsSample relies on that order:
// keepAnswersFor makes the m_check it asks and sizes the answers it looks up by family index.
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

void TFamilyListing::ForgetAnswers()
{
    m_draws.clear();
    m_drawsFor.reset();
    m_drawsIn.reset();
}

void TFamilyListing::keepAnswersFor(const GridSample &sample)
{
    const quint64 generation = TFaceRegistry::instance().generation();
    // m_catalogue is tested as well because an expired weak pointer locks to null, which would
    // equal a null m_catalogue.
    if (m_drawsFor && sameSample(*m_drawsFor, sample) && m_drawsGeneration == generation && m_catalogue &&
        m_drawsIn.lock() == m_catalogue)
        return;
    m_check.emplace(sample.font, sample.text);
    // Without a catalogue this leaves no slots, so drawsSample asks afresh for each entry.
    m_draws.assign(m_catalogue ? m_catalogue->families().size() : 0, -1);
    m_drawsFor = sample;
    m_drawsIn = m_catalogue;
    m_drawsGeneration = generation;
}

bool TFamilyListing::drawsSample(const TFontList::Entry &entry)
{
    // The mapper's choice alone, as a fill asks: no font made.
    const auto ask = [&] {
        ++m_checks;
        return m_check->DrawnBy(entry.name);
    };
    // An entry whose family has no slot is asked on each Keep, as its answer has nowhere to be
    // kept.
    if (entry.family < 0 || size_t(entry.family) >= m_draws.size())
        return ask();
    qint8 &answer = m_draws[size_t(entry.family)];
    if (answer < 0)
        answer = ask() ? 1 : 0;
    return answer == 1;
}

QVector<TFontList::Entry> TFamilyListing::Keep(const Criteria &criteria)
{
    m_filter.prepare(criteria.narrowing, m_catalogue, criteria.marked, criteria.kinds);
    if (criteria.sampleFilter)
        keepAnswersFor(*criteria.sampleFilter);
    QVector<TFontList::Entry> kept;
    const auto &entries = m_all.entries();
    kept.reserve(entries.size());
    for (const TFontList::Entry &entry : entries) {
        if (!(entry.trueType ? criteria.trueType : criteria.other))
            continue;
        // The cheap tests first; the sample's characters last.
        if (!m_filter.passes(entry))
            continue;
        if (criteria.sampleFilter && !drawsSample(entry))
            continue;
        kept.push_back(entry);
    }
    return kept;
}

} // namespace kv
