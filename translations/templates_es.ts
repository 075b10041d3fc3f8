<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A7 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binder spine labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lever arch file labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
