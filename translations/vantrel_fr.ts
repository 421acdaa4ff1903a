<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation>%1 · affiché comme %2</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation>%1 · affiché comme %2 (adaptation de gamut CSS)</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation>%1 · affiché comme %2 (adaptation de gamut CSS) · navigateurs actuels : %3 (écrêté)</translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation>proche de %1</translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation>%1 (AA le plus proche : %2)</translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation>Contraste avec le blanc : %1</translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation>Contraste avec le noir : %1</translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation>Contraste avec l&apos;aperçu : %1</translation>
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
        <translation>Code couleur non valable : %1
Il doit compter 6 caractères « rrggbb »
et chaque caractère être 0-9 ou a-f,
par ex. « 0eff00 »
Il peut aussi être #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou un nom de couleur CSS.</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation>Copier tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation>Préférer la valeur telle qu&apos;écrite</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer les récentes</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier comme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name, then the text it copies: &quot;SCSS variable: $brand: #c0ffc0;&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Edit Copy Formats...</source>
        <translation>Modifier les formats de copie…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of the system&apos;s own language in the Language menu.</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>A menu item that copies a color&apos;s code: &quot;Copy #c0ffc0&quot;.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>More formats</source>
        <translation>Autres formats</translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation>Format de Clip</translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation>Contraste avec l&apos;aperçu</translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation>Créer une gamme</translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation>11 niveaux, 50 à 950</translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation>12 niveaux, 1 à 12</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation>%1 le plus proche sur blanc : %2</translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation>%1 le plus proche sur noir : %2</translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation>%1 le plus proche : %2</translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation>Aperçu de l&apos;AA le plus proche sur blanc</translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation>Aperçu de l&apos;AA le plus proche sur noir</translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation>Aperçu de l&apos;AA le plus proche</translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation>réussit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A color code and its contrast ratio: &quot;1f5fa8 (4.6)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Comme dans le fichier</translation>
    </message>
    <message>
        <source>By hue</source>
        <translation>Par teinte</translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation>Par luminosité</translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation>Par chroma</translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation>Masquer les couleurs répétées</translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation>Garder les échantillons lisibles</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>elle est fermée</translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation>Écrire FICHIER (une palette GIMP, Krita, JASC ou Paint.NET, des échantillons Photoshop, une feuille de style ou tout texte, un fichier Adobe Swatch Exchange, des design tokens, toute autre palette que cite le manuel, ou une image : ses couleurs dominantes) sur la sortie standard en liste de couleurs.</translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation>Écrire les couleurs de LISTE (une liste de couleurs, ou tout fichier que lit --import) sur la sortie standard au FORMAT : %1. xcode crée un dossier à la place : --export xcode LISTE NOM.xcassets.</translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Prélever une couleur à l&apos;écran (sans fenêtre principale) et l&apos;écrire sur la sortie standard et dans le presse-papiers ; code de sortie 1 en cas d&apos;annulation. Associez « vantrel --pick » à une touche dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation>Avec --pick : écrire la couleur en MOT : %1, ou le nom d&apos;un de vos formats de copie (sans l&apos;option : le format de Clip).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation>Option inconnue « %1 » (vouliez-vous dire --%2 ?).</translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation>--pick ne prend ni fichier ni autre commande</translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation>--format va avec --pick</translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation>--export %1 prend une liste de couleurs et le dossier à créer</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation>format inconnu « %1 » : %2, ou le nom d&apos;un format de copie</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation>Parler la langue CODE (%1) au lieu de celle choisie dans les paramètres ou de celle du système.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation>langue inconnue « %1 » : %2</translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation>Choisir des codes couleur HTML dans des listes de couleurs et des palettes générées.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation>Travailler dans votre propre dossier de listes, $XDG_DATA_HOME/vantrel, créé à la première utilisation avec une copie des listes d&apos;exemple.</translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation>Travailler dans DOSSIER, ou dans le dossier de la liste de couleurs LISTE en l&apos;affichant d&apos;abord (avec --export : la liste à exporter).</translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation>un dossier ou une liste au plus : %1</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>impossible de créer le dossier de bibliothèque %1</translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation>impossible de copier la liste d&apos;exemple %1 dans %2</translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun affichage où ouvrir une fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)</translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation>%1 : aucun dossier ou fichier de ce nom</translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation>%1 : ni un dossier ni une liste de couleurs (*.vtrl)</translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation>%1 : impossible d&apos;y entrer</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation>format inconnu « %1 » : %2</translation>
    </message>
    <message>
        <source>--import and --export cannot be used together</source>
        <translation>--import et --export ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--import takes one file and nothing else</source>
        <translation>--import prend un fichier et rien d&apos;autre</translation>
    </message>
    <message>
        <source>--export takes a format and one color list</source>
        <translation>--export prend un format et une liste de couleurs</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1 : impossible à lire</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation>Formats de copie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation>Champs : %1. Écrivez {{ et }} pour des accolades.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Nouveau format</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation>Chaque format de copie doit avoir un nom.</translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation>Deux formats de copie s&apos;appellent « %1 ».</translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation>Un « { » dans « %1 » n&apos;ouvre aucun champ ; écrivez {{ pour une accolade.</translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation>{%1} dans « %2 » n&apos;est pas un champ. Les champs sont %3.</translation>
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
        <translation>Couleur Flutter</translation>
    </message>
    <message>
        <source>Android color</source>
        <translation>Couleur Android</translation>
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
dans : %4</translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation>Lors de l&apos;écriture de %1</translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation>Lors de la lecture de %1</translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation>Lors du renommage de %1</translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation>Lors de la suppression de %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation>Filtre : mots, un code ou une couleur</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Provide color codes for Html files</source>
        <extracomment>The help window&apos;s first two lines: the program&apos;s purpose and what it does, each a line of its own.</extracomment>
        <translation>Des codes couleur pour les fichiers HTML</translation>
    </message>
    <message>
        <source>Pick a color, see it at once and copy its code into your page.</source>
        <translation>Choisissez une couleur, voyez-la aussitôt et copiez son code dans votre page.</translation>
    </message>
    <message>
        <source>Codes (and descriptions) of your favourite colors should be stored in files &quot;*.vtrl&quot; in the &quot;Start In&quot; directory.  Pick a file from the file list, the green one on the left.  Click &quot;Edit&quot; to change the color list files, to create new ones or to delete those you no longer need.</source>
        <translation>Les codes (et descriptions) de vos couleurs préférées se rangent dans des fichiers « *.vtrl » du dossier « Démarrer dans ».  Choisissez un fichier dans la liste des fichiers, la verte à gauche.  Cliquez sur « Modifier » pour changer les listes de couleurs, en créer de nouvelles ou supprimer celles dont vous n&apos;avez plus besoin.</translation>
    </message>
    <message>
        <source>Each data line in such file should start with exactly 6 characters of a hexadecimal color code &quot;rrggbb&quot; (red, green, blue - in that sequence).  The code may be followed by a description (possibly separated with one or more spaces).  Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  An easy way to temporarily disable a given code is to precede it (indent) with one space.  A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  &quot;Col=&quot; can be used to indicate a number of columns to start with.</source>
        <translation>Chaque ligne de données d&apos;un tel fichier commence par exactement 6 caractères d&apos;un code couleur hexadécimal « rrggbb » (rouge, vert, bleu – dans cet ordre).  Le code peut être suivi d&apos;une description (séparée éventuellement par une ou plusieurs espaces).  Une ligne qui ne commence pas par 6 caractères hexadécimaux valables n&apos;est pas un code couleur – on peut ainsi utiliser des lignes vides ou des commentaires.  Pour désactiver un code un moment, faites-le précéder d&apos;une espace (indentation).  Une ligne ne contenant que 4 étoiles (****) marque la fin des données – on peut ainsi masquer un moment des parties du fichier.  « Col= » indique le nombre de colonnes au départ.</translation>
    </message>
    <message>
        <source>The colors are shown in boxes, arranged in columns.  Set the number of columns with the scroll bar in the top left corner.  The number must be between 1 to 32 (default is 4 or set from the file).  The number of rows is determined by the number of all colors (boxes) shown.  Check or clear &quot;Code&quot; and &quot;Description&quot; to show or hide the codes and the descriptions in the boxes.</source>
        <translation>Les couleurs s&apos;affichent dans des cases, rangées en colonnes.  Réglez le nombre de colonnes avec la barre de défilement en haut à gauche.  Il va de 1 à 32 (4 par défaut, ou la valeur du fichier).  Le nombre de lignes dépend du nombre de couleurs (cases) affichées.  Cochez ou décochez « Code » et « Description » pour afficher ou masquer les codes et les descriptions dans les cases.</translation>
    </message>
    <message>
        <source>Click a box to see its color at the top of the window and its code in the small text box.  If you check &quot;Clip&quot; (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click &quot;Try&quot; or press the Enter key in order to see the new color.</source>
        <translation>Cliquez sur une case pour voir sa couleur en haut de la fenêtre et son code dans la petite zone de texte.  Si vous cochez « Clip » (en haut à gauche), le code est placé automatiquement dans le presse-papiers, pour le coller facilement dans un fichier HTML (ou en modifiant un fichier de codes).  Vous pouvez changer le contenu de la zone de texte (toujours 6 caractères : chiffres 0-9 ou lettres a-f), puis cliquer sur « Voir » ou appuyer sur Entrée pour voir la nouvelle couleur.</translation>
    </message>
    <message>
        <source>Use &quot;Set&quot; to mix your own colors.  A window of its own opens, with one scroll bar for each of the r, g and b components.  Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  &quot;Set Color&quot; opens the standard color dialog as well.  Close the mixing form when done (it must be closed in order to continue).  This will bring the color code back to the text box and dispaly it on the main form.</source>
        <translation>« Mixer » sert à mélanger vos propres couleurs.  Une fenêtre à part s&apos;ouvre, avec une barre de défilement pour chacune des composantes r, g et b.  Chaque composante s&apos;affiche en nombre décimal à gauche et en hexadécimal à droite.  Ils servent aussi à défiler vite : un clic sur celui de gauche ramène le nombre à 0, un clic sur celui de droite le porte à 255 (ff).  « Nuancier » ouvre aussi la boîte de dialogue standard des couleurs.  Fermez la fenêtre de mélange une fois terminé (il faut la fermer pour continuer).  Le code couleur revient alors dans la zone de texte et s&apos;affiche dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Click &quot;File&quot; to toggle the souce for display.  &quot;Auto&quot; does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  The blue list offers a few increments to choose from.  Click &quot;More&quot; to type an increment of your own.  The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  There are no descriptions for generated colors, but the codes can be shown.  Generated colors look best in 16 or 32 columns.</source>
        <translation>Cliquez sur « Fichier » pour changer la source de l&apos;affichage.  « Auto » n&apos;utilise pas de fichiers : il génère des couleurs avec un pas donné pour chacune des trois composantes (r/g/b).  La liste bleue propose quelques pas.  Cliquez sur « Plus » pour saisir un pas à vous.  Plus le nombre est petit, plus l&apos;affichage des cases est long (par ex. 16 donne 4096 couleurs).  Ne vous inquiétez pas si l&apos;ordinateur semble s&apos;arrêter un moment, même quand vous revenez à autre chose : la mémoire est alors libérée.  Les couleurs générées n&apos;ont pas de description, mais leurs codes peuvent s&apos;afficher.  Les couleurs générées rendent mieux sur 16 ou 32 colonnes.</translation>
    </message>
    <message>
        <source>Click &quot;Auto&quot; to toggle back to &quot;File&quot;.  Exit program by closing the main form.</source>
        <translation>Cliquez sur « Auto » pour revenir à « Fichier ».  Fermez la fenêtre principale pour quitter le programme.</translation>
    </message>
    <message>
        <source>Beyond the basics</source>
        <extracomment>The title of the help window&apos;s section on what the program does besides the basics.</extracomment>
        <translation>Au-delà des bases</translation>
    </message>
    <message>
        <source>The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as &quot;teal&quot;.  Drop a color or a code on the main form to see it.</source>
        <translation>La zone de texte accepte aussi les codes tels que vous les collez depuis une feuille de style : #rrggbb, #rgb, rgb(), hsl(), oklch() et les autres formes CSS, ou un nom de couleur comme « teal ».  Déposez une couleur ou un code sur la fenêtre principale pour la voir.</translation>
    </message>
    <message>
        <source>Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what &quot;Clip&quot; copies, or to show the contrast of every box with the color at the top.  A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  Rest the mouse on a box to see its forms, its names and its contrast with white and black.</source>
        <translation>Un clic droit sur une case (ou sur la bande du haut) copie son code sous une autre forme, choisit ce que « Clip » copie, ou montre le contraste de chaque case avec la couleur du haut.  Un badge dans chaque case donne alors le rapport de contraste WCAG et son niveau (AAA, AA, AA grand ou échec), et le menu propose la couleur la plus proche qui réussit AA ou AAA.  Laissez la souris sur une case pour voir ses formes, ses noms et son contraste avec le blanc et le noir.</translation>
    </message>
    <message>
        <source>Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  &quot;View&quot; in a box&apos;s menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  The strip&apos;s menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors.</source>
        <translation>Ctrl+F filtre les cases par mots, par code ou par couleur ; Échap les réaffiche toutes.  « Affichage », dans le menu d&apos;une case, les trie par teinte, luminosité ou chroma, masque les couleurs répétées et garde les cases lisibles.  Le menu de la bande crée dans l&apos;éditeur une gamme de la couleur du haut, et simule la façon dont les personnes ayant un trouble de la vision des couleurs les voient.</translation>
    </message>
    <message>
        <source>In the editor, &quot;File&quot; imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  Palette files and pictures dropped on the main form open in the editor as a new list.</source>
        <translation>Dans l&apos;éditeur, « Fichier » importe des couleurs depuis des palettes GIMP, des feuilles de style, des fichiers d&apos;échantillons Adobe, des design tokens, des palettes LibreOffice et Scribus et des images (leurs couleurs dominantes), et exporte une liste vers les formats de palette.  Les fichiers de palette et les images déposés sur la fenêtre principale s&apos;ouvrent dans l&apos;éditeur comme nouvelle liste.</translation>
    </message>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation>Une couleur importée en oklch(), display-p3 ou avec une transparence garde cette valeur à la fin de sa description, et les exports qui peuvent la contenir la réécrivent telle qu&apos;elle était.  Le menu de sa case la copie (« Copier tel qu&apos;écrit »), et « Format de Clip » peut la préférer à la forme choisie.</translation>
    </message>
    <message>
        <source>&quot;vantrel --library&quot; keeps your lists in a folder of your own.  &quot;vantrel --import FILE&quot; and &quot;vantrel --export FORMAT FILE&quot; convert without a window; &quot;vantrel --help&quot; says more, and so does the README.</source>
        <translation>« vantrel --library » garde vos listes dans un dossier à vous.  « vantrel --import FICHIER » et « vantrel --export FORMAT FICHIER » convertissent sans fenêtre ; « vantrel --help » en dit plus, tout comme le README.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>(For text in English DblClik the form)</source>
        <extracomment>Added to the help window&apos;s caption where a double-click shows the English help text.</extracomment>
        <translation>(Double-clic pour le texte en anglais)</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation>Nouveau fichier (pas encore de nom)</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Liste de couleurs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Cancel and Exit</source>
        <translation>&amp;Annuler et quitter</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Enregistrer et quitter</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation>Saisissez un nouveau nom de fichier</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation>Un nom de fichier ne doit contenir ni « / » ni caractère NUL</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation>Le fichier « %1 » existe déjà</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exporter des couleurs</translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation>fichiers sont rangés dans : %1
avec l&apos;extension : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: your changes cannot be saved here.
Export them as a color list to a folder of your own.</source>
        <translation>%1 n&apos;est pas accessible en écriture : vos modifications ne peuvent pas être enregistrées ici.
Exportez-les en liste de couleurs dans un dossier à vous.</translation>
    </message>
    <message>
        <source>%1 could not be read completely, so the text is not written over it.
Save it under another name with New, or use Cancel and Exit.</source>
        <translation>%1 n&apos;a pas pu être lu entièrement : le texte n&apos;est donc pas écrit par-dessus.
Enregistrez-le sous un autre nom avec Nouveau, ou utilisez Annuler et quitter.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Save your text over it?</source>
        <translation>%1 a été modifié par un autre programme après son ouverture. Écrire votre texte par-dessus ?</translation>
    </message>
    <message>
        <source>%1 was made by another program after you chose its name. Save your text over it?</source>
        <translation>%1 a été créé par un autre programme après que vous avez choisi son nom. Écrire votre texte par-dessus ?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ListFolder</name>
    <message>
        <source>%1 has %2 colors: only the first %3 can be shown.</source>
        <translation>%1 contient %2 couleurs : seules les %3 premières peuvent être affichées.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Increments</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Color lists</source>
        <translation>Listes de couleurs</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Columns:%1</source>
        <translation>Colonnes&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation>%1 (simulation : %2)</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez…</translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation>Saisir le pas</translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation>Il faut un nombre entre 16 et 255</translation>
    </message>
    <message>
        <source>Color for Html Files</source>
        <extracomment>The main window&apos;s caption after &quot;Vantrel: &quot;.</extracomment>
        <translation>Couleurs pour fichiers HTML</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation>VantrelMix : mélangez vos propres couleurs</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>%n ligne de %1 n&apos;est pas une couleur : %2.</numerusform>
            <numerusform>%n lignes de %1 ne sont pas des couleurs : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>%n jeton de %1 renvoie à des alias sur plus de %2 niveaux et est laissé de côté.</numerusform>
            <numerusform>%n jetons de %1 renvoient à des alias sur plus de %2 niveaux et sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>%n échantillon de %1 est dans un espace colorimétrique non lu et est laissé de côté.</numerusform>
            <numerusform>%n échantillons de %1 sont dans des espaces colorimétriques non lus et sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation>%1 ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation>Le texte ne contient aucune couleur à exporter.</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation>n&apos;est pas un fichier d&apos;échantillons Photoshop</translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation>n&apos;est pas un fichier d&apos;échantillons Photoshop complet</translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation>n&apos;est pas une table de couleurs Photoshop</translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation>n&apos;est pas un fichier de ressources Android</translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation>n&apos;est pas un fichier de ressources Android complet : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation>n&apos;est ni une image ni du texte ; Vantrel lit %1</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>palettes GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>fichiers Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation>fichiers hex simples</translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation>échantillons Photoshop</translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation>tables de couleurs Photoshop</translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation>palettes JASC</translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation>L&apos;écriture des %1 demande libzip (paquet Debian libzip4), qui manque.</translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation>palettes Krita</translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation>échantillons Procreate</translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation>Les palettes Procreate contiennent 30 couleurs : écrites en %1 palettes dans un fichier.</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>palettes Paint.NET</translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation>Les %1 contiennent %2 couleurs : les %2 premières sur %3 sont écrites.</translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation>n&apos;est pas une palette JASC</translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation>est une palette JASC d&apos;une autre version que 0100</translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation>n&apos;est pas une palette Krita</translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation>n&apos;est pas une palette Krita complète : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation>n&apos;est pas une table de couleurs LibreOffice complète : %1</translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation>n&apos;est pas une palette Paint.NET</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation>est endommagé : seule une partie de l&apos;image a pu être lue</translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation>n&apos;est pas un fichier d&apos;échantillons Procreate</translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation>n&apos;est pas une palette RIFF complète</translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation>n&apos;est pas une palette RIFF</translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation>n&apos;est pas une palette Sketch</translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>%n couleur a une transparence ; les %1 n&apos;en ont pas : écrite opaque.</numerusform>
            <numerusform>%n couleurs ont une transparence ; les %1 n&apos;en ont pas : écrites opaques.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation>n&apos;est pas un fichier Adobe Swatch Exchange complet</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation>est un fichier Adobe Swatch Exchange en ordre d&apos;octets petit-boutiste, qui n&apos;est pas lu</translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation>n&apos;est pas un fichier Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation>est un fichier Adobe Swatch Exchange d&apos;une autre version que 1</translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation>contient une valeur de couleur qui n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation>n&apos;est pas un fichier de design tokens</translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation>est une image, qui se lit là où est la fenêtre</translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation>n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation>Palettes (%1);;Images (%2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation>n&apos;est pas une palette GIMP</translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation>n&apos;est pas une table de couleurs LibreOffice</translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation>est une image de plus de 100 mégapixels</translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation>n&apos;est pas un jeu de couleurs Scribus</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Liste de couleurs</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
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
        <translation>Thème Tailwind CSS</translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation>Table de couleurs LibreOffice</translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation>Jeu de couleurs Scribus</translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation>Table de couleurs Photoshop</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>Palette JASC</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>Palette RIFF</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Palette Paint.NET</translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation>Palette Sketch</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Palette Krita</translation>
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
        <translation>Ressources de couleur Android</translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation>Couleurs SwiftUI</translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation>Couleurs Flutter</translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation>Catalogue de ressources Xcode</translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation>Feuille de style ou autre texte</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation>Ce bureau n&apos;offre aucun moyen de prélever à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation>Échantillons</translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation>Couleurs : %1</translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation>Couleurs : %1 sur %2</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation>%1 (%2 répétées)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>needs libzip to be read (Debian&apos;s package libzip4), which is missing</source>
        <translation>a besoin de libzip pour être lu (paquet Debian libzip4), qui manque</translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation>n&apos;est pas une archive ZIP lisible</translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation>contient un fichier plus grand que les %1 Mo qu&apos;un import peut prendre</translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation>contient %1 sous une forme illisible : %2</translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation>contient %1 endommagé</translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation>a besoin de libzip pour être écrit (paquet Debian libzip4), qui manque</translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation>l&apos;archive n&apos;a pas pu être relue</translation>
    </message>
</context>
</TS>
