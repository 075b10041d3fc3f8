<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>#10 封筒</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>#6 3/4 封筒</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>#9 封筒</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>10 x 13 インチ カタログ封筒</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>3 x 5 インチ インデックスカード</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>4 x 6 インチ インデックスカード</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>5 x 8 インチ インデックスカード</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>6 x 9 インチ カタログ封筒</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>9 x 12 インチ カタログ封筒</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 envelope</source>
        <translation>A2 封筒</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A7 envelope</source>
        <translation>A7 封筒</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>宛名ラベル</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>すべてのカード</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>すべてのラベル</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>Binder spine labels</source>
        <translation>バインダー背ラベル</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>名刺</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>C3 封筒</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>C4 封筒</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>C5 封筒</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>C6 封筒</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>C7 封筒</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>CD・DVD ラベル</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>CD/DVD 全面ラベル</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>CD/DVD ラベル</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>連続紙テープ</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>連続レシート用紙</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>連続テープ</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>連続感熱紙</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>DL 封筒</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>ファイルフォルダー・バインダー用ラベル</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>ファイルフォルダー用ラベル</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>シート全面ラベル</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>ハーフシートの配送ラベル</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>六角形ラベル</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>Lever arch file labels</source>
        <translation>レバーアーチファイル用ラベル</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>郵便・配送</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>ミニラベル</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Monarch 封筒</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>名札</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>楕円ラベル</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>製品・包装ラベル</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>長方形ラベル</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>差出人ラベル</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>ロールラベル</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>丸型ラベル</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>異形ラベル</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>配送ラベル</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>正方形ラベル</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>サーマルプリンター用ラベル</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>感熱ロールラベル</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>感熱ロールラベル (2 列)</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>感熱丸型ロールラベル</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>感熱配送ラベル</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>US Executive</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>US Statement</source>
        <translation>US Statement</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>US Tabloid</translation>
    </message>
</context>
</TS>
