<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>Acerca de Quillmark Vidavav</translation>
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
        <translation>&amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>No hay ningún objeto de código de barras</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>El documento no contiene ningún objeto de código de barras.</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>Los datos del código de barras están vacíos</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>El objeto de código de barras %1 no tiene datos codificados.</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>No hay ninguna regla de validación detallada para la simbología %1.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Datos de código de barras no válidos</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>Objeto de código de barras %1: %2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>Advertencia de validación del código de barras</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>Datos de código de barras válidos</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>El objeto de código de barras %1 ha superado la validación.</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>La simbología %1 no codifica GS1: los datos se codificarán como texto sin formato, paréntesis incluidos.</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Estilo de código de barras desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>Los datos contienen campos de combinación: el codificador del código de barras comprueba el valor de cada registro al imprimir las etiquetas.</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>Motor de gestión del color</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 está disponible para validar perfiles ICC y convertir de RGB a CMYK.</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS no está disponible; la salida RIP gestionada con ICC no es fiable.</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>No se ha seleccionado ningún perfil ICC de origen; la auditoría supone que los colores de origen del documento son sRGB.</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>No se ha seleccionado ningún perfil ICC CMYK de destino; el paquete RIP llevará los metadatos pero no puede garantizar el perfil de la máquina de destino.</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>Perfil ICC no seleccionado</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>El perfil ICC es válido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>El perfil ICC no es válido</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>Error en la prueba de conversión ICC</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>Prueba de conversión ICC correcta</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>Rojo de muestra convertido a CMYK C=%1 M=%2 Y=%3 K=%4 con el propósito %5, BPC=%6.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activada</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>Falta la forma de la etiqueta</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>El documento no tiene una forma de etiqueta válida, por lo que no se pueden renderizar las separaciones de tintas planas y de blanco.</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>Tintas planas del documento</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>Este documento no usa ninguna tinta plana/Pantone.</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>Este documento usa %1 tinta(s) plana(s)/Pantone distinta(s).</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>La separación de tinta plana tiene píxeles</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 genera una máscara en escala de grises de %3x%4 para la salida RIP.</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>La separación de tinta plana está vacía</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 está declarada pero no produce píxeles en el documento actual.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>relleno</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>sombra</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Ajustes de base de blanco contradictorios</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>El objeto %1 genera y excluye a la vez la base de blanco.</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>Geometría de blanco negativa</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>El objeto %1 tiene valores de engrosado/adelgazado negativos en una función de blanco/base de blanco.</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>Resumen de blanco/base de blanco</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 objeto(s) contribuyen al blanco, %2 generan base de blanco, %3 excluyen la base de blanco.</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>Discrepancia en la recogida de tintas planas</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>El análisis del documento encontró %1 clave(s) de tinta plana, mientras que la recogida de separaciones devolvió %2 tinta(s) plana(s).</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>Cobertura del flujo ICC</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>El perfil ICC de destino está definido. El mismo perfil de salida lo pueden usar: %1.</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>No hay ningún perfil ICC de destino definido. El OutputIntent del PDF, la prueba en pantalla del lienzo, las transformaciones TIFF/PNG y las de las exportaciones de mapa de bits industriales seguirán en modo no gestionado/de reserva.</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>Salida vectorial de tintas planas en PDF</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>El documento usa %1 tinta(s) plana(s). Las separaciones rasterizadas de tintas planas y las máscaras del paquete RIP están disponibles, pero la salida vectorial DeviceN de tintas planas en PDF sigue siendo un desarrollo opcional.</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>El perfil no es un perfil de salida CMYK (clase &quot;%1&quot;, espacio de color &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>El perfil ICC de destino no se puede usar: %1 El OutputIntent del PDF, la prueba en pantalla del lienzo, las transformaciones TIFF/PNG y las de las exportaciones de mapa de bits industriales seguirán en modo no gestionado/de reserva.</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Paso:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Texto: valores separados por comas (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Texto: valores separados por comas (CSV), claves en la línea 1</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Texto: valores separados por tabuladores (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Texto: valores separados por tabuladores (TSV), claves en la línea 1</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>Texto: valores separados por dos puntos</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Texto: valores separados por dos puntos, claves en la línea 1</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>Texto: valores separados por punto y coma</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Texto: valores separados por punto y coma, claves en la línea 1</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 por hoja)</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>%1 por hoja</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>de ancho</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 etiquetas de página completa</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 etiquetas de media página</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 etiquetas de un cuarto de página</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>Sobre %1</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Falta la forma de la etiqueta</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>El documento no tiene una forma de etiqueta válida.</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>Geometría de página no válida</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>El rectángulo de la página del documento está vacío.</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>Imagen de auditoría demasiado grande</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>No se pudo reservar la imagen de auditoría de %1 x %2 píxeles a %3 ppp.</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>Cobertura CMYK media</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1%, M=%2%, Y=%3%, K=%4%, TAC medio=%5% a %6 ppp.</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>TAC máximo</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>La cobertura total máxima es del %1%. Umbral de advertencia=%2%, umbral de error=%3%.</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>Conversión de color de reserva</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>Cobertura de la plancha de blanco</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>La cobertura media de blanco/base de blanco es del %1%.</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>Cobertura de tintas planas/Pantone</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>La cobertura media de %1 %2 es del %3%.</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>No hay tintas planas</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>No hay ninguna separación de tinta plana/Pantone activa en este documento.</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>No hay vista previa del registro.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Cargue un origen de combinación para ver la vista previa de un registro.</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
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
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>Ajuste de línea:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>En cualquier punto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlineado:</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Permitir reducir el texto al imprimir para que quepa en el objeto</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Insertar campo de sustitución</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de control</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Reservar zona de silencio</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>Dígitos del formato:</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Número de dígitos a codificar (0 = automático)</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>Datos del código de barras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usar campo de sustitución</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporciones</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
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
        <translation>Idioma y región</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Seleccione el comportamiento propio del idioma y la región.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>Reinicie Quillmark Vidavav para aplicar el cambio de idioma.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configure el comportamiento de la cuadrícula.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>Preferencias — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Falta la forma de la etiqueta</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>El documento no tiene una forma de etiqueta válida.</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>Tamaño de etiqueta no válido</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>El ancho o el alto de la etiqueta es cero.</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vacía</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>El documento no contiene ningún objeto imprimible.</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>El objeto tiene un tamaño no válido</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>El objeto %1 tiene un ancho/alto cero o negativo.</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>Objeto fuera de la etiqueta</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>El objeto %1 sobresale de la forma de la etiqueta.</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>Objeto en la zona de margen</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>El objeto %1 está a menos de %2 mm del borde de la etiqueta.</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>Objeto fuera de la zona de seguridad</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>El objeto %1 está fuera de la zona de seguridad del documento de %2 mm.</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>Objeto oculto</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>El objeto %1 está oculto y no se imprimirá.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>relleno</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>sombra</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>Puede que el objeto no se imprima</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>El objeto %1 tiene CMYK desactivado y ninguna función de blanco/base de blanco activada.</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Ajustes de base de blanco contradictorios</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>El objeto %1 genera y excluye a la vez la base de blanco.</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>Resolución de imagen baja</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>La resolución de la imagen del objeto %1 es de unos %2 ppp; el mínimo recomendado es de %3 ppp.</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;Imprimir&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>Control de la combinación</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Sin intercalar (p. ej.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Intercaladas   (p. ej.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>Los grupos de combinación son contiguos</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>Cada grupo de combinación empieza en una página nueva</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>imprimir contornos</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>imprimir marcas de corte</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>imprimir invertido (imagen especular)</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>Empezar los grupos en la posición:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>(Se imprimirán en total xxxx etiquetas en nnn páginas.)</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>Usar el cuadro de impresión del sistema...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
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
        <translation>Producto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Tamaño de etiqueta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>Seleccione otro producto para este proyecto de etiqueta.</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>Cambiar producto</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>Parámetros ajustables</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>Longitud de la etiqueta:</translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Seleccione la orientación horizontal o vertical.</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>Orientación horizontal</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>Orientación vertical</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>Productos similares</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>Gestión del color ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>El perfil %1 no es válido:
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Perfiles ICC (*.icc *.icm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>Usar gestión del color ICC para esta salida</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC de origen</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>Seleccione el perfil ICC de origen (opcional)</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC de destino</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>Seleccione el perfil ICC CMYK de destino</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Propósito de conversión</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensación de punto negro</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Estos ajustes los reutilizan el OutputIntent del PDF, las exportaciones TIFF/PNG, la prueba en pantalla del lienzo y las exportaciones de mapa de bits en lenguaje de impresora cuando hay un perfil ICC de destino seleccionado.</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>Tintas planas / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>¿Añadir a este paquete RIP la definición de una tinta plana o de un color Pantone?</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nombre de la tinta plana:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Color alternativo de la tinta plana</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Porcentaje de tinta:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Guardar informe de validación</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>No se pudo escribir el informe de validación.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>Un GS1 DataMatrix UDI debe incluir el identificador de dispositivo IA 01.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>Un GS1 DataMatrix UDI debería incluir al menos un identificador de producción: lote IA 10, fecha de fabricación IA 11, caducidad IA 17 o número de serie IA 21.</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>En logística, el SSCC IA 00 debe ser el primer identificador de aplicación GS1.</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>El SSCC logístico se imprime normalmente como GS1-128 en las etiquetas de cajas y palés.</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>Los datos GS1 de lote/caducidad de alimentos deberían incluir el GTIN IA 01.</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>Las etiquetas de alimentos con fecha deberían incluir también el lote IA 10 para la trazabilidad.</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>Las etiquetas de alimentos suelen usar el consumo preferente IA 15 o la caducidad IA 17, no ambos.</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>El nombre de la tinta plana está vacío</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>El objeto %1 usa una tinta plana sin nombre (%2).</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>El color alternativo de la tinta plana no es válido</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>El objeto %1 usa la tinta plana %2 (%3) sin un color alternativo válido.</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>El porcentaje de la tinta plana es cero</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>El objeto %1 usa la tinta plana %2 (%3) con un porcentaje del 0%; no contribuirá a la separación de la tinta plana.</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>Tinta plana sin nombre</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>El objeto %1 usa una tinta plana (%2), pero el nombre de la tinta plana/Pantone está vacío.</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>Tinta plana sin color alternativo</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>El objeto %1 usa la tinta plana %2 sin un color de visualización alternativo válido.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Abrir el gestor de incidencias</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>Informar de un error — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>Buscar en todo</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Buscar en toda la base de datos de productos.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtrar por tamaño de papel</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Tamaños ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Tamaños EE. UU.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtrar por categoría</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionadas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Seleccione entre los productos usados recientemente.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Tamaño de etiqueta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>Seleccionar producto — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>Bienvenido a Quillmark Vidavav. Para empezar:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Crear un proyecto de etiqueta nuevo en blanco</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Abrir un proyecto de etiqueta existente</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Abrir un proyecto de etiqueta reciente</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Ha completado el diseñador de plantillas de producto de Quillmark Vidavav. Para aceptar y guardar la plantilla de producto, haga clic en &quot;Finalizar&quot;.</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Si no, haga clic en &quot;Cancelar&quot; para abandonar el diseño o en &quot;Atrás&quot; para revisar o seguir editando esta plantilla de producto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. Radio exterior:</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. Radio interior:</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. Ancho de recorte:</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. Alto de recorte:</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. Desperdicio:</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. Margen:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>Dimensiones de la cinta</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Ancho de la etiqueta:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Ancho de la bobina:</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>Alto mín.:</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>Alto máx.:</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>Alto predeterminado:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>Margen izquierdo/derecho:</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>Margen superior/inferior:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Ancho:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Alto:</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. Desperdicio:</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. Margen:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Este asistente le ayudará a crear una plantilla de producto personalizada. Para empezar:</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>Copiar/editar producto</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>Copiar y editar una plantilla de producto existente</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Producto nuevo</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>Crear una plantilla de producto nueva desde cero</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Una disposición es un conjunto de etiquetas o tarjetas colocadas en una cuadrícula sencilla.  La mayoría de los productos solo necesitan una disposición, como en el primer ejemplo de abajo.  El segundo ejemplo muestra cuándo se necesitan dos disposiciones.</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>Productos que solo necesitan una disposición.</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>Productos que necesitan dos disposiciones.</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Nota: si se necesitan más de dos disposiciones, la plantilla de producto debe editarse a mano.</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>Una disposición</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>Dos disposiciones</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(p. ej. Avery, Acme, ...)</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>(p. ej. 8163A)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(p. ej. &quot;Etiquetas de dirección&quot;, &quot;Tarjetas de visita&quot;, ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Número en horizontal (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Número en vertical (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distancia al borde izquierdo (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distancia al borde superior (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Paso horizontal (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Paso vertical (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimir hoja de prueba</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Ancho de la bobina:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Haga clic en &quot;Cancelar&quot; para salir o en &quot;Atrás&quot; para empezar con otro producto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Ancho:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Alto:</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. Radio de las esquinas</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. Desperdicio horizontal:</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. Desperdicio vertical:</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. Margen (X):</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. Margen (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. Radio:</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. Desperdicio:</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. Margen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rectangular o cuadrada (puede tener esquinas redondeadas)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>Elíptica</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (incluidos los CD de tamaño tarjeta de crédito)</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Cinta continua (etiqueta en bobina de longitud variable)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Número en horizontal (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Número en vertical (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distancia al borde izquierdo (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distancia al borde superior (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Paso horizontal (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Paso vertical (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimir hoja de prueba</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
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
        <translation>picas</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>Por etiqueta</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>Por copia</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Por página</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>Añadir variable</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>Editar la variable seleccionada</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>Eliminar la variable seleccionada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>impresora</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>Enviar la salida a &lt;impresora&gt;. (Predeterminado=&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>origen</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>Establecer la entrada de combinación en &lt;origen&gt; (normalmente un nombre de archivo). Use &quot;-&quot; para stdin.</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>Establecer el archivo de salida en &lt;archivo&gt;. Use &quot;-&quot; para stdout. (Predeterminado=&quot;output.pdf&quot;)</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>Copiar la salida renderizada en &lt;carpeta&gt;, la carpeta de la cola de impresión a archivo de TALV.</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>Establecer el número de hojas en &lt;n&gt;. (Predeterminado=1)</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>Establecer el número de copias en &lt;n&gt;. (Predeterminado=1)</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>Intercalar las copias de la combinación.</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>Empezar cada grupo de combinación en una página nueva.</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>Establecer la posición inicial en &lt;n&gt;. (Predeterminado=1)</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>Imprimir los contornos de las etiquetas.</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>Imprimir marcas de corte.</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>Imprimir invertido (imagen especular).</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>var&gt;=&lt;valor</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>Asignar &lt;valor&gt; a la variable de usuario &lt;var&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>Mostrar la vista previa JSON de los registros del trabajo de automatización sin renderizar.</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>Limitar la vista previa de automatización a &lt;n&gt; registros expandidos. (Predeterminado=10)</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>Información de versión más detallada.</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Forzar el idioma de la interfaz. Admitidos: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>Mostrar los idiomas de interfaz admitidos y salir.</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>Archivos de proyecto de etiqueta que abrir (opcional).</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>Archivo de proyecto de etiqueta que imprimir.</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>Interfaz por lotes de TALV Quillmark</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>Iniciar sin cargar los complementos de la carpeta de complementos del usuario (se pueden seguir deshabilitando o eliminando en el Administrador de complementos).</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>Ejecutar sin los complementos de la carpeta de complementos del usuario.</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>Renderizar un archivo JSON de trabajo de automatización de TALV.</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Una aplicación profesional de diseño de etiquetas y preparación para la impresión.</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV y los colaboradores de Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a su elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Este programa se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN DETERMINADO. Consulte la Licencia Pública General de GNU para más detalles.</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>Complemento de automatización</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Plugin:</source>
        <translation>Complemento:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>Seleccione una carpeta de espacio de trabajo…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>Servidor de etiquetas</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Iniciar servidor</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Detener servidor</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>Trabajos pendientes</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>Buscar trabajos</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>Ejecutar seleccionados</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>Ejecutar todos</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>(no hay complementos de automatización cargados)</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>Seleccionar carpeta de espacio de trabajo</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>Seleccione primero una carpeta de espacio de trabajo.</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] Espacio de trabajo preparado: %1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN: %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[ERROR] No se pudo preparar el espacio de trabajo: %1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SCAN] %1 trabajo(s) pendiente(s) encontrado(s) en %2</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>Seleccione uno o varios trabajos para ejecutar.</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    Trabajo %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FAIL]  Trabajo %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>Hecho — %1 correctos, %2 con error.</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>No se encontraron trabajos pendientes.</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>No se encontró talv-label-server junto a esta aplicación ni en la carpeta de compilación.</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] Iniciando %1</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] Espacio de trabajo: %1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] No se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] Deteniendo</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>No hay complementos de automatización disponibles.</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] La última ejecución terminó por sí sola el %1 con %2</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] La última ejecución se detuvo el %1 con %2</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Error del complemento: %1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[ERROR] Error del complemento: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] Detenido con %1</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>El servidor de etiquetas no se inició: %1.
Ningún proceso de este equipo tiene ese bloqueo. Si ya no se ejecuta ningún servidor de etiquetas con este espacio de trabajo en %2 (el espacio de trabajo se copió o se restauró desde allí), se puede tomar el bloqueo.

¿Tomar el bloqueo e iniciar el servidor?</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] Tomando el bloqueo del espacio de trabajo del equipo %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>color %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>Rojo escarlata claro</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>Mantequilla claro</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>Camaleón claro</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Azul cielo claro</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>Ciruela claro</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>Chocolate claro</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>Aluminio claro 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>Aluminio claro 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>Rojo escarlata</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Mantequilla</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>Camaleón</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolate</translation>
    </message>
    <message>
        <source>Aluminum 1</source>
        <translation>Aluminio 1</translation>
    </message>
    <message>
        <source>Aluminum 2</source>
        <translation>Aluminio 2</translation>
    </message>
    <message>
        <source>Dark Scarlet Red</source>
        <translation>Rojo escarlata oscuro</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>Mantequilla oscuro</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>Camaleón oscuro</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>Azul cielo oscuro</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Ciruela oscuro</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Chocolate oscuro</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>Aluminio oscuro 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>Aluminio oscuro 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>Gris muy oscuro</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>Gris más oscuro</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris medio</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>Gris más claro</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>Gris muy claro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Colores estándar</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>Color personalizado...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>Tinta plana / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usar campo de sustitución</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>Color personalizado %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>Tinta plana / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nombre de la tinta plana:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Color alternativo de la tinta plana</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Porcentaje de tinta:</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>El complemento &quot;%1&quot; (%2) cerró el diseñador la última vez que se cargó y se ha deshabilitado. Puede volver a habilitarlo en el Administrador de complementos.</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>El complemento &quot;%1&quot; (%2) cerró el diseñador la última vez que se cargó y no se pudo deshabilitar: %3
Inicie el diseñador con --no-user-plugins o elimine la carpeta del complemento.</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>Ya existe una variable llamada &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>Campos de combinación</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>quorvel::File</name>
    <message>
        <source>Quillmark Vidavav files (*.talv);;All files (*)</source>
        <translation>Archivos de Quillmark Vidavav (*.talv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>No se puede guardar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Guardar etiqueta como</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>Abrir proyecto — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>Guardar proyecto — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>Guardar proyecto como — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 se ha modificado en el disco desde que esta ventana lo abrió o lo guardó por última vez.</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>¿Desea reemplazarlo por la versión de esta ventana?</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>Entrada de automatización</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>Reintento de automatización</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>Reimpresión de automatización</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>Entrada de la cola de impresión</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>Hotfolder del RIP</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>Falta la ruta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>Sin permiso de escritura</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>Hay que crearla</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>La carpeta superior no admite escritura</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>Administrador de hotfolders</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>Con escritura</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>Crear seleccionadas</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>Crear las que faltan</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Abrir seleccionada</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>Usar los valores predeterminados del espacio de trabajo</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>Preparar carpetas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>Estado de las carpetas</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>Configuración guardada.</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>Carpetas preparadas y configuración guardada.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>Seleccionar hotfolder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>La configuración de hotfolders requiere atención: %1 ruta(s) vacía(s), %2 carpeta(s) inexistente(s), %3 sin permiso de escritura.</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configuración de hotfolders lista: todas las carpetas existen y admiten escritura.</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>La ruta del espacio de trabajo es obligatoria.</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>No se pudo escribir la configuración: %1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>%1 carpeta(s) creada(s). No se pudo crear:
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>%1 carpeta(s) que faltaba(n) creada(s).</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>Seleccione primero la fila de una carpeta.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>No se puede abrir la configuración de hotfolders %1 (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>La configuración de hotfolders %1 no es un JSON válido (%2 en el byte %3).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>La configuración de hotfolders %1 no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>No se ha reemplazado: repárela o elimínela primero.</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>Los campos muestran los valores predeterminados hasta que se repare el archivo.</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>Procesamiento de automatización</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>Terminados de automatización</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Errores de automatización</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>Retenidos de automatización</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>Eliminados de automatización</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>Procesamiento de la cola de impresión</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>Terminados de la cola de impresión</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>Errores de la cola de impresión</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>Retenidos de la cola de impresión</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>Eliminados de la cola de impresión</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>El servidor de etiquetas solo toma trabajos de esta carpeta de su espacio de trabajo; la carpeta depende del espacio de trabajo.</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>Sin agrupar</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>el código de salida %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>la señal SIG%1 (%2)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>la señal %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>el espacio de trabajo %1 está en uso por otro servidor de etiquetas (%2, pid %3 en el equipo %4; su archivo de bloqueo %5 se escribió hace %6)</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>El servidor de etiquetas se detuvo por sí solo (%1); sus trabajos no se imprimen hasta que se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>El servidor de etiquetas no se inició: %1. Ningún proceso de este equipo tiene ese bloqueo; si ya no se ejecuta ningún servidor de etiquetas con este espacio de trabajo en %2, &quot;Iniciar servidor&quot; del cuadro de diálogo Automatización puede tomar el bloqueo.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>El servidor de etiquetas no se inició: %1. Ese servidor sigue imprimiendo los trabajos de este espacio de trabajo.</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>el espacio de trabajo %1 está en uso por otro servidor de etiquetas (%2, pid %3 en el equipo %4; se desconoce la antigüedad de su archivo de bloqueo %5)</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modificado)</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>¿Guardar el proyecto?</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>¿Guardar los cambios del proyecto &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Los cambios se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>Crear objeto de código de barras</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Desbloquear selección</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Bloquear selección</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>Desbloquear los objetos seleccionados</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>Bloquear los objetos seleccionados</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>Borrar la selección de objetos</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>Crear un proyecto de etiqueta nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Abrir un proyecto de etiqueta existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>Guardar el proyecto de etiqueta actual</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>Guardar el proyecto de etiqueta actual con otro nombre</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>Copias de rec&amp;uperación...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Abrir o eliminar las copias de recuperación guardadas automáticamente</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importar &amp;SVG...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importar una ilustración SVG como objeto de imagen incrustado</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importar &amp;PDF...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importar una página PDF como objeto de imagen de alta resolución</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>Exportar la etiqueta actual como PDF vectorial</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exportar S&amp;VG...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>Exportar la etiqueta actual como SVG vectorial</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>Exportar paquete &amp;RIP...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>Exportar el proyecto actual como paquete RIP</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exportar T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Exportar la etiqueta actual como imagen rasterizada de alta resolución</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>Exportar pruebas de sep&amp;aración...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Exportar las máscaras de prueba de las separaciones de tintas planas/Pantone para la verificación previa del RIP</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exportar prueba de la plancha de &amp;blanco...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Exportar la plancha generada de tinta blanca y base de blanco para la verificación previa del RIP</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>Exportar pruebas de las planchas C&amp;MYK...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Exportar pruebas de las planchas CMYK en escala de grises, con gestión del color ICC si está configurada</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Exportar &amp;EPL...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo EPL2 para impresoras térmicas</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Exportar &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo ZPL2 para impresoras Zebra / térmicas</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>Exportar &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo TSPL2 para impresoras térmicas TSC / compatibles</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Exportar CPC&amp;L...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo CPCL para impresoras térmicas Zebra móviles / compatibles</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>Exportar &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Exportar la etiqueta actual como archivo SATO SBPL para impresoras térmicas SATO / compatibles</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>Exportar &amp;contorno de corte...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Exportar los contornos de corte de la etiqueta como HPGL, G-code, línea de corte SVG o JSON para máquinas de acabado</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimir mediante el &amp;backend de macOS/CUPS...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Renderizar la etiqueta actual en PDF y enviarla a la cola de impresión de macOS</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>Pasar el proyecto al modo Edición</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>Pasar el proyecto al modo Propiedades</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinación</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>Pasar el proyecto al modo Combinación</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>Pasar el proyecto al modo Variables</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imp&amp;rimir</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>Pasar el proyecto al modo Imprimir</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Diseñador de plantillas de producto...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>Crear plantillas personalizadas</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>Cerrar la ventana actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>Salir de quorvel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Cortar la selección</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copiar la selección</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>Pegar el portapapeles</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>Duplicar los objetos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Eliminar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>Seleccionar todos los objetos</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>Quitar todas las selecciones</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>Configurar la aplicación</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Mostrar u ocultar la barra de herramientas &quot;Acceso rápido&quot; en la ventana actual</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Mostrar u ocultar la barra de herramientas &quot;Editor&quot; en la ventana actual</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>Mostrar u ocultar la cuadrícula en la ventana actual</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Líneas de referencia</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>Mostrar u ocultar las líneas de referencia en la ventana actual</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>Mostrar u ocultar las guías de usuario en la ventana actual</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zonas de preimpresión</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Mostrar el sangrado, el margen y la zona de seguridad en el lienzo</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configurar zonas de preimpresión...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Definir las distancias de sangrado, margen y zona de seguridad</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Vista previa de prueba en pantalla</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Previsualizar los colores impresos con el perfil ICC de salida configurado</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configurar prueba en pantalla...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Definir los perfiles ICC que usa la vista previa de prueba en pantalla del lienzo</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>Ajustar los objetos a la cuadrícula al editarlos</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Ajustar a las guías</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>Ajustar los objetos a las guías de usuario al editarlos</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Ajustar a los objetos</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Ajustar los objetos a los bordes y centros de los objetos visibles al editarlos</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Panel de herramientas de objeto</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Mostrar u ocultar la lista de objetos y el panel de propiedades del objeto</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Modo de enfoque en el lienzo</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Maximizar el lienzo de la etiqueta ocultando los elementos del editor</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>Aumentar el zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>Reducir el zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>Restablecer la escala al 100%</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>Ajustar la escala a la ventana</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Añadir guía vertical</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Añadir una guía vertical en la posición del puntero</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Añadir guía horizontal</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Añadir una guía horizontal en la posición del puntero</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Borrar guías</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>Quitar todas las guías de usuario del editor actual</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modo de selección</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>Seleccionar, mover y modificar objetos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>Crear un objeto de texto</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>Crear un objeto rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>Crear un objeto línea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>Crear un objeto elipse/círculo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>Crear un objeto de imagen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>Traer la selección un nivel adelante</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>Enviar la selección un nivel atrás</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>Traer la selección al frente</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>Enviar la selección al fondo</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Ocultar selección</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>Ocultar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Mostrar selección</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>Mostrar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Ocultar grupo</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>Ocultar todos los objetos del grupo actual</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Mostrar grupo</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>Mostrar todos los objetos ocultos del grupo actual</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>Asignar un nombre visible personalizado al grupo actual</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Restablecer nombre del grupo</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>Restablecer el nombre visible predeterminado del grupo actual</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Ocultar no seleccionados</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>Ocultar todos los objetos visibles no seleccionados</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Mostrar todos los objetos</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>Mostrar todos los objetos ocultos</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Bloquear no seleccionados</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>Bloquear todos los objetos editables no seleccionados</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Desbloquear todos los objetos</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>Desbloquear todos los objetos bloqueados</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar selección</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>Asignar los objetos seleccionados a un grupo común</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar selección</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>Quitar los objetos seleccionados de su grupo</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleccionar grupo</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Ampliar la selección a todos los objetos del mismo grupo</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>Bloquear o desbloquear los objetos seleccionados</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Bloquear grupo</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>Bloquear todos los objetos desbloqueados del grupo actual</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Desbloquear grupo</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>Desbloquear todos los objetos bloqueados del grupo actual</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Girar los objetos 90 grados en sentido antihorario</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Girar los objetos 90 grados en sentido horario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>Voltear los objetos horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>Voltear los objetos verticalmente</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>Alinear los objetos por sus bordes izquierdos</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Alinear al centro</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>Alinear los objetos por sus centros horizontales</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>Alinear los objetos por sus bordes derechos</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>Alinear los objetos por sus bordes superiores</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Alinear al medio</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>Alinear los objetos por sus centros verticales</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>Alinear los objetos por sus bordes inferiores</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Distribuir uniformemente los centros de los objetos en el eje horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Distribuir uniformemente los centros de los objetos en el eje vertical</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Espaciado horizontal igual</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Igualar las separaciones horizontales entre los objetos seleccionados</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Espaciado vertical igual</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Igualar las separaciones verticales entre los objetos seleccionados</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>Centrar horizontalmente los objetos en la etiqueta</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>Centrar verticalmente los objetos en la etiqueta</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centrar en ambos sentidos</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>Centrar los objetos en la etiqueta</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibración de la impresora...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>Abrir las herramientas de calibración de la impresora</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Vista previa de &amp;separaciones...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>Previsualizar las separaciones de tinta blanca y de tintas planas</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>&amp;Validación de preimpresión...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>Comprobar si la etiqueta actual tiene problemas de producción/preimpresión</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>Auditoría de color/&amp;RIP...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Comprobar ICC, separaciones de tintas planas, tinta blanca y preparación para el RIP</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Auditoría de cobertura de &amp;tinta...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Comprobar el TAC CMYK, la plancha de blanco y la cobertura de tintas planas/Pantone</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Validación de códigos de &amp;barras...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Comprobar los datos de los códigos de barras, los IA GS1 y los dígitos de control</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Asistente de códigos de barras...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Crear un código de barras validado con vista previa antes de insertarlo</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>A&amp;utomatización...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>Configurar y ejecutar complementos de automatización</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Auditoría de co&amp;las de producción...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Auditar las colas de producción del servidor de etiquetas, los hotfolders y la cola de impresión</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>&amp;Inventario de soportes...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gestionar soportes, bobinas, movimientos de existencias y avisos de reposición</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Conectores de comercio &amp;electrónico...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gestionar las colas de pedidos de comercio electrónico, el enrutamiento de SKU y el paso a prueba/producción</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>Aprobación de &amp;pruebas...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gestionar las colas de aprobación de pruebas, los recursos, las aprobaciones y los rechazos</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>Usuarios y r&amp;oles...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gestionar los operadores de producción locales, los roles, los permisos y la identidad de auditoría</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Administrador de &amp;hotfolders...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configurar los hotfolders del servidor de etiquetas, de la cola de impresión y del RIP</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>Orden de traba&amp;jo de producción...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Preparar una orden de producción de tirada corta para entregar a un operador, a un hotfolder o al soporte técnico</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Instantánea de versión del pro&amp;yecto...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Crear una instantánea de trazabilidad del proyecto de etiqueta actual</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Biblioteca &amp;de plantillas y recursos...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>Examinar las plantillas de producción y los recursos reutilizables</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Asiste&amp;nte de tiradas cortas...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Preparar una tirada corta de etiquetas en color con datos, tinta blanca y destino RIP</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>Ad&amp;ministrador de complementos...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>Gestionar los complementos de la aplicación</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manual de usuario...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>Abrir el manual de Quillmark Vidavav</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Informar de un error...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>Informar de un error a los desarrolladores</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Girar/Voltear</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alineación</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra de herramientas de acceso rápido</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>Copia de recuperación guardada automáticamente</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>Copias de recuperación disponibles</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>Copias de recuperación guardadas automáticamente disponibles: %1.</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Abra el gestor de recuperación para revisarlas, abrirlas o eliminarlas.</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>Abrir gestor de recuperación</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Perfiles ICC (*.icc *.icm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>Diseñador de plantillas</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Añadir guía</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>Borrar guías</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>Configurar zonas de preimpresión</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>Zona de seguridad</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>Configurar prueba en pantalla</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>Activar la vista previa de prueba en pantalla</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>Seleccionar perfil ICC de origen</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>Seleccionar perfil ICC de destino</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensación de punto negro</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC de origen</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC de destino</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Propósito de conversión</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>ICC de la prueba en pantalla</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>El perfil %1 no es válido:
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>Crear texto</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>Crear rectángulo</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>Crear línea</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>Crear elipse</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>Crear código de barras</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Administrador de complementos</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>Ocultar herramientas de objeto</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>Filtrar objetos</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Buscar por tipo de objeto, id, geometría, modo de blanco, función, densidad, engrosado o adelgazado</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>Borrar los filtros de objetos</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>Seleccionar los objetos mostrados</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>Deseleccionar los objetos mostrados</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>Invertir la selección de los objetos mostrados</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>Solo blanco</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Mostrar los objetos que aportan tinta blanca o recortan la base de blanco generada</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>Solo ocultos</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>Mostrar solo los objetos ocultos</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W blanco / X exclusión de la base de blanco</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>Objetos de la etiqueta actual</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sin agrupar</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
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
        <translation> [bloqueado]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [oculto]</translation>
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
        <translation>CMYK desactivado</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>blanco como tinta plana</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>base de blanco</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>exclusión</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>sin tinta blanca</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>aporta a la separación del blanco</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>recorta la base de blanco generada</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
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
Visibilidad: %2
Bloqueo: %3
Grupo: %4
Color del grupo: %5
Blanco: %6, densidad %7%, engrosado %8, adelgazado %9 %10
Función del blanco: %11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>editable</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>No hay ninguna etiqueta abierta</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>Abra o cree una etiqueta para editar sus objetos</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>Objetos que no están asignados a ningún grupo</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>%1 objeto(s) en este grupo</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>Nombre visible: %1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>Color del grupo: %1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>Doble clic para expandir</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>Doble clic para contraer</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>No hay objetos en esta etiqueta</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>Cree un objeto para verlo aquí</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>Ningún objeto coincide con los filtros actuales</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Borre o cambie los filtros de objetos para ver los objetos que coinciden</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>No hay filtros de objetos activos</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>No hay objetos mostrados que seleccionar</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>Todos los objetos mostrados ya están seleccionados</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>No hay ningún objeto mostrado seleccionado</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>No hay objetos mostrados que invertir</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>%1 mostrados / %2 objetos / %3 seleccionados / %4 blancos</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / %1 grupo(s) mostrado(s)</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / %1 oculto(s)</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / %1 exclusión(es)</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / el filtro de blanco incluye las exclusiones de la base de blanco</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / filtro de ocultos activo</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / ningún objeto coincide con el filtro</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / %1 seleccionado(s) oculto(s)</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / reordenación bloqueada mientras se filtra</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / reordenación bloqueada mientras se agrupa</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>Mostrar herramientas de objeto</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>Nombre visible del grupo:</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>Reordenar objetos</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>ALÉRGENOS</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contiene: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Puede contener trazas de: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFICADOR DEL PRODUCTO UDI</translation>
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
        <translation>INTERPRETACIÓN LEGIBLE GS1</translation>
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
        <translation>ZONA</translation>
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
        <translation>Ingredientes: ${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Alérgenos: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lote ${LOT}  Cad. ${EXPIRY}</translation>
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
        <translation>ENVIAR A: ${RECIPIENT}</translation>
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
        <translation>Ruta: ${ROUTE}</translation>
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
        <translation>Ilustración CMYK
Zona de base de blanco</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>Copiar JSON</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>Guardar JSON...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>Guardar en el historial</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparar con...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>Explorador del historial...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>Abrir carpeta del historial</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>Ruta del documento</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>SHA-256 del documento</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>Referencia de la plantilla</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>Ancho de etiqueta mm</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>Alto de etiqueta mm</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>Etiquetas por página</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>Total de objetos</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>Objetos visibles</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>Objetos ocultos</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>Objetos bloqueados</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>Objetos blancos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>Tintas planas</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>Comparar seleccionadas</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>Restaurar copia...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>Crear etiqueta</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>Seleccione una entrada de plantilla con un tamaño de página válido.</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>Insertar recurso</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Seleccione un recurso de un paquete de recursos.</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Guardar los objetos seleccionados del documento como objeto reutilizable local.</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>Copiar los detalles visibles de la biblioteca.</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>Copiar encabezado CSV</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copiar los nombres de variables de la plantilla seleccionada como fila de encabezado CSV.</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>Copiar CSV de ejemplo</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copiar un ejemplo CSV de dos líneas para la plantilla seleccionada.</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>Guardar CSV de ejemplo...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Guardar un ejemplo CSV de dos líneas para la plantilla seleccionada.</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>Copiar un paquete estructurado de selección de la biblioteca TALV.</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>Copiar ruta del recurso</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copiar la ruta del archivo del objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>Mostrar recurso</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Mostrar el archivo del objeto reutilizable local seleccionado en el gestor de archivos del sistema.</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>Importar recurso...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importar un archivo .labelasset de objeto reutilizable a la biblioteca local.</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>Exportar recurso...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Exportar el objeto reutilizable local seleccionado a un archivo .labelasset para compartir.</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>Duplicar recurso</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Duplicar el objeto reutilizable local seleccionado como variante nueva.</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>Actualizar recurso</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Reemplazar el objeto reutilizable local seleccionado por la selección actual del documento.</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>Cambiar nombre del recurso local</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>Cambiar el nombre del objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>Eliminar recurso local</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Eliminar del disco el objeto reutilizable local seleccionado.</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Actualizar biblioteca</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>Recargar desde el disco los objetos reutilizables locales.</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>Validar biblioteca</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>Validar los archivos de objetos reutilizables locales antes de usarlos en producción.</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>Copiar informe de validación</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copiar al portapapeles el informe de validación de los objetos reutilizables locales.</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>Guardar informe de validación...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Guardar el informe de validación de los objetos reutilizables locales como archivo de texto.</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>Abrir carpeta local</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>Abrir la carpeta de objetos reutilizables locales.</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>Abrir carpeta de complementos</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>Plóter HPGL genérico</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>HPGL Graphtec / Silhouette</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Compatible con HPGL Summa</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>SVG Brother ScanNCut</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>G-code CNC / láser genérico</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>Automático según la extensión del archivo</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>Plóter HPGL / PLT</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / láser</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>Línea de corte SVG</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>JSON de corte</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>Forma de la etiqueta / disposición de la hoja</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>Cuadros delimitadores de los objetos visibles</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>Desplazamiento de corte:</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>Compensación de cuchilla/ranura:</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>Simplificación:</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>Unidades HPGL por mm:</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>Velocidad de avance G-code:</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>Z de seguridad G-code:</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>Z de corte G-code:</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>Tamaño de las marcas de registro:</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>Margen de las marcas de registro:</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>Resolución (PPP):</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>Resolución de la impresora (PPP):</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>Formato de imagen de prueba:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Error en la exportación.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportado %1</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>exportación PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>PDF exportado: %1</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>No se pudo exportar el archivo PDF.</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>El complemento de exportación PDF no está disponible.</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>exportación SVG</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Exportar SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>Archivos SVG (*.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>SVG exportado: %1</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>No se pudo exportar el archivo SVG.</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>El complemento de exportación SVG no está disponible.</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>exportación TIFF/PNG</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>Exportar TIFF/PNG</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Imágenes TIFF (*.tiff *.tif);;Imágenes PNG (*.png);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>El complemento de exportación TIFF no está disponible.</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>exportación EPL</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>Exportar EPL</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>Archivos EPL (*.epl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>El complemento de exportación EPL no está disponible.</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>exportación ZPL</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>Exportar ZPL</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>Archivos ZPL (*.zpl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>El complemento de exportación ZPL no está disponible.</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>exportación TSPL</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>Exportar TSPL</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>Archivos TSPL (*.tspl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>Separación (mm):</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>El complemento de exportación TSPL no está disponible.</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>exportación CPCL</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>Exportar CPCL</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>Archivos CPCL (*.cpcl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>El complemento de exportación CPCL no está disponible.</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>exportación SATO SBPL</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>Exportar SBPL</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>Archivos SBPL (*.sbpl *.prn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Oscuridad:</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>El complemento de exportación SBPL no está disponible.</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>exportación de separaciones</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>Exportar pruebas de separación</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>Pruebas de separación exportadas a %1</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>El complemento de exportación de pruebas de separación no está disponible.</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>exportación de la plancha de blanco</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>Exportar prueba de la plancha de blanco</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Imágenes PNG (*.png);;Imágenes TIFF (*.tiff *.tif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>Prueba de la plancha de blanco exportada: %1</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>El complemento de exportación de la prueba de la plancha de blanco no está disponible.</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>exportación de planchas CMYK</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>Exportar pruebas de las planchas CMYK</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Pruebas de las planchas CMYK exportadas a %1</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>El complemento de exportación de pruebas de las planchas CMYK no está disponible.</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>Archivos SVG (*.svg *.svgz);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>El complemento de importación SVG no está disponible.</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>No se pudo importar el archivo SVG.</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>Importar PDF</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>El complemento de importación PDF no está disponible.</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>No se pudo importar el archivo PDF.</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Validación de preimpresión</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la validación de preimpresión.</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>El complemento de validación de preimpresión no está disponible.</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>No se encontró ningún problema de preimpresión.</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>Informe de validación de preimpresión copiado.</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>Informe de validación de preimpresión guardado.</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Auditoría de color/RIP</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la auditoría de color/RIP.</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>El complemento de auditoría de color/RIP no está disponible.</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>No se encontró ningún problema de color/RIP.</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>Informe de auditoría de color/RIP copiado.</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>Informe de auditoría de color/RIP guardado.</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Auditoría de cobertura de tinta</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la auditoría de cobertura de tinta.</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>El complemento de auditoría de cobertura de tinta no está disponible.</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>No se encontró ningún problema de cobertura de tinta.</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>Informe de auditoría de cobertura de tinta copiado.</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>Informe de auditoría de cobertura de tinta guardado.</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>Validación de códigos de barras</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Abra o cree un documento de etiqueta antes de ejecutar la validación de códigos de barras.</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>El complemento de validación de códigos de barras no está disponible.</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>No se encontró ningún problema en los códigos de barras.</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>Informe de validación de códigos de barras copiado.</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>Informe de validación de códigos de barras guardado.</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Se necesita una prueba aprobada antes de poner la producción en cola.</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>El formato del archivo de la prueba no es válido.</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>Guardar orden de producción</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>Orden de producción guardada</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>No se pudo escribir la orden de producción:
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>Guardar preparación para producción</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>Preparación para producción guardada</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>No se pudo escribir la preparación para producción:
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>Guardar verificación previa de producción</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>Verificación previa de producción guardada</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>No se pudo escribir la verificación previa de producción:
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>Guardar instantánea de versión</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>Instantánea de versión guardada</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>No se pudo escribir la instantánea de versión:
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>Hotfolder RIP de TALV / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>Exportación de paquete RIP</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>Controlador de impresora oficial</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>Entrega en PDF/TIFF</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>Solo cola</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>Marcar como enviada</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>Caducar</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>Introduzca los datos del código de barras.</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Este estilo de código de barras no está disponible en el renderizador local.</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>Datos no válidos para este tipo de código de barras.</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>No válido: %1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>Válido con advertencia: %1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>Válido - texto legible: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valor legible por máquina: %1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>Válido.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>Configuración manual del código de barras.</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI médico - GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Ejemplo UDI con GTIN, fecha de caducidad, lote y número de serie. Los datos se validan según GS1 antes de insertarlos.</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>SSCC logístico - GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Ejemplo de SSCC logístico de palé/caja para etiquetas de almacén y envío.</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Lote/caducidad de alimentos - GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Ejemplo de trazabilidad alimentaria con GTIN, fecha de consumo preferente y número de lote.</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>QR de trazabilidad de producto</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Código QR genérico para la trazabilidad del producto o enlaces para clientes.</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>Asistente de códigos de barras</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>Ajuste predefinido del sector</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>Mostrar texto legible</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>Activar el dígito de control si se admite</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Reservar zona de silencio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Abra o cree un documento de etiqueta antes de insertar un código de barras.</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>Código de barras insertado</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Biblioteca de plantillas y recursos</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Abra o cree un documento de etiqueta antes de insertar un recurso.</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>Seleccione primero un recurso.</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>El recurso de objeto reutilizable seleccionado está vacío o no es válido.</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>Insertar objeto reutilizable</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>Insertar recurso de la biblioteca</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>No se pudo abrir el catálogo:
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>El catálogo no es un JSON válido:
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>Paquetes de plantillas</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>Paquete de plantillas</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>Paquetes de recursos</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>Paquete de recursos</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>Objetos reutilizables locales</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>Objeto reutilizable</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>Validar biblioteca de objetos reutilizables</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>Biblioteca de objetos reutilizables validada</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>Informe de validación de objetos reutilizables copiado</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Guardar informe de validación</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>No se pudo escribir el informe de validación:
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>Informe de validación de objetos reutilizables guardado</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Seleccione uno o varios objetos del documento antes de guardar un objeto reutilizable.</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>No se pudo determinar la carpeta de la biblioteca de objetos reutilizables.</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>No se pudo crear la carpeta de la biblioteca de objetos reutilizables:
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>Objeto reutilizable %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>Guardar objeto reutilizable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>No se pudo escribir el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>Objeto reutilizable guardado</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>Ruta del objeto reutilizable copiada</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>Objeto reutilizable mostrado</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>Importar objeto reutilizable</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Recursos de objetos reutilizables (*.labelasset);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>No se pudo leer el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>El archivo seleccionado no es un recurso de objeto reutilizable válido.</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>No se pudo importar el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>Objeto reutilizable importado</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>Exportar objeto reutilizable</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Recursos de objetos reutilizables (*.labelasset);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>Objeto reutilizable exportado</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>¿Reemplazar el archivo existente?
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>No se pudo reemplazar el archivo existente:
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>No se pudo exportar el recurso de objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>Duplicar objeto reutilizable</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>No se pudo leer el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>No se pudo crear el duplicado del objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>Objeto reutilizable duplicado</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>Actualizar objeto reutilizable</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Seleccione uno o varios objetos del documento antes de actualizar el objeto reutilizable.</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>¿Reemplazar el contenido guardado del objeto reutilizable por la selección actual del documento?
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>El archivo seleccionado no es un recurso de objeto reutilizable.</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>No se pudo actualizar el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>Objeto reutilizable actualizado</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>Cambiar nombre del objeto reutilizable local</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Los metadatos del objeto reutilizable se actualizaron, pero no se pudo cambiar el nombre del archivo.</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>Nombre del objeto reutilizable cambiado</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>Eliminar objeto reutilizable local</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>¿Eliminar este objeto reutilizable?
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>No se pudo eliminar el objeto reutilizable:
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>Objeto reutilizable eliminado</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>Biblioteca de objetos reutilizables actualizada</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>Seleccione primero una plantilla con variables.</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>Seleccione primero una plantilla con datos de ejemplo.</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>Guardar CSV de ejemplo</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>No se puede escribir el archivo CSV seleccionado.</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>Seleccione primero una plantilla o un recurso.</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>Archivar solo el archivo guardado</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>Instantánea de versión del proyecto</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>No se pudo escribir el archivo de la instantánea:
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>Instantánea del proyecto: %1 objeto(s), %2 tinta(s) plana(s), modificado: %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>Instantánea de versión del proyecto copiada</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>Guardar instantánea de versión del proyecto</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>Instantánea de versión del proyecto guardada</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>La etiqueta actual tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Guarde antes de añadir este proyecto al historial, para que la copia archivada del documento contenga los últimos cambios.</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>El documento sigue modificado. No se creó la entrada del historial.</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>No se pudo determinar la carpeta del historial de versiones del proyecto.</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>No se pudo crear la carpeta del historial de versiones del proyecto:
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>No se pudo copiar el archivo del documento actual al historial.</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Guarde el documento de etiqueta antes de crear una entrada del historial restaurable.</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>Instantánea de versión del proyecto guardada en el historial</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>Comparar instantánea de versión del proyecto</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>No se pudo leer el archivo de la instantánea:
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>Abra o cree primero un proyecto de etiqueta.</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Formato del informe: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>Esquema del informe: 1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>Generado el: %1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>Versión de la aplicación: %1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>Ruta del catálogo: %1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>Biblioteca de objetos reutilizables: %1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>%1 archivo(s) comprobado(s), %2 válido(s), %3 problema(s).</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>Comparación de instantáneas de versión del proyecto</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>Instantánea actual: %1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- Objetos añadidos: %1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- Objetos eliminados: %1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- Objetos cambiados: %1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>No se detectaron diferencias.</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>Comparación de instantáneas del proyecto</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>Comparación de instantáneas del proyecto copiada</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>Historial de instantáneas del proyecto</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>Carpeta del historial: %1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Tintas planas</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>restaurable</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>solo metadatos</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>Carpeta del historial: %1
%2 instantánea(s)</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>Seleccione primero una instantánea.</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>No se pudo leer la instantánea seleccionada.</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Esta instantánea no tiene ninguna copia restaurable del documento.</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>Restaurar copia de la instantánea del proyecto</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>Documentos de etiqueta (*.quorvel *.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>Copia del documento de la instantánea restaurada</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>No se pudo restaurar la copia archivada del documento.</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>Ruta de la instantánea del proyecto copiada</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>tirada corta</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>máx. %1 etiquetas</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>impresoras: %1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>Buscar plantillas, recursos, sectores, funciones...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Crear etiqueta: %3 | Insertar recurso: %4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>Seleccione primero una entrada de plantilla con tamaño de página.</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>No se encontró el catálogo de la biblioteca de plantillas y recursos en las carpetas de complementos.</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Conectores de comercio electrónico</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Preparar espacio de trabajo</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>Abrir carpeta de comercio electrónico</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>Crear pedido manual</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>Importar pedido JSON</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>Añadir asignación de SKU</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>Aplicar asignación de SKU</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>Enviar a prueba</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>Enviar a producción</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>%1 archivo(s) de pedido de comercio electrónico. Seleccione un pedido para examinarlo o enviarlo.</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>Errores de validación:</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>Seleccionar espacio de trabajo de comercio electrónico</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>El espacio de trabajo de comercio electrónico está listo.</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo de comercio electrónico.</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>Crear pedido manual de comercio electrónico</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>ID de plantilla</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>Prueba necesaria antes de la producción</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>JSON de variables</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>El pedido tiene errores de validación:
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>No se pudo escribir el pedido.</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>Importar pedido JSON de comercio electrónico</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>Archivos JSON (*.json *.order.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>No se pudo importar el pedido.</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>Ruta predeterminada</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>JSON de variables predeterminado</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>El SKU y el ID de plantilla son obligatorios.</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>No se pudo escribir la asignación de SKU.</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>Seleccione primero un pedido.</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>No se encontró ninguna asignación de SKU para %1.</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>No se pudo escribir el pedido asignado.</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>Asignación de SKU aplicada.</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>No se pudo enviar el pedido seleccionado.</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnóstico de comercio electrónico copiado.</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>Asignados</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>Prueba necesaria</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>Listo para producción</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>No se pudieron preparar las carpetas del inventario antes de sincronizar SQLite.</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>No se pudo abrir la base de datos SQLite del inventario: %1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Las existencias de la bobina están por debajo del umbral de reposición.</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>Inventario de soportes</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>Abrir carpeta del inventario</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Añadir soporte</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>Añadir bobina</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>Crear movimiento de consumo</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>Aplicar movimiento seleccionado</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>Sincronizar SQLite</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>ID de soporte</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>Ancho mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>ID de bobina</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>Restante mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>Inicial mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>Umbral mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>Etiqueta mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>Consumido mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>Perfiles de soporte</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>Existencias de bobinas</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reponer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>%1 soporte(s) / %2 bobina(s) / %3 archivo(s) de movimientos / %4 aviso(s) / %5 bobina(s) con pocas existencias.</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>Seleccionar espacio de trabajo del inventario</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>El espacio de trabajo del inventario está listo.</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo del inventario.</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>No se pudo escribir el perfil de soporte.</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>Longitud inicial</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>Umbral de reposición</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>No se pudo escribir el archivo de existencias de la bobina.</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>Longitud de la etiqueta</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>Merma de arranque</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>Merma de calibración</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>Restante antes</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>No se pudo escribir el movimiento de inventario.</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>Aplicar movimiento</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>Seleccione primero un movimiento de existencias entrante.</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>No se encontró el archivo del movimiento seleccionado.</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Solo se pueden aplicar los movimientos de la cola &quot;Entrada&quot;.</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>El movimiento seleccionado no contiene un ID de bobina.</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>No se encontró el archivo de existencias de la bobina de este movimiento.</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>No se pudo actualizar el archivo de existencias de la bobina.</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Las existencias se actualizaron, pero el movimiento no se pudo archivar correctamente.</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>Movimiento de inventario aplicado.</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>Error al sincronizar la base de datos del inventario:
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Base de datos SQLite del inventario sincronizada.</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>Base de datos del inventario sincronizada:
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnóstico del inventario copiado.</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>Usuarios y roles</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Permiso necesario</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>El operador activo &apos;%1&apos; no tiene permiso para usar %2.
Permiso necesario: %3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>Restablecer los permisos según el rol</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>El nombre de usuario es obligatorio.</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>No se pudo escribir el almacén de usuarios %1.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>Establecer operador activo</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>Importar perfiles...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>Exportar perfiles...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>Copiar auditoría</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtrar la auditoría por operador, acción o detalles</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>Actualizar auditoría</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>Guardar auditoría filtrada...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Operador activo: %1 | Usuarios habilitados: %2 | Almacén local: %3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>Seleccione primero un usuario.</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>Ya existe un usuario con este nombre.</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>¿Eliminar el usuario &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Los usuarios deshabilitados no pueden ser el operador activo.</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>Importar perfiles de usuario</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>El archivo seleccionado no es un objeto JSON válido.</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>No se pudieron reemplazar los perfiles de usuario locales.</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Perfiles de usuario importados. Se creó una copia de seguridad local antes del reemplazo.</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>Exportar perfiles de usuario</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>No se pudo escribir el archivo de perfiles seleccionado.</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Perfiles de Usuarios y roles exportados.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Auditoría filtrada de Usuarios y roles copiada.</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>Guardar auditoría filtrada</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>No se pudo escribir el archivo de auditoría.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Auditoría filtrada de Usuarios y roles guardada.</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>El archivo seleccionado no contiene ningún usuario.</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>El archivo seleccionado no contiene ningún perfil de usuario válido.</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>No se encontró el perfil ICC de origen:
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>No se encontró el perfil ICC de destino:
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>El perfil ICC de origen no es válido: %1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>¿Usar un perfil ICC de un perfil de soporte de impresora?</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>No hay ningún complemento de perfiles de soporte de impresora disponible.</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modelo de impresora:</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>No hay ningún perfil de soporte con ruta ICC disponible para esta impresora.</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>Perfil ICC del soporte:</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibración de la impresora</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>El complemento de calibración de impresoras no está disponible.</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>El complemento de calibración de impresoras no ofrece ningún modelo de impresora compatible.</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Seleccione una copia de recuperación para abrirla como proyecto.</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>No se encontraron copias de recuperación guardadas automáticamente.</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>Generado: %1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>Metadatos del informe:</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>Perfiles de soporte OKI</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>Material: %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1 (externo)</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>Soporte personalizado</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>No hay ningún perfil de soporte OKI externo cargado. Carpeta: %1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>%1 perfil(es) externo(s) cargado(s) desde %2</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>No se pudo preparar la carpeta de perfiles de soporte OKI.</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>No se encontró el ejemplo de perfil de soporte OKI incluido.</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>El ejemplo ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>No se pudo copiar el ejemplo de perfil de soporte OKI.</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>Ejemplo copiado en:
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>Registro seleccionado %1: %2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>Último registro seleccionado %1: %2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>Error de análisis JSON: %1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>Los datos JSON deben ser un objeto, una matriz o un objeto con una matriz &quot;records&quot;.</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>El complemento de origen de datos Excel no está disponible.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>Encabezado: %1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>Campos: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Columnas: %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Etiquetas estimadas: %1 / 5000. Objetivo de tirada corta correcto.</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>Orden de trabajo de producción</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Paquete de producción de Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>ID del paquete: %1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>ID del trabajo de la orden: %1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>Creado (UTC): %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>Impresora de destino: %1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>Soporte: %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>Programado (UTC): %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Etiquetas estimadas: %1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>Preparación: %1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>Archivos incluidos:</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>Integridad:</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json contiene los tamaños y los hash SHA-256 de los archivos del paquete.</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json y manifest.json contienen las comprobaciones de verificación previa estructuradas.</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json contiene las comprobaciones de producción independientes para operadores y soporte técnico.</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json registra la identidad de la aplicación, el documento y los datos para la trazabilidad.</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>Procedimiento del operador:</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. Compruebe readiness.txt antes de imprimir.</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. Revise preflight.json antes de imprimir o poner en cola.</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. Use production-ticket.json como origen del trabajo y de la entrega a producción.</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. Guarde version-snapshot.json con el archivo del trabajo para la trazabilidad.</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. Use label-document.* y data-source.*, si existen, para reproducir la tirada.</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>Seleccionar carpeta del paquete de producción</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>No se pudo crear la carpeta del paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>No se pudo escribir el paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>No se pudo escribir la verificación previa del paquete:
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>No se pudo escribir la muestra de datos en el paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>No se pudo copiar el origen de datos en el paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>No se pudo copiar el documento de etiqueta en el paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>No se pudo escribir la instantánea de versión en el paquete de producción:
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>No se pudo escribir el README del paquete:
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>No se pudo verificar el archivo del paquete:
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>No se pudo calcular el hash del archivo del paquete:
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>No se pudo escribir el manifiesto del paquete:
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>Paquete de producción guardado</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>Paquete de producción guardado en:
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Perfil de soporte de hojas OKI cargado desde un JSON externo.</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Ajuste predefinido genérico de soporte de hojas OKI. Para producción, importe las definiciones oficiales de soportes OKI o un perfil calibrado del taller.</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>No se pudo preparar la carpeta de entrada de la automatización:
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>No se pudo poner el archivo en cola:
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>Orden de producción en cola</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>Orden de producción puesta en cola en:
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>La etiqueta debe guardarse antes de poner en cola un trabajo de renderizado. ¿Guardarla ahora?</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>El trabajo de renderizado no se puso en cola porque la etiqueta sigue sin guardar o modificada.</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>El trabajo de renderizado no se puso en cola:
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>Trabajo de renderizado en cola</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>Trabajo de renderizado puesto en cola en:
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>Guarde el documento de etiqueta antes de poner en cola un trabajo de renderizado.</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>El archivo de datos seleccionado no tiene registros detectados.</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>La tirada estimada supera el objetivo de tirada corta de 5000 etiquetas.</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>No se ha indicado el soporte/perfil.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>El ancho de etiqueta de %1 mm supera el ancho máximo de %2 mm de la impresora seleccionada.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>El ancho de etiqueta de %1 mm supera el ancho de %2 mm del soporte seleccionado.</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>El documento usa objetos con tinta blanca, pero el perfil de la impresora seleccionada no tiene canal de blanco.</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>La impresora de hojas CMYK OKI usa un ajuste predefinido de soporte genérico; use un perfil de soporte OKI JSON externo para la calibración de producción.</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>El perfil de soporte OKI externo no tiene ruta ICC de destino; el color dependerá del controlador o del perfil predeterminado.</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>No se ha indicado el operador/puesto de trabajo.</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Preparación para producción de Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>Perfil de soporte de hojas OKI: %1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>JSON externo</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>ajuste predefinido genérico</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>sin configurar</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>falta el archivo: %1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC de hojas OKI: %1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>Ancho de etiqueta: %1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>Aprobación de la prueba: %1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>Archivo de la prueba: %1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>Cantidad: %1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>Registros seleccionados: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>Se puede poner en cola</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>Problemas bloqueantes:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Advertencias:</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Prepare una orden de producción portátil para tiradas cortas personalizadas en color de menos de 5000 etiquetas.</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> etiquetas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>Impresora de destino</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>Ruta de producción</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>No antes de</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Soporte/perfil personalizado, p. ej. PP brillo 76x51, bobina troquelada</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>Copiar ejemplo</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>Perfiles de soporte OKI</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Origen del papel para impresoras de hojas como OKI C651/C844.</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Formato de hoja para impresoras de hojas como OKI C651/C844.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>Alimentación de hojas</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>No hay ningún perfil de impresora cargado.</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>Perfil de impresora</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>Operador o puesto de trabajo</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>Exigir prueba aprobada</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON de prueba aprobada de Herramientas &gt; Aprobación de pruebas</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>Aprobación de la prueba</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>Seleccionar prueba aprobada</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON de aprobación de prueba (*.proof.json *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>Archivo de datos CSV / Excel / JSON usado para esta tirada</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>Seleccionar datos de producción</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Archivos de datos (*.csv *.xlsx *.json);;Archivos CSV (*.csv);;Archivos Excel (*.xlsx);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>No se ha seleccionado ningún archivo de datos variables.</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>Estado de los datos</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>Vista previa del encabezado CSV y del primer registro</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>Muestra de datos</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Etiquetas estimadas: 500 / 5000. Objetivo de tirada corta correcto.</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>Estimación de la tirada</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>Listo para la cola de producción.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Notas del operador: prueba necesaria, lote del soporte, calibración, entrega, motivo de reimpresión...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>Copiar muestra de datos</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>Muestra de datos copiada</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>Copiar preparación</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>Preparación para producción copiada</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>Guardar preparación...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>Copiar verificación previa</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>Verificación previa de producción copiada</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>Guardar verificación previa...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>Copiar instantánea de versión</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>Instantánea de versión copiada</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>Guardar instantánea de versión...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Guardar paquete...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>Poner orden en cola</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>Poner renderizado en cola</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>Vista previa de separaciones...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>Administrador de hotfolders...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>No se encontró el archivo de datos. La ruta se guardará igualmente en el trabajo.</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>Se encontró el CSV, pero no se detectaron registros después de la fila de encabezado.</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n registro CSV detectado. %1 columna(s), separador: %2. &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
            <numerusform>%n registros CSV detectados. %1 columna(s), separador: %2. &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>Se encontró el JSON, pero no se detectaron registros de objeto.</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n registro JSON detectado. %1 campo(s). &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
            <numerusform>%n registros JSON detectados. %1 campo(s). &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Se encontró el Excel, pero no se detectaron registros después de la fila de encabezado.</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n registro Excel detectado. %1 columna(s). &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
            <numerusform>%n registros Excel detectados. %1 columna(s). &quot;Poner renderizado en cola&quot; solo incluirá el intervalo seleccionado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Se ha seleccionado un archivo de datos que no es CSV/JSON/Excel. Se pasará por su ruta a la cadena de automatización.</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>Ruta del archivo: %1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Impresora personalizada. No hay ningún perfil de impresora estructurado cargado.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>PPP: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Blanco: %1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>Ancho de la impresora: %1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Soporte: %1, %2 mm, %3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>Alimentación: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Requiere atención antes de &quot;Poner renderizado en cola&quot;: %1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>Se puede poner en cola con advertencia: %1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Cree o abra una etiqueta antes de preparar una orden de producción.</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>Aprobación de pruebas</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>Asistente de tiradas cortas</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>Abrir carpeta de pruebas</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>Crear prueba</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>Importar prueba JSON</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>Generar enlace seguro</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>Abrir recurso</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>ID de la prueba</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>%1 archivo(s) de prueba. Seleccione una prueba para examinarla, enviarla, aprobarla o rechazarla.</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>Seleccionar espacio de trabajo de pruebas</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>El espacio de trabajo de pruebas está listo.</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>No se pudo preparar el espacio de trabajo de pruebas.</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>Seleccione primero una prueba.</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>No se encontró el recurso de la prueba.</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnóstico de la prueba copiado.</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>La prueba tiene errores de validación:
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>No se pudo escribir la página del portal de pruebas.</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>No se pudo actualizar la prueba con los metadatos del enlace de aprobación.</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>Enlace de aprobación de la prueba copiado.</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>Seleccionar recurso de la prueba</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Recursos de prueba (*.pdf *.png *.jpg *.jpeg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>Correo electrónico del cliente</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>Recurso PDF/PNG</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>Comentario del operador</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>No se pudo escribir la prueba.</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>Archivos JSON (*.json *.proof.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>No se pudo importar la prueba.</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>No se pudo actualizar la prueba.</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Prepare una tirada corta personalizada en color de menos de 5000 etiquetas: elija una plantilla, adjunte los datos, compruebe la tinta blanca y la preparación para el RIP y envíela a producción.</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>Cantidad de la tirada</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>Archivo CSV o Excel con los datos personalizados</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>Sin tinta blanca</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>Blanco bajo toda la ilustración</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>Blanco según los ajustes de los objetos</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>Blanco como tinta plana / máscara tipo Pantone</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>Modo de blanco</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Hotfolder de RIP externo / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>Backend de impresión macOS/CUPS</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>Solo cola de producción</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>Biblioteca de plantillas...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>Abrir vista previa de la combinación</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>Copiar lista de comprobación</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>Lista de comprobación de la tirada corta</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Cantidad: %1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- Etiqueta actual: %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>falta - cree una desde la Biblioteca de plantillas y recursos</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- Archivo de datos: %1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>sin seleccionar</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- Modo de blanco: %1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- Destino: %1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>Flujo recomendado</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Cree o abra una plantilla en color de tirada corta.</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Prepare los datos CSV/Excel y verifique la vista previa de los registros en Combinación.</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Previsualice las separaciones de blanco/tintas planas antes de exportar al RIP.</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confirme las rutas de los hotfolders y envíe primero un pequeño trabajo de prueba.</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Ejecute el lote y guarde el trabajo en el historial para reimprimir.</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>Seleccionar datos de la tirada corta</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Archivos de datos (*.csv *.xlsx);;Archivos CSV (*.csv);;Archivos Excel (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Cree o abra una etiqueta antes de abrir la vista previa de la combinación.</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>Cree o abra una etiqueta antes de previsualizar las separaciones.</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>Error del guardado automático: %1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>Biblioteca TALV</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>Los comandos que necesitan un permiso seguirán rechazados hasta que se repare el archivo.</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>No hay ningún operador activo elegido en el almacén de usuarios.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>El operador &apos;%1&apos; no figura en el almacén de usuarios.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>El operador &apos;%1&apos; está deshabilitado en el almacén de usuarios.</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>El archivo no se ha modificado. Repárelo, o muévalo para empezar de nuevo con un almacén nuevo, y vuelva a abrir Usuarios y roles.</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>Aquí los operadores se eligen sin contraseña. Los permisos protegen de errores; no son un inicio de sesión y no impiden el acceso a nadie que pueda usar la cuenta de este equipo.</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>El almacén de usuarios %1 ya no existe.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>Este cambio no dejaría ningún administrador habilitado y nadie podría gestionar los usuarios. No se ha guardado.</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>El cambio se guardó, pero no se pudo anotar en el registro de auditoría %1.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>El usuario &apos;%1&apos; se modificó mientras tanto en otra ventana. La lista muestra ahora el almacén de usuarios tal como está; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>El usuario &apos;%1&apos; se eliminó mientras tanto en otra ventana.</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>El archivo seleccionado no tiene ningún administrador habilitado; después de importarlo nadie podría gestionar los usuarios. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>No se pudo guardar una copia de seguridad del almacén de usuarios como %1. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>El almacén de usuarios %1 no es un JSON válido (%2 en el byte %3).</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>El almacén de usuarios %1 no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>El almacén de usuarios %1 no tiene una lista &quot;users&quot;.</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>No se puede abrir el almacén de usuarios %1 (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>La configuración de hotfolders %1 tiene un &quot;workspacePath&quot; que no es un texto.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>La configuración de hotfolders %1 tiene una entrada &quot;automation&quot; que no es un objeto.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>La configuración de hotfolders %1 tiene una carpeta &quot;incoming&quot; de &quot;automation&quot; que no es un texto.</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>No se ha puesto nada en cola.</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>La etiqueta debe guardarse antes de poner en cola una orden de producción. ¿Guardarla ahora?</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>La orden de producción no se puso en cola porque la etiqueta sigue sin guardar o modificada.</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>La orden de producción no se puso en cola:
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>La prueba %1 existe pero no está aprobada.</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>La prueba %1 no está en la carpeta proofs/approved de un espacio de trabajo de pruebas; solo cuenta una prueba aprobada en Herramientas &gt; Aprobación de pruebas.</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>La prueba %1 está incompleta: %2.</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>La prueba %1 se modificó después de aprobarla; vuelva a aprobarla en Herramientas &gt; Aprobación de pruebas.</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>No consta ninguna aprobación de la prueba %1; apruébela en Herramientas &gt; Aprobación de pruebas.</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>El token de la prueba aprobada %1 ha caducado.</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>Prueba %1 aprobada por %2 (%3) el %4.</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>Aprobar prueba</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>¿Aprobar la prueba %1 para %2 (%3)?</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>Aprobada por el operador activo (no hay ninguno elegido)</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>Aprobada por mí, operador %1: el cliente me la confirmó</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>Aprobada por el cliente mediante el enlace de aprobación, con el token de su respuesta:</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>No se creó ningún enlace de aprobación para esta prueba.</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>enlace de aprobación del cliente</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>aprobación del operador</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>El enlace de aprobación de la prueba %1 caducó el %2. Cree un enlace nuevo antes de aprobarla.</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>No hay ningún operador activo elegido, por lo que la aprobación no podría indicar quién la dio. Elija primero el operador en Herramientas &gt; Usuarios y roles.</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>Introduzca el token de la respuesta del cliente para aprobar la prueba %1 mediante su enlace de aprobación.</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>El token no coincide con el enlace de aprobación de la prueba %1; la prueba no se aprobó.</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>No se pudo anotar la aprobación en el registro de auditoría %1; la prueba no se aprobó.</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>El ID de prueba &apos;%1&apos; no puede ir en un enlace de aprobación: use solo letras, dígitos, &apos;.&apos;, &apos;_&apos; y &apos;-&apos;, empezando por una letra o un dígito.</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>El correo del cliente &apos;%1&apos; no es una dirección simple como nombre@example.com; no se creó el enlace de aprobación.</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>No se puede abrir el registro de la prueba %1 (%2).</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>El registro de la prueba %1 no es un JSON válido (%2 en el byte %3).</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>El registro de la prueba %1 no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>La prueba %1 se importó como borrador, aunque su archivo indicaba &quot;%2&quot;. Apruébela aquí cuando el cliente la haya aprobado.</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>La prueba se dejó como estaba.</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>El registro de la prueba %1 cambió desde que se leyó la lista. Actualice la lista y vuelva a comprobarla.</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>No se pudo anotar el cambio en el registro de auditoría %1; la prueba no se movió.</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(recuperado de %1)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>Texto sin formato, no GS1: esta simbología codificará los datos tal cual, paréntesis incluidos.</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>El recurso de objeto reutilizable seleccionado no contiene objetos de etiqueta: su contenido no es un flujo de objetos.</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>El pedido %1 ya está esperando en la cola &quot;Entrada&quot; (%2). ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>El archivo %1: %2.</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>El archivo de asignación de SKU %1 para %2 no se puede usar: %3.</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>No se pudo sacar el pedido de %1; se ha dejado allí sin cambios.</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>No se pudo iniciar una transacción en la base de datos SQLite del inventario: %1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>La base de datos SQLite del inventario no se ha modificado.</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>No se pudieron confirmar los cambios en la base de datos SQLite del inventario: %1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>El campo &quot;%1&quot; es obligatorio.</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>El campo &quot;%1&quot; no debe contener &quot;/&quot; ni &quot;\&quot; y no debe ser &quot;.&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>El campo &quot;%1&quot; no debe empezar por un punto.</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>Ya existe un perfil de soporte con el ID %1. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>Ya existe una bobina con el ID %1 con %2 mm restantes. ¿Reemplazarla y restablecer sus existencias a las longitudes introducidas?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>Ya existe una bobina con el ID %1. ¿Reemplazarla y restablecer sus existencias a las longitudes introducidas?</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>No se pudo leer el archivo del movimiento seleccionado: %1.</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>El movimiento seleccionado no se puede aplicar: %1. Un movimiento de existencias solo puede consumir longitud de bobina.</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>El movimiento %1 ya se aplicó (%2); no se vuelve a aplicar.</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>El archivo de existencias de la bobina %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>El archivo de existencias de la bobina %1 no contiene longitud restante (%2 falta o no es un número).</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>El movimiento se ha aplicado y la bobina está en su umbral de reposición o por debajo, pero no se pudo escribir el aviso de reposición:
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>Perfiles de usuario importados. No había ningún almacén local del que hacer copia de seguridad.</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Plóter HPGL (*.plt *.hpgl);;G-code (*.gcode *.nc);;Línea de corte SVG (*.svg);;JSON de corte (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>Eliminar copia de recuperación</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>¿Eliminar la copia de recuperación &quot;%1&quot;? El trabajo sin guardar que contiene ya no se podrá recuperar.</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>coma</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>La prueba &quot;%1&quot; ya está aprobada: no se crea ningún enlace de aprobación para ella y su registro se queda como está.</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>No se pudo leer el archivo de pedido %1: %2.</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>Ilegible: el archivo %1.</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>El pedido no se ha modificado.</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1: no se pudo leer el archivo %2 (%3); se copia sin sus valores.</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>Existencias de la bobina</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>Movimiento de existencias</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>Archivos de bobina ilegibles: %1.</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>Otros archivos de registro ilegibles: %1.</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>Ya existe una bobina con el ID %1, pero su archivo no se puede leer (%2). ¿Reemplazarla con las longitudes introducidas?</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>No se pudo leer el archivo de la prueba %1: %2.</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>No se pudo leer el archivo de perfiles %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>No se pudo leer el archivo de datos %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>No se encontró el archivo de datos %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>El archivo de datos %1 no tiene registros.</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>No se puede leer el archivo de datos Excel %1.</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>No se ha guardado ningún paquete de producción.</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>El archivo de datos %1 no da ningún registro en el intervalo seleccionado.</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>No se pudo abrir el archivo de la prueba aprobada %1 (%2).</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>No se encontró el archivo de datos seleccionado %1.</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>No se pueden leer los datos de combinación</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>Los datos de combinación del proyecto no se pueden leer. No se imprimirá nada a partir de ellos hasta que el origen esté disponible.</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>¿Cerrar el proyecto?</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>¿Cerrar el proyecto &quot;%1&quot; sin guardar sus cambios?</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>El operador activo no tiene permiso para diseñar, por lo que no se pueden guardar los cambios.</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>Cambiar de operador...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>Pasar el puesto de trabajo a otro operador habilitado</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 n.º %3%4%5%6%7
Pos. %8, %9 | Tamaño %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>No se pudo cargar el complemento %1 en %2: %3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>El operador activo no tiene permiso para diseñar, por lo que no se puede insertar nada.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>La etiqueta es demasiado pequeña para este bloque de composición: necesita una etiqueta de al menos %1 x %2 mm.</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>El objeto reutilizable ocuparía %1 MiB; la biblioteca lee objetos reutilizables de hasta %2 MiB. Seleccione menos objetos u objetos más pequeños (las imágenes grandes son las que más ocupan).</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>El archivo de pedido %1 cambió desde que se leyó la lista. Actualice la lista y vuelva a comprobarlo.</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>El SKU %1 ya tiene una asignación (%2). ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>Cambiar de operador</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>No hay ningún usuario habilitado al que cambiar, por lo que todos los comandos están abiertos. Los usuarios se crean en Usuarios y roles.</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>Operador activo:</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>El usuario &apos;%1&apos; ya no es un usuario habilitado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>Operador activo: %1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>El usuario &apos;%1&apos; es el operador activo y no se puede deshabilitar. Haga primero operador activo a otro usuario. No se ha guardado.</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>Error del complemento de perfiles de impresora: %1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>Error del complemento de calibración de impresoras: %1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>No se puede leer el archivo de datos Excel %1: %2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>La imagen de la etiqueta no puede incluirse en el paquete de producción, por lo que el paquete no podría reproducir la tirada:
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>La orden se ha vuelto a leer; revísela y vuelva a guardarla.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>La orden cuenta %1 registros en el archivo de datos %2, pero el archivo contiene ahora %3.</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>La orden se ha vuelto a leer; revísela y vuelva a ponerla en cola.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>La orden cuenta %1 registros (registros %2 a %3), pero el archivo de datos %4 da ahora %5 en ese intervalo.</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>El recurso de la prueba %1 no es un archivo dentro de %2; no se abrió.</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>Ya hay una prueba con el ID %1 en la cola &quot;%2&quot; (%3). Elija otro ID de prueba.</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>La prueba %1 ya es un borrador (%2). ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>El recurso de la prueba %1 no existe.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>No se pudo copiar el recurso de la prueba %1 a %2 (%3); no se creó la prueba.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>No se pudo copiar el recurso de la prueba %1 a %2: no hay ningún nombre de archivo libre; no se creó la prueba.</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>Su recurso &quot;%1&quot; no es un archivo dentro de %2. Copie el recurso allí e indíquelo en el registro; después vuelva a importar la prueba.</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>El campo de imagen &quot;%1&quot; de la etiqueta nombra archivos de imagen junto al proyecto, que no pueden ir en el paquete de producción: el paquete no podría reproducir la tirada.</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>Copias de recuperación</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Abrir seleccionada</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar seleccionada</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>La instantánea se guardó en el historial, pero sin una copia restaurable del documento: no se pudo copiar %1 en %2.</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>La copia archivada %1 no coincide con lo que se archivó: su contenido ha cambiado desde que se tomó la instantánea (su SHA-256 ya no coincide). Puede que no sea el proyecto tal como era entonces.

¿Restaurarla de todos modos?</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 no es un JSON válido: %2 en la línea %3, columna %4. Corríjalo o deje el cuadro vacío para no indicar valores.</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 debe ser un objeto JSON de nombres y valores, como {&quot;batch&quot;: &quot;A001&quot;}.</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>El movimiento %1 ya se había descontado de su bobina; ahora queda archivado y no se vuelve a descontar.</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>Ningún otro operador puede relevar a &apos;%1&apos;: solo se ofrecen el operador que le pasó el puesto y los usuarios que no tienen más permisos que usted. Para elegir a otro operador hace falta alguien con el permiso &quot;manage-users&quot;.</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>No se cambió de operador: el cambio no se pudo anotar en el registro de auditoría %1.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>No se pudo crear una carpeta de exportación temporal en %1.</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>No se pudo crear la carpeta de exportación %1.</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>No se pudieron escribir los archivos exportados: %1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>Datos JSON: el miembro &quot;records&quot; debe ser una matriz de objetos.</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>Datos JSON: el registro %1 no es un objeto.</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Etiquetas estimadas: %1 / 5000. Por encima del objetivo de tirada corta; se pedirá confirmación antes de poner en cola.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>La configuración de hotfolders %1 indica la carpeta de entrada %2, que ningún servidor de etiquetas vigila: el servidor de etiquetas solo toma trabajos de %3. Abra el Administrador de hotfolders y vuelva a guardar la configuración.</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>El servidor de etiquetas archiva la orden con el registro de la tirada y no imprime nada a partir de ella; &quot;Poner renderizado en cola&quot; pone en cola las etiquetas que se van a imprimir.</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>El servidor de etiquetas no entrega la ruta &quot;%1&quot;: imprime a través del controlador de impresora oficial o entrega el trabajo al RIP. Elija una de esas rutas, exporte las etiquetas para una entrega en PDF o TIFF, o use &quot;Poner orden en cola&quot; para poner en cola solo la orden.</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Este trabajo se estima en %1 etiquetas, por encima del objetivo de tirada corta de 5000 etiquetas. ¿Ponerlo en cola de todos modos?</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>El servidor de etiquetas rechazaría el trabajo de renderizado: %1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>no es un perfil de salida CMYK: %1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>El archivo seleccionado no es una instantánea de versión de proyecto de TALV.</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>No se pudo escribir %1 o no se pudo eliminar el archivo entrante. Vuelva a aplicar el movimiento cuando sea posible: entonces se archiva y no se descuenta por segunda vez.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>La etiqueta es demasiado pequeña para este bloque de composición: necesita una etiqueta de al menos %1 x %2 mm para que su código de barras se imprima con barras de al menos %3 mm, que una impresora de 203 ppp imprime en 2 puntos; aquí serían de %4 mm.</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>Manual de usuario — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>No hay vista previa del registro.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Cargue un origen de combinación para ver la vista previa de un registro.</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>Cargue un origen de combinación para examinar los campos.</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>Filtrar campos o valores actuales</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>Copiar ${Field}</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copiar el campo de combinación seleccionado como marcador de variable.</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>Copiar campos visibles</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copiar todos los campos de combinación visibles como marcadores de variable, uno por línea.</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>Copiar registro JSON</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copiar en JSON la correspondencia campo/valor del registro actual.</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>Copiar registro TSV</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copiar el registro actual como filas de encabezado y valores separados por tabuladores, para comprobarlo en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>Asignar a la selección</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Reemplazar el contenido del objeto de texto o código de barras seleccionado por el campo de combinación seleccionado.</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>No hay registros cargados.</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>Registro %1 de %2 | %3 | %4: %5 | %6 campos</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>Clave principal</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>%1 campo(s), %2 registro(s). Seleccione un campo para copiar su marcador de variable.</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>No hay campos cargados.</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>%1 de %2 campo(s) mostrado(s) para %3 registro(s).</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>Asignar campo de combinación</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>Seleccionar archivo de combinación</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Consulta:</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>Leer registros</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>Conexión: un nombre de origen de datos o una cadena de conexión</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>No hay registros cargados: %1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>Formato de combinación: %1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>Origen de combinación</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>Propiedades del objeto rectángulo</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>línea/relleno</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>posición/tamaño</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>sombra</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>Propiedades del objeto elipse</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>Propiedades del objeto imagen</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>Propiedades del objeto línea</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>Propiedades del objeto texto</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>Propiedades del objeto código de barras</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Sin línea</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Insertar campo de sustitución</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usar campo de sustitución</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;No hay ningún objeto seleccionado&lt;/b&gt;&lt;br/&gt;Seleccione un objeto para editar sus propiedades.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK desactivado</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>blanco como tinta plana</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>máscara</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>base de blanco</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>exclusión</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n.º %2&lt;/b&gt;&lt;br/&gt;Visibilidad: %3&lt;br/&gt;Estado: %4&lt;br/&gt;X %5, Y %6 | An %7 x %8 %9&lt;br/&gt;Blanco: %10, densidad %11%, engrosado %12, adelgazado %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>editable</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Este objeto está oculto. Muéstrelo desde el menú Objetos o la lista de objetos para editar sus propiedades.</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Este objeto está bloqueado. Desbloquéelo desde el menú Objetos o la lista de objetos para editar sus propiedades.</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Archivos de imagen (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Mapa de bits de Windows (*.bmp)</translation>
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
        <translation>XBM - Mapa de bits X11 (*.xbm)</translation>
    </message>
    <message>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - Pixmap X11 (*.xpm)</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Datos no válidos para este tipo de código de barras</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ No válido: %1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Válido con advertencia: %1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Válido - texto legible: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valor legible por máquina: %1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ Válido</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>Tinta blanca</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>Imprimir en CMYK</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>Mantener este objeto en la separación CMYK</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>Imprimir en blanco</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>Imprimir este objeto en la separación de blanco</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>Usar el objeto como máscara de blanco</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Usar la forma del objeto como máscara de blanco explícita</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>Generar base de blanco</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>Generar una base de blanco bajo este objeto</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>Excluir de la base de blanco</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>Quitar la forma de este objeto de la base de blanco generada</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>Densidad del blanco:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Engrosado:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Adelgazado:</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Estos ajustes se exportan al paquete RIP de TALV. La impresión directa con el controlador oficial de OKI puede ignorar los ajustes de blanco de cada objeto.</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>Densidad de la tinta blanca para la exportación RIP</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>Ampliar el blanco generado alrededor de este objeto</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>Reducir el blanco generado alrededor de este objeto</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Active la salida de blanco, la máscara de blanco o la base de blanco para editar la densidad del blanco</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Active la salida de blanco, la máscara de blanco o la base de blanco para editar el engrosado</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Active la salida de blanco, la máscara de blanco o la base de blanco para editar el adelgazado</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Este objeto solo recorta la base de blanco generada; no añade tinta blanca.</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>Este objeto no añade tinta blanca.</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Este objeto aporta a la separación de blanco mediante %1: densidad %2%, engrosado %3 %4, adelgazado %5 %6.</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> La exclusión de la base de blanco también está activa.</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> La salida CMYK está desactivada.</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>Seleccionar archivo de imagen — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>El operador activo no tiene permiso para diseñar: las propiedades se muestran, pero no se pueden editar.</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ Texto sin formato, no GS1: esta simbología codifica los datos tal cual, paréntesis incluidos.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>Falta una dependencia</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>Falta el binario</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Administrador de complementos</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>Instalar complemento…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>Instalar un complemento desde una carpeta local</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>Abrir carpeta de complementos</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>Abrir la carpeta de complementos del usuario en el Finder</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>Dependencias</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>Explorando %1</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>No se encontraron complementos en %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Acciones ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>Necesario para: %1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>Editar manifiesto (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>Eliminar complemento…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Solo se pueden eliminar los complementos instalados por el usuario</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>Complemento deshabilitado en %1</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>Complemento habilitado en %1</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>No se puede deshabilitar &apos;%1&apos;: lo necesita %2</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>Eliminar complemento</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>¿Seguro que desea eliminar definitivamente &quot;%1&quot;?

Carpeta: %2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Complemento &apos;%1&apos; eliminado de %2</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>No se pudo eliminar la carpeta del complemento: %1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>Seleccionar carpeta del complemento</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Instalar complemento</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>La carpeta seleccionada no contiene un manifiesto plugin.json.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>Ya existe un complemento llamado &quot;%1&quot; en la carpeta de complementos del usuario.

¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>Complemento instalado desde %1 → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>No se pudo copiar el complemento de %1 a %2</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>No se pudo copiar la carpeta del complemento.
Compruebe los permisos de escritura en:
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>El diseñador se inició sin los complementos del usuario: los complementos de %1 aparecen en la lista, pero no se cargan.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>Validación de códigos de barras</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>Automatización CLI</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>Exportación de pruebas de las planchas CMYK</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>Exportación CPCL</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>Origen de datos CSV</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>Automatización por vigilancia de CSV</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>Backend de impresión CUPS</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>Aprobación de pruebas en la nube</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Auditoría de color/RIP</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>Exportación de contornos de corte</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Conectores de comercio electrónico</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>Exportación EPL</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Backend del controlador Epson ColorWorks</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Perfiles de impresora Epson ColorWorks</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Origen de datos Excel</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>Puente a RIP externo</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>Complemento HelloWorld</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>Automatización por hotfolder</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Auditoría de cobertura de tinta</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>Origen de datos JSON</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>Origen de datos ODBC / SQL</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>Herramienta de calibración OKI</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>Perfiles de impresora OKI</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Exportación PDF</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>Importación PDF</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Validación de preimpresión</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>Inventario de producción</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Auditoría de colas de producción</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>Automatización por API REST</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>Origen de datos REST</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>Exportación de paquete RIP</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>Exportación SATO SBPL</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>Origen de datos SQLite</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>Exportación SVG</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>Importación SVG</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>Exportación de pruebas de separación</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>Exportación TIFF</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>Exportación TSPL</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Biblioteca de plantillas &amp; recursos</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Automatización por webhook</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>Exportación de la prueba de la plancha de blanco</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>Origen de datos XML</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>Exportación ZPL</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Código de barras Zint</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>Adaptador del backend de impresión de macOS</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>Imprimir en archivo (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Ruta de producción: controlador de impresora oficial. Use la exportación RIP de TALV para controlar CMYK+W, blanco como tinta plana, base de blanco, engrosado/adelgazado y densidad de blanco por objeto.</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>Ruta de producción: salida a archivo PDF. Use la exportación RIP de TALV para una producción OKI CMYK+W controlada.</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>(No hay ningún documento de etiqueta abierto.)</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>(Se imprimirá en total 1 etiqueta en 1 página.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>(Se imprimirán en total %1 etiquetas en 1 página.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>(Se imprimirán en total %1 etiquetas en %2 páginas.)</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>No se pudo imprimir el documento de etiqueta.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>Alternativa con el controlador oficial de OKI</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>Esta ruta de impresión directa usa el controlador oficial de OKI. En este modo, el RIP de TALV no controla los ajustes de blanco de cada objeto, como el blanco como tinta plana, la base de blanco generada, el engrosado/adelgazado y la densidad de blanco por objeto.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>No se ha impreso nada: las etiquetas no se pueden imprimir tal como están diseñadas.</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>Nada que imprimir: la tirada no tiene etiquetas.</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>1 etiqueta enviada a %1.</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>%1 etiquetas enviadas en 1 página a %2.</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>%1 etiquetas enviadas en %2 páginas a %3.</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>No se pudo escribir %1: no se puede crear un archivo temporal junto a él (%2).</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibración de la impresora</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modelo de impresora:</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>Carta de calibración:</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>Escala X:</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>Escala Y:</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>Engrosado/adelgazado del blanco:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>Exportar carta en PDF...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>Importar perfil...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>Cargar perfil local...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exportar perfil...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>Guardar perfil local</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>El complemento de calibración no está disponible.</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>Desplazamiento de corrección X: %1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>Desplazamiento de corrección Y: %1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>Escala de corrección X: %1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>Escala de corrección Y: %1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>Engrosado/adelgazado del blanco: %1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>Opciones del perfil:</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>Exportar carta de calibración</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>No hay ninguna carta de calibración seleccionada.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>No se pudo escribir el PDF de la carta de calibración.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>Perfil de soporte: %1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>Mida el desplazamiento X/Y a partir de las líneas centrales impresas.</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>Rampa de densidad de blanco - contorneada para verla en pantalla/PDF.</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>No se pudo escribir el perfil de calibración.</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>No se pudo leer el perfil de calibración.</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>Formato de perfil de calibración no admitido.</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>El complemento actual no admite el modelo de impresora del perfil de calibración.</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>El modelo de impresora seleccionado no admite la carta del perfil de calibración.</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>Importar perfil de calibración</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>Perfiles de calibración (*.json);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>Cargar perfil de calibración local</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>No se encontró la carpeta de datos de la aplicación.</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Todavía no se ha guardado ningún perfil de calibración local.</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>Perfil de calibración:</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>Exportar perfil de calibración</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>Guardar perfil de calibración</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>No se pudo crear la carpeta de perfiles de calibración.</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>Perfil de calibración guardado:
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>Perfil de soporte:</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>Error del complemento de calibración: %1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>El perfil de calibración es para el soporte &quot;%1&quot;, que el modelo de impresora seleccionado no incluye.</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>Error en la auditoría de colas de producción.</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Auditoría de colas de producción</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>Archivo más reciente</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>Buscar trabajos, archivos, rutas...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>Trabajo del backend</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>Spooler</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>Antigüedad (s)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>No antes de</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Seleccione un trabajo para examinar su contenido JSON.</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>Copiar ruta del trabajo</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>Abrir carpeta del trabajo</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>Buscar en registros, trabajos, rutas...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>Solo el trabajo seleccionado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>Ruta / destino</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>Actualizar estado de impresoras</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>Copiar estado de impresoras</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Colas</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>Trabajos de operadores</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>Detalles del trabajo seleccionado</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>Trabajos atascados en proceso</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>Registros de producción recientes</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>Estado del spooler de impresión</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>Espacio de trabajo: %1
En cola: %2 | En espera programada: %3 | En proceso: %4 | Errores: %5 | Atascados en proceso: %6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>Todas las colas</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>Abierto en el spooler</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>No abierto / terminado</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>No se pudo leer el trabajo seleccionado:
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>Seleccione primero un trabajo.</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>Trabajos abiertos</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La prioridad solo se puede aplicar a trabajos entrantes.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>La pausa solo se puede aplicar a trabajos entrantes.</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>Pausar trabajo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>La reanudación solo se puede aplicar a trabajos retenidos.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>Cancelar trabajo</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Reimprimir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>La eliminación solo se puede aplicar a trabajos entrantes o retenidos.</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Eliminar trabajo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>(sin salida)</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>El complemento de auditoría de colas de producción no está disponible.</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>El contenido de impresión %1 no está en la carpeta de su archivo adjunto.</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>No se pudo leer el archivo del trabajo seleccionado.</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>El trabajo seleccionado no es un objeto JSON válido.</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>No se pudo leer el archivo adjunto de la cola de impresión.</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>No se pudo mover el contenido de la cola de impresión a %1.</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>No se pudo escribir el archivo adjunto de la cola de impresión en %1.</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>No se pudo eliminar el archivo adjunto original de la cola de impresión.</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>No se pudo dar prioridad al trabajo seleccionado.</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>El archivo del trabajo seleccionado no existe.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>No se pudo copiar el contenido de la cola de impresión.</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>No se pudo crear el trabajo duplicado.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>No se pudo copiar el contenido de la cola de impresión a %1.</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>No se pudo copiar el trabajo a %1.</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>No se pudo mover el trabajo a %1.</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>No se pudo actualizar el archivo del trabajo seleccionado.</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>no se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>No iniciado</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>Terminado por la señal %1</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>Es posible que el trabajo de la cola de impresión %1 ya se haya impreso (%2).
Reintentarlo puede imprimirlo por segunda vez.

¿Reintentarlo de todos modos?</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>Ilegible: el archivo del trabajo %1.</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Error del complemento: %1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>Es posible que el trabajo %1 ya se haya impreso (%2).
Reintentarlo puede imprimirlo por segunda vez; Reimprimir lo vuelve a imprimir a propósito.

¿Reintentarlo de todos modos?</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>El archivo del trabajo %1 es un enlace a un archivo fuera de su carpeta.</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>un momento desconocido</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>su renderizado empezó en %1</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>está archivado como terminado</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>el servidor de etiquetas está trabajando en él</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 no respondió en %2 ms</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 fue terminado por la señal %2</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 terminó con el código %2</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>No se pudo consultar el spooler: %1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>El trabajo %1 ya no se puede cancelar: es posible que ya se haya impreso.
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>El trabajo %1 ya está en error o eliminado: no queda nada que cancelar.</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>El trabajo %1 está archivado como terminado.</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>Es posible que partes del trabajo %1 ya se hayan impreso.</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>Al cancelar, estos pasan a error y ninguno de ellos se imprime:
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>Es posible que estos ya se hayan impreso; se quedan como están:
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>¿Cancelar el trabajo?</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>El servidor de etiquetas está enviando ahora mismo un trabajo a la impresora; inténtelo de nuevo dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>Girar producto</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>Cambiar producto</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Longitud de la etiqueta</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>Cómo informar de un error</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>Para enviar un informe de error, haga clic en el botón de abajo. Se abrirá en el navegador la página de incidencias de GitHub de Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Antes de enviar un informe, busque entre las incidencias existentes errores parecidos o relacionados.  Si el problema ya se ha notificado, considere contribuir a ese informe.  Si no, cree una incidencia nueva. Pegue la información siguiente en la descripción de la incidencia.</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Incluya una descripción detallada del problema y de cómo reproducirlo.  Adjunte capturas de pantalla y/o archivos de proyecto de etiqueta de ejemplo que muestren el problema.</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>Vista previa de separaciones</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>No hay ningún documento de etiqueta abierto.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>Máscara de tinta blanca generada</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Tinta plana</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>Tinta al %1%</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>Este documento no usa actualmente ninguna separación de tinta blanca ni de tinta plana/Pantone.</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>No hay ninguna separación seleccionada</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px a %5 ppp</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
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
        <translation>Diseñador de plantillas de producto</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimir hoja de prueba</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>Guardar plantilla de producto</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Haga clic en &quot;Finalizar&quot; para guardar su plantilla de producto personalizada.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>No se pudo guardar la plantilla de producto del usuario (%1 %2).</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>La marca y la referencia no pueden contener &quot;/&quot;, &quot;\&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 ya ocupa ese lugar y no es un archivo.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>La plantilla de producto del usuario (%1 %2) ya existe.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>El nombre &quot;%1&quot; ya lo usa la plantilla de producto del usuario de marca &quot;%2&quot; y referencia &quot;%3&quot;. Elija otra marca u otra referencia.</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>El archivo %1 ya existe ahí y no contiene ninguna plantilla guardada de esta marca y referencia; muévalo antes a otro lugar.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajuste los parámetros de tamaño de un solo elemento del producto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensiones de la cinta continua</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Introduzca el ancho de la cinta, el intervalo de altos y los márgenes.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajuste los parámetros de tamaño de un solo elemento del producto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>Bienvenido al diseñador de plantillas de producto de Quillmark Vidavav.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>Número de disposiciones</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>Seleccione el número de disposiciones necesarias.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>Nombre y descripción</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Introduzca la siguiente información de identificación del producto.</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>¡La marca y la referencia coinciden con una plantilla de producto integrada existente!</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>Introduzca los parámetros de su disposición única.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>Seleccione el tamaño de página del producto.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Bobina</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>Estilo de producto no admitido</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>El diseñador de plantillas de producto no admite por ahora plantillas de producto basadas en trazados.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajuste los parámetros de tamaño de un solo elemento del producto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>Tamaño del producto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajuste los parámetros de tamaño de un solo elemento del producto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>Forma del producto</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>Seleccione la forma básica del producto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>Disposiciones</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Introduzca los parámetros de sus dos disposiciones.</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>quorvel::VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>Añadir variable</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Editar variable</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Eliminar variable</translation>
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
        <translation>Code 39 extendido</translation>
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
        <translation>POSTNET (cualquiera)</translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (solo ZIP)</translation>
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
        <translation>IEC18004 (QRCode)</translation>
    </message>
    <message>
        <source>Australia Post Standard</source>
        <translation>Australia Post Standard</translation>
    </message>
    <message>
        <source>Australia Post Reply Paid</source>
        <translation>Australia Post Reply Paid</translation>
    </message>
    <message>
        <source>Australia Post Route Code</source>
        <translation>Australia Post Route Code</translation>
    </message>
    <message>
        <source>Australia Post Redirect</source>
        <translation>Australia Post Redirect</translation>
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
        <translation>CEPNet (correos de Brasil)</translation>
    </message>
    <message>
        <source>Channel Code</source>
        <translation>Channel Code</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar</translation>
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
        <translation>Code 2 de 5 estándar</translation>
    </message>
    <message>
        <source>Code 2 of 5 IATA</source>
        <translation>Code 2 de 5 IATA</translation>
    </message>
    <message>
        <source>Code 2 of 5 Industrial</source>
        <translation>Code 2 de 5 industrial</translation>
    </message>
    <message>
        <source>Code 2 of 5 Data Logic</source>
        <translation>Code 2 de 5 Data Logic</translation>
    </message>
    <message>
        <source>Code 32 (Italian Pharmacode)</source>
        <translation>Code 32 (código farmacéutico italiano)</translation>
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
        <translation>Code 128 (sin modo C)</translation>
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
        <translation>Deutsche Post Leitcode</translation>
    </message>
    <message>
        <source>Deutsche Post Identcode</source>
        <translation>Deutsche Post Identcode</translation>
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
        <translation>Código KIX de correos de los Países Bajos</translation>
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
        <translation>GS1 DataBar omnidireccional</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar apilado</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omni.</source>
        <translation>GS1 DataBar apilado omni.</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar expandido apilado</translation>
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
        <translation>HIBC QR Code</translation>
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
        <translation>2 de 5 entrelazado</translation>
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
        <translation>Código postal japonés</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>Código postal coreano</translation>
    </message>
    <message>
        <source>LOGMARS</source>
        <translation>LOGMARS</translation>
    </message>
    <message>
        <source>Maxicode</source>
        <translation>Maxicode</translation>
    </message>
    <message>
        <source>MicroPDF417</source>
        <translation>MicroPDF417</translation>
    </message>
    <message>
        <source>Micro QR Code</source>
        <translation>Micro QR Code</translation>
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
        <translation>PDF417 compacto</translation>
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
        <translation>Pharmacode de 2 pistas</translation>
    </message>
    <message>
        <source>Pharmazentralnummer (PZN)</source>
        <translation>Pharmazentralnummer (PZN)</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>rMQR (Rectangular Micro QR)</source>
        <translation>rMQR (Micro QR rectangular)</translation>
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
        <translation>Telepen numérico</translation>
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
        <translation>VIN (número de identificación del vehículo)</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>No hay ningún complemento de origen de datos cargado para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>El complemento de origen de datos &quot;%1&quot; no pudo leer &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>No se indicó ningún archivo de origen de combinación.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el origen de combinación &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>No se puede leer el origen de combinación &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>El complemento de origen de datos &quot;%1&quot; falló al leer &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>El tipo de origen de combinación &quot;%1&quot; no está disponible aquí (su complemento no está instalado o no se cargó); no se puede leer ningún registro.</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>El tipo de origen de combinación &quot;%1&quot; no está disponible aquí (su complemento no está instalado o no se cargó); no se puede leer el origen de combinación &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>El complemento de origen de datos &quot;%1&quot; no pudo leer &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>No se puede leer el origen de combinación &quot;%1&quot;: el campo entre comillas que empieza en la línea %2 no se cierra nunca.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>No se puede usar el perfil ICC de destino %1: %2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS no pudo abrirlo como perfil ICC.</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>no es un perfil de salida CMYK (su clase es &quot;%1&quot; y su espacio de color, &quot;%2&quot;).</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>La fuente &quot;%1&quot; no está instalada: el texto se dibuja con &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Estilo de código de barras desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>No hay datos de código de barras</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>Datos de código de barras &quot;%1&quot; no válidos para el estilo %2: %3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>Datos de código de barras &quot;%1&quot; no válidos para el estilo %2</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>Estilo de código de barras desconocido</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Datos de código de barras no válidos</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>El archivo de imagen &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>El archivo de imagen &quot;%1&quot; no es un archivo normal</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>El archivo de imagen &quot;%1&quot; no se puede abrir</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>El archivo de imagen &quot;%1&quot; tiene %2 x %3 píxeles, más de los %4 MiB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>El archivo de imagen &quot;%1&quot; no se puede leer como imagen</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>La imagen incrustada &quot;%1&quot; tiene %2 x %3 píxeles, más de los %4 MiB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>La imagen incrustada &quot;%1&quot; no se puede leer como imagen</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; está fuera de la carpeta del proyecto &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; no existe</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; no es un archivo normal</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; no se puede abrir</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; tiene %3 x %4 píxeles, más de los %5 MiB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; no se puede leer como imagen</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>El archivo de imagen &quot;%1&quot; supera los %2 MiB permitidos para una imagen SVG</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot; supera los %3 MiB permitidos para una imagen SVG</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>La imagen SVG &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 contiene URI data: de SVG anidados en más de %2 niveles; aplane el dibujo</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 contiene un URI data: de SVG comprimido que está dañado o que, al descomprimirse, supera los %2 MiB</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 hace referencia, en &lt;%3&gt; de un SVG dentro de un URI data:, a &quot;%2&quot;, que está fuera de la imagen; incruste en el dibujo lo que nombra</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 hace referencia, en &lt;%3&gt;, a &quot;%2&quot;, que está fuera de la imagen; incruste en el dibujo lo que nombra</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>El archivo de imagen &quot;%1&quot; del campo &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>Página %1, etiqueta %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>objeto</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>Objeto %1 (%2 #%3), página %4, etiqueta %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>Registro %1, objeto %2 (%3 #%4), página %5, etiqueta %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>box</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>elipse</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>No hay ningún documento de etiqueta que imprimir.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>La plantilla &quot;%1&quot; no tiene tamaño de página.</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 no acepta el tamaño de página %2 x %3 pt.</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 no acepta márgenes de página cero.</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>No se puede empezar a imprimir en %1.</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>No se puede empezar la página %1 de %2 en %3.</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>La impresión en %1 falló en la página %2 de %3.</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>La impresión en %1 no se completó.</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>Posición o tamaño fuera de cualquier papel (a %1 mm de la esquina de la etiqueta)</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>No se puede escribir una parte de %1 en %2: %3.</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>La copia del documento para una parte de %1 no se compone como el documento.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>No se puede volver a leer una parte de %1: %2.</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>No se pueden unir las partes de %1: %2.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>El valor &quot;%1&quot; del campo &quot;%2&quot; no es un número que el formato %3 pueda imprimir; corrija los datos o el formato.</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>El manifiesto del complemento &apos;%1&apos; no es un objeto JSON.</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>Faltan campos obligatorios en el manifiesto del complemento &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>El complemento no admite la plataforma &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>Versión de API de complemento &apos;%1&apos; no admitida.</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>El complemento está deshabilitado.</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>Falta el binario del complemento para la plataforma &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>El binario del complemento &apos;%1&apos; para la plataforma &apos;%2&apos; no es un archivo dentro de la carpeta del complemento.</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>Falta la dependencia del complemento &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>La dependencia del complemento &apos;%1&apos; requiere la versión %2 o posterior.</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>La ruta del complemento es obligatoria.</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>No se pudo deshabilitar el complemento en &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>No se pudo habilitar el complemento en &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>La biblioteca del complemento &apos;%1&apos; no contiene metadatos de complemento.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>La biblioteca del complemento &apos;%1&apos; declara el ID de interfaz &apos;%2&apos;, no &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La biblioteca del complemento &apos;%1&apos; declara el ID &apos;%2&apos;, pero su manifiesto declara &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La biblioteca del complemento &apos;%1&apos; declara la versión de API &apos;%2&apos;, pero su manifiesto declara &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>La dependencia del complemento &apos;%1&apos; no está cargada.</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>La biblioteca cargada no implementa TALV IPlugin.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Error al inicializar el complemento.</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>Las dependencias del complemento no están cargadas: %1.</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>Al cargar la biblioteca del complemento se produjo una excepción: %1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>Error al inicializar el complemento: %1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>El complemento &apos;%1&apos; no se pudo cerrar: %2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>No se pudo abrir el manifiesto del complemento &apos;%1&apos; (%2).</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>estado de envío &apos;%1&apos;</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp lo aceptó como solicitud &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>un envío anterior puede haberlo impreso</translation>
    </message>
</context>
</TS>
