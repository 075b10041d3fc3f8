<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Busta n. 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Busta n. 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Busta n. 9</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>Busta a sacco 10 x 13 in</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>Scheda 3 x 5 in</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>Scheda 4 x 6 in</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>Scheda 5 x 8 in</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>Busta a sacco 6 x 9 in</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>Busta a sacco 9 x 12 in</translation>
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
        <translation>Busta A2</translation>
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
        <translation>Busta A7</translation>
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
        <translation>Etichette per indirizzi</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Qualsiasi biglietto</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Qualsiasi etichetta</translation>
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
        <translation>Etichette per dorso di raccoglitori</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Biglietti da visita</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>Busta C3</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>Busta C4</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>Busta C5</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>Busta C6</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>Busta C7</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>Etichette per CD e DVD</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>Etichette CD/DVD a copertura totale</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>Etichette CD/DVD</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Nastro di carta continuo</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Carta continua per scontrini</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Nastro continuo</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>Carta termica continua</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Busta DL</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>Etichette per cartelle e raccoglitori</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Etichette per cartelle</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Etichette a foglio intero</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Etichette di spedizione a mezzo foglio</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>Etichette esagonali</translation>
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
        <translation>Etichette per registratori a leva</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>Posta e spedizioni</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>Mini etichette</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Busta Monarch</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Badge nominativi</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Etichette ovali</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>Etichette per prodotti e confezioni</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Etichette rettangolari</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Etichette per mittente</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Etichette in rotolo</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Etichette rotonde</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Etichette sagomate</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Etichette di spedizione</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Etichette quadrate</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>Etichette per stampanti termiche</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>Etichette termiche in rotolo</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>Etichette termiche in rotolo, due affiancate</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>Etichette termiche rotonde in rotolo</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>Etichette di spedizione termiche</translation>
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
