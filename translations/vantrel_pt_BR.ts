<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation>%1 · exibida como %2</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation>%1 · exibida como %2 (mapeamento de gama CSS)</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation>%1 · exibida como %2 (mapeamento de gama CSS) · navegadores atuais: %3 (cortada)</translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation>perto de %1</translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation>%1 (AA mais próximo: %2)</translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation>Contraste com branco: %1</translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation>Contraste com preto: %1</translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation>Contraste com a pré-visualização: %1</translation>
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
        <translation>Código de cor inválido: %1
Ele deve ter 6 caracteres &quot;rrggbb&quot;
e cada caractere 0-9 ou a-f,
por ex. &quot;0eff00&quot;
Ele também pode ser #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() ou um nome de cor CSS.</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation>Copiar como foi escrito</translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation>Preferir o valor como foi escrito</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Capturar da tela</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Limpar recentes</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Adicionar à lista</translation>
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
        <translation>Editar formatos de cópia…</translation>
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
        <translation>Mais formatos</translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation>Formato do Clip</translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation>Contraste com a pré-visualização</translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation>Criar uma escala</translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation>11 passos, de 50 a 950</translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation>12 passos, de 1 a 12</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation>%1 mais próximo sobre branco: %2</translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation>%1 mais próximo sobre preto: %2</translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation>%1 mais próximo: %2</translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation>Pré-visualizar o AA mais próximo sobre branco</translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation>Pré-visualizar o AA mais próximo sobre preto</translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation>Pré-visualizar o AA mais próximo</translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation>passa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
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
        <translation>Exibir</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Como no arquivo</translation>
    </message>
    <message>
        <source>By hue</source>
        <translation>Por matiz</translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation>Por luminosidade</translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation>Por croma</translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation>Ocultar cores repetidas</translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation>Manter as amostras legíveis</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>O idioma muda na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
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
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>ela está fechada</translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation>Escrever ARQUIVO (uma paleta do GIMP, Krita, JASC ou Paint.NET, amostras do Photoshop, uma folha de estilos ou qualquer texto, um arquivo Adobe Swatch Exchange, design tokens, qualquer outra paleta que o manual cite, ou uma imagem: suas cores dominantes) na saída padrão como lista de cores.</translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation>Escrever as cores de LISTA (uma lista de cores, ou qualquer arquivo que --import leia) na saída padrão em FORMATO: %1. xcode cria uma pasta em vez disso: --export xcode LISTA NOME.xcassets.</translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Capturar uma cor da tela (sem janela principal) e escrevê-la na saída padrão e na área de transferência; sai com 1 se cancelado. Associe &quot;vantrel --pick&quot; a uma tecla nas configurações de teclado da sua área de trabalho.</translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation>Com --pick: escrever a cor como PALAVRA: %1, ou o nome de um dos seus formatos de cópia (sem a opção: o formato do Clip).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation>Opção desconhecida &quot;%1&quot; (você quis dizer --%2?).</translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation>--pick não aceita arquivo nem outro comando</translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation>--format acompanha --pick</translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation>--export %1 precisa de uma lista de cores e da pasta a criar</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation>formato desconhecido &quot;%1&quot;: %2, ou o nome de um formato de cópia</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation>Falar o idioma CODE (%1) em vez do escolhido nas configurações ou do sistema.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation>idioma desconhecido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation>Escolher códigos de cor HTML de listas de cores e paletas geradas.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation>Trabalhar na sua própria pasta de listas, $XDG_DATA_HOME/vantrel, criada no primeiro uso com uma cópia das listas de exemplo.</translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation>Trabalhar em PASTA, ou na pasta da lista de cores LISTA e mostrá-la primeiro (com --export: a lista a exportar).</translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation>no máximo uma pasta ou lista: %1</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>não foi possível criar a pasta da biblioteca %1</translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation>não foi possível copiar a lista de exemplo %1 para %2</translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>não há tela onde abrir uma janela (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation>%1: pasta ou arquivo inexistente</translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation>%1: não é uma pasta nem uma lista de cores (*.vtrl)</translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation>%1: não é possível entrar</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation>formato desconhecido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--import and --export cannot be used together</source>
        <translation>--import e --export não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--import takes one file and nothing else</source>
        <translation>--import aceita um arquivo e nada mais</translation>
    </message>
    <message>
        <source>--export takes a format and one color list</source>
        <translation>--export precisa de um formato e de uma lista de cores</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: não é possível ler</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation>Formatos de cópia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation>Campos: %1. Escreva {{ e }} para chaves.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Novo formato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation>Todo formato de cópia precisa de um nome.</translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation>Dois formatos de cópia se chamam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation>Um &quot;{&quot; em &quot;%1&quot; não abre campo; escreva {{ para uma chave.</translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation>{%1} em &quot;%2&quot; não é um campo. Os campos são %3.</translation>
    </message>
</context>
<context>
    <name>CopyTemplates</name>
    <message>
        <source>SCSS variable</source>
        <translation>Variável SCSS</translation>
    </message>
    <message>
        <source>Flutter color</source>
        <translation>Cor do Flutter</translation>
    </message>
    <message>
        <source>Android color</source>
        <translation>Cor do Android</translation>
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
em: %4</translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation>Ao escrever %1</translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation>Ao ler %1</translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation>Ao renomear %1</translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation>Ao excluir %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation>Filtro: palavras, um código ou uma cor</translation>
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
        <translation>Códigos de cor para arquivos HTML</translation>
    </message>
    <message>
        <source>Pick a color, see it at once and copy its code into your page.</source>
        <translation>Escolha uma cor, veja-a na hora e copie seu código para a sua página.</translation>
    </message>
    <message>
        <source>Codes (and descriptions) of your favourite colors should be stored in files &quot;*.vtrl&quot; in the &quot;Start In&quot; directory.  Pick a file from the file list, the green one on the left.  Click &quot;Edit&quot; to change the color list files, to create new ones or to delete those you no longer need.</source>
        <translation>Os códigos (e descrições) das suas cores favoritas ficam em arquivos &quot;*.vtrl&quot; na pasta &quot;Iniciar em&quot;.  Escolha um arquivo na lista de arquivos, a verde à esquerda.  Clique em &quot;Editar&quot; para alterar as listas de cores, criar novas ou excluir as que não usa mais.</translation>
    </message>
    <message>
        <source>Each data line in such file should start with exactly 6 characters of a hexadecimal color code &quot;rrggbb&quot; (red, green, blue - in that sequence).  The code may be followed by a description (possibly separated with one or more spaces).  Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  An easy way to temporarily disable a given code is to precede it (indent) with one space.  A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  &quot;Col=&quot; can be used to indicate a number of columns to start with.</source>
        <translation>Cada linha de dados desse arquivo começa com exatamente 6 caracteres de um código de cor hexadecimal &quot;rrggbb&quot; (vermelho, verde, azul, nessa ordem).  O código pode vir seguido de uma descrição (separada, se quiser, por um ou mais espaços).  Uma linha que não começa com 6 caracteres hexadecimais válidos não é tida como código de cor: assim se podem usar linhas vazias ou comentários.  Para desativar um código por um tempo, ponha um espaço antes dele (recuo).  Uma linha só com 4 asteriscos (****) marca o fim dos dados: assim se podem ocultar por um tempo partes do arquivo.  &quot;Col=&quot; indica o número de colunas com que começar.</translation>
    </message>
    <message>
        <source>The colors are shown in boxes, arranged in columns.  Set the number of columns with the scroll bar in the top left corner.  The number must be between 1 to 32 (default is 4 or set from the file).  The number of rows is determined by the number of all colors (boxes) shown.  Check or clear &quot;Code&quot; and &quot;Description&quot; to show or hide the codes and the descriptions in the boxes.</source>
        <translation>As cores aparecem em caixas, dispostas em colunas.  Ajuste o número de colunas com a barra de rolagem no canto superior esquerdo.  Ele vai de 1 a 32 (4 por padrão, ou o valor do arquivo).  O número de linhas depende do número de cores (caixas) exibidas.  Marque ou desmarque &quot;Código&quot; e &quot;Descrição&quot; para mostrar ou ocultar os códigos e as descrições nas caixas.</translation>
    </message>
    <message>
        <source>Click a box to see its color at the top of the window and its code in the small text box.  If you check &quot;Clip&quot; (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click &quot;Try&quot; or press the Enter key in order to see the new color.</source>
        <translation>Clique em uma caixa para ver sua cor no alto da janela e seu código na pequena caixa de texto.  Se você marcar &quot;Clip&quot; (canto superior esquerdo), o código vai automaticamente para a área de transferência, para colá-lo com facilidade em um arquivo HTML (ou ao editar um arquivo de códigos).  Você pode mudar o conteúdo da caixa de texto (sempre 6 caracteres: dígitos 0-9 ou letras a-f) e depois clicar em &quot;Ver&quot; ou pressionar Enter para ver a nova cor.</translation>
    </message>
    <message>
        <source>Use &quot;Set&quot; to mix your own colors.  A window of its own opens, with one scroll bar for each of the r, g and b components.  Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  &quot;Set Color&quot; opens the standard color dialog as well.  Close the mixing form when done (it must be closed in order to continue).  This will bring the color code back to the text box and dispaly it on the main form.</source>
        <translation>Use &quot;Mistura&quot; para misturar suas próprias cores.  Abre-se uma janela própria, com uma barra de rolagem para cada componente r, g e b.  Cada componente aparece como número decimal à esquerda e hexadecimal à direita.  Eles também servem para rolar rápido: clique no da esquerda e o número desce a 0; clique no da direita para chegar a 255 (ff).  &quot;Escolher cor&quot; também abre o diálogo de cores padrão.  Feche a janela de mistura ao terminar (ela precisa ser fechada para continuar).  Assim o código de cor volta à caixa de texto e aparece na janela principal.</translation>
    </message>
    <message>
        <source>Click &quot;File&quot; to toggle the souce for display.  &quot;Auto&quot; does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  The blue list offers a few increments to choose from.  Click &quot;More&quot; to type an increment of your own.  The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  There are no descriptions for generated colors, but the codes can be shown.  Generated colors look best in 16 or 32 columns.</source>
        <translation>Clique em &quot;Arquivo&quot; para alternar a origem da exibição.  &quot;Auto&quot; não usa arquivos: gera cores com um incremento dado para cada um dos três componentes (r/g/b).  A lista azul oferece alguns incrementos para escolher.  Clique em &quot;Mais&quot; para digitar um incremento seu.  Quanto menor o número, mais demora para mostrar as caixas (por ex., 16 dá 4096 cores).  Não se preocupe se o computador parecer parado por um tempo, também ao voltar para outra coisa: assim a memória é liberada de novo.  Cores geradas não têm descrição, mas seus códigos podem ser exibidos.  Cores geradas ficam melhores em 16 ou 32 colunas.</translation>
    </message>
    <message>
        <source>Click &quot;Auto&quot; to toggle back to &quot;File&quot;.  Exit program by closing the main form.</source>
        <translation>Clique em &quot;Auto&quot; para voltar a &quot;Arquivo&quot;.  Feche a janela principal para sair do programa.</translation>
    </message>
    <message>
        <source>Beyond the basics</source>
        <extracomment>The title of the help window&apos;s section on what the program does besides the basics.</extracomment>
        <translation>Além do básico</translation>
    </message>
    <message>
        <source>The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as &quot;teal&quot;.  Drop a color or a code on the main form to see it.</source>
        <translation>A caixa de texto também aceita códigos como você os cola de uma folha de estilos: #rrggbb, #rgb, rgb(), hsl(), oklch() e as outras formas CSS, ou um nome de cor como &quot;teal&quot;.  Solte uma cor ou um código sobre a janela principal para vê-la.</translation>
    </message>
    <message>
        <source>Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what &quot;Clip&quot; copies, or to show the contrast of every box with the color at the top.  A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  Rest the mouse on a box to see its forms, its names and its contrast with white and black.</source>
        <translation>Clique em uma caixa com o botão direito do mouse (ou na faixa do alto) para copiar seu código em outra forma, escolher o que o &quot;Clip&quot; copia ou mostrar o contraste de cada caixa com a cor do alto.  Um selo em cada caixa mostra então a razão de contraste WCAG e seu nível (AAA, AA, AA grande ou reprovado), e o menu oferece a cor mais próxima que passa em AA ou AAA.  Deixe o mouse sobre uma caixa para ver suas formas, seus nomes e seu contraste com branco e preto.</translation>
    </message>
    <message>
        <source>Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  &quot;View&quot; in a box&apos;s menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  The strip&apos;s menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors.</source>
        <translation>Ctrl+F filtra as caixas por palavras, um código ou uma cor; Esc mostra todas de novo.  &quot;Exibir&quot;, no menu de uma caixa, as ordena por matiz, luminosidade ou croma, oculta as cores repetidas e mantém as caixas legíveis.  O menu da faixa cria no editor uma escala da cor do alto e simula como as pessoas com deficiência na visão de cores veem as cores.</translation>
    </message>
    <message>
        <source>In the editor, &quot;File&quot; imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  Palette files and pictures dropped on the main form open in the editor as a new list.</source>
        <translation>No editor, &quot;Arquivo&quot; importa cores de paletas do GIMP, folhas de estilos, arquivos de amostras da Adobe, design tokens, paletas do LibreOffice e do Scribus e imagens (suas cores dominantes), e exporta uma lista para os formatos de paleta.  Arquivos de paleta e imagens soltos sobre a janela principal abrem no editor como uma nova lista.</translation>
    </message>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation>Uma cor importada como oklch(), display-p3 ou com alfa guarda esse valor no fim da sua descrição, e as exportações que podem guardá-lo o escrevem de volta como era.  O menu da sua caixa o copia (&quot;Copiar como foi escrito&quot;), e &quot;Formato do Clip&quot; pode preferi-lo à forma escolhida.</translation>
    </message>
    <message>
        <source>&quot;vantrel --library&quot; keeps your lists in a folder of your own.  &quot;vantrel --import FILE&quot; and &quot;vantrel --export FORMAT FILE&quot; convert without a window; &quot;vantrel --help&quot; says more, and so does the README.</source>
        <translation>&quot;vantrel --library&quot; guarda suas listas em uma pasta sua.  &quot;vantrel --import ARQUIVO&quot; e &quot;vantrel --export FORMATO ARQUIVO&quot; convertem sem janela; &quot;vantrel --help&quot; diz mais, assim como o README.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>(For text in English DblClik the form)</source>
        <extracomment>Added to the help window&apos;s caption where a double-click shows the English help text.</extracomment>
        <translation>(Clique duplo para o texto em inglês)</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation>Novo arquivo (ainda sem nome)</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de cores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>&amp;Cancelar e sair</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Salvar e sair</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation>Digite um novo nome de arquivo</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation>Um nome de arquivo não pode conter &quot;/&quot; nem um caractere NUL</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation>O arquivo &quot;%1&quot; já existe</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>Importar cores</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>Exportar cores</translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation>Os arquivos ficam em: %1
com a extensão: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: your changes cannot be saved here.
Export them as a color list to a folder of your own.</source>
        <translation>%1 não pode ser gravado: suas alterações não podem ser salvas aqui.
Exporte-as como lista de cores para uma pasta sua.</translation>
    </message>
    <message>
        <source>%1 could not be read completely, so the text is not written over it.
Save it under another name with New, or use Cancel and Exit.</source>
        <translation>%1 não pôde ser lido por completo, então o texto não é gravado por cima.
Salve-o com outro nome com Novo, ou use Cancelar e sair.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Save your text over it?</source>
        <translation>%1 foi alterado por outro programa depois de aberto. Gravar seu texto por cima?</translation>
    </message>
    <message>
        <source>%1 was made by another program after you chose its name. Save your text over it?</source>
        <translation>%1 foi criado por outro programa depois que você escolheu o nome. Gravar seu texto por cima?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
</context>
<context>
    <name>ListFolder</name>
    <message>
        <source>%1 has %2 colors: only the first %3 can be shown.</source>
        <translation>%1 tem %2 cores: só as primeiras %3 podem ser exibidas.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Mistura</translation>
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
        <translation>Listas de cores</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Código de cor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Columns:%1</source>
        <translation>Colunas:%1</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation>%1 (simulando %2)</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation>Digite o incremento</translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation>Deve ser um número entre 16 e 255</translation>
    </message>
    <message>
        <source>Color for Html Files</source>
        <extracomment>The main window&apos;s caption after &quot;Vantrel: &quot;.</extracomment>
        <translation>Cor para arquivos HTML</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation>VantrelMix: misture suas próprias cores</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation>%1 e mais %2</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>%n linha de %1 não é uma cor: %2.</numerusform>
            <numerusform>%n linhas de %1 não são cores: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>%n token de %1 encadeia apelidos em mais de %2 níveis e fica de fora.</numerusform>
            <numerusform>%n tokens de %1 encadeiam apelidos em mais de %2 níveis e ficam de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>%n amostra de %1 está em um espaço de cor que não é lido e fica de fora.</numerusform>
            <numerusform>%n amostras de %1 estão em espaços de cor que não são lidos e ficam de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation>%1 não contém cores.</translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation>O texto não contém cores para exportar.</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation>não é um arquivo de amostras do Photoshop</translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation>não é um arquivo de amostras do Photoshop completo</translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation>não é uma tabela de cores do Photoshop</translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation>não é um arquivo de recursos do Android</translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation>não é um arquivo de recursos do Android completo: %1 (linha %2)</translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation>não é nem uma imagem nem texto; o Vantrel lê %1</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>paletas do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>arquivos Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation>arquivos hex simples</translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation>amostras do Photoshop</translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation>tabelas de cores do Photoshop</translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation>paletas JASC</translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation>Para escrever %1 é preciso a libzip (pacote libzip4 do Debian), que está faltando.</translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation>paletas do Krita</translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation>amostras do Procreate</translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation>Paletas do Procreate contêm 30 cores: escritas como %1 paletas em um arquivo.</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>paletas do Paint.NET</translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation>Em %1 cabem %2 cores: as primeiras %2 de %3 são escritas.</translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation>não é uma paleta JASC</translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation>é uma paleta JASC de uma versão diferente de 0100</translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation>não é uma paleta do Krita</translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation>não é uma paleta do Krita completa: %1 (linha %2)</translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation>não é uma tabela de cores do LibreOffice completa: %1</translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation>não é uma paleta do Paint.NET</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (linha %2)</translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation>está danificado: só parte da imagem pôde ser lida</translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation>não é um arquivo de amostras do Procreate</translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation>não é uma paleta RIFF completa</translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation>não é uma paleta RIFF</translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation>não é uma paleta do Sketch</translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>%n cor tem alfa; em %1 não há alfa: escrita opaca.</numerusform>
            <numerusform>%n cores têm alfa; em %1 não há alfa: escritas opacas.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation>não é um arquivo Adobe Swatch Exchange completo</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation>é um arquivo Adobe Swatch Exchange com ordem de bytes little-endian, que não é lido</translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation>não é um arquivo Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation>é um arquivo Adobe Swatch Exchange de uma versão diferente de 1</translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation>contém um valor de cor que não é um número finito</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>não é texto</translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation>não é um arquivo de design tokens</translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation>é uma imagem, que é lida onde a janela está</translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation>não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation>Paletas (%1);;Imagens (%2);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation>não é uma paleta do GIMP</translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation>não é uma tabela de cores do LibreOffice</translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation>é uma imagem de mais de 100 megapixels</translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation>não é um conjunto de cores do Scribus</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>Lista de cores</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Plain hex</source>
        <translation>Hex simples</translation>
    </message>
    <message>
        <source>Design tokens (JSON)</source>
        <translation>Design tokens (JSON)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme</source>
        <translation>Tema do Tailwind CSS</translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation>Tabela de cores do LibreOffice</translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation>Conjunto de cores do Scribus</translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation>Tabela de cores do Photoshop</translation>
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
        <translation>Paleta do Paint.NET</translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation>Paleta do Sketch</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Paleta do Krita</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>Variáveis SCSS</translation>
    </message>
    <message>
        <source>Less variables</source>
        <translation>Variáveis Less</translation>
    </message>
    <message>
        <source>Android color resources</source>
        <translation>Recursos de cor do Android</translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation>Cores do SwiftUI</translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation>Cores do Flutter</translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation>Catálogo de recursos do Xcode</translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation>Folha de estilos ou outro texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation>Esta área de trabalho não oferece meio de capturar da tela.</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation>Amostras</translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation>Cores: %1</translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation>Cores: %1 de %2</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation>%1 (%2 repetidas)</translation>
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
        <translation>é preciso a libzip para lê-lo (pacote libzip4 do Debian), que está faltando</translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation>não é um arquivo ZIP que possa ser lido</translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation>contém um arquivo maior que os %1 MB que uma importação pode receber</translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation>contém %1 em uma forma que não pode ser lida: %2</translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation>contém %1 danificado</translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation>é preciso a libzip para escrevê-lo (pacote libzip4 do Debian), que está faltando</translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation>não foi possível ler o arquivo compactado de volta</translation>
    </message>
</context>
</TS>
