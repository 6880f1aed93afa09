<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DrawingPanel</name>
    <message>
        <source>&quot;%1&quot; is locked: it needs a password</source>
        <translation>« %1 » est verrouillé : il faut un mot de passe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not open with this password</source>
        <translation>« %1 » ne s&apos;ouvre pas avec ce mot de passe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged PDF that cannot be read</source>
        <translation>« %1 » est un PDF endommagé qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged PDF whose pages cannot be read</source>
        <translation>« %1 » est un PDF endommagé dont les pages ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read</source>
        <translation>« %1 » ne peut pas être lu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened (%2)</source>
        <translation>« %1 » ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a page without a readable size</source>
        <translation>« %1 » a une page sans taille lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a page larger than 200 inches a side</source>
        <translation>« %1 » a une page de plus de 200 pouces de côté</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a PDF without pages</source>
        <translation>« %1 » est un PDF sans pages</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a PDF nor a picture (PNG, JPEG, TIFF)</source>
        <translation>« %1 » n&apos;est ni un PDF ni une image (PNG, JPEG, TIFF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture without a size</source>
        <translation>« %1 » est une image sans taille</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a picture (%2 x %3 pixels; at most %4 million)</source>
        <translation>« %1 » est une image trop grande (%2 x %3 pixels ; au plus %4 millions)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged picture</source>
        <translation>« %1 » est une image endommagée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; states an impossible resolution (%2 dots per inch; %3 to %4 are taken)</source>
        <translation>« %1 » indique une résolution impossible (%2 points par pouce ; de %3 à %4 sont acceptés)</translation>
    </message>
    <message>
        <source>the dimension is not a length (cannot read &quot;%1&quot;)</source>
        <translation>la cote n&apos;est pas une longueur (« %1 » illisible)</translation>
    </message>
    <message>
        <source>the dimension is not a length</source>
        <translation>la cote n&apos;est pas une longueur</translation>
    </message>
    <message>
        <source>the dimension must be at least 0.001 mm</source>
        <translation>la cote doit valoir au moins 0.001 mm</translation>
    </message>
    <message>
        <source>the two points must be at least 0.001 mm apart on the page</source>
        <translation>les deux points doivent être à au moins 0.001 mm l&apos;un de l&apos;autre sur la page</translation>
    </message>
    <message>
        <source>a scale of 1:%1 is no drawing&apos;s scale</source>
        <translation>1:%1 n&apos;est l&apos;échelle d&apos;aucun dessin</translation>
    </message>
    <message>
        <source>a scale is written 1:100, 1/4&quot;=1&apos; or 1&quot;=20&apos;</source>
        <translation>une échelle s&apos;écrit 1:100, 1/4&quot;=1&apos; ou 1&quot;=20&apos;</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a scale (1:100, 1/4&quot;=1&apos;, 1&quot;=20&apos;)</source>
        <translation>« %1 » ne se lit pas comme une échelle (1:100, 1/4&quot;=1&apos;, 1&quot;=20&apos;)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is not a regular file</source>
        <translation>impossible d&apos;écrire « %1 » : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>the copy cannot be written over the drawing itself (&quot;%1&quot;): choose another name</source>
        <translation>la copie ne peut pas remplacer le dessin lui-même (« %1 ») : choisissez un autre nom</translation>
    </message>
    <message>
        <source>page %1 is not in &quot;%2&quot;</source>
        <translation>la page %1 n&apos;est pas dans « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is locked: it needs its password</source>
        <translation>« %1 » est verrouillé : il faut son mot de passe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a PDF</source>
        <translation>« %1 » ne se lit pas comme un PDF</translation>
    </message>
</context>
<context>
    <name>ManualPictures</name>
    <message>
        <source>Ground floor plan</source>
        <translation>Plan du rez-de-chaussée</translation>
    </message>
    <message>
        <source>The name is optional; it is printed on the ruler</source>
        <translation>Facultatif ; imprimé sur la règle</translation>
    </message>
    <message>
        <source>Only for imperial measurements (with &apos; or &quot;): feet and inches or decimal feet</source>
        <translation>Seulement pour les mesures impériales (&apos; ou &quot;) : pieds et pouces ou pieds décimaux</translation>
    </message>
    <message>
        <source>Drag: click the mouse and drag while holding it down</source>
        <translation>Déplacer : cliquez et faites glisser en maintenant le bouton</translation>
    </message>
    <message>
        <source>Zoom in (+) and zoom out (-): click the magnifying glass, then click in the drawing to zoom at that point</source>
        <translation>Zoom avant (+) et arrière (-) : cliquez sur la loupe, puis dans le dessin pour zoomer à cet endroit</translation>
    </message>
    <message>
        <source>Restore the crosshair</source>
        <translation>Rétablir le réticule</translation>
    </message>
    <message>
        <source>Zoom to the extents of the drawing</source>
        <translation>Zoomer sur l&apos;étendue du dessin</translation>
    </message>
    <message>
        <source>Zoom to view the entire page</source>
        <translation>Afficher la page entière</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tallimark</source>
        <translation>Tallimark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contact :</translation>
    </message>
    <message>
        <source>Web Sites:</source>
        <translation>Sites web :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tallimark Error</source>
        <translation>Erreur Tallimark</translation>
    </message>
    <message>
        <source>Tallimark could not open web browser</source>
        <translation>Tallimark n&apos;a pas pu ouvrir le navigateur web</translation>
    </message>
    <message>
        <source>Tallimark could not open email program</source>
        <translation>Tallimark n&apos;a pas pu ouvrir la messagerie</translation>
    </message>
</context>
<context>
    <name>TfrmCalibratePrinter</name>
    <message>
        <source>Calibrate Printer</source>
        <translation>Étalonner l&apos;imprimante</translation>
    </message>
    <message>
        <source>1. Print the test sheet on the printer to calibrate (on %1 paper, with scaling off).
2. Measure both lines with a steel rule, end tick to end tick.
3. Enter what you measure and press Save.</source>
        <translation>1. Imprimez la feuille de test (papier %1, sans mise à l&apos;échelle).
2. Mesurez les deux lignes à la règle en acier, d&apos;un trait à l&apos;autre.
3. Saisissez vos mesures et cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Print Test Sheet</source>
        <translation>Imprimer la feuille de test</translation>
    </message>
    <message>
        <source>Choose Printer...</source>
        <translation>Choisir l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Printer: none chosen yet</source>
        <translation>Imprimante : aucune choisie</translation>
    </message>
    <message>
        <source>Long line (%1) measures:</source>
        <translation>La ligne longue (%1) mesure :</translation>
    </message>
    <message>
        <source>Line across (%1) measures:</source>
        <translation>La ligne transversale (%1) mesure :</translation>
    </message>
    <message>
        <source>Any length as for a ruler: %1, %2cm, %3</source>
        <translation>Toute longueur comme pour une règle : %1, %2cm, %3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Supprimer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante : %1</translation>
    </message>
    <message>
        <source>This printer has no calibration.</source>
        <translation>Cette imprimante n&apos;est pas étalonnée.</translation>
    </message>
    <message>
        <source>The test sheet went into a PDF file. A file is always true to size: print the test sheet on a printer to calibrate that printer.</source>
        <translation>La feuille de test a été écrite dans un fichier PDF. Un fichier est toujours à l&apos;échelle exacte : imprimez la feuille de test sur une imprimante pour étalonner cette imprimante.</translation>
    </message>
    <message>
        <source>A PDF file is always true to size and needs no calibration.</source>
        <translation>Un fichier PDF est toujours à l&apos;échelle exacte et n&apos;a pas besoin d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Please enter what the line measures, for example %1, %2cm or %3.</source>
        <translation>Veuillez saisir ce que mesure la ligne, par exemple %1, %2cm ou %3.</translation>
    </message>
    <message>
        <source>Save waits for the printer: print the test sheet on it, or choose it.</source>
        <translation>Enregistrer attend l’imprimante : imprimez-y la feuille de test, ou choisissez-la.</translation>
    </message>
    <message>
        <source>More than 5 % off: check that &apos;Fit to page&apos; or scaling is off for this printer</source>
        <translation>Écart de plus de 5 % : vérifiez que « Ajuster à la page » ou la mise à l&apos;échelle est désactivé pour cette imprimante</translation>
    </message>
</context>
<context>
    <name>TfrmManual</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>1. Ruler Entry</source>
        <translation>1. Saisie de la règle</translation>
    </message>
    <message>
        <source>Click on the  &quot;New Ruler...&quot;  button and enter a dimension from the drawing and the actual length of the dimension as shown below.</source>
        <translation>Cliquez sur le bouton  « Nouvelle règle... »  et saisissez une cote du plan et la longueur réelle de cette cote, comme ci-dessous.</translation>
    </message>
    <message>
        <source>The default units are mm, all other units have to be stated explicitly. If imperial mesurements are entered then a further choice will be given of whether the ruler is to be printed in &quot;feet and inches&quot; or &quot;decimal feet&quot;. </source>
        <translation>L&apos;unité par défaut est le mm ; toute autre unité doit être indiquée explicitement. Si des mesures impériales sont saisies, vous choisissez en plus si la règle est imprimée en « pieds et pouces » ou en « pieds décimaux ».</translation>
    </message>
    <message>
        <source>2. Zoom</source>
        <translation>2. Zoom</translation>
    </message>
    <message>
        <source>3. Printing</source>
        <translation>3. Impression</translation>
    </message>
    <message>
        <source>Ensure that the printer option &quot;Scale to Fit&quot; or &quot;Fit to Page&quot; is checked OFF. This option is usually located on the &quot;Effects&quot; tab.</source>
        <translation>Vérifiez que l&apos;option d&apos;impression « Ajuster à la page » (« Scale to Fit » ou « Fit to Page ») est DÉSACTIVÉE. Elle se trouve généralement dans l&apos;onglet « Effets ».</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>en</source>
        <comment>two-letter code of this catalog&apos;s language</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Printer Warnings</source>
        <translation>Alertes d&apos;impression</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activés</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Action if Numbers are too close</source>
        <translation>Si les nombres sont trop serrés</translation>
    </message>
    <message>
        <source>Offset every second Number</source>
        <translation>Décaler un nombre sur deux</translation>
    </message>
    <message>
        <source>Reduce Number Size</source>
        <translation>Réduire la taille des nombres</translation>
    </message>
    <message>
        <source>Imperial Ruler Scale Wording</source>
        <translation>Libellé de l&apos;échelle des règles impériales</translation>
    </message>
    <message>
        <source>16ths inch            eg Scale 3/16&quot; = 1&apos;</source>
        <translation>16es de pouce            p. ex. Scale 3/16&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>32nds inch           eg Scale 7/32&quot; = 1&apos;</source>
        <translation>32es de pouce           p. ex. Scale 7/32&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>64ths inch            eg Scale 13/64&quot; = 1&apos;</source>
        <translation>64es de pouce            p. ex. Scale 13/64&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>Standard Ratio     eg Scale 1:75</source>
        <translation>Rapport standard     p. ex. Scale 1:75</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>NOTE: Changing the Imperial Ruler Scale Wording only changes the wording of &apos;Scale&apos; written on the ruler eg
Scale 3/16&quot;=1&apos;  or  Scale 7/32&quot;=1&apos; etc
The accuracy of the actual ruler is identical for all options.</source>
        <translation>REMARQUE : le libellé de l&apos;échelle des règles impériales ne change que le texte &apos;Scale&apos; écrit sur la règle, p. ex.
Scale 3/16&quot;=1&apos;  ou  Scale 7/32&quot;=1&apos; etc.
La précision de la règle est la même pour tous les réglages.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmScaleRuleEntry</name>
    <message>
        <source>Tallimark Entry</source>
        <translation>Saisie Tallimark</translation>
    </message>
    <message>
        <source>Dimension On Drawing
(eg 6000, 6m, 60cm or 19&apos; 6&quot;)</source>
        <translation>Cote sur le plan
(ex. 6000, 6m, 60cm, 19&apos; 6&quot;)</translation>
    </message>
    <message>
        <source>Actual Length
(eg 42.5, 4.25cm, 1.5&quot; or 1 1/2&quot;)</source>
        <translation>Longueur réelle
(ex. 42.5, 4.25cm, 1.5&quot;, 1 1/2&quot;)</translation>
    </message>
    <message>
        <source>Ruler Name/Comment
(Optional)</source>
        <translation>Nom/commentaire
(facultatif)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Imperial Scale</source>
        <translation>Échelle impériale</translation>
    </message>
    <message>
        <source>ft &amp;&amp; inches</source>
        <translation>pieds &amp;&amp; pouces</translation>
    </message>
    <message>
        <source>decimal ft</source>
        <translation>pieds décimaux</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>not read: &quot;%1&quot;</source>
        <translation>non lu : « %1 »</translation>
    </message>
    <message>
        <source>%1: below 0.001 mm</source>
        <translation>%1 : moins de 0.001 mm</translation>
    </message>
    <message>
        <source>Beyond 1:2500: will be refused</source>
        <translation>Au-delà de 1:2500 : sera refusé</translation>
    </message>
    <message>
        <source>Beyond 1:762: will be refused</source>
        <translation>Au-delà de 1:762 : sera refusé</translation>
    </message>
    <message>
        <source>Maximum Scale is 1:2500</source>
        <translation>L&apos;échelle maximale est 1:2500</translation>
    </message>
    <message>
        <source>Dimension on drawing</source>
        <translation>Cote sur le plan</translation>
    </message>
    <message>
        <source>Actual Length</source>
        <translation>Longueur réelle</translation>
    </message>
</context>
<context>
    <name>TfrmTallimarkMain</name>
    <message>
        <source>Create A Tallimark To Any Scale</source>
        <translation>Créer un Tallimark à n&apos;importe quelle échelle</translation>
    </message>
    <message>
        <source>&amp;New Ruler...</source>
        <translation>&amp;Nouvelle règle...</translation>
    </message>
    <message>
        <source>&amp;Print Ruler</source>
        <translation>&amp;Imprimer la règle</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Calibrate Printer...</source>
        <translation>É&amp;talonner l&apos;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Open &amp;Drawing...</source>
        <translation>Ouvrir un &amp;dessin...</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Open Drawing</source>
        <translation>Ouvrir un dessin</translation>
    </message>
    <message>
        <source>Drawings (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Dessins (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The ruler was written to %1</source>
        <translation>La règle a été écrite dans %1</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Copyright (c) 2015 Tallimark Software. All rights reserved.</source>
        <translation>Copyright (c) 2015 Tallimark Software. Tous droits réservés.</translation>
    </message>
    <message>
        <source>This program may be copied and given away freely, but not sold.</source>
        <translation>Ce programme peut être copié et donné librement, mais pas vendu.</translation>
    </message>
</context>
<context>
    <name>drawview::DrawingPanel</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page (Page Up, Page Down)</source>
        <translation>Page (Page préc., Page suiv.)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom (wheel, + and -, Home for the whole page)</source>
        <translation>Zoom (molette, + et -, Début pour la page entière)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>That password does not open %1. Password:</source>
        <translation>Ce mot de passe n&apos;ouvre pas %1. Mot de passe :</translation>
    </message>
    <message>
        <source>%1 is protected by a password. Password:</source>
        <translation>%1 est protégé par un mot de passe. Mot de passe :</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>This picture does not say its resolution: dots per inch?</source>
        <translation>Cette image n&apos;indique pas sa résolution : points par pouce ?</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – page %2 sur %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed while open. What is shown stays until another drawing is opened.</source>
        <translation>%1 a été supprimé ou renommé pendant qu&apos;il était ouvert. Ce qui est affiché reste jusqu&apos;à l&apos;ouverture d&apos;un autre dessin.</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Set Scale</source>
        <translation>Définir l&apos;échelle</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Scale Area</source>
        <translation>Zone d&apos;échelle</translation>
    </message>
    <message>
        <source>Ruler for this drawing</source>
        <translation>Règle pour ce dessin</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source> (scale areas: %1)</source>
        <translation> (zones d&apos;échelle : %1)</translation>
    </message>
    <message>
        <source>Scale areas on this page: %1</source>
        <translation>Zones d&apos;échelle sur cette page : %1</translation>
    </message>
    <message>
        <source>No scale: Set Scale (S) and click the two ends of a dimension</source>
        <translation>Pas d&apos;échelle : Définir l&apos;échelle (S) puis cliquer les deux extrémités d&apos;une cote</translation>
    </message>
    <message>
        <source>This page carries its scale: %1</source>
        <translation>Cette page porte son échelle : %1</translation>
    </message>
    <message>
        <source>The scale is set but could not be kept for the next time: %1</source>
        <translation>L&apos;échelle est définie mais n&apos;a pas pu être gardée pour la prochaine fois : %1</translation>
    </message>
    <message>
        <source>The dimension between the two points, as written on the drawing (6000, 6m, 19&apos; 6&quot;),
or the scale itself (1:100, 1/4&quot;=1&apos;):</source>
        <translation>La cote entre les deux points, telle qu&apos;écrite sur le dessin (6000, 6m, 19&apos; 6&quot;),
ou l&apos;échelle elle-même (1:100, 1/4&quot;=1&apos;) :</translation>
    </message>
    <message>
        <source>%1 mm on the paper</source>
        <translation>%1 mm sur le papier</translation>
    </message>
    <message>
        <source>No scale here</source>
        <translation>Pas d&apos;échelle ici</translation>
    </message>
    <message>
        <source>%1
total %2</source>
        <translation>%1
total %2</translation>
    </message>
    <message>
        <source>This page has no scale where the measurement starts: set one first (Set Scale, S).</source>
        <translation>Cette page n&apos;a pas d&apos;échelle là où la mesure commence : définissez-en une d&apos;abord (Définir l&apos;échelle, S).</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Measurements copied: %1</source>
        <translation>Mesures copiées : %1</translation>
    </message>
    <message>
        <source>Export Measurements</source>
        <translation>Exporter les mesures</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Measurements written to %1</source>
        <translation>Mesures écrites dans %1</translation>
    </message>
    <message>
        <source>Set the page&apos;s scale first (Set Scale, S).</source>
        <translation>Définissez d&apos;abord l&apos;échelle de la page (Définir l&apos;échelle, S).</translation>
    </message>
    <message>
        <source>Printed at 100 %</source>
        <translation>Imprimé à 100 %</translation>
    </message>
    <message>
        <source>Printed fit to %1</source>
        <translation>Imprimé ajusté au %1</translation>
    </message>
    <message>
        <source>Save Scales Into a Copy...</source>
        <translation>Enregistrer les échelles dans une copie...</translation>
    </message>
    <message>
        <source>Scales can be saved into a copy of a PDF only.</source>
        <translation>Les échelles ne peuvent être enregistrées que dans la copie d&apos;un PDF.</translation>
    </message>
    <message>
        <source>Save Scales Into a Copy</source>
        <translation>Enregistrer les échelles dans une copie</translation>
    </message>
    <message>
        <source>Scales saved into %1</source>
        <translation>Échelles enregistrées dans %1</translation>
    </message>
    <message>
        <source>%1, as the drawing carries it</source>
        <translation>%1, telle que le dessin la porte</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>The units lengths and areas are shown in</source>
        <translation>Les unités dans lesquelles longueurs et surfaces sont affichées</translation>
    </message>
    <message>
        <source>Units of the scale</source>
        <translation>Unités de l&apos;échelle</translation>
    </message>
    <message>
        <source>Millimetres and metres</source>
        <translation>Millimètres et mètres</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Pieds et pouces</translation>
    </message>
    <message>
        <source>Decimal feet</source>
        <translation>Pieds décimaux</translation>
    </message>
    <message>
        <source>The scale of this part of the page (1:20, 1&quot;=10&apos;),
or nothing to click the two ends of a dimension in it next:</source>
        <translation>L’échelle de cette partie de la page (1:20, 1&quot;=10&apos;),
ou rien pour cliquer ensuite les deux extrémités d’une cote qui s’y trouve :</translation>
    </message>
    <message>
        <source>Click the two ends of a dimension in the new scale area.</source>
        <translation>Cliquez les deux extrémités d’une cote dans la nouvelle zone d’échelle.</translation>
    </message>
</context>
<context>
    <name>drawview::Open</name>
    <message>
        <source>%1 cannot be opened: there is no such file, or it cannot be read.</source>
        <translation>Impossible d&apos;ouvrir %1 : le fichier n&apos;existe pas ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is not a drawing Tallimark can open: it takes PDF files and PNG, JPEG and TIFF pictures.</source>
        <translation>%1 n&apos;est pas un dessin que Tallimark peut ouvrir : il accepte les fichiers PDF et les images PNG, JPEG et TIFF.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a PDF or a picture.</source>
        <translation>%1 est endommagé : il ne peut être lu ni comme PDF ni comme image.</translation>
    </message>
    <message>
        <source>%1 is protected by a password.</source>
        <translation>%1 est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>The password is not the one of %1.</source>
        <translation>Ce mot de passe n&apos;est pas celui de %1.</translation>
    </message>
    <message>
        <source>%1 is too large a picture (%2 pixels); Tallimark opens pictures of up to %3 million pixels.</source>
        <translation>%1 est une image trop grande (%2 pixels) ; Tallimark ouvre les images jusqu&apos;à %3 millions de pixels.</translation>
    </message>
    <message>
        <source>%1 does not say its resolution.</source>
        <translation>%1 n&apos;indique pas sa résolution.</translation>
    </message>
    <message>
        <source>%1 gives a resolution of %2 dots per inch, which cannot be right.</source>
        <translation>%1 indique une résolution de %2 points par pouce, ce qui ne peut pas être juste.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>System Error - %1
%2

Ignore - to ignore further error messages</source>
        <translation>Erreur système - %1
%2

Ignorer - pour ne plus afficher les messages d&apos;erreur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>System Error - Unable to append to log file `%1`</source>
        <translation>Erreur système - Impossible d&apos;écrire à la fin du journal `%1`</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>un autre programme le garde verrouillé</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un simple fichier</translation>
    </message>
    <message>
        <source>Invalid settings section or key name</source>
        <translation>Nom de section ou de clé des réglages non valide</translation>
    </message>
    <message>
        <source>the print server did not answer within %1</source>
        <translation>le serveur d&apos;impression n&apos;a pas répondu en %1</translation>
    </message>
    <message>
        <source>cannot reach the print server (%1)</source>
        <translation>le serveur d&apos;impression est injoignable (%1)</translation>
    </message>
    <message>
        <source>cannot load the print server&apos;s client library (%1)</source>
        <translation>impossible de charger la bibliothèque cliente du serveur d&apos;impression (%1)</translation>
    </message>
    <message>
        <source>No printer name given.</source>
        <translation>Aucun nom d&apos;imprimante indiqué.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; not found</source>
        <translation>Imprimante « %1 » introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Aucune route vers l&apos;hôte</translation>
    </message>
    <message>
        <source>cannot load the drawing module (%1)</source>
        <translation>impossible de charger le module des dessins (%1)</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>Tallimark Print Error</source>
        <translation>Erreur d&apos;impression Tallimark</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>When selecting the printer ensure that the printer option
&apos;Scale to Fit&apos; or &apos;Fit to Page&apos; is checked OFF.
This option is usually located on the &apos;Effects&apos; tab

Do you want this reminder in future?
</source>
        <translation>En choisissant l&apos;imprimante, vérifiez que l&apos;option d&apos;impression
« Ajuster à la page » (&apos;Scale to Fit&apos;, &apos;Fit to Page&apos;) est DÉSACTIVÉE.
Elle se trouve généralement dans l&apos;onglet « Effets ».

Voulez-vous revoir ce rappel à l&apos;avenir ?
</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is too long to hand to the drawing engine (%3 bytes; at most %4 are possible).</source>
        <translation>Le %1 « %2 » est trop long pour le moteur de dessin (%3 octets ; %4 au plus sont possibles).</translation>
    </message>
    <message>
        <source>Please choose a shorter file name.</source>
        <translation>Veuillez choisir un nom de fichier plus court.</translation>
    </message>
    <message>
        <source>Please choose another printer.</source>
        <translation>Veuillez choisir une autre imprimante.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there.</source>
        <translation>L&apos;imprimante %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The print server stopped answering (%1).</source>
        <translation>Le serveur d&apos;impression ne répond plus (%1).</translation>
    </message>
    <message>
        <source>The print server is gone: %1.</source>
        <translation>Le serveur d&apos;impression a disparu : %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>L&apos;imprimante %1 ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Failed to print</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom de fichier</translation>
    </message>
    <message>
        <source>printer name</source>
        <translation>nom d&apos;imprimante</translation>
    </message>
    <message>
        <source>printer driver name</source>
        <translation>nom de pilote d&apos;imprimante</translation>
    </message>
    <message>
        <source>printer port name</source>
        <translation>nom de port d&apos;imprimante</translation>
    </message>
    <message>
        <source>%1 is stopped: %2; the job waits in its queue</source>
        <translation>%1 est arrêtée : %2 ; la tâche attend dans sa file</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>the ruler&apos;s first graduation</source>
        <translation>la première graduation de la règle</translation>
    </message>
    <message>
        <source>the ruler&apos;s last graduation</source>
        <translation>la dernière graduation de la règle</translation>
    </message>
    <message>
        <source>the ruler&apos;s first %1 graduations</source>
        <translation>les %1 premières graduations de la règle</translation>
    </message>
    <message>
        <source>the ruler&apos;s last %1 graduations</source>
        <translation>les %1 dernières graduations de la règle</translation>
    </message>
    <message>
        <source>the top %1 mm</source>
        <translation>les %1 mm du haut</translation>
    </message>
    <message>
        <source>the bottom %1 mm</source>
        <translation>les %1 mm du bas</translation>
    </message>
    <message>
        <source>the left %1 mm</source>
        <translation>les %1 mm de gauche</translation>
    </message>
    <message>
        <source>the right %1 mm</source>
        <translation>les %1 mm de droite</translation>
    </message>
    <message>
        <source>the ruler</source>
        <translation>la règle</translation>
    </message>
    <message>
        <source>the lower fold mark</source>
        <translation>le repère de pliage inférieur</translation>
    </message>
    <message>
        <source>the upper fold mark</source>
        <translation>le repère de pliage supérieur</translation>
    </message>
    <message>
        <source>part of the sheet&apos;s edge</source>
        <translation>une partie du bord de la feuille</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>The printer cannot print %1 of the %2</source>
        <translation>L&apos;imprimante ne peut pas imprimer %1 de la %2</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>trop petite</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>trop courte</translation>
    </message>
    <message>
        <source>too narrow</source>
        <translation>trop étroite</translation>
    </message>
    <message>
        <source>The %1 is %2 for the sheet</source>
        <translation>La %1 est %2 pour la feuille</translation>
    </message>
    <message>
        <source>, and the page is %1 for the sheet</source>
        <translation>, et la page est %1 pour la feuille</translation>
    </message>
    <message>
        <source>%1: %2 will be missing. Print anyway?</source>
        <translation>%1 : il manquera %2. Imprimer quand même ?</translation>
    </message>
    <message>
        <source>Corrected for printer %1: %2 % along, %3 % across</source>
        <translation>Corrigé pour l&apos;imprimante %1 : %2 % en long, %3 % en travers</translation>
    </message>
</context>
<context>
    <name>zepline::view::SheetView</name>
    <message>
        <source>Drag: hold the mouse button down and move</source>
        <translation>Déplacer : maintenez le bouton de la souris et bougez</translation>
    </message>
    <message>
        <source>Zoom in: click in the drawing</source>
        <translation>Zoom avant : cliquez dans le dessin</translation>
    </message>
    <message>
        <source>Zoom out: click in the drawing</source>
        <translation>Zoom arrière : cliquez dans le dessin</translation>
    </message>
    <message>
        <source>Restore the crosshair</source>
        <translation>Rétablir le réticule</translation>
    </message>
    <message>
        <source>Zoom to the drawing&apos;s extents</source>
        <translation>Zoomer sur l&apos;étendue du dessin</translation>
    </message>
    <message>
        <source>Zoom to the whole page</source>
        <translation>Afficher la page entière</translation>
    </message>
</context>
</TS>
