<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Enveloppe n° 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Enveloppe n° 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Enveloppe n° 9</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>Enveloppe catalogue 10 x 13 po</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>Fiche bristol 3 x 5 po</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>Fiche bristol 4 x 6 po</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>Fiche bristol 5 x 8 po</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>Enveloppe catalogue 6 x 9 po</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>Enveloppe catalogue 9 x 12 po</translation>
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
        <translation>Enveloppe A2</translation>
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
        <translation>Enveloppe A7</translation>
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
        <translation>Étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Toutes les cartes</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Toutes les étiquettes</translation>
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
        <translation>Étiquettes de dos pour classeurs</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Cartes de visite</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>Enveloppe C3</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>Enveloppe C4</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>Enveloppe C5</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>Enveloppe C6</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>Enveloppe C7</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>Étiquettes CD et DVD</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>Étiquettes CD/DVD pleine face</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>Étiquettes CD/DVD</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Ruban de papier continu</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Papier continu pour tickets de caisse</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Ruban continu</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>Papier thermique continu</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Enveloppe DL</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>Étiquettes pour dossiers et classeurs</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Étiquettes pour dossiers</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Étiquettes pleine page</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Étiquettes d&apos;expédition demi-page</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>Étiquettes hexagonales</translation>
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
        <translation>Étiquettes pour classeurs à levier</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>Courrier et expédition</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>Mini-étiquettes</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Enveloppe Monarch</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Badges nominatifs</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Étiquettes ovales</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>Étiquettes de produits et d&apos;emballages</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Étiquettes rectangulaires</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Étiquettes d&apos;adresse d&apos;expéditeur</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Étiquettes en rouleau</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Étiquettes rondes</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Étiquettes de forme</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Étiquettes d&apos;expédition</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Étiquettes carrées</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>Étiquettes pour imprimantes thermiques</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>Étiquettes thermiques en rouleau</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>Étiquettes thermiques en rouleau, deux de front</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>Étiquettes thermiques rondes en rouleau</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>Étiquettes d&apos;expédition thermiques</translation>
    </message>
    <message>
        <source>US Executive</source>
        <translation>Executive US</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legal US</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>US Statement</source>
        <translation>Statement US</translation>
    </message>
    <message>
        <source>US Tabloid</source>
        <translation>Tabloïd US</translation>
    </message>
</context>
</TS>
