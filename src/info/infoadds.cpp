// SPDX-License-Identifier: MIT
#include "info/infoadds.h"

#include "info/infosettings.h"

#include <QCoreApplication>
#include <memory>

namespace kv {

namespace {

// Sole owner of the notes list, null while no list exists. CreateInfoAdds fills it, FreeInfoAdds
// empties it, and InfoAddsList lends out the bare pointer. There is no lock around it, so the
// three functions belong on one thread, in practice the one that runs the dialogs. If nobody frees
// the list, it goes away with the other static objects at program end.
std::unique_ptr<TInfoAdds> g_infoAdds;

} // namespace

// One paragraph per note page. "\r" breaks a line inside a paragraph.
TInfoAdds::TInfoAdds()
{
    // Translated when the list is made: main() makes it after installing
    // the program's language.
    static const char *const paragraphs[] = {
        // 1
        QT_TRANSLATE_NOOP("kv::TInfoAdds", "Willkommen beim Kolvex Font-Viewer!\r"
                                           "Diese Seiten geben Hinweise zur Bedienung.\r"
                                           "Mit den Pfeilen unter dem Bild blättern Sie weiter."),
        // 2
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Tabelle zeigt jede installierte Schriftfamilie in einer Zeile: links die Nummer, dann "
            "den Namen und rechts ein Muster in dieser Schrift."),
        // 3
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Eine rote Nummer kennzeichnet eine Schrift, die keine TrueType-Schrift ist, etwa eine "
            "Bitmap- oder Vektorschrift."),
        // 4
        QT_TRANSLATE_NOOP("kv::TInfoAdds", "Die zwei Filterknöpfe wählen, was die Liste zeigt:\r"
                                           "nur TrueType-Schriften, nur die übrigen oder beide zusammen."),
        // 5
        QT_TRANSLATE_NOOP("kv::TInfoAdds",
                          "Die Anzahl oben nennt die gezeigten Schriften.\r"
                          "Ihr Hinweis verrät, wie viele Familien das System insgesamt gemeldet hat."),
        // 6
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Den Mustertext ändern Sie im Eingabefeld. Strg+Enter übernimmt ihn sofort in alle Zeilen; "
            "gezeigt werden höchstens seine ersten 255 Zeichen."),
        // 7
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Höhe bestimmt die Größe des Musters. Ein negativer Wert meint die Zeichenhöhe ohne "
            "den inneren Abstand über den Buchstaben."),
        // 8
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Der Winkel zählt in Zehntelgrad: 900 stellt den Text senkrecht, 450 schräg. Jede Zeile "
            "wird so hoch wie ihr gedrehtes Muster."),
        // 9
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Stärke reicht von 0 (Standard der Schrift) über 400 (normal) und 700 (fett) bis 1000. "
            "Viele Schriften kennen nur wenige dieser Stufen."),
        // 10
        QT_TRANSLATE_NOOP("kv::TInfoAdds",
                          "Die Ausrichtung dreht jedes Zeichen einzeln um seine Grundlinie.\r"
                          "Zusammen mit dem Winkel lassen sich so auch gestürzte Zeichen zeigen."),
        // 11
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Kursiv, unterstrichen und durchgestrichen schalten Sie mit den drei Knöpfen neben den "
            "Zahlenfeldern ein und aus, auch zusammen."),
        // 12
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Der Knopf mit drei Punkten zeigt sechs Listen. Der Zeichensatz wählt, welche Zeichen eine "
            "Schrift liefern soll."),
        // 13
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Qualität entscheidet, ob Kanten geglättet werden. Entwurfsqualität zeigt die Schrift "
            "oft gröber als die Korrekturqualität."),
        // 14
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Ausgabegenauigkeit sagt aus, wie genau die gefundene Schrift der gewünschten Höhe, "
            "Breite und Ausrichtung entsprechen muss."),
        // 15
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Beschneidungsgenauigkeit legt fest, wie Zeichen behandelt werden, die teilweise über "
            "den Rand einer Zelle hinausragen."),
        // 16
        QT_TRANSLATE_NOOP("kv::TInfoAdds",
                          "Teilung und Familie helfen bei der Auswahl, wenn eine Schrift fehlt: feste oder "
                          "veränderliche Breite, mit oder ohne Serifen, Schreibschrift."),
        // 17
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Strg+Einfg kopiert den Namen der markierten Schrift in die Zwischenablage. So übernehmen "
            "Sie ihn ohne Tippfehler in andere Programme."),
        // 18
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Mit dem Druckknopf geben Sie die ganze Liste oder nur die markierten Zeilen aus, auf "
            "Wunsch in mehreren Exemplaren, so groß wie am Bildschirm."),
        // 19
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Auf jeder gedruckten Seite stehen wieder die Kopfzeile und die Nummernspalte. Eine Zeile "
            "wird dabei nie auf zwei Seiten verteilt."),
        // 20
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Der Knopf für die Standardwerte setzt Mustertext, Schriftwerte und Filter zurück. Größe "
            "und Lage des Fensters bleiben dabei erhalten."),
        // 21
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Alle Einstellungen, der Mustertext und die Lage des Fensters werden beim Beenden in "
            "kvfont16.ini im aktuellen Verzeichnis gespeichert."),
        // 22
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Tipp: Sehr große Höhen oder steile Winkel machen die Zeilen hoch. Mit Bild auf und Bild "
            "ab kommen Sie dann schneller durch die Liste."),
        // 23
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Tipp: Drücken Sie in diesem Fenster die Taste I, erscheint das Erstellungsdatum des "
            "Programms. Ein zweiter Druck blendet es aus."),
        // 24
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "Die Seite System zeigt laufend den freien Speicher und seine Auslastung. Die Werte werden "
            "zehnmal in der Sekunde neu abgefragt."),
        // 25
        QT_TRANSLATE_NOOP(
            "kv::TInfoAdds",
            "F1 öffnet die Hilfe. Dort sind alle Knöpfe, Felder und Tasten des Programms ausführlich "
            "beschrieben, mit Beispielen für jede Liste."),
        // 26: names the host of the notes web site, which the dialog turns into a link
        nullptr,
        // 27
        QT_TRANSLATE_NOOP("kv::TInfoAdds", "Vielen Dank, dass Sie den Kolvex Font-Viewer benutzen.\r"
                                           "Anregungen und Fehlerberichte sind willkommen.\r"
                                           "Viel Freude beim Stöbern!"),
    };
    // The note with the host is built apart from the table because a table entry is a constant
    // string, while this one needs the host put in for %1 after translation. Translators must keep
    // the %1: the dialog recognises this note by the host name in its text, and without it the
    // label would show the sentence but not react to a click. Inserting the host afterwards also
    // means that a changed host leaves the translations valid.
    const QString notesSite =
        QCoreApplication::translate("kv::TInfoAdds",
                                    "Weitere Hinweise, Fragen und Antworten zum Programm stehen auf "
                                    "den Notizseiten unter %1. Ein Klick hier öffnet sie.")
            .arg(QLatin1String(KV_NOTES_HOST));
    // The macro in the table only marks the texts for the translation tools, so the actual lookup
    // happens here, once per entry. A text without a translation comes back in its German source
    // form. The null entry holds the place of note 26 and is swapped for the sentence built above,
    // which keeps the order of the pages. To add a note, put it into the table at its position;
    // the dialog makes one page per entry and needs no other change. A second null entry would
    // repeat the web site note.
    for (const char *paragraph : paragraphs)
        append(paragraph ? QCoreApplication::translate("kv::TInfoAdds", paragraph) : notesSite);
}

void CreateInfoAdds()
{
    // A list that already exists is kept, so a repeated call costs nothing and pointers handed out
    // earlier stay valid. It also means that a change of language has no effect on the notes by
    // itself: the texts were translated when the list was made, and only FreeInfoAdds followed by
    // a new call gives them in the new language.
    if (!g_infoAdds)
        g_infoAdds = std::make_unique<TInfoAdds>();
}

void FreeInfoAdds()
{
    // Deletes the list and leaves the owner null, so calling this twice, or without a list, does
    // no harm. Pointers obtained from InfoAddsList before this call dangle afterwards and must not
    // be kept across it. The dialog copies the texts into its labels while it is being filled and
    // does not hold on to the list.
    g_infoAdds.reset();
}

TInfoAdds *InfoAddsList()
{
    // The caller borrows the pointer and must not delete it. Null is a normal answer, which
    // ShowAboutBox takes to mean that there are no notes to add.
    return g_infoAdds.get();
}

} // namespace kv
