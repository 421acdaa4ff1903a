<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation>%1 · angezeigt als %2</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation>%1 · angezeigt als %2 (CSS-Gamut-Mapping)</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation>%1 · angezeigt als %2 (CSS-Gamut-Mapping) · heutige Browser: %3 (abgeschnitten)</translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation>nahe %1</translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation>%1 (nächstes AA: %2)</translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation>Kontrast mit Weiß: %1</translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation>Kontrast mit Schwarz: %1</translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation>Kontrast mit der Vorschau: %1</translation>
    </message>
</context>
<context>
    <name>ColorFormats</name>
    <message>
        <source>Invalid color code: %1
It must be 6 characters long &quot;rrggbb&quot;
and each character 0-9 or a-f,
eg. &quot;0eff00&quot;
It may also be #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a CSS color name.</source>
        <translation>Ungültiger Farbcode: %1
Er muss 6 Zeichen lang sein &quot;rrggbb&quot;
und jedes Zeichen 0-9 oder a-f,
z. B. &quot;0eff00&quot;
Er kann auch #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() oder ein CSS-Farbname sein.</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation>Wie geschrieben kopieren</translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation>Den geschriebenen Wert bevorzugen</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Zuletzt verwendete leeren</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name, then the text it copies: &quot;SCSS variable: $brand: #c0ffc0;&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit Copy Formats...</source>
        <translation>Kopierformate bearbeiten …</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of the system&apos;s own language in the Language menu.</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>A menu item that copies a color&apos;s code: &quot;Copy #c0ffc0&quot;.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>More formats</source>
        <translation>Weitere Formate</translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation>Format für Clip</translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation>Kontrast mit der Vorschau</translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation>Farbskala erstellen</translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation>11 Stufen, 50 bis 950</translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation>12 Stufen, 1 bis 12</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulieren</translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation>Nächstes %1 auf Weiß: %2</translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation>Nächstes %1 auf Schwarz: %2</translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation>Nächstes %1: %2</translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation>Vorschau: nächstes AA auf Weiß</translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation>Vorschau: nächstes AA auf Schwarz</translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation>Vorschau: nächstes AA</translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation>besteht</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A color code and its contrast ratio: &quot;1f5fa8 (4.6)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtern …</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Wie in der Datei</translation>
    </message>
    <message>
        <source>By hue</source>
        <translation>Nach Farbton</translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation>Nach Buntheit</translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation>Wiederholte Farben ausblenden</translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation>Farbfelder lesbar halten</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben in die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>sie ist geschlossen</translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation>DATEI (eine GIMP-, Krita-, JASC- oder Paint.NET-Palette, Photoshop-Farbfelder, ein Stylesheet oder beliebiger Text, eine Adobe-Swatch-Exchange-Datei, Design-Tokens, jede andere Palette, die das Handbuch nennt, oder ein Bild: seine vorherrschenden Farben) als Farbliste in die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation>Die Farben von LISTE (eine Farbliste oder jede Datei, die --import liest) im FORMAT in die Standardausgabe schreiben: %1. xcode legt stattdessen einen Ordner an: --export xcode LISTE NAME.xcassets.</translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Eine Farbe vom Bildschirm aufnehmen (ohne Hauptfenster) und in die Standardausgabe und die Zwischenablage schreiben; Rückgabewert 1 bei Abbruch. Legen Sie „vantrel --pick“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation>Mit --pick: die Farbe als WORT schreiben: %1, oder der Name eines Ihrer Kopierformate (ohne die Option: das Format von Clip).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation>Unbekannte Option „%1“ (meinten Sie --%2?).</translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation>--pick nimmt keine Datei und keinen anderen Befehl</translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation>--format gehört zu --pick</translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation>--export %1 braucht eine Farbliste und den anzulegenden Ordner</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation>Unbekanntes Format „%1“: %2 oder der Name eines Kopierformats</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation>Die Sprache CODE (%1) sprechen statt der in den Einstellungen gewählten oder der des Systems.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation>Unbekannte Sprache „%1“: %2</translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation>HTML-Farbcodes aus Farblisten und erzeugten Paletten auswählen.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation>In Ihrem eigenen Listenordner arbeiten, $XDG_DATA_HOME/vantrel, beim ersten Gebrauch mit einer Kopie der Beispiellisten angelegt.</translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation>In ORDNER arbeiten, oder im Ordner der Farbliste LISTE und diese zuerst zeigen (mit --export: die zu exportierende Liste).</translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation>Höchstens ein Ordner oder eine Liste: %1</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>Der Bibliotheksordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation>Die Beispielliste %1 kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>Keine Anzeige, auf der ein Fenster geöffnet werden kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation>%1: Ordner oder Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation>%1: weder ein Ordner noch eine Farbliste (*.vtrl)</translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation>%1: kann nicht betreten werden</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation>Unbekanntes Format „%1“: %2</translation>
    </message>
    <message>
        <source>--import and --export cannot be used together</source>
        <translation>--import und --export können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--import takes one file and nothing else</source>
        <translation>--import nimmt eine Datei und sonst nichts</translation>
    </message>
    <message>
        <source>--export takes a format and one color list</source>
        <translation>--export braucht ein Format und eine Farbliste</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation>Kopierformate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation>Felder: %1. Schreiben Sie {{ und }} für geschweifte Klammern.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Neues Format</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation>Jedes Kopierformat braucht einen Namen.</translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation>Zwei Kopierformate heißen „%1“.</translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation>Ein „{“ in „%1“ öffnet kein Feld; schreiben Sie {{ für eine Klammer.</translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation>{%1} in „%2“ ist kein Feld. Die Felder sind %3.</translation>
    </message>
</context>
<context>
    <name>CopyTemplates</name>
    <message>
        <source>SCSS variable</source>
        <translation>SCSS-Variable</translation>
    </message>
    <message>
        <source>Flutter color</source>
        <translation>Flutter-Farbe</translation>
    </message>
    <message>
        <source>Android color</source>
        <translation>Android-Farbe</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>%1 (%2)
%3
in: %4</source>
        <extracomment>A file failure: the system&apos;s description and its number, what was done with which file (&quot;When writing &quot;blues.vtrl&quot;&quot;), and the folder.</extracomment>
        <translation>%1 (%2)
%3
in: %4</translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation>Beim Schreiben von %1</translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation>Beim Lesen von %1</translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation>Beim Umbenennen von %1</translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation>Beim Löschen von %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation>Filter: Wörter, ein Code oder eine Farbe</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Provide color codes for Html files</source>
        <extracomment>The help window&apos;s first two lines: the program&apos;s purpose and what it does, each a line of its own.</extracomment>
        <translation>Farbcodes für HTML-Dateien</translation>
    </message>
    <message>
        <source>Pick a color, see it at once and copy its code into your page.</source>
        <translation>Eine Farbe auswählen, sofort sehen und ihren Code in die eigene Seite kopieren.</translation>
    </message>
    <message>
        <source>Codes (and descriptions) of your favourite colors should be stored in files &quot;*.vtrl&quot; in the &quot;Start In&quot; directory.  Pick a file from the file list, the green one on the left.  Click &quot;Edit&quot; to change the color list files, to create new ones or to delete those you no longer need.</source>
        <translation>Die Codes (und Beschreibungen) Ihrer Lieblingsfarben stehen in Dateien „*.vtrl“ im Ordner „Ausführen in“.  Wählen Sie eine Datei aus der Dateiliste, der grünen links.  Klicken Sie auf „Ändern“, um die Farblisten zu bearbeiten, neue anzulegen oder nicht mehr benötigte zu löschen.</translation>
    </message>
    <message>
        <source>Each data line in such file should start with exactly 6 characters of a hexadecimal color code &quot;rrggbb&quot; (red, green, blue - in that sequence).  The code may be followed by a description (possibly separated with one or more spaces).  Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  An easy way to temporarily disable a given code is to precede it (indent) with one space.  A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  &quot;Col=&quot; can be used to indicate a number of columns to start with.</source>
        <translation>Jede Datenzeile einer solchen Datei beginnt mit genau 6 Zeichen eines hexadezimalen Farbcodes „rrggbb“ (Rot, Grün, Blau – in dieser Reihenfolge).  Dem Code kann eine Beschreibung folgen (gegebenenfalls durch ein oder mehrere Leerzeichen getrennt).  Eine Zeile, die nicht mit 6 gültigen hexadezimalen Zeichen beginnt, gilt nicht als Farbcode – so lassen sich leere Zeilen und Kommentare verwenden.  Einen Code schalten Sie vorübergehend ab, indem Sie ihm ein Leerzeichen voranstellen (einrücken).  Eine Zeile, die nur 4 Sterne (****) enthält, markiert das Ende der Daten – so lassen sich Teile der Datei vorübergehend ausblenden.  Mit „Col=“ lässt sich die Spaltenzahl für den Start angeben.</translation>
    </message>
    <message>
        <source>The colors are shown in boxes, arranged in columns.  Set the number of columns with the scroll bar in the top left corner.  The number must be between 1 to 32 (default is 4 or set from the file).  The number of rows is determined by the number of all colors (boxes) shown.  Check or clear &quot;Code&quot; and &quot;Description&quot; to show or hide the codes and the descriptions in the boxes.</source>
        <translation>Die Farben stehen in Feldern, in Spalten angeordnet.  Die Spaltenzahl stellen Sie mit der Bildlaufleiste oben links ein.  Sie liegt zwischen 1 und 32 (vorgegeben ist 4 oder der Wert aus der Datei).  Die Zeilenzahl ergibt sich aus der Zahl aller angezeigten Farben (Felder).  Setzen oder löschen Sie „Code“ und „Beschreibung“, um die Codes und Beschreibungen in den Feldern zu zeigen oder auszublenden.</translation>
    </message>
    <message>
        <source>Click a box to see its color at the top of the window and its code in the small text box.  If you check &quot;Clip&quot; (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click &quot;Try&quot; or press the Enter key in order to see the new color.</source>
        <translation>Klicken Sie auf ein Feld, um seine Farbe oben im Fenster und seinen Code im kleinen Textfeld zu sehen.  Ist „Clip“ (oben links) gesetzt, kommt der Code automatisch in die Zwischenablage, sodass Sie ihn leicht in eine HTML-Datei (oder beim Bearbeiten einer Codedatei) einfügen können.  Sie können den Inhalt des Textfelds ändern (es müssen immer 6 Zeichen sein: Ziffern 0-9 oder Buchstaben a-f) und dann auf „Zeigen“ klicken oder die Eingabetaste drücken, um die neue Farbe zu sehen.</translation>
    </message>
    <message>
        <source>Use &quot;Set&quot; to mix your own colors.  A window of its own opens, with one scroll bar for each of the r, g and b components.  Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  &quot;Set Color&quot; opens the standard color dialog as well.  Close the mixing form when done (it must be closed in order to continue).  This will bring the color code back to the text box and dispaly it on the main form.</source>
        <translation>Mit „Mischen“ mischen Sie eigene Farben.  Ein eigenes Fenster öffnet sich, mit je einer Bildlaufleiste für die Anteile r, g und b.  Jeder Anteil steht links als Dezimalzahl und rechts als Hexadezimalzahl.  Sie dienen auch als schneller Bildlauf: Ein Klick auf die linke setzt die Zahl auf 0, ein Klick auf die rechte auf 255 (ff).  „Farbe wählen“ öffnet zusätzlich den Standard-Farbdialog.  Schließen Sie das Mischfenster, wenn Sie fertig sind (es muss geschlossen werden, damit es weitergeht).  Der Farbcode kommt dann zurück ins Textfeld und wird im Hauptfenster angezeigt.</translation>
    </message>
    <message>
        <source>Click &quot;File&quot; to toggle the souce for display.  &quot;Auto&quot; does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  The blue list offers a few increments to choose from.  Click &quot;More&quot; to type an increment of your own.  The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  There are no descriptions for generated colors, but the codes can be shown.  Generated colors look best in 16 or 32 columns.</source>
        <translation>Ein Klick auf „Datei“ wechselt die Quelle der Anzeige.  „Auto“ verwendet keine Dateien, sondern erzeugt Farben mit einer gegebenen Schrittweite für jeden der drei Anteile (r/g/b).  Die blaue Liste bietet einige Schrittweiten zur Auswahl.  Mit „Mehr“ geben Sie eine eigene Schrittweite ein.  Je kleiner die Zahl, desto länger dauert es, die Felder anzuzeigen (z. B. ergibt 16 genau 4096 Farben).  Keine Sorge, wenn der Rechner eine Weile stillzustehen scheint, auch wenn Sie wieder zurückwechseln: Dabei wird der Speicher wieder freigegeben.  Erzeugte Farben haben keine Beschreibungen, aber die Codes lassen sich anzeigen.  Erzeugte Farben sehen in 16 oder 32 Spalten am besten aus.</translation>
    </message>
    <message>
        <source>Click &quot;Auto&quot; to toggle back to &quot;File&quot;.  Exit program by closing the main form.</source>
        <translation>Ein Klick auf „Auto“ wechselt zurück zu „Datei“.  Das Programm beenden Sie, indem Sie das Hauptfenster schließen.</translation>
    </message>
    <message>
        <source>Beyond the basics</source>
        <extracomment>The title of the help window&apos;s section on what the program does besides the basics.</extracomment>
        <translation>Mehr als die Grundlagen</translation>
    </message>
    <message>
        <source>The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as &quot;teal&quot;.  Drop a color or a code on the main form to see it.</source>
        <translation>Das Textfeld nimmt Codes auch so, wie Sie sie aus einem Stylesheet einfügen: #rrggbb, #rgb, rgb(), hsl(), oklch() und die anderen CSS-Formen, oder einen Farbnamen wie „teal“.  Ziehen Sie eine Farbe oder einen Code auf das Hauptfenster, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what &quot;Clip&quot; copies, or to show the contrast of every box with the color at the top.  A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  Rest the mouse on a box to see its forms, its names and its contrast with white and black.</source>
        <translation>Ein Rechtsklick auf ein Feld (oder auf den Streifen oben) kopiert seinen Code in einer anderen Form, wählt, was „Clip“ kopiert, oder zeigt den Kontrast jedes Felds mit der Farbe oben.  Ein Abzeichen in jedem Feld nennt dann das WCAG-Kontrastverhältnis und seine Stufe (AAA, AA, AA groß oder nicht bestanden), und das Menü bietet die nächste Farbe an, die AA oder AAA besteht.  Ruht die Maus auf einem Feld, zeigt es seine Formen, seine Namen und seinen Kontrast mit Weiß und Schwarz.</translation>
    </message>
    <message>
        <source>Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  &quot;View&quot; in a box&apos;s menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  The strip&apos;s menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors.</source>
        <translation>Strg+F filtert die Felder nach Wörtern, einem Code oder einer Farbe; Esc zeigt wieder alle.  „Ansicht“ im Menü eines Felds ordnet sie nach Farbton, Helligkeit oder Buntheit, blendet wiederholte Farben aus und hält die Felder lesbar.  Das Menü des Streifens erstellt im Editor eine Farbskala der Farbe oben und simuliert, wie Menschen mit einer Farbsehschwäche die Farben sehen.</translation>
    </message>
    <message>
        <source>In the editor, &quot;File&quot; imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  Palette files and pictures dropped on the main form open in the editor as a new list.</source>
        <translation>Im Editor importiert „Datei“ Farben aus GIMP-Paletten, Stylesheets, Adobe-Farbfelddateien, Design-Tokens, LibreOffice- und Scribus-Paletten und Bildern (ihren vorherrschenden Farben) und exportiert eine Liste in die Palettenformate.  Palettendateien und Bilder, die auf das Hauptfenster gezogen werden, öffnen sich im Editor als neue Liste.</translation>
    </message>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation>Eine als oklch(), display-p3 oder mit Alpha importierte Farbe behält diesen Wert am Ende ihrer Beschreibung, und die Exporte, die ihn fassen können, schreiben ihn so zurück, wie er war.  Das Menü ihres Felds kopiert ihn („Wie geschrieben kopieren“), und „Format für Clip“ kann ihn der gewählten Form vorziehen.</translation>
    </message>
    <message>
        <source>&quot;vantrel --library&quot; keeps your lists in a folder of your own.  &quot;vantrel --import FILE&quot; and &quot;vantrel --export FORMAT FILE&quot; convert without a window; &quot;vantrel --help&quot; says more, and so does the README.</source>
        <translation>„vantrel --library“ hält Ihre Listen in einem eigenen Ordner.  „vantrel --import DATEI“ und „vantrel --export FORMAT DATEI“ wandeln ohne Fenster um; „vantrel --help“ sagt mehr, ebenso die README.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>(For text in English DblClik the form)</source>
        <extracomment>Added to the help window&apos;s caption where a double-click shows the English help text.</extracomment>
        <translation>(Für den englischen Text doppelklicken)</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation>Neue Datei (noch ohne Namen)</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Farbliste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>&amp;Cancel and Exit</source>
        <translation>&amp;Abbrechen und schließen</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Speichern und schließen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation>Geben Sie einen neuen Dateinamen ein</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation>Ein Dateiname darf kein „/“ und kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation>Die Datei „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Farben exportieren</translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation>Die Dateien liegen in: %1
mit der Endung: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: your changes cannot be saved here.
Export them as a color list to a folder of your own.</source>
        <translation>%1 kann nicht beschrieben werden: Ihre Änderungen können hier nicht gespeichert werden.
Exportieren Sie sie als Farbliste in einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>%1 could not be read completely, so the text is not written over it.
Save it under another name with New, or use Cancel and Exit.</source>
        <translation>%1 konnte nicht vollständig gelesen werden, daher wird der Text nicht darübergeschrieben.
Speichern Sie ihn mit „Neu“ unter einem anderen Namen, oder wählen Sie „Abbrechen und schließen“.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Save your text over it?</source>
        <translation>%1 wurde nach dem Öffnen von einem anderen Programm geändert. Ihren Text darüberschreiben?</translation>
    </message>
    <message>
        <source>%1 was made by another program after you chose its name. Save your text over it?</source>
        <translation>%1 wurde von einem anderen Programm angelegt, nachdem Sie den Namen gewählt haben. Ihren Text darüberschreiben?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>ListFolder</name>
    <message>
        <source>%1 has %2 colors: only the first %3 can be shown.</source>
        <translation>%1 enthält %2 Farben: Nur die ersten %3 können angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Increments</source>
        <translation>Schrittweiten</translation>
    </message>
    <message>
        <source>Color lists</source>
        <translation>Farblisten</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Columns:%1</source>
        <translation>Spalten:%1</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation>%1 (simuliert %2)</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation>Schrittweite eingeben</translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation>Dies muss eine Zahl zwischen 16 und 255 sein</translation>
    </message>
    <message>
        <source>Color for Html Files</source>
        <extracomment>The main window&apos;s caption after &quot;Vantrel: &quot;.</extracomment>
        <translation>Farbe für HTML-Dateien</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation>VantrelMix: Eigene Farben mischen</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>%n Zeile von %1 ist keine Farbe: %2.</numerusform>
            <numerusform>%n Zeilen von %1 sind keine Farben: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>%n Token von %1 verweist über mehr als %2 Ebenen und wird ausgelassen.</numerusform>
            <numerusform>%n Tokens von %1 verweisen über mehr als %2 Ebenen und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>%n Farbfeld von %1 liegt in einem Farbraum, der nicht gelesen wird, und wird ausgelassen.</numerusform>
            <numerusform>%n Farbfelder von %1 liegen in Farbräumen, die nicht gelesen werden, und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation>%1 enthält keine Farben.</translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation>Der Text enthält keine Farben zum Exportieren.</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation>ist keine Photoshop-Farbfelddatei</translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation>ist keine vollständige Photoshop-Farbfelddatei</translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation>ist keine Photoshop-Farbtabelle</translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation>ist keine Android-Ressourcendatei</translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation>ist keine vollständige Android-Ressourcendatei: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation>ist weder ein Bild noch Text; Vantrel liest %1</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>GIMP-Paletten</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>Adobe-Swatch-Exchange-Dateien</translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation>einfache Hex-Dateien</translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation>Photoshop-Farbfelder</translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation>Photoshop-Farbtabellen</translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation>JASC-Paletten</translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation>%1 brauchen zum Schreiben libzip (Debian-Paket libzip4), das fehlt.</translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation>Krita-Paletten</translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation>Procreate-Farbfelder</translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation>Procreate-Paletten fassen 30 Farben: als %1 Paletten in einer Datei geschrieben.</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>Paint.NET-Paletten</translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation>%1 fassen %2 Farben: Die ersten %2 von %3 werden geschrieben.</translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation>ist keine JASC-Palette</translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation>ist eine JASC-Palette in einer anderen Version als 0100</translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation>ist keine Krita-Palette</translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation>ist keine vollständige Krita-Palette: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation>ist keine vollständige LibreOffice-Farbtabelle: %1</translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation>ist keine Paint.NET-Palette</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation>ist beschädigt: Nur ein Teil des Bildes konnte gelesen werden</translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation>ist keine Procreate-Farbfelddatei</translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation>ist keine vollständige RIFF-Palette</translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation>ist keine RIFF-Palette</translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation>ist keine Sketch-Palette</translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>%n Farbe hat Alpha; %1 haben keines: deckend geschrieben.</numerusform>
            <numerusform>%n Farben haben Alpha; %1 haben keines: deckend geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation>ist keine vollständige Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation>ist eine Adobe-Swatch-Exchange-Datei in Little-Endian-Byte-Reihenfolge, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation>ist keine Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation>ist eine Adobe-Swatch-Exchange-Datei in einer anderen Version als 1</translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation>enthält einen Farbwert, der keine endliche Zahl ist</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation>ist keine Design-Tokens-Datei</translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation>ist ein Bild, das dort gelesen wird, wo das Fenster ist</translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation>ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation>Paletten (%1);;Bilder (%2);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation>ist keine GIMP-Palette</translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation>ist keine LibreOffice-Farbtabelle</translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation>ist ein Bild mit mehr als 100 Megapixeln</translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation>ist kein Scribus-Farbsatz</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Farbliste</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS-Custom-Properties</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Plain hex</source>
        <translation>Einfaches Hex</translation>
    </message>
    <message>
        <source>Design tokens (JSON)</source>
        <translation>Design-Tokens (JSON)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme</source>
        <translation>Tailwind-CSS-Theme</translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation>LibreOffice-Farbtabelle</translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation>Scribus-Farbsatz</translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation>Photoshop-Farbtabelle</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>JASC-Palette</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>RIFF-Palette</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paint.NET-Palette</translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation>Sketch-Palette</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita-Palette</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS-Variablen</translation>
    </message>
    <message>
        <source>Less variables</source>
        <translation>Less-Variablen</translation>
    </message>
    <message>
        <source>Android color resources</source>
        <translation>Android-Farbressourcen</translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation>SwiftUI-Farben</translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation>Flutter-Farben</translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation>Xcode-Asset-Katalog</translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation>Stylesheet oder anderer Text</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation>Diese Arbeitsumgebung bietet keine Möglichkeit, vom Bildschirm aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation>Farbfelder</translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation>Farben: %1 von %2</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation>%1 (%2 wiederholt)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>needs libzip to be read (Debian&apos;s package libzip4), which is missing</source>
        <translation>braucht zum Lesen libzip (Debian-Paket libzip4), das fehlt</translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation>ist kein lesbares ZIP-Archiv</translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation>enthält eine Datei, die größer ist als die %1 MB, die ein Import nehmen darf</translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation>enthält %1 in einer Form, die nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation>enthält %1 beschädigt</translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation>braucht zum Schreiben libzip (Debian-Paket libzip4), das fehlt</translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation>das Archiv konnte nicht zurückgelesen werden</translation>
    </message>
</context>
</TS>
