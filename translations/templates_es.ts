<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>XmlStrings</name>
    <message>
        <source>#10 envelope</source>
        <translation>Sobre n.º 10</translation>
    </message>
    <message>
        <source>#6 3/4 envelope</source>
        <translation>Sobre n.º 6 3/4</translation>
    </message>
    <message>
        <source>#9 envelope</source>
        <translation>Sobre n.º 9</translation>
    </message>
    <message>
        <source>10 x 13 in catalog envelope</source>
        <translation>Sobre catálogo de 10 x 13 in</translation>
    </message>
    <message>
        <source>3 x 5 in index card</source>
        <translation>Ficha de 3 x 5 in</translation>
    </message>
    <message>
        <source>4 x 6 in index card</source>
        <translation>Ficha de 4 x 6 in</translation>
    </message>
    <message>
        <source>5 x 8 in index card</source>
        <translation>Ficha de 5 x 8 in</translation>
    </message>
    <message>
        <source>6 x 9 in catalog envelope</source>
        <translation>Sobre catálogo de 6 x 9 in</translation>
    </message>
    <message>
        <source>9 x 12 in catalog envelope</source>
        <translation>Sobre catálogo de 9 x 12 in</translation>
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
        <translation>Sobre A2</translation>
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
        <translation>Sobre A7</translation>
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
        <translation>Etiquetas de dirección</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Cualquier tarjeta</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Cualquier etiqueta</translation>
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
        <translation>Etiquetas para lomos de archivadores</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Tarjetas de visita</translation>
    </message>
    <message>
        <source>C3 envelope</source>
        <translation>Sobre C3</translation>
    </message>
    <message>
        <source>C4 envelope</source>
        <translation>Sobre C4</translation>
    </message>
    <message>
        <source>C5 envelope</source>
        <translation>Sobre C5</translation>
    </message>
    <message>
        <source>C6 envelope</source>
        <translation>Sobre C6</translation>
    </message>
    <message>
        <source>C7 envelope</source>
        <translation>Sobre C7</translation>
    </message>
    <message>
        <source>CD and DVD labels</source>
        <translation>Etiquetas para CD y DVD</translation>
    </message>
    <message>
        <source>CD/DVD full-face labels</source>
        <translation>Etiquetas CD/DVD de cara completa</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>Etiquetas CD/DVD</translation>
    </message>
    <message>
        <source>Continuous paper tape</source>
        <translation>Cinta de papel continua</translation>
    </message>
    <message>
        <source>Continuous receipt paper</source>
        <translation>Papel continuo para tiques</translation>
    </message>
    <message>
        <source>Continuous tape</source>
        <translation>Cinta continua</translation>
    </message>
    <message>
        <source>Continuous thermal paper</source>
        <translation>Papel térmico continuo</translation>
    </message>
    <message>
        <source>DL envelope</source>
        <translation>Sobre DL</translation>
    </message>
    <message>
        <source>File folder and binder labels</source>
        <translation>Etiquetas para carpetas y archivadores</translation>
    </message>
    <message>
        <source>File folder labels</source>
        <translation>Etiquetas para carpetas</translation>
    </message>
    <message>
        <source>Full-sheet labels</source>
        <translation>Etiquetas de hoja completa</translation>
    </message>
    <message>
        <source>Half-sheet shipping labels</source>
        <translation>Etiquetas de envío de media hoja</translation>
    </message>
    <message>
        <source>Hexagon labels</source>
        <translation>Etiquetas hexagonales</translation>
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
        <translation>Etiquetas para archivadores de palanca</translation>
    </message>
    <message>
        <source>Mail and shipping</source>
        <translation>Correo y envíos</translation>
    </message>
    <message>
        <source>Mini labels</source>
        <translation>Mini etiquetas</translation>
    </message>
    <message>
        <source>Monarch envelope</source>
        <translation>Sobre Monarch</translation>
    </message>
    <message>
        <source>Name badges</source>
        <translation>Identificadores con nombre</translation>
    </message>
    <message>
        <source>Oval labels</source>
        <translation>Etiquetas ovaladas</translation>
    </message>
    <message>
        <source>Product and packaging labels</source>
        <translation>Etiquetas para productos y envases</translation>
    </message>
    <message>
        <source>Rectangular labels</source>
        <translation>Etiquetas rectangulares</translation>
    </message>
    <message>
        <source>Return address labels</source>
        <translation>Etiquetas de remitente</translation>
    </message>
    <message>
        <source>Roll labels</source>
        <translation>Etiquetas en bobina</translation>
    </message>
    <message>
        <source>Round labels</source>
        <translation>Etiquetas redondas</translation>
    </message>
    <message>
        <source>Shaped labels</source>
        <translation>Etiquetas con forma</translation>
    </message>
    <message>
        <source>Shipping labels</source>
        <translation>Etiquetas de envío</translation>
    </message>
    <message>
        <source>Square labels</source>
        <translation>Etiquetas cuadradas</translation>
    </message>
    <message>
        <source>Thermal printer labels</source>
        <translation>Etiquetas para impresoras térmicas</translation>
    </message>
    <message>
        <source>Thermal roll labels</source>
        <translation>Etiquetas térmicas en bobina</translation>
    </message>
    <message>
        <source>Thermal roll labels, two across</source>
        <translation>Etiquetas térmicas en bobina, dos en paralelo</translation>
    </message>
    <message>
        <source>Thermal round roll labels</source>
        <translation>Etiquetas térmicas redondas en bobina</translation>
    </message>
    <message>
        <source>Thermal shipping labels</source>
        <translation>Etiquetas de envío térmicas</translation>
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
