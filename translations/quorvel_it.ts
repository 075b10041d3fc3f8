<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>Informazioni su Quillmark Vidavav</translation>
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
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>Nessun oggetto codice a barre</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>Il documento non contiene oggetti codice a barre.</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>I dati del codice a barre sono vuoti</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>L&apos;oggetto codice a barre %1 non ha dati codificati.</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>Per la simbologia %1 non è disponibile alcuna regola di verifica dettagliata.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Dati del codice a barre non validi</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>Oggetto codice a barre %1: %2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>Avviso di verifica del codice a barre</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>Dati del codice a barre validi</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>L&apos;oggetto codice a barre %1 ha superato la verifica.</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>La simbologia %1 non codifica GS1: i dati saranno codificati come testo semplice, parentesi incluse.</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Stile di codice a barre sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>I dati contengono campi unione: il valore di ogni record viene verificato dal codificatore del codice a barre quando le etichette vengono stampate.</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>Motore di gestione del colore</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 è disponibile per la verifica dei profili ICC e la conversione da RGB a CMYK.</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS non è disponibile; l&apos;output RIP gestito con ICC non è affidabile.</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>Non è stato selezionato alcun profilo ICC di origine; l&apos;audit presume che i colori di origine del documento siano sRGB.</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>Non è stato selezionato alcun profilo ICC CMYK di destinazione; il pacchetto RIP conterrà i metadati ma non può garantire il profilo della macchina da stampa.</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>Profilo ICC non selezionato</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>Il profilo ICC è valido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>Il profilo ICC non è valido</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>Test di conversione ICC non riuscito</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>Test di conversione ICC riuscito</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>Rosso di prova convertito in CMYK C=%1 M=%2 Y=%3 K=%4 con intento %5, BPC=%6.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attiva</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattiva</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>Forma dell&apos;etichetta mancante</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>Il documento non ha una forma di etichetta valida, quindi le separazioni delle tinte piatte e del bianco non possono essere elaborate.</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>Tinte piatte del documento</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>Il documento non usa tinte piatte/Pantone.</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>Il documento usa %1 tinte piatte/Pantone distinte.</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>La separazione della tinta piatta contiene pixel</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 genera una maschera in scala di grigi di %3x%4 per l&apos;output RIP.</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>La separazione della tinta piatta è vuota</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 è dichiarata ma non produce pixel nel documento corrente.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>riempimento</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombra</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Impostazioni di sottostampa in conflitto</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>L&apos;oggetto %1 genera ed esclude contemporaneamente la sottostampa.</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>Geometria del bianco negativa</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>L&apos;oggetto %1 ha valori di ingrossamento/assottigliamento negativi in un ruolo bianco/sottostampa.</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>Riepilogo bianco/sottostampa</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 oggetti contribuiscono al bianco, %2 generano sottostampa, %3 escludono la sottostampa.</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>Incongruenza nella raccolta delle tinte piatte</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>L&apos;analisi del documento ha trovato %1 chiavi di tinta piatta, mentre la raccolta delle separazioni ha restituito %2 tinte piatte.</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>Copertura del flusso ICC</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>Il profilo ICC di destinazione è impostato. Lo stesso profilo di output può essere usato da: %1.</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Nessun profilo ICC di destinazione impostato. OutputIntent PDF, prova a video dell&apos;area di lavoro, trasformazioni TIFF/PNG e trasformazioni delle esportazioni bitmap industriali resteranno in modalità non gestita/di ripiego.</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>Output vettoriale PDF delle tinte piatte</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>Il documento usa %1 tinte piatte. Le separazioni raster delle tinte piatte e le maschere del pacchetto RIP sono disponibili, ma l&apos;output vettoriale DeviceN delle tinte piatte in PDF resta uno sviluppo facoltativo.</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>Il profilo non è un profilo di output CMYK (classe &quot;%1&quot;, spazio colore &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Il profilo ICC di destinazione non può essere usato: %1 OutputIntent PDF, prova a video dell&apos;area di lavoro, trasformazioni TIFF/PNG e trasformazioni delle esportazioni bitmap industriali resteranno in modalità non gestita/di ripiego.</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Passo:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Testo: valori separati da virgola (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Testo: valori separati da virgola (CSV), chiavi nella riga 1</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Testo: valori separati da tabulazione (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Testo: valori separati da tabulazione (TSV), chiavi nella riga 1</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>Testo: valori separati da due punti</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Testo: valori separati da due punti, chiavi nella riga 1</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>Testo: valori separati da punto e virgola</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Testo: valori separati da punto e virgola, chiavi nella riga 1</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 per foglio)</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>%1 per foglio</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>diametro</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>di larghezza</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>diametro</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 etichette a pagina intera</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 etichette a mezza pagina</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 etichette a un quarto di pagina</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Generico</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>Busta %1</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Forma dell&apos;etichetta mancante</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Il documento non ha una forma di etichetta valida.</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>Geometria della pagina non valida</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>Il rettangolo della pagina del documento è vuoto.</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>Immagine di audit troppo grande</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>Non è stato possibile allocare l&apos;immagine di audit di %1 x %2 pixel a %3 dpi.</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>Copertura CMYK media</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1%, M=%2%, Y=%3%, K=%4%, TAC medio=%5% a %6 dpi.</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>TAC massimo</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>La copertura totale massima è %1%. Soglia di avviso=%2%, soglia di errore=%3%.</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>Conversione del colore di ripiego</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>Copertura della lastra del bianco</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>La copertura media bianco/sottostampa è %1%.</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>Copertura tinte piatte/Pantone</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>La copertura media di %1 %2 è %3%.</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>Nessuna tinta piatta</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>Nel documento non è attiva alcuna separazione di tinta piatta/Pantone.</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Nessuna anteprima del record disponibile.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Caricare una sorgente di unione per vedere l&apos;anteprima di un record.</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Record precedente</translation>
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
        <translation>Record successivo</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famiglia:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Allineamento:</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>A capo:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Ovunque</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlinea:</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Consenti di ridurre il testo in stampa per adattarlo all&apos;oggetto</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Inserisci campo di sostituzione</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Riserva zona di rispetto</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>Cifre del formato:</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Numero di cifre da codificare (0 = automatico)</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>Dati del codice a barre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usa campo di sostituzione</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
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
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Dimensione originale:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>Scostamento X:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Scostamento Y:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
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
        <translation>Lingua e area geografica</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Selezionare il comportamento specifico della lingua e dell&apos;area geografica.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>Riavviare Quillmark Vidavav per applicare la modifica della lingua.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configurare il comportamento della griglia.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Angolo superiore sinistro</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Suddivisioni</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>Preferenze — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Forma dell&apos;etichetta mancante</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Il documento non ha una forma di etichetta valida.</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>Dimensione dell&apos;etichetta non valida</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>La larghezza o l&apos;altezza dell&apos;etichetta è zero.</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetta vuota</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>Il documento non contiene oggetti stampabili.</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>Dimensione dell&apos;oggetto non valida</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>L&apos;oggetto %1 ha larghezza/altezza zero o negativa.</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>Oggetto fuori dall&apos;etichetta</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>L&apos;oggetto %1 esce dalla forma dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>Oggetto nella zona del margine</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>L&apos;oggetto %1 è a meno di %2 mm dal bordo dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>Oggetto fuori dall&apos;area di sicurezza</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>L&apos;oggetto %1 è fuori dall&apos;area di sicurezza del documento di %2 mm.</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>Oggetto nascosto</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>L&apos;oggetto %1 è nascosto e non verrà stampato.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>riempimento</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombra</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>L&apos;oggetto potrebbe non essere stampato</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>L&apos;oggetto %1 ha il CMYK disattivato e nessun ruolo bianco/sottostampa attivo.</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Impostazioni di sottostampa in conflitto</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>L&apos;oggetto %1 genera ed esclude contemporaneamente la sottostampa.</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>Risoluzione dell&apos;immagine bassa</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>La risoluzione dell&apos;immagine dell&apos;oggetto %1 è di circa %2 dpi; il minimo consigliato è %3 dpi.</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;Stampa&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>Controllo dell&apos;unione</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Non fascicolate (es.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Fascicolate   (es.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>I gruppi di unione sono consecutivi</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>Ogni gruppo di unione inizia su una nuova pagina</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>stampa i contorni</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>stampa i crocini di taglio</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>stampa al rovescio (immagine speculare)</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>Inizia i gruppi alla posizione:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>(Verranno stampate in totale xxxx etichette su nnn pagine.)</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>Usa la finestra di stampa di sistema...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>of</source>
        <translation>di</translation>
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
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Dimensione etichetta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposizione:</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>Selezionare un altro prodotto per questo progetto di etichetta.</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>Cambia prodotto</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>Parametri regolabili</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>Lunghezza etichetta:</translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Selezionare l&apos;orientamento orizzontale o verticale.</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>Orientamento orizzontale</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>Orientamento verticale</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>Prodotti simili</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>Gestione del colore ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>Il profilo %1 non è valido:
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profili ICC (*.icc *.icm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>Usa la gestione del colore ICC per questo output</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC di origine</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>Selezionare il profilo ICC di origine (facoltativo)</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC di destinazione</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>Selezionare il profilo ICC CMYK di destinazione</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensazione del punto nero</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Queste impostazioni vengono riusate da OutputIntent PDF, esportazioni TIFF/PNG, prova a video dell&apos;area di lavoro ed esportazioni bitmap in linguaggio stampante quando è selezionato un profilo ICC di destinazione.</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>Tinte piatte / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Aggiungere a questo pacchetto RIP la definizione di una tinta piatta o di un colore Pantone?</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nome della tinta piatta:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Colore alternativo della tinta piatta</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Percentuale di tinta:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Salva rapporto...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Salva rapporto di verifica</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>Impossibile scrivere il rapporto di verifica.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>Un GS1 DataMatrix UDI deve includere l&apos;identificativo del dispositivo AI 01.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>Un GS1 DataMatrix UDI dovrebbe includere almeno un identificativo di produzione: lotto AI 10, data di produzione AI 11, scadenza AI 17 o numero di serie AI 21.</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>Nella logistica l&apos;SSCC AI 00 deve essere il primo identificatore di applicazione GS1.</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>L&apos;SSCC logistico si stampa normalmente come GS1-128 sulle etichette di cartoni e pallet.</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>I dati GS1 di lotto/scadenza alimentari dovrebbero includere il GTIN AI 01.</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>Le etichette alimentari con una data dovrebbero includere anche il lotto AI 10 per la tracciabilità.</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>Le etichette alimentari usano normalmente il TMC AI 15 oppure la scadenza AI 17, non entrambi.</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>Nome della tinta piatta vuoto</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>L&apos;oggetto %1 usa una tinta piatta senza nome (%2).</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>Colore alternativo della tinta piatta non valido</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>L&apos;oggetto %1 usa la tinta piatta %2 (%3) senza un colore alternativo valido.</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>Percentuale della tinta piatta a zero</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>L&apos;oggetto %1 usa la tinta piatta %2 (%3) con una percentuale dello 0%; non contribuirà alla separazione della tinta piatta.</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>Tinta piatta senza nome</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>L&apos;oggetto %1 usa una tinta piatta (%2), ma il nome della tinta piatta/Pantone è vuoto.</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>Tinta piatta senza colore alternativo</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>L&apos;oggetto %1 usa la tinta piatta %2 senza un colore di visualizzazione alternativo valido.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Apri il sistema di segnalazione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>Segnala un bug — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>Cerca in tutto</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Cerca nell&apos;intero database dei prodotti.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtra per formato carta</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Formati ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Formati USA</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtra per categoria</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionate</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Selezionare tra i prodotti usati di recente.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Dimensione etichetta:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposizione:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>Seleziona prodotto — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>Benvenuto in Quillmark Vidavav. Per iniziare:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Crea un nuovo progetto di etichetta vuoto</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Apri un progetto di etichetta esistente</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Apri un progetto di etichetta recente</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>La procedura guidata per i modelli di prodotto di Quillmark Vidavav è completa. Per accettare e salvare il modello di prodotto, fare clic su &quot;Fine&quot;.</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Altrimenti, fare clic su &quot;Annulla&quot; per abbandonare il progetto o su &quot;Precedente&quot; per rivedere o continuare a modificare questo modello di prodotto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. Raggio esterno:</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. Raggio interno:</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. Larghezza di ritaglio:</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. Altezza di ritaglio:</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. Sfrido:</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. Margine:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>Dimensioni del nastro</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Larghezza etichetta:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Larghezza rotolo:</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>Altezza min.:</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>Altezza max.:</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>Altezza predefinita:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>Margine sinistro/destro:</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>Margine superiore/inferiore:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Larghezza:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Altezza:</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. Sfrido:</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. Margine:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Questa procedura guidata aiuta a creare un modello di prodotto personalizzato. Per iniziare:</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>Copia/modifica prodotto</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>Copia e modifica un modello di prodotto esistente</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Nuovo prodotto</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>Crea un nuovo modello di prodotto da zero</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Una disposizione è un insieme di etichette o biglietti disposti su una semplice griglia.  Alla maggior parte dei prodotti basta una disposizione, come nel primo esempio qui sotto.  Il secondo esempio mostra quando servono due disposizioni.</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>Prodotti con una sola disposizione.</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>Prodotti con due disposizioni.</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Nota: se servono più di due disposizioni, il modello di prodotto va modificato a mano.</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>Una disposizione</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>Due disposizioni</translation>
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
        <translation>(es. Avery, Acme, ...)</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Codice articolo:</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>(es. 8163A)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(es. &quot;Etichette per indirizzi&quot;, &quot;Biglietti da visita&quot;, ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Numero in orizzontale (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Numero in verticale (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distanza dal bordo sinistro (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distanza dal bordo superiore (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Passo orizzontale (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Passo verticale (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Stampa foglio di prova</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Larghezza rotolo:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Fare clic su &quot;Annulla&quot; per uscire o su &quot;Precedente&quot; per ripartire da un altro prodotto.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Larghezza:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Altezza:</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. Raggio degli angoli</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. Sfrido orizzontale:</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. Sfrido verticale:</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. Margine (X):</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. Margine (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. Raggio:</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. Sfrido:</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. Margine</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rettangolare o quadrata (anche con angoli arrotondati)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rotonda</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>Ellittica</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (compresi i CD formato carta di credito)</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Nastro continuo (etichetta in rotolo a lunghezza variabile)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Numero in orizzontale (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Numero in verticale (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distanza dal bordo sinistro (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distanza dal bordo superiore (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Passo orizzontale (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Passo verticale (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Stampa foglio di prova</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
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
        <translation>pica</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Virgola mobile</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>Per etichetta</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>Per copia</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Per pagina</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>Aggiungi variabile</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>Modifica la variabile selezionata</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>Elimina la variabile selezionata</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>stampante</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>Invia l&apos;output a &lt;stampante&gt;. (Predefinito=&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>sorgente</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>Imposta l&apos;input di unione su &lt;sorgente&gt; (di solito un nome di file). Usare &quot;-&quot; per stdin.</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>nomefile</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>Imposta il file di output su &lt;nomefile&gt;. Usare &quot;-&quot; per stdout. (Predefinito=&quot;output.pdf&quot;)</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>Copia l&apos;output elaborato nella cartella &lt;cartella&gt; dello spooler di stampa su file di TALV.</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>Imposta il numero di fogli a &lt;n&gt;. (Predefinito=1)</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>Imposta il numero di copie a &lt;n&gt;. (Predefinito=1)</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>Fascicola le copie dell&apos;unione.</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>Inizia ogni gruppo di unione su una nuova pagina.</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>Imposta la posizione iniziale a &lt;n&gt;. (Predefinito=1)</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>Stampa i contorni delle etichette.</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>Stampa i crocini di taglio.</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>Stampa al rovescio (immagine speculare).</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>var&gt;=&lt;valore</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>Imposta la variabile utente &lt;var&gt; a &lt;valore&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>Stampa l&apos;anteprima JSON dei record del lavoro di automazione senza elaborarlo.</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>Limita l&apos;anteprima dell&apos;automazione a &lt;n&gt; record espansi. (Predefinito=10)</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>Informazioni più dettagliate sulla versione.</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Forza la lingua dell&apos;interfaccia. Valori supportati: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>Elenca le lingue dell&apos;interfaccia supportate ed esce.</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>File di progetto di etichetta da aprire (facoltativi).</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>File di progetto di etichetta da stampare.</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>Front-end batch di TALV Quillmark</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>Avvia senza caricare i plugin della cartella dei plugin dell&apos;utente (possono comunque essere disabilitati o eliminati in Gestione plugin).</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>Esegui senza i plugin della cartella dei plugin dell&apos;utente.</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>Elabora un file JSON di lavoro di automazione TALV.</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Un&apos;applicazione professionale per la progettazione di etichette e la preparazione alla stampa.</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV e i collaboratori di Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Questo programma è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a scelta) in una versione successiva.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Questo programma è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno la garanzia implicita di COMMERCIABILITÀ o IDONEITÀ A UNO SCOPO PARTICOLARE. Per maggiori dettagli consultare la GNU General Public License.</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>Plugin di automazione</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Plugin:</source>
        <translation>Plugin:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>Selezionare una cartella per lo spazio di lavoro…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>Server di etichette</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Avvia server</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Arresta server</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>Lavori in attesa</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>Cerca lavori</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>Esegui selezionati</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>Esegui tutti</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>(nessun plugin di automazione caricato)</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>Seleziona la cartella dello spazio di lavoro</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>Selezionare prima una cartella per lo spazio di lavoro.</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] Spazio di lavoro preparato: %1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN: %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[ERROR] Impossibile preparare lo spazio di lavoro: %1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SCAN] %1 lavori in attesa trovati in %2</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>Selezionare uno o più lavori da eseguire.</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    Lavoro %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FAIL]  Lavoro %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>Fatto — %1 riusciti, %2 non riusciti.</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>Nessun lavoro in attesa trovato.</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>talv-label-server non è stato trovato accanto a questa applicazione né nella cartella di compilazione.</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] Avvio di %1</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] Spazio di lavoro: %1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] Avvio non riuscito: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] Arresto</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>Nessun plugin di automazione disponibile.</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] L&apos;ultima esecuzione è terminata da sola il %1 con %2</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] L&apos;ultima esecuzione è stata arrestata il %1 con %2</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Errore del plugin: %1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[ERROR] Errore del plugin: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] Arrestato con %1</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>Il server di etichette non si è avviato: %1.
Nessun processo di questo computer detiene quel blocco. Se su %2 non è più in esecuzione alcun server di etichette con questo spazio di lavoro (lo spazio di lavoro è stato copiato o ripristinato da lì), è possibile rilevare il blocco.

Rilevare il blocco e avviare il server?</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] Rilevamento del blocco dello spazio di lavoro dell&apos;host %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>colore %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>Rosso scarlatto chiaro</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Arancione chiaro</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>Burro chiaro</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>Camaleonte chiaro</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Azzurro cielo chiaro</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>Prugna chiaro</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>Cioccolato chiaro</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>Alluminio chiaro 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>Alluminio chiaro 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>Rosso scarlatto</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Burro</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>Camaleonte</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Cioccolato</translation>
    </message>
    <message>
        <source>Aluminum 1</source>
        <translation>Alluminio 1</translation>
    </message>
    <message>
        <source>Aluminum 2</source>
        <translation>Alluminio 2</translation>
    </message>
    <message>
        <source>Dark Scarlet Red</source>
        <translation>Rosso scarlatto scuro</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Arancione scuro</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>Burro scuro</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>Camaleonte scuro</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>Azzurro cielo scuro</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Prugna scuro</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Cioccolato scuro</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>Alluminio scuro 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>Alluminio scuro 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>Grigio molto scuro</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>Grigio più scuro</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Grigio medio</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>Grigio più chiaro</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>Grigio molto chiaro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Colori standard</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>Colore personalizzato...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>Tinta piatta / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usa campo di sostituzione</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>Colore personalizzato %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>Tinta piatta / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nome della tinta piatta:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Colore alternativo della tinta piatta</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Percentuale di tinta:</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>Il plugin &quot;%1&quot; (%2) ha causato la chiusura del designer l&apos;ultima volta che è stato caricato ed è stato disabilitato. È possibile riabilitarlo in Gestione plugin.</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>Il plugin &quot;%1&quot; (%2) ha causato la chiusura del designer l&apos;ultima volta che è stato caricato e non è stato possibile disabilitarlo: %3
Avviare il designer con --no-user-plugins o rimuovere la cartella del plugin.</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>Esiste già una variabile denominata &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>Campi unione</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
</context>
<context>
    <name>quorvel::File</name>
    <message>
        <source>Quillmark Vidavav files (*.talv);;All files (*)</source>
        <translation>File Quillmark Vidavav (*.talv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossibile aprire </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossibile salvare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Salva etichetta con nome</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>Apri progetto — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>Salva progetto — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>Salva progetto con nome — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 è stato modificato sul disco da quando questa finestra lo ha aperto o salvato l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>Sostituirlo con la versione di questa finestra?</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>Ingresso automazione</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>Nuovo tentativo automazione</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>Ristampa automazione</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>Ingresso spooler di stampa</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>Hotfolder del RIP</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>Percorso mancante</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>Non scrivibile</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>Da creare</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>Cartella superiore non scrivibile</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>Gestione hotfolder</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Esiste</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>Scrivibile</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>Crea selezionati</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>Crea mancanti</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Apri selezionato</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>Usa le impostazioni predefinite dello spazio di lavoro</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>Prepara cartelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>Stato delle cartelle</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>Configurazione salvata.</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>Cartelle preparate e configurazione salvata.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>Seleziona hotfolder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>La configurazione delle hotfolder richiede attenzione: %1 percorsi vuoti, %2 cartelle mancanti, %3 non scrivibili.</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configurazione delle hotfolder pronta: tutte le cartelle esistono e sono scrivibili.</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>Il percorso dello spazio di lavoro è obbligatorio.</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>Impossibile scrivere la configurazione: %1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>%1 cartelle create. Impossibile creare:
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>%1 cartelle mancanti create.</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>Selezionare prima la riga di una cartella.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>Impossibile aprire la configurazione delle hotfolder %1 (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>La configurazione delle hotfolder %1 non è un JSON valido (%2 al byte %3).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>La configurazione delle hotfolder %1 non contiene un oggetto JSON.</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>Non è stata sostituita: ripararla o rimuoverla prima.</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>I campi mostrano i valori predefiniti finché il file non viene riparato.</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>Elaborazione automazione</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>Completati automazione</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Errori automazione</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>Sospesi automazione</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>Eliminati automazione</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>Elaborazione spooler di stampa</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>Completati spooler di stampa</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>Errori spooler di stampa</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>Sospesi spooler di stampa</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>Eliminati spooler di stampa</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>Il server di etichette prende i lavori solo da questa cartella del suo spazio di lavoro; segue lo spazio di lavoro.</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>Non raggruppati</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Rilascia</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>segnale SIG%1 (%2)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>segnale %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>lo spazio di lavoro %1 è in uso da parte di un altro server di etichette (%2, pid %3 sull&apos;host %4; età del suo file di blocco %5: %6)</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>Il server di etichette si è arrestato da solo (%1); i suoi lavori non vengono stampati finché non viene riavviato.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>Il server di etichette non si è avviato: %1. Nessun processo di questo computer detiene quel blocco; se su %2 non è più in esecuzione alcun server di etichette con questo spazio di lavoro, &quot;Avvia server&quot; nella finestra &quot;Automazione&quot; può rilevare il blocco.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>Il server di etichette non si è avviato: %1. Quel server continua a stampare i lavori di questo spazio di lavoro.</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>lo spazio di lavoro %1 è in uso da parte di un altro server di etichette (%2, pid %3 sull&apos;host %4; l&apos;età del suo file di blocco %5 è sconosciuta)</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modificato)</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Salvare il progetto?</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Salvare le modifiche al progetto &quot;%1&quot; prima di chiudere?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Se non si salvano, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>Crea oggetto codice a barre</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Sblocca selezione</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Blocca selezione</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>Sblocca gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>Blocca gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>Annulla la selezione degli oggetti</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>Crea un nuovo progetto di etichetta</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Apri un progetto di etichetta esistente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>Salva il progetto di etichetta corrente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>Salva il progetto di etichetta corrente con un altro nome</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>Copie di &amp;ripristino...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Apri o elimina le copie di ripristino salvate automaticamente</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importa &amp;SVG...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importa un disegno SVG come oggetto immagine incorporato</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importa &amp;PDF...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importa una pagina PDF come oggetto immagine ad alta risoluzione</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Esporta &amp;PDF...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>Esporta l&apos;etichetta corrente come PDF vettoriale</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Esporta S&amp;VG...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>Esporta l&apos;etichetta corrente come SVG vettoriale</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>Esporta pacchetto &amp;RIP...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>Esporta il progetto corrente come pacchetto RIP</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Esporta T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Esporta l&apos;etichetta corrente come immagine raster ad alta risoluzione</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>Esporta prove di sep&amp;arazione...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Esporta le maschere di prova delle separazioni delle tinte piatte/Pantone per il preflight RIP</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Esporta prova della lastra del &amp;bianco...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Esporta la lastra generata dell&apos;inchiostro bianco e della sottostampa per il preflight RIP</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>Esporta prove delle lastre C&amp;MYK...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Esporta le prove delle lastre CMYK in scala di grigi, con la gestione del colore ICC se configurata</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Esporta &amp;EPL...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file EPL2 per stampanti termiche</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Esporta &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file ZPL2 per stampanti Zebra / termiche</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>Esporta &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file TSPL2 per stampanti termiche TSC / compatibili</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Esporta CPC&amp;L...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file CPCL per stampanti termiche Zebra mobile / compatibili</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>Esporta &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Esporta l&apos;etichetta corrente come file SATO SBPL per stampanti termiche SATO / compatibili</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>Esporta &amp;contorno di taglio...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Esporta i contorni di taglio dell&apos;etichetta come HPGL, G-code, linea di taglio SVG o JSON per le macchine di finitura</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Stampa tramite &amp;backend macOS/CUPS...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Elabora l&apos;etichetta corrente in PDF e inviala alla coda di stampa di macOS</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>Passa alla modalità Modifica del progetto</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>Passa alla modalità Proprietà del progetto</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Unione</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>Passa alla modalità Unione del progetto</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variabili</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>Passa alla modalità Variabili del progetto</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>Passa alla modalità Stampa del progetto</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>E&amp;ditor di modelli di prodotto...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>Crea modelli personalizzati</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>Chiudi la finestra corrente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>Esci da quorvel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Taglia la selezione</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplica</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>Duplica gli oggetti selezionati</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Elimina gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>Seleziona tutti gli oggetti</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>Annulla tutte le selezioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>Configura l&apos;applicazione</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Mostra o nasconde la barra degli strumenti &quot;Accesso rapido&quot; nella finestra corrente</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Mostra o nasconde la barra degli strumenti &quot;Editor&quot; nella finestra corrente</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>Mostra o nasconde la griglia nella finestra corrente</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Linee di riferimento</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>Mostra o nasconde le linee di riferimento nella finestra corrente</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>Mostra o nasconde le guide utente nella finestra corrente</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zone di prestampa</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Mostra abbondanza, margine e area di sicurezza nell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configura zone di prestampa...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Imposta le distanze di abbondanza, margine e area di sicurezza</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Anteprima prova a video</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Anteprima dei colori di stampa con il profilo ICC di output configurato</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configura prova a video...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Imposta i profili ICC usati dall&apos;anteprima della prova a video</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aggancia alla griglia</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>Aggancia gli oggetti alla griglia durante la modifica</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aggancia alle guide</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>Aggancia gli oggetti alle guide utente durante la modifica</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Aggancia agli oggetti</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Aggancia gli oggetti ai bordi e ai centri degli oggetti visibili durante la modifica</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Pannello strumenti oggetto</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Mostra o nasconde l&apos;elenco oggetti e il pannello delle proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Modalità focus sull&apos;area di lavoro</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Ingrandisci al massimo l&apos;area di lavoro dell&apos;etichetta nascondendo gli elementi dell&apos;editor</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>Aumenta l&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>Riduci l&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>Ripristina la scala al 100%</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>Adatta la scala alla finestra</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Aggiungi guida verticale</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Aggiungi una guida verticale alla posizione del puntatore</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Aggiungi guida orizzontale</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Aggiungi una guida orizzontale alla posizione del puntatore</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Rimuovi guide</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>Rimuovi tutte le guide utente dall&apos;editor corrente</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modalità selezione</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>Seleziona, sposta e modifica oggetti</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>Crea un oggetto testo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>Crea un oggetto rettangolo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>Crea un oggetto linea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>Crea un oggetto ellisse/cerchio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>Crea un oggetto immagine</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>Porta la selezione avanti di un livello</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>Porta la selezione indietro di un livello</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>Porta la selezione in primo piano</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>Porta la selezione sullo sfondo</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Nascondi selezione</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>Nascondi gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Mostra selezione</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>Mostra gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Nascondi gruppo</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>Nascondi tutti gli oggetti del gruppo corrente</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Mostra gruppo</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>Mostra tutti gli oggetti nascosti del gruppo corrente</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>Assegna un nome visualizzato personalizzato al gruppo corrente</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Ripristina nome gruppo</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>Ripristina il nome visualizzato predefinito del gruppo corrente</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Nascondi non selezionati</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>Nascondi tutti gli oggetti visibili non selezionati</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Mostra tutti gli oggetti</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>Mostra tutti gli oggetti nascosti</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Blocca non selezionati</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>Blocca tutti gli oggetti modificabili non selezionati</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Sblocca tutti gli oggetti</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>Sblocca tutti gli oggetti bloccati</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Raggruppa selezione</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>Assegna gli oggetti selezionati a un gruppo comune</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Separa selezione</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>Rimuovi gli oggetti selezionati dal loro gruppo</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleziona gruppo</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Estendi la selezione a tutti gli oggetti dello stesso gruppo</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>Blocca o sblocca gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Blocca gruppo</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>Blocca tutti gli oggetti non bloccati del gruppo corrente</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Sblocca gruppo</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>Sblocca tutti gli oggetti bloccati del gruppo corrente</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Ruota gli oggetti di 90 gradi in senso antiorario</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Ruota gli oggetti di 90 gradi in senso orario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>Rifletti gli oggetti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>Rifletti gli oggetti verticalmente</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>Allinea gli oggetti ai bordi sinistri</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>Allinea gli oggetti ai centri orizzontali</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>Allinea gli oggetti ai bordi destri</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>Allinea gli oggetti ai bordi superiori</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Allinea al centro verticalmente</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>Allinea gli oggetti ai centri verticali</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>Allinea gli oggetti ai bordi inferiori</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Distribuisci uniformemente i centri degli oggetti sull&apos;asse orizzontale</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Distribuisci uniformemente i centri degli oggetti sull&apos;asse verticale</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Spaziatura orizzontale uguale</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Rendi uguali le spaziature orizzontali tra gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Spaziatura verticale uguale</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Rendi uguali le spaziature verticali tra gli oggetti selezionati</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>Centra orizzontalmente gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>Centra verticalmente gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centra in entrambe le direzioni</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>Centra gli oggetti nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibrazione stampante...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>Apri gli strumenti di calibrazione della stampante</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Anteprima &amp;separazioni...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>Anteprima delle separazioni dell&apos;inchiostro bianco e delle tinte piatte</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>&amp;Verifica prestampa...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>Controlla l&apos;etichetta corrente per problemi di produzione/prestampa</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>Audit colore/&amp;RIP...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Controlla ICC, separazioni delle tinte piatte, inchiostro bianco e preparazione RIP</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Audit copertura &amp;inchiostro...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Controlla TAC CMYK, lastra del bianco e copertura delle tinte piatte/Pantone</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Veri&amp;fica codici a barre...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Controlla i dati dei codici a barre, gli AI GS1 e le cifre di controllo</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Assistente codici a barre...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Crea un codice a barre verificato, con anteprima prima dell&apos;inserimento</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>A&amp;utomazione...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>Configura ed esegui i plugin di automazione</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Audit code di pro&amp;duzione...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Esegui l&apos;audit delle code di produzione del server di etichette, delle hotfolder e dello spooler di stampa</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>Inve&amp;ntario supporti...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gestisci supporti, rotoli, movimenti di magazzino e avvisi di riordino</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Connettori &amp;e-commerce...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gestisci le code degli ordini e-commerce, l&apos;instradamento degli SKU e il passaggio a bozza/produzione</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>Approvazione bo&amp;zze...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gestisci le code di approvazione delle bozze, le risorse, le approvazioni e i rifiuti</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>U&amp;tenti e ruoli...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gestisci gli operatori di produzione locali, i ruoli, i permessi e l&apos;identità di audit</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>Gestione &amp;hotfolder...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configura le hotfolder del server di etichette, dello spooler di stampa e del RIP</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>Scheda di lavoro di &amp;produzione...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Prepara una scheda di produzione per tirature brevi da consegnare a un operatore, a una hotfolder o all&apos;assistenza</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Istantanea di versione del pr&amp;ogetto...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Crea un&apos;istantanea di tracciabilità del progetto di etichetta corrente</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>&amp;Libreria di modelli e risorse...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>Sfoglia i modelli di produzione e le risorse riutilizzabili</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assistente tirature &amp;brevi...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Prepara una tiratura breve di etichette a colori con dati, inchiostro bianco e destinazione RIP</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Gestione plugin...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>Gestisci i plugin dell&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manuale utente...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>Apri il manuale di Quillmark Vidavav</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Segnala un bug...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>Segnala un bug agli sviluppatori</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Informazioni su Quorvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Esp&amp;orta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Ruota/Rifletti</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Allineamento</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Ordine</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Oggetti</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra di accesso rapido</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>Copia di ripristino salvata automaticamente</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>Copie di ripristino disponibili</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>Copie di ripristino salvate automaticamente disponibili: %1.</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Aprire la gestione del ripristino per esaminarle, aprirle o eliminarle.</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>Apri gestione ripristino</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profili ICC (*.icc *.icm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>Editor di modelli</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Aggiungi guida</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>Rimuovi guide</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>Configura zone di prestampa</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>Area di sicurezza</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>Configura prova a video</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>Attiva l&apos;anteprima della prova a video</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>Seleziona il profilo ICC di origine</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>Seleziona il profilo ICC di destinazione</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensazione del punto nero</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC di origine</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC di destinazione</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>ICC della prova a video</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Il profilo %1 non è valido:
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>Crea testo</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>Crea rettangolo</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>Crea linea</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>Crea ellisse</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>Crea codice a barre</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Gestione plugin</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>Nascondi strumenti oggetto</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>Filtra oggetti</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Cerca per tipo di oggetto, id, geometria, modalità bianco, ruolo, densità, ingrossamento o assottigliamento</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>Cancella i filtri degli oggetti</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>Seleziona gli oggetti mostrati</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>Deseleziona gli oggetti mostrati</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>Inverti la selezione degli oggetti mostrati</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>Solo bianco</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Mostra gli oggetti che contribuiscono all&apos;inchiostro bianco o tagliano la sottostampa generata</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>Solo nascosti</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>Mostra solo gli oggetti nascosti</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W bianco / X esclusione dalla sottostampa</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>Oggetti dell&apos;etichetta corrente</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non raggruppati</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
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
        <translation> [bloccato]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [nascosto]</translation>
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
        <translation>CMYK disattivato</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>bianco in tinta piatta</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>maschera</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>sottostampa</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>esclusione</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>nessun inchiostro bianco</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>contribuisce alla separazione del bianco</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>taglia la sottostampa generata</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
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
Visibilità: %2
Blocco: %3
Gruppo: %4
Colore del gruppo: %5
Bianco: %6, densità %7%, ingrossamento %8, assottigliamento %9 %10
Ruolo bianco: %11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visibile</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>modificabile</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>Nessuna etichetta aperta</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>Aprire o creare un&apos;etichetta per modificarne gli oggetti</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>Oggetti non assegnati a un gruppo</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>%1 oggetti in questo gruppo</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>Nome visualizzato: %1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>Colore del gruppo: %1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>Doppio clic per espandere</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>Doppio clic per comprimere</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>Nessun oggetto in questa etichetta</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>Creare un oggetto per mostrarlo qui</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>Nessun oggetto corrisponde ai filtri correnti</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Cancellare o modificare i filtri degli oggetti per mostrare gli oggetti corrispondenti</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>Nessun filtro oggetti attivo</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>Nessun oggetto mostrato da selezionare</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>Tutti gli oggetti mostrati sono già selezionati</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>Nessun oggetto mostrato è selezionato</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>Nessun oggetto mostrato da invertire</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>%1 mostrati / %2 oggetti / %3 selezionati / %4 bianchi</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / %1 gruppi mostrati</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / %1 nascosti</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / %1 esclusioni</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / il filtro bianco include le esclusioni dalla sottostampa</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / filtro nascosti attivo</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / nessuna corrispondenza con il filtro</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / %1 selezionati nascosti</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / riordino bloccato durante il filtro</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / riordino bloccato durante il raggruppamento</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>Mostra strumenti oggetto</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>Nome visualizzato del gruppo:</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>Riordina oggetti</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>ALLERGENI</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contiene: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Può contenere tracce di: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFICATIVO DEL DISPOSITIVO UDI</translation>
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
        <translation>INTERPRETAZIONE LEGGIBILE GS1</translation>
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
        <translation>Ingredienti: ${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergeni: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lotto ${LOT}  Scad. ${EXPIRY}</translation>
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
        <translation>DESTINATARIO: ${RECIPIENT}</translation>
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
        <translation>Percorso: ${ROUTE}</translation>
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
        <translation>Grafica CMYK
Area di sottostampa bianca</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>Copia JSON</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>Salva JSON...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>Salva nella cronologia</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Confronta con...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>Browser della cronologia...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>Apri cartella della cronologia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>Percorso del documento</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>Documento modificato</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>SHA-256 del documento</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>Codice del modello</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>Larghezza etichetta mm</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>Altezza etichetta mm</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>Etichette per pagina</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>Oggetti totali</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>Oggetti visibili</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>Oggetti nascosti</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>Oggetti bloccati</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>Oggetti bianchi</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>Tinte piatte</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>Confronta selezionate</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>Ripristina copia...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>Crea etichetta</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>Selezionare una voce di modello con un formato pagina valido.</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>Inserisci risorsa</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Selezionare una risorsa da un pacchetto di risorse.</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Salva gli oggetti selezionati del documento come oggetto riutilizzabile locale.</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>Copia i dettagli visibili della libreria.</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>Copia intestazione CSV</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copia i nomi delle variabili del modello selezionato come riga di intestazione CSV.</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>Copia CSV di esempio</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copia un esempio CSV di due righe per il modello selezionato.</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>Salva CSV di esempio...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Salva un esempio CSV di due righe per il modello selezionato.</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>Copia un pacchetto strutturato di selezione della libreria TALV.</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>Copia percorso risorsa</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copia il percorso del file dell&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>Mostra risorsa</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Mostra il file dell&apos;oggetto riutilizzabile locale selezionato nel file manager di sistema.</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>Importa risorsa...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importa un file .labelasset di oggetto riutilizzabile nella libreria locale.</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>Esporta risorsa...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Esporta l&apos;oggetto riutilizzabile locale selezionato in un file .labelasset condivisibile.</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>Duplica risorsa</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Duplica l&apos;oggetto riutilizzabile locale selezionato come nuova variante.</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>Aggiorna risorsa</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Sostituisci l&apos;oggetto riutilizzabile locale selezionato con la selezione corrente del documento.</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>Rinomina risorsa locale</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>Rinomina l&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>Elimina risorsa locale</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Elimina dal disco l&apos;oggetto riutilizzabile locale selezionato.</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Aggiorna libreria</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>Ricarica dal disco gli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>Verifica libreria</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>Verifica i file degli oggetti riutilizzabili locali prima dell&apos;uso in produzione.</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>Copia rapporto di verifica</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copia negli appunti il rapporto di verifica degli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>Salva rapporto di verifica...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Salva il rapporto di verifica degli oggetti riutilizzabili locali come file di testo.</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>Apri cartella locale</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>Apri la cartella degli oggetti riutilizzabili locali.</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>Apri cartella dei plugin</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>Plotter HPGL generico</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>HPGL Graphtec / Silhouette</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Compatibile HPGL Summa</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>SVG Brother ScanNCut</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>G-code CNC / laser generico</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>Automatico dall&apos;estensione del file</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>Plotter HPGL / PLT</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / laser</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>Linea di taglio SVG</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>JSON di taglio</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>Forma dell&apos;etichetta / disposizione del foglio</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>Riquadri di delimitazione degli oggetti visibili</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>Offset di taglio:</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>Compensazione lama/solco:</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>Semplificazione:</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>Unità HPGL per mm:</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>Velocità di avanzamento G-code:</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>Z di sicurezza G-code:</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>Z di taglio G-code:</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>Dimensione crocini di registro:</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>Margine crocini di registro:</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>Risoluzione (DPI):</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>Risoluzione della stampante (DPI):</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>Formato immagine di prova:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Esportato %1</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>esportazione PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>PDF esportato: %1</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>Impossibile esportare il file PDF.</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>Il plugin di esportazione PDF non è disponibile.</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>esportazione SVG</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Esporta SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>File SVG (*.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>SVG esportato: %1</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>Impossibile esportare il file SVG.</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>Il plugin di esportazione SVG non è disponibile.</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>esportazione TIFF/PNG</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>Esporta TIFF/PNG</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Immagini TIFF (*.tiff *.tif);;Immagini PNG (*.png);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>Il plugin di esportazione TIFF non è disponibile.</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>esportazione EPL</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>Esporta EPL</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>File EPL (*.epl);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>Il plugin di esportazione EPL non è disponibile.</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>esportazione ZPL</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>Esporta ZPL</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>File ZPL (*.zpl);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>Il plugin di esportazione ZPL non è disponibile.</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>esportazione TSPL</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>Esporta TSPL</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>File TSPL (*.tspl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>Spaziatura (mm):</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>Il plugin di esportazione TSPL non è disponibile.</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>esportazione CPCL</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>Esporta CPCL</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>File CPCL (*.cpcl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>Il plugin di esportazione CPCL non è disponibile.</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>esportazione SATO SBPL</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>Esporta SBPL</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>File SBPL (*.sbpl *.prn);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Scurezza:</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>Il plugin di esportazione SBPL non è disponibile.</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>esportazione delle separazioni</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>Esporta prove di separazione</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>Prove di separazione esportate in %1</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>Il plugin di esportazione delle prove di separazione non è disponibile.</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>esportazione della lastra del bianco</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>Esporta prova della lastra del bianco</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Immagini PNG (*.png);;Immagini TIFF (*.tiff *.tif);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>Prova della lastra del bianco esportata: %1</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>Il plugin di esportazione della prova della lastra del bianco non è disponibile.</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>esportazione delle lastre CMYK</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>Esporta prove delle lastre CMYK</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Prove delle lastre CMYK esportate in %1</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>Il plugin di esportazione delle prove delle lastre CMYK non è disponibile.</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importa SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>File SVG (*.svg *.svgz);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>Il plugin di importazione SVG non è disponibile.</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>Impossibile importare il file SVG.</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>Importa PDF</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>Il plugin di importazione PDF non è disponibile.</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>Impossibile importare il file PDF.</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Verifica prestampa</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire la verifica prestampa.</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>Il plugin di verifica prestampa non è disponibile.</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>Nessun problema di prestampa trovato.</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>Rapporto di verifica prestampa copiato.</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>Rapporto di verifica prestampa salvato.</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Audit colore/RIP</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire l&apos;audit colore/RIP.</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>Il plugin di audit colore/RIP non è disponibile.</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>Nessun problema di colore/RIP trovato.</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>Rapporto di audit colore/RIP copiato.</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>Rapporto di audit colore/RIP salvato.</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Audit copertura inchiostro</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire l&apos;audit della copertura d&apos;inchiostro.</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>Il plugin di audit della copertura d&apos;inchiostro non è disponibile.</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>Nessun problema di copertura d&apos;inchiostro trovato.</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>Rapporto di audit della copertura d&apos;inchiostro copiato.</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>Rapporto di audit della copertura d&apos;inchiostro salvato.</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>Verifica codici a barre</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Aprire o creare un documento di etichetta prima di eseguire la verifica dei codici a barre.</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>Il plugin di verifica dei codici a barre non è disponibile.</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>Nessun problema nei codici a barre.</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>Rapporto di verifica dei codici a barre copiato.</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>Rapporto di verifica dei codici a barre salvato.</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Prima di mettere in coda la produzione serve una bozza approvata.</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>Il formato del file della bozza non è valido.</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>Salva scheda di produzione</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>Scheda di produzione salvata</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>Impossibile scrivere la scheda di produzione:
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>Salva stato di preparazione alla produzione</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>Stato di preparazione alla produzione salvato</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>Impossibile scrivere lo stato di preparazione alla produzione:
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>Salva preflight di produzione</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>Preflight di produzione salvato</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>Impossibile scrivere il preflight di produzione:
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>Salva istantanea di versione</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>Istantanea di versione salvata</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>Impossibile scrivere l&apos;istantanea di versione:
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>Hotfolder RIP TALV / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>Esportazione pacchetto RIP</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>Driver di stampa ufficiale</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>Consegna PDF/TIFF</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>Solo coda</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>Segna come inviata</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>Fai scadere</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>In preparazione</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviata</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approvata</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scaduta</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>Inserire i dati del codice a barre.</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Questo stile di codice a barre non è disponibile nel renderer locale.</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>Dati non validi per questo tipo di codice a barre.</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Non valido: %1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>Valido con avviso: %1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>Valido - testo leggibile: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valore leggibile dalla macchina: %1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>Valido.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>Configurazione manuale del codice a barre.</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI medicale - GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Esempio UDI con GTIN, data di scadenza, lotto e numero di serie. I dati vengono verificati secondo GS1 prima dell&apos;inserimento.</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>SSCC logistico - GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Esempio di SSCC logistico per pallet/cartoni, per etichette di magazzino e spedizione.</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Lotto/scadenza alimentare - GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Esempio di tracciabilità alimentare con GTIN, termine minimo di conservazione e numero di lotto.</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>QR di tracciabilità del prodotto</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Codice QR generico per la tracciabilità del prodotto o per link rivolti ai clienti.</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>Assistente codici a barre</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>Preimpostazione di settore</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbologia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>Mostra testo leggibile</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>Attiva la cifra di controllo se supportata</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Riserva zona di rispetto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Aprire o creare un documento di etichetta prima di inserire un codice a barre.</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>Codice a barre inserito</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Libreria di modelli e risorse</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Aprire o creare un documento di etichetta prima di inserire una risorsa.</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>Selezionare prima una risorsa.</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>La risorsa di oggetto riutilizzabile selezionata è vuota o non valida.</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>Inserisci oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>Inserisci risorsa della libreria</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>Impossibile aprire il catalogo:
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Il catalogo non è un JSON valido:
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>Pacchetti di modelli</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>Pacchetto di modelli</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>Pacchetti di risorse</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>Pacchetto di risorse</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Risorsa</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>Oggetti riutilizzabili locali</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>Oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>Verifica libreria di oggetti riutilizzabili</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>Libreria di oggetti riutilizzabili verificata</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>Rapporto di verifica degli oggetti riutilizzabili copiato</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Salva rapporto di verifica</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>Impossibile scrivere il rapporto di verifica:
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>Rapporto di verifica degli oggetti riutilizzabili salvato</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Selezionare uno o più oggetti del documento prima di salvare un oggetto riutilizzabile.</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Impossibile determinare la cartella della libreria di oggetti riutilizzabili.</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Impossibile creare la cartella della libreria di oggetti riutilizzabili:
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>Oggetto riutilizzabile %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>Salva oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Impossibile scrivere la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>Oggetto riutilizzabile salvato</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>Percorso dell&apos;oggetto riutilizzabile copiato</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>Oggetto riutilizzabile mostrato</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>Importa oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Risorse di oggetti riutilizzabili (*.labelasset);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Impossibile leggere la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Il file selezionato non è una risorsa di oggetto riutilizzabile valida.</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Impossibile importare la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>Oggetto riutilizzabile importato</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>Esporta oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Risorse di oggetti riutilizzabili (*.labelasset);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>Oggetto riutilizzabile esportato</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>Sostituire il file esistente?
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossibile sostituire il file esistente:
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Impossibile esportare la risorsa di oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>Duplica oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>Impossibile leggere l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Impossibile creare il duplicato dell&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>Oggetto riutilizzabile duplicato</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>Aggiorna oggetto riutilizzabile</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Selezionare uno o più oggetti del documento prima di aggiornare l&apos;oggetto riutilizzabile.</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Sostituire il contenuto salvato dell&apos;oggetto riutilizzabile con la selezione corrente del documento?
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Il file selezionato non è una risorsa di oggetto riutilizzabile.</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>Impossibile aggiornare l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>Oggetto riutilizzabile aggiornato</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>Rinomina oggetto riutilizzabile locale</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>I metadati dell&apos;oggetto riutilizzabile sono stati aggiornati, ma non è stato possibile rinominare il file.</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>Oggetto riutilizzabile rinominato</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>Elimina oggetto riutilizzabile locale</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>Eliminare questo oggetto riutilizzabile?
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>Impossibile eliminare l&apos;oggetto riutilizzabile:
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>Oggetto riutilizzabile eliminato</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>Libreria di oggetti riutilizzabili aggiornata</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>Selezionare prima un modello con variabili.</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>Selezionare prima un modello con dati di esempio.</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>Salva CSV di esempio</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>Impossibile scrivere il file CSV selezionato.</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>Selezionare prima un modello o una risorsa.</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Salva ora</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>Archivia solo il file salvato</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>Istantanea di versione del progetto</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>Impossibile scrivere il file dell&apos;istantanea:
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>Istantanea del progetto: oggetti %1, tinte piatte %2, modificato: %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>Istantanea di versione del progetto copiata</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>Salva istantanea di versione del progetto</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>Istantanea di versione del progetto salvata</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>L&apos;etichetta corrente ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Salvare prima di aggiungere il progetto alla cronologia, così la copia archiviata del documento contiene le ultime modifiche.</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Il documento risulta ancora modificato. La voce di cronologia non è stata creata.</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>Impossibile determinare la cartella della cronologia delle versioni del progetto.</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Impossibile creare la cartella della cronologia delle versioni del progetto:
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>Impossibile copiare nella cronologia il file del documento corrente.</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Salvare il documento di etichetta prima di creare una voce di cronologia ripristinabile.</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>Istantanea di versione del progetto salvata nella cronologia</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>Confronta istantanea di versione del progetto</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>Impossibile leggere il file dell&apos;istantanea:
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>Aprire o creare prima un progetto di etichetta.</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Formato del rapporto: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>Schema del rapporto: 1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>Generato il: %1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>Versione dell&apos;applicazione: %1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>Percorso del catalogo: %1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>Libreria di oggetti riutilizzabili: %1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>File controllati: %1, validi: %2, problemi: %3.</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>Confronto delle istantanee di versione del progetto</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Riferimento: %1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>Istantanea corrente: %1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- Oggetti aggiunti: %1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- Oggetti rimossi: %1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- Oggetti modificati: %1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>Nessuna differenza rilevata.</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>Confronto istantanee del progetto</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>Confronto delle istantanee del progetto copiato</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>Cronologia delle istantanee del progetto</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>Cartella della cronologia: %1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Tinte piatte</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>ripristinabile</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>solo metadati</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>Cartella della cronologia: %1
Istantanee: %2</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>Selezionare prima un&apos;istantanea.</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>Impossibile leggere l&apos;istantanea selezionata.</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Questa istantanea non ha una copia ripristinabile del documento.</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>Ripristina copia dell&apos;istantanea del progetto</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>Documenti di etichetta (*.quorvel *.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>Copia del documento dell&apos;istantanea ripristinata</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>Impossibile ripristinare la copia archiviata del documento.</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>Percorso dell&apos;istantanea del progetto copiato</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>tiratura breve</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>max %1 etichette</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>stampanti: %1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>Cerca modelli, risorse, settori, funzioni...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Crea etichetta: %3 | Inserisci risorsa: %4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>Selezionare prima una voce di modello con un formato pagina.</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Il catalogo della libreria di modelli e risorse non è stato trovato nelle cartelle dei plugin.</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Connettori e-commerce</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Prepara spazio di lavoro</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>Apri cartella e-commerce</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>Crea ordine manuale</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>Importa ordine JSON</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>Aggiungi associazione SKU</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>Applica associazione SKU</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>Invia a bozza</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>Invia in produzione</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Bozza</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>File di ordini e-commerce: %1. Selezionare un ordine per esaminarlo o instradarlo.</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>Errori di verifica:</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>Seleziona spazio di lavoro e-commerce</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>Lo spazio di lavoro e-commerce è pronto.</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro e-commerce.</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>Crea ordine e-commerce manuale</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>ID modello</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>Bozza richiesta prima della produzione</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>JSON delle variabili</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>L&apos;ordine ha errori di verifica:
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>Impossibile scrivere l&apos;ordine.</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>Importa ordine e-commerce JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>File JSON (*.json *.order.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>Impossibile importare l&apos;ordine.</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>Instradamento predefinito</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>JSON delle variabili predefinite</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>SKU e ID modello sono obbligatori.</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>Impossibile scrivere l&apos;associazione SKU.</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>Selezionare prima un ordine.</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>Nessuna associazione SKU trovata per %1.</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>Impossibile scrivere l&apos;ordine associato.</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>Associazione SKU applicata.</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>Il file di destinazione esiste già.</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>Impossibile instradare l&apos;ordine selezionato.</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnostica e-commerce copiata.</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>Associati</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>Bozza richiesta</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>Pronto per la produzione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Impossibile preparare le cartelle dell&apos;inventario prima della sincronizzazione SQLite.</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Impossibile aprire il database SQLite dell&apos;inventario: %1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>La scorta del rotolo è sotto la soglia di riordino.</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>Inventario supporti</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>Apri cartella dell&apos;inventario</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Aggiungi supporto</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>Aggiungi rotolo</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>Crea movimento di consumo</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>Applica movimento selezionato</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>Sincronizza SQLite</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>ID supporto</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>Larghezza mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>ID rotolo</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>Residuo mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>Iniziale mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>Soglia mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>Etichetta mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>Consumato mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>Profili dei supporti</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>Scorte di rotoli</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>Movimenti di magazzino</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Riordino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>%1 supporti / %2 rotoli / %3 file di movimenti di magazzino / %4 avvisi / %5 rotoli con scorta bassa.</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>Seleziona spazio di lavoro dell&apos;inventario</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>Lo spazio di lavoro dell&apos;inventario è pronto.</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro dell&apos;inventario.</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>Impossibile scrivere il profilo del supporto.</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>Lunghezza iniziale</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>Soglia di riordino</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>Impossibile scrivere il file delle scorte del rotolo.</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>Lunghezza etichetta</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>Scarto di avviamento</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>Scarto di calibrazione</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>Residuo prima</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>Impossibile scrivere il movimento di inventario.</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>Applica movimento</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>Selezionare prima un movimento di magazzino in arrivo.</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>Il file del movimento selezionato non è stato trovato.</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Si possono applicare solo i movimenti della coda &quot;In arrivo&quot;.</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Il movimento selezionato non contiene un ID rotolo.</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Il file delle scorte del rotolo per questo movimento non è stato trovato.</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>Impossibile aggiornare il file delle scorte del rotolo.</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Le scorte sono state aggiornate, ma non è stato possibile archiviare correttamente il movimento.</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>Movimento di inventario applicato.</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>Sincronizzazione del database dell&apos;inventario non riuscita:
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Database SQLite dell&apos;inventario sincronizzato.</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>Database dell&apos;inventario sincronizzato:
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnostica dell&apos;inventario copiata.</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>Utenti e ruoli</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Permesso richiesto</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>L&apos;operatore attivo &apos;%1&apos; non è autorizzato a usare %2.
Permesso richiesto: %3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>Ripristina i permessi dal ruolo</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>Il nome utente è obbligatorio.</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>Impossibile scrivere l&apos;archivio utenti %1.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>Imposta operatore attivo</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>Importa profili...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>Esporta profili...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Apri cartella...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>Copia audit</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>Registro di audit</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtra l&apos;audit per operatore, azione o dettagli</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>Aggiorna audit</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>Salva audit filtrato...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Operatore attivo: %1 | Utenti abilitati: %2 | Archivio locale: %3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>Selezionare prima un utente.</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>Esiste già un utente con questo nome.</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Eliminare l&apos;utente &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Gli utenti disabilitati non possono diventare operatore attivo.</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>Importa profili utente</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Il file selezionato non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>Impossibile sostituire i profili utente locali.</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Profili utente importati. Prima della sostituzione è stato creato un backup locale.</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>Esporta profili utente</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>Impossibile scrivere il file di profili selezionato.</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profili di Utenti e ruoli esportati.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Audit filtrato di Utenti e ruoli copiato.</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>Salva audit filtrato</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>Impossibile scrivere il file di audit.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Audit filtrato di Utenti e ruoli salvato.</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>Il file selezionato non contiene utenti.</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Il file selezionato non contiene profili utente validi.</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Il profilo ICC di origine non è stato trovato:
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Il profilo ICC di destinazione non è stato trovato:
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Il profilo ICC di origine non è valido: %1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>Usare un profilo ICC da un profilo supporto della stampante?</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>Nessun plugin di profili supporto della stampante disponibile.</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modello di stampante:</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Per questa stampante non è disponibile alcun profilo supporto con un percorso ICC.</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>Profilo ICC del supporto:</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibrazione stampante</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>Il plugin di calibrazione della stampante non è disponibile.</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>Il plugin di calibrazione della stampante non offre alcun modello di stampante supportato.</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Selezionare una copia di ripristino per aprirla come progetto.</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>Non è stata trovata alcuna copia di ripristino salvata automaticamente.</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>Generato: %1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>Metadati del rapporto:</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>Problemi:</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>Profili supporto OKI</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>Materiale: %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1 (esterno)</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>Supporto personalizzato</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Nessun profilo supporto OKI esterno caricato. Cartella: %1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>Profili esterni caricati da %2: %1</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Impossibile preparare la cartella dei profili supporto OKI.</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>L&apos;esempio di profilo supporto OKI incluso non è stato trovato.</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>L&apos;esempio esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Impossibile copiare l&apos;esempio di profilo supporto OKI.</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>Esempio copiato in:
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>Record selezionato %1: %2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>Ultimo record selezionato %1: %2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>Errore di analisi JSON: %1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>I dati JSON devono essere un oggetto, un array o un oggetto con un array &quot;records&quot;.</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Il plugin origine dati Excel non è disponibile.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>Intestazione: %1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>Campi: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonne: %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Etichette stimate: %1 / 5000. Obiettivo di tiratura breve rispettato.</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>Scheda di lavoro di produzione</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Pacchetto di produzione Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>ID pacchetto: %1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>ID lavoro della scheda: %1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>Creato (UTC): %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>Stampante di destinazione: %1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>Supporto: %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>Instradamento: %1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>Pianificato (UTC): %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Etichette stimate: %1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>Preparazione: %1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>File inclusi:</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>Integrità:</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json contiene le dimensioni e gli hash SHA-256 dei file del pacchetto.</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json e manifest.json contengono i controlli di preflight strutturati.</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json contiene i controlli di produzione autonomi per operatori e assistenza.</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json registra l&apos;identità di applicazione, documento e dati per la tracciabilità.</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>Procedura dell&apos;operatore:</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. Controllare readiness.txt prima di stampare.</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. Esaminare preflight.json prima di stampare o mettere in coda.</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. Usare production-ticket.json come origine del lavoro e del passaggio in produzione.</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. Conservare version-snapshot.json con l&apos;archivio del lavoro per la tracciabilità.</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. Usare label-document.* e data-source.*, se presenti, per riprodurre la tiratura.</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>Seleziona cartella del pacchetto di produzione</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>Impossibile creare la cartella del pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>Impossibile scrivere il pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>Impossibile scrivere il preflight del pacchetto:
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Impossibile scrivere il campione di dati nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Impossibile copiare l&apos;origine dati nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Impossibile copiare il documento di etichetta nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Impossibile scrivere l&apos;istantanea di versione nel pacchetto di produzione:
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>Impossibile scrivere il README del pacchetto:
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>Impossibile verificare il file del pacchetto:
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>Impossibile calcolare l&apos;hash del file del pacchetto:
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>Impossibile scrivere il manifesto del pacchetto:
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>Pacchetto di produzione salvato</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>Pacchetto di produzione salvato in:
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Profilo supporto a fogli OKI caricato da JSON esterno.</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Preimpostazione generica di supporto a fogli OKI. Per la produzione importare le definizioni ufficiali dei supporti OKI o un profilo calibrato della stamperia.</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Impossibile preparare la cartella di ingresso dell&apos;automazione:
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>Impossibile mettere in coda il file:
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>Scheda di produzione in coda</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>Scheda di produzione messa in coda in:
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>L&apos;etichetta deve essere salvata prima di mettere in coda un lavoro di elaborazione. Salvarla ora?</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>Il lavoro di elaborazione non è stato messo in coda perché l&apos;etichetta non è ancora salvata o è modificata.</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>Il lavoro di elaborazione non è stato messo in coda:
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>Lavoro di elaborazione in coda</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>Lavoro di elaborazione messo in coda in:
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>Salvare il documento di etichetta prima di mettere in coda un lavoro di elaborazione.</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>Nel file di dati selezionato non sono stati rilevati record.</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>La tiratura stimata supera l&apos;obiettivo di tiratura breve di 5000 etichette.</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>Supporto/profilo non specificato.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>La larghezza dell&apos;etichetta di %1 mm supera la larghezza massima di %2 mm della stampante selezionata.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>La larghezza dell&apos;etichetta di %1 mm supera la larghezza di %2 mm del supporto selezionato.</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Il documento usa oggetti con inchiostro bianco, ma il profilo della stampante selezionata non ha un canale del bianco.</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>La stampante a fogli CMYK OKI usa una preimpostazione di supporto generica; per la calibrazione di produzione usare un profilo supporto OKI JSON esterno.</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Il profilo supporto OKI esterno non ha un percorso ICC di destinazione; il colore dipenderà dal driver o dal profilo predefinito.</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>Operatore/postazione non specificato.</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Preparazione alla produzione Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Non specificato</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>Profilo supporto a fogli OKI: %1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>JSON esterno</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>preimpostazione generica</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>non configurato</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>file mancante: %1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC fogli OKI: %1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>Larghezza etichetta: %1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>Approvazione bozza: %1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>File della bozza: %1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>Quantità: %1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>Record selezionati: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>Pronto per la coda</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>Problemi bloccanti:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avvisi:</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Prepara una scheda di produzione portatile per tirature brevi a colori personalizzate sotto le 5000 etichette.</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> etichette</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>Stampante di destinazione</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>Instradamento di produzione</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Non prima di</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Supporto/profilo personalizzato, es. PP lucido 76x51, rotolo fustellato</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>Copia esempio</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>Profili supporto OKI</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Alimentazione carta per stampanti a fogli come OKI C651/C844.</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Formato del foglio per stampanti a fogli come OKI C651/C844.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>Alimentazione fogli</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>Nessun profilo stampante caricato.</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>Profilo stampante</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>Operatore o postazione</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>Richiedi bozza approvata</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON della bozza approvata da Strumenti &gt; Approvazione bozze</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>Approvazione bozza</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>Seleziona bozza approvata</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON di approvazione bozza (*.proof.json *.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>File di dati CSV / Excel / JSON usato per questa tiratura</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>Seleziona dati di produzione</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>File di dati (*.csv *.xlsx *.json);;File CSV (*.csv);;File Excel (*.xlsx);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>Nessun file di dati variabili selezionato.</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>Stato dei dati</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>Anteprima dell&apos;intestazione CSV e del primo record</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>Campione di dati</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Etichette stimate: 500 / 5000. Obiettivo di tiratura breve rispettato.</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>Stima della tiratura</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>Pronto per la coda di produzione.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Note dell&apos;operatore: bozza richiesta, lotto del supporto, calibrazione, consegna, motivo della ristampa...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>Copia campione di dati</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>Campione di dati copiato</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>Copia preparazione</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>Preparazione alla produzione copiata</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>Salva preparazione...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>Copia preflight</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>Preflight di produzione copiato</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>Salva preflight...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>Copia istantanea di versione</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>Istantanea di versione copiata</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>Salva istantanea di versione...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Salva pacchetto...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>Metti in coda scheda</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>Metti in coda elaborazione</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>Anteprima separazioni...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>Gestione hotfolder...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>File di dati non trovato. Il percorso verrà comunque registrato nel lavoro.</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV trovato, ma dopo la riga di intestazione non sono stati rilevati record.</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n record CSV rilevato. Colonne: %1, separatore: %2. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record CSV rilevati. Colonne: %1, separatore: %2. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON trovato, ma non sono stati rilevati record di oggetti.</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n record JSON rilevato. Campi: %1. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record JSON rilevati. Campi: %1. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel trovato, ma dopo la riga di intestazione non sono stati rilevati record.</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n record Excel rilevato. Colonne: %1. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
            <numerusform>%n record Excel rilevati. Colonne: %1. &quot;Metti in coda elaborazione&quot; includerà solo l&apos;intervallo selezionato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Selezionato un file di dati non CSV/JSON/Excel. Verrà passato tramite percorso alla pipeline di automazione.</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>Percorso del file: %1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Stampante personalizzata. Nessun profilo stampante strutturato caricato.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>Colore: %1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Bianco: %1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>Larghezza stampante: %1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Supporto: %1, %2 mm, %3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>Alimentazione: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Da sistemare prima di &quot;Metti in coda elaborazione&quot;: %1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>Pronto per la coda con avviso: %1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Creare o aprire un&apos;etichetta prima di preparare una scheda di produzione.</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>Approvazione bozze</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>Assistente tirature brevi</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>Apri cartella bozze</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>Crea bozza</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>Importa bozza JSON</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>Genera link sicuro</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>Apri risorsa</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>ID bozza</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>File di bozze: %1. Selezionare una bozza per esaminarla, inviarla, approvarla o rifiutarla.</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>Seleziona spazio di lavoro delle bozze</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>Lo spazio di lavoro delle bozze è pronto.</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>Impossibile preparare lo spazio di lavoro delle bozze.</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>Selezionare prima una bozza.</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>La risorsa della bozza non è stata trovata.</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnostica della bozza copiata.</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>La bozza ha errori di verifica:
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>Impossibile scrivere la pagina del portale delle bozze.</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Impossibile aggiornare la bozza con i metadati del link di approvazione.</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>Link di approvazione della bozza copiato.</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>Seleziona risorsa della bozza</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Risorse di bozza (*.pdf *.png *.jpg *.jpeg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>Email del cliente</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>Risorsa PDF/PNG</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>Commento dell&apos;operatore</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>Impossibile scrivere la bozza.</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>File JSON (*.json *.proof.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>Impossibile importare la bozza.</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>Impossibile aggiornare la bozza.</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Preparare una tiratura breve a colori personalizzata sotto le 5000 etichette: scegliere un modello, allegare i dati, controllare inchiostro bianco e preparazione RIP, quindi inviare in produzione.</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>Quantità della tiratura</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>File CSV o Excel con i dati personalizzati</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>Nessun inchiostro bianco</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>Bianco sotto tutta la grafica</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>Bianco secondo le impostazioni degli oggetti</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>Bianco in tinta piatta / maschera tipo Pantone</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>Modalità bianco</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Hotfolder RIP esterna / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>Backend di stampa macOS/CUPS</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>Solo coda di produzione</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>Libreria modelli...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>Apri anteprima unione</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>Copia checklist</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>Checklist della tiratura breve</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Quantità: %1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- Etichetta corrente: %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aperta</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>mancante - crearne una dalla Libreria di modelli e risorse</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- File di dati: %1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>non selezionato</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- Modalità bianco: %1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- Destinazione: %1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>Flusso consigliato</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Creare o aprire un modello a colori per tirature brevi.</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Preparare i dati CSV/Excel e verificare l&apos;anteprima dei record in Unione.</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Controllare l&apos;anteprima delle separazioni bianco/tinte piatte prima dell&apos;esportazione RIP.</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confermare i percorsi delle hotfolder e inviare prima un piccolo lavoro di prova.</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Eseguire il lotto e conservare il lavoro nella cronologia per la ristampa.</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>Seleziona dati della tiratura breve</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>File di dati (*.csv *.xlsx);;File CSV (*.csv);;File Excel (*.xlsx);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Creare o aprire un&apos;etichetta prima di aprire l&apos;anteprima dell&apos;unione.</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>Creare o aprire un&apos;etichetta prima dell&apos;anteprima delle separazioni.</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>Salvataggio automatico non riuscito: %1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>Libreria TALV</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>I comandi che richiedono un permesso restano rifiutati finché il file non viene riparato.</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>Nell&apos;archivio utenti non è scelto alcun operatore attivo.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>L&apos;operatore &apos;%1&apos; non è presente nell&apos;archivio utenti.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>L&apos;operatore &apos;%1&apos; è disabilitato nell&apos;archivio utenti.</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>Il file non è stato modificato. Ripararlo, o spostarlo per ricominciare con un nuovo archivio, e riaprire Utenti e ruoli.</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>Qui gli operatori si scelgono senza password. I permessi proteggono dagli errori; non sono un accesso e non escludono nessuno che possa usare l&apos;account di questo computer.</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>L&apos;archivio utenti %1 non esiste più.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>Questa modifica non lascerebbe alcun amministratore abilitato e nessuno potrebbe più gestire gli utenti. Non è stata salvata.</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>La modifica è stata salvata, ma non è stato possibile registrarla nel registro di audit %1.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>L&apos;utente &apos;%1&apos; è stato modificato nel frattempo in un&apos;altra finestra. L&apos;elenco mostra ora l&apos;archivio utenti com&apos;è; riprovare.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>L&apos;utente &apos;%1&apos; è stato rimosso nel frattempo in un&apos;altra finestra.</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>Il file selezionato non ha alcun amministratore abilitato; dopo l&apos;importazione nessuno potrebbe gestire gli utenti. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>Impossibile conservare un backup dell&apos;archivio utenti come %1. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>L&apos;archivio utenti %1 non è un JSON valido (%2 al byte %3).</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>L&apos;archivio utenti %1 non contiene un oggetto JSON.</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>L&apos;archivio utenti %1 non ha un elenco &quot;users&quot;.</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>Impossibile aprire l&apos;archivio utenti %1 (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>La configurazione delle hotfolder %1 ha un &quot;workspacePath&quot; che non è un testo.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>La configurazione delle hotfolder %1 ha una voce &quot;automation&quot; che non è un oggetto.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>La configurazione delle hotfolder %1 ha una cartella &quot;incoming&quot; di &quot;automation&quot; che non è un testo.</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>Non è stato messo in coda nulla.</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>L&apos;etichetta deve essere salvata prima di mettere in coda una scheda di produzione. Salvarla ora?</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>La scheda di produzione non è stata messa in coda perché l&apos;etichetta non è ancora salvata o è modificata.</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>La scheda di produzione non è stata messa in coda:
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>La bozza %1 esiste ma non è approvata.</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>La bozza %1 non si trova nella cartella proofs/approved di uno spazio di lavoro delle bozze; vale solo una bozza approvata in Strumenti &gt; Approvazione bozze.</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>La bozza %1 è incompleta: %2.</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>La bozza %1 è stata modificata dopo l&apos;approvazione; approvarla di nuovo in Strumenti &gt; Approvazione bozze.</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>Non è registrata alcuna approvazione della bozza %1; approvarla in Strumenti &gt; Approvazione bozze.</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>Il token della bozza approvata %1 è scaduto.</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>Bozza %1 approvata da %2 (%3) il %4.</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>Approva bozza</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>Approvare la bozza %1 per %2 (%3)?</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>Approvata dall&apos;operatore attivo (nessuno è scelto)</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>Approvata da me, operatore %1: il cliente me l&apos;ha confermata</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>Approvata dal cliente tramite il link di approvazione, con il token della sua risposta:</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>64 cifre esadecimali</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>Per questa bozza non è stato creato alcun link di approvazione.</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>link di approvazione del cliente</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>approvazione dell&apos;operatore</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>Il link di approvazione della bozza %1 è scaduto il %2. Creare un nuovo link prima di approvarla.</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>Non è scelto alcun operatore attivo, quindi l&apos;approvazione non potrebbe indicare chi l&apos;ha data. Scegliere prima l&apos;operatore in Strumenti &gt; Utenti e ruoli.</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>Inserire il token della risposta del cliente per approvare la bozza %1 tramite il suo link di approvazione.</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>Il token non corrisponde al link di approvazione della bozza %1; la bozza non è stata approvata.</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>Impossibile registrare l&apos;approvazione nel registro di audit %1; la bozza non è stata approvata.</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>L&apos;ID bozza &apos;%1&apos; non può entrare in un link di approvazione: usare solo lettere, cifre, &apos;.&apos;, &apos;_&apos; e &apos;-&apos;, iniziando con una lettera o una cifra.</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>L&apos;email del cliente &apos;%1&apos; non è un indirizzo semplice come nome@example.com; il link di approvazione non è stato creato.</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>Impossibile aprire il record della bozza %1 (%2).</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>Il record della bozza %1 non è un JSON valido (%2 al byte %3).</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>Il record della bozza %1 non contiene un oggetto JSON.</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>La bozza %1 è stata importata con lo stato &quot;In preparazione&quot;, anche se il suo file indicava &quot;%2&quot;. Approvarla qui quando il cliente l&apos;avrà approvata.</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>La bozza è stata lasciata com&apos;era.</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>Il record della bozza %1 è cambiato da quando l&apos;elenco è stato letto. Aggiornare l&apos;elenco e ricontrollarla.</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>Impossibile registrare la modifica nel registro di audit %1; la bozza non è stata spostata.</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(ripristinato da %1)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>Testo semplice, non GS1: questa simbologia codificherà i dati così come sono, parentesi incluse.</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>La risorsa di oggetto riutilizzabile selezionata non contiene oggetti etichetta: il suo contenuto non è un flusso di oggetti.</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>L&apos;ordine %1 è già in attesa nella coda &quot;In arrivo&quot; (%2). Sostituirlo?</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Il file %1: %2.</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>Il file di associazione SKU %1 per %2 non può essere usato: %3.</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>Impossibile spostare l&apos;ordine fuori da %1; è rimasto lì invariato.</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>Impossibile avviare una transazione sul database SQLite dell&apos;inventario: %1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>Il database SQLite dell&apos;inventario non è stato modificato.</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>Impossibile confermare le modifiche al database SQLite dell&apos;inventario: %1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>Il campo &quot;%1&quot; è obbligatorio.</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Il campo &quot;%1&quot; non deve contenere &quot;/&quot; o &quot;\&quot; e non deve essere &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>Il campo &quot;%1&quot; non deve iniziare con un punto.</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>Esiste già un profilo supporto con ID %1. Sostituirlo?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>Esiste già un rotolo con ID %1 con %2 mm residui. Sostituirlo e riportare le scorte alle lunghezze inserite?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>Esiste già un rotolo con ID %1. Sostituirlo e riportare le scorte alle lunghezze inserite?</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>Impossibile leggere il file del movimento selezionato: %1.</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>Il movimento selezionato non può essere applicato: %1. Un movimento di magazzino può solo consumare lunghezza del rotolo.</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>Il movimento %1 è già stato applicato (%2); non viene applicato di nuovo.</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>Il file delle scorte del rotolo %1 non è leggibile: %2.</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>Il file delle scorte del rotolo %1 non contiene una lunghezza residua (%2 manca o non è un numero).</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>Il movimento è stato applicato e il rotolo è pari o inferiore alla soglia di riordino, ma non è stato possibile scrivere l&apos;avviso di riordino:
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>Profili utente importati. Non c&apos;era alcun archivio locale di cui fare il backup.</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Plotter HPGL (*.plt *.hpgl);;G-code (*.gcode *.nc);;Linea di taglio SVG (*.svg);;JSON di taglio (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>Elimina copia di ripristino</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>Eliminare la copia di ripristino &quot;%1&quot;? Il lavoro non salvato che contiene non potrà più essere recuperato.</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>La bozza &quot;%1&quot; è già approvata: non viene creato alcun link di approvazione e il suo record resta invariato.</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>Impossibile leggere il file dell&apos;ordine %1: %2.</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>Non leggibile: il file %1.</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>L&apos;ordine non è stato modificato.</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1: impossibile leggere il file %2 (%3); viene riportato senza i suoi valori.</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>Scorte del rotolo</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>Movimento di magazzino</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>File di rotolo non leggibili: %1.</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>Altri file di record non leggibili: %1.</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>Esiste già un rotolo con ID %1, ma il suo file non è leggibile (%2). Sostituirlo con le lunghezze inserite?</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>Impossibile leggere il file della bozza %1: %2.</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>Impossibile leggere il file di profili %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>Impossibile leggere il file di dati %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>Il file di dati %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>Il file di dati %1 non contiene record.</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>Impossibile leggere il file di dati Excel %1.</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>Non è stato salvato alcun pacchetto di produzione.</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>Il file di dati %1 non dà alcun record nell&apos;intervallo selezionato.</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>Impossibile aprire il file della bozza approvata %1 (%2).</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>Il file di dati selezionato %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>Impossibile leggere i dati di unione</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>I dati di unione del progetto non possono essere letti. Non verrà stampato nulla da questi dati finché la sorgente non sarà disponibile.</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>Chiudere il progetto?</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>Chiudere il progetto &quot;%1&quot; senza salvarne le modifiche?</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>L&apos;operatore attivo non ha il permesso di progettare, quindi le modifiche non possono essere salvate.</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>Cambia operatore...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>Passa la postazione a un altro operatore abilitato</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 n. %3%4%5%6%7
Pos. %8, %9 | Dimensione %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>Impossibile caricare il plugin %1 in %2: %3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>L&apos;operatore attivo non ha il permesso di progettare, quindi non è possibile inserire nulla.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>L&apos;etichetta è troppo piccola per questo blocco di layout: serve un&apos;etichetta di almeno %1 x %2 mm.</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>L&apos;oggetto riutilizzabile occuperebbe %1 MiB; la libreria legge oggetti riutilizzabili fino a %2 MiB. Selezionare meno oggetti o oggetti più piccoli (le immagini grandi sono quelle che occupano più spazio).</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>Il file dell&apos;ordine %1 è cambiato da quando l&apos;elenco è stato letto. Aggiornare l&apos;elenco e ricontrollarlo.</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>Lo SKU %1 ha già un&apos;associazione (%2). Sostituirla?</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>Cambia operatore</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>Non ci sono utenti abilitati a cui passare, quindi ogni comando è aperto. Gli utenti si creano in Utenti e ruoli.</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>Operatore attivo:</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>L&apos;utente &apos;%1&apos; non è più un utente abilitato. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>Operatore attivo: %1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>L&apos;utente &apos;%1&apos; è l&apos;operatore attivo e non può essere disabilitato. Rendere prima operatore attivo un altro utente. La modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>Errore del plugin dei profili stampante: %1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>Errore del plugin di calibrazione della stampante: %1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>Impossibile leggere il file di dati Excel %1: %2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>L&apos;immagine dell&apos;etichetta non può entrare nel pacchetto di produzione, quindi il pacchetto non potrebbe riprodurre la tiratura:
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>La scheda è stata riletta; controllarla e salvarla di nuovo.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>La scheda conta %1 record nel file di dati %2, ma ora il file ne contiene %3.</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>La scheda è stata riletta; controllarla e metterla di nuovo in coda.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>La scheda conta %1 record (record da %2 a %3), ma il file di dati %4 ora ne dà %5 in quell&apos;intervallo.</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>La risorsa della bozza %1 non è un file all&apos;interno di %2; non è stata aperta.</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>Una bozza con ID %1 è già nella coda &quot;%2&quot; (%3). Scegliere un altro ID bozza.</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>La bozza %1 è già nello stato &quot;In preparazione&quot; (%2). Sostituirla?</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>La risorsa della bozza %1 non esiste.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>Impossibile copiare la risorsa della bozza %1 in %2 (%3); la bozza non è stata creata.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>Impossibile copiare la risorsa della bozza %1 in %2: nessun nome di file libero; la bozza non è stata creata.</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>La sua risorsa &quot;%1&quot; non è un file all&apos;interno di %2. Copiare la risorsa in quella cartella e indicarla nel record, quindi importare di nuovo la bozza.</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>Il campo immagine &quot;%1&quot; dell&apos;etichetta indica file immagine accanto al progetto, che non possono entrare nel pacchetto di produzione: il pacchetto non potrebbe riprodurre la tiratura.</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>Copie di ripristino</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Apri selezionata</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionata</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>L&apos;istantanea è stata salvata nella cronologia, ma senza una copia ripristinabile del documento: non è stato possibile copiare %1 in %2.</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>La copia archiviata %1 è diversa da quanto era stato archiviato: il suo contenuto è cambiato da quando è stata creata l&apos;istantanea (il suo SHA-256 non corrisponde più). Potrebbe non essere il progetto com&apos;era allora.

Ripristinarla comunque?</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 non è un JSON valido: %2 alla riga %3, colonna %4. Correggerlo o lasciare vuota la casella per non indicare alcun valore.</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 deve essere un oggetto JSON di nomi e valori, per esempio {&quot;batch&quot;: &quot;A001&quot;}.</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>Il movimento %1 era già stato sottratto dal suo rotolo; ora è archiviato e non verrà sottratto di nuovo.</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>Nessun altro operatore può subentrare a &apos;%1&apos;: vengono proposti solo l&apos;operatore che ha passato il turno all&apos;operatore attuale e gli utenti che non hanno più permessi di quest&apos;ultimo. Un altro operatore può essere scelto solo da chi ha il permesso &quot;manage-users&quot;.</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>L&apos;operatore non è stato cambiato: non è stato possibile registrare il cambio nel registro di audit %1.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Esportazione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>Impossibile creare una cartella di esportazione temporanea in %1.</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>Impossibile creare la cartella di esportazione %1.</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>Impossibile scrivere i file esportati: %1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>Dati JSON: il membro &quot;records&quot; deve essere un array di oggetti.</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>Dati JSON: il record %1 non è un oggetto.</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Etichette stimate: %1 / 5000. Oltre l&apos;obiettivo di tiratura breve; prima della messa in coda sarà richiesta una conferma.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>La configurazione delle hotfolder %1 indica la cartella di ingresso %2, che nessun server di etichette controlla: il server di etichette prende i lavori solo da %3. Aprire Gestione hotfolder e salvare di nuovo la configurazione.</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>Il server di etichette archivia la scheda con il record della tiratura e non ne stampa nulla; &quot;Metti in coda elaborazione&quot; mette in coda le etichette da stampare.</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>Il server di etichette non inoltra i lavori dell&apos;instradamento &quot;%1&quot;: stampa tramite il driver di stampa ufficiale o consegna il lavoro al RIP. Scegliere uno di questi instradamenti, esportare le etichette per una consegna PDF o TIFF, oppure usare &quot;Metti in coda scheda&quot; per mettere in coda solo la scheda.</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Questo lavoro è stimato in %1 etichette, oltre l&apos;obiettivo di tiratura breve di 5000 etichette. Metterlo in coda comunque?</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>Il server di etichette rifiuterebbe il lavoro di elaborazione: %1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>non è un profilo di output CMYK: %1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>Il file selezionato non è un&apos;istantanea di versione di progetto TALV.</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>Non è stato possibile scrivere %1 o rimuovere il file in arrivo. Applicare di nuovo il movimento appena possibile: verrà allora archiviato, senza essere sottratto una seconda volta.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>L&apos;etichetta è troppo piccola per questo blocco di layout: serve un&apos;etichetta di almeno %1 x %2 mm, perché il suo codice a barre venga stampato con barre di almeno %3 mm, che una stampante a 203 dpi stampa su 2 punti; qui sarebbero di %4 mm.</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>Manuale utente — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Nessuna anteprima del record disponibile.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Caricare una sorgente di unione per vedere l&apos;anteprima di un record.</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>Caricare una sorgente di unione per esaminare i campi.</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>Filtra campi o valori correnti</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>Copia ${Field}</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copia il campo unione selezionato come segnaposto di variabile.</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>Copia campi visibili</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copia tutti i campi unione visibili come segnaposto di variabile, uno per riga.</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>Copia record JSON</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copia in JSON la corrispondenza campo/valore del record corrente.</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>Copia record TSV</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copia il record corrente come righe di intestazione e valori separati da tabulazione, per i controlli nel foglio di calcolo.</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>Assegna alla selezione</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Sostituisci il contenuto dell&apos;oggetto testo o codice a barre selezionato con il campo unione selezionato.</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>Nessun record caricato.</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>Record %1 di %2 | %3 | %4: %5 | campi: %6</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>Chiave primaria</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>Campi: %1, record: %2. Selezionare un campo per copiarne il segnaposto di variabile.</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>Nessun campo caricato.</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>Campi mostrati: %1 di %2, per %3 record.</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>Assegna campo unione</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>Seleziona file di unione</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Query:</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>Leggi record</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>Connessione: un nome di origine dati o una stringa di connessione</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>Nessun record caricato: %1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>Formato di unione: %1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>Sorgente di unione</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>Proprietà dell&apos;oggetto rettangolo</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>linea/riempimento</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>posizione/dimensione</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombra</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>Proprietà dell&apos;oggetto ellisse</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>Proprietà dell&apos;oggetto immagine</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>Proprietà dell&apos;oggetto linea</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>Proprietà dell&apos;oggetto testo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>Proprietà dell&apos;oggetto codice a barre</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Nessuna linea</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Nessun riempimento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Inserisci campo di sostituzione</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Usa campo di sostituzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Nessun oggetto selezionato&lt;/b&gt;&lt;br/&gt;Selezionare un oggetto per modificarne le proprietà.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK disattivato</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>bianco in tinta piatta</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>maschera</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>sottostampa</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>esclusione</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n. %2&lt;/b&gt;&lt;br/&gt;Visibilità: %3&lt;br/&gt;Stato: %4&lt;br/&gt;X %5, Y %6 | L %7 x %8 %9&lt;br/&gt;Bianco: %10, densità %11%, ingrossamento %12, assottigliamento %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visibile</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>modificabile</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Questo oggetto è nascosto. Mostrarlo dal menu Oggetti o dall&apos;elenco oggetti per modificarne le proprietà.</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Questo oggetto è bloccato. Sbloccarlo dal menu Oggetti o dall&apos;elenco oggetti per modificarne le proprietà.</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>File immagine (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Bitmap di Windows (*.bmp)</translation>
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
        <translation>XBM - Bitmap X11 (*.xbm)</translation>
    </message>
    <message>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - Pixmap X11 (*.xpm)</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Dati non validi per questo tipo di codice a barre</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ Non valido: %1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Valido con avviso: %1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Valido - testo leggibile: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valore leggibile dalla macchina: %1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ Valido</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>Inchiostro bianco</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>Stampa in CMYK</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>Mantieni questo oggetto nella separazione CMYK</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>Stampa in bianco</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>Stampa questo oggetto nella separazione del bianco</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>Usa l&apos;oggetto come maschera del bianco</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Usa la forma dell&apos;oggetto come maschera esplicita del bianco</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>Genera sottostampa</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>Genera una sottostampa bianca sotto questo oggetto</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>Escludi dalla sottostampa</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>Rimuovi la forma di questo oggetto dalla sottostampa generata</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>Densità del bianco:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Ingrossamento:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Assottigliamento:</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Queste impostazioni vengono esportate nel pacchetto RIP TALV. La stampa diretta con il driver OKI ufficiale può ignorare i controlli del bianco dei singoli oggetti.</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>Densità dell&apos;inchiostro bianco per l&apos;esportazione RIP</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>Espandi il bianco generato attorno a questo oggetto</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>Contrai il bianco generato attorno a questo oggetto</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Attivare l&apos;output del bianco, la maschera del bianco o la sottostampa per modificare la densità del bianco</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Attivare l&apos;output del bianco, la maschera del bianco o la sottostampa per modificare l&apos;ingrossamento</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Attivare l&apos;output del bianco, la maschera del bianco o la sottostampa per modificare l&apos;assottigliamento</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Questo oggetto taglia solo la sottostampa generata; non aggiunge inchiostro bianco.</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>Questo oggetto non aggiunge inchiostro bianco.</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Questo oggetto contribuisce alla separazione del bianco tramite %1: densità %2%, ingrossamento %3 %4, assottigliamento %5 %6.</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> È attiva anche l&apos;esclusione dalla sottostampa.</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> L&apos;output CMYK è disattivato.</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>Seleziona file immagine — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>L&apos;operatore attivo non ha il permesso di progettare: le proprietà vengono mostrate, ma non possono essere modificate.</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ Testo semplice, non GS1: questa simbologia codifica i dati così come sono, parentesi incluse.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>Rilevato</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>Incompatibile</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>Dipendenza mancante</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>Binario mancante</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Gestione plugin</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>Installa plugin…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>Installa un plugin da una cartella locale</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>Apri cartella dei plugin</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>Apri la cartella dei plugin dell&apos;utente nel Finder</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>Dipendenze</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>Scansione di %1</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>Nessun plugin trovato in %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Azioni ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>Richiesto da: %1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>Modifica manifesto (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>Elimina plugin…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Si possono eliminare solo i plugin installati dall&apos;utente</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>Plugin disabilitato in %1</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>Plugin abilitato in %1</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>Impossibile disabilitare &apos;%1&apos;: richiesto da %2</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>Elimina plugin</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>Eliminare definitivamente &quot;%1&quot;?

Cartella: %2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Plugin &apos;%1&apos; eliminato da %2</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Impossibile eliminare la cartella del plugin: %1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>Seleziona cartella del plugin</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Installa plugin</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>La cartella selezionata non contiene un manifesto plugin.json.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>Nella cartella dei plugin dell&apos;utente esiste già un plugin di nome &quot;%1&quot;.

Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>Plugin installato da %1 → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Impossibile copiare il plugin da %1 a %2</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>Impossibile copiare la cartella del plugin.
Controllare i permessi di scrittura su:
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>Il designer è stato avviato senza i plugin dell&apos;utente: i plugin in %1 sono elencati, ma non caricati.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>Verifica codici a barre</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>Automazione CLI</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>Esportazione prove delle lastre CMYK</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>Esportazione CPCL</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>Origine dati CSV</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>Automazione con monitoraggio CSV</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>Backend di stampa CUPS</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>Approvazione bozze nel cloud</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Audit colore/RIP</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>Esportazione contorni di taglio</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Connettori e-commerce</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>Esportazione EPL</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Backend del driver Epson ColorWorks</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Profili stampante Epson ColorWorks</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Origine dati Excel</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>Collegamento a RIP esterno</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>Plugin HelloWorld</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>Automazione hotfolder</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Audit copertura inchiostro</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>Origine dati JSON</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>Origine dati ODBC / SQL</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>Strumento di calibrazione OKI</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>Profili stampante OKI</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Esportazione PDF</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>Importazione PDF</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Verifica prestampa</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>Inventario di produzione</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Audit code di produzione</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>Automazione tramite API REST</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>Origine dati REST</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>Esportazione pacchetto RIP</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>Esportazione SATO SBPL</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>Origine dati SQLite</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>Esportazione SVG</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>Importazione SVG</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>Esportazione prove di separazione</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>Esportazione TIFF</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>Esportazione TSPL</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Libreria di modelli &amp; risorse</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Automazione tramite webhook</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>Esportazione prova della lastra del bianco</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>Origine dati XML</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>Esportazione ZPL</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Codice a barre Zint</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>Adattatore backend di stampa macOS</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Instradamento di produzione: driver di stampa ufficiale. Usare l&apos;esportazione RIP TALV per controllare CMYK+W, bianco in tinta piatta, sottostampa, ingrossamento/assottigliamento e densità del bianco per oggetto.</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>Instradamento di produzione: output su file PDF. Usare l&apos;esportazione RIP TALV per una produzione OKI CMYK+W controllata.</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>(Nessun documento di etichetta aperto.)</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>(Verrà stampata in totale 1 etichetta su 1 pagina.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>(Verranno stampate in totale %1 etichette su 1 pagina.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>(Verranno stampate in totale %1 etichette su %2 pagine.)</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>Impossibile stampare il documento di etichetta.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>Ripiego sul driver OKI ufficiale</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>Questo instradamento di stampa diretta usa il driver OKI ufficiale. In questa modalità le impostazioni del bianco dei singoli oggetti, come bianco in tinta piatta, sottostampa generata, ingrossamento/assottigliamento e densità del bianco per oggetto, non sono controllate dal RIP TALV.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e ancora %n.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>Non è stato stampato nulla: le etichette non possono essere stampate come sono state progettate.</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>Niente da stampare: la tiratura non contiene etichette.</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>1 etichetta inviata a %1.</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>%1 etichette inviate su 1 pagina a %2.</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>%1 etichette inviate su %2 pagine a %3.</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>Impossibile scrivere %1: non è possibile creare un file temporaneo accanto (%2).</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibrazione stampante</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modello di stampante:</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>Mira di calibrazione:</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Offset X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Offset Y:</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>Scala X:</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>Scala Y:</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>Ingrossamento/assottigliamento del bianco:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>Esporta mira in PDF...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>Importa profilo...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>Carica profilo locale...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Esporta profilo...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>Salva profilo locale</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>Il plugin di calibrazione non è disponibile.</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>Offset di correzione X: %1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>Offset di correzione Y: %1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>Scala di correzione X: %1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>Scala di correzione Y: %1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>Ingrossamento/assottigliamento del bianco: %1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>Opzioni del profilo:</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>Esporta mira di calibrazione</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>Nessuna mira di calibrazione selezionata.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>Impossibile scrivere il PDF della mira di calibrazione.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>Profilo supporto: %1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>Misurare l&apos;offset X/Y dalle linee centrali stampate.</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>Scala di densità del bianco - contornata per essere visibile a video/in PDF.</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>Impossibile scrivere il profilo di calibrazione.</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>Impossibile leggere il profilo di calibrazione.</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>Formato del profilo di calibrazione non supportato.</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Il modello di stampante del profilo di calibrazione non è supportato dal plugin corrente.</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>La mira del profilo di calibrazione non è supportata dal modello di stampante selezionato.</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>Importa profilo di calibrazione</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>Profili di calibrazione (*.json);;File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>Carica profilo di calibrazione locale</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>Impossibile trovare la cartella dei dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Non è ancora stato salvato alcun profilo di calibrazione locale.</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>Profilo di calibrazione:</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>Esporta profilo di calibrazione</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>Salva profilo di calibrazione</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>Impossibile creare la cartella dei profili di calibrazione.</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>Profilo di calibrazione salvato:
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>Profilo supporto:</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>Errore del plugin di calibrazione: %1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>Il profilo di calibrazione è per il supporto &quot;%1&quot;, che il modello di stampante selezionato non elenca.</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>Audit delle code di produzione non riuscito.</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Audit code di produzione</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>File più recente</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>Cerca lavori, file, percorsi...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>Lavoro del backend</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>Spooler</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>Età (s)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Non prima di</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Selezionare un lavoro per esaminarne il contenuto JSON.</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>Copia percorso del lavoro</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>Apri cartella del lavoro</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copia diagnostica</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>Cerca nei registri, lavori, percorsi...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>Solo lavoro selezionato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>Percorso / destinazione</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>Aggiorna stato stampanti</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>Copia stato stampanti</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>Lavori degli operatori</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>Dettagli del lavoro selezionato</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>Lavori bloccati in elaborazione</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>Registri di produzione recenti</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>Stato dello spooler di stampa</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>Spazio di lavoro: %1
In coda: %2 | In attesa pianificata: %3 | In elaborazione: %4 | Errori: %5 | Bloccati in elaborazione: %6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>Tutte le code</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>Aperto nello spooler</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>Non aperto / completato</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>Impossibile leggere il lavoro selezionato:
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>Selezionare prima un lavoro.</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Stampante predefinita</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>Lavori aperti</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La priorità si può applicare solo ai lavori in arrivo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>La sospensione si può applicare solo ai lavori in arrivo.</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>Sospendi lavoro</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>La ripresa si può applicare solo ai lavori sospesi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>Annulla lavoro</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Ristampa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>L&apos;eliminazione si può applicare solo ai lavori in arrivo o sospesi.</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Elimina lavoro</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>(nessun output)</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>Il plugin di audit delle code di produzione non è disponibile.</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>Il contenuto di stampa %1 non si trova nella cartella del suo file di accompagnamento.</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>Impossibile leggere il file del lavoro selezionato.</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>Il lavoro selezionato non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>Impossibile leggere il file di accompagnamento dello spooler di stampa.</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Impossibile spostare il contenuto dello spooler di stampa in %1.</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Impossibile scrivere il file di accompagnamento dello spooler di stampa in %1.</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Impossibile rimuovere il file di accompagnamento originale dello spooler di stampa.</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>Impossibile dare priorità al lavoro selezionato.</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>Il file del lavoro selezionato non esiste.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>Impossibile copiare il contenuto dello spooler di stampa.</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>Impossibile creare il lavoro duplicato.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>Impossibile copiare il contenuto dello spooler di stampa in %1.</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>Impossibile copiare il lavoro in %1.</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>Impossibile spostare il lavoro in %1.</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>Impossibile aggiornare il file del lavoro selezionato.</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non avviato</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>Terminato dal segnale %1</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>Il lavoro dello spooler di stampa %1 potrebbe essere già stato stampato (%2).
Riprovarlo potrebbe stamparlo una seconda volta.

Riprovare comunque?</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>Non leggibile: il file del lavoro %1.</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Errore del plugin: %1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>Il lavoro %1 potrebbe essere già stato stampato (%2).
Riprovarlo potrebbe stamparlo una seconda volta; Ristampa lo stampa di nuovo intenzionalmente.

Riprovare comunque?</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>Il file del lavoro %1 è un collegamento a un file esterno alla sua cartella.</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>un&apos;ora sconosciuta</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>la sua elaborazione è iniziata a %1</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>è archiviato come completato</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>il server di etichette ci sta lavorando</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 non ha risposto entro %2 ms</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 è stato terminato dal segnale %2</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 è terminato con il codice %2</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>Impossibile interrogare lo spooler: %1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>Il lavoro %1 non può più essere annullato: potrebbe essere già stato stampato.
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>Il lavoro %1 è già in errore o eliminato: non resta nulla da annullare.</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>Il lavoro %1 è archiviato come completato.</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>Alcune parti del lavoro %1 potrebbero essere già state stampate.</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>L&apos;annullamento sposta questi file in errore e nessuno di essi viene stampato:
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>Questi file potrebbero essere già stati stampati e restano come sono:
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>Annullare il lavoro?</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>Il server di etichette sta inviando un lavoro alla stampante proprio ora; riprovare tra un momento.</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>Rotazione del prodotto</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>Cambia prodotto</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Lunghezza etichetta</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>Come segnalare un bug</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>Per inviare una segnalazione di bug, fare clic sul pulsante qui sotto. Si aprirà nel browser la pagina delle segnalazioni GitHub di Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Prima di inviare una segnalazione, cercare tra quelle esistenti bug simili o correlati.  Se il problema è già stato segnalato, valutare di contribuire a quella segnalazione.  Altrimenti, creare una nuova segnalazione e incollare le informazioni seguenti nella descrizione.</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Includere una descrizione dettagliata del problema e di come riprodurlo.  Allegare eventuali schermate e/o file di progetto di etichetta di esempio che illustrino il problema.</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista griglia</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>Anteprima separazioni</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>Nessun documento di etichetta aperto.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>Maschera dell&apos;inchiostro bianco generata</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Tinta piatta</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>Tinta %1%</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>Questo documento non usa attualmente separazioni dell&apos;inchiostro bianco o di tinte piatte/Pantone.</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>Nessuna separazione selezionata</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px a %5 dpi</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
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
        <translation>Editor di modelli di prodotto</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Stampa foglio di prova</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>Salva modello di prodotto</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Fare clic su &quot;Fine&quot; per salvare il modello di prodotto personalizzato.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>Impossibile salvare il modello di prodotto dell&apos;utente (%1 %2).</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>La marca e il codice articolo non possono contenere &quot;/&quot;, &quot;\&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 occupa già questa posizione e non è un file.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Il modello di prodotto dell&apos;utente (%1 %2) esiste già.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>Il nome &quot;%1&quot; è già usato dal modello di prodotto dell&apos;utente con marca &quot;%2&quot; e codice articolo &quot;%3&quot;. Scegliere un&apos;altra marca o un altro codice articolo.</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>Il file %1 è già presente e non contiene alcun modello salvato con questa marca e questo codice articolo; spostarlo prima altrove.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Regolare i parametri di dimensione di un singolo elemento del prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensioni del nastro continuo</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Inserire la larghezza del nastro, l&apos;intervallo di altezze e i margini.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Regolare i parametri di dimensione di un singolo elemento del prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>Benvenuto nell&apos;editor di modelli di prodotto di Quillmark Vidavav.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>Numero di disposizioni</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>Selezionare il numero di disposizioni necessarie.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>Nome e descrizione</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Inserire le seguenti informazioni identificative del prodotto.</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>Marca e codice articolo corrispondono a un modello di prodotto integrato esistente.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>Inserire i parametri della disposizione singola.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>Selezionare il formato pagina del prodotto.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rotolo</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>Stile di prodotto non supportato</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>I modelli di prodotto basati su tracciati non sono attualmente supportati dall&apos;editor di modelli di prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Regolare i parametri di dimensione di un singolo elemento del prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>Dimensioni del prodotto</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Regolare i parametri di dimensione di un singolo elemento del prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>Forma del prodotto</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>Selezionare la forma di base del prodotto.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>Disposizioni</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Inserire i parametri delle due disposizioni.</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>quorvel::VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>Aggiungi variabile</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Modifica variabile</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Elimina variabile</translation>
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
        <translation>Code 39 esteso</translation>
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
        <translation>POSTNET (qualsiasi)</translation>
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
        <translation>CEPNet (poste brasiliane)</translation>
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
        <translation>Code 2 su 5 standard</translation>
    </message>
    <message>
        <source>Code 2 of 5 IATA</source>
        <translation>Code 2 su 5 IATA</translation>
    </message>
    <message>
        <source>Code 2 of 5 Industrial</source>
        <translation>Code 2 su 5 industriale</translation>
    </message>
    <message>
        <source>Code 2 of 5 Data Logic</source>
        <translation>Code 2 su 5 Data Logic</translation>
    </message>
    <message>
        <source>Code 32 (Italian Pharmacode)</source>
        <translation>Code 32 (codice farmaceutico italiano)</translation>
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
        <translation>Code 128 (senza modo C)</translation>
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
        <translation>Codice KIX delle poste olandesi</translation>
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
        <translation>GS1 DataBar omnidirezionale</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar impilato</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omni.</source>
        <translation>GS1 DataBar impilato omni.</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar espanso impilato</translation>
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
        <translation>2 su 5 interlacciato</translation>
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
        <translation>Codice postale giapponese</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>Codice postale coreano</translation>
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
        <translation>PDF417 compatto</translation>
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
        <translation>Pharmacode a 2 tracce</translation>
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
        <translation>rMQR (Micro QR rettangolare)</translation>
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
        <translation>Telepen numerico</translation>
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
        <translation>VIN (numero di identificazione del veicolo)</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>Nessun plugin origine dati caricato per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>Il plugin origine dati &quot;%1&quot; non è riuscito a leggere &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>Non è stato indicato alcun file di sorgente di unione.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire la sorgente di unione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere la sorgente di unione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>Il plugin origine dati &quot;%1&quot; non è riuscito a leggere &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>Il tipo di sorgente di unione &quot;%1&quot; non è disponibile qui (il suo plugin non è installato o non è stato caricato); non è possibile leggere alcun record.</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>Il tipo di sorgente di unione &quot;%1&quot; non è disponibile qui (il suo plugin non è installato o non è stato caricato); la sorgente di unione &quot;%2&quot; non può essere letta.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>Il plugin origine dati &quot;%1&quot; non è riuscito a leggere &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>Impossibile leggere la sorgente di unione &quot;%1&quot;: il campo tra virgolette che inizia alla riga %2 non viene mai chiuso.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>Il profilo ICC di destinazione %1 non può essere usato: %2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>non è un file.</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS non è riuscito ad aprirlo come profilo ICC.</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>non è un profilo di output CMYK (la sua classe è &quot;%1&quot;, il suo spazio colore &quot;%2&quot;).</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>Il carattere &quot;%1&quot; non è installato: il testo viene disegnato con &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Stile di codice a barre sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>Nessun dato del codice a barre</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>Dati del codice a barre &quot;%1&quot; non validi per lo stile %2: %3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>Dati del codice a barre &quot;%1&quot; non validi per lo stile %2</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>Stile di codice a barre sconosciuto</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Dati del codice a barre non validi</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>Il file immagine &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>Il file immagine &quot;%1&quot; non è un file normale</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>Il file immagine &quot;%1&quot; non può essere aperto</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>Il file immagine &quot;%1&quot; è di %2 x %3 pixel, più dei %4 MiB consentiti per un&apos;immagine</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>Il file immagine &quot;%1&quot; non può essere letto come immagine</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>L&apos;immagine incorporata &quot;%1&quot; è di %2 x %3 pixel, più dei %4 MiB consentiti per un&apos;immagine</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>L&apos;immagine incorporata &quot;%1&quot; non può essere letta come immagine</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; è fuori dalla cartella del progetto &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; non esiste</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; non è un file normale</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; non può essere aperto</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; è di %3 x %4 pixel, più dei %5 MiB consentiti per un&apos;immagine</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; non può essere letto come immagine</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>Il file immagine &quot;%1&quot; supera i %2 MiB consentiti per un&apos;immagine SVG</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot; supera i %3 MiB consentiti per un&apos;immagine SVG</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>L&apos;immagine SVG &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 contiene URI data: SVG annidati per più di %2 livelli; appiattire il disegno</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 contiene un URI data: SVG compresso che è danneggiato o supera %2 MiB una volta decompresso</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 fa riferimento a &quot;%2&quot;, esterno al disegno, in &lt;%3&gt; di un SVG contenuto in un URI data:; incorporare nel disegno ciò a cui rimanda</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 fa riferimento a &quot;%2&quot;, esterno al disegno, in &lt;%3&gt;; incorporare nel disegno ciò a cui rimanda</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>Il file immagine &quot;%1&quot; del campo &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>Pagina %1, etichetta %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>oggetto</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>Oggetto %1 (%2 #%3), pagina %4, etichetta %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>Record %1, oggetto %2 (%3 #%4), pagina %5, etichetta %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>box</source>
        <translation>rettangolo</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>ellisse</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>Non c&apos;è alcun documento di etichetta da stampare.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>Il modello &quot;%1&quot; non ha un formato pagina.</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 non accetta il formato pagina %2 x %3 pt.</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 non accetta margini di pagina nulli.</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>Impossibile avviare la stampa su %1.</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>Impossibile avviare la pagina %1 di %2 su %3.</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>La stampa su %1 non è riuscita alla pagina %2 di %3.</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>La stampa su %1 non è stata completata.</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>Posizione o dimensione oltre qualsiasi formato di carta (%1 mm dall&apos;angolo dell&apos;etichetta)</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>Impossibile scrivere una parte di %1 in %2: %3.</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>La copia del documento per una parte di %1 non viene impaginata come il documento.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>Impossibile rileggere una parte di %1: %2.</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>Impossibile unire le parti di %1: %2.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>Il valore &quot;%1&quot; del campo &quot;%2&quot; non è un numero che il formato %3 possa stampare; correggere i dati o il formato.</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>Il manifesto del plugin &apos;%1&apos; non è un oggetto JSON.</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>Nel manifesto del plugin &apos;%1&apos; mancano campi obbligatori.</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>Il plugin non supporta la piattaforma &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>Versione API del plugin &apos;%1&apos; non supportata.</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>Il plugin è disabilitato.</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>Manca il binario del plugin per la piattaforma &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>Il binario del plugin &apos;%1&apos; per la piattaforma &apos;%2&apos; non è un file all&apos;interno della cartella del plugin.</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>Dipendenza del plugin &apos;%1&apos; mancante.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>La dipendenza del plugin &apos;%1&apos; richiede la versione %2 o successiva.</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>Il percorso del plugin è obbligatorio.</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>Impossibile disabilitare il plugin in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>Impossibile abilitare il plugin in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>La libreria del plugin &apos;%1&apos; non contiene metadati del plugin.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>La libreria del plugin &apos;%1&apos; dichiara l&apos;ID di interfaccia &apos;%2&apos;, non &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La libreria del plugin &apos;%1&apos; dichiara l&apos;ID &apos;%2&apos;, ma il suo manifesto dichiara &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La libreria del plugin &apos;%1&apos; dichiara la versione API &apos;%2&apos;, ma il suo manifesto dichiara &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>La dipendenza del plugin &apos;%1&apos; non è caricata.</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>La libreria caricata non implementa TALV IPlugin.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Inizializzazione del plugin non riuscita.</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>Le dipendenze del plugin non sono caricate: %1.</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>Il caricamento della libreria del plugin ha generato un&apos;eccezione: %1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>Inizializzazione del plugin non riuscita: %1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>Arresto del plugin &apos;%1&apos; non riuscito: %2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>Impossibile aprire il manifesto del plugin &apos;%1&apos; (%2).</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>stato di invio &apos;%1&apos;</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp lo ha accettato come richiesta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>un invio precedente potrebbe averlo stampato</translation>
    </message>
</context>
</TS>
