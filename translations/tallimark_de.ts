<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DrawingPanel</name>
    <message>
        <source>&quot;%1&quot; is locked: it needs a password</source>
        <translation>„%1“ ist gesperrt: Es braucht ein Passwort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not open with this password</source>
        <translation>„%1“ lässt sich mit diesem Passwort nicht öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged PDF that cannot be read</source>
        <translation>„%1“ ist ein beschädigtes PDF und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged PDF whose pages cannot be read</source>
        <translation>„%1“ ist ein beschädigtes PDF, dessen Seiten nicht gelesen werden können</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened (%2)</source>
        <translation>„%1“ kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a page without a readable size</source>
        <translation>„%1“ hat eine Seite ohne lesbare Größe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a page larger than 200 inches a side</source>
        <translation>„%1“ hat eine Seite mit mehr als 200 Zoll Seitenlänge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a PDF without pages</source>
        <translation>„%1“ ist ein PDF ohne Seiten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a PDF nor a picture (PNG, JPEG, TIFF)</source>
        <translation>„%1“ ist weder ein PDF noch ein Bild (PNG, JPEG, TIFF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture without a size</source>
        <translation>„%1“ ist ein Bild ohne Größe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a picture (%2 x %3 pixels; at most %4 million)</source>
        <translation>„%1“ ist ein zu großes Bild (%2 x %3 Pixel; höchstens %4 Millionen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged picture</source>
        <translation>„%1“ ist ein beschädigtes Bild</translation>
    </message>
    <message>
        <source>&quot;%1&quot; states an impossible resolution (%2 dots per inch; %3 to %4 are taken)</source>
        <translation>„%1“ gibt eine unmögliche Auflösung an (%2 dpi; %3 bis %4 werden angenommen)</translation>
    </message>
    <message>
        <source>the dimension is not a length (cannot read &quot;%1&quot;)</source>
        <translation>das Maß ist keine Länge („%1“ ist nicht lesbar)</translation>
    </message>
    <message>
        <source>the dimension is not a length</source>
        <translation>das Maß ist keine Länge</translation>
    </message>
    <message>
        <source>the dimension must be at least 0.001 mm</source>
        <translation>das Maß muss mindestens 0.001 mm betragen</translation>
    </message>
    <message>
        <source>the two points must be at least 0.001 mm apart on the page</source>
        <translation>die beiden Punkte müssen auf der Seite mindestens 0.001 mm auseinanderliegen</translation>
    </message>
    <message>
        <source>a scale of 1:%1 is no drawing&apos;s scale</source>
        <translation>1:%1 ist kein Maßstab einer Zeichnung</translation>
    </message>
    <message>
        <source>a scale is written 1:100, 1/4&quot;=1&apos; or 1&quot;=20&apos;</source>
        <translation>ein Maßstab wird 1:100, 1/4&quot;=1&apos; oder 1&quot;=20&apos; geschrieben</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a scale (1:100, 1/4&quot;=1&apos;, 1&quot;=20&apos;)</source>
        <translation>„%1“ ist als Maßstab nicht lesbar (1:100, 1/4&quot;=1&apos;, 1&quot;=20&apos;)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is not a regular file</source>
        <translation>„%1“ kann nicht geschrieben werden: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the copy cannot be written over the drawing itself (&quot;%1&quot;): choose another name</source>
        <translation>die Kopie kann nicht über die Zeichnung selbst geschrieben werden („%1“): Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>page %1 is not in &quot;%2&quot;</source>
        <translation>Seite %1 ist nicht in „%2“ enthalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is locked: it needs its password</source>
        <translation>„%1“ ist gesperrt: Es braucht sein Passwort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a PDF</source>
        <translation>„%1“ ist als PDF nicht lesbar</translation>
    </message>
</context>
<context>
    <name>ManualPictures</name>
    <message>
        <source>Ground floor plan</source>
        <translation>Grundriss Erdgeschoss</translation>
    </message>
    <message>
        <source>The name is optional; it is printed on the ruler</source>
        <translation>Optional; wird auf das Lineal gedruckt</translation>
    </message>
    <message>
        <source>Only for imperial measurements (with &apos; or &quot;): feet and inches or decimal feet</source>
        <translation>Nur für imperiale Maße (&apos; oder &quot;): Fuß und Zoll oder Dezimalfuß</translation>
    </message>
    <message>
        <source>Drag: click the mouse and drag while holding it down</source>
        <translation>Verschieben: Maustaste drücken und gedrückt halten</translation>
    </message>
    <message>
        <source>Zoom in (+) and zoom out (-): click the magnifying glass, then click in the drawing to zoom at that point</source>
        <translation>Vergrößern (+) und Verkleinern (-): Lupe anklicken, dann in die Zeichnung klicken, um dort zu zoomen</translation>
    </message>
    <message>
        <source>Restore the crosshair</source>
        <translation>Fadenkreuz zurück</translation>
    </message>
    <message>
        <source>Zoom to the extents of the drawing</source>
        <translation>Auf die ganze Zeichnung zoomen</translation>
    </message>
    <message>
        <source>Zoom to view the entire page</source>
        <translation>Die ganze Seite zeigen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Web Sites:</source>
        <translation>Websites:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tallimark Error</source>
        <translation>Tallimark-Fehler</translation>
    </message>
    <message>
        <source>Tallimark could not open web browser</source>
        <translation>Tallimark konnte den Webbrowser nicht öffnen</translation>
    </message>
    <message>
        <source>Tallimark could not open email program</source>
        <translation>Tallimark konnte das E-Mail-Programm nicht öffnen</translation>
    </message>
</context>
<context>
    <name>TfrmCalibratePrinter</name>
    <message>
        <source>Calibrate Printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>1. Print the test sheet on the printer to calibrate (on %1 paper, with scaling off).
2. Measure both lines with a steel rule, end tick to end tick.
3. Enter what you measure and press Save.</source>
        <translation>1. Testblatt auf dem Drucker drucken (%1-Papier, ohne Skalierung).
2. Beide Linien mit einem Stahllineal messen, Endstrich zu Endstrich.
3. Messwerte eingeben und Speichern drücken.</translation>
    </message>
    <message>
        <source>Print Test Sheet</source>
        <translation>Testblatt drucken</translation>
    </message>
    <message>
        <source>Choose Printer...</source>
        <translation>Drucker wählen...</translation>
    </message>
    <message>
        <source>Printer: none chosen yet</source>
        <translation>Drucker: noch keiner gewählt</translation>
    </message>
    <message>
        <source>Long line (%1) measures:</source>
        <translation>Lange Linie (%1) misst:</translation>
    </message>
    <message>
        <source>Line across (%1) measures:</source>
        <translation>Querlinie (%1) misst:</translation>
    </message>
    <message>
        <source>Any length as for a ruler: %1, %2cm, %3</source>
        <translation>Jede Länge wie beim Lineal: %1, %2cm, %3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Kalibrierung entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>This printer has no calibration.</source>
        <translation>Dieser Drucker ist nicht kalibriert.</translation>
    </message>
    <message>
        <source>The test sheet went into a PDF file. A file is always true to size: print the test sheet on a printer to calibrate that printer.</source>
        <translation>Das Testblatt wurde in eine PDF-Datei geschrieben. Eine Datei ist immer maßhaltig: Drucken Sie das Testblatt auf einem Drucker, um diesen Drucker zu kalibrieren.</translation>
    </message>
    <message>
        <source>A PDF file is always true to size and needs no calibration.</source>
        <translation>Eine PDF-Datei ist immer maßhaltig und braucht keine Kalibrierung.</translation>
    </message>
    <message>
        <source>Please enter what the line measures, for example %1, %2cm or %3.</source>
        <translation>Bitte geben Sie ein, was die Linie misst, zum Beispiel %1, %2cm oder %3.</translation>
    </message>
    <message>
        <source>Save waits for the printer: print the test sheet on it, or choose it.</source>
        <translation>Speichern wartet auf den Drucker: Drucken Sie das Testblatt darauf oder wählen Sie ihn.</translation>
    </message>
    <message>
        <source>More than 5 % off: check that &apos;Fit to page&apos; or scaling is off for this printer</source>
        <translation>Mehr als 5 % Abweichung: Prüfen Sie, ob „An Seite anpassen“ oder die Skalierung für diesen Drucker ausgeschaltet ist</translation>
    </message>
</context>
<context>
    <name>TfrmManual</name>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>1. Ruler Entry</source>
        <translation>1. Linealeingabe</translation>
    </message>
    <message>
        <source>Click on the  &quot;New Ruler...&quot;  button and enter a dimension from the drawing and the actual length of the dimension as shown below.</source>
        <translation>Klicken Sie auf  „Neues Lineal...“  und geben Sie ein Maß der Zeichnung und seine tatsächliche Länge ein, wie unten gezeigt.</translation>
    </message>
    <message>
        <source>The default units are mm, all other units have to be stated explicitly. If imperial mesurements are entered then a further choice will be given of whether the ruler is to be printed in &quot;feet and inches&quot; or &quot;decimal feet&quot;. </source>
        <translation>Die Standardeinheit ist mm, alle anderen Einheiten müssen ausdrücklich angegeben werden. Werden imperiale Maße eingegeben, wählen Sie zusätzlich, ob das Lineal in „Fuß und Zoll“ oder in „Dezimalfuß“ gedruckt wird.</translation>
    </message>
    <message>
        <source>2. Zoom</source>
        <translation>2. Zoomen</translation>
    </message>
    <message>
        <source>3. Printing</source>
        <translation>3. Drucken</translation>
    </message>
    <message>
        <source>Ensure that the printer option &quot;Scale to Fit&quot; or &quot;Fit to Page&quot; is checked OFF. This option is usually located on the &quot;Effects&quot; tab.</source>
        <translation>Achten Sie darauf, dass die Druckeroption „An Seite anpassen“ („Scale to Fit“ oder „Fit to Page“) AUSGESCHALTET ist. Sie befindet sich meist auf der Registerkarte „Effekte“.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>en</source>
        <comment>two-letter code of this catalog&apos;s language</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Printer Warnings</source>
        <translation>Druckerhinweise</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Action if Numbers are too close</source>
        <translation>Wenn Zahlen zu dicht stehen</translation>
    </message>
    <message>
        <source>Offset every second Number</source>
        <translation>Jede zweite Zahl versetzen</translation>
    </message>
    <message>
        <source>Reduce Number Size</source>
        <translation>Zahlen verkleinern</translation>
    </message>
    <message>
        <source>Imperial Ruler Scale Wording</source>
        <translation>Maßstabsangabe imperialer Lineale</translation>
    </message>
    <message>
        <source>16ths inch            eg Scale 3/16&quot; = 1&apos;</source>
        <translation>16tel Zoll            z. B. Scale 3/16&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>32nds inch           eg Scale 7/32&quot; = 1&apos;</source>
        <translation>32stel Zoll           z. B. Scale 7/32&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>64ths inch            eg Scale 13/64&quot; = 1&apos;</source>
        <translation>64stel Zoll            z. B. Scale 13/64&quot; = 1&apos;</translation>
    </message>
    <message>
        <source>Standard Ratio     eg Scale 1:75</source>
        <translation>Normales Verhältnis     z. B. Scale 1:75</translation>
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
        <translation>HINWEIS: Die Maßstabsangabe imperialer Lineale ändert nur den Wortlaut von &apos;Scale&apos; auf dem Lineal, z. B.
Scale 3/16&quot;=1&apos;  oder  Scale 7/32&quot;=1&apos; usw.
Die Genauigkeit des Lineals ist bei allen Einstellungen gleich.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Tallimark-Eingabe</translation>
    </message>
    <message>
        <source>Dimension On Drawing
(eg 6000, 6m, 60cm or 19&apos; 6&quot;)</source>
        <translation>Maß auf Zeichnung
(z.B. 6000, 6m, 60cm, 19&apos; 6&quot;)</translation>
    </message>
    <message>
        <source>Actual Length
(eg 42.5, 4.25cm, 1.5&quot; or 1 1/2&quot;)</source>
        <translation>Tatsächliche Länge
(z.B. 42.5, 4.25cm, 1.5&quot;, 1 1/2&quot;)</translation>
    </message>
    <message>
        <source>Ruler Name/Comment
(Optional)</source>
        <translation>Name/Kommentar
(optional)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Imperial Scale</source>
        <translation>Imperialer Maßstab</translation>
    </message>
    <message>
        <source>ft &amp;&amp; inches</source>
        <translation>Fuß &amp;&amp; Zoll</translation>
    </message>
    <message>
        <source>decimal ft</source>
        <translation>Dezimalfuß</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>not read: &quot;%1&quot;</source>
        <translation>nicht gelesen: „%1“</translation>
    </message>
    <message>
        <source>%1: below 0.001 mm</source>
        <translation>%1: unter 0.001 mm</translation>
    </message>
    <message>
        <source>Beyond 1:2500: will be refused</source>
        <translation>Über 1:2500: wird abgelehnt</translation>
    </message>
    <message>
        <source>Beyond 1:762: will be refused</source>
        <translation>Über 1:762: wird abgelehnt</translation>
    </message>
    <message>
        <source>Maximum Scale is 1:2500</source>
        <translation>Der größte Maßstab ist 1:2500</translation>
    </message>
    <message>
        <source>Dimension on drawing</source>
        <translation>Maß auf der Zeichnung</translation>
    </message>
    <message>
        <source>Actual Length</source>
        <translation>Tatsächliche Länge</translation>
    </message>
</context>
<context>
    <name>TfrmTallimarkMain</name>
    <message>
        <source>Create A Tallimark To Any Scale</source>
        <translation>Ein Tallimark in jedem Maßstab erstellen</translation>
    </message>
    <message>
        <source>&amp;New Ruler...</source>
        <translation>&amp;Neues Lineal...</translation>
    </message>
    <message>
        <source>&amp;Print Ruler</source>
        <translation>Lineal &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibrate Printer...</source>
        <translation>Drucker &amp;kalibrieren...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Open &amp;Drawing...</source>
        <translation>&amp;Zeichnung öffnen...</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Open Drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <source>Drawings (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Zeichnungen (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The ruler was written to %1</source>
        <translation>Das Lineal wurde in %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Copyright (c) 2015 Tallimark Software. All rights reserved.</source>
        <translation>Copyright (c) 2015 Tallimark Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>This program may be copied and given away freely, but not sold.</source>
        <translation>Dieses Programm darf frei kopiert und weitergegeben, aber nicht verkauft werden.</translation>
    </message>
</context>
<context>
    <name>drawview::DrawingPanel</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page (Page Up, Page Down)</source>
        <translation>Seite (Bild auf, Bild ab)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom (wheel, + and -, Home for the whole page)</source>
        <translation>Zoom (Mausrad, + und -, Pos1 für die ganze Seite)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>That password does not open %1. Password:</source>
        <translation>Dieses Kennwort öffnet %1 nicht. Kennwort:</translation>
    </message>
    <message>
        <source>%1 is protected by a password. Password:</source>
        <translation>%1 ist durch ein Kennwort geschützt. Kennwort:</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>This picture does not say its resolution: dots per inch?</source>
        <translation>Dieses Bild gibt seine Auflösung nicht an: Punkte pro Zoll?</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – Seite %2 von %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed while open. What is shown stays until another drawing is opened.</source>
        <translation>%1 wurde gelöscht oder umbenannt, während die Datei offen war. Was angezeigt wird, bleibt, bis eine andere Zeichnung geöffnet wird.</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Set Scale</source>
        <translation>Maßstab setzen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Scale Area</source>
        <translation>Maßstabsbereich</translation>
    </message>
    <message>
        <source>Ruler for this drawing</source>
        <translation>Lineal für diese Zeichnung</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>No scale: Set Scale (S) and click the two ends of a dimension</source>
        <translation>Kein Maßstab: Maßstab setzen (S) und die beiden Enden eines Maßes anklicken</translation>
    </message>
    <message>
        <source>This page carries its scale: %1</source>
        <translation>Diese Seite trägt ihren Maßstab: %1</translation>
    </message>
    <message>
        <source>The scale is set but could not be kept for the next time: %1</source>
        <translation>Der Maßstab ist gesetzt, konnte aber nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The dimension between the two points, as written on the drawing (6000, 6m, 19&apos; 6&quot;),
or the scale itself (1:100, 1/4&quot;=1&apos;):</source>
        <translation>Das Maß zwischen den beiden Punkten, wie es auf der Zeichnung steht (6000, 6m, 19&apos; 6&quot;),
oder der Maßstab selbst (1:100, 1/4&quot;=1&apos;):</translation>
    </message>
    <message>
        <source>%1 mm on the paper</source>
        <translation>%1 mm auf dem Papier</translation>
    </message>
    <message>
        <source>No scale here</source>
        <translation>Hier kein Maßstab</translation>
    </message>
    <message>
        <source>%1
total %2</source>
        <translation>%1
gesamt %2</translation>
    </message>
    <message>
        <source>This page has no scale where the measurement starts: set one first (Set Scale, S).</source>
        <translation>Diese Seite hat dort, wo die Messung beginnt, keinen Maßstab: Setzen Sie zuerst einen (Maßstab setzen, S).</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Export Measurements</source>
        <translation>Messungen exportieren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Measurements written to %1</source>
        <translation>Messungen in %1 geschrieben</translation>
    </message>
    <message>
        <source>Set the page&apos;s scale first (Set Scale, S).</source>
        <translation>Setzen Sie zuerst den Maßstab der Seite (Maßstab setzen, S).</translation>
    </message>
    <message>
        <source>Printed at 100 %</source>
        <translation>Gedruckt mit 100 %</translation>
    </message>
    <message>
        <source>Printed fit to %1</source>
        <translation>Gedruckt, an %1 angepasst</translation>
    </message>
    <message>
        <source> (scale areas: %1)</source>
        <translation> (Maßstabsbereiche: %1)</translation>
    </message>
    <message>
        <source>Scale areas on this page: %1</source>
        <translation>Maßstabsbereiche auf dieser Seite: %1</translation>
    </message>
    <message>
        <source>Measurements copied: %1</source>
        <translation>Messungen kopiert: %1</translation>
    </message>
    <message>
        <source>Save Scales Into a Copy...</source>
        <translation>Maßstäbe in eine Kopie speichern...</translation>
    </message>
    <message>
        <source>Scales can be saved into a copy of a PDF only.</source>
        <translation>Maßstäbe lassen sich nur in die Kopie einer PDF-Datei speichern.</translation>
    </message>
    <message>
        <source>Save Scales Into a Copy</source>
        <translation>Maßstäbe in eine Kopie speichern</translation>
    </message>
    <message>
        <source>Scales saved into %1</source>
        <translation>Maßstäbe in %1 gespeichert</translation>
    </message>
    <message>
        <source>%1, as the drawing carries it</source>
        <translation>%1, wie ihn die Zeichnung trägt</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>The units lengths and areas are shown in</source>
        <translation>Die Einheiten, in denen Längen und Flächen angezeigt werden</translation>
    </message>
    <message>
        <source>Units of the scale</source>
        <translation>Einheiten des Maßstabs</translation>
    </message>
    <message>
        <source>Millimetres and metres</source>
        <translation>Millimeter und Meter</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Fuß und Zoll</translation>
    </message>
    <message>
        <source>Decimal feet</source>
        <translation>Dezimalfuß</translation>
    </message>
    <message>
        <source>The scale of this part of the page (1:20, 1&quot;=10&apos;),
or nothing to click the two ends of a dimension in it next:</source>
        <translation>Der Maßstab dieses Teils der Seite (1:20, 1&quot;=10&apos;),
oder nichts, um danach die beiden Enden eines Maßes darin anzuklicken:</translation>
    </message>
    <message>
        <source>Click the two ends of a dimension in the new scale area.</source>
        <translation>Klicken Sie die beiden Enden eines Maßes im neuen Maßstabsbereich an.</translation>
    </message>
</context>
<context>
    <name>drawview::Open</name>
    <message>
        <source>%1 cannot be opened: there is no such file, or it cannot be read.</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei gibt es nicht, oder sie ist nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 is not a drawing Tallimark can open: it takes PDF files and PNG, JPEG and TIFF pictures.</source>
        <translation>%1 ist keine Zeichnung, die Tallimark öffnen kann: Es nimmt PDF-Dateien und PNG-, JPEG- und TIFF-Bilder.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a PDF or a picture.</source>
        <translation>%1 ist beschädigt: Die Datei lässt sich weder als PDF noch als Bild lesen.</translation>
    </message>
    <message>
        <source>%1 is protected by a password.</source>
        <translation>%1 ist durch ein Kennwort geschützt.</translation>
    </message>
    <message>
        <source>The password is not the one of %1.</source>
        <translation>Das Kennwort passt nicht zu %1.</translation>
    </message>
    <message>
        <source>%1 is too large a picture (%2 pixels); Tallimark opens pictures of up to %3 million pixels.</source>
        <translation>%1 ist ein zu großes Bild (%2 Pixel); Tallimark öffnet Bilder bis %3 Millionen Pixel.</translation>
    </message>
    <message>
        <source>%1 does not say its resolution.</source>
        <translation>%1 gibt seine Auflösung nicht an.</translation>
    </message>
    <message>
        <source>%1 gives a resolution of %2 dots per inch, which cannot be right.</source>
        <translation>%1 gibt eine Auflösung von %2 Punkten pro Zoll an, das kann nicht stimmen.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>System Error - %1
%2

Ignore - to ignore further error messages</source>
        <translation>Systemfehler - %1
%2

Ignorieren - weitere Fehlermeldungen nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>System Error - Unable to append to log file `%1`</source>
        <translation>Systemfehler - Die Protokolldatei `%1` kann nicht fortgeschrieben werden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>ein anderes Programm hält sie gesperrt</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>is %1, not a regular file</source>
        <translation>sie ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine einfache Datei</translation>
    </message>
    <message>
        <source>Invalid settings section or key name</source>
        <translation>Ungültiger Abschnitts- oder Schlüsselname in den Einstellungen</translation>
    </message>
    <message>
        <source>the print server did not answer within %1</source>
        <translation>der Druckserver hat nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>cannot reach the print server (%1)</source>
        <translation>der Druckserver ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>cannot load the print server&apos;s client library (%1)</source>
        <translation>die Client-Bibliothek des Druckservers kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>No printer name given.</source>
        <translation>Kein Druckername angegeben.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; not found</source>
        <translation>Drucker „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherplatzkontingent überschritten</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Keine Route zum Zielrechner</translation>
    </message>
    <message>
        <source>cannot load the drawing module (%1)</source>
        <translation>das Zeichnungsmodul kann nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>Tallimark Print Error</source>
        <translation>Tallimark-Druckfehler</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>When selecting the printer ensure that the printer option
&apos;Scale to Fit&apos; or &apos;Fit to Page&apos; is checked OFF.
This option is usually located on the &apos;Effects&apos; tab

Do you want this reminder in future?
</source>
        <translation>Achten Sie bei der Druckerauswahl darauf, dass die Druckeroption
„An Seite anpassen“ (&apos;Scale to Fit&apos;, &apos;Fit to Page&apos;) AUSGESCHALTET ist.
Sie befindet sich meist auf der Registerkarte „Effekte“.

Möchten Sie diesen Hinweis auch künftig sehen?
</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is too long to hand to the drawing engine (%3 bytes; at most %4 are possible).</source>
        <translation>Der %1 „%2“ ist zu lang für das Zeichenmodul (%3 Byte; höchstens %4 sind möglich).</translation>
    </message>
    <message>
        <source>Please choose a shorter file name.</source>
        <translation>Bitte wählen Sie einen kürzeren Dateinamen.</translation>
    </message>
    <message>
        <source>Please choose another printer.</source>
        <translation>Bitte wählen Sie einen anderen Drucker.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there.</source>
        <translation>Den Drucker %1 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The print server stopped answering (%1).</source>
        <translation>Der Druckserver antwortet nicht mehr (%1).</translation>
    </message>
    <message>
        <source>The print server is gone: %1.</source>
        <translation>Der Druckserver ist nicht mehr erreichbar: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Der Drucker %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Failed to print</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>printer name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>printer driver name</source>
        <translation>Druckertreibername</translation>
    </message>
    <message>
        <source>printer port name</source>
        <translation>Druckeranschlussname</translation>
    </message>
    <message>
        <source>%1 is stopped: %2; the job waits in its queue</source>
        <translation>%1 ist angehalten: %2; der Auftrag wartet in der Warteschlange</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the ruler&apos;s first graduation</source>
        <translation>der erste Teilstrich des Lineals</translation>
    </message>
    <message>
        <source>the ruler&apos;s last graduation</source>
        <translation>der letzte Teilstrich des Lineals</translation>
    </message>
    <message>
        <source>the ruler&apos;s first %1 graduations</source>
        <translation>die ersten %1 Teilstriche des Lineals</translation>
    </message>
    <message>
        <source>the ruler&apos;s last %1 graduations</source>
        <translation>die letzten %1 Teilstriche des Lineals</translation>
    </message>
    <message>
        <source>the top %1 mm</source>
        <translation>die oberen %1 mm</translation>
    </message>
    <message>
        <source>the bottom %1 mm</source>
        <translation>die unteren %1 mm</translation>
    </message>
    <message>
        <source>the left %1 mm</source>
        <translation>die linken %1 mm</translation>
    </message>
    <message>
        <source>the right %1 mm</source>
        <translation>die rechten %1 mm</translation>
    </message>
    <message>
        <source>the ruler</source>
        <translation>das Lineal</translation>
    </message>
    <message>
        <source>the lower fold mark</source>
        <translation>die untere Faltmarke</translation>
    </message>
    <message>
        <source>the upper fold mark</source>
        <translation>die obere Faltmarke</translation>
    </message>
    <message>
        <source>part of the sheet&apos;s edge</source>
        <translation>ein Teil des Blattrands</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1-Seite</translation>
    </message>
    <message>
        <source>The printer cannot print %1 of the %2</source>
        <translation>Der Drucker kann %1 der %2 nicht drucken</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>zu klein</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>zu kurz</translation>
    </message>
    <message>
        <source>too narrow</source>
        <translation>zu schmal</translation>
    </message>
    <message>
        <source>The %1 is %2 for the sheet</source>
        <translation>Die %1 ist %2 für das Blatt</translation>
    </message>
    <message>
        <source>, and the page is %1 for the sheet</source>
        <translation>, und die Seite ist %1 für das Blatt</translation>
    </message>
    <message>
        <source>%1: %2 will be missing. Print anyway?</source>
        <translation>%1. Nicht auf dem Blatt: %2. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Corrected for printer %1: %2 % along, %3 % across</source>
        <translation>Korrigiert für Drucker %1: %2 % längs, %3 % quer</translation>
    </message>
</context>
<context>
    <name>zepline::view::SheetView</name>
    <message>
        <source>Drag: hold the mouse button down and move</source>
        <translation>Verschieben: Maustaste gedrückt halten und bewegen</translation>
    </message>
    <message>
        <source>Zoom in: click in the drawing</source>
        <translation>Vergrößern: in die Zeichnung klicken</translation>
    </message>
    <message>
        <source>Zoom out: click in the drawing</source>
        <translation>Verkleinern: in die Zeichnung klicken</translation>
    </message>
    <message>
        <source>Restore the crosshair</source>
        <translation>Fadenkreuz zurück</translation>
    </message>
    <message>
        <source>Zoom to the drawing&apos;s extents</source>
        <translation>Auf die ganze Zeichnung zoomen</translation>
    </message>
    <message>
        <source>Zoom to the whole page</source>
        <translation>Die ganze Seite zeigen</translation>
    </message>
</context>
</TS>
