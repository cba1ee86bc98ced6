// SPDX-License-Identifier: MIT
#include "app/familypagedata.h"

#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"

#include <QCoreApplication>
#include <algorithm>

namespace kv {

TFamilyPageData ReadFamilyPage(const QString &family, const TLogFont &gridFont)
{
    TFamilyPageData page;
    page.family = family;
    // The page keeps shared ownership of this catalogue, because each faceIndex stored in its
    // faces only has meaning in the catalogue it came from. The reference below stays valid for
    // the same reason.
    page.catalogue = TFaceCatalogue::current();
    const TFaceCatalogue &catalogue = *page.catalogue;
    page.familyIndex = catalogue.findExact(family);
    std::vector<TFaceDetails> faces = FamilyDetails(catalogue, family);
    // A variable font is listed as its named instances and as the whole
    // font; where there are instances they stand for it.
    const auto hasInstances = [&faces](const TFaceDetails &whole) {
        return std::any_of(faces.begin(), faces.end(), [&](const TFaceDetails &f) {
            // Only the low 16 bits of the index are compared, so index 0x20001 matches index 1 of
            // the same file, while index 2 does not.
            return !f.variable && f.file == whole.file && (f.index & 0xFFFF) == (whole.index & 0xFFFF);
        });
    };
    for (TFaceDetails &face : faces)
        if (!face.variable || !hasInstances(face))
            page.faces.push_back(std::move(face));

    // Turns a catalogue index into a position in page.faces, or -1 for a face the page does not
    // list. If the listed faces have catalogue indices 12, 15 and 9, then 15 gives 1 and 10 gives
    // -1. It searches page.faces as it stands at the call, so the list must be filled first.
    const auto pageIndex = [&page](int catalogueFace) {
        for (size_t i = 0; i < page.faces.size(); ++i)
            if (page.faces[i].faceIndex == catalogueFace)
                return int(i);
        return -1;
    };
    // Without an exact match in the catalogue, gridFace stays -1 and gridAxes and copies stay
    // empty; the check for problems further down still runs over whatever faces were found.
    if (page.familyIndex >= 0) {
        TLogFont lf = gridFont;
        // The mapper is asked for this family whatever name the grid's settings carry; the other
        // settings are passed on as they are.
        lf.faceName = family;
        const TFontChoice choice = ChooseFont(lf);
        // The mapper may settle on another family, and its face would then have no place on this
        // page.
        if (choice.familyIndex == page.familyIndex) {
            page.gridFace = pageIndex(choice.faceIndex);
            // The axes are taken only together with a listed grid face, so gridAxes is never
            // filled while gridFace is -1.
            if (const TFace *drawn = choice.face.get(); drawn && page.gridFace >= 0)
                page.gridAxes = drawn->axes();
        }

        for (const TFaceCopies &group : FamilyCopies(catalogue, page.familyIndex, gridFont.outPrecision)) {
            TFamilyPageData::Copies copies;
            for (int face : group.faces)
                if (const int i = pageIndex(face); i >= 0)
                    copies.faces.push_back(i);
            copies.drawn = pageIndex(group.drawn);
            // Unlisted faces were dropped above, so a group of three may have shrunk. One listed
            // face alone has nothing to be compared with, and without a listed drawn face there is
            // nothing to explain.
            if (copies.faces.size() < 2 || copies.drawn < 0)
                continue;
            // The reason against the copy that comes closest, of those the
            // page shows (a variable font's whole face stands behind its
            // named instances and is no copy of its own there).
            bool first = true;
            // This loop goes over group.faces and not copies.faces, because CompareCopies needs
            // catalogue indices and not positions on the page.
            for (int face : group.faces) {
                if (face == group.drawn || pageIndex(face) < 0)
                    continue;
                const TCopyComparison why =
                    CompareCopies(catalogue.faces()[size_t(group.drawn)], group.drawn,
                                  catalogue.faces()[size_t(face)], face, gridFont.outPrecision);
                // The reason with the highest enum value wins, so the order of the enumerators in
                // TCopyReason matters here: values 1, 3, 2 in turn leave 3. The first comparison
                // always replaces the default, even with a lower value.
                if (first || int(why.reason) > int(copies.reason))
                    copies.reason = why.reason;
                first = false;
            }
            page.copies.push_back(std::move(copies));
        }
        // Puts the groups in the order in which their drawn faces stand in page.faces.
        std::sort(page.copies.begin(), page.copies.end(),
                  [](const TFamilyPageData::Copies &a, const TFamilyPageData::Copies &b) {
                      return a.drawn < b.drawn;
                  });
    }

    for (size_t i = 0; i < page.faces.size(); ++i) {
        const TFaceDetails &face = page.faces[i];
        // A pipe or a device in place of the file would block its opening.
        const bool openable =
            face.facts.problem != TFontProblem::NotRegularFile && face.facts.problem != TFontProblem::Missing;
        const TFaceHandle opened = openable ? catalogue.openFace(face.faceIndex) : TFaceHandle();
        const bool valid = opened && opened->isValid();
        // Both conditions are needed. A face with no recorded problem that still fails to open is
        // listed with TFontProblem::None, and a face with a recorded problem is listed even if it
        // opens.
        if (face.facts.problem == TFontProblem::None && valid)
            continue;
        TFamilyPageData::Problem problem;
        problem.face = int(i);
        problem.problem = face.facts.problem;
        problem.table = face.facts.problemTable;
        problem.opened = valid;
        page.problems.push_back(problem);
    }
    return page;
}

// The switch has no default, so a new enumerator without a case would yield only the closing
// sentence about what is shown. faceNumber is used for NoSuchFace alone and is printed exactly as
// passed.
QString ProblemText(const TFamilyPageData::Problem &problem, int faceNumber)
{
    QString text;
    switch (problem.problem) {
    // ReadFamilyPage lists a face with this value only when opening it failed, hence a text about
    // a failure although no problem is recorded.
    case TFontProblem::None:
        text = QCoreApplication::translate(
            "kv::TFamilyPage",
            "Die Schrift konnte nicht geöffnet werden; die Datei hat sich wohl geändert, seit die Schriften "
            "eingelesen wurden.");
        break;
    case TFontProblem::Missing:
        text = QCoreApplication::translate(
            "kv::TFamilyPage",
            "Die Datei fehlt: sie wurde gelöscht oder verschoben, seit die Schriften eingelesen wurden.");
        break;
    case TFontProblem::NotRegularFile:
        text = QCoreApplication::translate(
            "kv::TFamilyPage",
            "Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät); sie wird nicht "
            "geöffnet.");
        break;
    case TFontProblem::NotReadable:
        text = QCoreApplication::translate("kv::TFamilyPage",
                                           "Die Datei darf nicht gelesen werden (keine Leserechte).");
        break;
    case TFontProblem::Empty:
        text = QCoreApplication::translate("kv::TFamilyPage", "Die Datei ist leer.");
        break;
    case TFontProblem::Changed:
        text = QCoreApplication::translate("kv::TFamilyPage",
                                           "Die Datei hat sich geändert, während sie gelesen wurde.");
        break;
    case TFontProblem::Truncated:
        text =
            QCoreApplication::translate(
                "kv::TFamilyPage",
                "Die Datei ist kürzer, als ihr Inhaltsverzeichnis angibt: die Tabelle „%1“ reicht über ihr "
                "Ende hinaus. Sie ist abgeschnitten oder beschädigt.")
                .arg(problem.table);
        break;
    case TFontProblem::BadDirectory:
        text = QCoreApplication::translate("kv::TFamilyPage",
                                           "Das Inhaltsverzeichnis der Datei ist beschädigt.");
        break;
    case TFontProblem::NoSuchFace:
        text = QCoreApplication::translate("kv::TFamilyPage",
                                           "Die Datei enthält keine Schrift Nummer %1 (mehr).")
                   .arg(faceNumber);
        break;
    case TFontProblem::NoGlyphs:
        text = QCoreApplication::translate("kv::TFamilyPage", "Die Schrift enthält keine Zeichen.");
        break;
    case TFontProblem::UnknownFormat:
        text = QCoreApplication::translate("kv::TFamilyPage",
                                           "Die Datei ist in keinem Schriftformat, das sich lesen lässt.");
        break;
    }
    // The text for None already says that opening failed, so it gets no closing sentence.
    // ReadFamilyPage does not try to open Missing or NotRegularFile, so its entries for these end
    // with the second one.
    if (problem.problem != TFontProblem::None)
        text += QLatin1Char(' ') +
                (problem.opened
                     ? QCoreApplication::translate("kv::TFamilyPage", "Was sich lesen ließ, wird gezeigt.")
                     : QCoreApplication::translate("kv::TFamilyPage", "Im Raster zeichnet sie nichts."));
    return text;
}

QString CopyReasonText(TCopyReason reason)
{
    switch (reason) {
    case TCopyReason::Precision:
        return QCoreApplication::translate("kv::TFamilyPage",
                                           "Die Ausgabegenauigkeit verlangt dieses Format.");
    case TCopyReason::Shaping:
        return QCoreApplication::translate(
            "kv::TFamilyPage",
            "Ihr Format setzt den Text vollständig (Unterschneidung, Ligaturen, Akzente).");
    case TCopyReason::Version:
        return QCoreApplication::translate("kv::TFamilyPage", "Sie ist die neuere Version.");
    case TCopyReason::Axes:
        return QCoreApplication::translate(
            "kv::TFamilyPage",
            "Sie gehört zu einer variablen Schrift und folgt Gewicht, Kursiv und Größe auf ihren Achsen.");
    case TCopyReason::Instance:
        return QCoreApplication::translate("kv::TFamilyPage",
                                           "Eine benannte Instanz geht der ganzen variablen Schrift vor.");
    // Leaves the switch for the text below, which also serves as the answer for a value without a
    // case.
    case TCopyReason::Listing:
        break;
    }
    return QCoreApplication::translate(
        "kv::TFamilyPage", "Nichts unterscheidet die Kopien; die zuerst gefundene wird gezeichnet.");
}

} // namespace kv
