<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Umschlag Nr. 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Umschlag Nr. 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Umschlag Nr. 9</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>Katalogumschlag 10 x 13 Zoll</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>Karteikarte 3 x 5 Zoll</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>Karteikarte 4 x 6 Zoll</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>Karteikarte 5 x 8 Zoll</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>Katalogumschlag 6 x 9 Zoll</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>Katalogumschlag 9 x 12 Zoll</translation>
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
        <translation>Umschlag A2</translation>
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
        <translation>Umschlag A7</translation>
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
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Alle Etiketten</translation>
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
        <translation>Rückenetiketten für Ringbücher</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Visitenkarten</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>Umschlag C3</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>Umschlag C4</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>Umschlag C5</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>Umschlag C6</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>Umschlag C7</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>CD- und DVD-Etiketten</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>Vollflächige CD-/DVD-Etiketten</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>CD-/DVD-Etiketten</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Endlos-Papierband</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Endlos-Bonpapier</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Endlosband</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>Thermo-Endlospapier</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Umschlag DL</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>Etiketten für Mappen und Ordner</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Etiketten für Aktenmappen</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Ganzbogen-Etiketten</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Versandetiketten im Halbbogenformat</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>Sechseckige Etiketten</translation>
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
        <translation>Etiketten für Aktenordner</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>Post und Versand</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>Mini-Etiketten</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Umschlag Monarch</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Namensschilder</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Ovale Etiketten</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>Produkt- und Verpackungsetiketten</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Rechteckige Etiketten</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Absenderetiketten</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Rollenetiketten</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Runde Etiketten</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Formetiketten</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Versandetiketten</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Quadratische Etiketten</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>Etiketten für Thermodrucker</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>Thermo-Rollenetiketten</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>Thermo-Rollenetiketten, zweibahnig</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>Runde Thermo-Rollenetiketten</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>Thermo-Versandetiketten</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>US-Executive</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US-Legal</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>US Statement</source>
        <translation>US-Statement</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>US-Tabloid</translation>
    </message>
</context>
</TS>
