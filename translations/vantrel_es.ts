<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation>%1 · se muestra como %2</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation>%1 · se muestra como %2 (ajuste de gama CSS)</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation>%1 · se muestra como %2 (ajuste de gama CSS) · navegadores actuales: %3 (recortado)</translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation>cerca de %1</translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation>%1 (AA más cercano: %2)</translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation>Contraste con blanco: %1</translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation>Contraste con negro: %1</translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation>Contraste con la vista previa: %1</translation>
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
        <translation>Código de color no válido: %1
Debe tener 6 caracteres «rrggbb»
y cada carácter 0-9 o a-f,
por ej. «0eff00»
También puede ser #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() o un nombre de color CSS.</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation>Copiar tal como está escrito</translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation>Preferir el valor tal como está escrito</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name, then the text it copies: &quot;SCSS variable: $brand: #c0ffc0;&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit Copy Formats...</source>
        <translation>Editar formatos de copia…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of the system&apos;s own language in the Language menu.</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>A menu item that copies a color&apos;s code: &quot;Copy #c0ffc0&quot;.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>More formats</source>
        <translation>Más formatos</translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation>Formato de Clip</translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation>Contraste con la vista previa</translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation>Crear una escala</translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation>11 pasos, de 50 a 950</translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation>12 pasos, de 1 a 12</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation>%1 más cercano sobre blanco: %2</translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation>%1 más cercano sobre negro: %2</translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation>%1 más cercano: %2</translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation>Vista previa del AA más cercano sobre blanco</translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation>Vista previa del AA más cercano sobre negro</translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation>Vista previa del AA más cercano</translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation>cumple</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A color code and its contrast ratio: &quot;1f5fa8 (4.6)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrar…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Como en el archivo</translation>
    </message>
    <message>
        <source>By hue</source>
        <translation>Por tono</translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation>Por luminosidad</translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation>Por croma</translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation>Ocultar colores repetidos</translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation>Mantener legibles las muestras</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>El idioma cambia en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está cerrada</translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation>Escribir ARCHIVO (una paleta de GIMP, Krita, JASC o Paint.NET, muestras de Photoshop, una hoja de estilos o cualquier texto, un archivo Adobe Swatch Exchange, design tokens, cualquier otra paleta que cite el manual, o una imagen: sus colores dominantes) en la salida estándar como lista de colores.</translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation>Escribir los colores de LISTA (una lista de colores, o cualquier archivo que lea --import) en la salida estándar en FORMATO: %1. xcode crea una carpeta en su lugar: --export xcode LISTA NOMBRE.xcassets.</translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Tomar un color de la pantalla (sin ventana principal) y escribirlo en la salida estándar y en el portapapeles; sale con 1 si se cancela. Asigne «vantrel --pick» a una tecla en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation>Con --pick: escribir el color como PALABRA: %1, o el nombre de uno de sus formatos de copia (sin la opción: el formato de Clip).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation>Opción desconocida «%1» (¿quiso decir --%2?).</translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation>--pick no admite archivos ni otras órdenes</translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation>--format va con --pick</translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation>--export %1 necesita una lista de colores y la carpeta que se creará</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation>formato desconocido «%1»: %2, o el nombre de un formato de copia</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation>Hablar el idioma CODE (%1) en lugar del elegido en la configuración o el del sistema.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation>idioma desconocido «%1»: %2</translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation>Elegir códigos de color HTML de listas de colores y paletas generadas.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation>Trabajar en su propia carpeta de listas, $XDG_DATA_HOME/vantrel, creada en el primer uso con una copia de las listas de ejemplo.</translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation>Trabajar en CARPETA, o en la carpeta de la lista de colores LISTA y mostrarla primero (con --export: la lista que se exporta).</translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation>como mucho una carpeta o lista: %1</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>no se puede crear la carpeta de la biblioteca %1</translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation>no se puede copiar la lista de ejemplo %1 en %2</translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no hay pantalla donde abrir una ventana (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation>%1: no existe esa carpeta ni ese archivo</translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation>%1: no es una carpeta ni una lista de colores (*.vtrl)</translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation>%1: no se puede entrar</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation>formato desconocido «%1»: %2</translation>
    </message>
    <message>
        <source>--import and --export cannot be used together</source>
        <translation>--import y --export no se pueden usar juntos</translation>
    </message>
    <message>
        <source>--import takes one file and nothing else</source>
        <translation>--import admite un archivo y nada más</translation>
    </message>
    <message>
        <source>--export takes a format and one color list</source>
        <translation>--export necesita un formato y una lista de colores</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: no se puede leer</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation>Formatos de copia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation>Campos: %1. Escriba {{ y }} para las llaves.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Formato nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation>Cada formato de copia necesita un nombre.</translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation>Dos formatos de copia se llaman «%1».</translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation>Una «{» en «%1» no abre ningún campo; escriba {{ para una llave.</translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation>{%1} en «%2» no es un campo. Los campos son %3.</translation>
    </message>
</context>
<context>
    <name>CopyTemplates</name>
    <message>
        <source>SCSS variable</source>
        <translation>Variable SCSS</translation>
    </message>
    <message>
        <source>Flutter color</source>
        <translation>Color de Flutter</translation>
    </message>
    <message>
        <source>Android color</source>
        <translation>Color de Android</translation>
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
en: %4</translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation>Al escribir %1</translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation>Al leer %1</translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation>Al cambiar el nombre de %1</translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation>Al eliminar %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation>Filtro: palabras, un código o un color</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Provide color codes for Html files</source>
        <extracomment>The help window&apos;s first two lines: the program&apos;s purpose and what it does, each a line of its own.</extracomment>
        <translation>Códigos de color para archivos HTML</translation>
    </message>
    <message>
        <source>Pick a color, see it at once and copy its code into your page.</source>
        <translation>Elija un color, véalo al momento y copie su código en su página.</translation>
    </message>
    <message>
        <source>Codes (and descriptions) of your favourite colors should be stored in files &quot;*.vtrl&quot; in the &quot;Start In&quot; directory.  Pick a file from the file list, the green one on the left.  Click &quot;Edit&quot; to change the color list files, to create new ones or to delete those you no longer need.</source>
        <translation>Los códigos (y descripciones) de sus colores favoritos se guardan en archivos «*.vtrl» de la carpeta «Iniciar en».  Elija un archivo de la lista de archivos, la verde de la izquierda.  Pulse «Editar» para cambiar las listas de colores, crear otras nuevas o eliminar las que ya no necesite.</translation>
    </message>
    <message>
        <source>Each data line in such file should start with exactly 6 characters of a hexadecimal color code &quot;rrggbb&quot; (red, green, blue - in that sequence).  The code may be followed by a description (possibly separated with one or more spaces).  Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  An easy way to temporarily disable a given code is to precede it (indent) with one space.  A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  &quot;Col=&quot; can be used to indicate a number of columns to start with.</source>
        <translation>Cada línea de datos de un archivo así empieza con exactamente 6 caracteres de un código de color hexadecimal «rrggbb» (rojo, verde, azul, en ese orden).  Al código puede seguirle una descripción (separada, si se quiere, por uno o más espacios).  Una línea que no empieza con 6 caracteres hexadecimales válidos no se toma como código de color: así se pueden usar líneas vacías o comentarios.  Para desactivar un código por un tiempo, póngale delante un espacio (sangría).  Una línea con solo 4 asteriscos (****) marca el final de los datos: así se pueden ocultar por un tiempo partes del archivo.  «Col=» indica el número de columnas con que empezar.</translation>
    </message>
    <message>
        <source>The colors are shown in boxes, arranged in columns.  Set the number of columns with the scroll bar in the top left corner.  The number must be between 1 to 32 (default is 4 or set from the file).  The number of rows is determined by the number of all colors (boxes) shown.  Check or clear &quot;Code&quot; and &quot;Description&quot; to show or hide the codes and the descriptions in the boxes.</source>
        <translation>Los colores se muestran en recuadros, dispuestos en columnas.  Ajuste el número de columnas con la barra de desplazamiento de arriba a la izquierda.  Debe estar entre 1 y 32 (4 de forma predeterminada, o el valor del archivo).  El número de filas depende del número de colores (recuadros) mostrados.  Marque o desmarque «Código» y «Descripción» para mostrar u ocultar los códigos y las descripciones en los recuadros.</translation>
    </message>
    <message>
        <source>Click a box to see its color at the top of the window and its code in the small text box.  If you check &quot;Clip&quot; (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click &quot;Try&quot; or press the Enter key in order to see the new color.</source>
        <translation>Pulse un recuadro para ver su color en la parte superior de la ventana y su código en el pequeño cuadro de texto.  Si marca «Clip» (arriba a la izquierda), el código se guarda automáticamente en el portapapeles para pegarlo con facilidad en un archivo HTML (o al editar un archivo de códigos).  Puede cambiar el contenido del cuadro de texto (siempre 6 caracteres: dígitos 0-9 o letras a-f) y luego pulsar «Ver» o la tecla Intro para ver el color nuevo.</translation>
    </message>
    <message>
        <source>Use &quot;Set&quot; to mix your own colors.  A window of its own opens, with one scroll bar for each of the r, g and b components.  Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  &quot;Set Color&quot; opens the standard color dialog as well.  Close the mixing form when done (it must be closed in order to continue).  This will bring the color code back to the text box and dispaly it on the main form.</source>
        <translation>Use «Mezclar» para mezclar sus propios colores.  Se abre una ventana propia, con una barra de desplazamiento para cada componente r, g y b.  Cada componente se muestra como número decimal a la izquierda y hexadecimal a la derecha.  También sirven para desplazarse rápido: pulse el de la izquierda y el número baja a 0; pulse el de la derecha para llegar a 255 (ff).  «Elegir color» abre además el diálogo de color estándar.  Cierre la ventana de mezcla al terminar (hay que cerrarla para continuar).  Así el código de color vuelve al cuadro de texto y se muestra en la ventana principal.</translation>
    </message>
    <message>
        <source>Click &quot;File&quot; to toggle the souce for display.  &quot;Auto&quot; does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  The blue list offers a few increments to choose from.  Click &quot;More&quot; to type an increment of your own.  The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  There are no descriptions for generated colors, but the codes can be shown.  Generated colors look best in 16 or 32 columns.</source>
        <translation>Pulse «Archivo» para cambiar el origen de lo que se muestra.  «Auto» no usa archivos: genera colores con un incremento dado para cada uno de los tres componentes (r/g/b).  La lista azul ofrece algunos incrementos para elegir.  Pulse «Más» para escribir un incremento propio.  Cuanto menor es el número, más tarda en mostrar los recuadros (p. ej., 16 da 4096 colores).  No se preocupe si el equipo parece detenerse un momento, también al volver a otra cosa: así se libera de nuevo la memoria.  Los colores generados no tienen descripción, pero se pueden mostrar sus códigos.  Los colores generados se ven mejor en 16 o 32 columnas.</translation>
    </message>
    <message>
        <source>Click &quot;Auto&quot; to toggle back to &quot;File&quot;.  Exit program by closing the main form.</source>
        <translation>Pulse «Auto» para volver a «Archivo».  Cierre la ventana principal para salir del programa.</translation>
    </message>
    <message>
        <source>Beyond the basics</source>
        <extracomment>The title of the help window&apos;s section on what the program does besides the basics.</extracomment>
        <translation>Más allá de lo básico</translation>
    </message>
    <message>
        <source>The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as &quot;teal&quot;.  Drop a color or a code on the main form to see it.</source>
        <translation>El cuadro de texto admite también los códigos tal como los pega desde una hoja de estilos: #rrggbb, #rgb, rgb(), hsl(), oklch() y las demás formas de CSS, o un nombre de color como «teal».  Suelte un color o un código sobre la ventana principal para verlo.</translation>
    </message>
    <message>
        <source>Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what &quot;Clip&quot; copies, or to show the contrast of every box with the color at the top.  A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  Rest the mouse on a box to see its forms, its names and its contrast with white and black.</source>
        <translation>Pulse un recuadro con el botón derecho del ratón (o la franja de arriba) para copiar su código en otra forma, elegir qué copia «Clip» o mostrar el contraste de cada recuadro con el color de arriba.  Una insignia en cada recuadro da entonces la relación de contraste WCAG y su nivel (AAA, AA, AA grande o no cumple), y el menú ofrece el color más cercano que cumple AA o AAA.  Deje el ratón sobre un recuadro para ver sus formas, sus nombres y su contraste con blanco y negro.</translation>
    </message>
    <message>
        <source>Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  &quot;View&quot; in a box&apos;s menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  The strip&apos;s menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors.</source>
        <translation>Ctrl+F filtra los recuadros por palabras, un código o un color; Esc vuelve a mostrarlos todos.  «Ver», en el menú de un recuadro, los ordena por tono, luminosidad o croma, oculta los colores repetidos y mantiene legibles los recuadros.  El menú de la franja crea en el editor una escala del color de arriba y simula cómo ven los colores las personas con una deficiencia de la visión del color.</translation>
    </message>
    <message>
        <source>In the editor, &quot;File&quot; imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  Palette files and pictures dropped on the main form open in the editor as a new list.</source>
        <translation>En el editor, «Archivo» importa colores de paletas de GIMP, hojas de estilos, archivos de muestras de Adobe, design tokens, paletas de LibreOffice y Scribus e imágenes (sus colores dominantes), y exporta una lista a los formatos de paleta.  Los archivos de paleta y las imágenes que se sueltan sobre la ventana principal se abren en el editor como lista nueva.</translation>
    </message>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation>Un color importado como oklch(), display-p3 o con alfa conserva ese valor al final de su descripción, y las exportaciones que pueden guardarlo lo vuelven a escribir tal como era.  El menú de su recuadro lo copia («Copiar tal como está escrito»), y «Formato de Clip» puede preferirlo a la forma elegida.</translation>
    </message>
    <message>
        <source>&quot;vantrel --library&quot; keeps your lists in a folder of your own.  &quot;vantrel --import FILE&quot; and &quot;vantrel --export FORMAT FILE&quot; convert without a window; &quot;vantrel --help&quot; says more, and so does the README.</source>
        <translation>«vantrel --library» guarda sus listas en una carpeta propia.  «vantrel --import ARCHIVO» y «vantrel --export FORMATO ARCHIVO» convierten sin ventana; «vantrel --help» dice más, y también el README.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>(For text in English DblClik the form)</source>
        <extracomment>Added to the help window&apos;s caption where a double-click shows the English help text.</extracomment>
        <translation>(Doble clic para el texto en inglés)</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation>Archivo nuevo (aún sin nombre)</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de colores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Cancel and Exit</source>
        <translation>&amp;Cancelar y salir</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation>Escriba un nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation>Un nombre de archivo no debe contener «/» ni un carácter NUL</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation>El archivo «%1» ya existe</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exportar colores</translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation>Los archivos se guardan en: %1
con la extensión: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: your changes cannot be saved here.
Export them as a color list to a folder of your own.</source>
        <translation>%1 no se puede escribir: sus cambios no se pueden guardar aquí.
Expórtelos como lista de colores a una carpeta propia.</translation>
    </message>
    <message>
        <source>%1 could not be read completely, so the text is not written over it.
Save it under another name with New, or use Cancel and Exit.</source>
        <translation>%1 no se pudo leer por completo, así que el texto no se escribe encima.
Guárdelo con otro nombre con Nuevo, o use Cancelar y salir.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Save your text over it?</source>
        <translation>%1 fue cambiado por otro programa después de abrirlo. ¿Escribir su texto encima?</translation>
    </message>
    <message>
        <source>%1 was made by another program after you chose its name. Save your text over it?</source>
        <translation>%1 fue creado por otro programa después de que eligiera su nombre. ¿Escribir su texto encima?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ListFolder</name>
    <message>
        <source>%1 has %2 colors: only the first %3 can be shown.</source>
        <translation>%1 tiene %2 colores: solo se pueden mostrar los primeros %3.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Increments</source>
        <translation>Incrementos</translation>
    </message>
    <message>
        <source>Color lists</source>
        <translation>Listas de colores</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Columns:%1</source>
        <translation>Columnas:%1</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation>%1 (simulando %2)</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere…</translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation>Escriba el incremento</translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation>Debe ser un número entre 16 y 255</translation>
    </message>
    <message>
        <source>Color for Html Files</source>
        <extracomment>The main window&apos;s caption after &quot;Vantrel: &quot;.</extracomment>
        <translation>Color para archivos HTML</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation>VantrelMix: mezcle sus propios colores</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation>%1 y %2 más</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>%n línea de %1 no es un color: %2.</numerusform>
            <numerusform>%n líneas de %1 no son colores: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>%n token de %1 encadena alias más de %2 niveles y se omite.</numerusform>
            <numerusform>%n tokens de %1 encadenan alias más de %2 niveles y se omiten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>%n muestra de %1 está en un espacio de color que no se lee y se omite.</numerusform>
            <numerusform>%n muestras de %1 están en espacios de color que no se leen y se omiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation>%1 no contiene colores.</translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation>El texto no contiene colores que exportar.</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation>no es un archivo de muestras de Photoshop</translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation>no es un archivo de muestras de Photoshop completo</translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation>no es una tabla de colores de Photoshop</translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation>no es un archivo de recursos de Android</translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation>no es un archivo de recursos de Android completo: %1 (línea %2)</translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation>no es ni una imagen ni texto; Vantrel lee %1</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>paletas de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>archivos Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation>archivos hex simples</translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation>muestras de Photoshop</translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation>tablas de colores de Photoshop</translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation>paletas JASC</translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation>Para escribir %1 hace falta libzip (paquete de Debian libzip4), que no está instalado.</translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation>paletas de Krita</translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation>muestras de Procreate</translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation>Las paletas de Procreate contienen 30 colores: se escriben como %1 paletas en un archivo.</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>paletas de Paint.NET</translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation>En %1 caben %2 colores: se escriben los primeros %2 de %3.</translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation>no es una paleta JASC</translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation>es una paleta JASC de una versión distinta de 0100</translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation>no es una paleta de Krita</translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation>no es una paleta de Krita completa: %1 (línea %2)</translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation>no es una tabla de colores de LibreOffice completa: %1</translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation>no es una paleta de Paint.NET</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation>está dañado: solo se pudo leer parte de la imagen</translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation>no es un archivo de muestras de Procreate</translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation>no es una paleta RIFF completa</translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation>no es una paleta RIFF</translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation>no es una paleta de Sketch</translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>%n color tiene alfa; en %1 no hay alfa: se escribe opaco.</numerusform>
            <numerusform>%n colores tienen alfa; en %1 no hay alfa: se escriben opacos.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation>no es un archivo Adobe Swatch Exchange completo</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation>es un archivo Adobe Swatch Exchange con orden de bytes little-endian, que no se lee</translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation>no es un archivo Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation>es un archivo Adobe Swatch Exchange de una versión distinta de 1</translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation>contiene un valor de color que no es un número finito</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation>no es un archivo de design tokens</translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation>es una imagen, que se lee donde está la ventana</translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation>no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation>Paletas (%1);;Imágenes (%2);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation>no es una paleta de GIMP</translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation>no es una tabla de colores de LibreOffice</translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation>es una imagen de más de 100 megapíxeles</translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation>no es un conjunto de colores de Scribus</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de colores</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Plain hex</source>
        <translation>Hex simple</translation>
    </message>
    <message>
        <source>Design tokens (JSON)</source>
        <translation>Design tokens (JSON)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme</source>
        <translation>Tema de Tailwind CSS</translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation>Tabla de colores de LibreOffice</translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation>Conjunto de colores de Scribus</translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation>Tabla de colores de Photoshop</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>Paleta JASC</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>Paleta RIFF</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paleta de Paint.NET</translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation>Paleta de Sketch</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Paleta de Krita</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variables SCSS</translation>
    </message>
    <message>
        <source>Less variables</source>
        <translation>Variables Less</translation>
    </message>
    <message>
        <source>Android color resources</source>
        <translation>Recursos de color de Android</translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation>Colores de SwiftUI</translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation>Colores de Flutter</translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation>Catálogo de recursos de Xcode</translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation>Hoja de estilos u otro texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation>Este escritorio no ofrece ninguna forma de tomar colores de la pantalla.</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation>Muestras</translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation>Colores: %1</translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation>Colores: %1 de %2</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation>%1 (%2 repetidos)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>needs libzip to be read (Debian&apos;s package libzip4), which is missing</source>
        <translation>hace falta libzip para leerlo (paquete de Debian libzip4), que no está instalado</translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation>no es un archivo ZIP que se pueda leer</translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation>contiene un archivo mayor que los %1 MB que puede tomar una importación</translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation>contiene %1 en una forma que no se puede leer: %2</translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation>contiene %1 dañado</translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation>hace falta libzip para escribirlo (paquete de Debian libzip4), que no está instalado</translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation>no se pudo volver a leer el archivo comprimido</translation>
    </message>
</context>
</TS>
