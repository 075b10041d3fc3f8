<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>#10 信封</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>#6 3/4 信封</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>#9 信封</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>10 x 13 英寸目录信封</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>3 x 5 英寸索引卡</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>4 x 6 英寸索引卡</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>5 x 8 英寸索引卡</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>6 x 9 英寸目录信封</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>9 x 12 英寸目录信封</translation>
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
        <translation>A2 信封</translation>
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
        <translation>A7 信封</translation>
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
        <translation>地址标签</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>任意卡片</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>任意标签</translation>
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
        <translation>文件夹脊标签</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>名片</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>C3 信封</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>C4 信封</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>C5 信封</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>C6 信封</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>C7 信封</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>CD 和 DVD 标签</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>CD/DVD 全幅标签</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>CD/DVD 标签</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>连续纸带</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>连续收据纸</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>连续标签带</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>连续热敏纸</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>DL 信封</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>文件夹和活页夹标签</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>文件夹标签</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>整张标签</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>半张发货标签</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>六边形标签</translation>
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
        <translation>杠杆夹文件夹标签</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>邮寄和发货</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>迷你标签</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Monarch 信封</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>胸牌</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>椭圆形标签</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>产品和包装标签</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>矩形标签</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>寄件人地址标签</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>卷筒标签</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>圆形标签</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>异形标签</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>发货标签</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>正方形标签</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>热敏打印机标签</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>热敏卷筒标签</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>热敏卷筒标签（双排）</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>热敏圆形卷筒标签</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>热敏发货标签</translation>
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
