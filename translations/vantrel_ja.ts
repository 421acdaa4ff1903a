<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ColorDetails</name>
    <message>
        <source>%1 · shown as %2</source>
        <translation>%1 · %2 として表示</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping)</source>
        <translation>%1 · %2 として表示 (CSS ガマットマッピング)</translation>
    </message>
    <message>
        <source>%1 · shown as %2 (CSS gamut mapping) · browsers today: %3 (clipped)</source>
        <translation>%1 · %2 として表示 (CSS ガマットマッピング) · 現在のブラウザー: %3 (クリップ)</translation>
    </message>
    <message>
        <source>near %1</source>
        <extracomment>The CSS name of the nearest named color: &quot;near teal&quot;. The name stays as CSS writes it.</extracomment>
        <translation>%1 に近い</translation>
    </message>
    <message>
        <source>%1 (nearest AA: %2)</source>
        <extracomment>A contrast line, then the nearest color of the same hue that passes AA.</extracomment>
        <translation>%1 (最も近い AA: %2)</translation>
    </message>
    <message>
        <source>Contrast with white: %1</source>
        <extracomment>%1 is the ratio and its level: &quot;4.6 AA&quot;.</extracomment>
        <translation>白とのコントラスト: %1</translation>
    </message>
    <message>
        <source>Contrast with black: %1</source>
        <translation>黒とのコントラスト: %1</translation>
    </message>
    <message>
        <source>Contrast with the preview: %1</source>
        <translation>プレビューとのコントラスト: %1</translation>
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
        <translation>無効なカラーコード: %1
6 文字の &quot;rrggbb&quot; で、
各文字は 0-9 または a-f です。
例: &quot;0eff00&quot;
#rrggbb、#rgb、rgb()、hsl()、hwb()、lab()、lch()、oklab()、oklch()、color() または CSS の色名も使えます。</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Copy as written</source>
        <translation>書かれたとおりにコピー</translation>
    </message>
    <message>
        <source>Prefer the value as written</source>
        <translation>書かれた値を優先</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>画面から取得</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近の色</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>最近の色を消去</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>形式を指定してコピー</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name, then the text it copies: &quot;SCSS variable: $brand: #c0ffc0;&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit Copy Formats...</source>
        <translation>コピー形式の編集...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of the system&apos;s own language in the Language menu.</extracomment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>A menu item that copies a color&apos;s code: &quot;Copy #c0ffc0&quot;.</extracomment>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>More formats</source>
        <translation>その他の形式</translation>
    </message>
    <message>
        <source>Clip copies as</source>
        <translation>複写の形式</translation>
    </message>
    <message>
        <source>Contrast with the preview</source>
        <translation>プレビューとのコントラスト</translation>
    </message>
    <message>
        <source>Make a scale</source>
        <translation>スケールを作成</translation>
    </message>
    <message>
        <source>11 steps, 50 to 950</source>
        <translation>11 段階、50 から 950</translation>
    </message>
    <message>
        <source>12 steps, 1 to 12</source>
        <translation>12 段階、1 から 12</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>シミュレート</translation>
    </message>
    <message>
        <source>Nearest %1 on white: %2</source>
        <extracomment>%1 is AA or AAA; %2 a color code and its ratio, &quot;passes&quot; or &quot;none&quot;.</extracomment>
        <translation>白で最も近い %1: %2</translation>
    </message>
    <message>
        <source>Nearest %1 on black: %2</source>
        <translation>黒で最も近い %1: %2</translation>
    </message>
    <message>
        <source>Nearest %1: %2</source>
        <translation>最も近い %1: %2</translation>
    </message>
    <message>
        <source>Preview nearest AA on white</source>
        <translation>白で最も近い AA をプレビュー</translation>
    </message>
    <message>
        <source>Preview nearest AA on black</source>
        <translation>黒で最も近い AA をプレビュー</translation>
    </message>
    <message>
        <source>Preview nearest AA</source>
        <translation>最も近い AA をプレビュー</translation>
    </message>
    <message>
        <source>passes</source>
        <extracomment>What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A color code and its contrast ratio: &quot;1f5fa8 (4.6)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>フィルター...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>ファイルの順</translation>
    </message>
    <message>
        <source>By hue</source>
        <translation>色相順</translation>
    </message>
    <message>
        <source>By lightness</source>
        <translation>明度順</translation>
    </message>
    <message>
        <source>By chroma</source>
        <translation>彩度順</translation>
    </message>
    <message>
        <source>Hide repeated colors</source>
        <translation>重複する色を隠す</translation>
    </message>
    <message>
        <source>Keep swatches readable</source>
        <translation>色見本を読みやすく保つ</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>言語は次回の起動時に変わります。</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1 型 2 色覚 (P 型)</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2 型 2 色覚 (D 型)</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3 型 2 色覚 (T 型)</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1 色覚</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>閉じられています</translation>
    </message>
    <message>
        <source>Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop swatches, a stylesheet or any text, an Adobe Swatch Exchange file, design tokens, any other palette the manual lists, or a picture: its dominant colors) to standard output as a color list.</source>
        <translation>FILE (GIMP、Krita、JASC、Paint.NET のパレット、Photoshop のスウォッチ、スタイルシートや任意のテキスト、Adobe Swatch Exchange ファイル、デザイントークン、マニュアルにあるその他のパレット、または画像: その主な色) をカラーリストとして標準出力に書き込みます。</translation>
    </message>
    <message>
        <source>Write the colors of LIST (a color list, or any file --import reads) to standard output in FORMAT: %1. xcode makes a folder instead: --export xcode LIST NAME.xcassets.</source>
        <extracomment>FORMAT&apos;s words follow: gpl, css, … or tailwind.</extracomment>
        <translation>LIST (カラーリスト、または --import が読める任意のファイル) の色を FORMAT で標準出力に書き込みます: %1。xcode は代わりにフォルダーを作ります: --export xcode LIST NAME.xcassets。</translation>
    </message>
    <message>
        <source>Pick a color from the screen (no main window) and write it to standard output and the clipboard; exit 1 when cancelled. Bind &quot;vantrel --pick&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>画面から色を取得し (メインウィンドウなし)、標準出力とクリップボードに書き込みます。キャンセル時は終了コード 1。デスクトップのキーボード設定で &quot;vantrel --pick&quot; をキーに割り当ててください。</translation>
    </message>
    <message>
        <source>With --pick: write the color as WORD: %1, or the name of one of your copy formats (Clip&apos;s format without it).</source>
        <extracomment>WORD&apos;s choices follow: hex, hashhex, … or a copy format&apos;s name.</extracomment>
        <translation>--pick と共に: 色を WORD として書き込みます: %1、またはコピー形式の名前 (指定しなければ Clip の形式)。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (did you mean --%2?).</source>
        <translation>不明なオプション &apos;%1&apos; (--%2 のことですか?)。</translation>
    </message>
    <message>
        <source>--pick takes no file and no other command</source>
        <translation>--pick はファイルも他のコマンドも取りません</translation>
    </message>
    <message>
        <source>--format goes with --pick</source>
        <translation>--format は --pick と共に使います</translation>
    </message>
    <message>
        <source>--export %1 takes a color list and the folder to make</source>
        <translation>--export %1 にはカラーリストと作成するフォルダーが必要です</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2, or a copy format&apos;s name</source>
        <translation>不明な形式 &quot;%1&quot;: %2、またはコピー形式の名前</translation>
    </message>
    <message>
        <source>Speak the language CODE (%1) instead of the one chosen in the settings or the system&apos;s.</source>
        <translation>設定やシステムの言語の代わりに言語 CODE (%1) を使います。</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: %2</source>
        <translation>不明な言語 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Pick HTML color codes from color lists and generated palettes.</source>
        <translation>カラーリストや生成したパレットから HTML カラーコードを選びます。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first use with a copy of the sample lists.</source>
        <translation>自分のリストフォルダー $XDG_DATA_HOME/vantrel で作業します。初回にサンプルリストのコピーで作成されます。</translation>
    </message>
    <message>
        <source>Work in FOLDER, or in the folder of the color list LIST and show it first (with --export: the list to export).</source>
        <translation>FOLDER で、またはカラーリスト LIST のフォルダーで作業し、そのリストを最初に表示します (--export では: エクスポートするリスト)。</translation>
    </message>
    <message>
        <source>one folder or list at most: %1</source>
        <translation>フォルダーまたはリストは 1 つまでです: %1</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>ライブラリフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot copy the sample list %1 into %2</source>
        <translation>サンプルリスト %1 を %2 にコピーできません</translation>
    </message>
    <message>
        <source>no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>%1: no such folder or file</source>
        <translation>%1: そのようなフォルダーやファイルはありません</translation>
    </message>
    <message>
        <source>%1: not a folder or a color list (*.vtrl)</source>
        <translation>%1: フォルダーでもカラーリスト (*.vtrl) でもありません</translation>
    </message>
    <message>
        <source>%1: cannot be entered</source>
        <translation>%1: 中に入れません</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: %2</source>
        <translation>不明な形式 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--import and --export cannot be used together</source>
        <translation>--import と --export は同時に使えません</translation>
    </message>
    <message>
        <source>--import takes one file and nothing else</source>
        <translation>--import はファイル 1 つだけを取ります</translation>
    </message>
    <message>
        <source>--export takes a format and one color list</source>
        <translation>--export には形式とカラーリスト 1 つが必要です</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: 読み込めません</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>Copy Formats</source>
        <translation>コピー形式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Fields: %1. Write {{ and }} for braces.</source>
        <translation>フィールド: %1。波括弧は {{ と }} と書きます。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>新しい形式</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Every copy format needs a name.</source>
        <translation>コピー形式にはすべて名前が必要です。</translation>
    </message>
    <message>
        <source>Two copy formats are named &quot;%1&quot;.</source>
        <translation>2 つのコピー形式が &quot;%1&quot; という名前です。</translation>
    </message>
    <message>
        <source>A &quot;{&quot; in &quot;%1&quot; opens no field; write {{ for a brace.</source>
        <translation>&quot;%1&quot; の &quot;{&quot; はフィールドを開きません。波括弧は {{ と書きます。</translation>
    </message>
    <message>
        <source>{%1} in &quot;%2&quot; is not a field. The fields are %3.</source>
        <extracomment>The first %1 is the unknown field as written in braces, e.g. {colour}.</extracomment>
        <translation>&quot;%2&quot; の {%1} はフィールドではありません。フィールドは %3 です。</translation>
    </message>
</context>
<context>
    <name>CopyTemplates</name>
    <message>
        <source>SCSS variable</source>
        <translation>SCSS 変数</translation>
    </message>
    <message>
        <source>Flutter color</source>
        <translation>Flutter の色</translation>
    </message>
    <message>
        <source>Android color</source>
        <translation>Android の色</translation>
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
場所: %4</translation>
    </message>
    <message>
        <source>When writing %1</source>
        <translation>%1 の書き込み時</translation>
    </message>
    <message>
        <source>When reading %1</source>
        <translation>%1 の読み込み時</translation>
    </message>
    <message>
        <source>When renaming %1</source>
        <translation>%1 の名前変更時</translation>
    </message>
    <message>
        <source>When deleting %1</source>
        <translation>%1 の削除時</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter: words, a code or a color</source>
        <translation>フィルター: 単語、コード、または色</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Provide color codes for Html files</source>
        <extracomment>The help window&apos;s first two lines: the program&apos;s purpose and what it does, each a line of its own.</extracomment>
        <translation>HTML ファイルのカラーコード</translation>
    </message>
    <message>
        <source>Pick a color, see it at once and copy its code into your page.</source>
        <translation>色を選び、すぐに確かめ、そのコードをページにコピーします。</translation>
    </message>
    <message>
        <source>Codes (and descriptions) of your favourite colors should be stored in files &quot;*.vtrl&quot; in the &quot;Start In&quot; directory.  Pick a file from the file list, the green one on the left.  Click &quot;Edit&quot; to change the color list files, to create new ones or to delete those you no longer need.</source>
        <translation>お気に入りの色のコード (と説明) は、「作業フォルダー」にあるファイル &quot;*.vtrl&quot; に保存します。  左の緑のファイルリストからファイルを選びます。  「編集」をクリックすると、カラーリストのファイルを変更したり、新しく作ったり、不要なものを削除したりできます。</translation>
    </message>
    <message>
        <source>Each data line in such file should start with exactly 6 characters of a hexadecimal color code &quot;rrggbb&quot; (red, green, blue - in that sequence).  The code may be followed by a description (possibly separated with one or more spaces).  Any line which does not start with 6 valid hexadecimal characters is not considered a color code - this way empty lines or comments can be used.  An easy way to temporarily disable a given code is to precede it (indent) with one space.  A line showing nothing but 4 stars (****) indicates the end of data - this way parts of the file may be temporarily hidden.  &quot;Col=&quot; can be used to indicate a number of columns to start with.</source>
        <translation>そのファイルの各データ行は、16 進のカラーコード &quot;rrggbb&quot; (赤、緑、青の順) のちょうど 6 文字で始まります。  コードの後に説明を続けられます (1 つ以上の空白で区切ってもかまいません)。  有効な 16 進文字 6 つで始まらない行はカラーコードと見なされないので、空行やコメントに使えます。  コードを一時的に無効にするには、前に空白を 1 つ入れます (インデント)。  4 つの星 (****) だけの行はデータの終わりを示すので、ファイルの一部を一時的に隠せます。  &quot;Col=&quot; で最初の列数を指定できます。</translation>
    </message>
    <message>
        <source>The colors are shown in boxes, arranged in columns.  Set the number of columns with the scroll bar in the top left corner.  The number must be between 1 to 32 (default is 4 or set from the file).  The number of rows is determined by the number of all colors (boxes) shown.  Check or clear &quot;Code&quot; and &quot;Description&quot; to show or hide the codes and the descriptions in the boxes.</source>
        <translation>色はボックスに入り、列に並んで表示されます。  列数は左上のスクロールバーで設定します。  列数は 1 から 32 まで (既定は 4、またはファイルの指定) です。  行数は表示されるすべての色 (ボックス) の数で決まります。  「コード」と「説明」をオン/オフすると、ボックスのコードと説明を表示/非表示にできます。</translation>
    </message>
    <message>
        <source>Click a box to see its color at the top of the window and its code in the small text box.  If you check &quot;Clip&quot; (top left corner) the code will be automatically stored in the Clipbord so it can be easily retreived in an html file (or when editing a code file).  You can change the contents of the text box (make sure there is always 6 characters: digits 0-9 or letters a-f), then click &quot;Try&quot; or press the Enter key in order to see the new color.</source>
        <translation>ボックスをクリックすると、その色がウィンドウの上部に、そのコードが小さなテキストボックスに表示されます。  「複写」(左上) をオンにすると、コードが自動的にクリップボードに入るので、HTML ファイルに (またはコードファイルの編集時に) 簡単に貼り付けられます。  テキストボックスの内容を変更し (常に 6 文字: 数字 0-9 か文字 a-f)、「表示」をクリックするか Enter キーを押すと新しい色が表示されます。</translation>
    </message>
    <message>
        <source>Use &quot;Set&quot; to mix your own colors.  A window of its own opens, with one scroll bar for each of the r, g and b components.  Each component is shown as a decimal number on the left and as a hexadecimal one on the right.  They can also be used as a fast way for scrolling: click the left one and the number goes down to 0, click the right one to get 255 (ff).  &quot;Set Color&quot; opens the standard color dialog as well.  Close the mixing form when done (it must be closed in order to continue).  This will bring the color code back to the text box and dispaly it on the main form.</source>
        <translation>「調色」で自分の色を混ぜられます。  専用のウィンドウが開き、r、g、b の各成分に 1 本ずつスクロールバーがあります。  各成分は左に 10 進数、右に 16 進数で表示されます。  これらは素早いスクロールにも使えます: 左をクリックすると数値は 0 に、右をクリックすると 255 (ff) になります。  「色の選択」では標準の色ダイアログも開けます。  終わったら調色ウィンドウを閉じます (続けるには閉じる必要があります)。  するとカラーコードがテキストボックスに戻り、メインウィンドウに表示されます。</translation>
    </message>
    <message>
        <source>Click &quot;File&quot; to toggle the souce for display.  &quot;Auto&quot; does not use files, it generates colors with a given increment for each of the three (r/g/b) components.  The blue list offers a few increments to choose from.  Click &quot;More&quot; to type an increment of your own.  The smaler the number the longer it takes to show the boxes (eg. 16 results in 4096 colors).  Do not worry if the computer seems to stand still for a while, also when you switch back to something else: that frees the memory again.  There are no descriptions for generated colors, but the codes can be shown.  Generated colors look best in 16 or 32 columns.</source>
        <translation>「ファイル」をクリックすると表示の元を切り替えます。  「自動」はファイルを使わず、3 つの成分 (r/g/b) それぞれに指定した増分で色を生成します。  青いリストからいくつかの増分を選べます。  「その他」をクリックすると自分で増分を入力できます。  数値が小さいほどボックスの表示に時間がかかります (例: 16 なら 4096 色)。  しばらくコンピューターが止まったように見えても心配いりません。別のものに切り替えたときも同じで、メモリを解放しています。  生成した色には説明はありませんが、コードは表示できます。  生成した色は 16 列か 32 列で見るのが最適です。</translation>
    </message>
    <message>
        <source>Click &quot;Auto&quot; to toggle back to &quot;File&quot;.  Exit program by closing the main form.</source>
        <translation>「自動」をクリックすると「ファイル」に戻ります。  メインウィンドウを閉じるとプログラムを終了します。</translation>
    </message>
    <message>
        <source>Beyond the basics</source>
        <extracomment>The title of the help window&apos;s section on what the program does besides the basics.</extracomment>
        <translation>基本のその先</translation>
    </message>
    <message>
        <source>The text box also takes codes as you paste them from a style sheet: #rrggbb, #rgb, rgb(), hsl(), oklch() and the other CSS forms, or a color name such as &quot;teal&quot;.  Drop a color or a code on the main form to see it.</source>
        <translation>テキストボックスはスタイルシートから貼り付けたままのコードも受け付けます: #rrggbb、#rgb、rgb()、hsl()、oklch() などの CSS の形式、または &quot;teal&quot; のような色名です。  色やコードをメインウィンドウにドロップすると表示されます。</translation>
    </message>
    <message>
        <source>Click a box with the right mouse button (or the strip at the top) to copy its code in another form, to choose what &quot;Clip&quot; copies, or to show the contrast of every box with the color at the top.  A badge in each box then gives the WCAG contrast ratio and its level (AAA, AA, AA large or fail), and the menu offers the nearest color that passes AA or AAA.  Rest the mouse on a box to see its forms, its names and its contrast with white and black.</source>
        <translation>ボックス (または上部の帯) を右クリックすると、そのコードを別の形式でコピーしたり、「複写」がコピーするものを選んだり、各ボックスと上部の色とのコントラストを表示したりできます。  すると各ボックスのバッジに WCAG のコントラスト比とそのレベル (AAA、AA、AA 大、不合格) が示され、メニューには AA または AAA に合格する最も近い色が出ます。  ボックスにマウスを置くと、その形式、名前、白と黒とのコントラストが表示されます。</translation>
    </message>
    <message>
        <source>Ctrl+F filters the boxes by words, a code or a color; Esc shows them all again.  &quot;View&quot; in a box&apos;s menu orders them by hue, lightness or chroma, hides repeated colors and keeps the boxes readable.  The strip&apos;s menu makes a scale of the color at the top in the editor, and simulates how people with a color vision deficiency see the colors.</source>
        <translation>Ctrl+F で単語、コード、色でボックスを絞り込み、Esc ですべて表示に戻ります。  ボックスのメニューの「表示」で、色相、明度、彩度の順に並べ替えたり、重複する色を隠したり、ボックスを読みやすく保ったりできます。  帯のメニューでは、上部の色のスケールをエディターに作ったり、色覚特性のある人に色がどう見えるかをシミュレートしたりできます。</translation>
    </message>
    <message>
        <source>In the editor, &quot;File&quot; imports colors from GIMP palettes, style sheets, Adobe swatch files, design tokens, LibreOffice and Scribus palettes and pictures (their dominant colors), and exports a list to the palette formats.  Palette files and pictures dropped on the main form open in the editor as a new list.</source>
        <translation>エディターの「ファイル」では、GIMP パレット、スタイルシート、Adobe のスウォッチファイル、デザイントークン、LibreOffice と Scribus のパレット、画像 (その主な色) から色をインポートし、リストをパレット形式にエクスポートします。  パレットファイルや画像をメインウィンドウにドロップすると、新しいリストとしてエディターで開きます。</translation>
    </message>
    <message>
        <source>A color imported as oklch(), display-p3 or with an alpha keeps that value at the end of its description, and the exports that can hold it write it back as it was.  Its box&apos;s menu copies it (&quot;Copy as written&quot;), and &quot;Clip copies as&quot; can prefer it to the chosen form.</source>
        <translation>oklch()、display-p3、またはアルファ付きでインポートした色は、その値を説明の末尾に保持し、それを保持できるエクスポートでは元のとおりに書き戻します。  ボックスのメニューでそれをコピーでき (「書かれたとおりにコピー」)、「複写の形式」では選んだ形式よりそれを優先できます。</translation>
    </message>
    <message>
        <source>&quot;vantrel --library&quot; keeps your lists in a folder of your own.  &quot;vantrel --import FILE&quot; and &quot;vantrel --export FORMAT FILE&quot; convert without a window; &quot;vantrel --help&quot; says more, and so does the README.</source>
        <translation>&quot;vantrel --library&quot; はリストを自分専用のフォルダーに保存します。  &quot;vantrel --import FILE&quot; と &quot;vantrel --export FORMAT FILE&quot; はウィンドウなしで変換します。詳しくは &quot;vantrel --help&quot; と README にあります。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>(For text in English DblClik the form)</source>
        <extracomment>Added to the help window&apos;s caption where a double-click shows the English help text.</extracomment>
        <translation>(英語のテキストはダブルクリック)</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>New file (no name yet)</source>
        <translation>新しいファイル (名前はまだありません)</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>カラーリスト</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Cancel and Exit</source>
        <translation>キャンセルして終了(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>保存して終了(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>Enter a new file name</source>
        <translation>新しいファイル名を入力してください</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or a NUL character</source>
        <translation>ファイル名に &quot;/&quot; や NUL 文字は使えません</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists</source>
        <translation>ファイル &quot;%1&quot; はすでに存在します</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <source>Import colors</source>
        <translation>色のインポート</translation>
    </message>
    <message>
        <source>Export colors</source>
        <translation>色のエクスポート</translation>
    </message>
    <message>
        <source>Files are stored in: %1
with extension: %2</source>
        <translation>ファイルの保存先: %1
拡張子: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: your changes cannot be saved here.
Export them as a color list to a folder of your own.</source>
        <translation>%1 には書き込めません: ここでは変更を保存できません。
自分のフォルダーにカラーリストとしてエクスポートしてください。</translation>
    </message>
    <message>
        <source>%1 could not be read completely, so the text is not written over it.
Save it under another name with New, or use Cancel and Exit.</source>
        <translation>%1 を完全には読み込めなかったため、テキストを上書きしません。
「新規」で別の名前で保存するか、「キャンセルして終了」を使ってください。</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Save your text over it?</source>
        <translation>%1 は開いた後に別のプログラムによって変更されました。テキストで上書きしますか?</translation>
    </message>
    <message>
        <source>%1 was made by another program after you chose its name. Save your text over it?</source>
        <translation>%1 は名前を選んだ後に別のプログラムによって作成されました。テキストで上書きしますか?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 はすでに存在します。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>ListFolder</name>
    <message>
        <source>%1 has %2 colors: only the first %3 can be shown.</source>
        <translation>%1 には %2 色ありますが、表示できるのは最初の %3 色だけです。</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>複写</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>調色</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Increments</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Color lists</source>
        <translation>カラーリスト</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>カラーコード</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Columns:%1</source>
        <translation>列数:%1</translation>
    </message>
    <message>
        <source>%1 (simulating %2)</source>
        <extracomment>The caption while a simulation shows: &quot;Vantrel: Color for Html Files (simulating deuteranopia)&quot;.</extracomment>
        <translation>%1 (%2 をシミュレート中)</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Enter Step</source>
        <translation>増分の入力</translation>
    </message>
    <message>
        <source>This must be a number between 16 and 255</source>
        <translation>16 から 255 までの数値にしてください</translation>
    </message>
    <message>
        <source>Color for Html Files</source>
        <extracomment>The main window&apos;s caption after &quot;Vantrel: &quot;.</extracomment>
        <translation>HTML ファイルの色</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>Set Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>閉じる(&amp;X)</translation>
    </message>
    <message>
        <source>VantrelMix: Mix Your Own Colors</source>
        <translation>VantrelMix: 自分の色を調合</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>The line numbers shown, then how many more there are: &quot;4, 7, 9 … and 12 more&quot;.</extracomment>
        <translation>%1 ほか %2 行</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 are not colors: %2.</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 the numbers of the lines.</extracomment>
        <translation>
            <numerusform>%1 の %n 行は色ではありません: %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tokens of %1 name aliases more than %2 deep, and are left out.</source>
        <translation>
            <numerusform>%1 の %n 個のトークンは %2 段を超える別名を参照しているため除外します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swatches of %1 are in color spaces that are not read, and are left out.</source>
        <translation>
            <numerusform>%1 の %n 個のスウォッチは読めない色空間にあるため除外します。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A file that was not read: its name in quotes, then why (&quot;is not a GIMP palette&quot;), as its own text says it.</extracomment>
        <translation>%1 %2。</translation>
    </message>
    <message>
        <source>%1 holds no colors.</source>
        <translation>%1 には色がありません。</translation>
    </message>
    <message>
        <source>The text holds no colors to export.</source>
        <translation>テキストにエクスポートする色がありません。</translation>
    </message>
</context>
<context>
    <name>Palettes</name>
    <message>
        <source>is not a Photoshop swatches file</source>
        <translation>は Photoshop のスウォッチファイルではありません</translation>
    </message>
    <message>
        <source>is not a whole Photoshop swatches file</source>
        <translation>は完全な Photoshop のスウォッチファイルではありません</translation>
    </message>
    <message>
        <source>is not a Photoshop color table</source>
        <translation>は Photoshop のカラーテーブルではありません</translation>
    </message>
    <message>
        <source>is not an Android resources file</source>
        <translation>は Android のリソースファイルではありません</translation>
    </message>
    <message>
        <source>is not a whole Android resources file: %1 (line %2)</source>
        <translation>は完全な Android のリソースファイルではありません: %1 (%2 行目)</translation>
    </message>
    <message>
        <source>is neither a picture nor text; Vantrel reads %1</source>
        <translation>は画像でもテキストでもありません。Vantrel が読めるのは %1 です</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>Adobe Swatch Exchange ファイル</translation>
    </message>
    <message>
        <source>plain hex files</source>
        <translation>プレーン hex ファイル</translation>
    </message>
    <message>
        <source>Photoshop swatches</source>
        <translation>Photoshop のスウォッチ</translation>
    </message>
    <message>
        <source>Photoshop color tables</source>
        <translation>Photoshop のカラーテーブル</translation>
    </message>
    <message>
        <source>JASC palettes</source>
        <translation>JASC パレット</translation>
    </message>
    <message>
        <source>%1 need libzip to be written (Debian&apos;s package libzip4), which is missing.</source>
        <translation>%1 の書き込みには libzip (Debian のパッケージ libzip4) が必要ですが、ありません。</translation>
    </message>
    <message>
        <source>Krita palettes</source>
        <translation>Krita パレット</translation>
    </message>
    <message>
        <source>Procreate swatches</source>
        <translation>Procreate のスウォッチ</translation>
    </message>
    <message>
        <source>Procreate palettes hold 30 colors: written as %1 palettes in one file.</source>
        <translation>Procreate のパレットは 30 色です: 1 つのファイルに %1 個のパレットとして書き込みます。</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>Paint.NET パレット</translation>
    </message>
    <message>
        <source>%1 hold %2 colors: the first %2 of %3 are written.</source>
        <translation>%1 は %2 色までです: %3 色のうち最初の %2 色を書き込みます。</translation>
    </message>
    <message>
        <source>is not a JASC palette</source>
        <translation>は JASC パレットではありません</translation>
    </message>
    <message>
        <source>is a JASC palette of a version other than 0100</source>
        <translation>はバージョン 0100 以外の JASC パレットです</translation>
    </message>
    <message>
        <source>is not a Krita palette</source>
        <translation>は Krita パレットではありません</translation>
    </message>
    <message>
        <source>is not a whole Krita palette: %1 (line %2)</source>
        <translation>は完全な Krita パレットではありません: %1 (%2 行目)</translation>
    </message>
    <message>
        <source>is not a whole LibreOffice color table: %1</source>
        <translation>は完全な LibreOffice のカラーテーブルではありません: %1</translation>
    </message>
    <message>
        <source>is not a Paint.NET palette</source>
        <translation>は Paint.NET パレットではありません</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (%2 行目)</translation>
    </message>
    <message>
        <source>is damaged: only part of the picture could be read</source>
        <translation>は破損しています: 画像の一部しか読めませんでした</translation>
    </message>
    <message>
        <source>is not a Procreate swatches file</source>
        <translation>は Procreate のスウォッチファイルではありません</translation>
    </message>
    <message>
        <source>is not a whole RIFF palette</source>
        <translation>は完全な RIFF パレットではありません</translation>
    </message>
    <message>
        <source>is not a RIFF palette</source>
        <translation>は RIFF パレットではありません</translation>
    </message>
    <message>
        <source>is not a Sketch palette</source>
        <translation>は Sketch パレットではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n colors have alpha; %1 have none: written opaque.</source>
        <extracomment>%1 names the files: &quot;GIMP palettes&quot;.</extracomment>
        <translation>
            <numerusform>%n 色にアルファがありますが、%1 にはありません: 不透明で書き込みます。</numerusform>
        </translation>
    </message>
    <message>
        <source>is not a whole Adobe Swatch Exchange file</source>
        <translation>は完全な Adobe Swatch Exchange ファイルではありません</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file in little-endian byte order, which is not read</source>
        <translation>はリトルエンディアンのバイト順の Adobe Swatch Exchange ファイルで、読めません</translation>
    </message>
    <message>
        <source>is not an Adobe Swatch Exchange file</source>
        <translation>は Adobe Swatch Exchange ファイルではありません</translation>
    </message>
    <message>
        <source>is an Adobe Swatch Exchange file of a version other than 1</source>
        <translation>はバージョン 1 以外の Adobe Swatch Exchange ファイルです</translation>
    </message>
    <message>
        <source>holds a color value that is not a finite number</source>
        <translation>に有限の数値でない色の値があります</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>はテキストではありません</translation>
    </message>
    <message>
        <source>is not a design tokens file</source>
        <translation>はデザイントークンのファイルではありません</translation>
    </message>
    <message>
        <source>is a picture, which is read where the window is</source>
        <translation>は画像で、ウィンドウのある場所で読み込まれます</translation>
    </message>
    <message>
        <source>is not a picture that can be read</source>
        <translation>は読める画像ではありません</translation>
    </message>
    <message>
        <source>Palettes (%1);;Pictures (%2);;All files (*)</source>
        <extracomment>The Import dialog&apos;s filters: %1 and %2 are patterns (*.gpl *.css …), which stay as they are.</extracomment>
        <translation>パレット (%1);;画像 (%2);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>is not a GIMP palette</source>
        <translation>は GIMP パレットではありません</translation>
    </message>
    <message>
        <source>is not a LibreOffice color table</source>
        <translation>は LibreOffice のカラーテーブルではありません</translation>
    </message>
    <message>
        <source>is a picture of more than 100 megapixels</source>
        <translation>は 100 メガピクセルを超える画像です</translation>
    </message>
    <message>
        <source>is not a Scribus color set</source>
        <translation>は Scribus のカラーセットではありません</translation>
    </message>
    <message>
        <source>Color list</source>
        <translation>カラーリスト</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS カスタムプロパティ</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Plain hex</source>
        <translation>プレーン hex</translation>
    </message>
    <message>
        <source>Design tokens (JSON)</source>
        <translation>デザイントークン (JSON)</translation>
    </message>
    <message>
        <source>Tailwind CSS theme</source>
        <translation>Tailwind CSS テーマ</translation>
    </message>
    <message>
        <source>LibreOffice color table</source>
        <translation>LibreOffice のカラーテーブル</translation>
    </message>
    <message>
        <source>Scribus color set</source>
        <translation>Scribus のカラーセット</translation>
    </message>
    <message>
        <source>Photoshop color table</source>
        <translation>Photoshop のカラーテーブル</translation>
    </message>
    <message>
        <source>JASC palette</source>
        <translation>JASC パレット</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>RIFF パレット</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paint.NET パレット</translation>
    </message>
    <message>
        <source>Sketch palette</source>
        <translation>Sketch パレット</translation>
    </message>
    <message>
        <source>Krita palette</source>
        <translation>Krita パレット</translation>
    </message>
    <message>
        <source>SCSS variables</source>
        <translation>SCSS 変数</translation>
    </message>
    <message>
        <source>Less variables</source>
        <translation>Less 変数</translation>
    </message>
    <message>
        <source>Android color resources</source>
        <translation>Android のカラーリソース</translation>
    </message>
    <message>
        <source>SwiftUI colors</source>
        <translation>SwiftUI の色</translation>
    </message>
    <message>
        <source>Flutter colors</source>
        <translation>Flutter の色</translation>
    </message>
    <message>
        <source>Xcode asset catalog</source>
        <translation>Xcode のアセットカタログ</translation>
    </message>
    <message>
        <source>Stylesheet or other text</source>
        <translation>スタイルシートまたはその他のテキスト</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知のオプション: %1.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>This desktop offers no way to pick from the screen.</source>
        <translation>このデスクトップには画面から色を取得する手段がありません。</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>Swatches</source>
        <translation>色見本</translation>
    </message>
</context>
<context>
    <name>SwatchView</name>
    <message>
        <source>Colors: %1</source>
        <extracomment>The counter: the colors shown, of all where a filter hides some.</extracomment>
        <translation>色: %1</translation>
    </message>
    <message>
        <source>Colors: %1 of %2</source>
        <translation>色: %1 / %2</translation>
    </message>
    <message>
        <source>%1 (%2 repeated)</source>
        <extracomment>The counter, then how many repeated colors are hidden: &quot;Colors: 117 of 367 (250 repeated)&quot;.</extracomment>
        <translation>%1 (重複 %2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>needs libzip to be read (Debian&apos;s package libzip4), which is missing</source>
        <translation>の読み込みには libzip (Debian のパッケージ libzip4) が必要ですが、ありません</translation>
    </message>
    <message>
        <source>is not a ZIP archive that can be read</source>
        <translation>は読める ZIP アーカイブではありません</translation>
    </message>
    <message>
        <source>holds a file larger than the %1 MB an import may take</source>
        <translation>にはインポートできる %1 MB を超えるファイルがあります</translation>
    </message>
    <message>
        <source>holds %1 in a form that cannot be read: %2</source>
        <translation>の %1 は読めない形式です: %2</translation>
    </message>
    <message>
        <source>holds %1 damaged</source>
        <translation>の %1 は破損しています</translation>
    </message>
    <message>
        <source>needs libzip to be written (Debian&apos;s package libzip4), which is missing</source>
        <translation>の書き込みには libzip (Debian のパッケージ libzip4) が必要ですが、ありません</translation>
    </message>
    <message>
        <source>the archive could not be read back</source>
        <translation>アーカイブを読み戻せませんでした</translation>
    </message>
</context>
</TS>
