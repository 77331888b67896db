<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write IMAGE (.gif, .webp, .mp4 or .webm) from PAGE, with no window.</source>
        <translation>PAGE から IMAGE（.gif、.webp、.mp4、.webm）をウィンドウなしで書き出します。</translation>
    </message>
    <message>
        <source>Posts a second, from 0.1 to 1000 (30, as TAB repeats).</source>
        <translation>1 秒あたりの書き込み数。0.1 から 1000 まで（既定は TAB の連打と同じ 30）。</translation>
    </message>
    <message>
        <source>The picture&apos;s width, from 16 to 8192 pixels; its height follows.</source>
        <translation>画像の幅。16 から 8192 ピクセルまで。高さは幅から決まります。</translation>
    </message>
    <message>
        <source>A fixed canvas, such as 1280x720 or 1080x1080: the text scaled to fit and centred.</source>
        <translation>決まった大きさの画面（1280x720、1080x1080 など）。文字はそこに収まるように拡大縮小し、中央に置きます。</translation>
    </message>
    <message>
        <source>The text&apos;s size, from 6 to 1000 pixels; the canvas grows with it where no size is fixed.</source>
        <translation>文字の大きさ。6 から 1000 ピクセルまで。画面の大きさを決めていなければ、画面も合わせて大きくなります。</translation>
    </message>
    <message>
        <source>The colours: light (as by default) or dark.</source>
        <translation>配色。light（既定）または dark。</translation>
    </message>
    <message>
        <source>How long the finished text stays before the animation starts again, from 0 to 3600 seconds (2.5); 0 keeps the page&apos;s own timing.</source>
        <translation>書き終えた文を、アニメーションが最初に戻る前に見せておく秒数。0 から 3600 まで（既定は 2.5）。0 はページどおりの間合いです。</translation>
    </message>
    <message>
        <source>--rate takes a number of posts a second from 0.1 to 1000</source>
        <translation>--rate には 1 秒あたりの書き込み数を 0.1 から 1000 までの数で指定します</translation>
    </message>
    <message>
        <source>--width takes a number of pixels from 16 to 8192</source>
        <translation>--width には幅を 16 から 8192 までのピクセル数で指定します</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each from 16 to 65535, such as 1280x720</source>
        <translation>--size には 幅x高さ をピクセルで、それぞれ 16 から 65535 までの数で指定します（例: 1280x720）</translation>
    </message>
    <message>
        <source>--font-size takes a number of pixels from 6 to 1000</source>
        <translation>--font-size には文字の大きさを 6 から 1000 までのピクセル数で指定します</translation>
    </message>
    <message>
        <source>--theme takes light or dark</source>
        <translation>--theme には light か dark を指定します</translation>
    </message>
    <message>
        <source>--hold takes a number of seconds from 0 to 3600</source>
        <translation>--hold には 0 から 3600 までの秒数を指定します</translation>
    </message>
    <message>
        <source>usage: quillreel-player [PAGE] | --export IMAGE PAGE [options]; --help lists them</source>
        <translation>使い方: quillreel-player [ページ] | --export 画像 ページ [オプション]。オプションは --help で一覧できます</translation>
    </message>
    <message>
        <source>Plays a page that Quillreel saved, or exports it as an animated image or a video.</source>
        <translation>Quillreel が保存したページを再生し、アニメーション画像や動画に書き出します。</translation>
    </message>
    <message>
        <source>The page to play; with --export, the image to write and then the page to read.</source>
        <translation>再生するページ。--export では、書き出す画像と読み込むページの順です。</translation>
    </message>
    <message>
        <source>--%1 goes with --export</source>
        <translation>--%1 は --export と一緒に指定します</translation>
    </message>
    <message>
        <source>the window opens one page</source>
        <translation>ウィンドウで開けるページは一つです</translation>
    </message>
    <message>
        <source>--export takes the image to write and the page to read</source>
        <translation>--export には書き出す画像と読み込むページを指定します</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The page holds no frames to export.</source>
        <translation>ページに書き出せるコマがありません。</translation>
    </message>
    <message>
        <source>“%1” names no animated image: end it in .gif, .webp, .mp4 or .webm.</source>
        <translation>「%1」は GIF、WebP、MP4、WebM のどれの名前でもありません。名前の最後を .gif、.webp、.mp4、.webm のどれかにしてください。</translation>
    </message>
    <message>
        <source>The image is too large to export here: the memory ran out.</source>
        <translation>画像が大きすぎて書き出せません（メモリが足りません）。</translation>
    </message>
    <message>
        <source>“%1” cannot be created: %2.</source>
        <translation>「%1」を作成できません: %2。</translation>
    </message>
    <message>
        <source>Writing “%1” failed: %2. A file of that name is left as it was.</source>
        <translation>「%1」の書き込みに失敗しました: %2。同じ名前のファイルは元のままです。</translation>
    </message>
    <message>
        <source>This format holds pictures of at most %1 pixels a side.</source>
        <translation>この形式の画像は一辺 %1 ピクセルまでです。</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels takes too much memory.</source>
        <translation>%1 × %2 ピクセルの画像はメモリが足りません。</translation>
    </message>
    <message>
        <source>“%1” is the page being exported; give the image another name.</source>
        <translation>「%1」は書き出し中のページそのものです。画像には別の名前を付けてください。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>the text is drawn smaller than asked, to fit the image&apos;s bounds</source>
        <translation>画像の上限に収めるため、文字を指定より小さく描きます</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>File (.gif, .webp, .mp4 or .webm):</source>
        <translation>ファイル（.gif、.webp、.mp4、.webm）:</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Pace:</source>
        <translation>速さ:</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>名前を付けて書き出す</translation>
    </message>
    <message>
        <source>GIF (*.gif);;WebP (*.webp);;MP4 video (*.mp4);;WebM video (*.webm)</source>
        <translation>GIF 画像 (*.gif);;WebP 画像 (*.webp);;MP4 動画 (*.mp4);;WebM 動画 (*.webm)</translation>
    </message>
    <message>
        <source>%L1 posts a second</source>
        <translation>%L1 書き込み/秒</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>「%1」はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大きさ:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>文字の大きさ:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>配色:</translation>
    </message>
    <message>
        <source>as the page times it</source>
        <translation>ページのとおり</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Hold the end:</source>
        <translation>最後のコマの表示:</translation>
    </message>
    <message>
        <source>Fit the text</source>
        <translation>文章に合わせる</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>GIF: the colours cannot be reduced</source>
        <translation>GIF: 色数を減らせません</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>「%1」を読み込めません（%2）。</translation>
    </message>
    <message>
        <source>“%1” is empty: there is nothing to play.</source>
        <translation>「%1」は空のファイルです。再生するものがありません。</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a saved page.</source>
        <translation>「%1」はフォルダーです。保存したページではありません。</translation>
    </message>
    <message>
        <source>“%1” is no file, so it holds no page.</source>
        <translation>「%1」はふつうのファイルではないため、ページとして開けません。</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>“%1” holds no posts: it is no page that Quillreel saved.</source>
        <translation>「%1」には書き込みがありません。Quillreel で保存したページではありません。</translation>
    </message>
    <message>
        <source>The page ends early: it was cut off, or the Preview that wrote it stopped. The posts before its end play.</source>
        <translation>ページが途中で終わっています。ファイルが切れたか、ページを作った Preview が途中で止まったためです。そこまでの書き込みは再生できます。</translation>
    </message>
    <message>
        <source>From frame %1 on, the page holds bytes that are no Shift_JIS; they show as �.</source>
        <translation>%1 コマ目以降に Shift_JIS として読めないバイトがあります。その文字は � で表示します。</translation>
    </message>
    <message>
        <source>“%1” is too large to open here.</source>
        <translation>「%1」は大きすぎて開けません（メモリが足りません）。</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Quillreel Player</source>
        <translation>クイルリール プレーヤー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>書き出し(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>再生（Space）</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>コマ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ再生</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 を開いています…</translation>
    </message>
    <message>
        <source>%1 — Quillreel Player</source>
        <translation>%1 — クイルリール プレーヤー</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <translation>一時停止（Space）</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>no page</source>
        <translation>ページなし</translation>
    </message>
    <message>
        <source>frame %1 / %2  %3 / %4</source>
        <translation>コマ %1 / %2  %3 / %4</translation>
    </message>
    <message>
        <source>  chapter %1 / %2</source>
        <translation>  チャプター %1 / %2</translation>
    </message>
    <message>
        <source>Open a saved page</source>
        <translation>保存したページを開く</translation>
    </message>
    <message>
        <source>Pages (*.html *.htm);;All files (*)</source>
        <translation>ページ (*.html *.htm);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>%1 を書き出しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>書き出しをキャンセルしました。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>書き出せませんでした：%1</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>Speed ([ and ])</source>
        <translation>速度（[ と ]）</translation>
    </message>
    <message>
        <source>Loop (L)</source>
        <translation>ループ再生（L）</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>文章をコピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>The video could not be written (%1: %2).</source>
        <translation>動画を書き出せませんでした（%1：%2）。</translation>
    </message>
    <message>
        <source>This system&apos;s FFmpeg libraries have no %1 encoder, which %2 files are written with.</source>
        <translation>このシステムの FFmpeg ライブラリには、%2 ファイルの書き出しに使う %1 エンコーダーがありません。</translation>
    </message>
</context>
<context>
    <name>WebpEncoder</name>
    <message>
        <source>WebP: wrong library version</source>
        <translation>WebP：ライブラリのバージョンが合いません</translation>
    </message>
    <message>
        <source>WebP: the animation passes 4 GB</source>
        <translation>WebP: アニメーションが 4 GB を超えます</translation>
    </message>
    <message>
        <source>encoding error %1</source>
        <translation>エンコードエラー %1</translation>
    </message>
</context>
</TS>
