// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/familydetails.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/logfont.h"
#include "platform/gdi/variations.h"

#include <QString>
#include <memory>
#include <vector>

namespace kv {

class TFaceCatalogue;

// What the family's page shows, read once when it opens: every face of the
// family in the catalogue with what its file says of it, which face the grid
// draws for its settings, the copies of each face and the files the engine
// could not open or read whole.
struct TFamilyPageData
{
    // The copies of one face (see AreCopies) and the one the mapper draws.
    struct Copies
    {
        std::vector<int> faces; // indices into faces, in listing order
        int drawn = -1;         // index into faces
        // Why the drawn copy is drawn rather than the next best one.
        TCopyReason reason = TCopyReason::Listing;
    };
    // A file the engine could not open or read whole.
    struct Problem
    {
        int face = -1; // index into faces
        TFontProblem problem = TFontProblem::None;
        QString table;      // Truncated: the table that reaches past the end
        bool opened = true; // whether the engine opened the face all the same
    };

    QString family;
    std::shared_ptr<const TFaceCatalogue> catalogue;
    int familyIndex = -1;
    // Upright faces first, then by weight and width; a variable font's
    // named instances stand for it (its whole face only where it has none).
    std::vector<TFaceDetails> faces;
    int gridFace = -1; // index into faces: the face the grid draws
    // A variable font's instance the grid draws for its settings: every axis
    // of the grid face's file with the value drawn (none for other fonts).
    std::vector<TVariationAxis> gridAxes;
    std::vector<Copies> copies;
    std::vector<Problem> problems;
};

// The page of the family of exactly this name; gridFont holds the grid's
// sample settings (its face name is ignored).
TFamilyPageData ReadFamilyPage(const QString &family, const TLogFont &gridFont);

// How a problem reads to a user, in plain words, with what to do.
QString ProblemText(const TFamilyPageData::Problem &problem, int faceNumber);
// Why a copy is the one drawn.
QString CopyReasonText(TCopyReason reason);

} // namespace kv
