<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>1. Drucken Sie das Testblatt auf dem zu kalibrierenden Drucker (auf %1-Papier, ohne Skalierung).
2. Messen Sie beide Linien mit einem Stahllineal von Endstrich zu Endstrich.
3. Geben Sie die Messwerte ein und klicken Sie auf Speichern.</translation>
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
        <source>Any length as for a ruler: 249.4, 24.94cm, 9 13/16"</source>
        <translation>Jede Länge wie beim Lineal: 249.4, 24.94cm, 9 13/16"</translation>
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
        <source>Please enter what the line measures, for example 249.4, 24.94cm or 9 13/16".</source>
        <translation>Bitte geben Sie ein, was die Linie misst, zum Beispiel 249.4, 24.94cm oder 9 13/16".</translation>
    </message>
    <message>
        <source>More than 5 % off: check that 'Fit to page' or scaling is off for this printer</source>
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
        <source>Click on the  "New Ruler..."  button and enter a dimension from the drawing and the actual length of the dimension as shown below.</source>
        <translation>Klicken Sie auf  „Neues Lineal...“  und geben Sie ein Maß der Zeichnung und seine tatsächliche Länge ein, wie unten gezeigt.</translation>
    </message>
    <message>
        <source>The default units are mm, all other units have to be stated explicitly. If imperial mesurements are entered then a further choice will be given of whether the ruler is to be printed in "feet and inches" or "decimal feet". </source>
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
        <source>Ensure that the printer option "Scale to Fit" or "Fit to Page" is checked OFF. This option is usually located on the "Effects" tab.</source>
        <translation>Achten Sie darauf, dass die Druckeroption „An Seite anpassen“ („Scale to Fit“ oder „Fit to Page“) AUSGESCHALTET ist. Sie befindet sich meist auf der Registerkarte „Effekte“.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <source>16ths inch            eg Scale 3/16" = 1'</source>
        <translation>16tel Zoll            z. B. Scale 3/16" = 1'</translation>
    </message>
    <message>
        <source>32nds inch           eg Scale 7/32" = 1'</source>
        <translation>32stel Zoll           z. B. Scale 7/32" = 1'</translation>
    </message>
    <message>
        <source>64ths inch            eg Scale 13/64" = 1'</source>
        <translation>64stel Zoll            z. B. Scale 13/64" = 1'</translation>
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
        <source>NOTE: Changing the Imperial Ruler Scale Wording only changes the wording of 'Scale' written on the ruler eg
Scale 3/16"=1'  or  Scale 7/32"=1' etc
The accuracy of the actual ruler is identical for all options.</source>
        <translation>HINWEIS: Die Maßstabsangabe imperialer Lineale ändert nur den Wortlaut von 'Scale' auf dem Lineal, z. B.
Scale 3/16"=1'  oder  Scale 7/32"=1' usw.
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
(eg 6000, 6m, 60cm or 19' 6")</source>
        <translation>Maß auf Zeichnung
(z.B. 6000, 6m, 60cm, 19' 6")</translation>
    </message>
    <message>
        <source>Actual Length
(eg 42.5, 4.25cm, 1.5" or 1 1/2")</source>
        <translation>Tatsächliche Länge
(z.B. 42.5, 4.25cm, 1.5", 1 1/2")</translation>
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
        <source>not read: "%1"</source>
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
    <name>print</name>
    <message>
        <source>Tallimark Print Error</source>
        <translation>Tallimark-Druckfehler</translation>
    </message>
    <message>
        <source>When selecting the printer ensure that the printer option
'Scale to Fit' or 'Fit to Page' is checked OFF.
This option is usually located on the 'Effects' tab

Do you want this reminder in future?
</source>
        <translation>Achten Sie bei der Druckerauswahl darauf, dass die Druckeroption
„An Seite anpassen“ ('Scale to Fit', 'Fit to Page') AUSGESCHALTET ist.
Sie befindet sich meist auf der Registerkarte „Effekte“.

Möchten Sie diesen Hinweis auch künftig sehen?
</translation>
    </message>
    <message>
        <source>The %1 "%2" is too long to hand to the drawing engine (%3 bytes; at most %4 are possible).</source>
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
</context>
</TS>
