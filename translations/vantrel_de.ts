<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name, then the text it copies: &quot;SCSS variable: $brand: #c0ffc0;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Copy Formats...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of the system&apos;s own language in the Language menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>A menu item that copies a color&apos;s code: &quot;Copy #c0ffc0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A color code and its contrast ratio: &quot;1f5fa8 (4.6)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyTemplates</name>
    <message>
        <source>SCSS variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flutter color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>%1 (%2)
%3
in: %4</source>
        <extracomment>A file failure: the system&apos;s description and its number, what was done with which file (&quot;When writing &quot;blues.vtrl&quot;&quot;), and the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design tokens (JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailwind CSS theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android color resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>needs libzip to be read (Debian&apos;s package libzip4), which is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
