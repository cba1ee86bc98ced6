// SPDX-License-Identifier: MIT
#include "info/infoadds.h"

#include "info/infosettings.h"

#include <memory>

namespace kv {

namespace {

std::unique_ptr<TInfoAdds> g_infoAdds;

} // namespace

// One paragraph per note page. "\r" breaks a line inside a paragraph.
TInfoAdds::TInfoAdds()
{
    const char16_t *const paragraphs[] = {
        // 1
        u"Willkommen beim Kolvex Font-Viewer!\r"
        u"Diese Seiten geben Hinweise zur Bedienung.\r"
        u"Mit den Pfeilen unter dem Bild blättern Sie weiter.",
        // 2
        u"Die Tabelle zeigt jede installierte Schriftfamilie in einer Zeile: links die Nummer, dann "
        u"den Namen und rechts ein Muster in dieser Schrift.",
        // 3
        u"Eine rote Nummer kennzeichnet eine Schrift, die keine TrueType-Schrift ist, etwa eine "
        u"Bitmap- oder Vektorschrift.",
        // 4
        u"Die zwei Filterknöpfe wählen, was die Liste zeigt:\r"
        u"nur TrueType-Schriften, nur die übrigen oder beide zusammen.",
        // 5
        u"Die Anzahl oben nennt die gezeigten Schriften.\r"
        u"Ihr Hinweis verrät, wie viele Familien das System insgesamt gemeldet hat.",
        // 6
        u"Den Mustertext ändern Sie im Eingabefeld. Strg+Enter übernimmt ihn sofort in alle Zeilen; "
        u"gezeigt werden höchstens seine ersten 255 Zeichen.",
        // 7
        u"Die Höhe bestimmt die Größe des Musters. Ein negativer Wert meint die Zeichenhöhe ohne "
        u"den inneren Abstand über den Buchstaben.",
        // 8
        u"Der Winkel zählt in Zehntelgrad: 900 stellt den Text senkrecht, 450 schräg. Jede Zeile "
        u"wird so hoch wie ihr gedrehtes Muster.",
        // 9
        u"Die Stärke reicht von 0 (Standard der Schrift) über 400 (normal) und 700 (fett) bis 1000. "
        u"Viele Schriften kennen nur wenige dieser Stufen.",
        // 10
        u"Die Ausrichtung dreht jedes Zeichen einzeln um seine Grundlinie.\r"
        u"Zusammen mit dem Winkel lassen sich so auch gestürzte Zeichen zeigen.",
        // 11
        u"Kursiv, unterstrichen und durchgestrichen schalten Sie mit den drei Knöpfen neben den "
        u"Zahlenfeldern ein und aus, auch zusammen.",
        // 12
        u"Der Knopf mit drei Punkten zeigt sechs Listen. Der Zeichensatz wählt, welche Zeichen eine "
        u"Schrift liefern soll.",
        // 13
        u"Die Qualität entscheidet, ob Kanten geglättet werden. Entwurfsqualität zeigt die Schrift "
        u"oft gröber als die Korrekturqualität.",
        // 14
        u"Die Ausgabegenauigkeit sagt aus, wie genau die gefundene Schrift der gewünschten Höhe, "
        u"Breite und Ausrichtung entsprechen muss.",
        // 15
        u"Die Beschneidungsgenauigkeit legt fest, wie Zeichen behandelt werden, die teilweise über "
        u"den Rand einer Zelle hinausragen.",
        // 16
        u"Teilung und Familie helfen bei der Auswahl, wenn eine Schrift fehlt: feste oder "
        u"veränderliche Breite, mit oder ohne Serifen, Schreibschrift.",
        // 17
        u"Strg+Einfg kopiert den Namen der markierten Schrift in die Zwischenablage. So übernehmen "
        u"Sie ihn ohne Tippfehler in andere Programme.",
        // 18
        u"Mit dem Druckknopf geben Sie die ganze Liste oder nur die markierten Zeilen aus, auf "
        u"Wunsch in mehreren Exemplaren, so groß wie am Bildschirm.",
        // 19
        u"Auf jeder gedruckten Seite stehen wieder die Kopfzeile und die Nummernspalte. Eine Zeile "
        u"wird dabei nie auf zwei Seiten verteilt.",
        // 20
        u"Der Knopf für die Standardwerte setzt Mustertext, Schriftwerte und Filter zurück. Größe "
        u"und Lage des Fensters bleiben dabei erhalten.",
        // 21
        u"Alle Einstellungen, der Mustertext und die Lage des Fensters werden beim Beenden in "
        u"kvfont16.ini im aktuellen Verzeichnis gespeichert.",
        // 22
        u"Tipp: Sehr große Höhen oder steile Winkel machen die Zeilen hoch. Mit Bild auf und Bild "
        u"ab kommen Sie dann schneller durch die Liste.",
        // 23
        u"Tipp: Drücken Sie in diesem Fenster die Taste I, erscheint das Erstellungsdatum des "
        u"Programms. Ein zweiter Druck blendet es aus.",
        // 24
        u"Die Seite System zeigt laufend den freien Speicher und seine Auslastung. Die Werte werden "
        u"zehnmal in der Sekunde neu abgefragt.",
        // 25
        u"F1 öffnet die Hilfe. Dort sind alle Knöpfe, Felder und Tasten des Programms ausführlich "
        u"beschrieben, mit Beispielen für jede Liste.",
        // 26: names the host of the notes web site, which the dialog turns into a link
        nullptr,
        // 27
        u"Vielen Dank, dass Sie den Kolvex Font-Viewer benutzen.\r"
        u"Anregungen und Fehlerberichte sind willkommen.\r"
        u"Viel Freude beim Stöbern!",
    };
    const QString notesSite =
        QString::fromUtf16(
            u"Weitere Hinweise, Fragen und Antworten zum Programm stehen auf den Notizseiten unter ") +
        QLatin1String(KV_NOTES_HOST) + QString::fromUtf16(u". Ein Klick hier öffnet sie.");
    for (const char16_t *paragraph : paragraphs)
        append(paragraph ? QString::fromUtf16(paragraph) : notesSite);
}

void CreateInfoAdds()
{
    if (!g_infoAdds)
        g_infoAdds = std::make_unique<TInfoAdds>();
}

void FreeInfoAdds()
{
    g_infoAdds.reset();
}

TInfoAdds *InfoAddsList()
{
    return g_infoAdds.get();
}

} // namespace kv
