<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kv::FeatureNames</name>
    <message>
        <source>Zugriff auf alle Alternativen</source>
        <translation>Access All Alternates</translation>
    </message>
    <message>
        <source>Formen oberhalb der Basis</source>
        <translation>Above-base Forms</translation>
    </message>
    <message>
        <source>Positionierung oberhalb der Basis</source>
        <translation>Above-base Mark Positioning</translation>
    </message>
    <message>
        <source>Ersetzungen oberhalb der Basis</source>
        <translation>Above-base Substitutions</translation>
    </message>
    <message>
        <source>Alternative Brüche</source>
        <translation>Alternative Fractions</translation>
    </message>
    <message>
        <source>Akhand</source>
        <translation>Akhand</translation>
    </message>
    <message>
        <source>Formen unterhalb der Basis</source>
        <translation>Below-base Forms</translation>
    </message>
    <message>
        <source>Positionierung unterhalb der Basis</source>
        <translation>Below-base Mark Positioning</translation>
    </message>
    <message>
        <source>Ersetzungen unterhalb der Basis</source>
        <translation>Below-base Substitutions</translation>
    </message>
    <message>
        <source>Versalien zu kleinen Kapitälchen</source>
        <translation>Petite Capitals From Capitals</translation>
    </message>
    <message>
        <source>Versalien zu Kapitälchen</source>
        <translation>Small Capitals From Capitals</translation>
    </message>
    <message>
        <source>Kontextbedingte Alternativen</source>
        <translation>Contextual Alternates</translation>
    </message>
    <message>
        <source>Formen für Versalsatz</source>
        <translation>Case-Sensitive Forms</translation>
    </message>
    <message>
        <source>Glyphen zusammensetzen und zerlegen</source>
        <translation>Glyph Composition / Decomposition</translation>
    </message>
    <message>
        <source>Konjunktformen nach Ro</source>
        <translation>Conjunct Form After Ro</translation>
    </message>
    <message>
        <source>Kontextbedingte Halbbreitenabstände</source>
        <translation>Contextual Half-width Spacing</translation>
    </message>
    <message>
        <source>Konjunktformen</source>
        <translation>Conjunct Forms</translation>
    </message>
    <message>
        <source>Kontextbedingte Ligaturen</source>
        <translation>Contextual Ligatures</translation>
    </message>
    <message>
        <source>Zentrierte CJK-Interpunktion</source>
        <translation>Centered CJK Punctuation</translation>
    </message>
    <message>
        <source>Sperrung für Versalien</source>
        <translation>Capital Spacing</translation>
    </message>
    <message>
        <source>Kontextbedingte Schwungbuchstaben</source>
        <translation>Contextual Swash</translation>
    </message>
    <message>
        <source>Kursive Verbindung</source>
        <translation>Cursive Positioning</translation>
    </message>
    <message>
        <source>Abstände</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Bedingte Ligaturen</source>
        <translation>Discretionary Ligatures</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Denominators</translation>
    </message>
    <message>
        <source>Formen ohne Punkt</source>
        <translation>Dotless Forms</translation>
    </message>
    <message>
        <source>Expertenformen</source>
        <translation>Expert Forms</translation>
    </message>
    <message>
        <source>Alternative Endformen</source>
        <translation>Final Glyph on Line Alternates</translation>
    </message>
    <message>
        <source>Endformen 2</source>
        <translation>Terminal Forms #2</translation>
    </message>
    <message>
        <source>Endformen 3</source>
        <translation>Terminal Forms #3</translation>
    </message>
    <message>
        <source>Endformen</source>
        <translation>Terminal Forms</translation>
    </message>
    <message>
        <source>Flache Akzente</source>
        <translation>Flattened Accent Forms</translation>
    </message>
    <message>
        <source>Brüche</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Volle Breite</source>
        <translation>Full Widths</translation>
    </message>
    <message>
        <source>Halbformen</source>
        <translation>Half Forms</translation>
    </message>
    <message>
        <source>Halant-Formen</source>
        <translation>Halant Forms</translation>
    </message>
    <message>
        <source>Alternative halbe Breiten</source>
        <translation>Alternate Half Widths</translation>
    </message>
    <message>
        <source>Historische Formen</source>
        <translation>Historical Forms</translation>
    </message>
    <message>
        <source>Horizontale Kana-Alternativen</source>
        <translation>Horizontal Kana Alternates</translation>
    </message>
    <message>
        <source>Historische Ligaturen</source>
        <translation>Historical Ligatures</translation>
    </message>
    <message>
        <source>Hangeul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Hojo-Kanji-Formen</source>
        <translation>Hojo Kanji Forms</translation>
    </message>
    <message>
        <source>Halbe Breite</source>
        <translation>Half Widths</translation>
    </message>
    <message>
        <source>Anfangsformen</source>
        <translation>Initial Forms</translation>
    </message>
    <message>
        <source>Isolierte Formen</source>
        <translation>Isolated Forms</translation>
    </message>
    <message>
        <source>Kursive Formen</source>
        <translation>Italics</translation>
    </message>
    <message>
        <source>Alternativen für den Blocksatz</source>
        <translation>Justification Alternates</translation>
    </message>
    <message>
        <source>JIS2004-Formen</source>
        <translation>JIS2004 Forms</translation>
    </message>
    <message>
        <source>JIS78-Formen</source>
        <translation>JIS78 Forms</translation>
    </message>
    <message>
        <source>JIS83-Formen</source>
        <translation>JIS83 Forms</translation>
    </message>
    <message>
        <source>JIS90-Formen</source>
        <translation>JIS90 Forms</translation>
    </message>
    <message>
        <source>Unterschneidung</source>
        <translation>Kerning</translation>
    </message>
    <message>
        <source>Linke Begrenzungen</source>
        <translation>Left Bounds</translation>
    </message>
    <message>
        <source>Standardligaturen</source>
        <translation>Standard Ligatures</translation>
    </message>
    <message>
        <source>Anlautende Jamo-Formen</source>
        <translation>Leading Jamo Forms</translation>
    </message>
    <message>
        <source>Versalziffern</source>
        <translation>Lining Figures</translation>
    </message>
    <message>
        <source>Lokalisierte Formen</source>
        <translation>Localized Forms</translation>
    </message>
    <message>
        <source>Formen für links nach rechts</source>
        <translation>Left-to-right Alternates</translation>
    </message>
    <message>
        <source>Spiegelungen für links nach rechts</source>
        <translation>Left-to-right Mirrored Forms</translation>
    </message>
    <message>
        <source>Positionierung diakritischer Zeichen</source>
        <translation>Mark Positioning</translation>
    </message>
    <message>
        <source>Mittelformen 2</source>
        <translation>Medial Forms #2</translation>
    </message>
    <message>
        <source>Mittelformen</source>
        <translation>Medial Forms</translation>
    </message>
    <message>
        <source>Mathematisches Griechisch</source>
        <translation>Mathematical Greek</translation>
    </message>
    <message>
        <source>Diakritische Zeichen übereinander</source>
        <translation>Mark to Mark Positioning</translation>
    </message>
    <message>
        <source>Positionierung durch Ersetzung</source>
        <translation>Mark Positioning via Substitution</translation>
    </message>
    <message>
        <source>Alternative Notationsformen</source>
        <translation>Alternate Annotation Forms</translation>
    </message>
    <message>
        <source>NLC-Kanji-Formen</source>
        <translation>NLC Kanji Forms</translation>
    </message>
    <message>
        <source>Nukta-Formen</source>
        <translation>Nukta Forms</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Numerators</translation>
    </message>
    <message>
        <source>Mediävalziffern</source>
        <translation>Oldstyle Figures</translation>
    </message>
    <message>
        <source>Optische Begrenzungen</source>
        <translation>Optical Bounds</translation>
    </message>
    <message>
        <source>Ordinalzeichen</source>
        <translation>Ordinals</translation>
    </message>
    <message>
        <source>Ornamente</source>
        <translation>Ornaments</translation>
    </message>
    <message>
        <source>Proportionale alternative Breiten</source>
        <translation>Proportional Alternate Widths</translation>
    </message>
    <message>
        <source>Kleine Kapitälchen (Petite Caps)</source>
        <translation>Petite Capitals</translation>
    </message>
    <message>
        <source>Proportionale Kana</source>
        <translation>Proportional Kana</translation>
    </message>
    <message>
        <source>Proportionalziffern</source>
        <translation>Proportional Figures</translation>
    </message>
    <message>
        <source>Formen vor der Basis</source>
        <translation>Pre-base Forms</translation>
    </message>
    <message>
        <source>Ersetzungen vor der Basis</source>
        <translation>Pre-base Substitutions</translation>
    </message>
    <message>
        <source>Formen nach der Basis</source>
        <translation>Post-base Forms</translation>
    </message>
    <message>
        <source>Ersetzungen nach der Basis</source>
        <translation>Post-base Substitutions</translation>
    </message>
    <message>
        <source>Proportionale Breiten</source>
        <translation>Proportional Widths</translation>
    </message>
    <message>
        <source>Viertelbreiten</source>
        <translation>Quarter Widths</translation>
    </message>
    <message>
        <source>Zufällige Alternativen</source>
        <translation>Randomize</translation>
    </message>
    <message>
        <source>Erforderliche kontextbedingte Alternativen</source>
        <translation>Required Contextual Alternates</translation>
    </message>
    <message>
        <source>Rakar-Formen</source>
        <translation>Rakar Forms</translation>
    </message>
    <message>
        <source>Erforderliche Ligaturen</source>
        <translation>Required Ligatures</translation>
    </message>
    <message>
        <source>Reph-Formen</source>
        <translation>Reph Form</translation>
    </message>
    <message>
        <source>Rechte Begrenzungen</source>
        <translation>Right Bounds</translation>
    </message>
    <message>
        <source>Formen für rechts nach links</source>
        <translation>Right-to-left Alternates</translation>
    </message>
    <message>
        <source>Spiegelungen für rechts nach links</source>
        <translation>Right-to-left Mirrored Forms</translation>
    </message>
    <message>
        <source>Ruby-Formen</source>
        <translation>Ruby Notation Forms</translation>
    </message>
    <message>
        <source>Erforderliche Variationsalternativen</source>
        <translation>Required Variation Alternates</translation>
    </message>
    <message>
        <source>Stilistische Alternativen</source>
        <translation>Stylistic Alternates</translation>
    </message>
    <message>
        <source>Wissenschaftliche Tiefstellung</source>
        <translation>Scientific Inferiors</translation>
    </message>
    <message>
        <source>Optische Größe</source>
        <translation>Optical size</translation>
    </message>
    <message>
        <source>Kapitälchen</source>
        <translation>Small Capitals</translation>
    </message>
    <message>
        <source>Vereinfachte Formen</source>
        <translation>Simplified Forms</translation>
    </message>
    <message>
        <source>Mathematische Skriptstile</source>
        <translation>Math Script-style Alternates</translation>
    </message>
    <message>
        <source>Gestreckte Glyphen</source>
        <translation>Stretching Glyph Decomposition</translation>
    </message>
    <message>
        <source>Tiefgestellt</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>Hochgestellt</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <source>Schwungbuchstaben</source>
        <translation>Swash</translation>
    </message>
    <message>
        <source>Titelformen</source>
        <translation>Titling</translation>
    </message>
    <message>
        <source>Auslautende Jamo-Formen</source>
        <translation>Trailing Jamo Forms</translation>
    </message>
    <message>
        <source>Traditionelle Namensformen</source>
        <translation>Traditional Name Forms</translation>
    </message>
    <message>
        <source>Tabellenziffern</source>
        <translation>Tabular Figures</translation>
    </message>
    <message>
        <source>Traditionelle Formen</source>
        <translation>Traditional Forms</translation>
    </message>
    <message>
        <source>Drittelbreiten</source>
        <translation>Third Widths</translation>
    </message>
    <message>
        <source>Einheitliche Groß- und Kleinschreibung</source>
        <translation>Unicase</translation>
    </message>
    <message>
        <source>Alternative vertikale Maße</source>
        <translation>Alternate Vertical Metrics</translation>
    </message>
    <message>
        <source>Vattu-Varianten</source>
        <translation>Vattu Variants</translation>
    </message>
    <message>
        <source>Vertikale kontextbedingte Halbbreitenabstände</source>
        <translation>Vertical Contextual Half-width Spacing</translation>
    </message>
    <message>
        <source>Vertikale Formen</source>
        <translation>Vertical Alternates</translation>
    </message>
    <message>
        <source>Alternative vertikale halbe Maße</source>
        <translation>Alternate Vertical Half Metrics</translation>
    </message>
    <message>
        <source>Vokal-Jamo-Formen</source>
        <translation>Vowel Jamo Forms</translation>
    </message>
    <message>
        <source>Vertikale Kana-Alternativen</source>
        <translation>Vertical Kana Alternates</translation>
    </message>
    <message>
        <source>Vertikale Unterschneidung</source>
        <translation>Vertical Kerning</translation>
    </message>
    <message>
        <source>Proportionale alternative vertikale Maße</source>
        <translation>Proportional Alternate Vertical Metrics</translation>
    </message>
    <message>
        <source>Vertikale Alternativen und Drehung</source>
        <translation>Vertical Alternates and Rotation</translation>
    </message>
    <message>
        <source>Vertikale Alternativen für Drehung</source>
        <translation>Vertical Alternates for Rotation</translation>
    </message>
    <message>
        <source>Null mit Schrägstrich</source>
        <translation>Slashed Zero</translation>
    </message>
    <message>
        <source>Stilsatz %1</source>
        <translation>Stylistic set %1</translation>
    </message>
    <message>
        <source>Zeichenvariante %1</source>
        <translation>Character variant %1</translation>
    </message>
</context>
<context>
    <name>kv::LanguageNames</name>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Abchasisch</source>
        <translation>Abkhazian</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Amharisch</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Aragonesisch</source>
        <translation>Aragonese</translation>
    </message>
    <message>
        <source>Arabisch</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Assamesisch</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>Asturisch</source>
        <translation>Asturian</translation>
    </message>
    <message>
        <source>Awarisch</source>
        <translation>Avaric</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Aserbaidschanisch (Aserbaidschan)</source>
        <translation>Azerbaijani (Azerbaijan)</translation>
    </message>
    <message>
        <source>Aserbaidschanisch (Iran)</source>
        <translation>Azerbaijani (Iran)</translation>
    </message>
    <message>
        <source>Baschkirisch</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>Belarussisch</source>
        <translation>Belarusian</translation>
    </message>
    <message>
        <source>Berberisch (Algerien)</source>
        <translation>Berber (Algeria)</translation>
    </message>
    <message>
        <source>Berberisch (Marokko)</source>
        <translation>Berber (Morocco)</translation>
    </message>
    <message>
        <source>Bulgarisch</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Bihari</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Edo</source>
        <translation>Edo</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bengalisch</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Tibetisch</source>
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Bretonisch</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Bodo</source>
        <translation>Bodo</translation>
    </message>
    <message>
        <source>Bosnisch</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Burjatisch</source>
        <translation>Buryat</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Blin</translation>
    </message>
    <message>
        <source>Katalanisch</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Tschetschenisch</source>
        <translation>Chechen</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Mari</source>
        <translation>Mari</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Korsisch</source>
        <translation>Corsican</translation>
    </message>
    <message>
        <source>Krimtatarisch</source>
        <translation>Crimean Tatar</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Kaschubisch</source>
        <translation>Kashubian</translation>
    </message>
    <message>
        <source>Kirchenslawisch</source>
        <translation>Church Slavonic</translation>
    </message>
    <message>
        <source>Tschuwaschisch</source>
        <translation>Chuvash</translation>
    </message>
    <message>
        <source>Walisisch</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>Dhivehi</source>
        <translation>Dhivehi</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Baskisch</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Persisch</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Fante</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Fulfulde</source>
        <translation>Fula</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>Fidschi</source>
        <translation>Fijian</translation>
    </message>
    <message>
        <source>Färöisch</source>
        <translation>Faroese</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Friaulisch</source>
        <translation>Friulian</translation>
    </message>
    <message>
        <source>Westfriesisch</source>
        <translation>Western Frisian</translation>
    </message>
    <message>
        <source>Irisch</source>
        <translation>Irish</translation>
    </message>
    <message>
        <source>Schottisch-Gälisch</source>
        <translation>Scottish Gaelic</translation>
    </message>
    <message>
        <source>Altäthiopisch</source>
        <translation>Ge&apos;ez</translation>
    </message>
    <message>
        <source>Galicisch</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>Guaraní</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hawaiisch</source>
        <translation>Hawaiian</translation>
    </message>
    <message>
        <source>Hebräisch</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Chhattisgarhi</source>
        <translation>Chhattisgarhi</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>Hiri Motu</translation>
    </message>
    <message>
        <source>Kroatisch</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Obersorbisch</source>
        <translation>Upper Sorbian</translation>
    </message>
    <message>
        <source>Haitianisch</source>
        <translation>Haitian Creole</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Armenisch</source>
        <translation>Armenian</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <source>Indonesisch</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Interlingue</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Yi</source>
        <translation>Yi</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>Inupiaq</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>Isländisch</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Japanisch</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Javanisch</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>Georgisch</source>
        <translation>Georgian</translation>
    </message>
    <message>
        <source>Karakalpakisch</source>
        <translation>Karakalpak</translation>
    </message>
    <message>
        <source>Kabylisch</source>
        <translation>Kabyle</translation>
    </message>
    <message>
        <source>Kikuyu</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Kwanyama</translation>
    </message>
    <message>
        <source>Kasachisch</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Grönländisch</source>
        <translation>Greenlandic</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Konkani</source>
        <translation>Konkani</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>Kaschmiri</source>
        <translation>Kashmiri</translation>
    </message>
    <message>
        <source>Kurdisch (Armenien)</source>
        <translation>Kurdish (Armenia)</translation>
    </message>
    <message>
        <source>Kurdisch (Irak)</source>
        <translation>Kurdish (Iraq)</translation>
    </message>
    <message>
        <source>Kurdisch (Iran)</source>
        <translation>Kurdish (Iran)</translation>
    </message>
    <message>
        <source>Kurdisch (Türkei)</source>
        <translation>Kurdish (Turkey)</translation>
    </message>
    <message>
        <source>Kumükisch</source>
        <translation>Kumyk</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kornisch</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>Kwambi</source>
        <translation>Kwambi</translation>
    </message>
    <message>
        <source>Kirgisisch</source>
        <translation>Kyrgyz</translation>
    </message>
    <message>
        <source>Latein</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Lahnda</source>
        <translation>Lahnda</translation>
    </message>
    <message>
        <source>Luxemburgisch</source>
        <translation>Luxembourgish</translation>
    </message>
    <message>
        <source>Lesgisch</source>
        <translation>Lezgian</translation>
    </message>
    <message>
        <source>Luganda</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>Limburgisch</source>
        <translation>Limburgish</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Laotisch</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Maithili</source>
        <translation>Maithili</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>Marshallesisch</source>
        <translation>Marshallese</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Mazedonisch</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Mongolisch (China)</source>
        <translation>Mongolian (China)</translation>
    </message>
    <message>
        <source>Mongolisch (Mongolei)</source>
        <translation>Mongolian (Mongolia)</translation>
    </message>
    <message>
        <source>Meitei</source>
        <translation>Meitei</translation>
    </message>
    <message>
        <source>Moldauisch</source>
        <translation>Moldavian</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Malaiisch</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Maltesisch</source>
        <translation>Maltese</translation>
    </message>
    <message>
        <source>Birmanisch</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>Nauruisch</source>
        <translation>Nauruan</translation>
    </message>
    <message>
        <source>Norwegisch (Bokmål)</source>
        <translation>Norwegian (Bokmål)</translation>
    </message>
    <message>
        <source>Niederdeutsch</source>
        <translation>Low German</translation>
    </message>
    <message>
        <source>Nepalesisch</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Norwegisch (Nynorsk)</source>
        <translation>Norwegian (Nynorsk)</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>N’Ko</source>
        <translation>N’Ko</translation>
    </message>
    <message>
        <source>Süd-Ndebele</source>
        <translation>Southern Ndebele</translation>
    </message>
    <message>
        <source>Nord-Sotho</source>
        <translation>Northern Sotho</translation>
    </message>
    <message>
        <source>Navajo</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <source>Chichewa</source>
        <translation>Chichewa</translation>
    </message>
    <message>
        <source>Okzitanisch</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Ossetisch</source>
        <translation>Ossetian</translation>
    </message>
    <message>
        <source>Osmanisch</source>
        <translation>Ottoman Turkish</translation>
    </message>
    <message>
        <source>Panjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Panjabi (Pakistan)</source>
        <translation>Punjabi (Pakistan)</translation>
    </message>
    <message>
        <source>Papiamentu (Antillen)</source>
        <translation>Papiamento (Antilles)</translation>
    </message>
    <message>
        <source>Papiamento (Aruba)</source>
        <translation>Papiamento (Aruba)</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Paschtu (Afghanistan)</source>
        <translation>Pashto (Afghanistan)</translation>
    </message>
    <message>
        <source>Paschtu (Pakistan)</source>
        <translation>Pashto (Pakistan)</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Cusco-Quechua</source>
        <translation>Cusco Quechua</translation>
    </message>
    <message>
        <source>Rätoromanisch</source>
        <translation>Romansh</translation>
    </message>
    <message>
        <source>Kirundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <source>Rumänisch</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Jakutisch</source>
        <translation>Yakut</translation>
    </message>
    <message>
        <source>Santali</source>
        <translation>Santali</translation>
    </message>
    <message>
        <source>Sardisch</source>
        <translation>Sardinian</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Nordsamisch</source>
        <translation>Northern Sami</translation>
    </message>
    <message>
        <source>Selkupisch</source>
        <translation>Selkup</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Serbokroatisch</source>
        <translation>Serbo-Croatian</translation>
    </message>
    <message>
        <source>Shuswap</source>
        <translation>Shuswap</translation>
    </message>
    <message>
        <source>Singhalesisch</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Sidama</source>
        <translation>Sidamo</translation>
    </message>
    <message>
        <source>Slowakisch</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slowenisch</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Samoanisch</source>
        <translation>Samoan</translation>
    </message>
    <message>
        <source>Südsamisch</source>
        <translation>Southern Sami</translation>
    </message>
    <message>
        <source>Lulesamisch</source>
        <translation>Lule Sami</translation>
    </message>
    <message>
        <source>Inarisamisch</source>
        <translation>Inari Sami</translation>
    </message>
    <message>
        <source>Skoltsamisch</source>
        <translation>Skolt Sami</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Albanisch</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Serbisch</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Swazi</source>
        <translation>Swazi</translation>
    </message>
    <message>
        <source>Süd-Sotho</source>
        <translation>Southern Sotho</translation>
    </message>
    <message>
        <source>Sundanesisch</source>
        <translation>Sundanese</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Suaheli</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Syrisch</source>
        <translation>Syriac</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Tadschikisch</source>
        <translation>Tajik</translation>
    </message>
    <message>
        <source>Thailändisch</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Tigrinya (Eritrea)</source>
        <translation>Tigrinya (Eritrea)</translation>
    </message>
    <message>
        <source>Tigrinya (Äthiopien)</source>
        <translation>Tigrinya (Ethiopia)</translation>
    </message>
    <message>
        <source>Tigre</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Turkmenisch</source>
        <translation>Turkmen</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>Tongaisch</source>
        <translation>Tongan</translation>
    </message>
    <message>
        <source>Türkisch</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tatarisch</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Tahitianisch</source>
        <translation>Tahitian</translation>
    </message>
    <message>
        <source>Tuwinisch</source>
        <translation>Tuvan</translation>
    </message>
    <message>
        <source>Uigurisch</source>
        <translation>Uyghur</translation>
    </message>
    <message>
        <source>Ukrainisch</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Mathematische Zeichen</source>
        <translation>Mathematical notation</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Usbekisch</source>
        <translation>Uzbek</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamesisch</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Volapük</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Wotisch</source>
        <translation>Votic</translation>
    </message>
    <message>
        <source>Wallonisch</source>
        <translation>Walloon</translation>
    </message>
    <message>
        <source>Wolaytta</source>
        <translation>Wolaytta</translation>
    </message>
    <message>
        <source>Sorbisch</source>
        <translation>Sorbian</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yapesisch</source>
        <translation>Yapese</translation>
    </message>
    <message>
        <source>Jiddisch</source>
        <translation>Yiddish</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zhuang</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <source>Chinesisch (vereinfacht)</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>Chinesisch (Hongkong)</source>
        <translation>Chinese (Hong Kong)</translation>
    </message>
    <message>
        <source>Chinesisch (Macau)</source>
        <translation>Chinese (Macau)</translation>
    </message>
    <message>
        <source>Chinesisch (Singapur)</source>
        <translation>Chinese (Singapore)</translation>
    </message>
    <message>
        <source>Chinesisch (traditionell)</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
</context>
<context>
    <name>kv::MainKeys</name>
    <message>
        <source>Ziffernblock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Einfg</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>Menu key</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
</context>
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
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Vorige und nächste Seite (Bild auf, Bild ab)</source>
        <translation>Previous and next page (Page Up, Page Down)</translation>
    </message>
</context>
<context>
    <name>kv::TApplication</name>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Der Einstellungsordner kann nicht angelegt werden.</source>
        <translation>The settings folder cannot be created.</translation>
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
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source> – im Raster</source>
        <translation> – in the grid</translation>
    </message>
    <message>
        <source> – Kopie</source>
        <translation> – copy</translation>
    </message>
    <message>
        <source>1 Schnitt</source>
        <translation>1 face</translation>
    </message>
    <message>
        <source>%1 Schnitte</source>
        <translation>%1 faces</translation>
    </message>
    <message>
        <source>%1 doppelt installiert</source>
        <translation>%1 installed more than once</translation>
    </message>
    <message>
        <source>%1 nicht lesbar</source>
        <translation>%1 not readable</translation>
    </message>
    <message>
        <source>Diese Familie hat keinen Schnitt im Katalog.</source>
        <translation>This family has no face in the catalogue.</translation>
    </message>
    <message>
        <source>&amp;Schnitt:</source>
        <translation>&amp;Face:</translation>
    </message>
    <message>
        <source>Sc&amp;hnitte</source>
        <translation>Fac&amp;es</translation>
    </message>
    <message>
        <source>&amp;Wasserfall</source>
        <translation>&amp;Waterfall</translation>
    </message>
    <message>
        <source>&amp;Zeichen</source>
        <translation>&amp;Characters</translation>
    </message>
    <message>
        <source>&amp;Merkmale</source>
        <translation>Feat&amp;ures</translation>
    </message>
    <message>
        <source>&amp;Namen und Datei</source>
        <translation>&amp;Names and file</translation>
    </message>
    <message>
        <source>&amp;Doppelte und Zustand</source>
        <translation>&amp;Duplicates and health</translation>
    </message>
    <message>
        <source>&amp;Doppelte und Zustand (%1)</source>
        <translation>&amp;Duplicates and health (%1)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Schnitte</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>&amp;Achsen der variablen Schrift:</source>
        <translation>&amp;Axes of the variable font:</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Achsen</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Wasserfall</source>
        <translation>Waterfall</translation>
    </message>
    <message>
        <source>&amp;Blöcke:</source>
        <translation>&amp;Blocks:</translation>
    </message>
    <message>
        <source>Blöcke</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Sprachen, die fontconfig abgedeckt sieht:</source>
        <translation>Languages fontconfig sees covered:</translation>
    </message>
    <message>
        <source>Ein Klick wählt ein Zeichen, Strg+C kopiert es.</source>
        <translation>A click chooses a character, Ctrl+C copies it.</translation>
    </message>
    <message>
        <source>   (Strg+C kopiert das Zeichen)</source>
        <translation>   (Ctrl+C copies the character)</translation>
    </message>
    <message>
        <source>&amp;OpenType-Merkmale des Schnitts:</source>
        <translation>&amp;OpenType features of the face:</translation>
    </message>
    <message>
        <source>Merkmal</source>
        <translation>Feature</translation>
    </message>
    <message>
        <source>OpenType-Merkmale</source>
        <translation>OpenType features</translation>
    </message>
    <message>
        <source>Schriftsysteme:</source>
        <translation>Scripts:</translation>
    </message>
    <message>
        <source>Farbglyphen:</source>
        <translation>Colour glyphs:</translation>
    </message>
    <message>
        <source>Gestaltung:</source>
        <translation>Designer:</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Vendor:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Lizenz im Netz:</source>
        <translation>Licence address:</translation>
    </message>
    <message>
        <source>PostScript-Name:</source>
        <translation>PostScript name:</translation>
    </message>
    <message>
        <source>Glyphen:</source>
        <translation>Glyphs:</translation>
    </message>
    <message>
        <source>Einheiten pro Geviert:</source>
        <translation>Units per em:</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Geändert:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>&amp;Mehrfach installierte Schnitte:</source>
        <translation>&amp;Faces installed more than once:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mehrfach installierte Schnitte</source>
        <translation>Faces installed more than once</translation>
    </message>
    <message>
        <source>&amp;Dateien, die sich nicht vollständig lesen lassen:</source>
        <translation>Files that cannot be read &amp;whole:</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Dateien, die sich nicht vollständig lesen lassen</source>
        <translation>Files that cannot be read whole</translation>
    </message>
    <message>
        <source>Alle Blöcke: %1 Zeichen</source>
        <translation>All blocks: %1 characters</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>keine: die Schrift hat keine OpenType-Tabellen GSUB und GPOS</source>
        <translation>none: the font has no OpenType tables GSUB and GPOS</translation>
    </message>
    <message>
        <source>keine: das Format kennt keine OpenType-Merkmale</source>
        <translation>none: the format has no OpenType features</translation>
    </message>
    <message>
        <source>Ersetzungen (GSUB): %1</source>
        <translation>Substitutions (GSUB): %1</translation>
    </message>
    <message>
        <source>Positionierung (GPOS): %1</source>
        <translation>Positioning (GPOS): %1</translation>
    </message>
    <message>
        <source>COLR Version 0 (farbige Ebenen)</source>
        <translation>COLR version 0 (coloured layers)</translation>
    </message>
    <message>
        <source>COLR Version %1 (Ebenen mit Verläufen)</source>
        <translation>COLR version %1 (layers with gradients)</translation>
    </message>
    <message>
        <source>CPAL (Farbpaletten)</source>
        <translation>CPAL (colour palettes)</translation>
    </message>
    <message>
        <source>CBDT (farbige Bitmaps)</source>
        <translation>CBDT (colour bitmaps)</translation>
    </message>
    <message>
        <source>sbix (Bilder)</source>
        <translation>sbix (images)</translation>
    </message>
    <message>
        <source>SVG (SVG-Dokumente)</source>
        <translation>SVG (SVG documents)</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>revision %1</translation>
    </message>
    <message>
        <source>; Einbetten: %1</source>
        <translation>; embedding: %1</translation>
    </message>
    <message>
        <source>%1: %2 Kopien</source>
        <translation>%1: %2 copies</translation>
    </message>
    <message>
        <source>gezeichnet: %1</source>
        <translation>drawn: %1</translation>
    </message>
    <message>
        <source>Warum: %1</source>
        <translation>Why: %1</translation>
    </message>
    <message>
        <source>Jeder Schnitt ist nur einmal installiert.</source>
        <translation>Every face is installed once only.</translation>
    </message>
    <message>
        <source>Von jedem Schnitt zeichnet das Raster eine Kopie: die fett gezeigte.</source>
        <translation>Of each face the grid draws one copy: the one shown in bold.</translation>
    </message>
    <message>
        <source>Alle Dateien der Familie lassen sich vollständig lesen.</source>
        <translation>Every file of the family can be read whole.</translation>
    </message>
    <message>
        <source>Ein Klick auf einen Filterknopf liest die Schriften neu ein, nachdem eine Datei ersetzt wurde.</source>
        <translation>A click on a filter button reads the fonts again after a file was replaced.</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KiB (%2 Bytes)</source>
        <translation>%1 KiB (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 MiB (%2 Bytes)</source>
        <translation>%1 MiB (%2 bytes)</translation>
    </message>
    <message>
        <source>nicht erlaubt</source>
        <translation>not allowed</translation>
    </message>
    <message>
        <source>nur zum Ansehen und Drucken</source>
        <translation>for preview and print only</translation>
    </message>
    <message>
        <source>zum Bearbeiten</source>
        <translation>editable</translation>
    </message>
    <message>
        <source>ohne Einschränkung</source>
        <translation>without restriction</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Seiten der Schriftdetails</source>
        <translation>Pages of the font details</translation>
    </message>
    <message>
        <source>Sprachen</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Namen und Datei</source>
        <translation>Names and file</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Im Raster</source>
        <translation>In the grid</translation>
    </message>
    <message>
        <source>Der Wert, mit dem das Raster die Schrift für seine Einstellungen zeichnet: Gewicht, Kursiv und Größe stellen die Achsen wght, ital oder slnt und opsz.</source>
        <translation>The value the grid draws the font with for its settings: weight, italic and size set the axes wght, ital or slnt, and opsz.</translation>
    </message>
</context>
<context>
    <name>kv::TFamilyPage</name>
    <message>
        <source>Zeichen</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Die Datei fehlt: sie wurde gelöscht oder verschoben, seit die Schriften eingelesen wurden.</source>
        <translation>The file is missing: it was deleted or moved since the fonts were read.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät); sie wird nicht geöffnet.</source>
        <translation>This is not a regular file (a folder, a pipe or a device); it is not opened.</translation>
    </message>
    <message>
        <source>Die Datei darf nicht gelesen werden (keine Leserechte).</source>
        <translation>The file may not be read (no read permission).</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei hat sich geändert, während sie gelesen wurde.</source>
        <translation>The file changed while it was being read.</translation>
    </message>
    <message>
        <source>Die Datei ist kürzer, als ihr Inhaltsverzeichnis angibt: die Tabelle „%1“ reicht über ihr Ende hinaus. Sie ist abgeschnitten oder beschädigt.</source>
        <translation>The file is shorter than its table directory says: the table “%1” reaches beyond its end. It is cut short or damaged.</translation>
    </message>
    <message>
        <source>Das Inhaltsverzeichnis der Datei ist beschädigt.</source>
        <translation>The file&apos;s table directory is damaged.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Schrift Nummer %1 (mehr).</source>
        <translation>The file holds no font number %1 (any more).</translation>
    </message>
    <message>
        <source>Die Schrift enthält keine Zeichen.</source>
        <translation>The font holds no characters.</translation>
    </message>
    <message>
        <source>Die Datei ist in keinem Schriftformat, das sich lesen lässt.</source>
        <translation>The file is in no font format that can be read.</translation>
    </message>
    <message>
        <source>Was sich lesen ließ, wird gezeigt.</source>
        <translation>What could be read is shown.</translation>
    </message>
    <message>
        <source>Im Raster zeichnet sie nichts.</source>
        <translation>It draws nothing in the grid.</translation>
    </message>
    <message>
        <source>Die Ausgabegenauigkeit verlangt dieses Format.</source>
        <translation>The output precision asks for this format.</translation>
    </message>
    <message>
        <source>Ihr Format setzt den Text vollständig (Unterschneidung, Ligaturen, Akzente).</source>
        <translation>Its format sets the text in full (kerning, ligatures, accents).</translation>
    </message>
    <message>
        <source>Sie ist die neuere Version.</source>
        <translation>It is the newer version.</translation>
    </message>
    <message>
        <source>Eine benannte Instanz geht der ganzen variablen Schrift vor.</source>
        <translation>A named instance comes before the whole variable font.</translation>
    </message>
    <message>
        <source>Nichts unterscheidet die Kopien; die zuerst gefundene wird gezeichnet.</source>
        <translation>Nothing tells the copies apart; the one found first is drawn.</translation>
    </message>
    <message>
        <source>Die Schrift konnte nicht geöffnet werden; die Datei hat sich wohl geändert, seit die Schriften eingelesen wurden.</source>
        <translation>The font could not be opened; the file has probably changed since the fonts were read.</translation>
    </message>
    <message>
        <source>Sie gehört zu einer variablen Schrift und folgt Gewicht, Kursiv und Größe auf ihren Achsen.</source>
        <translation>It belongs to a variable font and follows the weight, italic and size on its axes.</translation>
    </message>
</context>
<context>
    <name>kv::TFeaturesDialog</name>
    <message>
        <source>OpenType-Merkmale</source>
        <translation>OpenType features</translation>
    </message>
    <message>
        <source>Die Beispiele aller Schriften werden mit diesen OpenType-Merkmalen gesetzt. Ein Kürzel schaltet ein Merkmal ein, ein Minus davor schaltet es aus, „Kürzel=Zahl“ wählt eine Variante; Einträge durch Kommas getrennt, etwa „smcp, onum, ss01, -liga“. Fehlt einer Schrift ein eingeschaltetes Merkmal, trägt ihre Zeilennummer eine Ecke; der Tipp der Nummer nennt das Merkmal.</source>
        <translation>The samples of all fonts are set with these OpenType features. A tag turns a feature on, a minus before it turns it off, “tag=number” chooses a variant; entries separated by commas, such as “smcp, onum, ss01, -liga”. Where a font lacks a feature turned on, its row number carries a corner; the number’s tip names the feature.</translation>
    </message>
    <message>
        <source>&amp;Merkmale:</source>
        <translation>&amp;Features:</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>&amp;Häufige Merkmale:</source>
        <translation>&amp;Common features:</translation>
    </message>
    <message>
        <source>Häufige Merkmale</source>
        <translation>Common features</translation>
    </message>
    <message>
        <source>&amp;Einschalten</source>
        <translation>Turn &amp;on</translation>
    </message>
    <message>
        <source>&amp;Ausschalten</source>
        <translation>Turn o&amp;ff</translation>
    </message>
    <message>
        <source>Das gewählte Merkmal in die Zeile nehmen, eingeschaltet</source>
        <translation>Put the chosen feature in the line, turned on</translation>
    </message>
    <message>
        <source>Das gewählte Merkmal in die Zeile nehmen, ausgeschaltet</source>
        <translation>Put the chosen feature in the line, turned off</translation>
    </message>
    <message>
        <source>Das gewählte Merkmal aus der Zeile nehmen: die Schrift entscheidet</source>
        <translation>Take the chosen feature out of the line: the font decides</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nicht gelesen, übergangen: %1</source>
        <translation>Not read, left out: %1</translation>
    </message>
    <message>
        <source>&amp;Weglassen</source>
        <translation>&amp;Leave out</translation>
    </message>
</context>
<context>
    <name>kv::TFilterPanel</name>
    <message>
        <source>Filter</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Aus der Einstufung der Schrift (PANOSE, Schriftklasse, Zeichenabstand); eine Schrift bleibt, wenn sie von einer der gewählten Arten ist</source>
        <translation>From the font&apos;s classification (PANOSE, family class, spacing); a font stays when it is of any of the kinds chosen</translation>
    </message>
    <message>
        <source>Aus der Einstufung, die die Schrift von sich selbst angibt</source>
        <translation>From the classification the font gives of itself</translation>
    </message>
    <message>
        <source>Serifen</source>
        <translation>Serif</translation>
    </message>
    <message>
        <source>Serifenlos</source>
        <translation>Sans serif</translation>
    </message>
    <message>
        <source>Festbreite</source>
        <translation>Monospaced</translation>
    </message>
    <message>
        <source>Jedes Zeichen gleich breit</source>
        <translation>Every character equally wide</translation>
    </message>
    <message>
        <source>Schreibschrift</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Dekorativ</source>
        <translation>Decorative</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Die Schrift sagt nichts über ihre Art</source>
        <translation>The font says nothing of its kind</translation>
    </message>
    <message>
        <source>Arten werden gelesen …</source>
        <translation>Reading the kinds …</translation>
    </message>
    <message>
        <source>Schnitte</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Eine Schrift bleibt, wenn sie alle gewählten Schnitte hat</source>
        <translation>A font stays when it has every face chosen</translation>
    </message>
    <message>
        <source>mit Kursiv</source>
        <translation>with italic</translation>
    </message>
    <message>
        <source>mit Fett</source>
        <translation>with bold</translation>
    </message>
    <message>
        <source>Variabel</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Eine variable Schrift mit Achsen wie der Stärke</source>
        <translation>A variable font with axes such as the weight</translation>
    </message>
    <message>
        <source>Farbige Zeichen</source>
        <translation>Colour glyphs</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Eine Schrift bleibt, wenn sie in einem der gewählten Formate vorliegt</source>
        <translation>A font stays when it comes in any of the formats chosen</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Sprachen</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Eine Schrift bleibt, wenn sie jede gewählte Sprache abdeckt</source>
        <translation>A font stays when it covers every language chosen</translation>
    </message>
    <message>
        <source>Alle Filter aufheben</source>
        <translation>Clear all filters</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schließen (Esc); die Filter bleiben</source>
        <translation>Close (Esc); the filters stay</translation>
    </message>
    <message>
        <source>TrueType</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>OpenType CFF</source>
        <translation>OpenType CFF</translation>
    </message>
    <message>
        <source>Type 1 (PostScript)</source>
        <translation>Type 1 (PostScript)</translation>
    </message>
</context>
<context>
    <name>kv::TFindBar</name>
    <message>
        <source>Teil des Namens</source>
        <translation>Part of the name</translation>
    </message>
    <message>
        <source>Nur Schriften, deren Name jedes Wort enthält; Eingabe oder Pfeil ab: zur Liste, Esc: alle Schriften</source>
        <translation>Only fonts whose name contains every word; Enter or Down: to the list, Esc: all fonts</translation>
    </message>
    <message>
        <source>Suche schließen (Esc)</source>
        <translation>Close the search (Esc)</translation>
    </message>
    <message>
        <source>Suche schließen</source>
        <translation>Close the search</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Suchen :</source>
        <translation>Find :</translation>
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
    <name>kv::TFontList</name>
    <message>
        <source>Listenindex außerhalb des zulässigen Bereichs</source>
        <translation>List index out of bounds</translation>
    </message>
</context>
<context>
    <name>kv::THelpBrowser</name>
    <message>
        <source>Die Seite liegt nicht im Ordner der Hilfe.</source>
        <translation>The page does not lie in the help folder.</translation>
    </message>
    <message>
        <source>Die Seite ist keine Datei.</source>
        <translation>The page is no file.</translation>
    </message>
    <message>
        <source>Die Seite ist größer als %1 MB.</source>
        <translation>The page is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Die Seite kann nicht gelesen werden.</source>
        <translation>The page cannot be read.</translation>
    </message>
    <message>
        <source>Hilfeseite nicht angezeigt</source>
        <translation>Help page not shown</translation>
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
    <name>kv::TLanguageList</name>
    <message>
        <source>Sprache suchen</source>
        <translation>Find a language</translation>
    </message>
    <message>
        <source>Sprachen</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Eine Schrift bleibt, wenn sie jede gewählte Sprache abdeckt</source>
        <translation>A font stays when it covers every language chosen</translation>
    </message>
    <message>
        <source>de_DE</source>
        <comment>the locale the language names are sorted in</comment>
        <translation>en_US</translation>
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
    <message>
        <source>True-Type-Schriften (Strg+T)</source>
        <translation>TrueType fonts (Ctrl+T)</translation>
    </message>
    <message>
        <source>Nicht-True-Type-Schriften (Strg+N)</source>
        <translation>Non-TrueType fonts (Ctrl+N)</translation>
    </message>
    <message>
        <source>Kursiv (Strg+Umschalt+K)</source>
        <translation>Italic (Ctrl+Shift+K)</translation>
    </message>
    <message>
        <source>Unterstrichen (Strg+Umschalt+U)</source>
        <translation>Underline (Ctrl+Shift+U)</translation>
    </message>
    <message>
        <source>Durchgestrichen (Strg+Umschalt+D)</source>
        <translation>Strike-out (Ctrl+Shift+D)</translation>
    </message>
    <message>
        <source>Drucken (Strg+P)</source>
        <translation>Print (Ctrl+P)</translation>
    </message>
    <message>
        <source>Hilfe... (F1)</source>
        <translation>Help... (F1)</translation>
    </message>
    <message>
        <source>Info... (Strg+I)</source>
        <translation>About... (Ctrl+I)</translation>
    </message>
    <message>
        <source>Programm beenden (Strg+Q)</source>
        <translation>Exit program (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Schrifthöhe (Strg+Plus, Strg+Minus, Strg+0)</source>
        <translation>Font height (Ctrl+Plus, Ctrl+Minus, Ctrl+0)</translation>
    </message>
    <message>
        <source>Zusätzliche Einstellungen zum Font (Strg+Umschalt+E)</source>
        <translation>Further font settings (Ctrl+Shift+E)</translation>
    </message>
    <message>
        <source>Default-Einstellungen wiederherstellen (Strg+D)</source>
        <translation>Restore default settings (Ctrl+D)</translation>
    </message>
    <message>
        <source>Strg-Einfg : Kopie des Fontnamen in die Zwischenablage (auch Strg+C)</source>
        <translation>Ctrl-Ins : copy the font name to the clipboard (also Ctrl+C)</translation>
    </message>
    <message>
        <source>Markieren</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Nur markierte</source>
        <translation>Marked only</translation>
    </message>
    <message>
        <source>Alle Markierungen aufheben</source>
        <translation>Remove all marks</translation>
    </message>
    <message>
        <source>de_DE</source>
        <comment>the locale of the count&apos;s separators</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Gelistet : %1</source>
        <translation>Listed : %1</translation>
    </message>
    <message>
        <source>Name enthält : %1</source>
        <translation>Name contains : %1</translation>
    </message>
    <message>
        <source>Umschalt+F10, Menütaste : Menü der aktuellen Zeile</source>
        <translation>Shift+F10, Menu key : menu of the current row</translation>
    </message>
    <message>
        <source>Orientierung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Im Namen suchen…</source>
        <translation>Find in the name…</translation>
    </message>
    <message>
        <source>Filter…</source>
        <translation>Filters…</translation>
    </message>
    <message>
        <source>%1, markiert</source>
        <translation>%1, marked</translation>
    </message>
    <message>
        <source>Eigene Schrift zeigen, wo der Beispieltext fehlt</source>
        <translation>Show the font&apos;s own script where the sample text is missing</translation>
    </message>
    <message>
        <source>Eigene Schrift (%1), der Beispieltext fehlt: %2</source>
        <translation>Own script (%1), the sample text is missing: %2</translation>
    </message>
    <message>
        <source>kein TrueType</source>
        <translation>not TrueType</translation>
    </message>
    <message>
        <source>markiert</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>eigene Schrift (%1)</source>
        <translation>own script (%1)</translation>
    </message>
    <message>
        <source>OpenType-Merkmale…</source>
        <translation>OpenType features…</translation>
    </message>
    <message>
        <source>OpenType-Merkmale der Beispiele</source>
        <translation>OpenType features of the samples</translation>
    </message>
    <message>
        <source>fehlende OpenType-Merkmale: %1</source>
        <translation>missing OpenType features: %1</translation>
    </message>
    <message>
        <source>Die Schriften werden neu eingelesen …</source>
        <translation>Reading the fonts again …</translation>
    </message>
</context>
<context>
    <name>kv::TOwnScript</name>
    <message>
        <source>Mustertext der Schrift</source>
        <translation>The font&apos;s own sample</translation>
    </message>
    <message>
        <source>Zeichen der Schrift</source>
        <translation>The font&apos;s characters</translation>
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
    <message>
        <source>Der Ordner %1 existiert nicht.
Bitte wählen Sie einen anderen Dateinamen.</source>
        <translation>The folder %1 does not exist.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner.
Bitte wählen Sie einen anderen Dateinamen.</source>
        <translation>%1 is a folder.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist schreibgeschützt.
Bitte wählen Sie einen anderen Dateinamen.</source>
        <translation>The file %1 is write-protected.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>Im Ordner %1 kann nicht geschrieben werden.
Bitte wählen Sie einen anderen Dateinamen.</source>
        <translation>The folder %1 cannot be written to.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>Folgende Dateien bestehen bereits und werden ersetzt:</source>
        <translation>These files exist already and will be replaced:</translation>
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
<context>
    <name>kv::UnicodeBlocks</name>
    <message>
        <source>Ohne Block</source>
        <translation>No block</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 von %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>Lateinisch, Basis</source>
        <translation>Basic Latin</translation>
    </message>
    <message>
        <source>Lateinisch-1, Ergänzung</source>
        <translation>Latin-1 Supplement</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-A</source>
        <translation>Latin Extended-A</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-B</source>
        <translation>Latin Extended-B</translation>
    </message>
    <message>
        <source>IPA-Erweiterungen</source>
        <translation>IPA Extensions</translation>
    </message>
    <message>
        <source>Modifizierende Zeichen mit Vorschub</source>
        <translation>Spacing Modifier Letters</translation>
    </message>
    <message>
        <source>Kombinierende diakritische Zeichen</source>
        <translation>Combining Diacritical Marks</translation>
    </message>
    <message>
        <source>Griechisch</source>
        <translation>Greek and Coptic</translation>
    </message>
    <message>
        <source>Kyrillisch</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Kyrillisch, Ergänzung</source>
        <translation>Cyrillic Supplement</translation>
    </message>
    <message>
        <source>Armenisch</source>
        <translation>Armenian</translation>
    </message>
    <message>
        <source>Hebräisch</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Arabisch</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Syrisch</source>
        <translation>Syriac</translation>
    </message>
    <message>
        <source>Arabisch, Ergänzung</source>
        <translation>Arabic Supplement</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <source>N’Ko</source>
        <translation>NKo</translation>
    </message>
    <message>
        <source>Samaritanisch</source>
        <translation>Samaritan</translation>
    </message>
    <message>
        <source>Mandäisch</source>
        <translation>Mandaic</translation>
    </message>
    <message>
        <source>Syrisch, Ergänzung</source>
        <translation>Syriac Supplement</translation>
    </message>
    <message>
        <source>Arabisch, erweitert-B</source>
        <translation>Arabic Extended-B</translation>
    </message>
    <message>
        <source>Arabisch, erweitert-A</source>
        <translation>Arabic Extended-A</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <source>Bengalisch</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Gurmukhi</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Tamilisch</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Singhalesisch</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Thailändisch</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Laotisch</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Tibetisch</source>
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Birmanisch</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Georgisch</source>
        <translation>Georgian</translation>
    </message>
    <message>
        <source>Hangeul-Jamo</source>
        <translation>Hangul Jamo</translation>
    </message>
    <message>
        <source>Äthiopisch</source>
        <translation>Ethiopic</translation>
    </message>
    <message>
        <source>Äthiopisch, Ergänzung</source>
        <translation>Ethiopic Supplement</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Silbenschrift kanadischer Ureinwohner</source>
        <translation>Unified Canadian Aboriginal Syllabics</translation>
    </message>
    <message>
        <source>Ogam</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <source>Runen</source>
        <translation>Runic</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Hanunó’o</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Tagbanuwa</source>
        <translation>Tagbanwa</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Mongolisch</source>
        <translation>Mongolian</translation>
    </message>
    <message>
        <source>Silbenschrift kanadischer Ureinwohner, erweitert</source>
        <translation>Unified Canadian Aboriginal Syllabics Extended</translation>
    </message>
    <message>
        <source>Limbu</source>
        <translation>Limbu</translation>
    </message>
    <message>
        <source>Tai Le</source>
        <translation>Tai Le</translation>
    </message>
    <message>
        <source>Neu-Tai-Lue</source>
        <translation>New Tai Lue</translation>
    </message>
    <message>
        <source>Khmer-Symbole</source>
        <translation>Khmer Symbols</translation>
    </message>
    <message>
        <source>Buginesisch</source>
        <translation>Buginese</translation>
    </message>
    <message>
        <source>Lanna</source>
        <translation>Tai Tham</translation>
    </message>
    <message>
        <source>Kombinierende diakritische Zeichen, erweitert</source>
        <translation>Combining Diacritical Marks Extended</translation>
    </message>
    <message>
        <source>Balinesisch</source>
        <translation>Balinese</translation>
    </message>
    <message>
        <source>Sundanesisch</source>
        <translation>Sundanese</translation>
    </message>
    <message>
        <source>Batak</source>
        <translation>Batak</translation>
    </message>
    <message>
        <source>Lepcha</source>
        <translation>Lepcha</translation>
    </message>
    <message>
        <source>Ol Chiki</source>
        <translation>Ol Chiki</translation>
    </message>
    <message>
        <source>Kyrillisch, erweitert-C</source>
        <translation>Cyrillic Extended-C</translation>
    </message>
    <message>
        <source>Georgisch, erweitert</source>
        <translation>Georgian Extended</translation>
    </message>
    <message>
        <source>Sundanesisch, Ergänzung</source>
        <translation>Sundanese Supplement</translation>
    </message>
    <message>
        <source>Vedische Erweiterungen</source>
        <translation>Vedic Extensions</translation>
    </message>
    <message>
        <source>Phonetische Erweiterungen</source>
        <translation>Phonetic Extensions</translation>
    </message>
    <message>
        <source>Phonetische Erweiterungen, Ergänzung</source>
        <translation>Phonetic Extensions Supplement</translation>
    </message>
    <message>
        <source>Kombinierende diakritische Zeichen, Ergänzung</source>
        <translation>Combining Diacritical Marks Supplement</translation>
    </message>
    <message>
        <source>Lateinisch, weiterer Zusatz</source>
        <translation>Latin Extended Additional</translation>
    </message>
    <message>
        <source>Griechisch, Zusatz</source>
        <translation>Greek Extended</translation>
    </message>
    <message>
        <source>Allgemeine Interpunktion</source>
        <translation>General Punctuation</translation>
    </message>
    <message>
        <source>Hoch- und tiefgestellte Zeichen</source>
        <translation>Superscripts and Subscripts</translation>
    </message>
    <message>
        <source>Währungszeichen</source>
        <translation>Currency Symbols</translation>
    </message>
    <message>
        <source>Kombinierende diakritische Zeichen für Symbole</source>
        <translation>Combining Diacritical Marks for Symbols</translation>
    </message>
    <message>
        <source>Buchstabenähnliche Symbole</source>
        <translation>Letterlike Symbols</translation>
    </message>
    <message>
        <source>Zahlzeichen</source>
        <translation>Number Forms</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Mathematische Operatoren</source>
        <translation>Mathematical Operators</translation>
    </message>
    <message>
        <source>Verschiedene technische Zeichen</source>
        <translation>Miscellaneous Technical</translation>
    </message>
    <message>
        <source>Symbole für Steuerzeichen</source>
        <translation>Control Pictures</translation>
    </message>
    <message>
        <source>Optische Zeichenerkennung</source>
        <translation>Optical Character Recognition</translation>
    </message>
    <message>
        <source>Umschlossene alphanumerische Zeichen</source>
        <translation>Enclosed Alphanumerics</translation>
    </message>
    <message>
        <source>Rahmenzeichnung</source>
        <translation>Box Drawing</translation>
    </message>
    <message>
        <source>Blockelemente</source>
        <translation>Block Elements</translation>
    </message>
    <message>
        <source>Geometrische Formen</source>
        <translation>Geometric Shapes</translation>
    </message>
    <message>
        <source>Verschiedene Symbole</source>
        <translation>Miscellaneous Symbols</translation>
    </message>
    <message>
        <source>Dingbats</source>
        <translation>Dingbats</translation>
    </message>
    <message>
        <source>Verschiedene mathematische Symbole-A</source>
        <translation>Miscellaneous Mathematical Symbols-A</translation>
    </message>
    <message>
        <source>Zusätzliche Pfeile-A</source>
        <translation>Supplemental Arrows-A</translation>
    </message>
    <message>
        <source>Braille-Zeichen</source>
        <translation>Braille Patterns</translation>
    </message>
    <message>
        <source>Zusätzliche Pfeile-B</source>
        <translation>Supplemental Arrows-B</translation>
    </message>
    <message>
        <source>Verschiedene mathematische Symbole-B</source>
        <translation>Miscellaneous Mathematical Symbols-B</translation>
    </message>
    <message>
        <source>Zusätzliche mathematische Operatoren</source>
        <translation>Supplemental Mathematical Operators</translation>
    </message>
    <message>
        <source>Verschiedene Symbole und Pfeile</source>
        <translation>Miscellaneous Symbols and Arrows</translation>
    </message>
    <message>
        <source>Glagolitisch</source>
        <translation>Glagolitic</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-C</source>
        <translation>Latin Extended-C</translation>
    </message>
    <message>
        <source>Koptisch</source>
        <translation>Coptic</translation>
    </message>
    <message>
        <source>Georgisch, Ergänzung</source>
        <translation>Georgian Supplement</translation>
    </message>
    <message>
        <source>Tifinagh</source>
        <translation>Tifinagh</translation>
    </message>
    <message>
        <source>Äthiopisch, erweitert</source>
        <translation>Ethiopic Extended</translation>
    </message>
    <message>
        <source>Kyrillisch, erweitert-A</source>
        <translation>Cyrillic Extended-A</translation>
    </message>
    <message>
        <source>Zusätzliche Interpunktion</source>
        <translation>Supplemental Punctuation</translation>
    </message>
    <message>
        <source>CJK-Radikale, Ergänzung</source>
        <translation>CJK Radicals Supplement</translation>
    </message>
    <message>
        <source>Kangxi-Radikale</source>
        <translation>Kangxi Radicals</translation>
    </message>
    <message>
        <source>Ideographische Beschreibungszeichen</source>
        <translation>Ideographic Description Characters</translation>
    </message>
    <message>
        <source>CJK-Symbole und -Interpunktion</source>
        <translation>CJK Symbols and Punctuation</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Bopomofo</source>
        <translation>Bopomofo</translation>
    </message>
    <message>
        <source>Hangeul-Jamo, Kompatibilität</source>
        <translation>Hangul Compatibility Jamo</translation>
    </message>
    <message>
        <source>Kanbun</source>
        <translation>Kanbun</translation>
    </message>
    <message>
        <source>Bopomofo, erweitert</source>
        <translation>Bopomofo Extended</translation>
    </message>
    <message>
        <source>CJK-Striche</source>
        <translation>CJK Strokes</translation>
    </message>
    <message>
        <source>Katakana, phonetische Erweiterungen</source>
        <translation>Katakana Phonetic Extensions</translation>
    </message>
    <message>
        <source>Umschlossene CJK-Zeichen und -Monate</source>
        <translation>Enclosed CJK Letters and Months</translation>
    </message>
    <message>
        <source>CJK-Kompatibilität</source>
        <translation>CJK Compatibility</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung A</source>
        <translation>CJK Unified Ideographs Extension A</translation>
    </message>
    <message>
        <source>I-Ging-Hexagramme</source>
        <translation>Yijing Hexagram Symbols</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme</source>
        <translation>CJK Unified Ideographs</translation>
    </message>
    <message>
        <source>Yi-Silbenzeichen</source>
        <translation>Yi Syllables</translation>
    </message>
    <message>
        <source>Yi-Radikale</source>
        <translation>Yi Radicals</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Lisu</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Kyrillisch, erweitert-B</source>
        <translation>Cyrillic Extended-B</translation>
    </message>
    <message>
        <source>Bamum</source>
        <translation>Bamum</translation>
    </message>
    <message>
        <source>Modifizierende Tonzeichen</source>
        <translation>Modifier Tone Letters</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-D</source>
        <translation>Latin Extended-D</translation>
    </message>
    <message>
        <source>Syloti Nagri</source>
        <translation>Syloti Nagri</translation>
    </message>
    <message>
        <source>Allgemeine indische Zahlzeichen</source>
        <translation>Common Indic Number Forms</translation>
    </message>
    <message>
        <source>Phagspa</source>
        <translation>Phags-pa</translation>
    </message>
    <message>
        <source>Saurashtra</source>
        <translation>Saurashtra</translation>
    </message>
    <message>
        <source>Devanagari, erweitert</source>
        <translation>Devanagari Extended</translation>
    </message>
    <message>
        <source>Kayah Li</source>
        <translation>Kayah Li</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Hangeul-Jamo, erweitert-A</source>
        <translation>Hangul Jamo Extended-A</translation>
    </message>
    <message>
        <source>Javanisch</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>Birmanisch, erweitert-B</source>
        <translation>Myanmar Extended-B</translation>
    </message>
    <message>
        <source>Cham</source>
        <translation>Cham</translation>
    </message>
    <message>
        <source>Birmanisch, erweitert-A</source>
        <translation>Myanmar Extended-A</translation>
    </message>
    <message>
        <source>Tai Viet</source>
        <translation>Tai Viet</translation>
    </message>
    <message>
        <source>Meitei-Mayek, Erweiterungen</source>
        <translation>Meetei Mayek Extensions</translation>
    </message>
    <message>
        <source>Äthiopisch, erweitert-A</source>
        <translation>Ethiopic Extended-A</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-E</source>
        <translation>Latin Extended-E</translation>
    </message>
    <message>
        <source>Cherokee, Ergänzung</source>
        <translation>Cherokee Supplement</translation>
    </message>
    <message>
        <source>Meitei-Mayek</source>
        <translation>Meetei Mayek</translation>
    </message>
    <message>
        <source>Hangeul-Silbenzeichen</source>
        <translation>Hangul Syllables</translation>
    </message>
    <message>
        <source>Hangeul-Jamo, erweitert-B</source>
        <translation>Hangul Jamo Extended-B</translation>
    </message>
    <message>
        <source>Hohe Surrogate</source>
        <translation>High Surrogates</translation>
    </message>
    <message>
        <source>Hohe Surrogate für private Nutzung</source>
        <translation>High Private Use Surrogates</translation>
    </message>
    <message>
        <source>Niedrige Surrogate</source>
        <translation>Low Surrogates</translation>
    </message>
    <message>
        <source>Private Nutzung</source>
        <translation>Private Use Area</translation>
    </message>
    <message>
        <source>CJK-Kompatibilitätsideogramme</source>
        <translation>CJK Compatibility Ideographs</translation>
    </message>
    <message>
        <source>Alphabetische Präsentationsformen</source>
        <translation>Alphabetic Presentation Forms</translation>
    </message>
    <message>
        <source>Arabische Präsentationsformen-A</source>
        <translation>Arabic Presentation Forms-A</translation>
    </message>
    <message>
        <source>Variantenselektoren</source>
        <translation>Variation Selectors</translation>
    </message>
    <message>
        <source>Vertikale Formen</source>
        <translation>Vertical Alternates</translation>
    </message>
    <message>
        <source>Kombinierende halbe diakritische Zeichen</source>
        <translation>Combining Half Marks</translation>
    </message>
    <message>
        <source>CJK-Kompatibilitätsformen</source>
        <translation>CJK Compatibility Forms</translation>
    </message>
    <message>
        <source>Kleine Formvarianten</source>
        <translation>Small Form Variants</translation>
    </message>
    <message>
        <source>Arabische Präsentationsformen-B</source>
        <translation>Arabic Presentation Forms-B</translation>
    </message>
    <message>
        <source>Halbbreite und vollbreite Formen</source>
        <translation>Halfwidth and Fullwidth Forms</translation>
    </message>
    <message>
        <source>Spezielles</source>
        <translation>Specials</translation>
    </message>
    <message>
        <source>Linear-B-Silbenzeichen</source>
        <translation>Linear B Syllabary</translation>
    </message>
    <message>
        <source>Linear-B-Ideogramme</source>
        <translation>Linear B Ideograms</translation>
    </message>
    <message>
        <source>Ägäische Zahlzeichen</source>
        <translation>Aegean Numbers</translation>
    </message>
    <message>
        <source>Altgriechische Zahlzeichen</source>
        <translation>Ancient Greek Numbers</translation>
    </message>
    <message>
        <source>Antike Symbole</source>
        <translation>Ancient Symbols</translation>
    </message>
    <message>
        <source>Diskos von Phaistos</source>
        <translation>Phaistos Disc</translation>
    </message>
    <message>
        <source>Lykisch</source>
        <translation>Lycian</translation>
    </message>
    <message>
        <source>Karisch</source>
        <translation>Carian</translation>
    </message>
    <message>
        <source>Koptische Epakten-Zahlzeichen</source>
        <translation>Coptic Epact Numbers</translation>
    </message>
    <message>
        <source>Altitalisch</source>
        <translation>Old Italic</translation>
    </message>
    <message>
        <source>Gotisch</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <source>Altpermisch</source>
        <translation>Old Permic</translation>
    </message>
    <message>
        <source>Ugaritisch</source>
        <translation>Ugaritic</translation>
    </message>
    <message>
        <source>Altpersisch</source>
        <translation>Old Persian</translation>
    </message>
    <message>
        <source>Deseret</source>
        <translation>Deseret</translation>
    </message>
    <message>
        <source>Shaw-Alphabet</source>
        <translation>Shavian</translation>
    </message>
    <message>
        <source>Osmaniya</source>
        <translation>Osmanya</translation>
    </message>
    <message>
        <source>Osage</source>
        <translation>Osage</translation>
    </message>
    <message>
        <source>Elbasan</source>
        <translation>Elbasan</translation>
    </message>
    <message>
        <source>Kaukasisch-Albanisch</source>
        <translation>Caucasian Albanian</translation>
    </message>
    <message>
        <source>Vithkuqi</source>
        <translation>Vithkuqi</translation>
    </message>
    <message>
        <source>Linear A</source>
        <translation>Linear A</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-F</source>
        <translation>Latin Extended-F</translation>
    </message>
    <message>
        <source>Kyprische Silbenschrift</source>
        <translation>Cypriot Syllabary</translation>
    </message>
    <message>
        <source>Reichsaramäisch</source>
        <translation>Imperial Aramaic</translation>
    </message>
    <message>
        <source>Palmyrenisch</source>
        <translation>Palmyrene</translation>
    </message>
    <message>
        <source>Nabatäisch</source>
        <translation>Nabataean</translation>
    </message>
    <message>
        <source>Hatranisch</source>
        <translation>Hatran</translation>
    </message>
    <message>
        <source>Phönizisch</source>
        <translation>Phoenician</translation>
    </message>
    <message>
        <source>Lydisch</source>
        <translation>Lydian</translation>
    </message>
    <message>
        <source>Meroitische Hieroglyphen</source>
        <translation>Meroitic Hieroglyphs</translation>
    </message>
    <message>
        <source>Meroitisch-kursiv</source>
        <translation>Meroitic Cursive</translation>
    </message>
    <message>
        <source>Kharoshthi</source>
        <translation>Kharoshthi</translation>
    </message>
    <message>
        <source>Altsüdarabisch</source>
        <translation>Old South Arabian</translation>
    </message>
    <message>
        <source>Altnordarabisch</source>
        <translation>Old North Arabian</translation>
    </message>
    <message>
        <source>Manichäisch</source>
        <translation>Manichaean</translation>
    </message>
    <message>
        <source>Avestisch</source>
        <translation>Avestan</translation>
    </message>
    <message>
        <source>Parthisch</source>
        <translation>Inscriptional Parthian</translation>
    </message>
    <message>
        <source>Inschriften-Pahlavi</source>
        <translation>Inscriptional Pahlavi</translation>
    </message>
    <message>
        <source>Psalter-Pahlavi</source>
        <translation>Psalter Pahlavi</translation>
    </message>
    <message>
        <source>Alttürkisch</source>
        <translation>Old Turkic</translation>
    </message>
    <message>
        <source>Altungarisch</source>
        <translation>Old Hungarian</translation>
    </message>
    <message>
        <source>Hanifi Rohingya</source>
        <translation>Hanifi Rohingya</translation>
    </message>
    <message>
        <source>Rumi-Zahlzeichen</source>
        <translation>Rumi Numeral Symbols</translation>
    </message>
    <message>
        <source>Jesidisch</source>
        <translation>Yezidi</translation>
    </message>
    <message>
        <source>Arabisch, erweitert-C</source>
        <translation>Arabic Extended-C</translation>
    </message>
    <message>
        <source>Altsogdisch</source>
        <translation>Old Sogdian</translation>
    </message>
    <message>
        <source>Sogdisch</source>
        <translation>Sogdian</translation>
    </message>
    <message>
        <source>Altuigurisch</source>
        <translation>Old Uyghur</translation>
    </message>
    <message>
        <source>Choresmisch</source>
        <translation>Chorasmian</translation>
    </message>
    <message>
        <source>Elymäisch</source>
        <translation>Elymaic</translation>
    </message>
    <message>
        <source>Brahmi</source>
        <translation>Brahmi</translation>
    </message>
    <message>
        <source>Kaithi</source>
        <translation>Kaithi</translation>
    </message>
    <message>
        <source>Sora Sompeng</source>
        <translation>Sora Sompeng</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>Mahajani</source>
        <translation>Mahajani</translation>
    </message>
    <message>
        <source>Sharada</source>
        <translation>Sharada</translation>
    </message>
    <message>
        <source>Singhalesische archaische Zahlzeichen</source>
        <translation>Sinhala Archaic Numbers</translation>
    </message>
    <message>
        <source>Khojki</source>
        <translation>Khojki</translation>
    </message>
    <message>
        <source>Multani</source>
        <translation>Multani</translation>
    </message>
    <message>
        <source>Khudawadi</source>
        <translation>Khudawadi</translation>
    </message>
    <message>
        <source>Grantha</source>
        <translation>Grantha</translation>
    </message>
    <message>
        <source>Newa</source>
        <translation>Newa</translation>
    </message>
    <message>
        <source>Tirhuta</source>
        <translation>Tirhuta</translation>
    </message>
    <message>
        <source>Siddham</source>
        <translation>Siddham</translation>
    </message>
    <message>
        <source>Modi</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Mongolisch, Ergänzung</source>
        <translation>Mongolian Supplement</translation>
    </message>
    <message>
        <source>Takri</source>
        <translation>Takri</translation>
    </message>
    <message>
        <source>Ahom</source>
        <translation>Ahom</translation>
    </message>
    <message>
        <source>Dogra</source>
        <translation>Dogra</translation>
    </message>
    <message>
        <source>Warang Citi</source>
        <translation>Warang Citi</translation>
    </message>
    <message>
        <source>Dives Akuru</source>
        <translation>Dives Akuru</translation>
    </message>
    <message>
        <source>Nandinagari</source>
        <translation>Nandinagari</translation>
    </message>
    <message>
        <source>Dsanabadsar-Quadratschrift</source>
        <translation>Zanabazar Square</translation>
    </message>
    <message>
        <source>Sojombo</source>
        <translation>Soyombo</translation>
    </message>
    <message>
        <source>Silbenschrift kanadischer Ureinwohner, erweitert-A</source>
        <translation>Unified Canadian Aboriginal Syllabics Extended-A</translation>
    </message>
    <message>
        <source>Pau Cin Hau</source>
        <translation>Pau Cin Hau</translation>
    </message>
    <message>
        <source>Devanagari, erweitert-A</source>
        <translation>Devanagari Extended-A</translation>
    </message>
    <message>
        <source>Bhaiksuki</source>
        <translation>Bhaiksuki</translation>
    </message>
    <message>
        <source>Marchen</source>
        <translation>Marchen</translation>
    </message>
    <message>
        <source>Masaram Gondi</source>
        <translation>Masaram Gondi</translation>
    </message>
    <message>
        <source>Gunjala Gondi</source>
        <translation>Gunjala Gondi</translation>
    </message>
    <message>
        <source>Makassarisch</source>
        <translation>Makasar</translation>
    </message>
    <message>
        <source>Kawi</source>
        <translation>Kawi</translation>
    </message>
    <message>
        <source>Lisu, Ergänzung</source>
        <translation>Lisu Supplement</translation>
    </message>
    <message>
        <source>Tamilisch, Ergänzung</source>
        <translation>Tamil Supplement</translation>
    </message>
    <message>
        <source>Keilschrift</source>
        <translation>Cuneiform</translation>
    </message>
    <message>
        <source>Keilschrift-Zahlzeichen und -Interpunktion</source>
        <translation>Cuneiform Numbers and Punctuation</translation>
    </message>
    <message>
        <source>Frühdynastische Keilschrift</source>
        <translation>Early Dynastic Cuneiform</translation>
    </message>
    <message>
        <source>Kypro-minoisch</source>
        <translation>Cypro-Minoan</translation>
    </message>
    <message>
        <source>Ägyptische Hieroglyphen</source>
        <translation>Egyptian Hieroglyphs</translation>
    </message>
    <message>
        <source>Ägyptische Hieroglyphen, Formatsteuerzeichen</source>
        <translation>Egyptian Hieroglyph Format Controls</translation>
    </message>
    <message>
        <source>Anatolische Hieroglyphen</source>
        <translation>Anatolian Hieroglyphs</translation>
    </message>
    <message>
        <source>Bamum, Ergänzung</source>
        <translation>Bamum Supplement</translation>
    </message>
    <message>
        <source>Mro</source>
        <translation>Mro</translation>
    </message>
    <message>
        <source>Tangsa</source>
        <translation>Tangsa</translation>
    </message>
    <message>
        <source>Bassa Vah</source>
        <translation>Bassa Vah</translation>
    </message>
    <message>
        <source>Pahawh Hmong</source>
        <translation>Pahawh Hmong</translation>
    </message>
    <message>
        <source>Medefaidrin</source>
        <translation>Medefaidrin</translation>
    </message>
    <message>
        <source>Pollard-Schrift</source>
        <translation>Miao</translation>
    </message>
    <message>
        <source>Ideographische Symbole und Interpunktion</source>
        <translation>Ideographic Symbols and Punctuation</translation>
    </message>
    <message>
        <source>Tangutisch</source>
        <translation>Tangut</translation>
    </message>
    <message>
        <source>Tangutisch, Komponenten</source>
        <translation>Tangut Components</translation>
    </message>
    <message>
        <source>Kitan-Kleinschrift</source>
        <translation>Khitan Small Script</translation>
    </message>
    <message>
        <source>Tangutisch, Ergänzung</source>
        <translation>Tangut Supplement</translation>
    </message>
    <message>
        <source>Kana, erweitert-B</source>
        <translation>Kana Extended-B</translation>
    </message>
    <message>
        <source>Kana, Ergänzung</source>
        <translation>Kana Supplement</translation>
    </message>
    <message>
        <source>Kana, erweitert-A</source>
        <translation>Kana Extended-A</translation>
    </message>
    <message>
        <source>Kleine Kana, Erweiterung</source>
        <translation>Small Kana Extension</translation>
    </message>
    <message>
        <source>Nüshu</source>
        <translation>Nushu</translation>
    </message>
    <message>
        <source>Duployé-Kurzschrift</source>
        <translation>Duployan</translation>
    </message>
    <message>
        <source>Kurzschrift-Formatsteuerzeichen</source>
        <translation>Shorthand Format Controls</translation>
    </message>
    <message>
        <source>Znamenny-Notenschrift</source>
        <translation>Znamenny Musical Notation</translation>
    </message>
    <message>
        <source>Byzantinische Notenschrift</source>
        <translation>Byzantine Musical Symbols</translation>
    </message>
    <message>
        <source>Notenschriftzeichen</source>
        <translation>Musical Symbols</translation>
    </message>
    <message>
        <source>Altgriechische Notenschrift</source>
        <translation>Ancient Greek Musical Notation</translation>
    </message>
    <message>
        <source>Kaktovik-Zahlzeichen</source>
        <translation>Kaktovik Numerals</translation>
    </message>
    <message>
        <source>Maya-Zahlzeichen</source>
        <translation>Mayan Numerals</translation>
    </message>
    <message>
        <source>Tai-Xuan-Jing-Symbole</source>
        <translation>Tai Xuan Jing Symbols</translation>
    </message>
    <message>
        <source>Zählstabziffern</source>
        <translation>Counting Rod Numerals</translation>
    </message>
    <message>
        <source>Mathematische alphanumerische Symbole</source>
        <translation>Mathematical Alphanumeric Symbols</translation>
    </message>
    <message>
        <source>Sutton-SignWriting</source>
        <translation>Sutton SignWriting</translation>
    </message>
    <message>
        <source>Lateinisch, erweitert-G</source>
        <translation>Latin Extended-G</translation>
    </message>
    <message>
        <source>Glagolitisch, Ergänzung</source>
        <translation>Glagolitic Supplement</translation>
    </message>
    <message>
        <source>Kyrillisch, erweitert-D</source>
        <translation>Cyrillic Extended-D</translation>
    </message>
    <message>
        <source>Nyiakeng Puachue Hmong</source>
        <translation>Nyiakeng Puachue Hmong</translation>
    </message>
    <message>
        <source>Toto</source>
        <translation>Toto</translation>
    </message>
    <message>
        <source>Wancho</source>
        <translation>Wancho</translation>
    </message>
    <message>
        <source>Nag Mundari</source>
        <translation>Nag Mundari</translation>
    </message>
    <message>
        <source>Äthiopisch, erweitert-B</source>
        <translation>Ethiopic Extended-B</translation>
    </message>
    <message>
        <source>Mende Kikakui</source>
        <translation>Mende Kikakui</translation>
    </message>
    <message>
        <source>Adlam</source>
        <translation>Adlam</translation>
    </message>
    <message>
        <source>Indische Siyaq-Zahlzeichen</source>
        <translation>Indic Siyaq Numbers</translation>
    </message>
    <message>
        <source>Osmanische Siyaq-Zahlzeichen</source>
        <translation>Ottoman Siyaq Numbers</translation>
    </message>
    <message>
        <source>Arabische mathematische alphabetische Symbole</source>
        <translation>Arabic Mathematical Alphabetic Symbols</translation>
    </message>
    <message>
        <source>Mahjongsteine</source>
        <translation>Mahjong Tiles</translation>
    </message>
    <message>
        <source>Dominosteine</source>
        <translation>Domino Tiles</translation>
    </message>
    <message>
        <source>Spielkarten</source>
        <translation>Playing Cards</translation>
    </message>
    <message>
        <source>Umschlossene alphanumerische Zeichen, Ergänzung</source>
        <translation>Enclosed Alphanumeric Supplement</translation>
    </message>
    <message>
        <source>Umschlossene ideographische Zeichen, Ergänzung</source>
        <translation>Enclosed Ideographic Supplement</translation>
    </message>
    <message>
        <source>Verschiedene Symbole und Piktogramme</source>
        <translation>Miscellaneous Symbols and Pictographs</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Ziersymbole</source>
        <translation>Ornamental Dingbats</translation>
    </message>
    <message>
        <source>Verkehrs- und Kartensymbole</source>
        <translation>Transport and Map Symbols</translation>
    </message>
    <message>
        <source>Alchemistische Symbole</source>
        <translation>Alchemical Symbols</translation>
    </message>
    <message>
        <source>Geometrische Formen, erweitert</source>
        <translation>Geometric Shapes Extended</translation>
    </message>
    <message>
        <source>Zusätzliche Pfeile-C</source>
        <translation>Supplemental Arrows-C</translation>
    </message>
    <message>
        <source>Zusätzliche Symbole und Piktogramme</source>
        <translation>Supplemental Symbols and Pictographs</translation>
    </message>
    <message>
        <source>Schachsymbole</source>
        <translation>Chess Symbols</translation>
    </message>
    <message>
        <source>Symbole und Piktogramme, erweitert-A</source>
        <translation>Symbols and Pictographs Extended-A</translation>
    </message>
    <message>
        <source>Symbole älterer Rechner</source>
        <translation>Symbols for Legacy Computing</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung B</source>
        <translation>CJK Unified Ideographs Extension B</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung C</source>
        <translation>CJK Unified Ideographs Extension C</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung D</source>
        <translation>CJK Unified Ideographs Extension D</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung E</source>
        <translation>CJK Unified Ideographs Extension E</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung F</source>
        <translation>CJK Unified Ideographs Extension F</translation>
    </message>
    <message>
        <source>CJK-Kompatibilitätsideogramme, Ergänzung</source>
        <translation>CJK Compatibility Ideographs Supplement</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung G</source>
        <translation>CJK Unified Ideographs Extension G</translation>
    </message>
    <message>
        <source>Vereinheitlichte CJK-Ideogramme, Erweiterung H</source>
        <translation>CJK Unified Ideographs Extension H</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Variantenselektoren, Ergänzung</source>
        <translation>Variation Selectors Supplement</translation>
    </message>
    <message>
        <source>Zusätzliche private Nutzung-A</source>
        <translation>Supplementary Private Use Area-A</translation>
    </message>
    <message>
        <source>Zusätzliche private Nutzung-B</source>
        <translation>Supplementary Private Use Area-B</translation>
    </message>
</context>
</TS>
