<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>Über Quillmark Vidavav</translation>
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
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>Kein Barcodeobjekt</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>Das Dokument enthält kein Barcodeobjekt.</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>Barcodedaten sind leer</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>Barcodeobjekt %1 enthält keine zu codierenden Daten.</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>Für die Symbologie %1 gibt es keine ausführliche fachliche Prüfregel.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Ungültige Barcodedaten</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>Barcodeobjekt %1: %2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>Warnung der Barcode-Prüfung</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>Barcodedaten gültig</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>Barcodeobjekt %1 hat die fachliche Prüfung bestanden.</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>Die Symbologie %1 kodiert kein GS1: Die Daten werden als reiner Text kodiert, samt Klammern.</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Unbekannter Barcode-Stil „%1“</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>Die Daten enthalten Seriendruckfelder: Der Wert jedes Datensatzes wird beim Drucken der Etiketten vom Barcode-Encoder geprüft.</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>Farbmanagement-Modul</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 steht für die Prüfung von ICC-Profilen und die Umrechnung von RGB nach CMYK bereit.</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS ist nicht verfügbar; einer ICC-verwalteten RIP-Ausgabe kann nicht vertraut werden.</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>Kein ICC-Quellprofil gewählt; die Prüfung nimmt für die Farben des Dokuments sRGB an.</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>Kein CMYK-Ziel-ICC-Profil gewählt; das RIP-Paket enthält zwar Metadaten, belegt aber nicht das Profil der Zieldruckmaschine.</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>Kein ICC-Profil gewählt</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>ICC-Profil ist gültig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>ICC-Profil ist ungültig</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>ICC-Umrechnungstest fehlgeschlagen</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>ICC-Umrechnungstest erfolgreich</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>Testrot nach CMYK umgerechnet: C=%1 M=%2 Y=%3 K=%4, Rendering-Intent %5, Tiefenkompensierung=%6.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>Etikettenrahmen fehlt</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>Das Dokument hat keinen gültigen Etikettenrahmen, daher können keine Sonderfarben-/Weißseparationen gerendert werden.</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>Sonderfarben im Dokument</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>Das Dokument verwendet keine Sonderfarbe/Pantone-Farbe.</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>Das Dokument verwendet %1 verschiedene Sonderfarbe(n)/Pantone-Farbe(n).</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>Sonderfarben-Separation enthält Pixel</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 ergibt eine Graustufenmaske von %3x%4 für die RIP-Ausgabe.</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>Sonderfarben-Separation ist leer</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 ist angelegt, erzeugt im aktuellen Dokument aber keine Pixel.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Widersprüchliche Unterdruck-Einstellungen</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>Objekt %1 erzeugt Unterdruck und ist zugleich davon ausgeschlossen.</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>Negative Weiß-Geometrie</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>Objekt %1 hat in einer Weiß-/Unterdruck-Rolle negative Werte für Überfüllung/Unterfüllung.</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>Übersicht Weiß/Unterdruck</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 Objekt(e) tragen zu Weiß bei, %2 erzeugen Unterdruck, %3 sind vom Unterdruck ausgeschlossen.</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>Sonderfarben stimmen nicht überein</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>Die Dokumentprüfung fand %1 Sonderfarben-Schlüssel, die Separationserfassung lieferte %2 Sonderfarbe(n).</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>Abdeckung des ICC-Workflows</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>Ein Ziel-ICC-Profil ist eingestellt. Dasselbe Ausgabeprofil können nutzen: %1.</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Kein Ziel-ICC-Profil eingestellt. PDF-OutputIntent, Softproof auf der Arbeitsfläche, TIFF/PNG-Umrechnungen und die Umrechnungen der Industrie-Bitmap-Exporte bleiben ohne Farbmanagement bzw. im Ersatzmodus.</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>Sonderfarben als PDF-Vektoren</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>Das Dokument verwendet %1 Sonderfarbe(n). Raster-Separationen und Masken im RIP-Paket stehen bereit, die Ausgabe von Sonderfarben als PDF-DeviceN/Vektoren ist noch nicht umgesetzt.</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>Das Profil ist kein CMYK-Ausgabeprofil (Klasse „%1“, Farbraum „%2“).</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Das Ziel-ICC-Profil ist nicht verwendbar: %1 PDF-OutputIntent, Softproof auf der Arbeitsfläche, TIFF/PNG-Umrechnungen und die Umrechnungen der Industrie-Bitmap-Exporte bleiben ohne Farbmanagement bzw. im Ersatzmodus.</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Erhöhung</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Schrittweite:</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Text: Kommagetrennte Werte (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Text: Kommagetrennte Werte (CSV), Schlüssel in Zeile 1</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Text: Tabulatorgetrennte Werte (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Text: Tabulatorgetrennte Werte (TSV), Schlüssel in Zeile 1</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>Text: Doppelpunktgetrennte Werte</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Text: Doppelpunktgetrennte Werte, Schlüssel in Zeile 1</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>Text: Semikolongetrennte Werte</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Text: Semikolongetrennte Werte, Schlüssel in Zeile 1</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 pro Bogen)</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>%1 pro Bogen</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>breit</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 Ganzseiten-Etiketten</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 Halbseiten-Etiketten</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 Viertelseiten-Etiketten</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Generisch</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>Umschlag %1</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Etikettenrahmen fehlt</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Das Dokument hat keinen gültigen Etikettenrahmen.</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>Ungültige Seitengeometrie</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>Das Seitenrechteck des Dokuments ist leer.</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>Prüfbild zu groß</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>Das Prüfbild mit %1 x %2 Pixeln bei %3 dpi konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>Durchschnittlicher CMYK-Farbauftrag</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1 %, M=%2 %, Y=%3 %, K=%4 %, durchschnittlicher TAC=%5 % bei %6 dpi.</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>Maximaler TAC</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>Der maximale Gesamtfarbauftrag beträgt %1 %. Warnschwelle=%2 %, Fehlerschwelle=%3 %.</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>Ersatz bei der Farbumrechnung</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>Deckung der Weißplatte</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>Die durchschnittliche Deckung von Weiß/Unterdruck beträgt %1 %.</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>Deckung Sonderfarben/Pantone</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>Die durchschnittliche Deckung von %1 %2 beträgt %3 %.</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>Keine Sonderfarben</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>In diesem Dokument ist keine Sonderfarben-/Pantone-Separation aktiv.</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Keine Datensatzvorschau verfügbar.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Laden Sie eine Seriendruckquelle, um einen Datensatz in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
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
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>Umbruch:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Zeilenabstand:</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Text beim Drucken einpassen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Platzhalterfeld einfügen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Ruhezone freihalten</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>Stellenzahl:</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Anzahl der zu codierenden Stellen (0 = automatisch)</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>Barcodedaten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Platzhalterfeld verwenden</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>X-Versatz:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Y-Versatz:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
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
        <translation>Sprache und Region</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Sprach- und regionsabhängiges Verhalten wählen.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>Starten Sie Quillmark Vidavav neu, um die geänderte Sprache zu übernehmen.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Verhalten des Rasters einrichten.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Obere linke Ecke</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>Einstellungen — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Etikettenrahmen fehlt</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Das Dokument hat keinen gültigen Etikettenrahmen.</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>Ungültige Etikettengröße</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>Breite oder Höhe des Etiketts ist null.</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leeres Etikett</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>Das Dokument enthält keine druckbaren Objekte.</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>Objekt hat eine ungültige Größe</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>Objekt %1 hat eine Breite/Höhe von null oder kleiner.</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>Objekt außerhalb des Etiketts</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>Objekt %1 ragt über den Etikettenrahmen hinaus.</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>Objekt im Randbereich</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>Objekt %1 liegt näher als %2 mm am Etikettenrand.</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>Objekt außerhalb des Sicherheitsbereichs</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>Objekt %1 liegt außerhalb des Sicherheitsbereichs des Dokuments von %2 mm.</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>Ausgeblendetes Objekt</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>Objekt %1 ist ausgeblendet und wird nicht gedruckt.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>Objekt wird eventuell nicht gedruckt</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>Bei Objekt %1 ist CMYK ausgeschaltet und keine Weiß-/Unterdruck-Rolle eingeschaltet.</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Widersprüchliche Unterdruck-Einstellungen</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>Objekt %1 erzeugt Unterdruck und ist zugleich davon ausgeschlossen.</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>Geringe Bildauflösung</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>Die Bildauflösung von Objekt %1 beträgt etwa %2 dpi; empfohlen sind mindestens %3 dpi.</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;Drucken&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>Seriendrucksteuerung</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopien:</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Nicht sortiert (z. B.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Sortiert   (z. B.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>Seriendruckgruppen folgen aufeinander</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>Jede Seriendruckgruppe beginnt auf einer neuen Seite</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>Umrisse drucken</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>Schnittmarken drucken</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>seitenverkehrt drucken (Spiegelbild)</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>Gruppen beginnen an Position:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>(Es werden insgesamt xxxx Etiketten auf nnn Seiten gedruckt.)</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>Druckdialog des Systems verwenden...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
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
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Etikettengröße:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>Ein anderes Produkt für dieses Etikettenprojekt wählen.</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>Produkt ändern</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>Einstellbare Parameter</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>Etikettenlänge:</translation>
    </message>
    <message>
        <source> in</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Horizontale oder vertikale Ausrichtung wählen.</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>Ähnliche Produkte</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>ICC-Farbmanagement</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>Das %1-Profil ist ungültig:
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC-Profile (*.icc *.icm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>ICC-Farbmanagement für diese Ausgabe verwenden</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>Quell-ICC</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>ICC-Quellprofil wählen (optional)</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>Ziel-ICC</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>CMYK-Ziel-ICC-Profil wählen</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Rendering-Intent</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Tiefenkompensierung</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Diese Einstellungen gelten auch für PDF-OutputIntent, TIFF/PNG-Exporte, den Softproof der Arbeitsfläche und Bitmap-Exporte in Druckersprachen, sobald ein Ziel-ICC-Profil gewählt ist.</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>Sonderfarben / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Diesem RIP-Paket eine Sonderfarbe oder eine Farbe mit Pantone-Namen hinzufügen?</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Name der Sonderfarbe:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Ersatzfarbe der Sonderfarbe</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Tonwert in Prozent:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Prüfbericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>Der Prüfbericht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>Ein UDI-GS1-DataMatrix muss die Produktkennung AI 01 enthalten.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>Ein UDI-GS1-DataMatrix sollte mindestens eine Herstellungskennung enthalten: Charge AI 10, Herstelldatum AI 11, Verfallsdatum AI 17 oder Seriennummer AI 21.</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>Bei Logistik-SSCC muss AI 00 der erste GS1-Datenbezeichner sein.</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>Logistik-SSCC wird auf Karton- und Palettenetiketten normalerweise als GS1-128 gedruckt.</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>GS1-Daten für Lebensmittel mit Charge/Verfallsdatum sollten die GTIN (AI 01) enthalten.</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>Lebensmitteletiketten mit Datum sollten zur Rückverfolgbarkeit auch die Charge (AI 10) enthalten.</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>Lebensmitteletiketten verwenden normalerweise entweder das Mindesthaltbarkeitsdatum AI 15 oder das Verfallsdatum AI 17, nicht beide.</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>Name der Sonderfarbe ist leer</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>Objekt %1 verwendet für %2 eine Sonderfarbe ohne Namen.</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>Ersatzfarbe der Sonderfarbe ist ungültig</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>Objekt %1 verwendet die Sonderfarbe %2 für %3 ohne gültige Ersatzfarbe.</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>Tonwert der Sonderfarbe ist null</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>Objekt %1 verwendet die Sonderfarbe %2 für %3 mit einem Tonwert von 0 %; es trägt nichts zur Sonderfarben-Separation bei.</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>Sonderfarbe ohne Namen</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>Objekt %1 verwendet für %2 eine Sonderfarbe, aber der Sonderfarben-/Pantone-Name ist leer.</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>Sonderfarbe ohne Ersatzfarbe</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>Objekt %1 verwendet die Sonderfarbe %2 ohne gültige Ersatzfarbe für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Fehlerverfolgung öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>Fehler melden — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>Alles durchsuchen</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Die gesamte Produktdatenbank durchsuchen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Nach Papierformat filtern</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO-Formate</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>US-Formate</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Nach Kategorie filtern</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Aus zuletzt verwendeten Produkten wählen.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Etikettengröße:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>Produkt wählen — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>Willkommen bei Quillmark Vidavav. Legen wir los:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Ein neues, leeres Etikettenprojekt anlegen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ein vorhandenes Etikettenprojekt öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Ein zuletzt verwendetes Etikettenprojekt öffnen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Sie haben den Produktvorlagen-Designer von Quillmark Vidavav abgeschlossen. Um Ihre Produktvorlage zu übernehmen und zu speichern, klicken Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Andernfalls klicken Sie auf „Abbrechen“, um den Entwurf zu verwerfen, oder auf „Zurück“, um diese Produktvorlage zu prüfen oder weiter zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. Außenradius:</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. Innenradius:</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. Beschnittbreite:</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. Beschnitthöhe:</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. Überstand:</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. Rand:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>Bandmaße</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Etikettenbreite:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Rollenbreite:</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>Min. Höhe:</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>Max. Höhe:</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>Standardhöhe:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>Rand links/rechts:</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>Rand oben/unten:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Breite:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Höhe:</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. Überstand:</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. Rand:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Dieser Dialog hilft Ihnen, eine eigene Produktvorlage zu erstellen. Legen wir los:</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>Produkt kopieren/bearbeiten</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>Eine vorhandene Produktvorlage kopieren und bearbeiten</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Neues Produkt</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>Eine neue Produktvorlage von Grund auf erstellen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Eine Anordnung ist eine Gruppe von Etiketten oder Karten, die sich in einem einfachen Raster anordnen lässt.  Die meisten Produkte brauchen nur eine Anordnung, wie im ersten Beispiel unten.  Das zweite Beispiel zeigt, wann zwei Anordnungen nötig sind.</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>Produkte mit nur einer Anordnung.</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>Produkte mit zwei Anordnungen.</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Hinweis: Sind mehr als zwei Anordnungen nötig, muss die Produktvorlage von Hand bearbeitet werden.</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>Eine Anordnung</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>Zwei Anordnungen</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <source>Brand:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(z. B. Avery, Acme, ...)</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>(z. B. 8163A)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(z. B. „Adressetiketten“, „Visitenkarten“, ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Anzahl horizontal (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Anzahl vertikal (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Abstand vom linken Rand (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Abstand vom oberen Rand (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Horizontaler Rasterabstand (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Vertikaler Rasterabstand (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Testbogen drucken</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Rollenbreite:</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Klicken Sie auf „Abbrechen“, um zu beenden, oder auf „Zurück“, um mit einem anderen Produkt zu beginnen.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Breite:</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Höhe:</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. Eckenradius</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. Überstand horizontal:</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. Überstand vertikal:</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. Rand (X):</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. Rand (Y):</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. Radius:</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. Überstand:</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. Rand</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rechteckig oder quadratisch (auch mit abgerundeten Ecken)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>Elliptisch</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (auch Visitenkarten-CDs)</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Endlosband (Rollenetikett mit variabler Länge)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Anzahl horizontal (nx):</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Anzahl vertikal (ny):</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Abstand vom linken Rand (x0):</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Abstand vom oberen Rand (y0):</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Horizontaler Rasterabstand (dx):</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Vertikaler Rasterabstand (dy):</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Testbogen drucken</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Gleitkommazahl</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>Pro Etikett</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>Pro Kopie</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Pro Seite</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>Ausgewählte Variable bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>Ausgewählte Variable löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>Ausgabe an &lt;Drucker&gt; senden. (Standard: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>Seriendruckeingabe auf &lt;Quelle&gt; setzen (meist ein Dateiname). &quot;-&quot; für die Standardeingabe.</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>Ausgabedatei auf &lt;Dateiname&gt; setzen. &quot;-&quot; für die Standardausgabe. (Standard: &quot;output.pdf&quot;)</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>Die erzeugte Ausgabe in den TALV-Druck-Spool-Ordner &lt;Ordner&gt; kopieren.</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>Anzahl der Bögen auf &lt;n&gt; setzen. (Standard: 1)</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>Anzahl der Kopien auf &lt;n&gt; setzen. (Standard: 1)</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>Seriendruckkopien sortieren.</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>Jede Seriendruckgruppe auf einer neuen Seite beginnen.</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>Startposition auf &lt;n&gt; setzen. (Standard: 1)</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>Etikettenumrisse drucken.</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>Schnittmarken drucken.</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>Seitenverkehrt drucken (Spiegelbild).</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>Variable&gt;=&lt;Wert</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>Benutzervariable &lt;Variable&gt; auf &lt;Wert&gt; setzen</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>Die Datensatzvorschau des Automatisierungsauftrags als JSON ausgeben, ohne zu rendern.</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>Die Automatisierungsvorschau auf &lt;n&gt; aufgelöste Datensätze begrenzen. (Standard: 10)</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>Ausführlichere Versionsinformationen.</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Sprache der Oberfläche erzwingen. Möglich: system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>Verfügbare Oberflächensprachen auflisten und beenden.</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>Zu öffnende Etikettenprojektdateien (optional).</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>Zu druckende Etikettenprojektdatei.</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>TALV Quillmark – Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>Ohne die Plugins aus dem Ordner der Benutzer-Plugins starten (sie lassen sich in der Plugin-Verwaltung weiterhin deaktivieren oder löschen).</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>Ohne die Plugins aus dem Ordner der Benutzer-Plugins ausführen.</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>Eine TALV-Automatisierungsauftragsdatei (JSON) ausgeben.</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>Eine professionelle Anwendung für Etikettengestaltung und Druckvorbereitung.</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV und die Mitwirkenden an Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, jedoch OHNE JEDE GEWÄHR, sogar ohne die implizite Gewähr der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten finden Sie in der GNU General Public License.</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>Automatisierungs-Plugin</translation>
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
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>Ordner für den Arbeitsbereich wählen…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>Label Server</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Server anhalten</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>Anstehende Aufträge</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>Nach Aufträgen suchen</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>Ausgewählte ausführen</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>Alle ausführen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>(keine Automatisierungs-Plugins geladen)</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>Ordner für den Arbeitsbereich wählen</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>Bitte wählen Sie zuerst einen Ordner für den Arbeitsbereich.</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] Arbeitsbereich vorbereitet: %1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN: %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[FEHLER] Arbeitsbereich konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SUCHE] %1 anstehende(r) Auftrag/Aufträge in %2 gefunden</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>Wählen Sie einen oder mehrere Aufträge zum Ausführen.</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    Auftrag %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FEHLER] Auftrag %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>Fertig — %1 erfolgreich, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>Keine anstehenden Aufträge gefunden.</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>talv-label-server wurde weder neben dieser Anwendung noch im Build-Ordner gefunden.</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] %1 wird gestartet</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] Arbeitsbereich: %1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] Start fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] Wird angehalten</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>Es sind keine Automatisierungs-Plugins verfügbar.</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] Der letzte Lauf endete am %1 von selbst mit %2</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] Der letzte Lauf wurde am %1 mit %2 angehalten</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Das Plugin ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[FEHLER] Das Plugin ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] Beendet mit %1</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>Der Label Server konnte nicht starten: %1.
Kein Prozess auf diesem Rechner hält diese Sperre. Läuft auf %2 kein Label Server mit diesem Arbeitsbereich mehr (der Arbeitsbereich wurde von dort kopiert oder wiederhergestellt), kann die Sperre übernommen werden.

Sperre übernehmen und den Server starten?</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] Sperre des Arbeitsbereichs von Rechner %1 wird übernommen</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>Helles Scharlachrot</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Helles Orange</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>Helles Buttergelb</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>Helles Chamäleongrün</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>Helles Pflaumenblau</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>Helles Schokobraun</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>Helles Aluminium 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>Helles Aluminium 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>Scharlachrot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Buttergelb</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>Chamäleongrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaumenblau</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Schokobraun</translation>
    </message>
    <message>
        <source>Aluminum 1</source>
        <translation>Aluminium 1</translation>
    </message>
    <message>
        <source>Aluminum 2</source>
        <translation>Aluminium 2</translation>
    </message>
    <message>
        <source>Dark Scarlet Red</source>
        <translation>Dunkles Scharlachrot</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Dunkles Orange</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>Dunkles Buttergelb</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>Dunkles Chamäleongrün</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>Dunkles Himmelblau</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Dunkles Pflaumenblau</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Dunkles Schokobraun</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>Dunkles Aluminium 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>Dunkles Aluminium 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>Sehr dunkles Grau</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>Dunkleres Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>Helleres Grau</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>Sehr helles Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>Eigene Farbe...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>Sonderfarbe / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Platzhalterfeld verwenden</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>Eigene Farbe %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>Sonderfarbe / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Name der Sonderfarbe:</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Ersatzfarbe der Sonderfarbe</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Tonwert in Prozent:</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>Das Plugin „%1“ (%2) hat den Designer beim letzten Laden beendet und wurde deaktiviert. Sie können es in der Plugin-Verwaltung wieder aktivieren.</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>Das Plugin „%1“ (%2) hat den Designer beim letzten Laden beendet und konnte nicht deaktiviert werden: %3
Starten Sie den Designer mit --no-user-plugins oder entfernen Sie den Ordner des Plugins.</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>Eine Variable namens „%1“ ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>Seriendruckfelder</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
</context>
<context>
    <name>quorvel::File</name>
    <message>
        <source>Quillmark Vidavav files (*.talv);;All files (*)</source>
        <translation>Quillmark-Vidavav-Dateien (*.talv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Etikett speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>Projekt öffnen — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>Projekt speichern — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>Projekt speichern unter — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 wurde auf der Festplatte geändert, seit dieses Fenster die Datei geöffnet oder zuletzt gespeichert hat.</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>Möchten Sie die Datei durch die Version aus diesem Fenster ersetzen?</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>Automatisierung: Eingang</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>Automatisierung: Wiederholung</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>Automatisierung: Nachdruck</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>Druck-Spool: Eingang</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>RIP-Hotfolder</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>Pfad fehlt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>Nicht beschreibbar</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>Muss angelegt werden</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>Übergeordneter Ordner nicht beschreibbar</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>Hotfolder-Verwaltung</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>Beschreibbar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>Ausgewählte anlegen</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>Fehlende anlegen</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ausgewählten öffnen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>Vorgaben des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>Ordner vorbereiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>Ordnerstatus</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>Konfiguration gespeichert.</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>Ordner vorbereitet und Konfiguration gespeichert.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>Hotfolder wählen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>Die Hotfolder-Konfiguration braucht Aufmerksamkeit: %1 leere(r) Pfad(e), %2 fehlende(r) Ordner, %3 nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Hotfolder-Konfiguration bereit: Alle Ordner sind vorhanden und beschreibbar.</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>Der Pfad des Arbeitsbereichs ist erforderlich.</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>Ordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>Konfiguration konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>%1 Ordner angelegt. Nicht angelegt werden konnten:
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>%1 fehlende(r) Ordner angelegt.</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>Wählen Sie zuerst eine Ordnerzeile.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>Die Hotfolder-Konfiguration %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>Die Hotfolder-Konfiguration %1 ist kein gültiges JSON (%2 bei Byte %3).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>Die Hotfolder-Konfiguration %1 enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>Sie wurde nicht ersetzt: Reparieren oder entfernen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>Die Felder zeigen die Standardwerte, bis die Datei repariert ist.</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>Automatisierung: In Bearbeitung</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>Automatisierung: Erledigt</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Automatisierung: Fehler</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>Automatisierung: Angehalten</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>Automatisierung: Gelöscht</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>Druck-Spool: In Bearbeitung</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>Druck-Spool: Erledigt</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>Druck-Spool: Fehler</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>Druck-Spool: Angehalten</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>Druck-Spool: Gelöscht</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>Der Label Server nimmt Aufträge nur aus diesem Ordner seines Arbeitsbereichs an; der Ordner richtet sich nach dem Arbeitsbereich.</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>Nicht gruppiert</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>Signal SIG%1 (%2)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>der Arbeitsbereich %1 wird von einem anderen Label Server verwendet (%2, PID %3 auf Rechner %4; seine Sperrdatei %5 wurde vor %6 geschrieben)</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>Der Label Server hat sich von selbst beendet (%1); seine Aufträge werden erst gedruckt, wenn er wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>Der Label Server konnte nicht starten: %1. Kein Prozess auf diesem Rechner hält diese Sperre; läuft auf %2 kein Label Server mit diesem Arbeitsbereich mehr, kann „Server starten“ im Dialog „Automatisierung“ die Sperre übernehmen.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>Der Label Server konnte nicht starten: %1. Der andere Server druckt die Aufträge dieses Arbeitsbereichs weiter.</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>der Arbeitsbereich %1 wird von einem anderen Label Server verwendet (%2, PID %3 auf Rechner %4; das Alter seiner Sperrdatei %5 ist unbekannt)</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(geändert)</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Projekt speichern?</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Änderungen am Projekt „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>Barcodeobjekt erstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>Die ausgewählten Objekte entsperren</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>Die ausgewählten Objekte sperren</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>Objektauswahl aufheben</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>Ein neues Etikettenprojekt anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ein vorhandenes Etikettenprojekt öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>Das aktuelle Etikettenprojekt speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>Das aktuelle Etikettenprojekt unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>Wiederherstellungs&amp;kopien...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Automatisch gespeicherte Wiederherstellungskopien öffnen oder löschen</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>&amp;SVG importieren...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>SVG-Grafik als eingebettetes Bildobjekt importieren</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>&amp;PDF importieren...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Eine PDF-Seite als hochaufgelöstes Bildobjekt importieren</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>Das aktuelle Etikett als Vektor-PDF exportieren</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Als S&amp;VG exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>Das aktuelle Etikett als Vektor-SVG exportieren</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>&amp;RIP-Paket exportieren...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>Das aktuelle Projekt als RIP-Paket exportieren</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Als &amp;TIFF/PNG exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Das aktuelle Etikett als hochaufgelöstes Rasterbild exportieren</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>Sep&amp;arationsproofs exportieren...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Proof-Masken der Sonderfarben-/Pantone-Separationen für die RIP-Vorabprüfung exportieren</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>&amp;Weißplatten-Proof exportieren...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Die erzeugte Weiß- und Unterdruckplatte für die RIP-Vorabprüfung exportieren</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>C&amp;MYK-Plattenproofs exportieren...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>CMYK-Plattenproofs in Graustufen exportieren, mit ICC-Farbmanagement, sofern eingerichtet</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Als &amp;EPL exportieren...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Das aktuelle Etikett als EPL2-Datei für Thermodrucker exportieren</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Als &amp;ZPL exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Das aktuelle Etikett als ZPL2-Datei für Zebra-/Thermodrucker exportieren</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>Als T&amp;SPL exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Das aktuelle Etikett als TSPL2-Datei für TSC-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Als &amp;CPCL exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Das aktuelle Etikett als CPCL-Datei für mobile Zebra-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>Als S&amp;BPL exportieren...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Das aktuelle Etikett als SATO-SBPL-Datei für SATO-/kompatible Thermodrucker exportieren</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>Schneid&amp;kontur exportieren...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Schneidkonturen des Etiketts als HPGL, G-Code, SVG-Schneidlinie oder JSON für Weiterverarbeitungsgeräte exportieren</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Über macOS/&amp;CUPS-Backend drucken...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Das aktuelle Etikett als PDF ausgeben und an die macOS-Druckwarteschlange senden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>Projektmodus Bearbeiten wählen</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Eigenschaf&amp;ten</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>Projektmodus Eigenschaften wählen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Se&amp;riendruck</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>Projektmodus Seriendruck wählen</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variablen</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>Projektmodus Variablen wählen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>Projektmodus Drucken wählen</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Produktvorlagen-Designer...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>Eigene Vorlagen erstellen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>Das aktuelle Fenster schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>quorvel beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Die Auswahl ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Die Auswahl kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>Die ausgewählten Objekte duplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Die ausgewählten Objekte löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>Die gesamte Auswahl aufheben</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>Die Anwendung einrichten</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Die Symbolleiste „Schnellzugriff“ im aktuellen Fenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Die Symbolleiste „Editor“ im aktuellen Fenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>Das Raster im aktuellen Fenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markierungslinien</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>Die Markierungslinien im aktuellen Fenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>Die Hilfslinien im aktuellen Fenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Druckvorstufen-Zonen</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Anschnitt, Rand und Sicherheitsbereich auf der Arbeitsfläche anzeigen</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Druckvorstufen-Zonen einrichten...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Abstände für Anschnitt, Rand und Sicherheitsbereich festlegen</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Softproof-Vorschau</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Die Druckfarben über das eingerichtete ICC-Ausgabeprofil in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Softproof einrichten...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Die ICC-Profile für die Softproof-Vorschau der Arbeitsfläche festlegen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>Objekte beim Bearbeiten am Raster ausrichten</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>Objekte beim Bearbeiten an den Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>An Objekten ausrichten</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Objekte beim Bearbeiten an Kanten und Mittelpunkten sichtbarer Objekte ausrichten</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Bereich Objektwerkzeuge</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Objektliste und Objekteigenschaften ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Fokusmodus für die Arbeitsfläche</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Die Arbeitsfläche des Etiketts maximieren und die Bedienelemente des Editors ausblenden</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>Vergrößerung erhöhen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>Vergrößerung verringern</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>Maßstab auf 100 % zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>An Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>Maßstab an das Fenster anpassen</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Senkrechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Eine senkrechte Hilfslinie an der Zeigerposition auf der Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Waagerechte Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Eine waagerechte Hilfslinie an der Zeigerposition auf der Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Hilfslinien entfernen</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>Alle Hilfslinien aus dem aktuellen Editor entfernen</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Auswahlmodus</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>Objekte auswählen, verschieben und ändern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>Textobjekt erstellen</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>Rechteckobjekt erstellen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>Linienobjekt erstellen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>Ellipsen-/Kreisobjekt erstellen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>Bildobjekt erstellen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>Die Auswahl eine Ebene nach vorne verschieben</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>Die Auswahl eine Ebene nach hinten verschieben</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>Die Auswahl ganz nach vorne bringen</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>Die Auswahl ganz nach hinten stellen</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>Die ausgewählten Objekte ausblenden</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>Die ausgewählten Objekte einblenden</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Gruppe ausblenden</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>Alle Objekte der aktuellen Gruppe ausblenden</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Gruppe einblenden</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>Alle ausgeblendeten Objekte der aktuellen Gruppe einblenden</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>Der aktuellen Gruppe einen eigenen Anzeigenamen geben</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Gruppennamen zurücksetzen</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>Den vorgegebenen Anzeigenamen der aktuellen Gruppe wiederherstellen</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Andere ausblenden</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>Alle sichtbaren, nicht ausgewählten Objekte ausblenden</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>Alle ausgeblendeten Objekte einblenden</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Andere sperren</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>Alle bearbeitbaren, nicht ausgewählten Objekte sperren</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Alle entsperren</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>Alle gesperrten Objekte entsperren</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Auswahl gruppieren</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>Die ausgewählten Objekte einer gemeinsamen Gruppe zuordnen</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Gruppierung der Auswahl aufheben</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>Die ausgewählten Objekte aus ihrer Gruppe entfernen</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Gruppe auswählen</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Die Auswahl auf alle Objekte derselben Gruppe erweitern</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>Die ausgewählten Objekte sperren oder entsperren</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Gruppe sperren</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>Alle nicht gesperrten Objekte der aktuellen Gruppe sperren</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Gruppe entsperren</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>Alle gesperrten Objekte der aktuellen Gruppe entsperren</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Objekt(e) um 90 Grad gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Objekt(e) um 90 Grad im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>Objekt(e) horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>Objekt(e) vertikal spiegeln</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig ausrichten</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>Objekte an den linken Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Horizontal zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>Objekte an den horizontalen Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig ausrichten</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>Objekte an den rechten Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>Objekte an den oberen Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Vertikal zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>Objekte an den vertikalen Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>Objekte an den unteren Kanten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Objektmitten gleichmäßig auf der horizontalen Achse verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Objektmitten gleichmäßig auf der vertikalen Achse verteilen</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Gleiche horizontale Abstände</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Gleiche horizontale Abstände zwischen den ausgewählten Objekten herstellen</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Gleiche vertikale Abstände</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Gleiche vertikale Abstände zwischen den ausgewählten Objekten herstellen</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>Objekte im Etikett horizontal zentrieren</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>Objekte im Etikett vertikal zentrieren</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>In beide Richtungen zentrieren</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>Objekte im Etikett zentrieren</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>Drucker&amp;kalibrierung...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>Die Werkzeuge zur Druckerkalibrierung öffnen</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>&amp;Separationsvorschau...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>Separationen für Weiß und Sonderfarben in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>&amp;Druckvorstufen-Prüfung...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>Das aktuelle Etikett auf Probleme in Produktion und Druckvorstufe prüfen</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>&amp;Farb-/RIP-Prüfung...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>ICC-Profile, Sonderfarben-Separationen, Weiß und RIP-Bereitschaft prüfen</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Farbauf&amp;tragsprüfung...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>CMYK-Gesamtfarbauftrag, Weißplatte und Sonderfarben-/Pantone-Deckung prüfen</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>&amp;Barcode-Prüfung...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Barcodedaten, GS1-AIs und Prüfziffern prüfen</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>Barcode-&amp;Assistent...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Einen geprüften Barcode mit Vorschau vor dem Einfügen erstellen</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>A&amp;utomatisierung...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>Automatisierungs-Plugins einrichten und ausführen</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Produktions&amp;warteschlangen prüfen...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Produktionswarteschlangen von Label Server, Hotfoldern und Druck-Spool prüfen</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>&amp;Medienbestand...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Medien, Rollen, Lagerbewegungen und Nachbestellhinweise verwalten</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>&amp;E-Commerce-Anbindungen...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>E-Commerce-Auftragswarteschlangen, SKU-Zuordnung und Übergabe an Proof und Produktion verwalten</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>Pr&amp;oof-Freigabe...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Warteschlangen für Freigabe-Proofs, Dateien, Freigaben und Ablehnungen verwalten</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>Benutzer &amp;&amp; &amp;Rollen...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Lokale Produktionsbediener, Rollen, Berechtigungen und Prüfidentität verwalten</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>&amp;Hotfolder-Verwaltung...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Hotfolder für Label Server, Druck-Spool und RIP einrichten</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>Produktions-&amp;Jobticket...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Ein Produktions-Jobticket für Kleinauflagen zur Übergabe an Bediener, Hotfolder oder Support vorbereiten</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>&amp;Versionsschnappschuss des Projekts...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Einen Schnappschuss zur Rückverfolgbarkeit des aktuellen Etikettenprojekts anlegen</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Vorlagen- &amp;&amp; E&amp;lementbibliothek...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>Produktionsvorlagen und wiederverwendbare Elemente durchsuchen</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Klei&amp;nauflagen-Assistent...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Eine kleine Auflage farbiger Etiketten mit Daten, Weiß und RIP-Ziel vorbereiten</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>&amp;Plugin-Verwaltung...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>Die Plugins der Anwendung verwalten</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Handbuch...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>Das Handbuch von Quillmark Vidavav öffnen</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Fehler melden...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>Den Entwicklern einen Fehler melden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Drehen/Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>&amp;Verteilen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objekte</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Symbolleiste für den Schnellzugriff</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>Automatisch gespeicherte Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>Wiederherstellungskopien vorhanden</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>%1 automatisch gespeicherte Wiederherstellungskopie(n) vorhanden.</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Öffnen Sie die Wiederherstellungsverwaltung, um sie zu prüfen, zu öffnen oder zu löschen.</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>Wiederherstellungsverwaltung öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC-Profile (*.icc *.icm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>Vorlagen-Designer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>Hilfslinien entfernen</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>Druckvorstufen-Zonen einrichten</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Anschnitt</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>Sicherheitsbereich</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>Softproof einrichten</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>Softproof-Vorschau einschalten</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>ICC-Quellprofil wählen</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>ICC-Zielprofil wählen</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Tiefenkompensierung</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>Quell-ICC</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>Ziel-ICC</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Rendering-Intent</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>Softproof-ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Das %1-Profil ist ungültig:
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>Text erstellen</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>Rechteck erstellen</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>Linie erstellen</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>Ellipse erstellen</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Bild erstellen</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>Barcode erstellen</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Plugin-Verwaltung</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>Objektwerkzeuge ausblenden</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>Objekte filtern</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Nach Objekttyp, ID, Geometrie, Weißmodus, Rolle, Deckung, Überfüllung oder Unterfüllung suchen</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>Objektfilter zurücksetzen</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>Angezeigte Objekte auswählen</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>Angezeigte Objekte abwählen</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>Auswahl der angezeigten Objekte umkehren</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>Nur Weiß</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Objekte anzeigen, die Weiß beitragen oder erzeugten Unterdruck aussparen</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>Nur ausgeblendete</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>Nur ausgeblendete Objekte anzeigen</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W Weiß / X vom Unterdruck ausgeschlossen</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>Objekte im aktuellen Etikett</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Nicht gruppiert</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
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
        <translation> [gesperrt]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [ausgeblendet]</translation>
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
        <translation>CMYK aus</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>Sonderfarbe Weiß</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>Unterdruck</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>kein Weiß</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>trägt zur Weißseparation bei</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>spart erzeugten Unterdruck aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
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
Sichtbarkeit: %2
Sperre: %3
Gruppe: %4
Gruppenfarbe: %5
Weiß: %6, %7 % Deckung, Überfüllung %8, Unterfüllung %9 %10
Weiß-Rolle: %11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>bearbeitbar</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>Kein Etikett geöffnet</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>Öffnen oder erstellen Sie ein Etikett, um Objekte zu bearbeiten</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>Objekte, die keiner Gruppe zugeordnet sind</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>%1 Objekt(e) in dieser Gruppe</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>Anzeigename: %1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>Gruppenfarbe: %1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>Zum Aufklappen doppelklicken</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>Zum Zuklappen doppelklicken</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>Keine Objekte in diesem Etikett</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>Erstellen Sie ein Objekt, damit es hier erscheint</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>Keine Objekte passen zu den aktuellen Filtern</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Setzen Sie die Objektfilter zurück oder ändern Sie sie, um passende Objekte anzuzeigen</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>Keine Objektfilter aktiv</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>Keine angezeigten Objekte zum Auswählen</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>Alle angezeigten Objekte sind bereits ausgewählt</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>Keine angezeigten Objekte ausgewählt</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>Keine angezeigten Objekte zum Umkehren</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>%1 angezeigt / %2 Objekte / %3 ausgewählt / %4 Weiß</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / %1 Gruppen angezeigt</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / %1 ausgeblendet</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / %1 Ausschluss</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / Weiß-Filter schließt Unterdruck-Ausschlüsse ein</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / Filter „ausgeblendet“ aktiv</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / kein Filtertreffer</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / %1 ausgewählt und ausgeblendet</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / Umordnen gesperrt, solange gefiltert</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / Umordnen gesperrt, solange gruppiert</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>Objektwerkzeuge einblenden</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>Anzeigename der Gruppe:</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>Objekte neu anordnen</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>ALLERGENE</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Enthält: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Kann Spuren enthalten von: ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI-PRODUKTKENNUNG</translation>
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
        <translation>GS1-KLARSCHRIFT</translation>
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
        <translation>ZONE</translation>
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
        <translation>Zutaten: ${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergene: ${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Charge ${LOT}  Verfall ${EXPIRY}</translation>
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
        <translation>EMPFÄNGER: ${RECIPIENT}</translation>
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
        <translation>Route: ${ROUTE}</translation>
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
        <translation>CMYK-Motiv
Fläche mit Weiß-Unterdruck</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>JSON kopieren</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>JSON speichern...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>Im Verlauf speichern</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>Verlauf durchsuchen...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>Verlaufsordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>Dokumentpfad</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>Dokument geändert</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>SHA-256 des Dokuments</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>Vorlagenteil</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>Etikettenbreite mm</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>Etikettenhöhe mm</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>Etiketten pro Seite</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>Objekte gesamt</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>Sichtbare Objekte</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>Ausgeblendete Objekte</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>Gesperrte Objekte</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>Weiß-Objekte</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>Sonderfarben</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>Auswahl vergleichen</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>Kopie wiederherstellen...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>Etikett erstellen</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>Wählen Sie einen Vorlageneintrag mit gültigem Seitenformat.</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>Element einfügen</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Wählen Sie einen Elementeintrag aus einem Elementpaket.</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Die aktuell ausgewählten Dokumentobjekte als lokales wiederverwendbares Objekt speichern.</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>Die angezeigten Bibliotheksdetails kopieren.</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>CSV-Kopfzeile kopieren</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Die Variablennamen der gewählten Vorlage als CSV-Kopfzeile kopieren.</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>Beispiel-CSV kopieren</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Ein zweizeiliges CSV-Beispiel für die gewählte Vorlage kopieren.</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>Beispiel-CSV speichern...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Ein zweizeiliges CSV-Beispiel für die gewählte Vorlage speichern.</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>Ein strukturiertes TALV-Auswahlpaket der Bibliothek kopieren.</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>Elementpfad kopieren</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Den Dateipfad des gewählten lokalen wiederverwendbaren Objekts kopieren.</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>Element anzeigen</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Die Datei des gewählten lokalen wiederverwendbaren Objekts im Dateimanager des Systems anzeigen.</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>Element importieren...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Eine .labelasset-Datei mit einem wiederverwendbaren Objekt in die lokale Bibliothek importieren.</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>Element exportieren...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Das gewählte lokale wiederverwendbare Objekt in eine weitergebbare .labelasset-Datei exportieren.</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>Element duplizieren</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Das gewählte lokale wiederverwendbare Objekt als neue Variante duplizieren.</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>Element aktualisieren</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Das gewählte lokale wiederverwendbare Objekt durch die aktuelle Auswahl im Dokument ersetzen.</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>Lokales Element umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>Das gewählte lokale wiederverwendbare Objekt umbenennen.</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>Lokales Element löschen</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Das gewählte lokale wiederverwendbare Objekt von der Festplatte löschen.</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Bibliothek aktualisieren</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>Lokale wiederverwendbare Objekte neu von der Festplatte laden.</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>Bibliothek prüfen</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>Die Dateien der lokalen wiederverwendbaren Objekte vor dem Produktionseinsatz prüfen.</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>Prüfbericht kopieren</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Den Prüfbericht der lokalen wiederverwendbaren Objekte in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>Prüfbericht speichern...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Den Prüfbericht der lokalen wiederverwendbaren Objekte als Textdatei speichern.</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>Lokalen Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>Den Ordner der lokalen wiederverwendbaren Objekte öffnen.</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>Plugin-Ordner öffnen</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>Allgemeiner HPGL-Plotter</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Summa (HPGL-kompatibel)</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>Allgemeiner CNC-/Laser-G-Code</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>Automatisch nach Dateiendung</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL-/PLT-Plotter</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G-Code CNC / Laser</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>SVG-Schneidlinie</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>Schneid-JSON</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>Etikettenrahmen / Bogenanordnung</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>Begrenzungsrahmen sichtbarer Objekte</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>Schneidversatz:</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>Messer-/Schnittbreitenausgleich:</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>Vereinfachung:</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>HPGL-Einheiten pro mm:</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>G-Code-Vorschub:</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>G-Code sichere Z-Höhe:</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>G-Code Schnitt-Z-Höhe:</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>Größe der Passermarken:</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>Rand der Passermarken:</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>Auflösung (dpi):</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>Druckerauflösung (dpi):</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>Bildformat des Proofs:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>PDF-Export</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>PDF %1 exportiert</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>Die PDF-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>Das Plugin für den PDF-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>SVG-Export</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>SVG exportieren</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG-Dateien (*.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>SVG %1 exportiert</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>Die SVG-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>Das Plugin für den SVG-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>TIFF/PNG-Export</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>TIFF/PNG exportieren</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF-Bilder (*.tiff *.tif);;PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>Das Plugin für den TIFF-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>EPL-Export</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>EPL exportieren</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL-Dateien (*.epl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>Das Plugin für den EPL-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>ZPL-Export</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>ZPL exportieren</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL-Dateien (*.zpl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>Das Plugin für den ZPL-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>TSPL-Export</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>TSPL exportieren</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL-Dateien (*.tspl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Druckdichte:</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>Lücke (mm):</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>Das Plugin für den TSPL-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>CPCL-Export</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>CPCL exportieren</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL-Dateien (*.cpcl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>Tonwert:</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>Das Plugin für den CPCL-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>SATO-SBPL-Export</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>SBPL exportieren</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL-Dateien (*.sbpl *.prn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Schwärzung:</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>Das Plugin für den SBPL-Export ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>Separationsexport</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>Separationsproofs exportieren</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>Separationsproofs nach %1 exportiert</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>Das Plugin für den Export der Separationsproofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>Weißplatten-Export</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>Weißplatten-Proof exportieren</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;TIFF-Bilder (*.tiff *.tif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>Weißplatten-Proof %1 exportiert</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>Das Plugin für den Export des Weißplatten-Proofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>CMYK-Plattenexport</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>CMYK-Plattenproofs exportieren</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>CMYK-Plattenproofs nach %1 exportiert</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>Das Plugin für den Export der CMYK-Plattenproofs ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG-Dateien (*.svg *.svgz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>Das Plugin für den SVG-Import ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>Die SVG-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>PDF importieren</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>Das Plugin für den PDF-Import ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>Die PDF-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Druckvorstufen-Prüfung</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Druckvorstufen-Prüfung starten.</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>Das Plugin für die Druckvorstufen-Prüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>Kein Problem in der Druckvorstufe gefunden.</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>Bericht der Druckvorstufen-Prüfung kopiert.</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>Bericht der Druckvorstufen-Prüfung gespeichert.</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Farb-/RIP-Prüfung</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Farb-/RIP-Prüfung starten.</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>Das Plugin für die Farb-/RIP-Prüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>Kein Farb-/RIP-Problem gefunden.</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>Bericht der Farb-/RIP-Prüfung kopiert.</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>Bericht der Farb-/RIP-Prüfung gespeichert.</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Farbauftragsprüfung</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Farbauftragsprüfung starten.</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>Das Plugin für die Farbauftragsprüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>Kein Problem beim Farbauftrag gefunden.</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>Bericht der Farbauftragsprüfung kopiert.</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>Bericht der Farbauftragsprüfung gespeichert.</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>Barcode-Prüfung</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie die Barcode-Prüfung starten.</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>Das Plugin für die Barcode-Prüfung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>Kein Barcode-Problem gefunden.</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>Bericht der Barcode-Prüfung kopiert.</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>Bericht der Barcode-Prüfung gespeichert.</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Vor dem Einreihen in die Produktion ist ein freigegebener Proof (Druckfreigabe) erforderlich.</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>Das Format der Proof-Datei ist ungültig.</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>Produktionsticket speichern</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>Produktionsticket gespeichert</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>Produktionsticket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>Produktionsbereitschaft speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>Produktionsbereitschaft gespeichert</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>Produktionsbereitschaft konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>Produktions-Vorabprüfung speichern</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>Produktions-Vorabprüfung gespeichert</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>Produktions-Vorabprüfung konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>Versionsschnappschuss speichern</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>Versionsschnappschuss gespeichert</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>Versionsschnappschuss konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>TALV-RIP-Hotfolder / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>RIP-Paket-Export</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>Offizieller Druckertreiber</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>Übergabe als PDF/TIFF</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>Nur Warteschlange</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>Als gesendet markieren</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>Ablaufen lassen</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>Geben Sie die Barcodedaten ein.</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Dieser Barcode-Stil ist im lokalen Renderer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>Ungültige Daten für diesen Barcodetyp.</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Ungültig: %1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>Gültig mit Warnung: %1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>Gültig – Klarschrift: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Maschinenlesbarer Wert: %1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>Gültig.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>Barcode manuell einrichten.</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>Medizinische UDI – GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>UDI-Beispiel mit GTIN, Verfallsdatum, Charge und Seriennummer. Die Daten werden vor dem Einfügen nach GS1 geprüft.</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>Logistik-SSCC – GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Logistik-SSCC-Beispiel für Paletten/Kartons auf Lager- und Versandetiketten.</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Lebensmittel Charge/Verfall – GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Rückverfolgbarkeitsbeispiel für Lebensmittel mit GTIN, Mindesthaltbarkeitsdatum und Chargennummer.</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>QR-Code zur Rückverfolgbarkeit</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>Allgemeiner QR-Code zur Rückverfolgbarkeit von Produkten oder für Links an Kunden.</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>Barcode-Assistent</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>Branchenvorgabe</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>Klarschrift anzeigen</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>Prüfziffer einschalten, sofern unterstützt</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Ruhezone freihalten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie einen Barcode einfügen.</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>Barcode eingefügt</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Vorlagen- &amp; Elementbibliothek</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Öffnen oder erstellen Sie ein Etikettendokument, bevor Sie ein Element einfügen.</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>Wählen Sie zuerst einen Elementeintrag.</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>Das gewählte wiederverwendbare Objekt ist leer oder ungültig.</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>Wiederverwendbares Objekt einfügen</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>Bibliothekselement einfügen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>Katalog konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Katalog ist kein gültiges JSON:
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>Vorlagenpakete</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>Vorlagenpaket</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>Elementpakete</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>Elementpaket</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>Lokale wiederverwendbare Objekte</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>Wiederverwendbares Objekt</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>Bibliothek der wiederverwendbaren Objekte prüfen</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>Bibliothek der wiederverwendbaren Objekte geprüft</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>Prüfbericht der wiederverwendbaren Objekte kopiert</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Prüfbericht speichern</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>Prüfbericht konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>Prüfbericht der wiederverwendbaren Objekte gespeichert</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Wählen Sie im Dokument ein oder mehrere Objekte, bevor Sie ein wiederverwendbares Objekt speichern.</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Der Ordner der Bibliothek wiederverwendbarer Objekte konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Der Ordner der Bibliothek wiederverwendbarer Objekte konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>Wiederverwendbares Objekt %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>Wiederverwendbares Objekt speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>Wiederverwendbares Objekt gespeichert</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>Pfad des wiederverwendbaren Objekts kopiert</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>Wiederverwendbares Objekt angezeigt</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>Wiederverwendbares Objekt importieren</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Wiederverwendbare Objekte (*.labelasset);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Die gewählte Datei ist kein gültiges wiederverwendbares Objekt.</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht importiert werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>Wiederverwendbares Objekt importiert</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>Wiederverwendbares Objekt exportieren</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Wiederverwendbare Objekte (*.labelasset);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>Wiederverwendbares Objekt exportiert</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>Vorhandene Datei ersetzen?
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>Die vorhandene Datei konnte nicht ersetzt werden:
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht exportiert werden:
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>Wiederverwendbares Objekt duplizieren</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Duplikat des wiederverwendbaren Objekts konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>Wiederverwendbares Objekt dupliziert</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>Wiederverwendbares Objekt aktualisieren</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Wählen Sie ein oder mehrere Dokumentobjekte, bevor Sie das wiederverwendbare Objekt aktualisieren.</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Den gespeicherten Inhalt des wiederverwendbaren Objekts durch die aktuelle Auswahl im Dokument ersetzen?
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Die gewählte Datei ist kein wiederverwendbares Objekt.</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht aktualisiert werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>Wiederverwendbares Objekt aktualisiert</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>Lokales wiederverwendbares Objekt umbenennen</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Die Metadaten des wiederverwendbaren Objekts wurden aktualisiert, die Datei konnte aber nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>Wiederverwendbares Objekt umbenannt</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>Lokales wiederverwendbares Objekt löschen</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>Dieses wiederverwendbare Objekt löschen?
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>Wiederverwendbares Objekt konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>Wiederverwendbares Objekt gelöscht</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>Bibliothek der wiederverwendbaren Objekte aktualisiert</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>Wählen Sie zuerst eine Vorlage mit Variablen.</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>Wählen Sie zuerst eine Vorlage mit Beispieldaten.</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>Beispiel-CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>Die gewählte CSV-Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>Wählen Sie zuerst eine Vorlage oder ein Element.</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>Nur gespeicherte Datei archivieren</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>Versionsschnappschuss des Projekts</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>Schnappschussdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>Projektschnappschuss: %1 Objekte, %2 Sonderfarben, geändert: %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>Versionsschnappschuss des Projekts kopiert</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>Versionsschnappschuss des Projekts speichern</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>Versionsschnappschuss des Projekts gespeichert</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>Das aktuelle Etikett hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Speichern Sie, bevor Sie dieses Projekt in den Verlauf aufnehmen, damit die archivierte Dokumentkopie die letzten Änderungen enthält.</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Das Dokument ist weiterhin geändert. Es wurde kein Verlaufseintrag angelegt.</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>Der Verlaufsordner für Projektversionen konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Der Verlaufsordner für Projektversionen konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>Die aktuelle Dokumentdatei konnte nicht in den Verlauf kopiert werden.</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Speichern Sie das Etikettendokument, bevor Sie einen wiederherstellbaren Verlaufseintrag anlegen.</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>Versionsschnappschuss des Projekts im Verlauf gespeichert</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>Versionsschnappschuss des Projekts vergleichen</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>Schnappschussdatei konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>Öffnen oder erstellen Sie zuerst ein Etikettenprojekt.</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Berichtsformat: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>Berichtsschema: 1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>Erstellt am: %1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>Anwendungsversion: %1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>Katalogpfad: %1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>Bibliothek wiederverwendbarer Objekte: %1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>%1 Datei(en) geprüft, %2 gültig, %3 Problem(e).</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>Vergleich von Versionsschnappschüssen des Projekts</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>Aktueller Schnappschuss: %1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- Hinzugefügte Objekte: %1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- Entfernte Objekte: %1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- Geänderte Objekte: %1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>Keine verfolgten Unterschiede gefunden.</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>Vergleich von Projektschnappschüssen</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>Vergleich der Projektschnappschüsse kopiert</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>Verlauf der Projektschnappschüsse</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>Verlaufsordner: %1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Sonderfarben</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>wiederherstellbar</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>nur Metadaten</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>Verlaufsordner: %1
%2 Schnappschuss/Schnappschüsse</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>Wählen Sie zuerst einen Schnappschuss.</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>Der gewählte Schnappschuss konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Dieser Schnappschuss enthält keine wiederherstellbare Dokumentkopie.</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>Dokumentkopie des Projektschnappschusses wiederherstellen</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>Etikettendokumente (*.quorvel *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>Dokumentkopie des Projektschnappschusses wiederhergestellt</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>Die archivierte Dokumentkopie konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>Pfad des Projektschnappschusses kopiert</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>Kleinauflage</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>max. %1 Etiketten</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>Vorlagen, Elemente, Branchen, Merkmale suchen...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Etikett erstellen: %3 | Element einfügen: %4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>Wählen Sie zuerst einen Vorlageneintrag mit Seitenformat.</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Der Katalog der Vorlagen- &amp; Elementbibliothek wurde in den Plugin-Ordnern nicht gefunden.</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>E-Commerce-Anbindungen</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Arbeitsbereich vorbereiten</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>E-Commerce-Ordner öffnen</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>Manuellen Auftrag anlegen</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>Auftrags-JSON importieren</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>SKU-Zuordnung hinzufügen</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>SKU-Zuordnung anwenden</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>An Proof übergeben</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>An Produktion übergeben</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>%1 E-Commerce-Auftragsdatei(en). Wählen Sie einen Auftrag, um ihn zu prüfen oder weiterzuleiten.</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>Prüffehler:</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>E-Commerce-Arbeitsbereich wählen</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>Der E-Commerce-Arbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Der E-Commerce-Arbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>Manuellen E-Commerce-Auftrag anlegen</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>Vorlagen-ID</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>Proof vor der Produktion erforderlich</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>Variablen-JSON</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>Der Auftrag enthält Prüffehler:
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>Der Auftrag konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>E-Commerce-Auftrags-JSON importieren</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json *.order.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>Der Auftrag konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>Standardweg</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>Standard-Variablen-JSON</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>SKU und Vorlagen-ID sind erforderlich.</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>Die SKU-Zuordnung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>Wählen Sie zuerst einen Auftrag.</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>Für %1 wurde keine SKU-Zuordnung gefunden.</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>Der zugeordnete Auftrag konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>SKU-Zuordnung angewendet.</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>Die Zieldatei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>Der gewählte Auftrag konnte nicht weitergeleitet werden.</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>E-Commerce-Diagnose kopiert.</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>Proof erforderlich</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>Produktionsbereit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Die Bestandsordner konnten vor dem SQLite-Abgleich nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Die SQLite-Bestandsdatenbank konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Der Rollenbestand liegt unter dem Meldebestand.</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>Medienbestand</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>Bestandsordner öffnen</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Medium hinzufügen</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>Rolle hinzufügen</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>Verbrauchsbuchung anlegen</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>Gewählte Buchung anwenden</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>SQLite abgleichen</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>Medien-ID</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>Breite mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>Rollen-ID</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>Rest mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>Anfang mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>Schwelle mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>Etikett mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>Verbraucht mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>Medienprofile</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>Rollenbestand</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>Lagerbewegungen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Nachbestellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>%1 Medien / %2 Rollen / %3 Dateien mit Lagerbewegungen / %4 Hinweise / %5 Rolle(n) mit geringem Bestand.</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>Bestands-Arbeitsbereich wählen</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>Der Bestands-Arbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>Der Bestands-Arbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>Das Medienprofil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>Anfangslänge</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restlänge</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>Die Rollenbestandsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>Etikettenlänge</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>Einrichtmakulatur</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>Kalibriermakulatur</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>Rest vorher</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>Die Lagerbewegung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>Buchung anwenden</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>Wählen Sie zuerst eine eingegangene Lagerbewegung.</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>Die gewählte Buchungsdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Nur Buchungen aus der Eingangswarteschlange können angewendet werden.</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Die gewählte Buchung enthält keine Rollen-ID.</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Die Rollenbestandsdatei zu dieser Buchung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>Die Rollenbestandsdatei konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Der Bestand wurde aktualisiert, die Buchung konnte aber nicht sauber archiviert werden.</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>Lagerbewegung angewendet.</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>Abgleich der Bestandsdatenbank fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>SQLite-Bestandsdatenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>Bestandsdatenbank abgeglichen:
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>Bestandsdiagnose kopiert.</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>Benutzer &amp; Rollen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>Der aktive Bediener „%1“ darf %2 nicht verwenden.
Erforderliche Berechtigung: %3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>Berechtigungen aus der Rolle übernehmen</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>Der Benutzername ist erforderlich.</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>Die Benutzerdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>Als aktiven Bediener setzen</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>Profile importieren...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>Profile exportieren...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>Protokoll nach Bediener, Aktion oder Details filtern</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>Protokoll aktualisieren</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>Gefiltertes Protokoll speichern...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Aktiver Bediener: %1 | Aktivierte Benutzer: %2 | Lokale Datei: %3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>Wählen Sie zuerst einen Benutzer.</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>Ein Benutzer mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Benutzer „%1“ löschen?</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Deaktivierte Benutzer können nicht aktiver Bediener werden.</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>Benutzerprofile importieren</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Die gewählte Datei ist kein gültiges JSON-Objekt.</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>Die lokalen Benutzerprofile konnten nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Benutzerprofile importiert. Vor dem Ersetzen wurde eine lokale Sicherung angelegt.</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>Benutzerprofile exportieren</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>Die gewählte Profildatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profile von „Benutzer &amp; Rollen“ exportiert.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Gefiltertes Protokoll von „Benutzer &amp; Rollen“ kopiert.</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>Gefiltertes Protokoll speichern</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>Die Protokolldatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Gefiltertes Protokoll von „Benutzer &amp; Rollen“ gespeichert.</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>Die gewählte Datei enthält keine Benutzer.</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Die gewählte Datei enthält keine gültigen Benutzerprofile.</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Das ICC-Quellprofil wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Das ICC-Zielprofil wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Das ICC-Quellprofil ist ungültig: %1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>ICC-Profil aus einem Medienprofil des Druckers verwenden?</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>Es ist kein Plugin für Medienprofile von Druckern verfügbar.</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Druckermodell:</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Für diesen Drucker ist kein Medienprofil mit ICC-Pfad verfügbar.</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>ICC-Profil des Mediums:</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>Das Plugin für die Druckerkalibrierung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>Das Plugin für die Druckerkalibrierung bietet kein unterstütztes Druckermodell an.</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Wählen Sie eine Wiederherstellungskopie, um sie als Projekt zu öffnen.</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>Es wurden keine automatisch gespeicherten Wiederherstellungskopien gefunden.</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>Berichtsmetadaten:</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>Probleme:</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>OKI-Medienprofile</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>Material: %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1 (extern)</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>Eigenes Medium</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Kein externes OKI-Medienprofil geladen. Ordner: %1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>%1 externe(s) Profil(e) aus %2 geladen</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Der Ordner für OKI-Medienprofile konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>Das mitgelieferte Beispiel eines OKI-Medienprofils wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>Das Beispiel ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Das Beispiel des OKI-Medienprofils konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>Beispiel kopiert nach:
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>Gewählter Datensatz %1: %2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>Zuletzt gewählter Datensatz %1: %2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>JSON-Syntaxfehler: %1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON-Daten müssen ein Objekt, ein Array oder ein Objekt mit einem Array „records“ sein.</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Das Plugin für Excel-Datenquellen ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>Kopfzeile: %1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>Felder: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Geschätzte Etiketten: %1 / 5000. Ziel für Kleinauflagen eingehalten.</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>Produktions-Jobticket</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Produktionspaket von Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>Paket-ID: %1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>Auftrags-ID des Tickets: %1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>Erstellt (UTC): %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Dokument: %1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>Zieldrucker: %1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>Medium: %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>Produktionsweg: %1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>Geplant (UTC): %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Geschätzte Etiketten: %1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>Bereitschaft: %1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>Enthaltene Dateien:</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>Integrität:</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json enthält Dateigrößen und SHA-256-Prüfsummen der Paketdateien.</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json und manifest.json enthalten strukturierte Vorabprüfungen.</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json enthält die eigenständigen Produktionsprüfungen für Bediener und Support.</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json hält die Identität von Anwendung, Dokument und Daten zur Rückverfolgbarkeit fest.</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>Arbeitsablauf für Bediener:</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. Vor dem Druck readiness.txt prüfen.</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. Vor dem Druck oder Einreihen preflight.json durchsehen.</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. production-ticket.json als Übergabe bzw. Auftragsquelle für die Produktion verwenden.</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. version-snapshot.json zur Rückverfolgbarkeit beim Auftragsarchiv aufbewahren.</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. label-document.* und data-source.* (falls vorhanden) verwenden, um die Auflage zu reproduzieren.</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>Ordner für das Produktionspaket wählen</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>Der Ordner für das Produktionspaket konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>Das Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>Die Vorabprüfung des Pakets konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Das Datenbeispiel im Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Die Datenquelle konnte nicht ins Produktionspaket kopiert werden:
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Das Etikettendokument konnte nicht ins Produktionspaket kopiert werden:
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Der Versionsschnappschuss im Produktionspaket konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>Die README des Pakets konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>Die Paketdatei konnte nicht überprüft werden:
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>Die Prüfsumme der Paketdatei konnte nicht berechnet werden:
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>Das Manifest des Pakets konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>Produktionspaket gespeichert</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>Produktionspaket gespeichert in:
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>OKI-Medienprofil für Bögen aus externem JSON geladen.</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Allgemeine OKI-Medienvorgabe für Bögen. Importieren Sie für die Produktion die offiziellen OKI-Mediendefinitionen oder ein kalibriertes Profil Ihrer Druckerei.</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Der Eingangsordner der Automatisierung konnte nicht vorbereitet werden:
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>Die Datei konnte nicht eingereiht werden:
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>Produktionsticket eingereiht</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>Produktionsticket eingereiht in:
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>Das Etikett muss gespeichert sein, bevor ein Renderauftrag eingereiht wird. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>Der Renderauftrag wurde nicht eingereiht, weil das Etikett noch ungespeicherte Änderungen hat.</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>Der Renderauftrag wurde nicht eingereiht:
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>Renderauftrag eingereiht</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>Renderauftrag eingereiht in:
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>Speichern Sie das Etikettendokument, bevor Sie einen Renderauftrag einreihen.</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>In der gewählten Datendatei wurden keine Datensätze erkannt.</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>Die geschätzte Auflage liegt über dem Ziel von 5000 Etiketten für Kleinauflagen.</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>Medium/Profil ist nicht angegeben.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>Die Etikettenbreite von %1 mm übersteigt die maximale Breite des gewählten Druckers von %2 mm.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>Die Etikettenbreite von %1 mm übersteigt die Breite des gewählten Mediums von %2 mm.</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Das Dokument enthält Weiß-Objekte, aber das gewählte Druckerprofil hat keinen Weißkanal.</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>Der OKI-CMYK-Bogendrucker verwendet eine allgemeine Medienvorgabe; verwenden Sie für die Produktionskalibrierung ein externes OKI-Medienprofil (JSON).</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Das externe OKI-Medienprofil hat keinen Pfad zu einem Ziel-ICC-Profil; die Farbausgabe hängt vom Treiber bzw. Standardprofil ab.</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>Bediener/Arbeitsplatz ist nicht angegeben.</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Produktionsbereitschaft von Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI-Medienprofil für Bögen: %1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>externes JSON</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>allgemeine Vorgabe</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nicht eingerichtet</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>Datei fehlt: %1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI-Bogen-ICC: %1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>Etikettenbreite: %1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>Druckfreigabe: %1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>Freigabedatei: %1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>Gewählte Datensätze: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>Einreihbar</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>Blockierende Probleme:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Warnungen:</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Ein portables Produktionsticket für kleine, personalisierte Farbauflagen unter 5000 Etiketten vorbereiten.</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> Etiketten</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>Zieldrucker</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>Produktionsweg</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Nicht vor</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Eigenes Medium/Profil, z. B. PP glänzend 76x51, gestanzte Rolle</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>Beispiel kopieren</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>OKI-Medienprofile</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Papierzufuhr für Bogendrucker wie OKI C651/C844.</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Bogenformat für Bogendrucker wie OKI C651/C844.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>Bogenzufuhr</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>Kein Druckerprofil geladen.</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>Druckerprofil</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>Bediener oder Arbeitsplatz</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>Freigegebenen Proof verlangen</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>Freigegebenes Proof-JSON aus Werkzeuge &gt; Proof-Freigabe</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>Proof-Freigabe</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>Freigegebenen Proof wählen</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>Proof-Freigabe-JSON (*.proof.json *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>CSV-/Excel-/JSON-Datendatei für diese Auflage</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>Produktionsdaten wählen</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Datendateien (*.csv *.xlsx *.json);;CSV-Dateien (*.csv);;Excel-Dateien (*.xlsx);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>Keine Datei mit variablen Daten gewählt.</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>Datenstatus</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>Vorschau von CSV-Kopfzeile und erstem Datensatz</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>Datenbeispiel</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Geschätzte Etiketten: 500 / 5000. Ziel für Kleinauflagen eingehalten.</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>Auflagenschätzung</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>Bereit für die Produktionswarteschlange.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Bedienernotizen: Proof erforderlich, Materialcharge, Kalibrierung, Lieferung, Grund für Nachdruck...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>Beispiel kopieren</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>Datenbeispiel kopiert</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>Bereitschaft kopieren</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>Produktionsbereitschaft kopiert</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>Bereitschaft speichern...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>Vorabprüfung kopieren</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>Produktions-Vorabprüfung kopiert</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>Vorabprüfung speichern...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>Schnappschuss kopieren</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>Versionsschnappschuss kopiert</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>Schnappschuss speichern...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Paket speichern...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>Ticket einreihen</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>Renderauftrag einreihen</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>Separationsvorschau...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>Hotfolder-Verwaltung...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>Datendatei nicht gefunden. Der Pfad wird trotzdem im Auftrag gespeichert.</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV gefunden, aber nach der Kopfzeile wurden keine Datensätze erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n CSV-Datensatz erkannt. %1 Spalte(n), Trennzeichen %2. „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
            <numerusform>%n CSV-Datensätze erkannt. %1 Spalte(n), Trennzeichen %2. „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON gefunden, aber es wurden keine Objekt-Datensätze erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n JSON-Datensatz erkannt. %1 Feld(er). „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
            <numerusform>%n JSON-Datensätze erkannt. %1 Feld(er). „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel gefunden, aber nach der Kopfzeile wurden keine Datensätze erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n Excel-Datensatz erkannt. %1 Spalte(n). „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
            <numerusform>%n Excel-Datensätze erkannt. %1 Spalte(n). „Renderauftrag einreihen“ übernimmt nur den gewählten Bereich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Datendatei, die weder CSV, JSON noch Excel ist, gewählt. Sie wird der Automatisierung als Pfad übergeben.</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>Dateipfad: %1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Eigener Drucker. Kein strukturiertes Druckerprofil geladen.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>DPI: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Weiß: %1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>Druckerbreite: %1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Medium: %1, %2 mm, %3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>Zufuhr: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>Vor „Renderauftrag einreihen“ zu klären: %1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>Einreihbar mit Warnung: %1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie ein Produktionsticket vorbereiten.</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>Proof-Freigabe</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>Kleinauflagen-Assistent</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>Proof-Ordner öffnen</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>Proof anlegen</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>Proof-JSON importieren</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>Sicheren Link erzeugen</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>Proof-ID</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>%1 Proof-Datei(en). Wählen Sie einen Proof, um ihn zu prüfen, zu senden, freizugeben oder abzulehnen.</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>Proof-Arbeitsbereich wählen</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>Der Proof-Arbeitsbereich ist bereit.</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>Der Proof-Arbeitsbereich konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>Wählen Sie zuerst einen Proof.</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>Die Proof-Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>Proof-Diagnose kopiert.</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>Der Proof enthält Prüffehler:
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>Die Portalseite des Proofs konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Der Proof konnte nicht mit den Metadaten des Freigabelinks aktualisiert werden.</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>Freigabelink des Proofs kopiert.</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>Proof-Datei wählen</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Proof-Dateien (*.pdf *.png *.jpg *.jpeg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>E-Mail des Kunden</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>Datei PDF/PNG</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>Kommentar des Bedieners</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>Der Proof konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json *.proof.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>Der Proof konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>Der Proof konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Eine kleine, personalisierte Farbauflage unter 5000 Etiketten vorbereiten: Vorlage wählen, Daten anhängen, Weiß/RIP-Bereitschaft prüfen, dann an die Produktion senden.</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>Auflagenhöhe</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>CSV- oder Excel-Datei mit personalisierten Daten</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>Kein Weiß</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>Weiß unter dem gesamten Motiv</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>Weiß nach Objekteinstellungen</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>Sonderfarbe Weiß / Maske im Pantone-Stil</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>Weißmodus</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Externer RIP-Hotfolder / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>Drucker-Backend macOS/CUPS</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>Nur Produktionswarteschlange</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>Vorlagenbibliothek...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>Seriendruckvorschau öffnen</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>Checkliste kopieren</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>Checkliste Kleinauflage</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Menge: %1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- Aktuelles Etikett: %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>fehlt – legen Sie eines über die Vorlagen- &amp; Elementbibliothek an</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- Datendatei: %1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- Weißmodus: %1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- Ziel: %1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>Empfohlener Ablauf</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Eine Farbvorlage für Kleinauflagen erstellen oder öffnen.</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. CSV-/Excel-Daten vorbereiten und die Datensatzvorschau unter „Seriendruck“ prüfen.</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Vor dem RIP-Export die Weiß-/Sonderfarben-Separationen in der Vorschau prüfen.</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Hotfolder-Pfade bestätigen und zuerst einen kleinen Proof-Auftrag senden.</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Die Auflage drucken und den Auftrag für Nachdrucke im Verlauf behalten.</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>Daten für die Kleinauflage wählen</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Datendateien (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Dateien (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie die Seriendruckvorschau öffnen.</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>Erstellen oder öffnen Sie ein Etikett, bevor Sie Separationen in der Vorschau anzeigen.</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>Automatisches Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>TALV-Bibliothek</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>Befehle, die eine Berechtigung brauchen, bleiben verweigert, bis die Datei repariert ist.</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>In der Benutzerdatei ist kein aktiver Bediener gewählt.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>Der Bediener „%1“ ist in der Benutzerdatei nicht aufgeführt.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>Der Bediener „%1“ ist in der Benutzerdatei deaktiviert.</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>Die Datei wurde nicht verändert. Reparieren Sie sie oder verschieben Sie sie, um mit einer neuen Benutzerdatei neu zu beginnen, und öffnen Sie „Benutzer &amp; Rollen“ erneut.</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>Bediener werden hier ohne Passwort gewählt. Die Berechtigungen schützen vor Versehen; sie sind keine Anmeldung und halten niemanden fern, der das Benutzerkonto dieses Computers verwenden kann.</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>Die Benutzerdatei %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>Nach dieser Änderung gäbe es keinen aktivierten Administrator mehr, und niemand könnte Benutzer verwalten. Sie wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>Die Änderung wurde gespeichert, konnte aber nicht im Prüfprotokoll %1 vermerkt werden.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>Benutzer „%1“ wurde inzwischen in einem anderen Fenster geändert. Die Liste zeigt jetzt den aktuellen Stand der Benutzerdatei; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>Benutzer „%1“ wurde inzwischen in einem anderen Fenster entfernt.</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>Die gewählte Datei enthält keinen aktivierten Administrator; nach dem Import könnte niemand Benutzer verwalten. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>Es konnte keine Sicherung der Benutzerdatei als %1 angelegt werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>Die Benutzerdatei %1 ist kein gültiges JSON (%2 bei Byte %3).</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>Die Benutzerdatei %1 enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>Die Benutzerdatei %1 hat keine Liste „users“.</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>Die Benutzerdatei %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>In der Hotfolder-Konfiguration %1 ist „workspacePath“ kein Text.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>In der Hotfolder-Konfiguration %1 ist der Eintrag „automation“ kein Objekt.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>In der Hotfolder-Konfiguration %1 ist der Ordner „incoming“ unter „automation“ kein Text.</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>Es wurde nichts eingereiht.</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>Das Etikett muss gespeichert sein, bevor ein Produktionsticket eingereiht wird. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>Das Produktionsticket wurde nicht eingereiht, weil das Etikett noch ungespeicherte Änderungen hat.</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>Das Produktionsticket wurde nicht eingereiht:
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>Der Freigabe-Proof %1 ist vorhanden, aber nicht freigegeben.</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>Der Freigabe-Proof %1 liegt nicht im Ordner proofs/approved eines Proof-Arbeitsbereichs; es zählt nur ein Proof, der unter Werkzeuge &gt; Proof-Freigabe freigegeben wurde.</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>Der Freigabe-Proof %1 ist unvollständig: %2.</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>Der Freigabe-Proof %1 wurde nach der Freigabe geändert; geben Sie ihn unter Werkzeuge &gt; Proof-Freigabe erneut frei.</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>Für den Freigabe-Proof %1 ist keine Freigabe vermerkt; geben Sie ihn unter Werkzeuge &gt; Proof-Freigabe frei.</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>Das Token des freigegebenen Proofs %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>Freigabe-Proof %1 freigegeben von %2 (%3) am %4.</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>Proof freigeben</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>Proof %1 für %2 (%3) freigeben?</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>Freigegeben durch den aktiven Bediener (keiner gewählt)</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>Freigegeben durch mich, Bediener %1: Der Kunde hat es mir bestätigt</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>Freigegeben durch den Kunden über den Freigabelink, mit dem Token seiner Antwort:</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>64 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>Für diesen Proof wurde kein Freigabelink erzeugt.</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>Freigabelink des Kunden</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>Freigabe durch Bediener</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>Der Freigabelink des Proofs %1 ist am %2 abgelaufen. Erzeugen Sie einen neuen Link, bevor Sie ihn freigeben.</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>Es ist kein aktiver Bediener gewählt, daher könnte die Freigabe niemanden nennen, der sie erteilt hat. Wählen Sie zuerst den Bediener unter Werkzeuge &gt; Benutzer &amp; Rollen.</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>Geben Sie das Token der Kundenantwort ein, um Proof %1 über seinen Freigabelink freizugeben.</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>Das Token passt nicht zum Freigabelink des Proofs %1; der Proof wurde nicht freigegeben.</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>Die Freigabe konnte nicht im Prüfprotokoll %1 vermerkt werden; der Proof wurde nicht freigegeben.</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>Die Proof-ID „%1“ kann nicht in einen Freigabelink: Verwenden Sie nur Buchstaben, Ziffern, „.“, „_“ und „-“, beginnend mit einem Buchstaben oder einer Ziffer.</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>Die Kunden-E-Mail „%1“ ist keine einfache Adresse wie name@example.com; der Freigabelink wurde nicht erzeugt.</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>Der Proof-Datensatz %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>Der Proof-Datensatz %1 ist kein gültiges JSON (%2 bei Byte %3).</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>Der Proof-Datensatz %1 enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>Proof %1 wurde als Entwurf importiert, obwohl in seiner Datei „%2“ stand. Geben Sie ihn hier frei, sobald der Kunde ihn freigegeben hat.</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>Der Proof wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>Der Proof-Datensatz %1 hat sich seit dem Einlesen der Liste geändert. Aktualisieren Sie die Liste und prüfen Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>Die Änderung konnte nicht im Prüfprotokoll %1 vermerkt werden; der Proof wurde nicht verschoben.</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(wiederhergestellt aus %1)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>Reiner Text, kein GS1: Diese Symbologie kodiert die Daten unverändert, samt Klammern.</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>Das gewählte wiederverwendbare Objekt enthält keine Etikettenobjekte: Seine Nutzdaten sind kein Objektstrom.</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>Der Auftrag %1 wartet bereits in der Eingangswarteschlange (%2). Ersetzen?</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Die Datei %1: %2.</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>Die SKU-Zuordnungsdatei %1 für %2 kann nicht verwendet werden: %3.</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>Der Auftrag konnte nicht aus %1 verschoben werden; er blieb dort unverändert.</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>In der SQLite-Bestandsdatenbank konnte keine Transaktion gestartet werden: %1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>Die SQLite-Bestandsdatenbank wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>Die Änderungen an der SQLite-Bestandsdatenbank konnten nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>Das Feld „%1“ ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Das Feld „%1“ darf weder &quot;/&quot; noch &quot;\&quot; enthalten und nicht &quot;.&quot; oder &quot;..&quot; lauten.</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>Das Feld „%1“ darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>Ein Medienprofil mit der ID %1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>Eine Rolle mit der ID %1 ist bereits vorhanden, Restlänge %2 mm. Ersetzen und ihren Bestand auf die eingegebenen Längen zurücksetzen?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>Eine Rolle mit der ID %1 ist bereits vorhanden. Ersetzen und ihren Bestand auf die eingegebenen Längen zurücksetzen?</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>Die gewählte Buchungsdatei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>Die gewählte Buchung kann nicht angewendet werden: %1. Eine Lagerbewegung kann nur Rollenlänge verbrauchen.</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>Die Buchung %1 wurde bereits angewendet (%2); sie wird nicht erneut angewendet.</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>Die Rollenbestandsdatei %1 ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>Die Rollenbestandsdatei %1 enthält keine Restlänge (%2 fehlt oder ist keine Zahl).</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>Die Buchung wurde angewendet und die Rolle hat den Meldebestand erreicht oder unterschritten, aber der Nachbestellhinweis konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>Benutzerprofile importiert. Es gab keine lokale Benutzerdatei zum Sichern.</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL-Plotter (*.plt *.hpgl);;G-Code (*.gcode *.nc);;SVG-Schneidlinie (*.svg);;Schneid-JSON (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>Wiederherstellungskopie löschen</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>Die Wiederherstellungskopie „%1“ löschen? Die ungesicherte Arbeit darin lässt sich danach nicht mehr wiederherstellen.</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>Der Proof „%1“ ist bereits freigegeben: Es wird kein Freigabelink dafür erstellt, und sein Datensatz bleibt unverändert.</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>Die Auftragsdatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>Nicht lesbar: Die Datei %1.</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>Der Auftrag wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1: Die Datei %2 konnte nicht gelesen werden (%3); sie wird ohne ihre Werte gespiegelt.</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>Rollenbestand</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>Lagerbewegung</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>%1 Rollendatei(en) konnte(n) nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>%1 weitere Datensatzdatei(en) konnte(n) nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>Eine Rolle mit der ID %1 ist bereits vorhanden, aber ihre Datei ist nicht lesbar (%2). Durch die eingegebenen Längen ersetzen?</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>Die Proof-Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>Die Profildatei %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>Die Datendatei %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>Die Datendatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>Die Datendatei %1 enthält keine Datensätze.</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>Die Excel-Datendatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>Es wurde kein Produktionspaket gespeichert.</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>Die Datendatei %1 liefert im gewählten Bereich keine Datensätze.</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>Die Datei des freigegebenen Proofs %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>Die gewählte Datendatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>Seriendruckdaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>Die Seriendruckdaten des Projekts können nicht gelesen werden. Bis die Quelle verfügbar ist, wird daraus nichts gedruckt.</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>Projekt schließen?</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>Projekt „%1“ schließen, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>Der aktive Bediener darf nicht gestalten, daher können die Änderungen nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>Bediener wechseln...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>Den Arbeitsplatz an einen anderen aktivierten Bediener übergeben</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 #%3%4%5%6%7
Position %8, %9 | Größe %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>Das Plugin %1 in %2 konnte nicht geladen werden: %3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>Der aktive Bediener darf nicht gestalten, daher kann nichts eingefügt werden.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>Das Etikett ist für diesen Layoutblock zu klein: Er benötigt ein Etikett von mindestens %1 x %2 mm.</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>Das wiederverwendbare Objekt wäre %1 MiB groß; die Bibliothek liest wiederverwendbare Objekte bis %2 MiB. Wählen Sie weniger oder kleinere Objekte (große Bilder brauchen den meisten Platz).</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>Die Auftragsdatei %1 hat sich seit dem Einlesen der Liste geändert. Aktualisieren Sie die Liste und prüfen Sie sie erneut.</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>Die SKU %1 hat bereits eine Zuordnung (%2). Ersetzen?</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>Bediener wechseln</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>Es gibt keine aktivierten Benutzer, zu denen gewechselt werden kann, daher stehen alle Befehle offen. Die Benutzer legen Sie unter „Benutzer &amp; Rollen“ an.</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>Aktiver Bediener:</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>Benutzer „%1“ ist kein aktivierter Benutzer mehr. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>Aktiver Bediener: %1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>Benutzer „%1“ ist der aktive Bediener und kann nicht deaktiviert werden. Machen Sie zuerst einen anderen Benutzer zum aktiven Bediener. Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>Das Plugin für Druckerprofile ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>Das Plugin für die Druckerkalibrierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>Die Excel-Datendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>Das Bild des Etiketts kann nicht ins Produktionspaket übernommen werden; mit dem Paket ließe sich die Auflage daher nicht reproduzieren:
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>Das Ticket wurde neu eingelesen; prüfen Sie es und speichern Sie es erneut.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>Laut Ticket hat die Datendatei %2 genau %1 Datensätze, jetzt enthält sie aber %3.</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>Das Ticket wurde neu eingelesen; prüfen Sie es und reihen Sie es erneut ein.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>Laut Ticket sind es %1 Datensätze (Datensätze %2 bis %3), die Datendatei %4 liefert in diesem Bereich jetzt aber %5.</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>Die Proof-Datei %1 ist keine Datei in %2; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>Ein Proof mit der ID %1 ist bereits in der Warteschlange %2 (%3). Wählen Sie eine andere Proof-ID.</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>Proof %1 ist bereits als Entwurf vorhanden (%2). Ersetzen?</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>Die Proof-Datei %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>Die Proof-Datei %1 konnte nicht nach %2 kopiert werden (%3); der Proof wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>Die Proof-Datei %1 konnte nicht nach %2 kopiert werden: kein freier Dateiname; der Proof wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>Seine Datei „%1“ ist keine Datei in %2. Kopieren Sie die Datei dorthin, tragen Sie ihren Namen im Datensatz ein und importieren Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>Das Bildfeld „%1“ des Etiketts nennt Bilddateien neben dem Projekt, die nicht in das Produktionspaket aufgenommen werden können; das Paket könnte den Lauf daher nicht wiedergeben.</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>Wiederherstellungskopien</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ausgewählte öffnen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>Der Schnappschuss wurde im Verlauf gespeichert, aber ohne wiederherstellbare Dokumentkopie: %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>Die archivierte Kopie %1 weicht vom archivierten Stand ab: Ihr Inhalt hat sich seit dem Schnappschuss geändert (ihr SHA-256 stimmt nicht mehr überein). Möglicherweise ist es nicht mehr das Projekt von damals.

Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 ist kein gültiges JSON: %2 in Zeile %3, Spalte %4. Korrigieren Sie es, oder lassen Sie das Feld leer, um keine Werte anzugeben.</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 muss ein JSON-Objekt aus Namen und Werten sein, etwa {&quot;batch&quot;: &quot;A001&quot;}.</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>Die Buchung %1 wurde bereits von ihrer Rolle abgezogen; sie ist jetzt archiviert und wird nicht erneut abgezogen.</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>Kein anderer Bediener kann von „%1“ übernehmen: Angeboten werden nur der Bediener, der an Sie übergeben hat, und Benutzer mit nicht mehr Berechtigungen als Ihren. Einen anderen Bediener wählt jemand mit der Berechtigung „manage-users“.</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>Der Bediener wurde nicht gewechselt: Der Wechsel konnte nicht im Prüfprotokoll %1 vermerkt werden.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>In %1 konnte kein temporärer Exportordner angelegt werden.</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>Der Exportordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>Die exportierten Dateien konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>JSON-Daten: Das Element „records“ muss ein Array aus Objekten sein.</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>JSON-Daten: Datensatz %1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Geschätzte Etiketten: %1 / 5000. Über dem Ziel für Kleinauflagen; vor dem Einreihen ist eine Bestätigung nötig.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>Die Hotfolder-Konfiguration %1 nennt den Eingangsordner %2, den kein Label Server überwacht: Der Label Server nimmt Aufträge nur aus %3 an. Öffnen Sie die Hotfolder-Verwaltung und speichern Sie die Konfiguration erneut.</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>Der Label Server legt das Ticket beim Protokoll der Auflage ab und druckt nichts davon; „Renderauftrag einreihen“ reiht die zu druckenden Etiketten ein.</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>Der Label Server übergibt den Produktionsweg „%1“ nicht: Er druckt über den offiziellen Druckertreiber oder übergibt den Auftrag an den RIP. Wählen Sie einen dieser Produktionswege, exportieren Sie die Etiketten für eine Übergabe als PDF oder TIFF, oder reihen Sie mit „Ticket einreihen“ nur das Ticket ein.</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Dieser Auftrag umfasst geschätzt %1 Etiketten und liegt damit über dem Ziel von 5000 Etiketten für Kleinauflagen. Trotzdem einreihen?</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>Der Label Server würde den Renderauftrag ablehnen: %1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>kein CMYK-Ausgabeprofil: %1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>Die gewählte Datei ist kein TALV-Versionsschnappschuss eines Projekts.</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>%1 konnte nicht geschrieben oder die eingegangene Datei nicht entfernt werden. Wenden Sie die Buchung erneut an, sobald das möglich ist: Dann wird sie archiviert und nicht ein zweites Mal abgezogen.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>Das Etikett ist für diesen Layoutblock zu klein: Er benötigt ein Etikett von mindestens %1 x %2 mm, damit sein Barcode mit Balken von mindestens %3 mm Breite gedruckt wird, die ein Drucker mit 203 dpi auf 2 Punkte druckt; hier wären sie %4 mm breit.</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>Benutzerhandbuch — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Keine Datensatzvorschau verfügbar.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Laden Sie eine Seriendruckquelle, um einen Datensatz in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>Laden Sie eine Seriendruckquelle, um die Felder zu sehen.</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>Felder oder aktuelle Werte filtern</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>${Feld} kopieren</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Das gewählte Seriendruckfeld als Variablenplatzhalter kopieren.</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>Felder kopieren</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Alle sichtbaren Seriendruckfelder als Variablenplatzhalter kopieren, einen pro Zeile.</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>Datensatz-JSON kopieren</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Die Feld-Wert-Zuordnung des aktuellen Datensatzes als JSON kopieren.</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>Datensatz-TSV kopieren</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Den aktuellen Datensatz als tabulatorgetrennte Kopf- und Wertzeile für die Prüfung in einer Tabellenkalkulation kopieren.</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Den Inhalt des gewählten Text- oder Barcodeobjekts durch das gewählte Seriendruckfeld ersetzen.</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>Keine Datensätze geladen.</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>Datensatz %1 von %2 | %3 | %4: %5 | %6 Felder</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>Primärschlüssel</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>%1 Feld(er), %2 Datensatz/Datensätze. Wählen Sie ein Feld, um seinen Variablenplatzhalter zu kopieren.</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>Keine Felder geladen.</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>%1 von %2 Feld(ern) für %3 Datensatz/Datensätze angezeigt.</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>Seriendruckfeld zuweisen</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>Seriendruckdatei wählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Abfrage:</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>Datensätze lesen</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>Verbindung: ein Datenquellenname oder eine Verbindungszeichenfolge</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>Keine Datensätze geladen: %1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>Seriendruckformat: %1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>Seriendruckquelle</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>Eigenschaften des Rechteckobjekts</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>Linie/Füllung</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>Position/Größe</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>Eigenschaften des Ellipsenobjekts</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>Eigenschaften des Bildobjekts</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>Eigenschaften des Linienobjekts</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>Eigenschaften des Textobjekts</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>Eigenschaften des Barcodeobjekts</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Keine Linie</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Platzhalterfeld einfügen</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Platzhalterfeld verwenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Kein Objekt ausgewählt&lt;/b&gt;&lt;br/&gt;Wählen Sie ein Objekt, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK aus</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>Sonderfarbe Weiß</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>Unterdruck</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Sichtbarkeit: %3&lt;br/&gt;Zustand: %4&lt;br/&gt;X %5, Y %6 | B %7 x H %8 %9&lt;br/&gt;Weiß: %10, %11 % Deckung, Überfüllung %12, Unterfüllung %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>bearbeitbar</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Dieses Objekt ist ausgeblendet. Blenden Sie es über das Menü „Objekte“ oder die Objektliste ein, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Dieses Objekt ist gesperrt. Entsperren Sie es über das Menü „Objekte“ oder die Objektliste, um seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG – Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP – Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>GIF - Graphics Interchange Format (*.gif)</source>
        <translation>GIF – Graphics Interchange Format (*.gif)</translation>
    </message>
    <message>
        <source>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG – Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PBM - Portable Bitmap (*.pbm)</source>
        <translation>PBM – Portable Bitmap (*.pbm)</translation>
    </message>
    <message>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM – Portable Graymap (*.pgm)</translation>
    </message>
    <message>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM – Portable Pixmap (*.ppm)</translation>
    </message>
    <message>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG – Scalable Vector Graphics (*.svg)</translation>
    </message>
    <message>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM – X11 Bitmap (*.xbm)</translation>
    </message>
    <message>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM – X11 Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Ungültige Daten für diesen Barcodetyp</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ Ungültig: %1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Gültig mit Warnung: %1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Gültig – Klarschrift: %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Maschinenlesbarer Wert: %1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ Gültig</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>In CMYK drucken</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>Dieses Objekt in der CMYK-Separation behalten</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>In Weiß drucken</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>Dieses Objekt in der Weißseparation drucken</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>Objekt als Weißmaske verwenden</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Die Form des Objekts als ausdrückliche Weißmaske verwenden</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>Unterdruck erzeugen</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>Weiß-Unterdruck unter diesem Objekt erzeugen</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>Vom Unterdruck ausschließen</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>Die Form dieses Objekts aus dem erzeugten Unterdruck aussparen</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>Weißdeckung:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Überfüllung:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Unterfüllung:</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Diese Einstellungen werden in das TALV-RIP-Paket exportiert. Beim direkten Druck über den offiziellen OKI-Treiber werden Weiß-Einstellungen je Objekt möglicherweise ignoriert.</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>Deckung der weißen Druckfarbe für den RIP-Export</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>Erzeugtes Weiß um dieses Objekt erweitern</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>Erzeugtes Weiß um dieses Objekt zusammenziehen</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Schalten Sie Weißausgabe, Weißmaske oder Unterdruck ein, um die Weißdeckung zu bearbeiten</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Schalten Sie Weißausgabe, Weißmaske oder Unterdruck ein, um die Überfüllung zu bearbeiten</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Schalten Sie Weißausgabe, Weißmaske oder Unterdruck ein, um die Unterfüllung zu bearbeiten</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Dieses Objekt spart nur erzeugten Unterdruck aus; es fügt kein Weiß hinzu.</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>Dieses Objekt fügt kein Weiß hinzu.</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Dieses Objekt trägt über %1 zur Weißseparation bei: %2 % Deckung, Überfüllung %3 %4, Unterfüllung %5 %6.</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> Der Ausschluss vom Unterdruck ist ebenfalls aktiv.</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> Die CMYK-Ausgabe ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>Bilddatei wählen — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>Der aktive Bediener darf nicht gestalten: Die Eigenschaften werden angezeigt, aber nicht bearbeitet.</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ Reiner Text, kein GS1: Diese Symbologie kodiert die Daten unverändert, samt Klammern.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>Inkompatibel</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>Abhängigkeit fehlt</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>Binärdatei fehlt</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Plugin-Verwaltung</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>Plugin installieren…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>Ein Plugin aus einem lokalen Ordner installieren</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>Plugin-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>Den Ordner der Benutzer-Plugins im Finder öffnen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>Abhängigkeiten</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>%1 wird durchsucht</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>Keine Plugins in %1 gefunden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Aktionen ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>Benötigt von: %1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>Manifest bearbeiten (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>Plugin löschen…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Nur vom Benutzer installierte Plugins können gelöscht werden</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>Plugin in %1 deaktiviert</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>Plugin in %1 aktiviert</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>„%1“ kann nicht deaktiviert werden: benötigt von %2</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>Plugin löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>Möchten Sie „%1“ wirklich dauerhaft löschen?

Ordner: %2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Plugin „%1“ aus %2 gelöscht</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Der Plugin-Ordner konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>Plugin-Ordner wählen</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Plugin installieren</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>Der gewählte Ordner enthält kein Manifest plugin.json.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>Im Ordner der Benutzer-Plugins gibt es bereits ein Plugin namens „%1“.

Überschreiben?</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>Plugin aus %1 installiert → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Plugin konnte nicht von %1 nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>Der Plugin-Ordner konnte nicht kopiert werden.
Prüfen Sie die Schreibrechte für:
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>Der Designer wurde ohne Benutzer-Plugins gestartet: Die Plugins in %1 werden aufgeführt, aber nicht geladen.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>Barcode-Prüfung</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>CLI-Automatisierung</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>CMYK-Plattenproof-Export</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>CPCL-Export</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>CSV-Datenquelle</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>Automatisierung per CSV-Überwachung</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>CUPS-Druck-Backend</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>Cloud-Proof-Freigabe</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Farb-/RIP-Prüfung</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>Schneidkontur-Export</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>E-Commerce-Anbindungen</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>EPL-Export</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Epson-ColorWorks-Treiber-Backend</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Epson-ColorWorks-Druckerprofile</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Excel-Datenquelle</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>Externe RIP-Brücke</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>HelloWorld-Plugin</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>Hotfolder-Automatisierung</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Farbauftragsprüfung</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>JSON-Datenquelle</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>ODBC-/SQL-Datenquelle</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>OKI-Kalibrierwerkzeug</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>OKI-Druckerprofile</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>PDF-Export</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>PDF-Import</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Druckvorstufen-Prüfung</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>Produktionsbestand</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Prüfung der Produktionswarteschlangen</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>REST-API-Automatisierung</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>REST-Datenquelle</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>RIP-Paket-Export</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>SATO-SBPL-Export</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>SQLite-Datenquelle</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>SVG-Export</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>SVG-Import</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>Separationsproof-Export</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>TIFF-Export</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>TSPL-Export</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Vorlagen- &amp; Elementbibliothek</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Webhook-Automatisierung</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>Weißplatten-Proof-Export</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>XML-Datenquelle</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>ZPL-Export</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Zint-Barcode</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>Adapter für das macOS-Druck-Backend</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Produktionsweg: offizieller Druckertreiber. Verwenden Sie den TALV-RIP-Export für kontrolliertes CMYK+W, Sonderfarbe Weiß, Unterdruck, Über-/Unterfüllung und Weißdeckung je Objekt.</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>Produktionsweg: Ausgabe als PDF-Datei. Verwenden Sie den TALV-RIP-Export für eine kontrollierte OKI-CMYK+W-Produktion.</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>(Kein Etikettendokument geöffnet.)</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>(Es wird insgesamt 1 Etikett auf 1 Seite gedruckt.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>(Es werden insgesamt %1 Etiketten auf 1 Seite gedruckt.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>(Es werden insgesamt %1 Etiketten auf %2 Seiten gedruckt.)</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>Das Etikettendokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>Ersatzweg über den offiziellen OKI-Treiber</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>Dieser direkte Druckweg verwendet den offiziellen OKI-Treiber. Weiß-Einstellungen je Objekt wie Sonderfarbe Weiß, erzeugter Unterdruck, Über-/Unterfüllung und Weißdeckung je Objekt werden in diesem Modus nicht vom TALV-RIP gesteuert.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>Es wurde nichts gedruckt: Die Etiketten lassen sich nicht wie entworfen drucken.</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>Nichts zu drucken: Die Auflage enthält keine Etiketten.</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>1 Etikett an %1 gesendet.</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>%1 Etiketten auf 1 Seite an %2 gesendet.</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>%1 Etiketten auf %2 Seiten an %3 gesendet.</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>%1 konnte nicht geschrieben werden: Daneben lässt sich keine temporäre Datei anlegen (%2).</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Druckermodell:</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>Kalibrierziel:</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Versatz X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Versatz Y:</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>Skalierung X:</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>Skalierung Y:</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>Weiß Über-/Unterfüllung:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>Ziel-PDF exportieren...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>Profil importieren...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>Lokales Profil laden...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Profil exportieren...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>Lokales Profil speichern</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>Das Kalibrier-Plugin ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>Korrekturversatz X: %1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>Korrekturversatz Y: %1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>Korrekturskalierung X: %1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>Korrekturskalierung Y: %1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>Weiß Über-/Unterfüllung: %1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>Profiloptionen:</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>Kalibrierziel exportieren</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>Es ist kein Kalibrierziel gewählt.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>Das PDF des Kalibrierziels konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>Medienprofil: %1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>X/Y-Versatz an den gedruckten Mittellinien messen.</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>Weißdeckungs-Keil – zur Sichtbarkeit auf Bildschirm/PDF umrandet.</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>Das Kalibrierprofil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>Das Kalibrierprofil konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>Nicht unterstütztes Format des Kalibrierprofils.</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Das Druckermodell des Kalibrierprofils wird vom aktuellen Plugin nicht unterstützt.</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>Das Ziel des Kalibrierprofils wird vom gewählten Druckermodell nicht unterstützt.</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>Kalibrierprofil importieren</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>Kalibrierprofile (*.json);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>Lokales Kalibrierprofil laden</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>Der Datenordner der Anwendung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Es wurde noch kein lokales Kalibrierprofil gespeichert.</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>Kalibrierprofil:</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>Kalibrierprofil exportieren</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>Kalibrierprofil speichern</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>Der Ordner für Kalibrierprofile konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>Kalibrierprofil gespeichert:
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>Medienprofil:</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>Das Kalibrier-Plugin ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>Das Kalibrierprofil gilt für das Medium „%1“, das beim gewählten Druckermodell nicht aufgeführt ist.</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>Prüfung der Produktionswarteschlangen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Prüfung der Produktionswarteschlangen</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>Neueste Datei</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>Aufträge, Dateien, Pfade suchen...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>Backend-Auftrag</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>Spooler</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>Alter (s)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Nicht vor</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Wählen Sie einen Auftrag, um seine JSON-Nutzdaten zu prüfen.</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>Auftragspfad kopieren</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>Auftragsordner öffnen</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>Protokolle, Aufträge, Pfade suchen...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>Nur gewählter Auftrag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>Pfad / Ziel</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>Druckerstatus aktualisieren</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>Druckerstatus kopieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Warteschlangen</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>Aufträge der Bediener</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>Details des gewählten Auftrags</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>Hängende Aufträge in Bearbeitung</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>Neueste Produktionsprotokolle</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>Status des Drucker-Spoolers</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>Arbeitsbereich: %1
Eingereiht: %2 | Geplant wartend: %3 | In Bearbeitung: %4 | Fehler: %5 | Hängend: %6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>Alle Warteschlangen</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>Im Spooler offen</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>Nicht offen / erledigt</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>Der gewählte Auftrag konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>Wählen Sie zuerst einen Auftrag.</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>Offene Aufträge</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>Priorität kann nur eingegangenen Aufträgen gegeben werden.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>Nur eingegangene Aufträge können angehalten werden.</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>Auftrag anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>Nur angehaltene Aufträge können fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>Auftrag abbrechen</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Nachdruck</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>Nur eingegangene oder angehaltene Aufträge können gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>(keine Ausgabe)</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>Das Plugin für die Prüfung der Produktionswarteschlangen ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>Die Druck-Spool-Nutzdatei %1 liegt nicht im Ordner ihrer Begleitdatei.</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>Die gewählte Auftragsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>Der gewählte Auftrag ist kein gültiges JSON-Objekt.</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>Die Druck-Spool-Begleitdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Die Druck-Spool-Nutzdatei konnte nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Die Druck-Spool-Begleitdatei konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Die ursprüngliche Druck-Spool-Begleitdatei konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>Der gewählte Auftrag konnte nicht vorgezogen werden.</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>Die gewählte Auftragsdatei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>Die Druck-Spool-Nutzdatei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>Der doppelte Auftrag konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>Die Druck-Spool-Nutzdatei konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>Der Auftrag konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>Der Auftrag konnte nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>Die gewählte Auftragsdatei konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>Durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>Der Druck-Spool-Auftrag %1 wurde möglicherweise bereits gedruckt (%2).
Ein erneuter Versuch kann ihn ein zweites Mal drucken.

Trotzdem wiederholen?</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>Nicht lesbar: Die Auftragsdatei %1.</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Das Plugin ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>Der Auftrag %1 wurde möglicherweise bereits gedruckt (%2).
Ein erneuter Versuch kann ihn ein zweites Mal drucken; „Nachdruck“ druckt ihn bewusst erneut.

Trotzdem wiederholen?</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>Die Auftragsdatei %1 ist ein Link auf eine Datei außerhalb ihres Ordners.</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>Rendern gestartet: %1</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>er ist als erledigt abgelegt</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>der Label Server bearbeitet ihn</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 hat nicht innerhalb von %2 ms geantwortet</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 wurde durch Signal %2 beendet</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 wurde mit Code %2 beendet</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>Der Spooler konnte nicht abgefragt werden: %1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>Der Auftrag %1 kann nicht mehr abgebrochen werden: Er wurde möglicherweise bereits gedruckt.
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>Der Auftrag %1 ist bereits fehlerhaft oder gelöscht: Es gibt nichts mehr abzubrechen.</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>Der Auftrag %1 ist als erledigt abgelegt.</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>Teile des Auftrags %1 wurden möglicherweise bereits gedruckt.</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>Beim Abbrechen werden diese als fehlerhaft abgelegt, und keiner davon wird gedruckt:
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>Diese wurden möglicherweise bereits gedruckt und bleiben, wie sie sind:
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>Auftrag abbrechen?</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>Der Label Server sendet gerade einen Auftrag an den Drucker; versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>Produkt drehen</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>Produkt ändern</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Etikettenlänge</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>So melden Sie einen Fehler</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>Um einen Fehlerbericht einzureichen, klicken Sie auf die Schaltfläche unten. Dadurch öffnet sich im Webbrowser die Seite der Fehlerverfolgung von Quillmark Vidavav auf GitHub.</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Sehen Sie vor dem Einreichen die vorhandenen Meldungen nach ähnlichen oder verwandten Fehlern durch. Wurde der Fehler bereits gemeldet, ergänzen Sie bitte diese Meldung. Andernfalls legen Sie eine neue Meldung an. Fügen Sie bitte die folgenden Informationen in die Beschreibung ein.</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Beschreiben Sie das Problem ausführlich und wie es sich nachstellen lässt. Hängen Sie Bildschirmfotos und/oder Beispiel-Etikettenprojekte an, die das Problem zeigen.</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>Separationsvorschau</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>Kein Etikettendokument geöffnet.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>Erzeugte Weißmaske</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Sonderfarbe</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>%1 % Tonwert</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>In diesem Dokument wird derzeit weder Weiß noch eine Sonderfarben-/Pantone-Separation verwendet.</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>Keine Separation gewählt</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px bei %5 dpi</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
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
        <translation>Produktvorlagen-Designer</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Testbogen drucken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>Produktvorlage speichern</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Klicken Sie auf „Speichern“, um Ihre eigene Produktvorlage zu speichern!</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>Die Benutzer-Produktvorlage (%1 %2) konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>Marke und Artikelnummer dürfen weder „/“, „\“ noch „..“ enthalten.</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 ist im Weg und keine Datei.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Die Benutzer-Produktvorlage (%1 %2) ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>Der Name „%1“ ist bereits durch die Benutzer-Produktvorlage der Marke „%2“ mit der Artikelnummer „%3“ belegt. Wählen Sie eine andere Marke oder Artikelnummer.</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>Die Datei %1 ist bereits vorhanden und enthält keine gespeicherte Vorlage dieser Marke und Artikelnummer; verschieben Sie sie zuerst an einen anderen Ort.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Bitte passen Sie die Größenparameter eines einzelnen Produkts an.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>Maße des Endlosbands</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Bitte geben Sie Bandbreite, Höhenbereich und Ränder ein.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Bitte passen Sie die Größenparameter eines einzelnen Produkts an.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>Willkommen beim Produktvorlagen-Designer von Quillmark Vidavav.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>Anzahl der Anordnungen</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>Bitte wählen Sie die Anzahl der benötigten Anordnungen.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>Name und Beschreibung</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Bitte geben Sie die folgenden Angaben zur Kennzeichnung des Produkts ein.</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>Marke und Artikelnummer stimmen mit einer vorhandenen eingebauten Produktvorlage überein!</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>Bitte geben Sie die Parameter Ihrer einzigen Anordnung ein.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>Bitte wählen Sie das Seitenformat des Produkts.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>Nicht unterstützte Produktart</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>Pfadbasierte Produktvorlagen werden vom Produktvorlagen-Designer derzeit nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Bitte passen Sie die Größenparameter eines einzelnen Produkts an.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>Produktgröße</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Bitte passen Sie die Größenparameter eines einzelnen Produkts an.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>Produktform</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>Bitte wählen Sie die Grundform des Produkts.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>Anordnungen</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Bitte geben Sie die Parameter Ihrer beiden Anordnungen ein.</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>quorvel::VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Erhöhung</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Variable bearbeiten</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Variable löschen</translation>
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
        <translation>POSTNET (beliebig)</translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (nur ZIP)</translation>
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
        <translation>IEC18004 (QR-Code)</translation>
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
        <translation>CEPNet (brasilianische Post)</translation>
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
        <translation>Code 32 (italienischer Pharmacode)</translation>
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
        <translation>Code 128 (ohne Modus C)</translation>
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
        <translation>KIX-Code (niederländische Post)</translation>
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
        <translation>HIBC QR-Code</translation>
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
        <translation>Interleaved 2 of 5</translation>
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
        <translation>Japanische Post</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>Koreanische Post</translation>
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
        <translation>Pharmacode zweispurig</translation>
    </message>
    <message>
        <source>Pharmazentralnummer (PZN)</source>
        <translation>Pharmazentralnummer (PZN)</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>rMQR (Rectangular Micro QR)</source>
        <translation>rMQR (rechteckiger Micro QR)</translation>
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
        <translation>VIN (Fahrzeug-Identifizierungsnummer)</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>Für „%1“ ist kein Datenquellen-Plugin geladen.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>Das Datenquellen-Plugin „%1“ konnte „%2“ nicht lesen.</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>Es wurde keine Seriendruckquelle angegeben.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>Die Seriendruckquelle „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>Die Seriendruckquelle „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>Das Datenquellen-Plugin „%1“ ist beim Lesen von „%2“ fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>Der Seriendruckquellen-Typ „%1“ ist hier nicht verfügbar (sein Plugin ist nicht installiert oder wurde nicht geladen); es können keine Datensätze gelesen werden.</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>Der Seriendruckquellen-Typ „%1“ ist hier nicht verfügbar (sein Plugin ist nicht installiert oder wurde nicht geladen); die Seriendruckquelle „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>Das Datenquellen-Plugin „%1“ konnte „%2“ nicht lesen: %3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>Die Seriendruckquelle „%1“ kann nicht gelesen werden: Das Feld in Anführungszeichen, das in Zeile %2 beginnt, wird nie geschlossen.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>Das Ziel-ICC-Profil %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS konnte es nicht als ICC-Profil öffnen.</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>Es ist kein CMYK-Ausgabeprofil (Klasse „%1“, Farbraum „%2“).</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>Die Schrift „%1“ ist nicht installiert: Sie wird mit „%2“ dargestellt.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Unbekannter Barcode-Stil „%1“</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>Keine Barcodedaten</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>Ungültige Barcodedaten „%1“ für Stil %2: %3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>Ungültige Barcodedaten „%1“ für Stil %2</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>Unbekannter Barcode-Stil</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Ungültige Barcodedaten</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>Die Bilddatei „%1“ ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>Die Bilddatei „%1“ ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>Die Bilddatei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>Die Bilddatei „%1“ hat %2 x %3 Pixel, mehr als die %4 MiB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>Die Bilddatei „%1“ kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>Das eingebettete Bild „%1“ hat %2 x %3 Pixel, mehr als die %4 MiB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>Das eingebettete Bild „%1“ kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ liegt außerhalb des Projektordners „%3“</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ hat %3 x %4 Pixel, mehr als die %5 MiB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“ kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>Die Bilddatei „%1“ ist größer als die %2 MiB, die ein SVG-Bild haben darf</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>Die Bilddatei „%1“ des Felds „%2“ ist größer als die %3 MiB, die ein SVG-Bild haben darf</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>Das SVG-Bild „%1“</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 enthält SVG-data:-URIs, die mehr als %2 Ebenen tief verschachtelt sind; lösen Sie die Verschachtelung der Zeichnung auf</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 enthält eine komprimierte SVG-data:-URI, die beschädigt ist oder entpackt mehr als %2 MiB ergibt</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 verweist in &lt;%3&gt; eines SVG innerhalb einer data:-URI auf „%2“ außerhalb des Bildes; betten Sie das Genannte in die Zeichnung ein</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 verweist in &lt;%3&gt; auf „%2“ außerhalb des Bildes; betten Sie das Genannte in die Zeichnung ein</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>Die Bilddatei „%1“ des Feldes „%2“</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>Seite %1, Etikett %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>Objekt %1 (%2 #%3), Seite %4, Etikett %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>Datensatz %1, Objekt %2 (%3 #%4), Seite %5, Etikett %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>Es gibt kein Etikettendokument zum Drucken.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>Die Vorlage „%1“ hat kein Seitenformat.</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 akzeptiert das Seitenformat %2 x %3 pt nicht.</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 akzeptiert keine Seitenränder von null.</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>Druck auf %1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>Seite %1 von %2 kann auf %3 nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>Druck auf %1 ist auf Seite %2 von %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>Druck auf %1 wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>Position oder Größe jenseits jedes Papierformats (%1 mm von der Ecke des Etiketts)</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>Ein Teil von %1 kann nicht in %2 geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>Die Kopie des Dokuments für einen Teil von %1 wird nicht wie das Dokument umbrochen.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>Ein Teil von %1 kann nicht zurückgelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>Die Teile von %1 können nicht zusammengefügt werden: %2.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>Der Wert „%1“ des Feldes „%2“ ist keine Zahl, die das Format %3 drucken kann; korrigieren Sie die Daten oder das Format.</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>Das Plugin-Manifest „%1“ ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>Im Plugin-Manifest „%1“ fehlen Pflichtfelder.</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>Das Plugin unterstützt die Plattform „%1“ nicht.</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>Nicht unterstützte Plugin-API-Version „%1“.</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>Das Plugin ist deaktiviert.</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>Die Plugin-Binärdatei für die Plattform „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>Die Plugin-Binärdatei „%1“ für die Plattform „%2“ ist keine Datei im Plugin-Ordner.</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>Fehlende Plugin-Abhängigkeit „%1“.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>Die Plugin-Abhängigkeit „%1“ erfordert Version %2 oder neuer.</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>Der Plugin-Pfad ist erforderlich.</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>Das Plugin in „%1“ konnte nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>Das Plugin in „%1“ konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>Die Plugin-Bibliothek „%1“ enthält keine Plugin-Metadaten.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>Die Plugin-Bibliothek „%1“ gibt die Schnittstellen-ID „%2“ an, nicht „%3“.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>Die Plugin-Bibliothek „%1“ gibt die ID „%2“ an, ihr Manifest aber „%3“.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>Die Plugin-Bibliothek „%1“ gibt die API-Version „%2“ an, ihr Manifest aber „%3“.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>Die Plugin-Abhängigkeit „%1“ ist nicht geladen.</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>Die geladene Bibliothek implementiert TALV IPlugin nicht.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Initialisierung des Plugins fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>Plugin-Abhängigkeiten sind nicht geladen: %1.</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>Beim Laden der Plugin-Bibliothek wurde eine Ausnahme ausgelöst: %1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>Initialisierung des Plugins fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>Das Plugin „%1“ konnte nicht beendet werden: %2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>Das Plugin-Manifest „%1“ konnte nicht geöffnet werden (%2).</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>Sendestatus „%1“</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp hat ihn als Anforderung „%1“ angenommen</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>ein früheres Senden hat ihn möglicherweise bereits gedruckt</translation>
    </message>
</context>
</TS>
