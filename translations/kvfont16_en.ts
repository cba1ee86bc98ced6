<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kv::TAboutBox</name>
    <message>
        <source>Infos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Systeminformationen</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Gefüllt:</source>
        <translation>Used:</translation>
    </message>
    <message>
        <source>Frei: </source>
        <translation>Free: </translation>
    </message>
</context>
<context>
    <name>kv::TApplication</name>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>kv::TFamilyDetailsDialog</name>
    <message>
        <source>Dünn</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Extraleicht</source>
        <translation>Extra light</translation>
    </message>
    <message>
        <source>Leicht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Halbfett</source>
        <translation>Semibold</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Extrafett</source>
        <translation>Extra bold</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>aufrecht</source>
        <translation>upright</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>schräg</source>
        <translation>oblique</translation>
    </message>
    <message>
        <source>ultraschmal</source>
        <translation>ultra-condensed</translation>
    </message>
    <message>
        <source>extraschmal</source>
        <translation>extra-condensed</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>condensed</translation>
    </message>
    <message>
        <source>halbschmal</source>
        <translation>semi-condensed</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>halbbreit</source>
        <translation>semi-expanded</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>expanded</translation>
    </message>
    <message>
        <source>extrabreit</source>
        <translation>extra-expanded</translation>
    </message>
    <message>
        <source>ultrabreit</source>
        <translation>ultra-expanded</translation>
    </message>
    <message>
        <source>Schriftdetails – </source>
        <translation>Font details – </translation>
    </message>
    <message>
        <source>Schnitt</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Slant</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Lizenz:</source>
        <translation>Licence:</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Sprachen:</source>
        <translation>Languages:</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> (Schrift %1 der Datei)</source>
        <translation> (font %1 of the file)</translation>
    </message>
    <message>
        <source>Farbschrift</source>
        <translation>colour font</translation>
    </message>
    <message>
        <source>variable Schrift</source>
        <translation>variable font</translation>
    </message>
    <message>
        <source>einfarbig, nicht variabel</source>
        <translation>single colour, not variable</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht geöffnet werden: </source>
        <translation>The folder cannot be opened: </translation>
    </message>
</context>
<context>
    <name>kv::TFontGrid</name>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Sample</translation>
    </message>
</context>
<context>
    <name>kv::THelpWindow</name>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Gesucht wurde:</source>
        <translation>Searched:</translation>
    </message>
    <message>
        <source> – Hilfe</source>
        <translation> – Help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zum Inhaltsverzeichnis</source>
        <translation>To the table of contents</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zur vorigen Stelle</source>
        <translation>To the previous place</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Zur nächsten Stelle</source>
        <translation>To the next place</translation>
    </message>
</context>
<context>
    <name>kv::TInfoAdds</name>
    <message>
        <source>Willkommen beim Kolvex Font-Viewer!<byte value="xd"/>Diese Seiten geben Hinweise zur Bedienung.<byte value="xd"/>Mit den Pfeilen unter dem Bild blättern Sie weiter.</source>
        <translation>Welcome to Kolvex Font-Viewer!<byte value="xd"/>These pages give hints on using it.<byte value="xd"/>The arrows below the picture turn the pages.</translation>
    </message>
    <message>
        <source>Die Tabelle zeigt jede installierte Schriftfamilie in einer Zeile: links die Nummer, dann den Namen und rechts ein Muster in dieser Schrift.</source>
        <translation>The table shows every installed font family in a row: the number at the left, then the name and at the right a sample in that font.</translation>
    </message>
    <message>
        <source>Eine rote Nummer kennzeichnet eine Schrift, die keine TrueType-Schrift ist, etwa eine Bitmap- oder Vektorschrift.</source>
        <translation>A red number marks a font that is not a TrueType font, such as a bitmap or vector font.</translation>
    </message>
    <message>
        <source>Die zwei Filterknöpfe wählen, was die Liste zeigt:<byte value="xd"/>nur TrueType-Schriften, nur die übrigen oder beide zusammen.</source>
        <translation>The two filter buttons choose what the list shows:<byte value="xd"/>TrueType fonts only, the others only, or both together.</translation>
    </message>
    <message>
        <source>Die Anzahl oben nennt die gezeigten Schriften.<byte value="xd"/>Ihr Hinweis verrät, wie viele Familien das System insgesamt gemeldet hat.</source>
        <translation>The number at the top counts the fonts shown.<byte value="xd"/>Its hint tells how many families the system reported in all.</translation>
    </message>
    <message>
        <source>Den Mustertext ändern Sie im Eingabefeld. Strg+Enter übernimmt ihn sofort in alle Zeilen; gezeigt werden höchstens seine ersten 255 Zeichen.</source>
        <translation>You change the sample text in the text box. Ctrl+Enter applies it to every row at once; at most its first 255 characters are shown.</translation>
    </message>
    <message>
        <source>Die Höhe bestimmt die Größe des Musters. Ein negativer Wert meint die Zeichenhöhe ohne den inneren Abstand über den Buchstaben.</source>
        <translation>The height sets the size of the sample. A negative value means the character height without the internal leading above the letters.</translation>
    </message>
    <message>
        <source>Der Winkel zählt in Zehntelgrad: 900 stellt den Text senkrecht, 450 schräg. Jede Zeile wird so hoch wie ihr gedrehtes Muster.</source>
        <translation>The angle counts in tenths of a degree: 900 stands the text upright, 450 slants it. Every row becomes as high as its turned sample.</translation>
    </message>
    <message>
        <source>Die Stärke reicht von 0 (Standard der Schrift) über 400 (normal) und 700 (fett) bis 1000. Viele Schriften kennen nur wenige dieser Stufen.</source>
        <translation>The weight runs from 0 (the font&apos;s default) through 400 (normal) and 700 (bold) to 1000. Many fonts know only a few of these steps.</translation>
    </message>
    <message>
        <source>Die Ausrichtung dreht jedes Zeichen einzeln um seine Grundlinie.<byte value="xd"/>Zusammen mit dem Winkel lassen sich so auch gestürzte Zeichen zeigen.</source>
        <translation>The orientation turns each character on its own about its baseline.<byte value="xd"/>Together with the angle it can even show characters on their side.</translation>
    </message>
    <message>
        <source>Kursiv, unterstrichen und durchgestrichen schalten Sie mit den drei Knöpfen neben den Zahlenfeldern ein und aus, auch zusammen.</source>
        <translation>Italic, underline and strike-out are switched on and off with the three buttons beside the number fields, also together.</translation>
    </message>
    <message>
        <source>Der Knopf mit drei Punkten zeigt sechs Listen. Der Zeichensatz wählt, welche Zeichen eine Schrift liefern soll.</source>
        <translation>The button with three dots shows six lists. The character set chooses which characters a font is to supply.</translation>
    </message>
    <message>
        <source>Die Qualität entscheidet, ob Kanten geglättet werden. Entwurfsqualität zeigt die Schrift oft gröber als die Korrekturqualität.</source>
        <translation>The quality decides whether edges are smoothed. Draft quality often shows the font coarser than proof quality.</translation>
    </message>
    <message>
        <source>Die Ausgabegenauigkeit sagt aus, wie genau die gefundene Schrift der gewünschten Höhe, Breite und Ausrichtung entsprechen muss.</source>
        <translation>The output precision says how closely the font found must match the height, width and orientation asked for.</translation>
    </message>
    <message>
        <source>Die Beschneidungsgenauigkeit legt fest, wie Zeichen behandelt werden, die teilweise über den Rand einer Zelle hinausragen.</source>
        <translation>The clipping precision decides how characters are treated that reach partly beyond the edge of a cell.</translation>
    </message>
    <message>
        <source>Teilung und Familie helfen bei der Auswahl, wenn eine Schrift fehlt: feste oder veränderliche Breite, mit oder ohne Serifen, Schreibschrift.</source>
        <translation>Pitch and family help the choice when a font is missing: fixed or variable width, with or without serifs, script.</translation>
    </message>
    <message>
        <source>Strg+Einfg kopiert den Namen der markierten Schrift in die Zwischenablage. So übernehmen Sie ihn ohne Tippfehler in andere Programme.</source>
        <translation>Ctrl+Ins copies the name of the marked font to the clipboard, so that you can take it into other programs without typing errors.</translation>
    </message>
    <message>
        <source>Mit dem Druckknopf geben Sie die ganze Liste oder nur die markierten Zeilen aus, auf Wunsch in mehreren Exemplaren, so groß wie am Bildschirm.</source>
        <translation>The print button prints the whole list or only the marked rows, in several copies if you wish, as large as on the screen.</translation>
    </message>
    <message>
        <source>Auf jeder gedruckten Seite stehen wieder die Kopfzeile und die Nummernspalte. Eine Zeile wird dabei nie auf zwei Seiten verteilt.</source>
        <translation>Every printed page shows the header row and the number column again. A row is never split across two pages.</translation>
    </message>
    <message>
        <source>Der Knopf für die Standardwerte setzt Mustertext, Schriftwerte und Filter zurück. Größe und Lage des Fensters bleiben dabei erhalten.</source>
        <translation>The button for the default values resets the sample text, the font values and the filters. The window&apos;s size and place stay as they are.</translation>
    </message>
    <message>
        <source>Alle Einstellungen, der Mustertext und die Lage des Fensters werden beim Beenden in kvfont16.ini im aktuellen Verzeichnis gespeichert.</source>
        <translation>Every setting, the sample text and the window&apos;s place are saved in kvfont16.ini in the current folder when the program ends.</translation>
    </message>
    <message>
        <source>Tipp: Sehr große Höhen oder steile Winkel machen die Zeilen hoch. Mit Bild auf und Bild ab kommen Sie dann schneller durch die Liste.</source>
        <translation>Tip: very large heights or steep angles make the rows high. Page Up and Page Down then take you through the list faster.</translation>
    </message>
    <message>
        <source>Tipp: Drücken Sie in diesem Fenster die Taste I, erscheint das Erstellungsdatum des Programms. Ein zweiter Druck blendet es aus.</source>
        <translation>Tip: press the key I in this window and the program&apos;s build date appears. A second press hides it.</translation>
    </message>
    <message>
        <source>Die Seite System zeigt laufend den freien Speicher und seine Auslastung. Die Werte werden zehnmal in der Sekunde neu abgefragt.</source>
        <translation>The System page shows the free memory and its use as they change. The values are read again ten times a second.</translation>
    </message>
    <message>
        <source>F1 öffnet die Hilfe. Dort sind alle Knöpfe, Felder und Tasten des Programms ausführlich beschrieben, mit Beispielen für jede Liste.</source>
        <translation>F1 opens the help. It describes every button, field and key of the program in detail, with examples for every list.</translation>
    </message>
    <message>
        <source>Vielen Dank, dass Sie den Kolvex Font-Viewer benutzen.<byte value="xd"/>Anregungen und Fehlerberichte sind willkommen.<byte value="xd"/>Viel Freude beim Stöbern!</source>
        <translation>Thank you for using Kolvex Font-Viewer.<byte value="xd"/>Suggestions and bug reports are welcome.<byte value="xd"/>Enjoy browsing!</translation>
    </message>
    <message>
        <source>Weitere Hinweise, Fragen und Antworten zum Programm stehen auf den Notizseiten unter %1. Ein Klick hier öffnet sie.</source>
        <translation>More hints, questions and answers about the program are on the notes pages at %1. A click here opens them.</translation>
    </message>
</context>
<context>
    <name>kv::TIniFile</name>
    <message>
        <source>Kann nicht nach %1 schreiben</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>kv::TMainForm</name>
    <message>
        <source>Fettschrift, mit Eingabe übernehmen:</source>
        <translation>Weight, apply with Enter:</translation>
    </message>
    <message>
        <source>von 0 bis 1000;</source>
        <translation>from 0 to 1000;</translation>
    </message>
    <message>
        <source>Standardwerte:</source>
        <translation>Standard values:</translation>
    </message>
    <message>
        <source>Beispieltext; mit Strg - Eingabe übernehmen</source>
        <translation>Sample text; apply with Ctrl - Enter</translation>
    </message>
    <message>
        <source>True-Type-Schriften</source>
        <translation>TrueType fonts</translation>
    </message>
    <message>
        <source>Nicht-True-Type-Schriften</source>
        <translation>Non-TrueType fonts</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Strike-out</translation>
    </message>
    <message>
        <source>Fett :</source>
        <translation>Bold :</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Hilfe...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Höhe :</source>
        <translation>Height :</translation>
    </message>
    <message>
        <source>Schrifthöhe</source>
        <translation>Font height</translation>
    </message>
    <message>
        <source>Winkel :</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Schriftwinkel in Zehntelgrad</source>
        <translation>Font angle in tenths of a degree</translation>
    </message>
    <message>
        <source>Orient.:</source>
        <translation>Orient.:</translation>
    </message>
    <message>
        <source>Basislinien-Orientierung</source>
        <translation>Baseline orientation</translation>
    </message>
    <message>
        <source>Baseline-Orientierung</source>
        <translation>Baseline orientation</translation>
    </message>
    <message>
        <source>Zusätzliche Einstellungen zum Font</source>
        <translation>Further font settings</translation>
    </message>
    <message>
        <source>Default-Einstellungen wiederherstellen</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>Rote Zeilennummer : Kein TrueType !</source>
        <translation>Red row number : not TrueType !</translation>
    </message>
    <message>
        <source>Strg-Einfg : Kopie des Fontnamen in die Zwischenablage</source>
        <translation>Ctrl-Ins : copy the font name to the clipboard</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>Schriften</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Zeichensatz</source>
        <translation>Character set</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Ausgabegenauigkeit</source>
        <translation>Output precision</translation>
    </message>
    <message>
        <source>Beschneidungsgenauigkeit</source>
        <translation>Clipping precision</translation>
    </message>
    <message>
        <source>Zeichenabstand</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Schriftfamilie</source>
        <translation>Font family</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Kein TrueType</source>
        <translation>Not TrueType</translation>
    </message>
    <message>
        <source>Alle gefundenen Schriften : </source>
        <translation>All fonts found : </translation>
    </message>
    <message>
        <source>Alle gefundene Schriften : </source>
        <translation>All fonts found : </translation>
    </message>
    <message>
        <source>Namen kopieren</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>Nur Schriften, die den Beispieltext darstellen</source>
        <translation>Only fonts that show the sample text</translation>
    </message>
    <message>
        <source>Schriftdetails…</source>
        <translation>Font details…</translation>
    </message>
    <message>
        <source>Davon mit allen Zeichen des Beispieltexts : </source>
        <translation>Of these with every character of the sample text : </translation>
    </message>
    <message>
        <source>Suche : </source>
        <translation>Search : </translation>
    </message>
    <message>
        <source> (nicht gefunden)</source>
        <translation> (not found)</translation>
    </message>
</context>
<context>
    <name>kv::TPrintCommand</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seite %1 von %2, Kopie %3 von %4</source>
        <translation>Page %1 of %2, copy %3 of %4</translation>
    </message>
</context>
<context>
    <name>kv::TPrintDialog</name>
    <message>
        <source>Es ist kein Drucker installiert.</source>
        <translation>No printer is installed.</translation>
    </message>
</context>
<context>
    <name>kv::TPrinter</name>
    <message>
        <source>Das Drucksystem CUPS ist nicht verfügbar.</source>
        <translation>The CUPS printing system is not available.</translation>
    </message>
    <message>
        <source>Es läuft bereits ein Druckauftrag.</source>
        <translation>A print job is already running.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker ausgewählt.</source>
        <translation>No printer is selected.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Der Druckauftrag kann nicht begonnen werden.</source>
        <translation>The print job cannot be started.</translation>
    </message>
    <message>
        <source>Der Druckauftrag kann nicht an %1 gesendet werden. %2</source>
        <translation>The print job cannot be sent to %1. %2</translation>
    </message>
    <message>
        <source>Es läuft kein Druckauftrag.</source>
        <translation>No print job is running.</translation>
    </message>
    <message>
        <source>Die nächste Seite kann nicht begonnen werden.</source>
        <translation>The next page cannot be started.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht vollständig geschrieben werden (%2). Eine ältere Datei dieses Namens bleibt unverändert.</source>
        <translation>The file %1 could not be written completely (%2). An older file of that name stays unchanged.</translation>
    </message>
    <message>
        <source>Der Druckauftrag für %1 konnte nicht vollständig geschrieben werden (%2) und wurde nicht gesendet.</source>
        <translation>The print job for %1 could not be written completely (%2) and was not sent.</translation>
    </message>
    <message>
        <source>Fehler beim Zeichnen</source>
        <translation>Error while drawing</translation>
    </message>
</context>
<context>
    <name>kv::TSpinEdit</name>
    <message>
        <source>Erhöhen</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Decrease</translation>
    </message>
</context>
</TS>
