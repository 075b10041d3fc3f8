<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>À propos de Quillmark Vidavav</translation>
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
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>Aucun objet code-barres</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>Le document ne contient aucun objet code-barres.</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>Les données du code-barres sont vides</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>L&apos;objet code-barres %1 n&apos;a aucune donnée encodée.</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>Aucune règle de validation métier détaillée n&apos;existe pour la symbologie %1.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Données de code-barres non valides</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>Objet code-barres %1 : %2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>Avertissement de validation du code-barres</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>Données du code-barres valides</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>L&apos;objet code-barres %1 a passé la validation métier.</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>La symbologie %1 ne code pas le GS1 : les données seront codées en texte brut, parenthèses comprises.</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Style de code-barres inconnu « %1 »</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>Les données contiennent des champs de fusion : la valeur de chaque enregistrement est vérifiée par l&apos;encodeur du code-barres lors de l&apos;impression des étiquettes.</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>Moteur de gestion des couleurs</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 est disponible pour la vérification des profils ICC et la conversion RVB vers CMJN.</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS n&apos;est pas disponible ; la sortie RIP gérée par ICC n&apos;est pas fiable.</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>Aucun profil ICC source n&apos;a été choisi ; l&apos;audit suppose que les couleurs source du document sont en sRGB.</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>Aucun profil ICC CMJN de destination n&apos;a été choisi ; le paquet RIP portera les métadonnées mais ne peut pas garantir le profil de la presse visée.</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>Profil ICC non choisi</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>Profil ICC valide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>Profil ICC non valide</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>Échec du test de conversion ICC</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>Test de conversion ICC réussi</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>Rouge d&apos;essai converti en CMJN C=%1 M=%2 J=%3 N=%4 avec l&apos;intention %5, BPC=%6.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>Cadre d&apos;étiquette manquant</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>Le document n&apos;a pas de cadre d&apos;étiquette valide : les séparations de tons directs et de blanc ne peuvent pas être rendues.</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>Tons directs du document</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>Ce document n&apos;utilise aucun ton direct/Pantone.</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>Ce document utilise %1 ton(s) direct(s)/Pantone distinct(s).</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>La séparation de ton direct contient des pixels</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 produit un masque en niveaux de gris de %3x%4 pour la sortie RIP.</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>La séparation de ton direct est vide</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 est déclaré mais ne produit aucun pixel dans le document courant.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>trait</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>remplissage</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Réglages de sous-impression contradictoires</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>L&apos;objet %1 génère et exclut à la fois la sous-impression.</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>Géométrie de blanc négative</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>L&apos;objet %1 a des valeurs de grossi/maigri négatives dans un rôle blanc/sous-impression.</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>Récapitulatif blanc/sous-impression</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 objet(s) contribuent au blanc, %2 génèrent une sous-impression, %3 excluent la sous-impression.</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>Incohérence dans la collecte des tons directs</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>L&apos;analyse du document a trouvé %1 clé(s) de ton direct, alors que la collecte des séparations a renvoyé %2 ton(s) direct(s).</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>Couverture du flux ICC</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>Le profil ICC de destination est défini. Le même profil de sortie peut servir à : %1.</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Aucun profil ICC de destination n&apos;est défini. L&apos;OutputIntent PDF, l&apos;épreuvage écran du canevas, les transformations TIFF/PNG et celles des exports bitmap industriels resteront en mode non géré/de repli.</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>Sortie vectorielle des tons directs en PDF</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>Le document utilise %1 ton(s) direct(s). Les séparations matricielles des tons directs et les masques du paquet RIP sont disponibles, mais la sortie vectorielle DeviceN des tons directs en PDF reste un développement facultatif.</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>Le profil n&apos;est pas un profil de sortie CMJN (classe « %1 », espace colorimétrique « %2 »).</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>Le profil ICC de destination est inutilisable : %1 L&apos;OutputIntent PDF, l&apos;épreuvage écran du canevas, les transformations TIFF/PNG et celles des exports bitmap industriels resteront en mode non géré/de repli.</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Pas :</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>Texte : valeurs séparées par des virgules (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>Texte : valeurs séparées par des virgules (CSV), clés en ligne 1</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>Texte : valeurs séparées par des tabulations (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>Texte : valeurs séparées par des tabulations (TSV), clés en ligne 1</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>Texte : valeurs séparées par des deux-points</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>Texte : valeurs séparées par des deux-points, clés en ligne 1</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>Texte : valeurs séparées par des points-virgules</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>Texte : valeurs séparées par des points-virgules, clés en ligne 1</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2 (%3 par feuille)</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>%1 par feuille</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>de large</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 étiquettes pleine page</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 étiquettes demi-page</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 étiquettes quart de page</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>Enveloppe %1</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Cadre d&apos;étiquette manquant</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Le document n&apos;a pas de cadre d&apos;étiquette valide.</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>Géométrie de page non valide</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>Le rectangle de page du document est vide.</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>Image d&apos;audit trop grande</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>L&apos;image d&apos;audit de %1 x %2 pixels à %3 ppp n&apos;a pas pu être allouée.</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>Couverture CMJN moyenne</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1 %, M=%2 %, J=%3 %, N=%4 %, TAC moyen=%5 % à %6 ppp.</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>TAC maximal</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>Le taux d&apos;encrage total maximal est de %1 %. Seuil d&apos;avertissement=%2 %, seuil d&apos;erreur=%3 %.</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>Conversion des couleurs de repli</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>Couverture de la plaque de blanc</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>La couverture moyenne blanc/sous-impression est de %1 %.</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>Couverture des tons directs/Pantone</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>La couverture moyenne de %1 %2 est de %3 %.</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>Aucun ton direct</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>Aucune séparation de ton direct/Pantone n&apos;est active dans ce document.</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Aucun aperçu d&apos;enregistrement disponible.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Chargez une source de fusion pour prévisualiser un enregistrement.</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Enregistrement précédent</translation>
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
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>Retour à la ligne :</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>N&apos;importe où</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne :</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>Autoriser la réduction du texte à l&apos;impression pour qu&apos;il tienne dans l&apos;objet</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Insérer un champ de substitution</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Réserver la zone de silence</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>Chiffres du format :</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>Nombre de chiffres à encoder (0 = automatique)</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>Données du code-barres</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Utiliser un champ de substitution</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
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
        <translation>Langue et région</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>Choisir le comportement propre à la langue et à la région.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>Redémarrez Quillmark Vidavav pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>Configurer le comportement de la grille.</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>Préférences — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>Cadre d&apos;étiquette manquant</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>Le document n&apos;a pas de cadre d&apos;étiquette valide.</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>Taille d&apos;étiquette non valide</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>La largeur ou la hauteur de l&apos;étiquette est nulle.</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>Le document ne contient aucun objet imprimable.</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>Taille d&apos;objet non valide</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>L&apos;objet %1 a une largeur ou une hauteur nulle ou négative.</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>Objet hors de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>L&apos;objet %1 dépasse du cadre de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>Objet dans la zone de marge</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>L&apos;objet %1 est à moins de %2 mm du bord de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>Objet hors de la zone de sécurité</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>L&apos;objet %1 est hors de la zone de sécurité du document (%2 mm).</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>Objet masqué</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>L&apos;objet %1 est masqué et ne sera pas imprimé.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>trait</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>remplissage</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>L&apos;objet risque de ne pas s&apos;imprimer</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>L&apos;objet %1 a le CMJN désactivé et aucun rôle blanc/sous-impression activé.</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>Réglages de sous-impression contradictoires</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>L&apos;objet %1 génère et exclut à la fois la sous-impression.</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>Résolution d&apos;image faible</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>La résolution de l&apos;image de l&apos;objet %1 est d&apos;environ %2 ppp ; le minimum recommandé est de %3 ppp.</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;Impression&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>Contrôle de la fusion</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>Non assemblées (p. ex.  1,1,1   2,2,2   3,3,3)</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>Assemblées   (p. ex.  1,2,3   1,2,3   1,2,3)</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>Les groupes de fusion se suivent</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>Chaque groupe de fusion commence sur une nouvelle page</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>imprimer les contours</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>imprimer les traits de coupe</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>imprimer à l&apos;envers (image miroir)</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>Commencer les groupes à la position :</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>(Imprimera au total xxxx étiquettes sur nnn pages.)</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>Utiliser la boîte de dialogue d&apos;impression du système...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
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
        <translation>Produit</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Taille de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>Choisir un autre produit pour ce projet d&apos;étiquette.</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>Changer de produit</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>Paramètres réglables</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>Longueur de l&apos;étiquette :</translation>
    </message>
    <message>
        <source> in</source>
        <translation> po</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>Choisir l&apos;orientation horizontale ou verticale.</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>Orientation horizontale</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>Orientation verticale</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>Produits similaires</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>Gestion des couleurs ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>Le profil %1 n&apos;est pas valide :
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profils ICC (*.icc *.icm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>Utiliser la gestion des couleurs ICC pour cette sortie</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC source</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>Choisir le profil ICC source (facultatif)</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC de destination</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>Choisir le profil ICC CMJN de destination</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intention de rendu</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensation du point noir</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>Ces réglages servent aussi à l&apos;OutputIntent PDF, aux exports TIFF/PNG, à l&apos;épreuvage écran du canevas et aux exports bitmap en langage d&apos;imprimante lorsqu&apos;un profil ICC de destination est choisi.</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>Tons directs / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>Ajouter une définition de ton direct ou de couleur Pantone nommée à ce paquet RIP ?</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nom du ton direct :</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Couleur de substitution du ton direct</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Pourcentage de teinte :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Enregistrer le rapport...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Enregistrer le rapport de vérification</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>Impossible d&apos;écrire le rapport de vérification.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>Un GS1 DataMatrix UDI doit contenir l&apos;identifiant de dispositif AI 01.</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>Un GS1 DataMatrix UDI devrait contenir au moins un identifiant de production : lot AI 10, date de fabrication AI 11, date de péremption AI 17 ou numéro de série AI 21.</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>En logistique, l&apos;AI 00 (SSCC) doit être le premier identifiant d&apos;application GS1.</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>Le SSCC logistique s&apos;imprime normalement en GS1-128 sur les étiquettes de cartons et de palettes.</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>Les données GS1 lot/péremption alimentaires devraient contenir le GTIN (AI 01).</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>Les étiquettes alimentaires avec une date devraient aussi contenir le lot (AI 10) pour la traçabilité.</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>Les étiquettes alimentaires utilisent normalement soit la DDM (AI 15), soit la date limite (AI 17), pas les deux.</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>Nom du ton direct vide</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>L&apos;objet %1 utilise un ton direct sans nom (%2).</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>Couleur de substitution du ton direct non valide</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>L&apos;objet %1 utilise le ton direct %2 (%3) sans couleur de substitution valide.</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>Teinte du ton direct nulle</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>L&apos;objet %1 utilise le ton direct %2 (%3) avec une teinte de 0 % ; il ne contribuera pas à la séparation du ton direct.</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>Ton direct sans nom</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>L&apos;objet %1 utilise un ton direct (%2), mais le nom du ton direct/Pantone est vide.</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>Ton direct sans couleur de substitution</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>L&apos;objet %1 utilise le ton direct %2 sans couleur d&apos;affichage de substitution valide.</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>&amp;Ouvrir le suivi des problèmes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>Signaler un bogue — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>Rechercher dans toute la base de produits.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>Filtrer par format de papier</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>Formats ISO</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>Formats américains</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>Filtrer par catégorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnées</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>Choisir parmi les produits utilisés récemment.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>Taille de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>Choisir un produit — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>Bienvenue dans Quillmark Vidavav. Pour commencer :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>Créer un nouveau projet d&apos;étiquette vierge</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ouvrir un projet d&apos;étiquette existant</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>Ouvrir un projet d&apos;étiquette récent</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>Vous avez terminé le concepteur de modèles de produit de Quillmark Vidavav. Pour accepter et enregistrer votre modèle de produit, cliquez sur « Terminer ».</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>Sinon, cliquez sur « Annuler » pour abandonner votre conception ou sur « Précédent » pour revoir ou continuer à modifier ce modèle de produit.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. Rayon extérieur :</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. Rayon intérieur :</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. Largeur de rognage :</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. Hauteur de rognage :</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. Chute :</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. Marge :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>Dimensions de la bande</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Largeur de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Largeur du rouleau :</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>Hauteur min. :</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>Hauteur max. :</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>Hauteur par défaut :</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>Marge gauche/droite :</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>Marge haut/bas :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Largeur :</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Hauteur :</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. Chute :</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. Marge :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>Cet assistant vous aide à créer un modèle de produit personnalisé. Pour commencer :</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>Copier/modifier un produit</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>Copier et modifier un modèle de produit existant</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Nouveau produit</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>Créer un nouveau modèle de produit à partir de zéro</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>Une disposition est un ensemble d&apos;étiquettes ou de cartes rangées selon une grille simple.  La plupart des produits n&apos;ont besoin que d&apos;une disposition, comme dans le premier exemple ci-dessous.  Le second exemple montre un cas où deux dispositions sont nécessaires.</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>Produits n&apos;ayant besoin que d&apos;une disposition.</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>Produits ayant besoin de deux dispositions.</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>Remarque : s&apos;il faut plus de deux dispositions, le modèle de produit doit être modifié à la main.</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>Une disposition</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>Deux dispositions</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <source>Brand:</source>
        <translation>Marque :</translation>
    </message>
    <message>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>(p. ex. Avery, Acme, ...)</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>(p. ex. 8163A)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>(p. ex. « Étiquettes d&apos;adresse », « Cartes de visite », ...)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Nombre en largeur (nx) :</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Nombre en hauteur (ny) :</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distance au bord gauche (x0) :</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distance au bord supérieur (y0) :</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Pas horizontal (dx) :</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Pas vertical (dy) :</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimer une feuille de test</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>Largeur du rouleau :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>Cliquez sur « Annuler » pour quitter, ou sur « Précédent » pour partir d&apos;un autre produit.</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. Largeur :</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. Hauteur :</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. Rayon des coins</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. Chute horizontale :</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. Chute verticale :</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. Marge (X) :</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. Marge (Y) :</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. Rayon :</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. Chute :</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. Marge</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>Rectangulaire ou carrée (coins arrondis possibles)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>Elliptique</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD (y compris les CD au format carte de crédit)</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>Bande continue (étiquette en rouleau de longueur variable)</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>Nombre en largeur (nx) :</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>Nombre en hauteur (ny) :</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>Distance au bord gauche (x0) :</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>Distance au bord supérieur (y0) :</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>Pas horizontal (dx) :</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>Pas vertical (dy) :</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimer une feuille de test</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Nombre à virgule flottante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>Par étiquette</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>Par copie</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Par page</translation>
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
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>Modifier la variable sélectionnée</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>Supprimer la variable sélectionnée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>imprimante</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>Envoyer la sortie à &lt;imprimante&gt;. (Par défaut : &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>Définir l&apos;entrée de fusion à &lt;source&gt; (en général un nom de fichier). &quot;-&quot; pour l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>Définir le fichier de sortie à &lt;fichier&gt;. &quot;-&quot; pour la sortie standard. (Par défaut : &quot;output.pdf&quot;)</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>Copier la sortie rendue dans &lt;dossier&gt;, le dossier du spouleur d&apos;impression de fichiers TALV.</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>Définir le nombre de feuilles à &lt;n&gt;. (Par défaut : 1)</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>Définir le nombre de copies à &lt;n&gt;. (Par défaut : 1)</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>Assembler les copies de la fusion.</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>Commencer chaque groupe de fusion sur une nouvelle page.</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>Définir la position de départ à &lt;n&gt;. (Par défaut : 1)</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>Imprimer les contours des étiquettes.</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>Imprimer les traits de coupe.</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>Imprimer à l&apos;envers (image miroir).</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>variable&gt;=&lt;valeur</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>Affecter &lt;valeur&gt; à la variable utilisateur &lt;variable&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>Afficher l&apos;aperçu JSON des enregistrements de la tâche d&apos;automatisation, sans rendu.</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>Limiter l&apos;aperçu d&apos;automatisation à &lt;n&gt; enregistrements développés. (Par défaut : 10)</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>Informations de version plus détaillées.</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>Imposer la langue de l&apos;interface. Valeurs possibles : system, en, fr, it, es, de, ja, zh, zh_CN.</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>Lister les langues d&apos;interface disponibles et quitter.</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>Fichiers de projet d&apos;étiquette à ouvrir (facultatif).</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>Fichier de projet d&apos;étiquette à imprimer.</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>Interface de traitement par lots de TALV Quillmark</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>Démarrer sans charger les extensions du dossier des extensions de l&apos;utilisateur (elles peuvent toujours être désactivées ou supprimées dans le Gestionnaire d&apos;extensions).</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>Exécuter sans les extensions du dossier des extensions de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>Rendre un fichier JSON de tâche d&apos;automatisation TALV.</translation>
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
        <translation>Une application professionnelle de conception d&apos;étiquettes et de préparation à l&apos;impression.</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV et les contributeurs de Quillmark Vidavav.</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Ce programme est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE ; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Consultez la Licence publique générale GNU pour plus de détails.</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>Extension d&apos;automatisation</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Plugin:</source>
        <translation>Extension :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>Choisissez un dossier d&apos;espace de travail…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>Serveur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Démarrer le serveur</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Arrêter le serveur</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>Tâches en attente</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>Rechercher les tâches</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>Exécuter la sélection</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>(aucune extension d&apos;automatisation chargée)</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>Choisir le dossier de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>Choisissez d&apos;abord un dossier d&apos;espace de travail.</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] Espace de travail préparé : %1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN : %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[ERROR] Impossible de préparer l&apos;espace de travail : %1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SCAN] %1 tâche(s) en attente trouvée(s) dans %2</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>Choisissez une ou plusieurs tâches à exécuter.</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    Tâche %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FAIL]  Tâche %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>Terminé — %1 réussie(s), %2 en échec.</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>Aucune tâche en attente trouvée.</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>talv-label-server est introuvable à côté de cette application ou dans le dossier de compilation.</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] Démarrage de %1</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] Espace de travail : %1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] Échec du démarrage : %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] Arrêt</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>Aucune extension d&apos;automatisation n&apos;est disponible.</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] La dernière exécution s&apos;est terminée d&apos;elle-même le %1 avec %2</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] La dernière exécution a été arrêtée le %1 avec %2</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Échec de l&apos;extension : %1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[ERROR] Échec de l&apos;extension : %1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] Arrêté avec %1</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>Le serveur d&apos;étiquettes n&apos;a pas démarré : %1.
Aucun processus de cet ordinateur ne détient ce verrou. Si plus aucun serveur d&apos;étiquettes ne fonctionne avec cet espace de travail sur %2 (l&apos;espace de travail a été copié ou restauré depuis cet hôte), le verrou peut être repris.

Reprendre le verrou et démarrer le serveur ?</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] Reprise du verrou de l&apos;espace de travail détenu par l&apos;hôte %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>couleur %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>Rouge écarlate clair</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>Beurre clair</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>Caméléon clair</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Bleu ciel clair</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>Prune clair</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>Chocolat clair</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>Aluminium clair 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>Aluminium clair 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>Rouge écarlate</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Beurre</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>Caméléon</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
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
        <translation>Rouge écarlate foncé</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>Beurre foncé</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>Caméléon foncé</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>Bleu ciel foncé</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Prune foncé</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Chocolat foncé</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>Aluminium foncé 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>Aluminium foncé 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>Gris très foncé</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>Gris plus foncé</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>Gris plus clair</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>Gris très clair</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>Couleur personnalisée...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>Ton direct / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Utiliser un champ de substitution</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>Couleur personnalisée %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>Ton direct / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>Nom du ton direct :</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>Couleur de substitution du ton direct</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>Pourcentage de teinte :</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>L&apos;extension « %1 » (%2) a provoqué l&apos;arrêt du concepteur lors de son dernier chargement et a été désactivée. Vous pouvez la réactiver dans le Gestionnaire d&apos;extensions.</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>L&apos;extension « %1 » (%2) a provoqué l&apos;arrêt du concepteur lors de son dernier chargement, et elle n&apos;a pas pu être désactivée : %3
Démarrez le concepteur avec --no-user-plugins, ou supprimez le dossier de l&apos;extension.</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>Une variable nommée « %1 » existe déjà.</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>Champs de fusion</translation>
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
        <translation>Fichiers Quillmark Vidavav (*.talv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d&apos;ouvrir </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;.</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer « %1 ».</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>Enregistrer l&apos;étiquette sous</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>Ouvrir un projet — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>Enregistrer le projet — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>Enregistrer le projet sous — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 a été modifié sur le disque depuis que cette fenêtre l&apos;a ouvert ou enregistré pour la dernière fois.</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>Voulez-vous le remplacer par la version de cette fenêtre ?</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>Entrée de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>Nouvel essai de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>Réimpression de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>Entrée du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>Dossier surveillé du RIP</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>Chemin manquant</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>Non accessible en écriture</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>À créer</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>Dossier parent non accessible en écriture</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>Gestionnaire de dossiers surveillés</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>Accessible en écriture</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>Créer la sélection</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>Créer les manquants</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ouvrir la sélection</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>Utiliser les valeurs par défaut de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>Préparer les dossiers</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>État des dossiers</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>Configuration enregistrée.</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>Dossiers préparés et configuration enregistrée.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>Choisir le dossier surveillé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>La configuration des dossiers surveillés demande votre attention : %1 chemin(s) vide(s), %2 dossier(s) manquant(s), %3 non accessible(s) en écriture.</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>Configuration des dossiers surveillés prête : tous les dossiers existent et sont accessibles en écriture.</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>Le chemin de l&apos;espace de travail est obligatoire.</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>Impossible d&apos;écrire la configuration : %1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>%1 dossier(s) créé(s). Impossible de créer :
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>%1 dossier(s) manquant(s) créé(s).</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>Choisissez d&apos;abord une ligne de dossier.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>La configuration des dossiers surveillés %1 ne peut pas être ouverte (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>La configuration des dossiers surveillés %1 n&apos;est pas un JSON valide (%2 à l&apos;octet %3).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>La configuration des dossiers surveillés %1 ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>Elle n&apos;a pas été remplacée : réparez-la ou supprimez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>Les champs affichent les valeurs par défaut tant que le fichier n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>Traitement de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>Travaux terminés de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Erreurs de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>Travaux suspendus de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>Travaux supprimés de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>Traitement du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>Travaux terminés du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>Erreurs du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>Travaux suspendus du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>Travaux supprimés du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>Le serveur d&apos;étiquettes ne prend les travaux que dans ce dossier de son espace de travail ; il suit l&apos;espace de travail.</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>Hors groupe</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>le code de sortie %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>le signal SIG%1 (%2)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>le signal %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>l&apos;espace de travail %1 est utilisé par un autre serveur d&apos;étiquettes (%2, pid %3 sur l&apos;hôte %4 ; âge de son fichier de verrou %5 : %6)</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>Le serveur d&apos;étiquettes s&apos;est arrêté de lui-même (%1) ; ses travaux ne s&apos;impriment pas tant qu&apos;il n&apos;est pas redémarré.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>Le serveur d&apos;étiquettes n&apos;a pas démarré : %1. Aucun processus de cet ordinateur ne détient ce verrou ; si plus aucun serveur d&apos;étiquettes ne fonctionne avec cet espace de travail sur %2, « Démarrer le serveur » dans la fenêtre « Automatisation » peut reprendre le verrou.</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>Le serveur d&apos;étiquettes n&apos;a pas démarré : %1. Ce serveur-là continue d&apos;imprimer les travaux de cet espace de travail.</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>l&apos;espace de travail %1 est utilisé par un autre serveur d&apos;étiquettes (%2, pid %3 sur l&apos;hôte %4 ; l&apos;âge de son fichier de verrou %5 est inconnu)</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Enregistrer le projet ?</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications du projet « %1 » avant de fermer ?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>Créer un objet code-barres</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Déverrouiller la sélection</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Verrouiller la sélection</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>Déverrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>Verrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>Effacer la sélection d&apos;objets</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>Créer un nouveau projet d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>Ouvrir un projet d&apos;étiquette existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>Enregistrer le projet d&apos;étiquette courant</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>Enregistrer le projet d&apos;étiquette courant sous un autre nom</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>Copies de récupéra&amp;tion...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>Ouvrir ou supprimer les copies de récupération enregistrées automatiquement</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>Importer un fichier &amp;SVG...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>Importer une illustration SVG comme objet image incorporé</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>Importer un fichier &amp;PDF...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>Importer une page PDF comme objet image haute résolution</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>Exporter l&apos;étiquette courante en PDF vectoriel</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exporter en S&amp;VG...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>Exporter l&apos;étiquette courante en SVG vectoriel</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>Exporter un paquet &amp;RIP...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>Exporter le projet courant en paquet RIP</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>Exporter en T&amp;IFF/PNG...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>Exporter l&apos;étiquette courante en image matricielle haute résolution</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>Exporter les épreuves de sép&amp;aration...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>Exporter les masques d&apos;épreuve des séparations de tons directs/Pantone pour le contrôle RIP</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>Exporter l&apos;épreuve de la plaque de &amp;blanc...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>Exporter la plaque générée d&apos;encre blanche et de sous-impression pour le contrôle RIP</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>Exporter les épreuves des plaques C&amp;MJN...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>Exporter les épreuves en niveaux de gris des plaques CMJN, avec la gestion des couleurs ICC si elle est configurée</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>Exporter en &amp;EPL...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>Exporter l&apos;étiquette courante en fichier EPL2 pour imprimantes thermiques</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>Exporter en &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>Exporter l&apos;étiquette courante en fichier ZPL2 pour imprimantes Zebra / thermiques</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>Exporter en &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette courante en fichier TSPL2 pour imprimantes thermiques TSC / compatibles</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>Exporter en CPC&amp;L...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette courante en fichier CPCL pour imprimantes thermiques mobiles Zebra / compatibles</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>Exporter en &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>Exporter l&apos;étiquette courante en fichier SATO SBPL pour imprimantes thermiques SATO / compatibles</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>Exporter le &amp;contour de découpe...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>Exporter les contours de découpe de l&apos;étiquette en HPGL, G-code, tracé de découpe SVG ou JSON pour les machines de finition</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>Imprimer via le système d&apos;impression &amp;macOS/CUPS...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>Rendre l&apos;étiquette courante en PDF et l&apos;envoyer à la file d&apos;impression macOS</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>Passer le projet en mode Édition</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>Passer le projet en mode Propriétés</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>F&amp;usion</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>Passer le projet en mode Fusion</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>Passer le projet en mode Variables</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;pression</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>Passer le projet en mode Impression</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>&amp;Concepteur de modèles de produit...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>Créer des modèles personnalisés</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>Fermer la fenêtre courante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>Quitter quorvel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Couper la sélection</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>Coller le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>Dupliquer les objets sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Supprimer les objets sélectionnés</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>Sélectionner tous les objets</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>Annuler toute la sélection</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>Configurer l&apos;application</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>Afficher ou masquer la barre d&apos;outils « Accès rapide » dans la fenêtre courante</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>Afficher ou masquer la barre d&apos;outils « Éditeur » dans la fenêtre courante</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>Afficher ou masquer la grille dans la fenêtre courante</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>Afficher ou masquer les lignes de repère dans la fenêtre courante</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>Afficher ou masquer les guides dans la fenêtre courante</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>Zones de prépresse</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>Afficher le fond perdu, la marge et la zone de sécurité sur le canevas</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>Configurer les zones de prépresse...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>Définir les distances du fond perdu, de la marge et de la zone de sécurité</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>Aperçu de l&apos;épreuvage écran</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>Prévisualiser les couleurs imprimées avec le profil de sortie ICC configuré</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>Configurer l&apos;épreuvage écran...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>Définir les profils ICC utilisés par l&apos;aperçu de l&apos;épreuvage écran</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>Aimanter les objets à la grille pendant l&apos;édition</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aimanter aux guides</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>Aimanter les objets aux guides pendant l&apos;édition</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>Aimanter aux objets</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>Aimanter les objets aux bords et aux centres des objets visibles pendant l&apos;édition</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>Panneau des outils d&apos;objet</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>Afficher ou masquer la liste des objets et le panneau des propriétés d&apos;objet</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>Mode focus sur le canevas</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>Agrandir au maximum le canevas de l&apos;étiquette en masquant les éléments de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>Augmenter le grossissement</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>Diminuer le grossissement</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>Zoom &amp;1:1</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>Rétablir l&apos;échelle à 100 %</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>Ajuster l&apos;échelle à la fenêtre</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Ajouter un guide vertical</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>Ajouter un guide vertical à la position du pointeur sur le canevas</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Ajouter un guide horizontal</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>Ajouter un guide horizontal à la position du pointeur sur le canevas</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>Effacer les guides</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>Supprimer tous les guides de l&apos;éditeur courant</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Mode sélection</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>Sélectionner, déplacer et modifier des objets</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>Créer un objet texte</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>Créer un objet rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>Créer un objet ligne</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>Créer un objet ellipse/cercle</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>Créer un objet image</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>Avancer d&apos;un plan</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>Avancer la sélection d&apos;un plan</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Reculer d&apos;un plan</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>Reculer la sélection d&apos;un plan</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>Placer la sélection au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>Placer la sélection à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Masquer la sélection</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>Masquer les objets sélectionnés</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>Afficher les objets sélectionnés</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>Masquer le groupe</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>Masquer tous les objets du groupe courant</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>Afficher le groupe</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>Afficher tous les objets masqués du groupe courant</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>Attribuer un nom d&apos;affichage personnalisé au groupe courant</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>Réinitialiser le nom du groupe</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>Rétablir le nom d&apos;affichage par défaut du groupe courant</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>Masquer les objets non sélectionnés</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>Masquer tous les objets visibles non sélectionnés</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>Afficher tous les objets</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>Afficher tous les objets masqués</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>Verrouiller les objets non sélectionnés</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>Verrouiller tous les objets modifiables non sélectionnés</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>Déverrouiller tous les objets</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>Déverrouiller tous les objets verrouillés</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Grouper la sélection</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>Placer les objets sélectionnés dans un même groupe</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Dégrouper la sélection</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>Retirer les objets sélectionnés de leur groupe</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Sélectionner le groupe</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>Étendre la sélection à tous les objets du même groupe</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>Verrouiller ou déverrouiller les objets sélectionnés</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>Verrouiller le groupe</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>Verrouiller tous les objets non verrouillés du groupe courant</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>Déverrouiller le groupe</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>Déverrouiller tous les objets verrouillés du groupe courant</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>Faire pivoter le ou les objets de 90 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>Faire pivoter le ou les objets de 90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>Retourner le ou les objets horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>Retourner le ou les objets verticalement</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>Aligner les objets sur leurs bords gauches</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Aligner au centre</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>Aligner les objets sur leurs centres horizontaux</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>Aligner les objets sur leurs bords droits</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>Aligner les objets sur leurs bords supérieurs</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Aligner au milieu</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>Aligner les objets sur leurs centres verticaux</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>Aligner les objets sur leurs bords inférieurs</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>Répartir uniformément les centres des objets sur l&apos;axe horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>Répartir uniformément les centres des objets sur l&apos;axe vertical</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>Espacements horizontaux égaux</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>Égaliser les espacements horizontaux entre les objets sélectionnés</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>Espacements verticaux égaux</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>Égaliser les espacements verticaux entre les objets sélectionnés</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>Centrer horizontalement les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>Centrer verticalement les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>Centrer dans les deux sens</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>Centrer les objets dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>&amp;Calibrage de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>Ouvrir les outils de calibrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>Aperçu des &amp;séparations...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>Prévisualiser les séparations d&apos;encre blanche et de tons directs</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>&amp;Vérification prépresse...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>Rechercher les problèmes de production/prépresse dans l&apos;étiquette courante</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>Audit couleur/&amp;RIP...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>Vérifier les profils ICC, les séparations de tons directs, l&apos;encre blanche et la préparation RIP</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>Audit de couverture d&apos;&amp;encre...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>Vérifier le TAC CMJN, la plaque de blanc et la couverture des tons directs/Pantone</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>Validation des co&amp;des-barres...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>Vérifier les données des codes-barres, les AI GS1 et les chiffres de contrôle</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>&amp;Assistant codes-barres...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>Créer un code-barres vérifié, avec aperçu avant insertion</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>A&amp;utomatisation...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>Configurer et exécuter les extensions d&apos;automatisation</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>Audit des files de pr&amp;oduction...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>Auditer les files de production du serveur d&apos;étiquettes, des dossiers surveillés et du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>&amp;Inventaire des supports...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>Gérer les supports, les rouleaux, les mouvements de stock et les alertes de réapprovisionnement</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>Co&amp;nnecteurs e-commerce...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>Gérer les files de commandes e-commerce, l&apos;aiguillage des références (SKU) et le passage aux BAT/à la production</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>Validation des &amp;BAT...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>Gérer les files de validation des BAT/épreuves, les ressources, les validations et les refus</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>Utilisateurs et rô&amp;les...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>Gérer les opérateurs de production locaux, les rôles, les droits et l&apos;identité d&apos;audit</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>&amp;Gestionnaire de dossiers surveillés...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>Configurer les dossiers surveillés du serveur d&apos;étiquettes, du spouleur d&apos;impression et du RIP</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>&amp;Fiche de travail de production...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>Préparer une fiche de production de petite série à remettre à un opérateur, à un dossier surveillé ou au support</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>Instantané de version du &amp;projet...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>Créer un instantané de traçabilité du projet d&apos;étiquette courant</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>Bibliothèque de &amp;modèles et de ressources...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>Parcourir les modèles de production et les ressources réutilisables</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>Assistant de pe&amp;tites séries...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>Préparer une petite série d&apos;étiquettes couleur avec données, encre blanche et destination RIP</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>Gestionnaire d&apos;e&amp;xtensions...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>Gérer les extensions de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manuel d&apos;utilisation...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>Ouvrir le manuel de Quillmark Vidavav</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>&amp;Signaler un bogue...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>Signaler un bogue aux développeurs</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>&amp;Rotation/Retournement</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>Ré&amp;partir</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Ordre</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barre d&apos;outils d&apos;accès rapide</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>Copie de récupération enregistrée automatiquement</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>Copies de récupération disponibles</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>%1 copie(s) de récupération enregistrée(s) automatiquement disponible(s).</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>Ouvrez le gestionnaire de récupération pour les examiner, les ouvrir ou les supprimer.</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>Ouvrir le gestionnaire de récupération</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>Profils ICC (*.icc *.icm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>Concepteur de modèles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Ajouter un guide</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>Effacer les guides</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>Configurer les zones de prépresse</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>Zone de sécurité</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>Configurer l&apos;épreuvage écran</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>Activer l&apos;aperçu de l&apos;épreuvage écran</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>Choisir le profil ICC source</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>Choisir le profil ICC de destination</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>Compensation du point noir</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>ICC source</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>ICC de destination</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intention de rendu</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>ICC de l&apos;épreuvage écran</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>Le profil %1 n&apos;est pas valide :
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>Créer un texte</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>Créer un rectangle</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>Créer une ligne</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>Créer une ellipse</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Créer une image</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>Créer un code-barres</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Gestionnaire d&apos;extensions</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>Masquer les outils d&apos;objet</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>Filtrer les objets</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>Rechercher par type d&apos;objet, id, géométrie, mode blanc, rôle, densité, grossi ou maigri</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>Effacer les filtres d&apos;objets</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>Sélectionner les objets affichés</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>Désélectionner les objets affichés</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>Inverser la sélection des objets affichés</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>Blanc seulement</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>Afficher les objets qui contribuent à l&apos;encre blanche ou découpent la sous-impression générée</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>Masqués seulement</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>Afficher seulement les objets masqués</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W blanc / X exclusion de la sous-impression</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>Objets de l&apos;étiquette courante</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Hors groupe</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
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
        <translation> [verrouillé]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [masqué]</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMJN désactivé</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>blanc en ton direct</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>masque</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>sous-impression</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>exclusion</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>pas d&apos;encre blanche</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>contribue à la séparation du blanc</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>découpe la sous-impression générée</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>s.o.</translation>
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
Visibilité : %2
Verrouillage : %3
Groupe : %4
Couleur du groupe : %5
Blanc : %6, densité %7 %, grossi %8, maigri %9 %10
Rôle blanc : %11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>modifiable</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>Aucune étiquette ouverte</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>Ouvrez ou créez une étiquette pour modifier ses objets</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>Objets qui ne font partie d&apos;aucun groupe</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>%1 objet(s) dans ce groupe</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>Nom d&apos;affichage : %1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>Couleur du groupe : %1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>Double-cliquer pour développer</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>Double-cliquer pour réduire</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>Aucun objet dans cette étiquette</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>Créez un objet pour l&apos;afficher ici</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>Aucun objet ne correspond aux filtres actuels</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>Effacez ou modifiez les filtres d&apos;objets pour afficher les objets correspondants</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>Aucun filtre d&apos;objet actif</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>Aucun objet affiché à sélectionner</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>Tous les objets affichés sont déjà sélectionnés</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>Aucun objet affiché n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>Aucun objet affiché à inverser</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>%1 affiché(s) / %2 objet(s) / %3 sélectionné(s) / %4 blanc(s)</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / %1 groupe(s) affiché(s)</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / %1 masqué(s)</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / %1 exclusion(s)</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / le filtre blanc inclut les exclusions de sous-impression</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / filtre des masqués actif</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / aucun objet ne correspond au filtre</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / %1 sélectionné(s) masqué(s)</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / réordonnancement bloqué pendant le filtrage</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / réordonnancement bloqué pendant le regroupement</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>Afficher les outils d&apos;objet</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>Nom d&apos;affichage du groupe :</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>Réordonner les objets</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>ALLERGÈNES</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>Contient : ${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>Peut contenir des traces de : ${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>IDENTIFIANT DU DISPOSITIF UDI</translation>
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
        <translation>INTERPRÉTATION EN CLAIR GS1</translation>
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
        <translation>Ingrédients : ${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>Allergènes : ${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>Lot ${LOT}  DLC ${EXPIRY}</translation>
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
        <translation>DESTINATAIRE : ${RECIPIENT}</translation>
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
        <translation>Tournée : ${ROUTE}</translation>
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
        <translation>Illustration CMJN
Zone de sous-impression blanche</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>Copier le JSON</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>Enregistrer le JSON...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>Enregistrer dans l&apos;historique</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>Navigateur de l&apos;historique...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>Ouvrir le dossier de l&apos;historique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>Chemin du document</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>Document modifié</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>SHA-256 du document</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>Référence du modèle</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>Largeur d&apos;étiquette (mm)</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>Hauteur d&apos;étiquette (mm)</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>Étiquettes par page</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>Nombre total d&apos;objets</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>Objets visibles</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>Objets masqués</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>Objets verrouillés</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>Objets blancs</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>Tons directs</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>Comparer la sélection</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>Restaurer la copie...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>Créer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>Choisissez une entrée de modèle avec un format de page valide.</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>Insérer la ressource</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>Choisissez une ressource d&apos;un pack de ressources.</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>Enregistrer les objets sélectionnés du document comme objet réutilisable local.</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>Copier les détails visibles de la bibliothèque.</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>Copier l&apos;en-tête CSV</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>Copier les noms de variables du modèle choisi comme ligne d&apos;en-tête CSV.</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>Copier un exemple CSV</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>Copier un exemple CSV de deux lignes pour le modèle choisi.</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>Enregistrer un exemple CSV...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>Enregistrer un exemple CSV de deux lignes pour le modèle choisi.</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>Copier un paquet structuré de sélection de bibliothèque TALV.</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>Copier le chemin de la ressource</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>Copier le chemin du fichier de l&apos;objet réutilisable local choisi.</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>Montrer la ressource</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>Montrer le fichier de l&apos;objet réutilisable local choisi dans le gestionnaire de fichiers du système.</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>Importer une ressource...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>Importer un fichier d&apos;objet réutilisable .labelasset dans la bibliothèque locale.</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>Exporter la ressource...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>Exporter l&apos;objet réutilisable local choisi vers un fichier .labelasset partageable.</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>Dupliquer la ressource</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>Dupliquer l&apos;objet réutilisable local choisi comme nouvelle variante.</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>Mettre à jour la ressource</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>Remplacer l&apos;objet réutilisable local choisi par la sélection actuelle du document.</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>Renommer la ressource locale</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>Renommer l&apos;objet réutilisable local choisi.</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>Supprimer la ressource locale</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>Supprimer du disque l&apos;objet réutilisable local choisi.</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Actualiser la bibliothèque</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>Recharger les objets réutilisables locaux depuis le disque.</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>Vérifier la bibliothèque</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>Vérifier les fichiers d&apos;objets réutilisables locaux avant leur utilisation en production.</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>Copier le rapport de vérification</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>Copier dans le presse-papiers le rapport de vérification des objets réutilisables locaux.</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>Enregistrer le rapport de vérification...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>Enregistrer le rapport de vérification des objets réutilisables locaux dans un fichier texte.</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>Ouvrir le dossier local</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>Ouvrir le dossier des objets réutilisables locaux.</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>Ouvrir le dossier des extensions</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>Traceur HPGL générique</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>HPGL Graphtec / Silhouette</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Compatible HPGL Summa</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>SVG Brother ScanNCut</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>G-code CNC / laser générique</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>Selon l&apos;extension du fichier</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>Traceur HPGL / PLT</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G-code CNC / laser</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>Tracé de découpe SVG</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>JSON de découpe</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>Cadre d&apos;étiquette / disposition de la feuille</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>Rectangles englobants des objets visibles</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>Décalage de découpe :</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>Compensation de lame/saignée :</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>Simplification :</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>Unités HPGL par mm :</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>Vitesse d&apos;avance G-code :</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>Z de sécurité G-code :</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>Z de coupe G-code :</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>Taille des repères de repérage :</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>Marge des repères de repérage :</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>Résolution (ppp) :</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>Résolution de l&apos;imprimante (ppp) :</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>Format de l&apos;image d&apos;épreuve :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Échec de l&apos;export.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exporté : %1</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>PDF exporté : %1</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>Impossible d&apos;exporter le fichier PDF.</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export PDF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>Fichiers SVG (*.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>SVG exporté : %1</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>Impossible d&apos;exporter le fichier SVG.</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export SVG n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>Export TIFF/PNG</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>Exporter en TIFF/PNG</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>Images TIFF (*.tiff *.tif);;Images PNG (*.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export TIFF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>Export EPL</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>Exporter en EPL</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>Fichiers EPL (*.epl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export EPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>Export ZPL</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>Exporter en ZPL</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>Fichiers ZPL (*.zpl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export ZPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>Export TSPL</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>Exporter en TSPL</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>Fichiers TSPL (*.tspl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>Espacement (mm) :</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export TSPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>Export CPCL</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>Exporter en CPCL</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>Fichiers CPCL (*.cpcl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>Tonalité :</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export CPCL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>Export SATO SBPL</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>Exporter en SBPL</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>Fichiers SBPL (*.sbpl *.prn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Noirceur :</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export SBPL n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>export des séparations</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>Exporter les épreuves de séparation</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>Épreuves de séparation exportées dans %1</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export des épreuves de séparation n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>export de la plaque de blanc</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>Exporter l&apos;épreuve de la plaque de blanc</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>Images PNG (*.png);;Images TIFF (*.tiff *.tif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>Épreuve de la plaque de blanc exportée : %1</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export de l&apos;épreuve de la plaque de blanc n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>export des plaques CMJN</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>Exporter les épreuves des plaques CMJN</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>Épreuves des plaques CMJN exportées dans %1</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>L&apos;extension d&apos;export des épreuves des plaques CMJN n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importer un fichier SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>Fichiers SVG (*.svg *.svgz);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>L&apos;extension d&apos;import SVG n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>Impossible d&apos;importer le fichier SVG.</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>Importer un fichier PDF</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>L&apos;extension d&apos;import PDF n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>Impossible d&apos;importer le fichier PDF.</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Vérification prépresse</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer la vérification prépresse.</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>L&apos;extension de vérification prépresse n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>Aucun problème de prépresse trouvé.</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>Rapport de vérification prépresse copié.</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>Rapport de vérification prépresse enregistré.</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Audit couleur/RIP</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer l&apos;audit couleur/RIP.</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>L&apos;extension d&apos;audit couleur/RIP n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>Aucun problème de couleur/RIP trouvé.</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>Rapport d&apos;audit couleur/RIP copié.</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>Rapport d&apos;audit couleur/RIP enregistré.</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Audit de couverture d&apos;encre</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer l&apos;audit de couverture d&apos;encre.</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>L&apos;extension d&apos;audit de couverture d&apos;encre n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>Aucun problème de couverture d&apos;encre trouvé.</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>Rapport d&apos;audit de couverture d&apos;encre copié.</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>Rapport d&apos;audit de couverture d&apos;encre enregistré.</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>Validation des codes-barres</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant de lancer la validation des codes-barres.</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>L&apos;extension de validation des codes-barres n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>Aucun problème de code-barres trouvé.</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>Rapport de validation des codes-barres copié.</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>Rapport de validation des codes-barres enregistré.</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>Un BAT validé est nécessaire avant de mettre la production en file.</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>Le format du fichier de BAT n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>Enregistrer la fiche de production</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>Fiche de production enregistrée</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>Impossible d&apos;écrire la fiche de production :
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>Enregistrer l&apos;état de préparation de la production</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>État de préparation de la production enregistré</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;état de préparation de la production :
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>Enregistrer le contrôle prépresse de production</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>Contrôle prépresse de production enregistré</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>Impossible d&apos;écrire le contrôle prépresse de production :
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>Enregistrer l&apos;instantané de version</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>Instantané de version enregistré</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;instantané de version :
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>Dossier surveillé RIP TALV / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>Export en paquet RIP</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>Pilote d&apos;imprimante officiel</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>Remise PDF/TIFF</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>File seulement</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>Marquer comme envoyé</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>Faire expirer</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Validé</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>Saisissez les données du code-barres.</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>Ce style de code-barres n&apos;est pas disponible dans le moteur de rendu local.</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>Données non valides pour ce type de code-barres.</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Non valide : %1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>Valide avec avertissement : %1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>Valide - texte en clair : %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valeur lisible par machine : %1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>Valide.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>Configuration manuelle du code-barres.</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>UDI médical - GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>Exemple UDI avec GTIN, date de péremption, lot et numéro de série. Les données sont vérifiées selon GS1 avant l&apos;insertion.</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>SSCC logistique - GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>Exemple de SSCC logistique palette/carton pour les étiquettes d&apos;entrepôt et d&apos;expédition.</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>Lot/péremption alimentaire - GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>Exemple de traçabilité alimentaire avec GTIN, date de durabilité minimale et numéro de lot.</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>QR de traçabilité produit</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>QR code générique pour la traçabilité des produits ou des liens destinés aux clients.</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>Assistant codes-barres</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>Préréglage métier</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>Afficher le texte en clair</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>Activer le chiffre de contrôle s&apos;il est pris en charge</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>Réserver la zone de silence</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant d&apos;insérer un code-barres.</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>Code-barres inséré</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Bibliothèque de modèles et de ressources</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>Ouvrez ou créez un document d&apos;étiquette avant d&apos;insérer une ressource.</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>Choisissez d&apos;abord une ressource.</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>La ressource d&apos;objet réutilisable choisie est vide ou non valide.</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>Insérer un objet réutilisable</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>Insérer une ressource de la bibliothèque</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>Impossible d&apos;ouvrir le catalogue :
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>Le catalogue n&apos;est pas un JSON valide :
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>Packs de modèles</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>Pack de modèles</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>Packs de ressources</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>Pack de ressources</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>Objets réutilisables locaux</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>Objet réutilisable</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>Vérifier la bibliothèque d&apos;objets réutilisables</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>Bibliothèque d&apos;objets réutilisables vérifiée</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>Rapport de vérification des objets réutilisables copié</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>Enregistrer le rapport de vérification</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>Impossible d&apos;écrire le rapport de vérification :
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>Rapport de vérification des objets réutilisables enregistré</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>Sélectionnez un ou plusieurs objets du document avant d&apos;enregistrer un objet réutilisable.</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>Impossible de déterminer le dossier de la bibliothèque d&apos;objets réutilisables.</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>Impossible de créer le dossier de la bibliothèque d&apos;objets réutilisables :
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>Objet réutilisable %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>Enregistrer l&apos;objet réutilisable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>Impossible d&apos;écrire la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>Objet réutilisable enregistré</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>Chemin de l&apos;objet réutilisable copié</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>Objet réutilisable montré</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>Importer un objet réutilisable</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>Ressources d&apos;objets réutilisables (*.labelasset);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>Impossible de lire la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>Le fichier choisi n&apos;est pas une ressource d&apos;objet réutilisable valide.</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>Impossible d&apos;importer la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>Objet réutilisable importé</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>Exporter l&apos;objet réutilisable</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>Ressources d&apos;objets réutilisables (*.labelasset);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>Objet réutilisable exporté</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>Remplacer le fichier existant ?
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>Impossible de remplacer le fichier existant :
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>Impossible d&apos;exporter la ressource d&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>Dupliquer l&apos;objet réutilisable</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>Impossible de lire l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>Impossible de créer le double de l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>Objet réutilisable dupliqué</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>Mettre à jour l&apos;objet réutilisable</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>Sélectionnez un ou plusieurs objets du document avant de mettre à jour l&apos;objet réutilisable.</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>Remplacer le contenu enregistré de l&apos;objet réutilisable par la sélection actuelle du document ?
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>Le fichier choisi n&apos;est pas une ressource d&apos;objet réutilisable.</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>Impossible de mettre à jour l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>Objet réutilisable mis à jour</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>Renommer l&apos;objet réutilisable local</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>Les métadonnées de l&apos;objet réutilisable ont été mises à jour, mais le fichier n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>Objet réutilisable renommé</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>Supprimer l&apos;objet réutilisable local</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>Supprimer cet objet réutilisable ?
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>Impossible de supprimer l&apos;objet réutilisable :
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>Objet réutilisable supprimé</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>Bibliothèque d&apos;objets réutilisables actualisée</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>Choisissez d&apos;abord un modèle avec des variables.</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>Choisissez d&apos;abord un modèle avec des données d&apos;exemple.</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>Enregistrer l&apos;exemple CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>Impossible d&apos;écrire le fichier CSV choisi.</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>Choisissez d&apos;abord un modèle ou une ressource.</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>Archiver seulement le fichier enregistré</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>Instantané de version du projet</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;instantané :
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>Instantané du projet : %1 objet(s), %2 ton(s) direct(s), modifié : %3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>Instantané de version du projet copié</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>Enregistrer l&apos;instantané de version du projet</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>Instantané de version du projet enregistré</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>L&apos;étiquette courante contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>Enregistrez avant d&apos;ajouter ce projet à l&apos;historique, pour que la copie archivée du document contienne les dernières modifications.</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>Le document est toujours modifié. L&apos;entrée d&apos;historique n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>Impossible de déterminer le dossier d&apos;historique des versions du projet.</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>Impossible de créer le dossier d&apos;historique des versions du projet :
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>Impossible de copier le fichier du document courant dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>Enregistrez le document d&apos;étiquette avant de créer une entrée d&apos;historique restaurable.</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>Instantané de version du projet enregistré dans l&apos;historique</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>Comparer l&apos;instantané de version du projet</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>Impossible de lire le fichier d&apos;instantané :
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>Ouvrez ou créez d&apos;abord un projet d&apos;étiquette.</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>Format du rapport : TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>Schéma du rapport : 1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>Généré le : %1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>Version de l&apos;application : %1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>Chemin du catalogue : %1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>Bibliothèque d&apos;objets réutilisables : %1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>%1 fichier(s) vérifié(s), %2 valide(s), %3 problème(s).</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>Comparaison des instantanés de version du projet</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>Instantané actuel : %1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- Objets ajoutés : %1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- Objets retirés : %1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- Objets modifiés : %1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>Aucune différence suivie détectée.</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>Comparaison des instantanés du projet</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>Comparaison des instantanés du projet copiée</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>Historique des instantanés du projet</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>Dossier d&apos;historique : %1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Tons directs</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>restaurable</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>métadonnées seulement</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>Dossier d&apos;historique : %1
%2 instantané(s)</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>Choisissez d&apos;abord un instantané.</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>Impossible de lire l&apos;instantané choisi.</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>Cet instantané ne contient pas de copie restaurable du document.</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>Restaurer la copie de l&apos;instantané du projet</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>Documents d&apos;étiquette (*.quorvel *.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>Copie du document de l&apos;instantané restaurée</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>Impossible de restaurer la copie archivée du document.</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>Chemin de l&apos;instantané du projet copié</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>petite série</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>%1 étiquettes max.</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>imprimantes : %1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>Rechercher des modèles, ressources, secteurs, fonctions...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | Créer l&apos;étiquette : %3 | Insérer la ressource : %4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>Choisissez d&apos;abord une entrée de modèle avec un format de page.</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>Le catalogue de la bibliothèque de modèles et de ressources est introuvable dans les dossiers d&apos;extensions.</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Connecteurs e-commerce</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>Préparer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>Ouvrir le dossier e-commerce</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>Commande manuelle</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>Importer un JSON</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>Ajouter une correspondance SKU</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>Appliquer la correspondance SKU</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>Envoyer au BAT</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>Envoyer en production</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>BAT</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>%1 fichier(s) de commande e-commerce. Choisissez une commande pour l&apos;examiner ou l&apos;aiguiller.</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>Erreurs de validation :</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>Choisir l&apos;espace de travail e-commerce</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>L&apos;espace de travail e-commerce est prêt.</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail e-commerce.</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>Créer une commande e-commerce manuelle</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>ID du modèle</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>BAT requis avant la production</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>Variables JSON</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>La commande contient des erreurs de validation :
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>Impossible d&apos;écrire la commande.</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>Importer une commande e-commerce JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json *.order.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>Impossible d&apos;importer la commande.</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>Aiguillage par défaut</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>Variables JSON par défaut</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>Le SKU et l&apos;ID du modèle sont obligatoires.</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>Impossible d&apos;écrire la correspondance SKU.</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>Choisissez d&apos;abord une commande.</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>Aucune correspondance SKU trouvée pour %1.</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>Impossible d&apos;écrire la commande avec correspondance.</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>Correspondance SKU appliquée.</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>Le fichier cible existe déjà.</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>Impossible d&apos;aiguiller la commande choisie.</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>Diagnostic e-commerce copié.</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>Avec correspondance</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>BAT requis</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>Prêt pour la production</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>Impossible de préparer les dossiers d&apos;inventaire avant la synchronisation SQLite.</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>Impossible d&apos;ouvrir la base de données SQLite de l&apos;inventaire : %1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>Le stock du rouleau est sous le seuil de réapprovisionnement.</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>Inventaire des supports</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>Ouvrir le dossier de l&apos;inventaire</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Ajouter un support</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>Ajouter un rouleau</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>Créer un mouvement de consommation</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>Appliquer le mouvement choisi</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>Synchroniser SQLite</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>ID du support</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>Largeur mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>ID du rouleau</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>Restant mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>Initial mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>Seuil mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>Étiquette mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>Consommé mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>Profils de support</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>Stock de rouleaux</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>Mouvements de stock</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réapprovisionner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Traité</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>%1 support(s) / %2 rouleau(x) / %3 fichier(s) de mouvement de stock / %4 alerte(s) / %5 rouleau(x) en stock bas.</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>Choisir l&apos;espace de travail de l&apos;inventaire</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>L&apos;espace de travail de l&apos;inventaire est prêt.</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail de l&apos;inventaire.</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>Impossible d&apos;écrire le profil de support.</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>Longueur initiale</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>Impossible d&apos;écrire le fichier de stock du rouleau.</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>Longueur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>Gâche de calage</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>Gâche de calibrage</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>Restant avant</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>Impossible d&apos;écrire le mouvement d&apos;inventaire.</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>Appliquer le mouvement</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>Choisissez d&apos;abord un mouvement de stock entrant.</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>Le fichier du mouvement choisi est introuvable.</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>Seuls les mouvements de la file « Entrée » peuvent être appliqués.</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>Le mouvement choisi ne contient pas d&apos;ID de rouleau.</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>Le fichier de stock du rouleau de ce mouvement est introuvable.</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>Impossible de mettre à jour le fichier de stock du rouleau.</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>Le stock a été mis à jour, mais le mouvement n&apos;a pas pu être archivé proprement.</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>Mouvement d&apos;inventaire appliqué.</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>Échec de la synchronisation de la base d&apos;inventaire :
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>Base de données SQLite de l&apos;inventaire synchronisée.</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>Base d&apos;inventaire synchronisée :
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>Diagnostic de l&apos;inventaire copié.</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>Utilisateurs et rôles</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Droit requis</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>L&apos;opérateur actif « %1 » n&apos;a pas le droit d&apos;utiliser %2.
Droit requis : %3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>Réinitialiser les droits selon le rôle</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>Le nom d&apos;utilisateur est obligatoire.</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>Impossible d&apos;écrire le fichier des utilisateurs %1.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>Définir l&apos;opérateur actif</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>Importer des profils...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>Exporter des profils...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ouvrir le dossier...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>Copier l&apos;audit</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>Filtrer l&apos;audit par opérateur, action ou détails</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>Actualiser l&apos;audit</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>Enregistrer l&apos;audit filtré...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>Opérateur actif : %1 | Utilisateurs activés : %2 | Fichier local : %3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>Choisissez d&apos;abord un utilisateur.</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>Un utilisateur portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>Supprimer l&apos;utilisateur « %1 » ?</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>Un utilisateur désactivé ne peut pas devenir l&apos;opérateur actif.</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>Importer des profils d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>Le fichier choisi n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>Impossible de remplacer les profils d&apos;utilisateurs locaux.</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>Profils d&apos;utilisateurs importés. Une sauvegarde locale a été créée avant le remplacement.</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>Exporter les profils d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>Impossible d&apos;écrire le fichier de profils choisi.</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>Profils Utilisateurs et rôles exportés.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>Audit Utilisateurs et rôles filtré copié.</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>Enregistrer l&apos;audit filtré</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;audit.</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>Audit Utilisateurs et rôles filtré enregistré.</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>Le fichier choisi ne contient aucun utilisateur.</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>Le fichier choisi ne contient aucun profil d&apos;utilisateur valide.</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>Le profil ICC source est introuvable :
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>Le profil ICC de destination est introuvable :
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>Le profil ICC source n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>Utiliser un profil ICC provenant d&apos;un profil de support d&apos;imprimante ?</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>Aucune extension de profils de support d&apos;imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modèle d&apos;imprimante :</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>Aucun profil de support avec un chemin ICC n&apos;est disponible pour cette imprimante.</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>Profil ICC du support :</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>L&apos;extension de calibrage d&apos;imprimante n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>L&apos;extension de calibrage d&apos;imprimante ne propose aucun modèle d&apos;imprimante pris en charge.</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>Choisissez une copie de récupération pour l&apos;ouvrir comme projet.</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>Aucune copie de récupération enregistrée automatiquement n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>Généré : %1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>Métadonnées du rapport :</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>Problèmes :</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>Profils de support OKI</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>Matière : %1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1 (externe)</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>Support personnalisé</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>Aucun profil de support OKI externe chargé. Dossier : %1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>%1 profil(s) externe(s) chargé(s) depuis %2</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>Impossible de préparer le dossier des profils de support OKI.</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>L&apos;exemple de profil de support OKI fourni est introuvable.</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>L&apos;exemple existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>Impossible de copier l&apos;exemple de profil de support OKI.</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>Exemple copié dans :
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>Enregistrement sélectionné %1 : %2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>Dernier enregistrement sélectionné %1 : %2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>Erreur d&apos;analyse JSON : %1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>Les données JSON doivent être un objet, un tableau ou un objet contenant un tableau « records ».</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>L&apos;extension de source de données Excel n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>En-tête : %1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>Champs : %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonnes : %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>Étiquettes estimées : %1 / 5000. Objectif de petite série respecté.</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>Fiche de travail de production</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Paquet de production Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>ID du paquet : %1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>ID du travail de la fiche : %1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>Créé (UTC) : %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Document : %1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>Imprimante cible : %1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>Support : %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>Aiguillage : %1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>Planifié (UTC) : %1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>Étiquettes estimées : %1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>Préparation : %1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>Fichiers inclus :</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>Intégrité :</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json contient la taille et l&apos;empreinte SHA-256 des fichiers du paquet.</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json et manifest.json contiennent les contrôles prépresse structurés.</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json contient les contrôles de production autonomes pour les opérateurs et le support.</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json enregistre l&apos;identité de l&apos;application, du document et des données pour la traçabilité.</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>Procédure de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. Consulter readiness.txt avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. Examiner preflight.json avant d&apos;imprimer ou de mettre en file.</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. Utiliser production-ticket.json comme source de remise en production et du travail.</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. Conserver version-snapshot.json avec l&apos;archive du travail pour la traçabilité.</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. Utiliser label-document.* et data-source.* s&apos;ils sont présents pour reproduire le tirage.</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>Choisir le dossier du paquet de production</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>Impossible de créer le dossier du paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>Impossible d&apos;écrire le paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>Impossible d&apos;écrire le contrôle prépresse du paquet :
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;échantillon de données dans le paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>Impossible de copier la source de données dans le paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>Impossible de copier le document d&apos;étiquette dans le paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>Impossible d&apos;écrire l&apos;instantané de version dans le paquet de production :
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>Impossible d&apos;écrire le README du paquet :
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>Impossible de vérifier le fichier du paquet :
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>Impossible de calculer l&apos;empreinte du fichier du paquet :
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>Impossible d&apos;écrire le manifeste du paquet :
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>Paquet de production enregistré</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>Paquet de production enregistré dans :
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>Profil de support feuille OKI chargé depuis un JSON externe.</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>Préréglage générique de support feuille OKI. Pour la production, importez les définitions officielles des supports OKI ou un profil calibré de l&apos;atelier.</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>Impossible de préparer le dossier d&apos;entrée de l&apos;automatisation :
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>Impossible de mettre le fichier en file :
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>Fiche de production mise en file</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>Fiche de production mise en file dans :
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>L&apos;étiquette doit être enregistrée avant de mettre un travail de rendu en file. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>Le travail de rendu n&apos;a pas été mis en file, car l&apos;étiquette n&apos;est toujours pas enregistrée ou a été modifiée.</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>Le travail de rendu n&apos;a pas été mis en file :
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>Travail de rendu mis en file</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>Travail de rendu mis en file dans :
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>Enregistrez le document d&apos;étiquette avant de mettre un travail de rendu en file.</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>Aucun enregistrement de données n&apos;a été détecté dans le fichier choisi.</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>Le tirage estimé dépasse l&apos;objectif de petite série de 5000 étiquettes.</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>Le support/profil n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>La largeur d&apos;étiquette de %1 mm dépasse la largeur maximale de %2 mm de l&apos;imprimante choisie.</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>La largeur d&apos;étiquette de %1 mm dépasse la largeur de %2 mm du support choisi.</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>Le document contient des objets à l&apos;encre blanche, mais le profil d&apos;imprimante choisi n&apos;a pas de canal blanc.</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>L&apos;imprimante feuille CMJN OKI utilise un préréglage de support générique ; utilisez un profil de support OKI JSON externe pour le calibrage de production.</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>Le profil de support OKI externe n&apos;a pas de chemin ICC de destination ; la couleur dépendra du pilote ou du profil par défaut.</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>L&apos;opérateur ou le poste de travail n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Préparation de la production Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Non indiqué</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>Profil de support feuille OKI : %1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>JSON externe</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>préréglage générique</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>fichier manquant : %1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>ICC feuille OKI : %1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>Largeur d&apos;étiquette : %1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>Validation du BAT : %1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>Fichier du BAT : %1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>Quantité : %1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>Enregistrements sélectionnés : %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>Prêt pour la file</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>Problèmes bloquants :</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avertissements :</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>Préparer une fiche de production portable pour les petites séries couleur personnalisées de moins de 5000 étiquettes.</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> étiquettes</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>Imprimante cible</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>Aiguillage de production</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Pas avant</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>Support/profil personnalisé, p. ex. PP brillant 76x51, rouleau d&apos;étiquettes découpées</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>Copier l&apos;exemple</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>Profils de support OKI</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Source de papier pour les imprimantes feuille à feuille comme les OKI C651/C844.</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>Format de feuille pour les imprimantes feuille à feuille comme les OKI C651/C844.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>Alimentation feuille</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>Aucun profil d&apos;imprimante chargé.</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>Profil d&apos;imprimante</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>Opérateur ou poste de travail</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>Exiger un BAT validé</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>JSON de BAT validé depuis Outils &gt; Validation des BAT</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>Validation du BAT</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>Choisir le BAT validé</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>JSON de validation de BAT (*.proof.json *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>Fichier de données CSV / Excel / JSON utilisé pour ce tirage</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>Choisir les données de production</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers de données (*.csv *.xlsx *.json);;Fichiers CSV (*.csv);;Fichiers Excel (*.xlsx);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>Aucun fichier de données variables choisi.</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>État des données</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>Aperçu de l&apos;en-tête CSV et du premier enregistrement</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>Échantillon de données</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>Étiquettes estimées : 500 / 5000. Objectif de petite série respecté.</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>Estimation du tirage</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>Prêt pour la file de production.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>Notes de l&apos;opérateur : BAT requis, lot de support, calibrage, livraison, motif de réimpression...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>Copier l&apos;échantillon de données</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>Échantillon de données copié</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>Copier la préparation</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>Préparation de la production copiée</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>Enregistrer la préparation...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>Copier le contrôle prépresse</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>Contrôle prépresse de production copié</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>Enregistrer le contrôle prépresse...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>Copier l&apos;instantané de version</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>Instantané de version copié</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>Enregistrer l&apos;instantané de version...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Enregistrer le paquet...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>Mettre la fiche en file</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>Mettre le rendu en file</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>Aperçu des séparations...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>Gestionnaire de dossiers surveillés...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>Fichier de données introuvable. Le chemin sera tout de même enregistré dans le travail.</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>CSV trouvé, mais aucun enregistrement de données n&apos;a été détecté après la ligne d&apos;en-tête.</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n enregistrement CSV détecté. %1 colonne(s), séparateur : %2. « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
            <numerusform>%n enregistrements CSV détectés. %1 colonne(s), séparateur : %2. « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>JSON trouvé, mais aucun enregistrement objet n&apos;a été détecté.</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n enregistrement JSON détecté. %1 champ(s). « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
            <numerusform>%n enregistrements JSON détectés. %1 champ(s). « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>Excel trouvé, mais aucun enregistrement de données n&apos;a été détecté après la ligne d&apos;en-tête.</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n enregistrement Excel détecté. %1 colonne(s). « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
            <numerusform>%n enregistrements Excel détectés. %1 colonne(s). « Mettre le rendu en file » n&apos;inclura que la plage choisie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>Fichier de données autre que CSV/JSON/Excel choisi. Il sera transmis par son chemin à la chaîne d&apos;automatisation.</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>Chemin du fichier : %1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>Imprimante personnalisée. Aucun profil d&apos;imprimante structuré n&apos;est chargé.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>Couleur : %1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>PPP : %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Blanc : %1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>Largeur de l&apos;imprimante : %1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>Support : %1, %2 mm, %3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>Alimentation : %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format : %1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>À corriger avant « Mettre le rendu en file » : %1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>Prêt pour la file avec avertissement : %1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>Créez ou ouvrez une étiquette avant de préparer une fiche de production.</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>Validation des BAT</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>Assistant de petites séries</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>Ouvrir le dossier des BAT</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>Créer un BAT</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>Importer un BAT JSON</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>Générer un lien sécurisé</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>Ouvrir la ressource</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>ID du BAT</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>%1 fichier(s) de BAT. Choisissez un BAT pour l&apos;examiner, l&apos;envoyer, le valider ou le refuser.</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>Choisir l&apos;espace de travail des BAT</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>L&apos;espace de travail des BAT est prêt.</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>Impossible de préparer l&apos;espace de travail des BAT.</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>Choisissez d&apos;abord un BAT.</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>La ressource du BAT est introuvable.</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>Diagnostic du BAT copié.</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>Le BAT contient des erreurs de validation :
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>Impossible d&apos;écrire la page du portail de BAT.</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>Impossible de mettre à jour le BAT avec les métadonnées du lien de validation.</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>Lien de validation du BAT copié.</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>Choisir la ressource du BAT</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>Ressources de BAT (*.pdf *.png *.jpg *.jpeg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>Ressource PDF/PNG</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>Commentaire de l&apos;opérateur</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>Impossible d&apos;écrire le BAT.</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json *.proof.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>Impossible d&apos;importer le BAT.</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>Impossible de mettre à jour le BAT.</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>Préparer une petite série couleur personnalisée de moins de 5000 étiquettes : choisir un modèle, joindre les données, vérifier l&apos;encre blanche et la préparation RIP, puis envoyer en production.</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>Quantité du tirage</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>Fichier CSV ou Excel des données personnalisées</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>Pas d&apos;encre blanche</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>Blanc sous toute l&apos;illustration</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>Blanc selon les réglages des objets</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>Blanc en ton direct / masque de type Pantone</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>Mode blanc</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>Dossier surveillé RIP externe / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>Système d&apos;impression macOS/CUPS</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>File de production seulement</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>Bibliothèque de modèles...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>Ouvrir l&apos;aperçu de fusion</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>Copier la liste de contrôle</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>Liste de contrôle de la petite série</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- Quantité : %1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- Étiquette courante : %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>manquante - créez-en une depuis la bibliothèque de modèles et de ressources</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- Fichier de données : %1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- Mode blanc : %1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- Destination : %1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>Déroulement recommandé</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. Créer ou ouvrir un modèle couleur de petite série.</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. Préparer les données CSV/Excel et vérifier l&apos;aperçu des enregistrements dans Fusion.</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. Prévisualiser les séparations blanc/tons directs avant l&apos;export RIP.</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. Confirmer les chemins des dossiers surveillés et envoyer d&apos;abord un petit travail d&apos;épreuve.</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. Lancer le lot et garder le travail dans l&apos;historique pour une réimpression.</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>Choisir les données de la petite série</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>Fichiers de données (*.csv *.xlsx);;Fichiers CSV (*.csv);;Fichiers Excel (*.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>Créez ou ouvrez une étiquette avant d&apos;ouvrir l&apos;aperçu de fusion.</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>Créez ou ouvrez une étiquette avant de prévisualiser les séparations.</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>Échec de l&apos;enregistrement automatique : %1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>Bibliothèque TALV</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>Les commandes qui demandent un droit restent refusées tant que le fichier n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>Aucun opérateur actif n&apos;est choisi dans le fichier des utilisateurs.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>L&apos;opérateur « %1 » ne figure pas dans le fichier des utilisateurs.</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>L&apos;opérateur « %1 » est désactivé dans le fichier des utilisateurs.</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>Le fichier n&apos;a pas été modifié. Réparez-le, ou déplacez-le pour repartir d&apos;un nouveau fichier, puis rouvrez Utilisateurs et rôles.</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>Les opérateurs sont choisis ici sans mot de passe. Les droits protègent des erreurs ; ils ne sont pas une connexion et n&apos;empêchent personne qui peut utiliser le compte de cet ordinateur.</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>Cette modification ne laisserait aucun administrateur activé, et plus personne ne pourrait gérer les utilisateurs. Elle n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>La modification a été enregistrée, mais elle n&apos;a pas pu être inscrite dans le journal d&apos;audit %1.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>L&apos;utilisateur « %1 » a été modifié entre-temps dans une autre fenêtre. La liste montre maintenant le fichier des utilisateurs tel qu&apos;il est ; réessayez.</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>L&apos;utilisateur « %1 » a été supprimé entre-temps dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>Le fichier choisi n&apos;a aucun administrateur activé ; après l&apos;import, plus personne ne pourrait gérer les utilisateurs. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>Impossible de garder une sauvegarde du fichier des utilisateurs sous %1. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>Le fichier des utilisateurs %1 n&apos;est pas un JSON valide (%2 à l&apos;octet %3).</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>Le fichier des utilisateurs %1 ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;a pas de liste &quot;users&quot;.</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>Le fichier des utilisateurs %1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>La configuration des dossiers surveillés %1 a un &quot;workspacePath&quot; qui n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>La configuration des dossiers surveillés %1 a une entrée &quot;automation&quot; qui n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>La configuration des dossiers surveillés %1 a un dossier &quot;incoming&quot; dans &quot;automation&quot; qui n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>Rien n&apos;a été mis en file.</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>L&apos;étiquette doit être enregistrée avant de mettre une fiche de production en file. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>La fiche de production n&apos;a pas été mise en file, car l&apos;étiquette n&apos;est toujours pas enregistrée ou a été modifiée.</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>La fiche de production n&apos;a pas été mise en file :
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>Le BAT %1 existe mais n&apos;est pas validé.</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>Le BAT %1 ne se trouve pas dans le dossier proofs/approved d&apos;un espace de travail de BAT ; seul un BAT validé dans Outils &gt; Validation des BAT compte.</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>Le BAT %1 est incomplet : %2.</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>Le BAT %1 a été modifié après sa validation ; validez-le de nouveau dans Outils &gt; Validation des BAT.</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>Aucune validation du BAT %1 n&apos;est enregistrée ; validez-le dans Outils &gt; Validation des BAT.</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>Le jeton du BAT validé %1 a expiré.</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>BAT %1 validé par %2 (%3) le %4.</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>Valider le BAT</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>Valider le BAT %1 pour %2 (%3) ?</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>Validé par l&apos;opérateur actif (aucun n&apos;est choisi)</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>Validé par moi, opérateur %1 : le client me l&apos;a confirmé</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>Validé par le client via le lien de validation, avec le jeton de sa réponse :</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>64 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>Aucun lien de validation n&apos;a été créé pour ce BAT.</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>lien de validation du client</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>validation par l&apos;opérateur</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>Le lien de validation du BAT %1 a expiré le %2. Créez un nouveau lien avant de le valider.</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>Aucun opérateur actif n&apos;est choisi, la validation ne pourrait donc pas indiquer qui l&apos;a donnée. Choisissez d&apos;abord l&apos;opérateur dans Outils &gt; Utilisateurs et rôles.</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>Saisissez le jeton de la réponse du client pour valider le BAT %1 via son lien de validation.</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>Le jeton ne correspond pas au lien de validation du BAT %1 ; le BAT n&apos;a pas été validé.</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>Impossible d&apos;inscrire la validation dans le journal d&apos;audit %1 ; le BAT n&apos;a pas été validé.</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>L&apos;ID de BAT « %1 » ne peut pas figurer dans un lien de validation : utilisez seulement des lettres, des chiffres, &apos;.&apos;, &apos;_&apos; et &apos;-&apos;, en commençant par une lettre ou un chiffre.</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>L&apos;e-mail du client « %1 » n&apos;est pas une adresse simple comme nom@example.com ; le lien de validation n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>L&apos;enregistrement de BAT %1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>L&apos;enregistrement de BAT %1 n&apos;est pas un JSON valide (%2 à l&apos;octet %3).</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>L&apos;enregistrement de BAT %1 ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>Le BAT %1 a été importé comme brouillon, bien que son fichier indique &quot;%2&quot;. Validez-le ici une fois que le client l&apos;a validé.</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>Le BAT a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>L&apos;enregistrement de BAT %1 a changé depuis la lecture de la liste. Actualisez la liste et vérifiez-le de nouveau.</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>Impossible d&apos;inscrire la modification dans le journal d&apos;audit %1 ; le BAT n&apos;a pas été déplacé.</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(récupéré de %1)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>Texte brut, pas GS1 : cette symbologie codera les données telles quelles, parenthèses comprises.</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>La ressource d&apos;objet réutilisable choisie ne contient aucun objet d&apos;étiquette : son contenu n&apos;est pas un flux d&apos;objets.</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>La commande %1 attend déjà dans la file « Entrée » (%2). La remplacer ?</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>Le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>Le fichier de correspondance SKU %1 pour %2 est inutilisable : %3.</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>Impossible de sortir la commande de %1 ; elle y est restée inchangée.</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>Impossible de démarrer une transaction sur la base de données SQLite de l&apos;inventaire : %1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>La base de données SQLite de l&apos;inventaire n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>Impossible de valider les modifications de la base de données SQLite de l&apos;inventaire : %1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>Le champ « %1 » est obligatoire.</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le champ « %1 » ne doit pas contenir &quot;/&quot; ni &quot;\&quot; et ne doit pas valoir &quot;.&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>Le champ « %1 » ne doit pas commencer par un point.</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>Un profil de support avec l&apos;ID %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>Un rouleau avec l&apos;ID %1 existe déjà, avec %2 mm restants. Le remplacer et ramener son stock aux longueurs saisies ?</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>Un rouleau avec l&apos;ID %1 existe déjà. Le remplacer et ramener son stock aux longueurs saisies ?</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>Le fichier du mouvement choisi n&apos;a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>Le mouvement choisi ne peut pas être appliqué : %1. Un mouvement de stock ne peut que consommer de la longueur de rouleau.</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>Le mouvement %1 a déjà été appliqué (%2) ; il n&apos;est pas appliqué une seconde fois.</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>Le fichier de stock du rouleau %1 est illisible : %2.</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>Le fichier de stock du rouleau %1 n&apos;indique aucune longueur restante (%2 est absent ou n&apos;est pas un nombre).</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>Le mouvement a été appliqué et le rouleau est à son seuil de réapprovisionnement ou en dessous, mais l&apos;alerte de réapprovisionnement n&apos;a pas pu être écrite :
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>Profils d&apos;utilisateurs importés. Il n&apos;y avait aucun fichier local à sauvegarder.</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>Traceur HPGL (*.plt *.hpgl);;G-code (*.gcode *.nc);;Tracé de découpe SVG (*.svg);;JSON de découpe (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>Supprimer la copie de récupération</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>Supprimer la copie de récupération « %1 » ? Le travail non enregistré qu&apos;elle contient ne pourra plus être récupéré.</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>virgule</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>Le BAT « %1 » est déjà validé : aucun lien de validation n&apos;est créé pour lui et son enregistrement reste tel quel.</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>Le fichier de commande %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>Illisible : le fichier %1.</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>La commande n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1 : le fichier %2 n&apos;a pas pu être lu (%3) ; il est repris sans ses valeurs.</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>Stock du rouleau</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>Mouvement de stock</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>%1 fichier(s) de rouleau illisible(s).</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>%1 autre(s) fichier(s) d&apos;enregistrement illisible(s).</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>Un rouleau avec l&apos;ID %1 existe déjà, mais son fichier est illisible (%2). Le remplacer par les longueurs saisies ?</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>Le fichier du BAT %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>Impossible de lire le fichier de profils %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>Le fichier de données %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>Le fichier de données %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>Le fichier de données %1 ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>Impossible de lire le fichier de données Excel %1.</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>Aucun paquet de production n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>Le fichier de données %1 ne donne aucun enregistrement dans la plage choisie.</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>Le fichier du BAT validé %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>Le fichier de données choisi %1 est introuvable.</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>Données de fusion illisibles</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>Les données de fusion du projet ne peuvent pas être lues. Rien ne sera imprimé à partir de celles-ci tant que la source n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>Fermer le projet ?</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>Fermer le projet « %1 » sans enregistrer ses modifications ?</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>L&apos;opérateur actif n&apos;a pas le droit de concevoir, les modifications ne peuvent donc pas être enregistrées.</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>Changer d&apos;opérateur...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>Passer le poste de travail à un autre opérateur activé</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 n° %3%4%5%6%7
Pos. %8, %9 | Taille %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>L&apos;extension %1 dans %2 n&apos;a pas pu être chargée : %3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>L&apos;opérateur actif n&apos;a pas le droit de concevoir, rien ne peut donc être inséré.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>L&apos;étiquette est trop petite pour ce bloc de mise en page : il faut une étiquette d&apos;au moins %1 x %2 mm.</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>L&apos;objet réutilisable ferait %1 Mio ; la bibliothèque lit les objets réutilisables jusqu&apos;à %2 Mio. Choisissez moins d&apos;objets ou des objets plus petits (ce sont les grandes images qui prennent le plus de place).</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>Le fichier de commande %1 a changé depuis la lecture de la liste. Actualisez la liste et vérifiez-le de nouveau.</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>Le SKU %1 a déjà une correspondance (%2). La remplacer ?</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>Changer d&apos;opérateur</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>Il n&apos;y a aucun utilisateur activé vers qui changer, toutes les commandes sont donc ouvertes. Les utilisateurs se créent dans Utilisateurs et rôles.</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>Opérateur actif :</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>L&apos;utilisateur « %1 » n&apos;est plus un utilisateur activé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>Opérateur actif : %1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>L&apos;utilisateur « %1 » est l&apos;opérateur actif et ne peut pas être désactivé. Faites d&apos;abord d&apos;un autre utilisateur l&apos;opérateur actif. La modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>Échec de l&apos;extension de profils d&apos;imprimante : %1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>Échec de l&apos;extension de calibrage d&apos;imprimante : %1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>Impossible de lire le fichier de données Excel %1 : %2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>L&apos;image de l&apos;étiquette ne peut pas être incluse dans le paquet de production ; le paquet ne pourrait donc pas reproduire le tirage :
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>La fiche a été relue ; vérifiez-la et enregistrez-la de nouveau.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>La fiche compte %1 enregistrements dans le fichier de données %2, mais celui-ci en contient maintenant %3.</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>La fiche a été relue ; vérifiez-la et remettez-la en file.</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>La fiche compte %1 enregistrements (enregistrements %2 à %3), mais le fichier de données %4 en donne maintenant %5 dans cette plage.</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>La ressource du BAT %1 n&apos;est pas un fichier situé dans %2 ; elle n&apos;a pas été ouverte.</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>Un BAT avec l&apos;ID %1 se trouve déjà dans la file « %2 » (%3). Choisissez un autre ID de BAT.</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>Le BAT %1 est déjà un brouillon (%2). Le remplacer ?</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>La ressource du BAT %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>Impossible de copier la ressource du BAT %1 dans %2 (%3) ; le BAT n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>Impossible de copier la ressource du BAT %1 dans %2 : aucun nom de fichier libre ; le BAT n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>Sa ressource « %1 » n&apos;est pas un fichier situé dans %2. Copiez-y la ressource et indiquez-la dans l&apos;enregistrement, puis importez de nouveau le BAT.</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>Le champ d&apos;image « %1 » de l&apos;étiquette désigne des fichiers image à côté du projet, qui ne peuvent pas entrer dans le paquet de production : le paquet ne pourrait pas reproduire le tirage.</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>Copies de récupération</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ouvrir la sélection</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>L&apos;instantané a été enregistré dans l&apos;historique, mais sans copie restaurable du document : %1 n&apos;a pas pu être copié dans %2.</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>La copie archivée %1 diffère de ce qui a été archivé : son contenu a changé depuis la prise de l&apos;instantané (son SHA-256 ne correspond plus). Ce n&apos;est peut-être pas le projet tel qu&apos;il était alors.

La restaurer quand même ?</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 n&apos;est pas un JSON valide : %2 à la ligne %3, colonne %4. Corrigez-le, ou laissez la zone vide pour n&apos;indiquer aucune valeur.</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 doit être un objet JSON de noms et de valeurs, par exemple {&quot;batch&quot;: &quot;A001&quot;}.</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>Le mouvement %1 avait déjà été déduit de son rouleau ; il est maintenant archivé et ne sera pas déduit de nouveau.</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>Aucun autre opérateur ne peut prendre le relais de « %1 » : seuls l&apos;opérateur qui vous a passé le relais et les utilisateurs qui n&apos;ont pas plus de droits que vous sont proposés. Seule une personne qui a le droit &quot;manage-users&quot; peut choisir un autre opérateur.</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>L&apos;opérateur n&apos;a pas été changé : le changement n&apos;a pas pu être inscrit dans le journal d&apos;audit %1.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>Impossible de créer un dossier d&apos;export temporaire dans %1.</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>Impossible de créer le dossier d&apos;export %1.</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>Impossible d&apos;écrire les fichiers exportés : %1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>Données JSON : le membre &quot;records&quot; doit être un tableau d&apos;objets.</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>Données JSON : l&apos;enregistrement %1 n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>Étiquettes estimées : %1 / 5000. Au-dessus de l&apos;objectif de petite série ; une confirmation sera demandée avant la mise en file.</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>La configuration des dossiers surveillés %1 indique le dossier d&apos;entrée %2, qu&apos;aucun serveur d&apos;étiquettes ne surveille : le serveur d&apos;étiquettes ne prend les travaux que dans %3. Ouvrez le Gestionnaire de dossiers surveillés et enregistrez de nouveau la configuration.</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>Le serveur d&apos;étiquettes classe la fiche avec l&apos;enregistrement du tirage et n&apos;en imprime rien ; « Mettre le rendu en file » met en file les étiquettes à imprimer.</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>Le serveur d&apos;étiquettes ne transmet pas les travaux de l&apos;aiguillage « %1 » : il imprime avec le pilote d&apos;imprimante officiel ou remet le travail au RIP. Choisissez l&apos;un de ces aiguillages, exportez les étiquettes pour une remise PDF ou TIFF, ou utilisez « Mettre la fiche en file » pour mettre la fiche seule en file.</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>Ce travail est estimé à %1 étiquettes, au-dessus de l&apos;objectif de petite série de 5000 étiquettes. Le mettre en file quand même ?</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>Le serveur d&apos;étiquettes refuserait le travail de rendu : %1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>pas un profil de sortie CMJN : %1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>Le fichier choisi n&apos;est pas un instantané de version de projet TALV.</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>%1 n&apos;a pas pu être écrit, ou le fichier entrant n&apos;a pas pu être supprimé. Appliquez de nouveau le mouvement dès que ce sera possible : il sera alors archivé, sans être déduit une seconde fois.</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>L&apos;étiquette est trop petite pour ce bloc de mise en page : il faut une étiquette d&apos;au moins %1 x %2 mm, pour que son code-barres s&apos;imprime avec des barres d&apos;au moins %3 mm, qu&apos;une imprimante à 203 ppp imprime sur 2 points ; ici, elles mesureraient %4 mm.</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>Manuel d&apos;utilisation — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>Aucun aperçu d&apos;enregistrement disponible.</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>Chargez une source de fusion pour prévisualiser un enregistrement.</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>Chargez une source de fusion pour examiner les champs.</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>Filtrer les champs ou les valeurs actuelles</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>Copier ${Field}</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>Copier le champ de fusion choisi comme espace réservé de variable.</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>Copier les champs visibles</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>Copier tous les champs de fusion visibles comme espaces réservés de variable, un par ligne.</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>Copier en JSON</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>Copier la correspondance champ/valeur de l&apos;enregistrement courant en JSON.</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>Copier en TSV</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>Copier l&apos;enregistrement courant en lignes d&apos;en-tête et de valeurs séparées par des tabulations, pour les vérifications dans un tableur.</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>Affecter à la sélection</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>Remplacer le contenu de l&apos;objet texte ou code-barres sélectionné par le champ de fusion choisi.</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>Aucun enregistrement chargé.</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>Enregistrement %1 sur %2 | %3 | %4 : %5 | %6 champs</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>Clé primaire</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>%1 champ(s), %2 enregistrement(s). Choisissez un champ pour copier son espace réservé de variable.</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>Aucun champ chargé.</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>%1 champ(s) affiché(s) sur %2 pour %3 enregistrement(s).</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>Affecter le champ de fusion</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>Choisir le fichier de fusion</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Requête :</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>Lire les enregistrements</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponible)</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>Connexion : un nom de source de données ou une chaîne de connexion</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>Aucun enregistrement chargé : %1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>Format de fusion : %1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>Source de fusion</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>Propriétés de l&apos;objet rectangle</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>trait/remplissage</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>position/taille</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>Propriétés de l&apos;objet ellipse</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>Propriétés de l&apos;objet image</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>Propriétés de l&apos;objet ligne</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>Propriétés de l&apos;objet texte</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>Propriétés de l&apos;objet code-barres</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Pas de trait</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Pas de remplissage</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>Insérer un champ de substitution</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>Utiliser un champ de substitution</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;Aucun objet sélectionné&lt;/b&gt;&lt;br/&gt;Sélectionnez un objet pour modifier ses propriétés.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMJN désactivé</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>blanc en ton direct</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>masque</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>sous-impression</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>exclusion</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 n° %2&lt;/b&gt;&lt;br/&gt;Visibilité : %3&lt;br/&gt;État : %4&lt;br/&gt;X %5, Y %6 | L %7 x %8 %9&lt;br/&gt;Blanc : %10, densité %11 %, grossi %12, maigri %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>modifiable</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>Cet objet est masqué. Affichez-le depuis le menu Objets ou la liste des objets pour modifier ses propriétés.</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>Cet objet est verrouillé. Déverrouillez-le depuis le menu Objets ou la liste des objets pour modifier ses propriétés.</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>Fichiers image (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Bitmap Windows (*.bmp)</translation>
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
        <translation>Définir l&apos;image</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ Données non valides pour ce type de code-barres</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ Non valide : %1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ Valide avec avertissement : %1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ Valide - texte en clair : %1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>Valeur lisible par machine : %1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ Valide</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>Encre blanche</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>Imprimer en CMJN</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>Garder cet objet dans la séparation CMJN</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>Imprimer en blanc</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>Imprimer cet objet dans la séparation du blanc</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>Utiliser l&apos;objet comme masque blanc</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>Utiliser la forme de l&apos;objet comme masque blanc explicite</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>Générer une sous-impression</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>Générer une sous-impression blanche sous cet objet</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>Exclure de la sous-impression</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>Retirer la forme de cet objet de la sous-impression générée</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>Densité du blanc :</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Grossi :</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Maigri :</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>Ces réglages sont exportés dans le paquet RIP TALV. L&apos;impression directe via le pilote OKI officiel peut ignorer les réglages de blanc propres aux objets.</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>Densité de l&apos;encre blanche pour l&apos;export RIP</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>Étendre le blanc généré autour de cet objet</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>Réduire le blanc généré autour de cet objet</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>Activez la sortie blanche, le masque blanc ou la sous-impression pour modifier la densité du blanc</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>Activez la sortie blanche, le masque blanc ou la sous-impression pour modifier le grossi</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>Activez la sortie blanche, le masque blanc ou la sous-impression pour modifier le maigri</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>Cet objet découpe seulement la sous-impression générée ; il n&apos;ajoute pas d&apos;encre blanche.</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>Cet objet n&apos;ajoute pas d&apos;encre blanche.</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>Cet objet contribue à la séparation du blanc via %1 : densité %2 %, grossi %3 %4, maigri %5 %6.</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> L&apos;exclusion de la sous-impression est aussi active.</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> La sortie CMJN est désactivée.</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>Choisir un fichier image — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>L&apos;opérateur actif n&apos;a pas le droit de concevoir : les propriétés sont affichées, mais ne peuvent pas être modifiées.</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ Texte brut, pas du GS1 : cette symbologie code les données telles quelles, parenthèses comprises.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>Détectée</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>Dépendance manquante</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>Binaire manquant</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>Gestionnaire d&apos;extensions</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>Installer une extension…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>Installer une extension depuis un dossier local</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>Ouvrir le dossier des extensions</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>Ouvrir le dossier des extensions de l&apos;utilisateur dans le Finder</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>Dépendances</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>Analyse de %1</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>Aucune extension trouvée dans %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Actions ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>Requise par : %1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>Modifier le manifeste (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>Supprimer l&apos;extension…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>Seules les extensions installées par l&apos;utilisateur peuvent être supprimées</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>Extension désactivée dans %1</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>Extension activée dans %1</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>Impossible de désactiver « %1 » : requise par %2</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>Supprimer l&apos;extension</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>Voulez-vous vraiment supprimer définitivement « %1 » ?

Dossier : %2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>Extension « %1 » supprimée de %2</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>Impossible de supprimer le dossier de l&apos;extension : %1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>Choisir le dossier de l&apos;extension</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Installer une extension</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>Le dossier choisi ne contient pas de manifeste plugin.json.</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>Une extension nommée « %1 » existe déjà dans le dossier des extensions de l&apos;utilisateur.

L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>Extension installée depuis %1 → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>Impossible de copier l&apos;extension de %1 vers %2</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>Impossible de copier le dossier de l&apos;extension.
Vérifiez les droits d&apos;écriture sur :
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>Le concepteur a été démarré sans les extensions de l&apos;utilisateur : les extensions de %1 sont listées, mais pas chargées.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>Validation des codes-barres</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>Automatisation CLI</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>Export des épreuves des plaques CMJN</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>Export CPCL</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>Source de données CSV</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>Automatisation par surveillance CSV</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>Système d&apos;impression CUPS</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>Validation des BAT dans le cloud</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>Audit couleur/RIP</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>Export des contours de découpe</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>Connecteurs e-commerce</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>Export EPL</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Système d&apos;impression par pilote Epson ColorWorks</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Profils d&apos;imprimante Epson ColorWorks</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Source de données Excel</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>Passerelle RIP externe</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>Extension HelloWorld</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>Automatisation par dossier surveillé</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>Audit de couverture d&apos;encre</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>Source de données JSON</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>Source de données ODBC / SQL</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>Outil de calibrage OKI</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>Profils d&apos;imprimante OKI</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>Import PDF</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>Vérification prépresse</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>Inventaire de production</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Audit des files de production</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>Automatisation par API REST</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>Source de données REST</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>Export en paquet RIP</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>Export SATO SBPL</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>Source de données SQLite</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>Import SVG</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>Export des épreuves de séparation</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>Export TIFF</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>Export TSPL</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>Bibliothèque de modèles &amp; ressources</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Automatisation par webhook</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>Export de l&apos;épreuve de la plaque de blanc</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>Source de données XML</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>Export ZPL</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Code-barres Zint</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>Adaptateur du système d&apos;impression macOS</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>Aiguillage de production : pilote d&apos;imprimante officiel. Utilisez l&apos;export RIP TALV pour maîtriser le CMJN+B, le blanc en ton direct, la sous-impression, le grossi/maigri et la densité de blanc par objet.</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>Aiguillage de production : sortie en fichier PDF. Utilisez l&apos;export RIP TALV pour une production OKI CMJN+B maîtrisée.</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>(Aucun document d&apos;étiquette n&apos;est ouvert.)</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>(Imprimera au total 1 étiquette sur 1 page.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>(Imprimera au total %1 étiquettes sur 1 page.)</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>(Imprimera au total %1 étiquettes sur %2 pages.)</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>Le document d&apos;étiquette n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>Repli sur le pilote OKI officiel</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>Cet aiguillage d&apos;impression directe utilise le pilote OKI officiel. Les réglages de blanc propres aux objets, comme le blanc en ton direct, la sous-impression générée, le grossi/maigri et la densité de blanc par objet, ne sont pas pilotés par le RIP TALV dans ce mode.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>Rien n&apos;a été imprimé : les étiquettes ne peuvent pas être imprimées telles qu&apos;elles sont conçues.</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>Rien à imprimer : le tirage ne contient aucune étiquette.</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>1 étiquette envoyée à %1.</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>%1 étiquettes envoyées sur 1 page à %2.</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>%1 étiquettes envoyées sur %2 pages à %3.</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>Impossible d&apos;écrire %1 : aucun fichier temporaire ne peut être créé à côté (%2).</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>Calibrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>Modèle d&apos;imprimante :</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>Mire de calibrage :</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>Échelle X :</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>Échelle Y :</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>Grossi/maigri du blanc :</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>Exporter la mire en PDF...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>Importer un profil...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>Charger un profil local...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exporter le profil...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>Enregistrer le profil local</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>L&apos;extension de calibrage n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>Décalage de correction X : %1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>Décalage de correction Y : %1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>Échelle de correction X : %1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>Échelle de correction Y : %1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>Grossi/maigri du blanc : %1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>Options du profil :</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>Exporter la mire de calibrage</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>Aucune mire de calibrage n&apos;est choisie.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>Impossible d&apos;écrire le PDF de la mire de calibrage.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>Profil de support : %1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>Mesurez le décalage X/Y à partir des lignes centrales imprimées.</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>Dégradé de densité du blanc - contouré pour être visible à l&apos;écran/en PDF.</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>Impossible d&apos;écrire le profil de calibrage.</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>Impossible de lire le profil de calibrage.</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>Format de profil de calibrage non pris en charge.</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>Le modèle d&apos;imprimante du profil de calibrage n&apos;est pas pris en charge par l&apos;extension actuelle.</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>La mire du profil de calibrage n&apos;est pas prise en charge par le modèle d&apos;imprimante choisi.</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>Importer un profil de calibrage</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>Profils de calibrage (*.json);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>Charger un profil de calibrage local</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>Impossible de trouver le dossier des données de l&apos;application.</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>Aucun profil de calibrage local n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>Profil de calibrage :</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>Exporter le profil de calibrage</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>Enregistrer le profil de calibrage</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>Impossible de créer le dossier des profils de calibrage.</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>Profil de calibrage enregistré :
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>Profil de support :</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>Échec de l&apos;extension de calibrage : %1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>Le profil de calibrage est destiné au support « %1 », que le modèle d&apos;imprimante choisi ne répertorie pas.</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>Échec de l&apos;audit des files de production.</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>Audit des files de production</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>Fichier le plus récent</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>Rechercher des travaux, fichiers, chemins...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>Travail du système d&apos;impression</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>Spouleur</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>Âge (s)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>Pas avant</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>Choisissez un travail pour examiner son contenu JSON.</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>Copier le chemin du travail</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>Ouvrir le dossier du travail</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>Rechercher dans les journaux, travaux, chemins...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>Travail choisi seulement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>Chemin / cible</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>Actualiser l&apos;état des imprimantes</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>Copier l&apos;état des imprimantes</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>Travaux des opérateurs</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>Détails du travail choisi</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>Travaux bloqués en traitement</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>Journaux de production récents</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>État du spouleur d&apos;impression</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>Espace de travail : %1
En file : %2 | En attente planifiée : %3 | En traitement : %4 | Erreurs : %5 | Bloqués en traitement : %6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>Toutes les files</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>Ouvert dans le spouleur</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>Non ouvert / terminé</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>Impossible de lire le travail choisi :
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>Choisissez d&apos;abord un travail.</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>Travaux ouverts</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>La priorité ne s&apos;applique qu&apos;aux travaux entrants.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>La suspension ne s&apos;applique qu&apos;aux travaux entrants.</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>Suspendre le travail</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>La reprise ne s&apos;applique qu&apos;aux travaux suspendus.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>Annuler le travail</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Réimprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>La suppression ne s&apos;applique qu&apos;aux travaux entrants ou suspendus.</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Supprimer le travail</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>(aucune sortie)</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>L&apos;extension d&apos;audit des files de production n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>Le contenu du spouleur d&apos;impression %1 n&apos;est pas dans le dossier de son fichier d&apos;accompagnement.</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>Impossible de lire le fichier du travail choisi.</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>Le travail choisi n&apos;est pas un objet JSON valide.</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>Impossible de lire le fichier d&apos;accompagnement du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>Impossible de déplacer le contenu du spouleur d&apos;impression vers %1.</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;accompagnement du spouleur d&apos;impression dans %1.</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>Impossible de supprimer le fichier d&apos;accompagnement d&apos;origine du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>Impossible de donner la priorité au travail choisi.</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>Le fichier du travail choisi n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>Impossible de copier le contenu du spouleur d&apos;impression.</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>Impossible de créer le travail en double.</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>Impossible de copier le contenu du spouleur d&apos;impression vers %1.</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>Impossible de copier le travail vers %1.</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>Impossible de déplacer le travail vers %1.</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>Impossible de mettre à jour le fichier du travail choisi.</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>impossible de démarrer %1 : %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non démarré</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>Tué par le signal %1</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>Le travail du spouleur d&apos;impression %1 a peut-être déjà été imprimé (%2).
Réessayer risque de l&apos;imprimer une seconde fois.

Réessayer quand même ?</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>Illisible : le fichier du travail %1.</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>Échec de l&apos;extension : %1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>Le travail %1 a peut-être déjà été imprimé (%2).
Réessayer risque de l&apos;imprimer une seconde fois ; Réimprimer l&apos;imprime de nouveau volontairement.

Réessayer quand même ?</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>Le fichier du travail %1 est un lien vers un fichier situé hors de son dossier.</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>une heure inconnue</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>son rendu a commencé à %1</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>il est classé comme terminé</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>le serveur d&apos;étiquettes est en train de le traiter</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 n&apos;a pas répondu dans les %2 ms</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 a été tué par le signal %2</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 s&apos;est terminé avec le code %2</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>Impossible d&apos;interroger le spouleur : %1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>Le travail %1 ne peut plus être annulé : il a peut-être déjà été imprimé.
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>Le travail %1 est déjà en erreur ou supprimé : il ne reste rien à annuler.</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>Le travail %1 est classé comme terminé.</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>Des parties du travail %1 ont peut-être déjà été imprimées.</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>L&apos;annulation place ces fichiers en erreur, et aucun d&apos;eux ne s&apos;imprime :
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>Ces fichiers ont peut-être déjà été imprimés et restent tels quels :
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>Annuler le travail ?</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>Le serveur d&apos;étiquettes est en train d&apos;envoyer un travail à l&apos;imprimante ; réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>Rotation du produit</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>Changer de produit</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Longueur de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>Comment signaler un bogue</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>Pour envoyer un rapport de bogue, cliquez sur le bouton ci-dessous. Une page web de suivi des problèmes GitHub de Quillmark Vidavav s&apos;ouvrira dans le navigateur.</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>Avant d&apos;envoyer un rapport, parcourez les problèmes existants à la recherche de bogues semblables ou liés.  Si le problème a déjà été signalé, pensez plutôt à compléter son rapport.  Sinon, créez un nouveau rapport. Collez les informations suivantes dans la description du problème.</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>Veillez à inclure une description détaillée du problème et de la façon de le reproduire.  Joignez des captures d&apos;écran et/ou des fichiers de projet d&apos;étiquette d&apos;exemple qui illustrent le problème.</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vue en grille</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>Aperçu des séparations</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>Aucun document d&apos;étiquette n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>Masque d&apos;encre blanche généré</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Ton direct</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>Teinte %1 %</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>Ce document n&apos;utilise actuellement aucune séparation d&apos;encre blanche ou de ton direct/Pantone.</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>Aucune séparation choisie</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px à %5 ppp</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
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
        <translation>Concepteur de modèles de produit</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>Imprimer une feuille de test</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>Enregistrer le modèle de produit</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>Cliquez sur « Terminer » pour enregistrer votre modèle de produit personnalisé !</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>Le modèle de produit utilisateur (%1 %2) n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>La marque et la référence ne doivent pas contenir &quot;/&quot;, &quot;\&quot; ou &quot;..&quot;.</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 occupe déjà cet emplacement et n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>Le modèle de produit utilisateur (%1 %2) existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>Le nom « %1 » est déjà pris par le modèle de produit utilisateur de marque « %2 » et de référence « %3 ». Choisissez une autre marque ou une autre référence.</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>Le fichier %1 existe déjà à cet emplacement et ne contient aucun modèle enregistré de cette marque et de cette référence ; déplacez-le d&apos;abord ailleurs.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajustez les paramètres de taille d&apos;un seul élément du produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>Dimensions de la bande continue</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>Saisissez la largeur de la bande, la plage de hauteurs et les marges.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajustez les paramètres de taille d&apos;un seul élément du produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>Bienvenue dans le concepteur de modèles de produit de Quillmark Vidavav.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>Nombre de dispositions</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>Choisissez le nombre de dispositions nécessaires.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>Nom et description</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>Saisissez les informations d&apos;identification suivantes sur le produit.</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>La marque et la référence correspondent à un modèle de produit intégré existant !</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>Saisissez les paramètres de votre disposition unique.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>Choisissez le format de page du produit.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rouleau</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>Style de produit non pris en charge</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>Les modèles de produit à base de tracés ne sont pas pris en charge pour l&apos;instant par le concepteur de modèles de produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajustez les paramètres de taille d&apos;un seul élément du produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>Taille du produit</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>Ajustez les paramètres de taille d&apos;un seul élément du produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>Forme du produit</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>Choisissez la forme de base du produit.</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>Saisissez les paramètres de vos deux dispositions.</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>Modifier la variable</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>Supprimer la variable</translation>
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
        <translation>Code 39 étendu</translation>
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
        <translation>POSTNET (tous)</translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5 (ZIP seul)</translation>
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
        <translation>CEPNet (poste brésilienne)</translation>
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
        <translation>Code 2 parmi 5 standard</translation>
    </message>
    <message>
        <source>Code 2 of 5 IATA</source>
        <translation>Code 2 parmi 5 IATA</translation>
    </message>
    <message>
        <source>Code 2 of 5 Industrial</source>
        <translation>Code 2 parmi 5 industriel</translation>
    </message>
    <message>
        <source>Code 2 of 5 Data Logic</source>
        <translation>Code 2 parmi 5 Data Logic</translation>
    </message>
    <message>
        <source>Code 32 (Italian Pharmacode)</source>
        <translation>Code 32 (code pharmaceutique italien)</translation>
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
        <translation>Code 128 (sans mode C)</translation>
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
        <translation>Code KIX de la poste néerlandaise</translation>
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
        <translation>GS1 DataBar omnidirectionnel</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar empilé</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omni.</source>
        <translation>GS1 DataBar empilé omni.</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar étendu empilé</translation>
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
        <translation>2 parmi 5 entrelacé</translation>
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
        <translation>Code postal japonais</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>Code postal coréen</translation>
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
        <translation>PDF417 compact</translation>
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
        <translation>Pharmacode 2 pistes</translation>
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
        <translation>rMQR (Micro QR rectangulaire)</translation>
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
        <translation>Telepen numérique</translation>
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
        <translation>VIN (numéro d&apos;identification du véhicule)</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>Aucune extension de source de données n&apos;est chargée pour « %1 ».</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>L&apos;extension de source de données « %1 » n&apos;a pas pu lire « %2 ».</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>Aucun fichier de source de fusion n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir la source de fusion « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la source de fusion « %1 » : %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>L&apos;extension de source de données « %1 » a échoué en lisant « %2 » : %3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>Le type de source de fusion « %1 » n&apos;est pas disponible ici (son extension n&apos;est pas installée ou ne s&apos;est pas chargée) ; aucun enregistrement ne peut être lu.</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>Le type de source de fusion « %1 » n&apos;est pas disponible ici (son extension n&apos;est pas installée ou ne s&apos;est pas chargée) ; la source de fusion « %2 » ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>L&apos;extension de source de données « %1 » n&apos;a pas pu lire « %2 » : %3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>Impossible de lire la source de fusion « %1 » : le champ entre guillemets qui commence à la ligne %2 n&apos;est jamais fermé.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>Le profil ICC de destination %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS n&apos;a pas pu l&apos;ouvrir comme profil ICC.</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>ce n&apos;est pas un profil de sortie CMJN (sa classe est « %1 », son espace colorimétrique « %2 »).</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>La police « %1 » n&apos;est pas installée : le texte est dessiné avec « %2 ».</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>Style de code-barres inconnu « %1 »</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>Aucune donnée de code-barres</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>Données de code-barres « %1 » non valides pour le style %2 : %3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>Données de code-barres « %1 » non valides pour le style %2</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>Style de code-barres inconnu</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>Données de code-barres non valides</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>Le fichier image « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>Le fichier image « %1 » n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>Le fichier image « %1 » ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>Le fichier image « %1 » mesure %2 x %3 pixels, plus que les %4 Mio autorisés pour une image</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>Le fichier image « %1 » ne peut pas être lu comme une image</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>L&apos;image incorporée « %1 » mesure %2 x %3 pixels, plus que les %4 Mio autorisés pour une image</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>L&apos;image incorporée « %1 » ne peut pas être lue comme une image</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>Le fichier image « %1 » du champ « %2 » est en dehors du dossier du projet « %3 »</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>Le fichier image « %1 » du champ « %2 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>Le fichier image « %1 » du champ « %2 » n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>Le fichier image « %1 » du champ « %2 » ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>Le fichier image « %1 » du champ « %2 » mesure %3 x %4 pixels, plus que les %5 Mio autorisés pour une image</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>Le fichier image « %1 » du champ « %2 » ne peut pas être lu comme une image</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>Le fichier image « %1 » dépasse les %2 Mio permis pour une image SVG</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>Le fichier image « %1 » du champ « %2 » dépasse les %3 Mio permis pour une image SVG</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>L&apos;image SVG « %1 »</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 contient des URI data: SVG imbriquées sur plus de %2 niveaux ; aplatissez le dessin</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 contient une URI data: SVG compressée qui est endommagée ou dépasse %2 Mio une fois décompressée</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 fait référence à « %2 », hors du dessin, dans &lt;%3&gt; d&apos;un SVG placé dans une URI data: ; incorporez dans le dessin ce qu&apos;il désigne</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 fait référence à « %2 », hors du dessin, dans &lt;%3&gt; ; incorporez dans le dessin ce qu&apos;il désigne</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>Le fichier image « %1 » du champ « %2 »</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>Page %1, étiquette %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>objet</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>Objet %1 (%2 #%3), page %4, étiquette %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>Enregistrement %1, objet %2 (%3 #%4), page %5, étiquette %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>box</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>ellipse</translation>
    </message>
    <message>
        <source>line</source>
        <translation>trait</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>Il n&apos;y a aucun document d&apos;étiquette à imprimer.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>Le modèle « %1 » n&apos;a pas de format de page.</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 n&apos;accepte pas le format de page %2 x %3 pt.</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 n&apos;accepte pas des marges de page nulles.</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>Impossible de commencer l&apos;impression sur %1.</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>Impossible de commencer la page %1/%2 sur %3.</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>L&apos;impression sur %1 a échoué à la page %2/%3.</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>L&apos;impression sur %1 ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>Position ou taille au-delà de tout format de papier (%1 mm depuis le coin de l&apos;étiquette)</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>Impossible d&apos;écrire une partie de %1 dans %2 : %3.</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>La copie du document pour une partie de %1 ne se met pas en page comme le document.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>Impossible de relire une partie de %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>Impossible d&apos;assembler les parties de %1 : %2.</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>La valeur « %1 » du champ « %2 » n&apos;est pas un nombre que le format %3 peut imprimer ; corrigez les données ou le format.</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>Le manifeste d&apos;extension « %1 » n&apos;est pas un objet JSON.</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>Il manque des champs obligatoires dans le manifeste d&apos;extension « %1 ».</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>L&apos;extension ne prend pas en charge la plateforme « %1 ».</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>Version d&apos;API d&apos;extension « %1 » non prise en charge.</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>L&apos;extension est désactivée.</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>Le binaire de l&apos;extension est manquant pour la plateforme « %1 ».</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>Le binaire d&apos;extension « %1 » pour la plateforme « %2 » n&apos;est pas un fichier du dossier de l&apos;extension.</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>Dépendance d&apos;extension « %1 » manquante.</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>La dépendance d&apos;extension « %1 » demande la version %2 ou une version plus récente.</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>Le chemin de l&apos;extension est obligatoire.</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>Impossible de désactiver l&apos;extension dans « %1 ».</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>Impossible d&apos;activer l&apos;extension dans « %1 ».</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>La bibliothèque d&apos;extension « %1 » ne contient aucune métadonnée d&apos;extension.</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>La bibliothèque d&apos;extension « %1 » déclare l&apos;identifiant d&apos;interface « %2 », et non « %3 ».</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La bibliothèque d&apos;extension « %1 » déclare l&apos;identifiant « %2 », mais son manifeste déclare « %3 ».</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>La bibliothèque d&apos;extension « %1 » déclare la version d&apos;API « %2 », mais son manifeste déclare « %3 ».</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>La dépendance d&apos;extension « %1 » n&apos;est pas chargée.</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>La bibliothèque chargée n&apos;implémente pas TALV IPlugin.</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>Échec de l&apos;initialisation de l&apos;extension.</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>Les dépendances de l&apos;extension ne sont pas chargées : %1.</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>Le chargement de la bibliothèque d&apos;extension a levé une exception : %1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>Échec de l&apos;initialisation de l&apos;extension : %1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>L&apos;extension « %1 » n&apos;a pas pu s&apos;arrêter : %2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>Impossible d&apos;ouvrir le manifeste d&apos;extension « %1 » (%2).</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>état d&apos;envoi &apos;%1&apos;</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp l&apos;a accepté comme requête &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>un envoi précédent l&apos;a peut-être imprimé</translation>
    </message>
</context>
</TS>
