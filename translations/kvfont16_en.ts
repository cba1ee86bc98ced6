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
        <source>Der Druckauftrag kann nicht abgeschlossen werden.</source>
        <translation>The print job cannot be finished.</translation>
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
