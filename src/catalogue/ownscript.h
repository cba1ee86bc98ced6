// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/fontlist.h"
#include "platform/gdi/facehandle.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <span>

namespace kv {

class TFaceCatalogue;

// A sample a family shows in place of the sample text it cannot draw: its
// text, and what it is, as the cell names it ("Armenisch", "Mustertext der
// Schrift", "Zeichen der Schrift").
struct TOwnSample
{
    QString text;
    QString label;
    friend bool operator==(const TOwnSample &, const TOwnSample &) = default;
};

// The short samples of the scripts a family may be made for, by fontconfig
// language tag, in the order they are tried: pangrams where a short one is
// known, else a greeting or the language's own name. A font that covers a
// Latin language draws a Latin sample anyway and needs none.
struct TLanguageSample
{
    const char *tag;
    const char *text; // UTF-8
};
std::span<const TLanguageSample> LanguageSamples();

// What a family shows when it draws none of the sample's letters: the
// sample string of its own name table, else the sample of a language it
// covers, else a run of its own characters; each only where the face drawn
// with has every character of it, so the sample is never drawn in another
// font. Worked out once per family, face and sample text.
class TOwnScript final
{
public:
    std::optional<TOwnSample> SampleFor(const TFontList::Entry &entry,
                                        const std::shared_ptr<const TFaceCatalogue> &catalogue,
                                        const TFaceHandle &face, const QString &sampleText) const;
    // The run of its own characters is this long at most.
    static constexpr int kOwnCharacters = 12;

private:
    struct Known
    {
        QString sampleText;
        TFaceHandle face;
        std::optional<TOwnSample> sample;
    };
    std::optional<TOwnSample> find(int family, const TFaceCatalogue &catalogue,
                                   const TFaceHandle &face) const;
    mutable QHash<int, Known> m_known;
    mutable const TFaceCatalogue *m_knownFor = nullptr;
    mutable quint64 m_knownFaces = 0;
};

} // namespace kv
