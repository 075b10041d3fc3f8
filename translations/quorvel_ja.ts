<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>Quillmark Vidavav について</translation>
    </message>
    <message>
        <source>TALV</source>
        <translation>TALV</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>ライセンス(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Web サイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>バーコードオブジェクトがありません</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>文書にバーコードオブジェクトがありません。</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>バーコードデータが空です</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>バーコードオブジェクト %1 にエンコードするデータがありません。</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>シンボル体系 %1 には詳細な業務検証ルールがありません。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>無効なバーコードデータ</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>バーコードオブジェクト %1: %2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>バーコード検証の警告</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>バーコードデータは有効です</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>バーコードオブジェクト %1 は業務検証に合格しました。</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>シンボル体系 %1 は GS1 をエンコードしません。データは括弧も含めてプレーンテキストとしてエンコードされます。</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>不明なバーコードスタイル「%1」</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>データに差し込みフィールドが含まれています。各レコードの値は、ラベルの印刷時にバーコードのエンコーダーで検証されます。</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>カラーマネジメントエンジン</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 で ICC プロファイルの検証と RGB から CMYK への変換ができます。</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS を利用できません。ICC で管理された RIP 出力は信頼できません。</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>入力 ICC プロファイルが選択されていません。監査では文書の元の色を sRGB とみなします。</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>出力 CMYK ICC プロファイルが選択されていません。RIP パッケージの出力にはメタデータが含まれますが、対象の印刷機プロファイルは保証できません。</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>ICC プロファイルが選択されていません</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>ICC プロファイルは有効です</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>ICC プロファイルが無効です</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>ICC 変換テストに失敗しました</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>ICC 変換テストに成功しました</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>サンプルの赤をインテント %5、黒点の補正=%6 で CMYK に変換しました: C=%1 M=%2 Y=%3 K=%4。</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>ラベルフレームがありません</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>文書に有効なラベルフレームがないため、特色/白の分版をレンダリングできません。</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>文書の特色</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>この文書では特色/Pantone 色を使用していません。</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>この文書では %1 種類の特色/Pantone 色を使用しています。</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>特色の分版にピクセルがあります</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 は RIP 出力用に %3x%4 のグレースケールマスクを生成します。</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>特色の分版が空です</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 は定義されていますが、現在の文書ではピクセルを生成しません。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>白下地の設定が矛盾しています</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>オブジェクト %1 は白下地を生成し、同時に白下地から除外されています。</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>白のジオメトリが負の値です</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>オブジェクト %1 は白/白下地の役割で、太らせ/細らせに負の値が設定されています。</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>白/白下地の概要</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 個のオブジェクトが白に寄与し、%2 個が白下地を生成し、%3 個が白下地から除外されています。</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>特色の収集結果が一致しません</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>文書のスキャンでは特色キーが %1 個見つかりましたが、分版の収集では特色が %2 色でした。</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>ICC ワークフローの対象範囲</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>出力 ICC が設定されています。同じ出力プロファイルを次でも使用できます: %1。</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>出力 ICC が設定されていません。PDF の OutputIntent、キャンバスのソフトプルーフ、TIFF/PNG の変換、産業用ビットマップ書き出しの変換は、カラーマネジメントなし/代替モードのままになります。</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>PDF の特色ベクター出力</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>この文書では特色を %1 色使用しています。ラスターの特色分版と RIP パッケージのマスクは利用できますが、PDF の DeviceN/ベクターによる特色出力はまだ実装されていません。</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>このプロファイルは CMYK 出力プロファイルではありません(クラス「%1」、色空間「%2」)。</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>出力 ICC プロファイルを使用できません: %1 PDF の OutputIntent、キャンバスのソフトプルーフ、TIFF/PNG の変換、産業用ビットマップ書き出しの変換は、カラーマネジメントなし/代替モードのままになります。</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>ステップ:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>テキスト: カンマ区切り (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>テキスト: カンマ区切り (CSV)、1 行目がキー</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>テキスト: タブ区切り (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>テキスト: タブ区切り (TSV)、1 行目がキー</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>テキスト: コロン区切り</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>テキスト: コロン区切り、1 行目がキー</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>テキスト: セミコロン区切り</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>テキスト: セミコロン区切り、1 行目がキー</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (1 シートに %3 枚)</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>1 シートに %1 枚</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>幅</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 全面ラベル</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 ハーフページラベル</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 4 分割ラベル</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>%1 封筒</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>ラベルフレームがありません</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>文書に有効なラベルフレームがありません。</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>ページのジオメトリが無効です</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>文書のページ領域が空です。</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>監査用画像が大きすぎます</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>%3 dpi で %1 x %2 ピクセルの監査用画像を確保できませんでした。</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>CMYK の平均被覆率</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1%、M=%2%、Y=%3%、K=%4%、平均 TAC=%5% (%6 dpi)。</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>最大 TAC</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>総インキ量の最大値は %1% です。警告のしきい値=%2%、エラーのしきい値=%3%。</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>色変換の代替処理</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>白版の被覆率</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>白/白下地の平均被覆率は %1% です。</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>特色/Pantone の被覆率</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>%1 %2 の平均被覆率は %3% です。</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>特色なし</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>この文書では特色/Pantone の分版は有効になっていません。</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>差し込み</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>データソース</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>レコードのプレビューはありません。</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>差し込みデータを読み込むと、レコードをプレビューできます。</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>前のレコード</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>次のレコード</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>ファミリー:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>折り返し:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>任意の位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>行間:</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>オブジェクトに収まるよう印刷時にテキストを縮小する</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>置換フィールドを挿入</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>チェックデジット</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>クワイエットゾーンを確保</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>桁数:</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>エンコードする桁数 (0 = 自動)</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>バーコードデータ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>置換フィールドを使用</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>X オフセット:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Y オフセット:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Locale</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>地域に応じた動作を選択します。</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>言語の変更を反映するには Quillmark Vidavav を再起動してください。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>グリッドの動作を設定します。</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上隅</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>環境設定 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>ラベルフレームがありません</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>文書に有効なラベルフレームがありません。</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>ラベルサイズが無効です</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>ラベルの幅または高さが 0 です。</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>文書に印刷できるオブジェクトがありません。</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>オブジェクトのサイズが無効です</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>オブジェクト %1 の幅/高さが 0 以下です。</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>ラベル外のオブジェクト</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>オブジェクト %1 がラベルフレームからはみ出しています。</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>マージン内のオブジェクト</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>オブジェクト %1 はラベルの端から %2 mm 以内にあります。</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>セーフティゾーン外のオブジェクト</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>オブジェクト %1 は文書のセーフティゾーン (%2 mm) の外にあります。</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>非表示のオブジェクト</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>オブジェクト %1 は非表示のため印刷されません。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>印刷されない可能性のあるオブジェクト</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>オブジェクト %1 は CMYK が無効で、白/白下地の役割も有効になっていません。</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>白下地の設定が矛盾しています</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>オブジェクト %1 は白下地を生成し、同時に白下地から除外されています。</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>画像の解像度が低い</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>オブジェクト %1 の画像解像度は約 %2 dpi です。推奨最小値は %3 dpi です。</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;印刷&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>差し込みの制御</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>部単位で印刷しない (例:  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>部単位で印刷   (例:  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>差し込みグループを続けて配置</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>差し込みグループごとに新しいページから開始</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>輪郭を印刷</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>トンボを印刷</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>反転印刷 (鏡像)</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>グループの開始位置:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>(合計 xxxx 枚を nnn ページに印刷します。)</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>システムの印刷ダイアログを使用...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>nn</source>
        <translation>nn</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>ページサイズ:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>ラベルサイズ:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>レイアウト:</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>このラベルプロジェクトの製品を変更します。</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>製品を変更</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>調整可能なパラメーター</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>ラベルの長さ:</translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>横向きまたは縦向きを選択します。</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>類似製品</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>ICC カラーマネジメント</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>%1 プロファイルが無効です:
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC プロファイル (*.icc *.icm);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>この出力に ICC カラーマネジメントを使用</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>入力 ICC</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>入力 ICC プロファイルを選択 (任意)</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>出力 ICC</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>出力 CMYK ICC プロファイルを選択</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>黒点の補正</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>出力 ICC プロファイルを選択すると、これらの設定は PDF の OutputIntent、TIFF/PNG の書き出し、キャンバスのソフトプルーフ、プリンター言語のビットマップ書き出しでも使用されます。</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>特色 / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>この RIP パッケージに特色または Pantone 名の色を追加しますか?</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>特色名:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>特色の代替色</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>濃度 (%):</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>重要度</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>レポートを保存...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>検証レポートを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>検証レポートを書き込めませんでした。</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>UDI の GS1 DataMatrix には製品識別子 AI 01 が必要です。</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>UDI の GS1 DataMatrix には、製造識別子 (ロット AI 10、製造日 AI 11、有効期限 AI 17、シリアル AI 21) を少なくとも 1 つ含めてください。</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>物流用 SSCC では AI 00 を最初の GS1 アプリケーション識別子にする必要があります。</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>物流用 SSCC は、通常カートンやパレットのラベルに GS1-128 で印刷します。</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>食品のロット/期限の GS1 データには GTIN (AI 01) を含めてください。</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>日付のある食品ラベルには、トレーサビリティのためロット AI 10 も含めてください。</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>食品ラベルでは通常、賞味期限 AI 15 と有効期限 AI 17 のどちらか一方を使用し、両方は使用しません。</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>特色名が空です</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>オブジェクト %1 は %2 に名前のない特色を使用しています。</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>特色の代替色が無効です</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>オブジェクト %1 は %3 に特色 %2 を使用していますが、有効な代替色がありません。</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>特色の濃度が 0 です</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>オブジェクト %1 は %3 に特色 %2 を濃度 0% で使用しています。特色の分版には反映されません。</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>名前のない特色</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>オブジェクト %1 は %2 に特色を使用していますが、特色/Pantone 名が空です。</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>代替色のない特色</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>オブジェクト %1 は特色 %2 を使用していますが、有効な表示用の代替色がありません。</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>課題管理を開く(&amp;L)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>バグの報告 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>製品データベース全体を検索します。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>用紙サイズで絞り込み</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO サイズ</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>US サイズ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>カテゴリーで絞り込み</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>最近使用した製品から選択します。</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>ページサイズ:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>ラベルサイズ:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>レイアウト:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>製品の選択 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>Quillmark Vidavav へようこそ。さあ、始めましょう:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新規作成...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>新しい空のラベルプロジェクトを作成</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>既存のラベルプロジェクトを開く</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>最近使用したラベルプロジェクトを開く</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Quillmark Vidavav 製品テンプレートデザイナーの手順が完了しました。製品テンプレートを確定して保存するには、「保存」をクリックしてください。</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>設計を破棄する場合は「キャンセル」を、この製品テンプレートを見直したり編集を続けたりする場合は「戻る」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. 外径の半径:</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. 内径の半径:</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. カット幅:</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. カット高さ:</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. はみ出し幅:</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. マージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>テープの寸法</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>ラベル幅:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>ロール幅:</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>最小の高さ:</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>最大の高さ:</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>既定の高さ:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>マージン</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>左右のマージン:</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>上下のマージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. 幅:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. 高さ:</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. はみ出し幅:</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. マージン:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>このダイアログでは独自の製品テンプレートを作成できます。さあ、始めましょう:</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>製品をコピー/編集</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>既存の製品テンプレートをコピーして編集</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>新しい製品</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>新しい製品テンプレートを一から作成</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>レイアウトとは、単純な格子状に並べられるラベルやカードのまとまりです。  ほとんどの製品は、下の最初の例のようにレイアウトが 1 つだけで足ります。  2 つ目の例は、レイアウトが 2 つ必要な場合を示しています。</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>レイアウトが 1 つだけの製品。</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>レイアウトが 2 つ必要な製品。</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>注意: 3 つ以上のレイアウトが必要な場合は、製品テンプレートを手作業で編集する必要があります。</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>レイアウト 1 つ</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>レイアウト 2 つ</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <source>Brand:</source>
        <translation>ブランド:</translation>
    </message>
    <message>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(例: Avery、Acme など)</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>品番:</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>(例: 8163A)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(例: 「宛名ラベル」「名刺」など)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>横の個数 (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>縦の個数 (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>左端からの距離 (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>上端からの距離 (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>横のピッチ (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>縦のピッチ (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>テストシートを印刷</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>ページサイズ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>ロール幅:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>終了するには「キャンセル」を、別の製品から始めるには「戻る」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. 幅:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. 高さ:</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. 角の半径</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. 横のはみ出し幅:</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. 縦のはみ出し幅:</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. マージン (X):</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. マージン (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. 半径:</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. はみ出し幅:</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. マージン</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>長方形または正方形 (角丸も可)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>楕円形</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (名刺型 CD を含む)</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>連続テープ (長さ可変のロールラベル)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>横の個数 (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>縦の個数 (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>左端からの距離 (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>上端からの距離 (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>横のピッチ (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>縦のピッチ (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>テストシートを印刷</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>パイカ</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>浮動小数点数</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>ラベルごと</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>部数ごと</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>ページごと</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>変数を追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>選択した変数を編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>選択した変数を削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>出力先を &lt;プリンター&gt; にします。(既定値=&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>差し込みの入力を &lt;ソース&gt; にします (通常はファイル名)。標準入力にするには &quot;-&quot; を指定します。</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>出力ファイル名を &lt;ファイル名&gt; にします。標準出力にするには &quot;-&quot; を指定します。(既定値=&quot;output.pdf&quot;)</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>出力結果を TALV のファイル印刷スプールフォルダー &lt;フォルダー&gt; にコピーします。</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>シート数を &lt;n&gt; にします。(既定値=1)</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>部数を &lt;n&gt; にします。(既定値=1)</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>差し込みの部数を部単位で揃えます。</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>差し込みグループごとに新しいページから開始します。</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>開始位置を &lt;n&gt; にします。(既定値=1)</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>ラベルの輪郭を印刷します。</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>トンボを印刷します。</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>反転 (鏡像) で印刷します。</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>変数&gt;=&lt;値</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>ユーザー変数 &lt;変数&gt; を &lt;値&gt; に設定します</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>レンダリングせずに、自動化ジョブのレコードプレビューを JSON で出力します。</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>自動化プレビューを展開後のレコード &lt;n&gt; 件までに制限します。(既定値=10)</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>詳しいバージョン情報。</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>表示言語を指定します。対応: system、en、fr、it、es、de、ja、zh、zh_CN。</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>対応している表示言語を一覧表示して終了します。</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>開くラベルプロジェクトファイル (省略可)。</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>印刷するラベルプロジェクトファイル。</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>TALV Quillmark バッチフロントエンド</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>ユーザープラグインフォルダーのプラグインを読み込まずに起動します (プラグイン管理で引き続き無効化または削除できます)。</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>ユーザープラグインフォルダーのプラグインを読み込まずに実行します。</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>TALV 自動化ジョブの JSON ファイルをレンダリングします。</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>ラベルのデザインと印刷準備のためのプロフェッショナル向けアプリケーションです。</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV および Quillmark Vidavav の貢献者。</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>このプログラムはフリーソフトウェアです。フリーソフトウェア財団が公開する GNU 一般公衆利用許諾書のバージョン 3、または (任意で) それ以降のバージョンの条件の下で、再頒布および改変できます。</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>このプログラムは有用であることを願って頒布されますが、いかなる保証もありません。商品性や特定目的への適合性についての暗黙の保証もありません。詳しくは GNU 一般公衆利用許諾書をご覧ください。</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>自動化プラグイン</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Plugin:</source>
        <translation>プラグイン:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>ワークスペースのフォルダーを選択…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>ラベルサーバー</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>サーバーを開始</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>サーバーを停止</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>保留中のジョブ</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>ジョブをスキャン</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>選択したものを実行</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>(自動化プラグインが読み込まれていません)</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>ワークスペースのフォルダーを選択</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>先にワークスペースのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] ワークスペースを準備しました: %1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN: %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[ERROR] ワークスペースを準備できませんでした: %1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SCAN] %2 で保留中のジョブが %1 件見つかりました</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>実行するジョブを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    ジョブ %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FAIL]  ジョブ %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>完了 — 成功 %1 件、失敗 %2 件。</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>保留中のジョブは見つかりませんでした。</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>このアプリケーションの隣にもビルドフォルダーにも talv-label-server が見つかりませんでした。</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] %1 を開始しています</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] ワークスペース: %1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] 開始できませんでした: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] 停止しています</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>利用できる自動化プラグインがありません。</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] 前回の実行は %1 に %2 で自ら終了しました</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] 前回の実行は %1 に %2 で停止されました</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>プラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[ERROR] プラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] %1 で停止しました</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>ラベルサーバーを開始できませんでした: %1。
このコンピューターには、そのロックを保持しているプロセスはありません。%2 でこのワークスペースを使うラベルサーバーがもう動いていなければ (ワークスペースがそこからコピーまたは復元された場合)、ロックを引き継ぐことができます。

ロックを引き継いでサーバーを開始しますか?</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] ホスト %1 のワークスペースのロックを引き継いでいます</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>色 %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>明るいスカーレットレッド</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>明るいオレンジ</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>明るいバターイエロー</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>明るいカメレオングリーン</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>明るいスカイブルー</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>明るいプラム</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>明るいチョコレート</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>明るいアルミニウム 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>明るいアルミニウム 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>スカーレットレッド</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>バターイエロー</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>カメレオングリーン</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>チョコレート</translation>
    </message>
    <message>
        <source>Aluminum 1</source>
        <translation>アルミニウム 1</translation>
    </message>
    <message>
        <source>Aluminum 2</source>
        <translation>アルミニウム 2</translation>
    </message>
    <message>
        <source>Dark Scarlet Red</source>
        <translation>暗いスカーレットレッド</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>暗いオレンジ</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>暗いバターイエロー</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>暗いカメレオングリーン</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>暗いスカイブルー</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>暗いプラム</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>暗いチョコレート</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>暗いアルミニウム 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>暗いアルミニウム 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>ごく濃いグレー</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>より濃いグレー</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>濃いグレー</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中間のグレー</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>薄いグレー</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>より薄いグレー</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>ごく薄いグレー</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>標準色</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>最近使った色</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>カスタムカラー...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>特色 / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>置換フィールドを使用</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>カスタムカラー %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>特色 / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>特色名:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>特色の代替色</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>濃度 (%):</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>プラグイン「%1」(%2) は前回の読み込み時にデザイナーを終了させたため、無効にしました。プラグイン管理で再び有効にできます。</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>プラグイン「%1」(%2) は前回の読み込み時にデザイナーを終了させましたが、無効にできませんでした: %3
--no-user-plugins を付けてデザイナーを起動するか、プラグインのフォルダーを削除してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>「%1」という名前の変数は既に存在します。</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>差し込みフィールド</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
</context>
<context>
    <name>quorvel::File</name>
    <message>
        <source>Quillmark Vidavav files (*.talv);;All files (*)</source>
        <translation>Quillmark Vidavav ファイル (*.talv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>次のファイルを開けません: </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;。</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>「%1」を保存できません。</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>名前を付けてラベルを保存</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか?</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>プロジェクトを開く — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>プロジェクトを保存 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>名前を付けてプロジェクトを保存 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 は、このウィンドウで開いたか最後に保存した後に、ディスク上で変更されました。</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>このウィンドウの内容で置き換えますか?</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>自動化の受信</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>自動化の再試行</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>自動化の再印刷</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>印刷スプールの受信</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>RIP ホットフォルダー</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>パスがありません</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>書き込み不可</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>作成が必要</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>親フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>ホットフォルダー管理</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>書き込み可</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>選択したものを作成</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>不足分を作成</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>選択したものを開く</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>ワークスペースの既定値を使用</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>フォルダーを準備</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>フォルダーの状態</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>設定を保存しました。</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>フォルダーを準備し、設定を保存しました。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>ホットフォルダーを選択</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>ホットフォルダーの設定を確認してください: 空のパス %1 件、存在しないフォルダー %2 件、書き込めないフォルダー %3 件。</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>ホットフォルダーの設定は準備完了です: すべてのフォルダーが存在し、書き込み可能です。</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>ワークスペースのパスは必須です。</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>設定を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>%1 個のフォルダーを作成しました。作成できなかったフォルダー:
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>不足していた %1 個のフォルダーを作成しました。</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>先にフォルダーの行を選択してください。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>ホットフォルダーの設定 %1 を開けません (%2)。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>ホットフォルダーの設定 %1 は有効な JSON ではありません (%3 バイト目で %2)。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>ホットフォルダーの設定 %1 に JSON オブジェクトがありません。</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>置き換えていません。先に修復するか削除してください。</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>ファイルが修復されるまで、各フィールドには既定値が表示されます。</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>自動化の処理中</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>自動化の完了</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>自動化のエラー</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>自動化の保留</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>自動化の削除済み</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>印刷スプールの処理中</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>印刷スプールの完了</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>印刷スプールのエラー</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>印刷スプールの保留</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>印刷スプールの削除済み</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>ラベルサーバーがジョブを受け取るのは、ワークスペース内のこのフォルダーからだけです。このフォルダーはワークスペースに合わせて決まります。</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>シグナル SIG%1 (%2)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>シグナル %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>ワークスペース %1 は別のラベルサーバーが使用中です (%2、ホスト %4 の pid %3。ロックファイル %5 は %6前に書き込まれました)</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>ラベルサーバーが自ら停止しました (%1)。再び開始するまで、そのジョブは印刷されません。</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>ラベルサーバーを開始できませんでした: %1。このコンピューターには、そのロックを保持しているプロセスはありません。%2 でこのワークスペースを使うラベルサーバーがもう動いていなければ、自動化ダイアログの「サーバーを開始」でロックを引き継げます。</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>ラベルサーバーを開始できませんでした: %1。このワークスペースのジョブは、引き続きそのサーバーが印刷します。</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>ワークスペース %1 は別のラベルサーバーが使用中です (%2、ホスト %4 の pid %3。ロックファイル %5 がいつ書き込まれたかは不明です)</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>差し込み</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(変更あり)</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>プロジェクトを保存しますか?</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>閉じる前にプロジェクト「%1」の変更を保存しますか?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>保存しないと変更は失われます。</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>バーコードオブジェクトを作成</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直し: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>選択したオブジェクトのロックを解除</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>選択したオブジェクトをロック</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>オブジェクトの選択を解除</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規作成(&amp;N)...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>新しいラベルプロジェクトを作成</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>既存のラベルプロジェクトを開く</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>現在のラベルプロジェクトを保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>現在のラベルプロジェクトを別の名前で保存</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>復元用コピー(&amp;Y)...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>自動保存された復元用コピーを開く、または削除</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>SVG をインポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>SVG アートワークを埋め込み画像オブジェクトとしてインポート</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>PDF をインポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>PDF のページを高解像度の画像オブジェクトとしてインポート</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF をエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>現在のラベルをベクター PDF としてエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>SVG をエクスポート(&amp;S)...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>現在のラベルをベクター SVG としてエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>RIP パッケージをエクスポート(&amp;K)...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>現在のプロジェクトを RIP パッケージとしてエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>TIFF/PNG をエクスポート(&amp;T)...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>現在のラベルを高解像度のラスター画像としてエクスポート</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>分版プルーフをエクスポート(&amp;R)...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>RIP のプリフライト用に特色/Pantone の分版プルーフマスクをエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>白版プルーフをエクスポート(&amp;W)...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>RIP のプリフライト用に、生成された白インキと白下地の版をエクスポート</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>CMYK 版プルーフをエクスポート(&amp;M)...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>CMYK の版プルーフをグレースケールでエクスポート (設定されていれば ICC カラーマネジメントを使用)</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>EPL をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>現在のラベルをサーマルプリンター用の EPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>ZPL をエクスポート(&amp;Z)...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>現在のラベルを Zebra/サーマルプリンター用の ZPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>TSPL をエクスポート(&amp;L)...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>現在のラベルを TSC/互換サーマルプリンター用の TSPL2 ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>CPCL をエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>現在のラベルを Zebra モバイル/互換サーマルプリンター用の CPCL ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>SBPL をエクスポート(&amp;B)...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>現在のラベルを SATO/互換サーマルプリンター用の SATO SBPL ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>カット輪郭をエクスポート(&amp;U)...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>ラベルのカット輪郭を後加工機用に HPGL、G コード、SVG カットライン、JSON でエクスポート</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>macOS/CUPS バックエンドで印刷(&amp;B)...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>現在のラベルを PDF にレンダリングして macOS の印刷キューに送信</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>プロジェクトの編集モードを選択</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>プロジェクトのプロパティモードを選択</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>差し込み(&amp;M)</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>プロジェクトの差し込みモードを選択</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>変数(&amp;V)</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>プロジェクトの変数モードを選択</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>プロジェクトの印刷モードを選択</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>製品テンプレートデザイナー(&amp;D)...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>独自のテンプレートを作成</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>現在のウィンドウを閉じる</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>quorvel を終了</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>選択範囲を切り取り</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>選択範囲をコピー</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>クリップボードの内容を貼り付け</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;U)</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>選択したオブジェクトを複製</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>選択したオブジェクトを削除</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>すべてのオブジェクトを選択</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>選択をすべて解除</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>アプリケーションを設定</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>現在のウィンドウで「クイックアクセス」ツールバーの表示を切り替え</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>現在のウィンドウで「エディター」ツールバーの表示を切り替え</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>現在のウィンドウでグリッドの表示を切り替え</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>現在のウィンドウでマークアップ線の表示を切り替え</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>現在のウィンドウでユーザーガイドの表示を切り替え</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>プリプレスゾーン</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>キャンバスに塗り足し、マージン、セーフティゾーンを表示</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>プリプレスゾーンの設定...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>塗り足し、マージン、セーフティゾーンの距離を設定</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>ソフトプルーフプレビュー</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>設定した ICC 出力プロファイルで印刷時の色をプレビュー</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>ソフトプルーフの設定...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>キャンバスのソフトプルーフプレビューに使う ICC プロファイルを設定</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>グリッドにスナップ</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>オブジェクトの編集をグリッドにスナップ</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>ガイドにスナップ</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>オブジェクトの編集をユーザーガイドにスナップ</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>オブジェクトにスナップ</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>オブジェクトの編集を表示中のオブジェクトの端と中心にスナップ</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>オブジェクトツールパネル</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>オブジェクト一覧とオブジェクトのプロパティパネルの表示を切り替え</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>キャンバス集中モード</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>エディターの周辺部品を隠してラベルのキャンバスを最大化</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>表示倍率を上げる</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>表示倍率を下げる</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>等倍(&amp;1)</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>表示倍率を 100% に戻す</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>ウィンドウに合わせて表示倍率を設定</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>垂直ガイドを追加</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>キャンバス上のポインター位置に垂直ガイドを追加</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>水平ガイドを追加</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>キャンバス上のポインター位置に水平ガイドを追加</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>ガイドをクリア</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>現在のエディターからユーザーガイドをすべて削除</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>選択モード</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>オブジェクトを選択、移動、変更</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>テキストオブジェクトを作成</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>四角形オブジェクトを作成</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>線オブジェクトを作成</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>楕円/円オブジェクトを作成</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>画像オブジェクトを作成</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>選択範囲を 1 つ前面へ移動</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>選択範囲を 1 つ背面へ移動</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>選択範囲を最前面へ移動</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>選択範囲を最背面へ移動</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>選択範囲を非表示</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>選択したオブジェクトを非表示</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>選択範囲を表示</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>選択したオブジェクトを表示</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>グループを非表示</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>現在のグループのすべてのオブジェクトを非表示</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>グループを表示</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>現在のグループの非表示のオブジェクトをすべて表示</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>現在のグループに独自の表示名を付ける</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>グループ名をリセット</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>現在のグループの表示名を既定に戻す</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>選択外を非表示</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>選択されていない表示中のオブジェクトをすべて非表示</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>非表示のオブジェクトをすべて表示</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>選択外をロック</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>選択されていない編集可能なオブジェクトをすべてロック</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>すべてロック解除</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>ロックされたオブジェクトをすべてロック解除</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>選択範囲をグループ化</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>選択したオブジェクトを共通のグループに割り当て</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>選択範囲のグループを解除</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>選択したオブジェクトをグループから外す</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>グループを選択</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>現在の選択を同じグループのすべてのオブジェクトに広げる</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>選択したオブジェクトをロック/ロック解除</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>グループをロック</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>現在のグループのロックされていないオブジェクトをすべてロック</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>グループのロックを解除</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>現在のグループのロックされたオブジェクトをすべてロック解除</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>オブジェクトを反時計回りに 90 度回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>オブジェクトを時計回りに 90 度回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>オブジェクトを左右に反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>オブジェクトを上下に反転</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>オブジェクトを左端に揃える</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>オブジェクトを左右の中央に揃える</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>オブジェクトを右端に揃える</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>オブジェクトを上端に揃える</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>オブジェクトを上下の中央に揃える</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>オブジェクトを下端に揃える</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>左右に均等配置</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>オブジェクトの中心を水平方向に均等に配置</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>上下に均等配置</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>オブジェクトの中心を垂直方向に均等に配置</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>水平方向の間隔を揃える</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>選択したオブジェクトの水平方向の間隔を均等にする</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>垂直方向の間隔を揃える</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>選択したオブジェクトの垂直方向の間隔を均等にする</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>水平方向の中央に配置</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>オブジェクトをラベルの水平方向の中央に配置</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>垂直方向の中央に配置</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>オブジェクトをラベルの垂直方向の中央に配置</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>中央に配置</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>オブジェクトをラベルの中央に配置</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>プリンターのキャリブレーション(&amp;C)...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>プリンターのキャリブレーションツールを開く</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>分版プレビュー(&amp;S)...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>白インキと特色の分版をプレビュー</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>プリプレス検証(&amp;V)...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>現在のラベルに生産/プリプレス上の問題がないか確認</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>カラー/RIP 監査(&amp;O)...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>ICC、特色の分版、白インキ、RIP の準備状況を確認</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>インキ被覆率の監査(&amp;I)...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>CMYK の TAC、白版、特色/Pantone の被覆率を確認</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>バーコード検証(&amp;B)...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>バーコードデータ、GS1 の AI、チェックデジットを確認</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>バーコードアシスタント(&amp;A)...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>挿入前にプレビューして検証済みのバーコードを作成</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>自動化(&amp;U)...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>自動化プラグインを設定して実行</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>生産キューの監査(&amp;Q)...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>ラベルサーバー、ホットフォルダー、印刷スプールの生産キューを監査</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>メディア在庫(&amp;Y)...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>メディア、ロール、在庫移動、再発注の通知を管理</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>EC 連携(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>EC の注文キュー、SKU の振り分け、校正/生産への引き渡しを管理</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>校正承認(&amp;P)...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>校了 (BAT) 校正のキュー、ファイル、承認と却下を管理</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>ユーザー &amp;&amp; ロール(&amp;R)...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>ローカルの生産オペレーター、ロール、権限、監査用の識別情報を管理</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>ホットフォルダー管理(&amp;H)...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>ラベルサーバー、印刷スプール、RIP のホットフォルダーを設定</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>生産ジョブチケット(&amp;J)...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>オペレーターへの引き渡し、ホットフォルダー、サポート用に小ロットの生産チケットを準備</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>バージョンスナップショット(&amp;T)...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>現在のラベルプロジェクトのトレーサビリティ用スナップショットを作成</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>テンプレート &amp;&amp; アセットライブラリ(&amp;L)...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>生産用テンプレートと再利用できるアセットを閲覧</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>小ロット印刷アシスタント(&amp;N)...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>データ、白インキ、RIP の出力先を指定して、カラーラベルの小ロット印刷を準備</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>プラグイン管理(&amp;M)...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>アプリケーションのプラグインを管理</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>ユーザーマニュアル(&amp;U)...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>Quillmark Vidavav のマニュアルを開く</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>バグを報告(&amp;R)...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>開発者にバグを報告</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Quorvel について</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>回転/反転(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>整列(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>均等配置(&amp;T)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央に配置</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>重ね順(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>オブジェクト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>クイックアクセスツールバー</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>エディター(&amp;E)</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>自動保存された復元用コピー</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>復元用コピーがあります</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>自動保存された復元用コピーが %1 件あります。</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>復元マネージャーを開いて、確認、開く、削除のいずれかを行ってください。</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>復元マネージャーを開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC プロファイル (*.icc *.icm);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>テンプレートデザイナー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>ガイドを追加</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>ガイドをクリア</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>プリプレスゾーンの設定</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>塗り足し</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>マージン</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>セーフティゾーン</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>ソフトプルーフの設定</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>ソフトプルーフプレビューを有効にする</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>入力 ICC プロファイルを選択</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>出力 ICC プロファイルを選択</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>黒点の補正</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>入力 ICC</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>出力 ICC</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>ソフトプルーフ ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>%1 プロファイルが無効です:
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>テキストを作成</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>四角形を作成</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>線を作成</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>楕円を作成</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>画像を作成</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>バーコードを作成</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>プラグイン管理</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>オブジェクトツールを隠す</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>オブジェクトを絞り込み</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>オブジェクトの種類、ID、ジオメトリ、白モード、役割、濃度、太らせ、細らせで検索</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>オブジェクトの絞り込みをクリア</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>表示中のオブジェクトを選択</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>表示中のオブジェクトの選択を解除</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>表示中のオブジェクトの選択を反転</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>白のみ</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>白インキに寄与するか、生成された白下地を抜くオブジェクトを表示</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>非表示のみ</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>非表示のオブジェクトのみ表示</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W 白 / X 白下地から除外</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>現在のラベルのオブジェクト</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <source> [locked]</source>
        <translation> [ロック]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [非表示]</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK オフ</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>特色の白</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>白下地</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>白インキなし</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>白の分版に寄与</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>生成された白下地を抜く</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>%1
Visibility: %2
Lock: %3
Group: %4
Group color: %5
White: %6, %7% density, spread %8, choke %9 %10
White role: %11</source>
        <translation>%1
表示: %2
ロック: %3
グループ: %4
グループの色: %5
白: %6、濃度 %7%、太らせ %8、細らせ %9 %10
白の役割: %11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>ラベルが開かれていません</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>オブジェクトを編集するにはラベルを開くか作成してください</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>どのグループにも属していないオブジェクト</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>このグループのオブジェクト: %1 個</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>表示名: %1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>グループの色: %1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>ダブルクリックで展開</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>ダブルクリックで折りたたむ</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>このラベルにはオブジェクトがありません</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>オブジェクトを作成するとここに表示されます</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>現在の絞り込みに一致するオブジェクトはありません</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>一致するオブジェクトを表示するには、絞り込みをクリアするか変更してください</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>有効な絞り込みはありません</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>選択できる表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>表示中のオブジェクトはすべて選択済みです</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>選択されている表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>反転できる表示中のオブジェクトはありません</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>表示 %1 / オブジェクト %2 / 選択 %3 / 白 %4</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / 表示中のグループ %1</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / 非表示 %1</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / 除外 %1</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / 白の絞り込みに白下地の除外を含む</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / 非表示の絞り込みが有効</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / 絞り込みに一致なし</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / 選択中の非表示 %1</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / 絞り込み中は重ね順を変更できません</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / グループ表示中は重ね順を変更できません</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>オブジェクトツールを表示</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>グループの表示名:</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>オブジェクトの重ね順を変更</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>アレルゲン</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>含有: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>微量混入の可能性: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI 製品識別子</translation>
    </message>
    <message>
        <source>(01) ${GTIN}</source>
        <translation>(01) ${GTIN}</translation>
    </message>
    <message>
        <source>(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>GS1 目視文字</translation>
    </message>
    <message>
        <source>(00) ${SSCC}</source>
        <translation>(00) ${SSCC}</translation>
    </message>
    <message>
        <source>(10) ${LOT}</source>
        <translation>(10) ${LOT}</translation>
    </message>
    <message>
        <source>(37) ${COUNT}  (15) ${BEST_BEFORE}</source>
        <translation>(37) ${COUNT}  (15) ${BEST_BEFORE}</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>${ZONE}</source>
        <translation>${ZONE}</translation>
    </message>
    <message>
        <source>${PRODUCT_NAME}</source>
        <translation>${PRODUCT_NAME}</translation>
    </message>
    <message>
        <source>Ingredients: ${INGREDIENTS}</source>
        <translation>原材料: ${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>アレルゲン: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>ロット ${LOT}  期限 ${EXPIRY}</translation>
    </message>
    <message>
        <source>${BRAND}</source>
        <translation>${BRAND}</translation>
    </message>
    <message>
        <source>${NET_WEIGHT}</source>
        <translation>${NET_WEIGHT}</translation>
    </message>
    <message>
        <source>SHIP TO: ${RECIPIENT}</source>
        <translation>お届け先: ${RECIPIENT}</translation>
    </message>
    <message>
        <source>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</source>
        <translation>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</translation>
    </message>
    <message>
        <source>Route: ${ROUTE}</source>
        <translation>ルート: ${ROUTE}</translation>
    </message>
    <message>
        <source>${DEVICE_NAME}</source>
        <translation>${DEVICE_NAME}</translation>
    </message>
    <message>
        <source>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <source>CMYK artwork
White underprint area</source>
        <translation>CMYK アートワーク
白下地の範囲</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>JSON をコピー</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>JSON を保存...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>履歴に保存</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>比較...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>履歴ブラウザー...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>履歴フォルダーを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>文書のパス</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>文書の変更</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>文書の SHA-256</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>テンプレートのパーツ</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>ラベル幅 mm</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>ラベル高さ mm</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>ページあたりのラベル数</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>オブジェクトの総数</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>表示中のオブジェクト</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>非表示のオブジェクト</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>ロックされたオブジェクト</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>白のオブジェクト</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>選択したものを比較</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>コピーを復元...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>ラベルを作成</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>有効なページサイズのテンプレート項目を選択してください。</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>アセットを挿入</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>アセットパックからアセット項目を選択してください。</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>現在選択している文書のオブジェクトを、ローカルの再利用オブジェクトとして保存します。</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>詳細をコピー</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>表示中のライブラリの詳細をコピーします。</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>CSV ヘッダーをコピー</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>選択したテンプレートの変数名を CSV のヘッダー行としてコピーします。</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>サンプル CSV をコピー</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>選択したテンプレートの 2 行のサンプル CSV をコピーします。</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>サンプル CSV を保存...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>選択したテンプレートの 2 行のサンプル CSV を保存します。</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>構造化された TALV ライブラリの選択パッケージをコピーします。</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>アセットのパスをコピー</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>選択したローカル再利用オブジェクトのファイルパスをコピーします。</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>アセットの場所を表示</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>選択したローカル再利用オブジェクトのファイルをシステムのファイルマネージャーで表示します。</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>アセットをインポート...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>再利用オブジェクトの .labelasset ファイルをローカルライブラリにインポートします。</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>アセットをエクスポート...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>選択したローカル再利用オブジェクトを共有用の .labelasset ファイルにエクスポートします。</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>アセットを複製</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>選択したローカル再利用オブジェクトを新しいバリエーションとして複製します。</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>アセットを更新</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>選択したローカル再利用オブジェクトを現在の文書の選択範囲で置き換えます。</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>ローカルアセットの名前を変更</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>選択したローカル再利用オブジェクトの名前を変更します。</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>ローカルアセットを削除</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>選択したローカル再利用オブジェクトをディスクから削除します。</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>ライブラリを更新</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>ローカル再利用オブジェクトをディスクから再読み込みします。</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>ライブラリを検証</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>生産で使う前にローカル再利用オブジェクトのファイルを検証します。</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>検証レポートをコピー</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>ローカル再利用オブジェクトの検証レポートをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>検証レポートを保存...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>ローカル再利用オブジェクトの検証レポートをテキストファイルとして保存します。</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>ローカルフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>ローカル再利用オブジェクトのフォルダーを開きます。</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>プラグインフォルダーを開く</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>汎用 HPGL プロッター</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Summa HPGL 互換</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>汎用 CNC / レーザー G コード</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>ファイル拡張子から自動判別</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL / PLT プロッター</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G コード CNC / レーザー</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>SVG カットライン</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>カット JSON</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>ラベルフレーム / シートのレイアウト</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>表示中のオブジェクトの外接矩形</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>カットオフセット:</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>刃幅の補正:</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>簡略化:</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>HPGL の単位/mm:</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>G コードの送り速度:</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>G コードの安全 Z:</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>G コードのカット Z:</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>トンボのサイズ:</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>トンボのマージン:</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>解像度 (DPI):</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>プリンターの解像度 (DPI):</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>プルーフ画像の形式:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 をエクスポートしました</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>PDF のエクスポート</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF をエクスポート</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>PDF %1 をエクスポートしました</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>PDF ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>PDF エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>SVG のエクスポート</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>SVG をエクスポート</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG ファイル (*.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>SVG %1 をエクスポートしました</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>SVG ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>SVG エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>TIFF/PNG のエクスポート</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>TIFF/PNG をエクスポート</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF 画像 (*.tiff *.tif);;PNG 画像 (*.png);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>TIFF エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>EPL のエクスポート</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>EPL をエクスポート</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL ファイル (*.epl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>EPL エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>ZPL のエクスポート</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>ZPL をエクスポート</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL ファイル (*.zpl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>ZPL エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>TSPL のエクスポート</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>TSPL をエクスポート</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL ファイル (*.tspl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>印字濃度:</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>ギャップ (mm):</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>TSPL エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>CPCL のエクスポート</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>CPCL をエクスポート</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL ファイル (*.cpcl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>トーン:</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>CPCL エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>SATO SBPL のエクスポート</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>SBPL をエクスポート</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL ファイル (*.sbpl *.prn);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>濃さ:</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>SBPL エクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>分版のエクスポート</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>分版プルーフをエクスポート</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>分版プルーフを %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>分版プルーフのエクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>白版のエクスポート</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>白版プルーフをエクスポート</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG 画像 (*.png);;TIFF 画像 (*.tiff *.tif);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>白版プルーフ %1 をエクスポートしました</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>白版プルーフのエクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>CMYK 版のエクスポート</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>CMYK 版プルーフをエクスポート</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>CMYK 版プルーフを %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>CMYK 版プルーフのエクスポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>SVG をインポート</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG ファイル (*.svg *.svgz);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>SVG インポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>SVG ファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>PDF をインポート</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>PDF インポートプラグインを利用できません。</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>PDF ファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>プリプレス検証</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>プリプレス検証を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>プリプレス検証プラグインを利用できません。</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>プリプレス上の問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>プリプレス検証レポートをコピーしました。</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>プリプレス検証レポートを保存しました。</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>カラー/RIP 監査</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>カラー/RIP 監査を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>カラー/RIP 監査プラグインを利用できません。</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>カラー/RIP の問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>カラー/RIP 監査レポートをコピーしました。</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>カラー/RIP 監査レポートを保存しました。</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>インキ被覆率の監査</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>インキ被覆率の監査を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>インキ被覆率の監査プラグインを利用できません。</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>インキ被覆率の問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>インキ被覆率の監査レポートをコピーしました。</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>インキ被覆率の監査レポートを保存しました。</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>バーコード検証</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>バーコード検証を実行する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>バーコード検証プラグインを利用できません。</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>バーコードの問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>バーコード検証レポートをコピーしました。</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>バーコード検証レポートを保存しました。</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>生産キューに登録する前に、承認済みの校了 (BAT) 校正が必要です。</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>校了校正ファイルの形式が無効です。</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>生産チケットを保存</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>生産チケットを保存しました</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>生産チケットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>生産準備状況を保存</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>生産準備状況を保存しました</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>生産準備状況を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>生産プリフライトを保存</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>生産プリフライトを保存しました</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>生産プリフライトを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>バージョンスナップショットを保存</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>バージョンスナップショットを保存しました</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>バージョンスナップショットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>TALV RIP ホットフォルダー / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>RIP パッケージのエクスポート</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>純正プリンタードライバー</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>PDF/TIFF で引き渡し</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>キューのみ</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>送信済みにする</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>却下</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>期限切れにする</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>却下済み</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>バーコードデータを入力してください。</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>このバーコードスタイルはローカルのレンダラーでは利用できません。</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>このバーコードの種類には無効なデータです。</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>無効: %1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>有効 (警告あり): %1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>有効 - 目視文字: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>機械読み取り値: %1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>有効です。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>バーコードを手動で設定します。</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>医療用 UDI - GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>GTIN、有効期限、ロット、シリアルを含む UDI のサンプルです。データは挿入前に GS1 の規則で検証されます。</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>物流用 SSCC - GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>倉庫や出荷ラベル用の、パレット/カートンの物流 SSCC のサンプルです。</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>食品のロット/期限 - GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>GTIN、賞味期限、ロット番号を含む食品トレーサビリティのサンプルです。</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>製品トレーサビリティ QR</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>製品のトレーサビリティや顧客向けリンク用の汎用 QR コードです。</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>バーコードアシスタント</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>業務プリセット</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>シンボル体系</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>目視文字を表示</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>対応している場合はチェックデジットを有効にする</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>クワイエットゾーンを確保</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>バーコードを挿入する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>バーコードを挿入しました</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>テンプレート &amp; アセットライブラリ</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>アセットを挿入する前に、ラベル文書を開くか作成してください。</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>先にアセット項目を選択してください。</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>選択した再利用オブジェクトのアセットが空か無効です。</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>再利用オブジェクトを挿入</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>ライブラリのアセットを挿入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>カタログを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>カタログが有効な JSON ではありません:
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>テンプレートパック</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>テンプレートパック</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>アセットパック</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>アセットパック</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>アセット</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>ローカル再利用オブジェクト</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>再利用オブジェクト</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>再利用オブジェクトライブラリの検証</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>再利用オブジェクトライブラリを検証しました</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>再利用オブジェクトの検証レポートをコピーしました</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>検証レポートを保存</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>検証レポートを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>再利用オブジェクトの検証レポートを保存しました</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>再利用オブジェクトを保存する前に、文書内のオブジェクトを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>再利用オブジェクトライブラリのフォルダーを特定できませんでした。</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>再利用オブジェクトライブラリのフォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>再利用オブジェクト %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>再利用オブジェクトを保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>再利用オブジェクトを保存しました</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>再利用オブジェクトのパスをコピーしました</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>再利用オブジェクトの場所を表示しました</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>再利用オブジェクトをインポート</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>再利用オブジェクトのアセット (*.labelasset);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>選択したファイルは有効な再利用オブジェクトのアセットではありません。</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットをインポートできませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>再利用オブジェクトをインポートしました</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>再利用オブジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>再利用オブジェクトのアセット (*.labelasset);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>再利用オブジェクトをエクスポートしました</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>既存のファイルを置き換えますか?
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>既存のファイルを置き換えられませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>再利用オブジェクトのアセットをエクスポートできませんでした:
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>再利用オブジェクトを複製</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>再利用オブジェクトを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>再利用オブジェクトの複製を作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>再利用オブジェクトを複製しました</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>再利用オブジェクトを更新</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>再利用オブジェクトを更新する前に、文書のオブジェクトを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>再利用オブジェクトに保存されている内容を、現在の文書の選択範囲で置き換えますか?
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>選択したファイルは再利用オブジェクトのアセットではありません。</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>再利用オブジェクトを更新できませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>再利用オブジェクトを更新しました</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>ローカル再利用オブジェクトの名前を変更</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>再利用オブジェクトのメタデータは更新しましたが、ファイル名を変更できませんでした。</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>再利用オブジェクトの名前を変更しました</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>ローカル再利用オブジェクトを削除</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>この再利用オブジェクトを削除しますか?
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>再利用オブジェクトを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>再利用オブジェクトを削除しました</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>再利用オブジェクトライブラリを更新しました</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>先に変数のあるテンプレートを選択してください。</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>先にサンプルデータのあるテンプレートを選択してください。</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>サンプル CSV を保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>選択した CSV ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>先にテンプレートかアセットを選択してください。</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>今すぐ保存</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>保存済みファイルのみアーカイブ</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショット</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>スナップショットファイルを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>プロジェクトのスナップショット: オブジェクト %1 個、特色 %2 色、変更: %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>プロジェクトのバージョンスナップショットをコピーしました</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショットを保存</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>プロジェクトのバージョンスナップショットを保存しました</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>現在のラベルには保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>アーカイブする文書のコピーに最新の編集が含まれるよう、履歴に追加する前に保存してください。</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>文書はまだ変更されたままです。履歴項目は作成されませんでした。</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>プロジェクトのバージョン履歴フォルダーを特定できませんでした。</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>プロジェクトのバージョン履歴フォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>現在の文書ファイルを履歴にコピーできませんでした。</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>復元できる履歴項目を作成する前に、ラベル文書を保存してください。</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>プロジェクトのバージョンスナップショットを履歴に保存しました</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>プロジェクトのバージョンスナップショットを比較</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>スナップショットファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>先にラベルプロジェクトを開くか作成してください。</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>レポート形式: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>レポートスキーマ: 1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>生成日時: %1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>アプリケーションのバージョン: %1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>カタログのパス: %1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>再利用オブジェクトライブラリ: %1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>ファイル %1 件を確認、有効 %2 件、問題 %3 件。</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>プロジェクトのバージョンスナップショットの比較</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>基準: %1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>現在のスナップショット: %1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- 追加されたオブジェクト: %1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- 削除されたオブジェクト: %1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- 変更されたオブジェクト: %1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>追跡対象の差分は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>プロジェクトのスナップショットの比較</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>プロジェクトのスナップショットの比較結果をコピーしました</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>プロジェクトのスナップショット履歴</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>履歴フォルダー: %1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>復元可能</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>メタデータのみ</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>履歴フォルダー: %1
スナップショット %2 件</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>先にスナップショットを選択してください。</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>選択したスナップショットを読み込めませんでした。</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>このスナップショットには復元できる文書のコピーがありません。</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>プロジェクトのスナップショットから文書のコピーを復元</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>ラベル文書 (*.quorvel *.xml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>プロジェクトのスナップショットから文書のコピーを復元しました</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>アーカイブされた文書のコピーを復元できませんでした。</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>プロジェクトのスナップショットのパスをコピーしました</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>小ロット</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>最大 %1 枚</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>プリンター: %1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>テンプレート、アセット、業種、機能を検索...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>業種</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | ラベルを作成: %3 | アセットを挿入: %4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>先にページサイズのあるテンプレート項目を選択してください。</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>プラグインフォルダーにテンプレート &amp; アセットライブラリのカタログが見つかりませんでした。</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>EC 連携</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>ワークスペースを準備</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>EC フォルダーを開く</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>手動で注文を作成</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>注文 JSON をインポート</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>SKU 対応付けを追加</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>SKU 対応付けを適用</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>校正へ回す</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>生産へ回す</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>注文 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>EC の注文ファイルが %1 件あります。確認または振り分けを行う注文を選択してください。</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>検証エラー:</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>EC ワークスペースを選択</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>EC ワークスペースの準備ができました。</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>EC ワークスペースを準備できませんでした。</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>EC の注文を手動で作成</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>テンプレート ID</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>生産前に校正が必要</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>変数 JSON</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>注文に検証エラーがあります:
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>注文を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>EC の注文 JSON をインポート</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON ファイル (*.json *.order.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>注文をインポートできませんでした。</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>既定の振り分け先</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>既定の変数 JSON</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>SKU とテンプレート ID は必須です。</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>SKU 対応付けを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>先に注文を選択してください。</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>%1 の SKU 対応付けが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>対応付け済みの注文を書き込めませんでした。</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>SKU 対応付けを適用しました。</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>対象のファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>選択した注文を振り分けできませんでした。</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>EC の診断情報をコピーしました。</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>対応付け済み</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>校正が必要</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>生産準備完了</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>SQLite と同期する前に在庫フォルダーを準備できませんでした。</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>在庫の SQLite データベースを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>ロールの在庫が発注点を下回っています。</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>メディア在庫</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>在庫フォルダーを開く</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>メディアを追加</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>ロールを追加</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>消費の在庫移動を作成</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>選択した移動を適用</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>SQLite と同期</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>メディア ID</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>幅 mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>ロール ID</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>残り mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>初期 mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>しきい値 mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>ラベル mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>消費 mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>メディアプロファイル</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>ロール在庫</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>在庫移動</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>再発注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>メディア %1 件 / ロール %2 本 / 在庫移動ファイル %3 件 / 通知 %4 件 / 在庫僅少のロール %5 本。</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>在庫ワークスペースを選択</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>在庫ワークスペースの準備ができました。</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>在庫ワークスペースを準備できませんでした。</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>メディアプロファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>初期の長さ</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>ロール在庫ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>ラベルの長さ</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>ギャップ</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>段取りロス</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>キャリブレーションのロス</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>移動前の残り</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>在庫移動を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>移動を適用</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>先に受信済みの在庫移動を選択してください。</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>選択した移動ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>適用できるのは受信キューの移動だけです。</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>選択した移動にロール ID がありません。</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>この移動のロール在庫ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>ロール在庫ファイルを更新できませんでした。</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>在庫は更新しましたが、移動を正しくアーカイブできませんでした。</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>在庫移動を適用しました。</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>在庫データベースの同期に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>在庫の SQLite データベースを同期しました。</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>在庫データベースを同期しました:
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>在庫の診断情報をコピーしました。</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>ユーザー &amp; ロール</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>権限が必要です</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>アクティブなオペレーター「%1」には %2 を使用する権限がありません。
必要な権限: %3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>ユーザーを追加</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>ユーザーを編集</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>ロールから権限を再設定</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>ユーザー名は必須です。</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>ユーザーストア %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>アクティブなオペレーターに設定</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>プロファイルをインポート...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>プロファイルをエクスポート...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>フォルダーを開く...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>監査ログをコピー</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>監査ログ</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>オペレーター、操作、詳細で監査ログを絞り込み</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>監査ログを更新</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>絞り込んだ監査ログを保存...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>アクティブなオペレーター: %1 | 有効なユーザー: %2 | ローカルストア: %3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>先にユーザーを選択してください。</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>この名前のユーザーは既に存在します。</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>ユーザー「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>無効なユーザーはアクティブなオペレーターにできません。</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>ユーザープロファイルをインポート</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>選択したファイルは有効な JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>ローカルのユーザープロファイルを置き換えられませんでした。</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>ユーザープロファイルをインポートしました。置き換える前にローカルのバックアップを作成しました。</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>ユーザープロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>選択したプロファイルファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>ユーザー &amp; ロールのプロファイルをエクスポートしました。</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>ユーザー &amp; ロールの絞り込んだ監査ログをコピーしました。</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>絞り込んだ監査ログを保存</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>監査ログファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>ユーザー &amp; ロールの絞り込んだ監査ログを保存しました。</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>選択したファイルにはユーザーが含まれていません。</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>選択したファイルには有効なユーザープロファイルが含まれていません。</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>入力 ICC プロファイルが見つかりませんでした:
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>出力 ICC プロファイルが見つかりませんでした:
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>入力 ICC プロファイルが無効です: %1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>プリンターのメディアプロファイルの ICC プロファイルを使用しますか?</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>プリンターのメディアプロファイル用プラグインを利用できません。</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>プリンターの機種:</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>このプリンターには ICC パスを持つメディアプロファイルがありません。</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>メディアの ICC プロファイル:</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>プリンターのキャリブレーション</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>プリンターのキャリブレーションプラグインを利用できません。</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>プリンターのキャリブレーションプラグインが対応するプリンターの機種を提供していません。</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>プロジェクトとして開く復元用コピーを選択してください。</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>自動保存された復元用コピーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>生成日時: %1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>レポートのメタデータ:</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>問題:</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>OKI メディアプロファイル</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>素材: %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>種類: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>ソース: %1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1 (外部)</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>カスタムメディア</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>外部の OKI メディアプロファイルは読み込まれていません。フォルダー: %1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>%2 から外部プロファイルを %1 件読み込みました</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>OKI メディアプロファイルのフォルダーを準備できませんでした。</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>同梱の OKI メディアプロファイルの例が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>例は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>OKI メディアプロファイルの例をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>例をコピーしました:
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>選択したレコード %1: %2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>選択範囲の最後のレコード %1: %2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>JSON の解析エラー: %1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON データはオブジェクト、配列、または records 配列を持つオブジェクトである必要があります。</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Excel データソースプラグインを利用できません。</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>ヘッダー: %1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>フィールド: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>列: %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>推定ラベル数: %1 / 5000。小ロットの目標内です。</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>生産ジョブチケット</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Quillmark Vidavav 生産パッケージ</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>パッケージ ID: %1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>チケットのジョブ ID: %1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>作成日時 (UTC): %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>文書: %1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>出力先プリンター: %1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>メディア: %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>振り分け先: %1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>予定日時 (UTC): %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>推定ラベル数: %1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>準備状況: %1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>含まれるファイル:</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>整合性:</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json にはパッケージ内のファイルのサイズと SHA-256 ハッシュが含まれます。</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json と manifest.json には構造化されたプリフライトのチェックが含まれます。</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json にはオペレーターとサポート向けの単独の生産チェックが含まれます。</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json にはトレーサビリティのためアプリ/文書/データの識別情報が記録されます。</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>オペレーターの作業手順:</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. 印刷前に readiness.txt を確認します。</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. 印刷またはキューに登録する前に preflight.json を確認します。</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. production-ticket.json を生産の引き渡し/ジョブのソースとして使用します。</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. トレーサビリティのため version-snapshot.json をジョブのアーカイブと一緒に保管します。</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. 印刷を再現するには、label-document.* と data-source.* (ある場合) を使用します。</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>生産パッケージのフォルダーを選択</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>生産パッケージのフォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>生産パッケージを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>パッケージのプリフライトを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>生産パッケージにデータのサンプルを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>データソースを生産パッケージにコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>ラベル文書を生産パッケージにコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>生産パッケージにバージョンスナップショットを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>パッケージの README を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>パッケージのファイルを検証できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>パッケージのファイルのハッシュを計算できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>パッケージのマニフェストを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>生産パッケージを保存しました</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>生産パッケージを保存しました:
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>外部 JSON から OKI のシート用メディアプロファイルを読み込みました。</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>OKI のシート用汎用メディアプリセットです。生産には、OKI 純正のメディア定義か、キャリブレーション済みの自社プロファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>自動化の受信フォルダーを準備できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>ファイルをキューに登録できませんでした:
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>生産チケットをキューに登録しました</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>生産チケットをキューに登録しました:
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>レンダリングジョブをキューに登録する前にラベルを保存する必要があります。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>ラベルが保存されていないか変更されたままのため、レンダリングジョブはキューに登録されませんでした。</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>レンダリングジョブはキューに登録されませんでした:
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>レンダリングジョブをキューに登録しました</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>レンダリングジョブをキューに登録しました:
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>レンダリングジョブをキューに登録する前に、ラベル文書を保存してください。</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>選択したデータファイルにデータレコードが見つかりません。</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>推定の印刷数量が小ロットの目標 5000 枚を超えています。</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>メディア/プロファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>ラベル幅 %1 mm が、選択したプリンターの最大幅 %2 mm を超えています。</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>ラベル幅 %1 mm が、選択したメディアの幅 %2 mm を超えています。</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>文書は白インキのオブジェクトを使用していますが、選択したプリンタープロファイルには白チャンネルがありません。</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>OKI の CMYK 枚葉プリンターが汎用のメディアプリセットを使用しています。生産用のキャリブレーションには外部の OKI メディア JSON プロファイルを使用してください。</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>外部の OKI メディアプロファイルに出力 ICC のパスがありません。色の出力はドライバー/既定のプロファイルに依存します。</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>オペレーター/作業端末が指定されていません。</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Quillmark Vidavav 生産準備状況</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI のシート用メディアプロファイル: %1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>外部 JSON</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>汎用プリセット</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI のシート用 ICC: %1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>ラベル幅: %1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>校了の承認: %1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>校了ファイル: %1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>数量: %1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>選択したレコード: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>登録可能</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック中</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>妨げとなる問題:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>警告:</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>5000 枚未満のパーソナライズされたカラー小ロット印刷向けに、持ち運べる生産チケットを準備します。</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> 枚</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>出力先プリンター</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>振り分け先</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>カスタムメディア/プロファイル (例: 光沢 PP 76x51、ダイカットロール)</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>例をコピー</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>OKI メディアプロファイル</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 などの枚葉プリンターの給紙元。</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 などの枚葉プリンターの用紙形式。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>給紙</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>プリンタープロファイルが読み込まれていません。</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>プリンタープロファイル</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>オペレーターまたは作業端末</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>承認済みの校了を必須にする</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>ツール &gt; 校正承認 で承認された校正の JSON</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>校正承認</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>承認済みの校了校正を選択</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>校正承認 JSON (*.proof.json *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>この印刷に使う CSV / Excel / JSON のデータファイル</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>生産データを選択</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>データファイル (*.csv *.xlsx *.json);;CSV ファイル (*.csv);;Excel ファイル (*.xlsx);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>可変データのファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>データの状態</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>CSV のヘッダーと最初のレコードのプレビュー</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>データのサンプル</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>推定ラベル数: 500 / 5000。小ロットの目標内です。</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>印刷数の見積もり</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>生産キューに登録できます。</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>準備状況</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>オペレーターのメモ: 校正の要否、基材のロット、キャリブレーション、納品、再印刷の理由...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>データのサンプルをコピー</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>データのサンプルをコピーしました</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>準備状況をコピー</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>生産準備状況をコピーしました</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>準備状況を保存...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>プリフライトをコピー</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>生産プリフライトをコピーしました</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>プリフライトを保存...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>バージョンスナップショットをコピー</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>バージョンスナップショットをコピーしました</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>バージョンスナップショットを保存...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>パッケージを保存...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>チケットをキューに登録</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>レンダリングジョブをキューに登録</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>分版プレビュー...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>ホットフォルダー管理...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>データファイルが見つかりません。パスはそのままジョブに保存されます。</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV は見つかりましたが、ヘッダー行の後にデータレコードが見つかりません。</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>CSV のレコードを %n 件検出しました。列 %1 個、区切り文字: %2。「レンダリングジョブをキューに登録」には選択した範囲だけが含まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON は見つかりましたが、オブジェクトのレコードが見つかりません。</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>JSON のレコードを %n 件検出しました。フィールド %1 個。「レンダリングジョブをキューに登録」には選択した範囲だけが含まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel は見つかりましたが、ヘッダー行の後にデータレコードが見つかりません。</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>Excel のレコードを %n 件検出しました。列 %1 個。「レンダリングジョブをキューに登録」には選択した範囲だけが含まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>CSV/JSON/Excel 以外のデータファイルが選択されています。自動化パイプラインにはパスで渡されます。</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>ファイルのパス: %1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>カスタムプリンター。構造化されたプリンタープロファイルは読み込まれていません。</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>カラー: %1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>白: %1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>プリンターの幅: %1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>メディア: %1、%2 mm、%3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>給紙: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>「レンダリングジョブをキューに登録」の前に確認が必要: %1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>警告付きで登録可能: %1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>生産チケットを準備する前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>校正承認</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>小ロット印刷アシスタント</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>校正フォルダーを開く</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>校正を作成</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>校正 JSON をインポート</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>セキュアリンクを生成</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>校正 ID</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>注文</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>校正ファイルが %1 件あります。確認、送信、承認、却下する校正を選択してください。</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>校正ワークスペースを選択</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>校正ワークスペースの準備ができました。</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>校正ワークスペースを準備できませんでした。</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>先に校正を選択してください。</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>校正のファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>校正の診断情報をコピーしました。</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>校正に検証エラーがあります:
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>校正ポータルのページを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>承認リンクのメタデータで校正を更新できませんでした。</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>校正の承認リンクをコピーしました。</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>校正のファイルを選択</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>校正のファイル (*.pdf *.png *.jpg *.jpeg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>顧客のメールアドレス</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>ファイル (PDF/PNG)</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>オペレーターのコメント</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>校正を書き込めませんでした。</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON ファイル (*.json *.proof.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>校正をインポートできませんでした。</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>校正を更新できませんでした。</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>5000 枚未満のパーソナライズされたカラー小ロット印刷を準備します: テンプレートを選び、データを添付し、白インキ/RIP の準備状況を確認してから生産に送ります。</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>印刷数量</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>パーソナライズ用データの CSV または Excel ファイル</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>白インキなし</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>アートワーク全体の下に白</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>オブジェクトの設定に従って白</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>特色の白 / Pantone 式のマスク</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>白モード</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>外部 RIP ホットフォルダー / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>macOS/CUPS プリンターバックエンド</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>生産キューのみ</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>テンプレートライブラリ...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>差し込みプレビューを開く</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>チェックリストをコピー</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>小ロット印刷のチェックリスト</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- 数量: %1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- 現在のラベル: %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開いています</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>ありません - テンプレート &amp; アセットライブラリから作成してください</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- データファイル: %1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- 白モード: %1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- 出力先: %1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>推奨の手順</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. 小ロット用のカラーテンプレートを作成するか開きます。</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. CSV/Excel のデータを用意し、差し込みでレコードのプレビューを確認します。</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. RIP へのエクスポート前に白/特色の分版をプレビューします。</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. ホットフォルダーのパスを確認し、まず小さな校正ジョブを送ります。</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. 本番を印刷し、再印刷に備えてジョブを履歴に残します。</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>小ロット用のデータを選択</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>データファイル (*.csv *.xlsx);;CSV ファイル (*.csv);;Excel ファイル (*.xlsx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>差し込みプレビューを開く前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>分版をプレビューする前に、ラベルを作成するか開いてください。</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>自動保存に失敗しました: %1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>TALV ライブラリ</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>権限が必要なコマンドは、ファイルが修復されるまで拒否されたままです。</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>ユーザーストアでアクティブなオペレーターが選択されていません。</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>オペレーター「%1」はユーザーストアに登録されていません。</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>オペレーター「%1」はユーザーストアで無効になっています。</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>ファイルは変更されていません。ファイルを修復するか、別の場所に移して新しいストアでやり直し、もう一度「ユーザー &amp; ロール」を開いてください。</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>ここではパスワードなしでオペレーターを選択します。権限は操作ミスを防ぐためのもので、ログインではありません。このコンピューターのアカウントを使える人を締め出すことはできません。</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>ユーザーストア %1 はもう存在しません。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されませんでした。</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>この変更を行うと有効な管理者がいなくなり、誰もユーザーを管理できなくなります。保存されませんでした。</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>変更は保存されましたが、監査ログ %1 に記録できませんでした。</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>ユーザー「%1」は別のウィンドウで変更されました。一覧には現在のユーザーストアの内容が表示されています。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>ユーザー「%1」は別のウィンドウで削除されました。</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>選択したファイルには有効な管理者がいません。インポートすると誰もユーザーを管理できなくなります。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>ユーザーストアのバックアップを %1 として保存できませんでした。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>ユーザーストア %1 は有効な JSON ではありません (%3 バイト目で %2)。</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>ユーザーストア %1 に JSON オブジェクトがありません。</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>ユーザーストア %1 に &quot;users&quot; の一覧がありません。</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>ユーザーストア %1 を開けません (%2)。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>ホットフォルダーの設定 %1 の &quot;workspacePath&quot; がテキストではありません。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>ホットフォルダーの設定 %1 の &quot;automation&quot; 項目がオブジェクトではありません。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>ホットフォルダーの設定 %1 の &quot;automation&quot; の &quot;incoming&quot; フォルダーがテキストではありません。</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>何もキューに登録されませんでした。</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>生産チケットをキューに登録する前にラベルを保存する必要があります。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>ラベルが保存されていないか変更されたままのため、生産チケットはキューに登録されませんでした。</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>生産チケットはキューに登録されませんでした:
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>校了校正 %1 は存在しますが、承認されていません。</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>校了校正 %1 は校正ワークスペースの proofs/approved フォルダーにありません。ツール &gt; 校正承認 で承認された校正だけが有効です。</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>校了校正 %1 が不完全です: %2。</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>校了校正 %1 は承認後に変更されています。ツール &gt; 校正承認 でもう一度承認してください。</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>校了校正 %1 の承認は記録されていません。ツール &gt; 校正承認 で承認してください。</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>承認済みの校了校正 %1 のトークンは期限切れです。</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>校了校正 %1 は %4 に %2 (%3) が承認しました。</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>校正を承認</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>%2 (%3) の校正 %1 を承認しますか?</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>アクティブなオペレーターによる承認 (選択されていません)</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>オペレーター %1 である私による承認: 顧客から確認を受けました</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>承認リンクを通じた顧客による承認 (返信のトークンを入力):</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>16 進数 64 桁</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>この校正には承認リンクが作成されていません。</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>顧客の承認リンク</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>オペレーターによる承認</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>校正 %1 の承認リンクは %2 に期限が切れました。承認する前に新しいリンクを作成してください。</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>アクティブなオペレーターが選択されていないため、誰が承認したかを記録できません。先に ツール &gt; ユーザー &amp; ロール でオペレーターを選択してください。</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>承認リンクで校正 %1 を承認するには、顧客の返信にあるトークンを入力してください。</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>トークンが校正 %1 の承認リンクと一致しません。校正は承認されませんでした。</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>承認を監査ログ %1 に記録できませんでした。校正は承認されませんでした。</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>校正 ID「%1」は承認リンクに使用できません。英字、数字、「.」「_」「-」だけを使い、先頭は英字か数字にしてください。</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>顧客のメールアドレス「%1」は name@example.com のような単純なアドレスではありません。承認リンクは作成されませんでした。</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>校正レコード %1 を開けません (%2)。</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>校正レコード %1 は有効な JSON ではありません (%3 バイト目で %2)。</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>校正レコード %1 に JSON オブジェクトがありません。</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>校正 %1 はファイルに「%2」とありましたが、下書きとしてインポートしました。顧客が承認したら、ここで承認してください。</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>校正は変更されていません。</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>一覧を読み込んだ後に校正レコード %1 が変更されました。一覧を更新してもう一度確認してください。</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>変更を監査ログ %1 に記録できませんでした。校正は移動されませんでした。</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(%1 から復元)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>GS1 ではなくプレーンテキストです。このシンボル体系はデータを括弧も含めてそのままエンコードします。</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>選択した再利用オブジェクトのアセットにはラベルオブジェクトがありません。ペイロードがオブジェクトストリームではありません。</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>注文 %1 は既に受信キューで待機しています (%2)。置き換えますか?</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>ファイル %1: %2。</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>%2 の SKU 対応付けファイル %1 は使用できません: %3。</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>注文を %1 から移動できませんでした。注文は変更されずにそのまま残っています。</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>在庫の SQLite データベースでトランザクションを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>在庫の SQLite データベースは変更されていません。</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>在庫の SQLite データベースへの変更を確定できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>「%1」は必須です。</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>「%1」には &quot;/&quot; や &quot;\&quot; を含めることはできず、&quot;.&quot; や &quot;..&quot; にすることもできません。</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>「%1」の先頭にドットは使えません。</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>ID %1 のメディアプロファイルは既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>ID %1 のロールは既に存在し、残りは %2 mm です。置き換えて、在庫を入力した長さにリセットしますか?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>ID %1 のロールは既に存在します。置き換えて、在庫を入力した長さにリセットしますか?</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>選択した移動のファイルを読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>選択した移動は適用できません: %1。在庫移動ではロールの長さを消費することしかできません。</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>移動 %1 は既に適用されています (%2)。再度は適用しません。</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>ロール在庫ファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>ロール在庫ファイル %1 に残りの長さがありません (%2 がないか、数値ではありません)。</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>移動を適用し、ロールは発注点以下になりましたが、再発注の通知を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>ユーザープロファイルをインポートしました。バックアップするローカルのストアはありませんでした。</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL プロッター (*.plt *.hpgl);;G コード (*.gcode *.nc);;SVG カットライン (*.svg);;カット JSON (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>復元用コピーを削除</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>復元用コピー「%1」を削除しますか? 含まれている未保存の作業は、後から復元できなくなります。</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>タブ</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>校正「%1」は既に承認されています。承認リンクは作成されず、記録もそのまま残ります。</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>注文ファイル %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>読み込み不可: ファイル %1。</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>注文は変更されていません。</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1: ファイル %2 を読み込めませんでした (%3)。値なしで反映します。</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>ロール在庫</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>在庫移動</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>ロールのファイル %1 件を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>その他の記録ファイル %1 件を読み込めませんでした。</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>ID %1 のロールは既に存在しますが、そのファイルを読み込めません (%2)。入力した長さで置き換えますか?</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>校正ファイル %1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>プロファイルファイル %1 を読み込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>データファイル %1 を読み込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>データファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>データファイル %1 にデータレコードがありません。</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>Excel データファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>生産パッケージは保存されませんでした。</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>データファイル %1 の選択した範囲にレコードがありません。</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>承認済みの校了校正ファイル %1 を開けませんでした (%2)。</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>選択したデータファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>差し込みデータを読み込めません</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>プロジェクトの差し込みデータを読み込めません。データソースが利用できるようになるまで、このデータからは何も印刷されません。</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>プロジェクトを閉じますか?</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>変更を保存せずにプロジェクト「%1」を閉じますか?</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>アクティブなオペレーターにはデザインの権限がないため、変更を保存できません。</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>オペレーターを切り替え...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>作業端末を別の有効なオペレーターに引き渡し</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 #%3%4%5%6%7
位置 %8、%9 | サイズ %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>%2 のプラグイン %1 を読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>アクティブなオペレーターにはデザインの権限がないため、何も挿入できません。</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>このレイアウトブロックにはラベルが小さすぎます。少なくとも %1 x %2 mm のラベルが必要です。</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>再利用オブジェクトは %1 MiB になります。ライブラリが読み込める再利用オブジェクトは %2 MiB までです。選択するオブジェクトを減らすか、小さいものにしてください (大きな画像が最も容量を使います)。</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>一覧を読み込んだ後に注文ファイル %1 が変更されました。一覧を更新してもう一度確認してください。</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>SKU %1 には既に対応付けがあります (%2)。置き換えますか?</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>オペレーターを切り替え</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>切り替え先の有効なユーザーがいないため、すべてのコマンドを使用できます。ユーザーは「ユーザー &amp; ロール」で作成します。</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>アクティブなオペレーター:</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>ユーザー「%1」はもう有効なユーザーではありません。何も変更されませんでした。</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>アクティブなオペレーター: %1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>ユーザー「%1」はアクティブなオペレーターのため、無効にできません。先に別のユーザーをアクティブなオペレーターにしてください。保存されませんでした。</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>プリンタープロファイルのプラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>プリンターのキャリブレーションプラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>Excel データファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>ラベルの画像を生産パッケージに含められないため、このパッケージでは印刷を再現できません:
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>チケットを読み込み直しました。確認してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>チケットではデータファイル %2 のレコードを %1 件としていますが、現在は %3 件あります。</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>チケットを読み込み直しました。確認してから、もう一度キューに登録してください。</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>チケットではレコードを %1 件 (レコード %2 から %3) としていますが、データファイル %4 のその範囲には現在 %5 件あります。</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>校正のファイル %1 は %2 内のファイルではありません。ファイルは開かれませんでした。</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>ID %1 の校正は既に %2 キューにあります (%3)。別の校正 ID を選択してください。</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>校正 %1 は既に下書きとして存在します (%2)。置き換えますか?</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>校正のファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>校正のファイル %1 を %2 にコピーできませんでした (%3)。校正は作成されませんでした。</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>校正のファイル %1 を %2 にコピーできませんでした: 空いているファイル名がありません。校正は作成されませんでした。</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>そのファイル「%1」は %2 内のファイルではありません。ファイルをそこにコピーしてレコードにその名前を記入してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>ラベルの画像フィールド「%1」はプロジェクトの横にある画像ファイルを指しています。これらは生産パッケージに入れられないため、パッケージでは同じ印刷を再現できません。</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>復元用コピー</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>選択したものを開く</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択したものを削除</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>スナップショットは履歴に保存されましたが、文書の復元可能なコピーはありません。%1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>アーカイブされたコピー %1 は、アーカイブした時点の内容と異なります。スナップショットの作成後に内容が変更されています (SHA-256 が一致しません)。当時のプロジェクトではない可能性があります。

それでも復元しますか?</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 は有効な JSON ではありません (%3 行目、%4 列目で %2)。修正するか、値を指定しない場合は欄を空にしてください。</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 は、{&quot;batch&quot;: &quot;A001&quot;} のような名前と値の JSON オブジェクトである必要があります。</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>移動 %1 は既にロールから差し引かれています。アーカイブしたので、再び差し引かれることはありません。</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>「%1」から引き継げる他のオペレーターはいません。候補になるのは、あなたに引き継いだオペレーターと、あなたより多くの権限を持たないユーザーだけです。それ以外のオペレーターは、権限 &quot;manage-users&quot; を持つユーザーが選択します。</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>オペレーターは切り替えられませんでした。切り替えを監査ログ %1 に記録できませんでした。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>エクスポートしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>%1 に一時エクスポートフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>エクスポートフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>エクスポートしたファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>JSON データ: &quot;records&quot; メンバーはオブジェクトの配列である必要があります。</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>JSON データ: レコード %1 がオブジェクトではありません。</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>推定ラベル数: %1 / 5000。小ロットの目標を超えています。キューに登録する前に確認が必要です。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>ホットフォルダーの設定 %1 は受信フォルダーに %2 を指定していますが、このフォルダーを監視するラベルサーバーはありません。ラベルサーバーがジョブを受け取るのは %3 からだけです。ホットフォルダー管理を開いて、設定をもう一度保存してください。</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>ラベルサーバーはチケットをこの印刷ロットの記録と一緒に保管し、チケットからは何も印刷しません。印刷するラベルは「レンダリングジョブをキューに登録」でキューに登録します。</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>ラベルサーバーは振り分け先「%1」への引き渡しを行いません。ラベルサーバーは純正プリンタードライバーで印刷するか、ジョブを RIP に引き渡します。そのどちらかの振り分け先を選択するか、PDF または TIFF で引き渡すためにラベルをエクスポートするか、「チケットをキューに登録」でチケットだけをキューに登録してください。</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>このジョブの推定ラベル数は %1 枚で、小ロットの目標 5000 枚を超えています。それでもキューに登録しますか?</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>ラベルサーバーはこのレンダリングジョブを拒否します: %1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>CMYK の出力プロファイルではありません: %1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>選択したファイルは TALV のプロジェクトバージョンスナップショットではありません。</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>%1 を書き込めなかったか、受信ファイルを削除できませんでした。それが可能になったら、もう一度移動を適用してください。そのときにアーカイブされ、二重に差し引かれることはありません。</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>このレイアウトブロックにはラベルが小さすぎます。バーコードのバーを %3 mm (203 dpi のプリンターが 2 ドットで印刷する幅) 以上で印刷するには、少なくとも %1 x %2 mm のラベルが必要です。このラベルではバーの幅が %4 mm になります。</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>ユーザーマニュアル — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>差し込み</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>レコードのプレビューはありません。</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>差し込みデータを読み込むと、レコードをプレビューできます。</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>差し込みデータを読み込むと、フィールドを確認できます。</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>フィールドまたは現在の値で絞り込み</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>${Field} をコピー</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>選択した差し込みフィールドを変数プレースホルダーとしてコピーします。</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>表示中をコピー</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>表示中の差し込みフィールドをすべて、1 行に 1 つずつ変数プレースホルダーとしてコピーします。</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>レコードの JSON をコピー</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>現在のレコードのフィールドと値の対応を JSON としてコピーします。</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>レコードの TSV をコピー</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>表計算ソフトでの確認用に、現在のレコードをタブ区切りのヘッダー行と値の行としてコピーします。</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>選択範囲に割り当て</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>選択したテキストまたはバーコードのオブジェクトの内容を、選択した差し込みフィールドで置き換えます。</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>レコードが読み込まれていません。</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>レコード %1 / %2 | %3 | %4: %5 | フィールド %6 個</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>主キー</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>フィールド %1 個、レコード %2 件。変数プレースホルダーをコピーするフィールドを選択してください。</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>フィールドが読み込まれていません。</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>レコード %3 件に対し、フィールド %2 個のうち %1 個を表示しています。</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>差し込みフィールドを割り当て</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>差し込みファイルを選択</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>クエリ:</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>レコードを読み込み</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (利用不可)</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>接続: データソース名または接続文字列</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>レコードが読み込まれていません: %1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>差し込み形式: %1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>差し込みデータ</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>四角形オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>線/塗り</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>位置/サイズ</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>楕円オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>画像オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>線オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>テキストオブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>バーコードオブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>線なし</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>塗りなし</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>置換フィールドを挿入</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>置換フィールドを使用</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;オブジェクトが選択されていません&lt;/b&gt;&lt;br/&gt;プロパティを編集するオブジェクトを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK オフ</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>特色の白</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>白下地</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;表示: %3&lt;br/&gt;状態: %4&lt;br/&gt;X %5、Y %6 | 幅 %7 x 高さ %8 %9&lt;br/&gt;白: %10、濃度 %11%、太らせ %12、細らせ %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>このオブジェクトは非表示です。プロパティを編集するには、「オブジェクト」メニューかオブジェクト一覧から表示してください。</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>このオブジェクトはロックされています。プロパティを編集するには、「オブジェクト」メニューかオブジェクト一覧からロックを解除してください。</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>オブジェクトのプロパティ</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>画像ファイル (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Windows ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>GIF - Graphics Interchange Format (*.gif)</source>
        <translation>GIF - Graphics Interchange Format (*.gif)</translation>
    </message>
    <message>
        <source>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PBM - Portable Bitmap (*.pbm)</source>
        <translation>PBM - Portable Bitmap (*.pbm)</translation>
    </message>
    <message>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - Portable Graymap (*.pgm)</translation>
    </message>
    <message>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - Portable Pixmap (*.ppm)</translation>
    </message>
    <message>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - Scalable Vector Graphics (*.svg)</translation>
    </message>
    <message>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - X11 ビットマップ (*.xbm)</translation>
    </message>
    <message>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - X11 ピックスマップ (*.xpm)</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>画像を設定</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ このバーコードの種類には無効なデータです</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ 無効: %1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ 有効 (警告あり): %1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ 有効 - 目視文字: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>機械読み取り値: %1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ 有効</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>白インキ</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>CMYK で印刷</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>このオブジェクトを CMYK の分版に残す</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>白で印刷</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>このオブジェクトを白の分版で印刷</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>オブジェクトを白マスクとして使用</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>オブジェクトの形状を明示的な白マスクとして使用</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>白下地を生成</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>このオブジェクトの下に白下地を生成</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>白下地から除外</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>生成された白下地からこのオブジェクトの形状を抜く</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>白濃度:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>太らせ:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>細らせ:</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>これらの設定は TALV RIP パッケージにエクスポートされます。純正の OKI ドライバーで直接印刷する場合、オブジェクト単位の白の設定は無視されることがあります。</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>RIP エクスポート用の白インキ濃度</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>このオブジェクトの周囲で生成される白を広げる</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>このオブジェクトの周囲で生成される白を狭める</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>白濃度を編集するには、白の出力、白マスク、白下地のいずれかを有効にしてください</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>太らせを編集するには、白の出力、白マスク、白下地のいずれかを有効にしてください</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>細らせを編集するには、白の出力、白マスク、白下地のいずれかを有効にしてください</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>このオブジェクトは生成された白下地を抜くだけで、白インキは追加しません。</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>このオブジェクトは白インキを追加しません。</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>このオブジェクトは %1 によって白の分版に寄与します: 濃度 %2%、太らせ %3 %4、細らせ %5 %6。</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> 白下地からの除外も有効です。</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> CMYK の出力は無効です。</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>画像ファイルを選択 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>アクティブなオペレーターにはデザインの権限がありません。プロパティは表示のみで、編集はできません。</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ GS1 ではなくプレーンテキストです。このシンボル体系はデータを括弧も含めてそのままエンコードします。</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>互換性なし</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>依存関係がありません</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>バイナリがありません</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>読み込みに失敗</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>プラグイン管理</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>プラグインをインストール…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>ローカルのフォルダーからプラグインをインストール</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>プラグインフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>ユーザープラグインのフォルダーを Finder で開く</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>依存関係</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>%1 をスキャンしています</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>%1 にプラグインが見つかりません</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>必要としているもの: %1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>マニフェストを編集 (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>プラグインを削除…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>削除できるのはユーザーがインストールしたプラグインだけです</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>%1 のプラグインを無効にしました</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>%1 のプラグインを有効にしました</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>「%1」は %2 が必要としているため無効にできません</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>プラグインを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>「%1」を完全に削除しますか?

フォルダー: %2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>%2 からプラグイン「%1」を削除しました</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>プラグインのフォルダーを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>プラグインのフォルダーを選択</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>プラグインをインストール</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>選択したフォルダーには plugin.json マニフェストがありません。</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>ユーザープラグインのフォルダーに「%1」という名前のプラグインが既にあります。

上書きしますか?</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>%1 からプラグインをインストールしました → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>%1 から %2 にプラグインをコピーできませんでした</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>プラグインのフォルダーをコピーできませんでした。
次の場所の書き込み権限を確認してください:
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>デザイナーはユーザープラグインなしで起動されました。%1 のプラグインは一覧に表示されますが、読み込まれていません。</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>バーコード検証</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>CLI 自動化</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>CMYK 版プルーフのエクスポート</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>CPCL のエクスポート</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>CSV データソース</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>CSV 監視による自動化</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>CUPS 印刷バックエンド</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>クラウド校正承認</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>カラー/RIP 監査</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>カット輪郭のエクスポート</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>EC 連携</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>EPL のエクスポート</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Epson ColorWorks ドライバーバックエンド</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Epson ColorWorks プリンタープロファイル</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Excel データソース</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>外部 RIP ブリッジ</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>HelloWorld プラグイン</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>ホットフォルダー自動化</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>インキ被覆率の監査</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>JSON データソース</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>ODBC / SQL データソース</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>OKI キャリブレーションツール</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>OKI プリンタープロファイル</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>PDF のエクスポート</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>PDF のインポート</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>プリプレス検証</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>生産在庫</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>生産キューの監査</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>REST API 自動化</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>REST データソース</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>RIP パッケージのエクスポート</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>SATO SBPL のエクスポート</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>SQLite データソース</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>SVG のエクスポート</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>SVG のインポート</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>分版プルーフのエクスポート</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>TIFF のエクスポート</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>TSPL のエクスポート</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>テンプレート &amp; アセットライブラリ</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Webhook 自動化</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>白版プルーフのエクスポート</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>XML データソース</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>ZPL のエクスポート</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Zint バーコード</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>macOS 印刷バックエンドアダプター</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>ファイルに印刷 (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>振り分け先: 純正プリンタードライバー。CMYK+W、特色の白、白下地、太らせ/細らせ、オブジェクト単位の白濃度を制御するには TALV RIP エクスポートを使用してください。</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>振り分け先: PDF ファイル出力。OKI の CMYK+W 生産を制御するには TALV RIP エクスポートを使用してください。</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>(ラベル文書が開かれていません。)</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>(合計 1 枚を 1 ページに印刷します。)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>(合計 %1 枚を 1 ページに印刷します。)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>(合計 %1 枚を %2 ページに印刷します。)</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>ラベル文書を印刷できませんでした。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>純正 OKI ドライバーによる代替出力</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>この直接印刷は純正の OKI ドライバーを使用します。このモードでは、特色の白、生成した白下地、太らせ/細らせ、オブジェクト単位の白濃度など、オブジェクト単位の白の設定は TALV RIP で制御されません。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>何も印刷されませんでした。ラベルをデザインどおりに印刷できません。</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>印刷するものがありません。この印刷ロットにはラベルがありません。</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>ラベル 1 枚を %1 に送信しました。</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>ラベル %1 枚 (1 ページ) を %2 に送信しました。</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>ラベル %1 枚 (%2 ページ) を %3 に送信しました。</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>%1 を書き込めませんでした。同じ場所に一時ファイルを作成できません (%2)。</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>プリンターのキャリブレーション</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>プリンターの機種:</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>キャリブレーションの対象:</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>オフセット X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>オフセット Y:</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>倍率 X:</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>倍率 Y:</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>白の太らせ/細らせ:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>ターゲット PDF をエクスポート...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>プロファイルをインポート...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>ローカルプロファイルを読み込む...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>プロファイルをエクスポート...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>ローカルプロファイルを保存</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>キャリブレーションプラグインを利用できません。</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>補正オフセット X: %1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>補正オフセット Y: %1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>補正倍率 X: %1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>補正倍率 Y: %1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>白の太らせ/細らせ: %1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>プロファイルのオプション:</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>キャリブレーションターゲットをエクスポート</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>キャリブレーションターゲットが選択されていません。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>キャリブレーションターゲットの PDF を書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>メディアプロファイル: %1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>印刷された中心線から X/Y のオフセットを測定します。</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>白濃度のランプ - 画面/PDF で見えるよう輪郭付きで表示。</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>キャリブレーションプロファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>キャリブレーションプロファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>キャリブレーションプロファイルの形式に対応していません。</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>キャリブレーションプロファイルのプリンターの機種は現在のプラグインでは対応していません。</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>キャリブレーションプロファイルの対象は選択したプリンターの機種では対応していません。</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>キャリブレーションプロファイルをインポート</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>キャリブレーションプロファイル (*.json);;JSON ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>ローカルのキャリブレーションプロファイルを読み込む</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>アプリケーションのデータフォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>ローカルのキャリブレーションプロファイルはまだ保存されていません。</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>キャリブレーションプロファイル:</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>キャリブレーションプロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>キャリブレーションプロファイルを保存</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>キャリブレーションプロファイルのフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>キャリブレーションプロファイルを保存しました:
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>メディアプロファイル:</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>キャリブレーションプラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>キャリブレーションプロファイルはメディア「%1」用ですが、選択したプリンターモデルにはこのメディアがありません。</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>生産キューの監査に失敗しました。</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>生産キューの監査</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>最新のファイル</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>ジョブ、ファイル、パスを検索...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>バックエンドのジョブ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>スプーラー</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>経過 (秒)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>JSON ペイロードを確認するジョブを選択してください。</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>ジョブのパスをコピー</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>ジョブのフォルダーを開く</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>ログ、ジョブ、パスを検索...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>選択したジョブのみ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>パス / 対象</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>プリンターの状態を更新</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>プリンターの状態をコピー</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>オペレーターのジョブ</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>選択したジョブの詳細</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>処理中のまま停滞しているジョブ</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>最近の生産ログ</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>プリンタースプーラーの状態</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>ワークスペース: %1
キュー登録済み: %2 | 予定待ち: %3 | 処理中: %4 | エラー: %5 | 停滞: %6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>すべてのキュー</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>スプーラーで処理中</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>処理中でない / 完了</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>選択したジョブを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>先にジョブを選択してください。</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>既定のプリンター</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>処理中のジョブ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>優先にできるのは受信済みのジョブだけです。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>一時停止できるのは受信済みのジョブだけです。</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>ジョブを一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>再開できるのは保留中のジョブだけです。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>ジョブをキャンセル</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>再印刷</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>削除できるのは受信済みまたは保留中のジョブだけです。</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>ジョブを削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>(出力なし)</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>生産キュー監査プラグインを利用できません。</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>印刷スプールのペイロード %1 が、サイドカーファイルと同じフォルダーにありません。</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>選択したジョブファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>選択したジョブは有効な JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>印刷スプールのサイドカーファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>印刷スプールのペイロードを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>印刷スプールのサイドカーファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>元の印刷スプールのサイドカーファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>選択したジョブを優先にできませんでした。</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>選択したジョブファイルは存在しません。</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>印刷スプールのペイロードをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>複製ジョブを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>印刷スプールのペイロードを %1 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>ジョブを %1 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>ジョブを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>選択したジョブファイルを更新できませんでした。</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>%1 を開始できませんでした: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>シグナル %1 で強制終了</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>印刷スプールのジョブ %1 は既に印刷された可能性があります (%2)。
再試行すると 2 回印刷されるおそれがあります。

それでも再試行しますか?</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>読み込み不可: ジョブファイル %1。</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>プラグインが失敗しました: %1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>ジョブ %1 は既に印刷された可能性があります (%2)。
再試行すると 2 回印刷されるおそれがあります。意図して再び印刷するには「再印刷」を使います。

それでも再試行しますか?</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>ジョブファイル %1 は、そのフォルダー外のファイルへのリンクです。</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>不明な時刻</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>レンダリングが %1 に開始されています</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>完了として登録されています</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>ラベルサーバーが処理中です</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 が %2 ms 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 はシグナル %2 で強制終了されました</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 は終了コード %2 で終了しました</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>スプーラーに問い合わせできませんでした: %1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>ジョブ %1 はもうキャンセルできません。既に印刷された可能性があります。
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>ジョブ %1 は既にエラーになっているか、削除されています。キャンセルできるものは残っていません。</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>ジョブ %1 は完了として登録されています。</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>ジョブ %1 の一部は既に印刷された可能性があります。</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>キャンセルすると、次のファイルはエラーに移され、どれも印刷されません:
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>次のファイルは既に印刷された可能性があるため、そのまま残ります:
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>ジョブをキャンセルしますか?</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>ラベルサーバーが現在ジョブをプリンターに送信しています。しばらくしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>製品の回転</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>製品を変更</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>ラベルの長さ</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>バグの報告方法</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>バグを報告するには、下のボタンをクリックしてください。Web ブラウザーで Quillmark Vidavav の GitHub 課題管理ページが開きます。</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>報告する前に、似たバグや関連するバグがないか既存の課題を確認してください。既に報告されている場合は、その報告への情報提供をご検討ください。ない場合は、新しい課題を作成してください。課題の説明には次の情報を貼り付けてください。</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>問題の詳しい説明と再現方法を必ず記載してください。問題を示すスクリーンショットやラベルプロジェクトファイルの例があれば添付してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>グリッド表示</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>分版プレビュー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>ラベル文書が開かれていません。</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>生成された白インキのマスク</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>濃度 %1%</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>この文書では現在、白インキも特色/Pantone の分版も使用していません。</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>分版が選択されていません</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px (%5 dpi)</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>quorvel::StartupView</name>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesigner</name>
    <message>
        <source>Product Template Designer</source>
        <translation>製品テンプレートデザイナー</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>テストシートを印刷</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>製品テンプレートを保存</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>独自の製品テンプレートを保存するには「保存」をクリックしてください。</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>ユーザー製品テンプレート (%1 %2) を保存できませんでした。</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>ブランドと品番には「/」「\」「..」を含めることはできません。</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 が邪魔になっていますが、ファイルではありません。</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>ユーザー製品テンプレート (%1 %2) は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>名前「%1」は、ブランド「%2」、品番「%3」のユーザー製品テンプレートで既に使われています。別のブランドまたは品番を指定してください。</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>ファイル %1 は既に存在し、このブランドと品番で保存されたテンプレートは含まれていません。先に別の場所へ移動してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>製品のサイズ</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>製品 1 個分のサイズを調整してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>連続テープの寸法</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>テープの幅、高さの範囲、マージンを入力してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>製品のサイズ</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>製品 1 個分のサイズを調整してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>Quillmark Vidavav 製品テンプレートデザイナーへようこそ。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>レイアウトの数</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>必要なレイアウトの数を選択してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>名前と説明</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>製品を識別する次の情報を入力してください。</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>ブランドと品番が既存の組み込み製品テンプレートと一致しています。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>1 つのレイアウトのパラメーターを入力してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>製品のページサイズを選択してください。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>ロール</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>対応していない製品スタイル</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>パスベースの製品テンプレートは、製品テンプレートデザイナーではまだ対応していません。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>製品のサイズ</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>製品 1 個分のサイズを調整してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>製品のサイズ</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>製品 1 個分のサイズを調整してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>製品の形状</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>製品の基本形状を選択してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>2 つのレイアウトのパラメーターを入力してください。</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>quorvel::VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>変数を追加</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>変数を編集</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>変数を削除</translation>
    </message>
</context>
<context>
    <name>quorvel::barcode::Backends</name>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Code 39 Extended</source>
        <translation>Code 39 Extended</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>POSTNET (any)</source>
        <translation>POSTNET (任意)</translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (ZIP のみ)</translation>
    </message>
    <message>
        <source>POSTNET-9 (ZIP+4)</source>
        <translation>POSTNET-9 (ZIP+4)</translation>
    </message>
    <message>
        <source>POSTNET-11 (DPBC)</source>
        <translation>POSTNET-11 (DPBC)</translation>
    </message>
    <message>
        <source>CEPNET</source>
        <translation>CEPNET</translation>
    </message>
    <message>
        <source>USPS Intelligent Mail</source>
        <translation>USPS Intelligent Mail</translation>
    </message>
    <message>
        <source>IEC16022 (DataMatrix)</source>
        <translation>IEC16022 (DataMatrix)</translation>
    </message>
    <message>
        <source>IEC18004 (QRCode)</source>
        <translation>IEC18004 (QR コード)</translation>
    </message>
    <message>
        <source>Australia Post Standard</source>
        <translation>オーストラリア郵便 Standard</translation>
    </message>
    <message>
        <source>Australia Post Reply Paid</source>
        <translation>オーストラリア郵便 Reply Paid</translation>
    </message>
    <message>
        <source>Australia Post Route Code</source>
        <translation>オーストラリア郵便 Route Code</translation>
    </message>
    <message>
        <source>Australia Post Redirect</source>
        <translation>オーストラリア郵便 Redirect</translation>
    </message>
    <message>
        <source>Aztec Code</source>
        <translation>Aztec Code</translation>
    </message>
    <message>
        <source>Aztec Runes</source>
        <translation>Aztec Runes</translation>
    </message>
    <message>
        <source>BC412 (SEMI TI-95)</source>
        <translation>BC412 (SEMI TI-95)</translation>
    </message>
    <message>
        <source>CEPNet (Brazilian Post)</source>
        <translation>CEPNet (ブラジル郵便)</translation>
    </message>
    <message>
        <source>Channel Code</source>
        <translation>Channel Code</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar (NW-7)</translation>
    </message>
    <message>
        <source>Codablock-F</source>
        <translation>Codablock-F</translation>
    </message>
    <message>
        <source>Code One</source>
        <translation>Code One</translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation>Code 11</translation>
    </message>
    <message>
        <source>Code 16K</source>
        <translation>Code 16K</translation>
    </message>
    <message>
        <source>Code 2 of 5 Standard</source>
        <translation>Code 2 of 5 Standard</translation>
    </message>
    <message>
        <source>Code 2 of 5 IATA</source>
        <translation>Code 2 of 5 IATA</translation>
    </message>
    <message>
        <source>Code 2 of 5 Industrial</source>
        <translation>Code 2 of 5 Industrial</translation>
    </message>
    <message>
        <source>Code 2 of 5 Data Logic</source>
        <translation>Code 2 of 5 Data Logic</translation>
    </message>
    <message>
        <source>Code 32 (Italian Pharmacode)</source>
        <translation>Code 32 (イタリアの医薬品コード)</translation>
    </message>
    <message>
        <source>Code 49</source>
        <translation>Code 49</translation>
    </message>
    <message>
        <source>Code 93</source>
        <translation>Code 93</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Code 128 (Mode C suppression)</source>
        <translation>Code 128 (モード C 抑制)</translation>
    </message>
    <message>
        <source>DAFT Code</source>
        <translation>DAFT Code</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Deutsche Post Leitcode</source>
        <translation>ドイツポスト Leitcode</translation>
    </message>
    <message>
        <source>Deutsche Post Identcode</source>
        <translation>ドイツポスト Identcode</translation>
    </message>
    <message>
        <source>DotCode</source>
        <translation>DotCode</translation>
    </message>
    <message>
        <source>DPD Code</source>
        <translation>DPD Code</translation>
    </message>
    <message>
        <source>Dutch Post KIX Code</source>
        <translation>オランダ郵便 KIX Code</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>EAN-14</source>
        <translation>EAN-14</translation>
    </message>
    <message>
        <source>FIM (Facing ID Mark)</source>
        <translation>FIM (Facing ID Mark)</translation>
    </message>
    <message>
        <source>Flattermarken</source>
        <translation>Flattermarken</translation>
    </message>
    <message>
        <source>Grid Matrix</source>
        <translation>Grid Matrix</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional</source>
        <translation>GS1 DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar Stacked</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omni.</source>
        <translation>GS1 DataBar Stacked Omni.</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar Expanded Stacked</translation>
    </message>
    <message>
        <source>Han Xin</source>
        <translation>Han Xin</translation>
    </message>
    <message>
        <source>HIBC Code 128</source>
        <translation>HIBC Code 128</translation>
    </message>
    <message>
        <source>HIBC Code 39</source>
        <translation>HIBC Code 39</translation>
    </message>
    <message>
        <source>HIBC Data Matrix</source>
        <translation>HIBC Data Matrix</translation>
    </message>
    <message>
        <source>HIBC QR Code</source>
        <translation>HIBC QR コード</translation>
    </message>
    <message>
        <source>HIBC PDF417</source>
        <translation>HIBC PDF417</translation>
    </message>
    <message>
        <source>HIBC MicroPDF417</source>
        <translation>HIBC MicroPDF417</translation>
    </message>
    <message>
        <source>HIBC Codablock-F</source>
        <translation>HIBC Codablock-F</translation>
    </message>
    <message>
        <source>HIBC Aztec Code</source>
        <translation>HIBC Aztec Code</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5</source>
        <translation>Interleaved 2 of 5 (ITF)</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation>ITF-14</translation>
    </message>
    <message>
        <source>Japanese Postal</source>
        <translation>日本郵便 (カスタマバーコード)</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>韓国郵便</translation>
    </message>
    <message>
        <source>LOGMARS</source>
        <translation>LOGMARS</translation>
    </message>
    <message>
        <source>Maxicode</source>
        <translation>MaxiCode</translation>
    </message>
    <message>
        <source>MicroPDF417</source>
        <translation>MicroPDF417</translation>
    </message>
    <message>
        <source>Micro QR Code</source>
        <translation>マイクロ QR コード</translation>
    </message>
    <message>
        <source>MSI Plessey</source>
        <translation>MSI Plessey</translation>
    </message>
    <message>
        <source>NVE-18 (SSCC-18)</source>
        <translation>NVE-18 (SSCC-18)</translation>
    </message>
    <message>
        <source>PDF417</source>
        <translation>PDF417</translation>
    </message>
    <message>
        <source>PDF417 Compact</source>
        <translation>PDF417 Compact</translation>
    </message>
    <message>
        <source>PLANET</source>
        <translation>PLANET</translation>
    </message>
    <message>
        <source>POSTNET</source>
        <translation>POSTNET</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>Pharmacode 2-track</source>
        <translation>Pharmacode 2 トラック</translation>
    </message>
    <message>
        <source>Pharmazentralnummer (PZN)</source>
        <translation>Pharmazentralnummer (PZN)</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>rMQR (Rectangular Micro QR)</source>
        <translation>rMQR (長方形マイクロ QR)</translation>
    </message>
    <message>
        <source>Royal Mail 4-State Customer</source>
        <translation>Royal Mail 4-State Customer</translation>
    </message>
    <message>
        <source>Royal Mail 4-State Mailmark</source>
        <translation>Royal Mail 4-State Mailmark</translation>
    </message>
    <message>
        <source>Royal Mail 2-D Mailmark</source>
        <translation>Royal Mail 2-D Mailmark</translation>
    </message>
    <message>
        <source>Telepen</source>
        <translation>Telepen</translation>
    </message>
    <message>
        <source>Telepen Numeric</source>
        <translation>Telepen Numeric</translation>
    </message>
    <message>
        <source>UK Plessey</source>
        <translation>UK Plessey</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPU S10</source>
        <translation>UPU S10</translation>
    </message>
    <message>
        <source>VIN (Vehicle ID Number)</source>
        <translation>VIN (車両識別番号)</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>「%1」用のデータソースプラグインが読み込まれていません。</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>データソースプラグイン「%1」は「%2」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>差し込みデータのファイルが指定されていません。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>差し込みデータ「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>差し込みデータ「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>データソースプラグイン「%1」が「%2」の読み込みに失敗しました: %3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>差し込みデータの種類「%1」はここでは利用できません (プラグインがインストールされていないか、読み込まれませんでした)。レコードを読み込めません。</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>差し込みデータの種類「%1」はここでは利用できません (プラグインがインストールされていないか、読み込まれませんでした)。差し込みデータ「%2」を読み込めません。</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>データソースプラグイン「%1」は「%2」を読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>差し込みデータ「%1」を読み込めません。%2 行目で始まる引用符付きのフィールドが閉じられていません。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>出力 ICC プロファイル %1 を使用できません: %2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS で ICC プロファイルとして開けませんでした。</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>CMYK 出力プロファイルではありません(クラス「%1」、色空間「%2」)。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>フォント「%1」はインストールされていません。「%2」で描画されます。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>不明なバーコードスタイル「%1」</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>バーコードデータがありません</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>スタイル %2 には無効なバーコードデータ「%1」: %3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>スタイル %2 には無効なバーコードデータ「%1」</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>不明なバーコードスタイル</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>無効なバーコードデータ</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>画像ファイル「%1」は存在しません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>画像ファイル「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>画像ファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>画像ファイル「%1」は %2 x %3 ピクセルで、1 枚の画像に使える %4 MiB を超えています</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>画像ファイル「%1」を画像として読み込めません</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>埋め込み画像「%1」は %2 x %3 ピクセルで、1 枚の画像に使える %4 MiB を超えています</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>埋め込み画像「%1」を画像として読み込めません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>フィールド「%2」の画像ファイル「%1」はプロジェクトフォルダー「%3」の外にあります</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>フィールド「%2」の画像ファイル「%1」は存在しません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>フィールド「%2」の画像ファイル「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>フィールド「%2」の画像ファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>フィールド「%2」の画像ファイル「%1」は %3 x %4 ピクセルで、1 枚の画像に使える %5 MiB を超えています</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>フィールド「%2」の画像ファイル「%1」を画像として読み込めません</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>画像ファイル「%1」は SVG 画像に許される %2 MiB を超えています</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>フィールド「%2」の画像ファイル「%1」は SVG 画像に許される %3 MiB を超えています</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>SVG 画像「%1」</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 には %2 段階を超えて入れ子になった SVG の data: URI が含まれています。図をフラット化してください</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 には、破損しているか、展開すると %2 MiB を超える圧縮された SVG の data: URI が含まれています</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 は、data: URI 内の SVG の &lt;%3&gt; で外部の「%2」を参照しています。参照先を図に埋め込んでください</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 は &lt;%3&gt; で外部の「%2」を参照しています。参照先を図に埋め込んでください</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>フィールド「%2」の画像ファイル「%1」</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>ページ %1、ラベル %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>オブジェクト %1 (%2 #%3)、ページ %4、ラベル %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>レコード %1、オブジェクト %2 (%3 #%4)、ページ %5、ラベル %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>box</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>印刷するラベル文書がありません。</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>テンプレート「%1」にはページサイズがありません。</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 はページサイズ %2 x %3 pt を受け付けません。</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 はページ余白 0 を受け付けません。</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>%1 への印刷を開始できません。</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>%3 で %2 ページ中 %1 ページ目を開始できません。</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>%1 への印刷が %3 ページ中 %2 ページ目で失敗しました。</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>%1 への印刷が完了しませんでした。</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>位置またはサイズがどの用紙の範囲も超えています (ラベルの角から %1 mm)</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>%1 の一部を %2 に書き込めません: %3。</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>%1 の一部のための文書のコピーが、文書と同じレイアウトになりません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 を書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>%1 の一部を読み戻せません: %2。</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>%1 の各部分を結合できません: %2。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>フィールド「%2」の値「%1」は、形式 %3 で印刷できる数値ではありません。データまたは形式を修正してください。</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>プラグインのマニフェスト「%1」は JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>プラグインのマニフェスト「%1」に必須フィールドがありません。</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>このプラグインはプラットフォーム「%1」に対応していません。</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>対応していないプラグイン API バージョン「%1」です。</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>このプラグインは無効になっています。</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>プラットフォーム「%1」用のプラグインのバイナリがありません。</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>プラットフォーム「%2」用のプラグインのバイナリ「%1」は、プラグインのフォルダー内のファイルではありません。</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>プラグインの依存関係「%1」がありません。</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>プラグインの依存関係「%1」にはバージョン %2 以降が必要です。</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>プラグインのパスは必須です。</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>「%1」のプラグインを無効にできませんでした。</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>「%1」のプラグインを有効にできませんでした。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>プラグインのライブラリ「%1」にプラグインのメタデータがありません。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>プラグインのライブラリ「%1」が宣言しているインターフェース ID は「%3」ではなく「%2」です。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>プラグインのライブラリ「%1」は ID「%2」を宣言していますが、マニフェストでは「%3」です。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>プラグインのライブラリ「%1」は API バージョン「%2」を宣言していますが、マニフェストでは「%3」です。</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>プラグインの依存関係「%1」が読み込まれていません。</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>読み込んだライブラリは TALV IPlugin を実装していません。</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>プラグインの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>プラグインの依存関係が読み込まれていません: %1。</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>プラグインライブラリの読み込み中に例外が発生しました: %1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>プラグインの初期化に失敗しました: %1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>プラグイン「%1」を終了できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>プラグインのマニフェスト「%1」を開けませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>送信状態「%1」</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp がリクエスト「%1」として受け付けました</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>以前の送信で印刷された可能性があります</translation>
    </message>
</context>
</TS>
