<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PaletteFiles</name>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>1 line of %1 is not a color: %2.</numerusform>
            <numerusform>%n lines of %1 are not colors: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>1 token of %1 names an alias more than %2 deep, and is left out.</numerusform>
            <numerusform>%n tokens of %1 name aliases more than %2 deep, and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>1 swatch of %1 is in a color space that is not read, and is left out.</numerusform>
            <numerusform>%n swatches of %1 are in color spaces that are not read, and are left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>1 color has alpha; %1 have none: written opaque.</numerusform>
            <numerusform>%n colors have alpha; %1 have none: written opaque.</numerusform>
        </translation>
    </message>
</context>
</TS>
