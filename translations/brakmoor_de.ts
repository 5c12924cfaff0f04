<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FieldEditorPanel</name>
    <message>
        <source>No object selected</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <source>Subtype:</source>
        <translation>Untertyp:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Not read by the game:</source>
        <translation>Vom Spiel nicht gelesen:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Room data:</source>
        <translation>Raumdaten:</translation>
    </message>
    <message>
        <source>Selected Object</source>
        <translation>Ausgewähltes Objekt</translation>
    </message>
    <message>
        <source>Line %1 of the list: </source>
        <translation>Zeile %1 der Liste: </translation>
    </message>
    <message>
        <source> (%1 selected)</source>
        <translation> (%1 ausgewählt)</translation>
    </message>
    <message>
        <source>cannot be exported: %1</source>
        <translation>nicht exportierbar: %1</translation>
    </message>
    <message>
        <source>none (not a game instruction)</source>
        <translation>keine (kein Befehl des Spiels)</translation>
    </message>
    <message>
        <source>Room %1: %2 bytes</source>
        <translation>Raum %1: %2 Bytes</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>(the pyramid as it was loaded or begun)</source>
        <translation>(die Pyramide, wie sie geladen oder begonnen wurde)</translation>
    </message>
</context>
<context>
    <name>ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>PyramidMapWindow</name>
    <message>
        <source>Pyramid Map</source>
        <translation>Pyramidenkarte</translation>
    </message>
    <message>
        <source>Pyramid map</source>
        <translation>Pyramidenkarte</translation>
    </message>
    <message>
        <source>Every room drawn small, laid out as the room selector lays them out; click a room to go to it</source>
        <translation>Jeder Raum klein gezeichnet, angeordnet wie in der Raumauswahl; ein Klick auf einen Raum wechselt zu ihm</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Cannot run: %1</source>
        <translation>Nicht ausführbar: %1</translation>
    </message>
    <message>
        <source>Runs for room %1: %2</source>
        <translation>Läuft für Raum %1: %2</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Runs the command on the last export, %1</source>
        <translation>Führt den Befehl mit dem letzten Export aus, %1</translation>
    </message>
    <message>
        <source>Export and Run (F5) makes the play-test file this runs</source>
        <translation>Exportieren und ausführen (F5) erzeugt die Testspiel-Datei, die dies ausführt</translation>
    </message>
    <message>
        <source>Emulator command:</source>
        <translation>Emulator-Befehl:</translation>
    </message>
    <message>
        <source>Emulator Program</source>
        <translation>Emulator-Programm</translation>
    </message>
    <message>
        <source>File ▸ Export and Run (F5) exports the pyramid to a play-test file and runs this command. {file} stands for that file and {room} for the current room&apos;s number. Quotes group words; the command is run without a shell.</source>
        <translation>Datei ▸ Exportieren und ausführen (F5) exportiert die Pyramide in eine Testspiel-Datei und führt diesen Befehl aus. {file} steht für diese Datei und {room} für die Nummer des aktuellen Raums. Anführungszeichen fassen Wörter zusammen; der Befehl läuft ohne Shell.</translation>
    </message>
    <message>
        <source>BRAKMOOR_EMULATOR is set: Export and Run uses %1 in place of this command.</source>
        <translation>BRAKMOOR_EMULATOR ist gesetzt: Exportieren und ausführen verwendet %1 statt dieses Befehls.</translation>
    </message>
    <message>
        <source>JSON Files</source>
        <translation>JSON-Dateien</translation>
    </message>
    <message>
        <source>XEX Files</source>
        <translation>XEX-Dateien</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
</context>
<context>
    <name>RoomSelector</name>
    <message>
        <source>Room selector</source>
        <translation>Raumauswahl</translation>
    </message>
    <message>
        <source>The pyramid&apos;s 101 rooms; the current room gold, rooms with objects blue, empty rooms grey</source>
        <translation>Die 101 Räume der Pyramide; der aktuelle Raum golden, Räume mit Objekten blau, leere Räume grau</translation>
    </message>
    <message>
        <source>1 object</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Room %1, %2, %3</source>
        <translation>Raum %1, %2, %3</translation>
    </message>
    <message>
        <source>the current room</source>
        <translation>der aktuelle Raum</translation>
    </message>
    <message>
        <source>has errors that stop the export</source>
        <translation>hat Fehler, die den Export verhindern</translation>
    </message>
    <message>
        <source>has warnings</source>
        <translation>hat Warnungen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Coords: (%1, %2)</source>
        <translation>Koordinaten: (%1, %2)</translation>
    </message>
</context>
<context>
    <name>TileMapEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load Pyramid</source>
        <translation>Pyramide &amp;laden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save Pyramid</source>
        <translation>Pyramide &amp;speichern</translation>
    </message>
    <message>
        <source>Save Pyramid &amp;As...</source>
        <translation>Pyramide speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open &amp;Game File...</source>
        <translation>Spieldatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Import Original XEX File</source>
        <translation>Original-XEX-Datei &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Export XEX File</source>
        <translation>XEX-Datei &amp;exportieren</translation>
    </message>
    <message>
        <source>Export and R&amp;un</source>
        <translation>Exportieren und &amp;ausführen</translation>
    </message>
    <message>
        <source>Export &amp;Picture</source>
        <translation>Bil&amp;d exportieren</translation>
    </message>
    <message>
        <source>&amp;Current Room...</source>
        <translation>&amp;Aktueller Raum...</translation>
    </message>
    <message>
        <source>&amp;Whole Pyramid...</source>
        <translation>&amp;Ganze Pyramide...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Coordinates</source>
        <translation>K&amp;oordinaten zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Side Panel</source>
        <translation>&amp;Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Other Levels Dimmed</source>
        <translation>&amp;Andere Ebenen abgedunkelt zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Neighbour Edges</source>
        <translation>&amp;Nachbarränder zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>V&amp;erkleinern</translation>
    </message>
    <message>
        <source>&amp;Fit Room to Window</source>
        <translation>Raum an &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Probleme</translation>
    </message>
    <message>
        <source>Pyramid &amp;Map</source>
        <translation>Pyramiden&amp;karte</translation>
    </message>
    <message>
        <source>Go to &amp;Room</source>
        <translation>&amp;Zu Raum gehen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Above</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Below</source>
        <translation>&amp;Unten</translation>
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
        <source>&amp;FAQ</source>
        <translation>&amp;Häufige Fragen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded or saved here. Save over it, and lose those changes?</source>
        <translation>%1 wurde auf der Festplatte geändert, seit sie hier geladen oder gespeichert wurde. Darüber speichern und diese Änderungen verlieren?</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk; Save Pyramid As keeps both</source>
        <translation>Nicht gespeichert: %1 wurde auf der Festplatte geändert; Pyramide speichern unter behält beide</translation>
    </message>
    <message>
        <source>Save Pyramid File</source>
        <translation>Pyramidendatei speichern</translation>
    </message>
    <message>
        <source>Failed to save maps: %1</source>
        <translation>Speichern der Räume fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Room data saved to %1</source>
        <translation>Raumdaten gespeichert in %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <translation>Änderungen an %1 vor %2 speichern?</translation>
    </message>
    <message>
        <source>starting a new pyramid</source>
        <translation>dem Beginnen einer neuen Pyramide</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>dem Laden</translation>
    </message>
    <message>
        <source>Load Pyramid File</source>
        <translation>Pyramidendatei laden</translation>
    </message>
    <message>
        <source>Failed to load maps: %1</source>
        <translation>Laden der Räume fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Pyramid data loaded from %1</source>
        <translation>Pyramidendaten geladen aus %1</translation>
    </message>
    <message>
        <source>import it again with File ▸ Import Original XEX File</source>
        <translation>bitte erneut mit Datei ▸ Original-XEX-Datei importieren einlesen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>opening a game file</source>
        <translation>dem Öffnen einer Spieldatei</translation>
    </message>
    <message>
        <source>Open Game File</source>
        <translation>Spieldatei öffnen</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file. Error: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden. Fehler: %1</translation>
    </message>
    <message>
        <source>The rooms of %1 cannot be read: %2</source>
        <translation>Die Räume von %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 of the rooms of %2 cannot be read:

%3

Open the other rooms, with these left empty?</source>
        <translation>%1 der Räume von %2 können nicht gelesen werden:

%3

Die übrigen Räume öffnen und diese leer lassen?</translation>
    </message>
    <message>
        <source>Rooms read from %1, which the export now appends to</source>
        <translation>Räume aus %1 gelesen; der Export hängt nun an diese Datei an</translation>
    </message>
    <message>
        <source>; left empty: rooms %1</source>
        <translation>; leer gelassen: Räume %1</translation>
    </message>
    <message>
        <source>Open original XEX file</source>
        <translation>Original-XEX-Datei öffnen</translation>
    </message>
    <message>
        <source>Original game file read from %1</source>
        <translation>Originale Spieldatei gelesen aus %1</translation>
    </message>
    <message>
        <source>The original game file %1 is gone: %2</source>
        <translation>Die originale Spieldatei %1 ist nicht mehr vorhanden: %2</translation>
    </message>
    <message>
        <source>The original game file %1 has changed since it was imported; the export uses it as it is now</source>
        <translation>Die originale Spieldatei %1 wurde seit dem Import geändert; der Export verwendet sie, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>The original game file was not read: %1; %2</source>
        <translation>Die originale Spieldatei wurde nicht gelesen: %1; %2</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>No original game file has been imported: choose your copy of the game with File ▸ Import Original XEX File first.

Nothing was written.</source>
        <translation>Es wurde keine originale Spieldatei importiert: bitte zuerst die eigene Kopie des Spiels mit Datei ▸ Original-XEX-Datei importieren wählen.

Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The export stopped: %1

Nothing was written.</source>
        <translation>Der Export wurde abgebrochen: %1

Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is the original game file that the export reads. The export never writes over it: choose another name for the new game file.</source>
        <translation>%1 ist die originale Spieldatei, die der Export liest. Der Export überschreibt sie nie: bitte einen anderen Namen für die neue Spieldatei wählen.</translation>
    </message>
    <message>
        <source>Save new XEX file</source>
        <translation>Neue XEX-Datei speichern</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>New file created.</source>
        <translation>Neue Datei erstellt.</translation>
    </message>
    <message>
        <source>The new game file could not be written: %1</source>
        <translation>Die neue Spieldatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Export Picture of Room %1</source>
        <translation>Bild von Raum %1 exportieren</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Raum %1</translation>
    </message>
    <message>
        <source>Export Picture of the Pyramid</source>
        <translation>Bild der Pyramide exportieren</translation>
    </message>
    <message>
        <source>The pyramid</source>
        <translation>Die Pyramide</translation>
    </message>
    <message>
        <source>Failed to save the picture: %1</source>
        <translation>Speichern des Bildes fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 saved as a picture to %2</source>
        <translation>%1 als Bild gespeichert in %2</translation>
    </message>
    <message>
        <source>The emulator command %1 cannot be run: %2.

Edit ▸ Preferences sets the command.</source>
        <translation>Der Emulator-Befehl %1 kann nicht ausgeführt werden: %2.

Bearbeiten ▸ Einstellungen legt den Befehl fest.</translation>
    </message>
    <message>
        <source>The emulator %1 could not be started (%2).

The command was %3; Edit ▸ Preferences sets it.</source>
        <translation>Der Emulator %1 konnte nicht gestartet werden (%2).

Der Befehl war %3; Bearbeiten ▸ Einstellungen legt ihn fest.</translation>
    </message>
    <message>
        <source>Started %1 on %2</source>
        <translation>%1 mit %2 gestartet</translation>
    </message>
    <message>
        <source>Export and Run</source>
        <translation>Exportieren und ausführen</translation>
    </message>
    <message>
        <source>The play-test file could not be written: %1</source>
        <translation>Die Testspiel-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Exported to %1 and started %2 on room %3</source>
        <translation>Nach %1 exportiert und %2 in Raum %3 gestartet</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, as no emulator command is set; Edit ▸ Preferences sets one)</source>
        <translation> („%1“, da kein Emulator-Befehl gesetzt ist; Bearbeiten ▸ Einstellungen legt einen fest)</translation>
    </message>
    <message>
        <source>The new object follows a level %1 marker: Level View %1 or higher shows it</source>
        <translation>Das neue Objekt folgt einer Markierung für Ebene %1: Ebenenansicht %1 oder höher zeigt es</translation>
    </message>
    <message>
        <source>Revert Room %1 to default?</source>
        <translation>Raum %1 auf den Anfangszustand zurücksetzen?</translation>
    </message>
    <message>
        <source>Clear Room</source>
        <translation>Raum leeren</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>to the left of</source>
        <translation>links von</translation>
    </message>
    <message>
        <source>to the right of</source>
        <translation>rechts von</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>The pyramid has no room %1 room %2</source>
        <translation>Die Pyramide hat keinen Raum %1 Raum %2</translation>
    </message>
    <message>
        <source>Copied 1 object</source>
        <translation>1 Objekt kopiert</translation>
    </message>
    <message>
        <source>Copied %1 objects</source>
        <translation>%1 Objekte kopiert</translation>
    </message>
    <message>
        <source>Cut 1 object</source>
        <translation>1 Objekt ausgeschnitten</translation>
    </message>
    <message>
        <source>Cut %1 objects</source>
        <translation>%1 Objekte ausgeschnitten</translation>
    </message>
    <message>
        <source>Nothing to paste: %1</source>
        <translation>Nichts zum Einfügen: %1</translation>
    </message>
    <message>
        <source>The pasted object reached outside the room: it was moved inside</source>
        <translation>Das eingefügte Objekt ragte aus dem Raum: es wurde hineingeschoben</translation>
    </message>
    <message>
        <source>%1 pasted objects reached outside the room: they were moved inside</source>
        <translation>%1 eingefügte Objekte ragten aus dem Raum: sie wurden hineingeschoben</translation>
    </message>
    <message>
        <source>Passed over in the recovery folder: %1</source>
        <translation>Im Wiederherstellungsordner übergangen: %1</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <source>%1 more crashed sessions are offered at a later start</source>
        <translation>%1 weitere abgestürzte Sitzungen werden bei einem späteren Start angeboten</translation>
    </message>
    <message>
        <source>Unsaved changes could not be kept against a crash: %1</source>
        <translation>Ungespeicherte Änderungen konnten nicht gegen einen Absturz gesichert werden: %1</translation>
    </message>
    <message>
        <source>Drawn Objects</source>
        <translation>Gezeichnete Objekte</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Level View:</source>
        <translation>Ebenenansicht:</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>dem Schließen</translation>
    </message>
    <message>
        <source>an untitled pyramid</source>
        <translation>eine unbenannte Pyramide</translation>
    </message>
    <message>
        <source>%1, kept %2</source>
        <translation>%1, gesichert %2</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The editor did not close properly. Restore the unsaved changes to %1?

No discards them.</source>
        <translation>Der Editor wurde nicht ordnungsgemäß beendet. Die ungespeicherten Änderungen an %1 wiederherstellen?

Nein verwirft sie.</translation>
    </message>
    <message>
        <source>The editor did not close properly in %1 sessions. Choose the unsaved changes to restore; the others are kept and offered at the next start. Discard All throws all of them away.</source>
        <translation>Der Editor wurde in %1 Sitzungen nicht ordnungsgemäß beendet. Bitte die wiederherzustellenden Änderungen wählen; die übrigen bleiben erhalten und werden beim nächsten Start angeboten. Alle verwerfen wirft sie alle weg.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: %1</source>
        <translation>Die ungespeicherten Änderungen konnten nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Room view, %1 by %2 tiles</source>
        <translation>Raumansicht, %1 mal %2 Kacheln</translation>
    </message>
    <message>
        <source>The current room as the game draws it; the tools draw and place objects here</source>
        <translation>Der aktuelle Raum, wie das Spiel ihn zeichnet; hier zeichnen und platzieren die Werkzeuge Objekte</translation>
    </message>
    <message>
        <source>Column numbers</source>
        <translation>Spaltennummern</translation>
    </message>
    <message>
        <source>Columns 1 to %1 of the room</source>
        <translation>Spalten 1 bis %1 des Raums</translation>
    </message>
    <message>
        <source>Row numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Rows 1 to %1 of the room</source>
        <translation>Zeilen 1 bis %1 des Raums</translation>
    </message>
    <message>
        <source>Cannot move left: the selection is as far left as it may go</source>
        <translation>Verschieben nach links nicht möglich: die Auswahl liegt so weit links, wie sie darf</translation>
    </message>
    <message>
        <source>Cannot move right: the selection is as far right as it may go</source>
        <translation>Verschieben nach rechts nicht möglich: die Auswahl liegt so weit rechts, wie sie darf</translation>
    </message>
    <message>
        <source>Cannot move up: the selection is as high as it may go</source>
        <translation>Verschieben nach oben nicht möglich: die Auswahl liegt so hoch, wie sie darf</translation>
    </message>
    <message>
        <source>Cannot move down: the selection is as low as it may go</source>
        <translation>Verschieben nach unten nicht möglich: die Auswahl liegt so tief, wie sie darf</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
</context>
<context>
    <name>ToolNames</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Space triangle</source>
        <translation>Dreieck aus Leerraum</translation>
    </message>
    <message>
        <source>Wall triangle</source>
        <translation>Dreieck aus Wand</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulett</translation>
    </message>
    <message>
        <source>Blue Key</source>
        <translation>Blauer Schlüssel</translation>
    </message>
    <message>
        <source>Red Key</source>
        <translation>Roter Schlüssel</translation>
    </message>
    <message>
        <source>White Key</source>
        <translation>Weißer Schlüssel</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Fackel</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Bouncing Skull</source>
        <translation>Hüpfender Totenkopf</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spinne</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Fast Skull</source>
        <translation>Schneller Totenkopf</translation>
    </message>
    <message>
        <source>Fast Bouncing Skull</source>
        <translation>Schneller hüpfender Totenkopf</translation>
    </message>
    <message>
        <source>Fast Spider</source>
        <translation>Schnelle Spinne</translation>
    </message>
    <message>
        <source>Doors</source>
        <translation>Türen</translation>
    </message>
    <message>
        <source>Red Door</source>
        <translation>Rote Tür</translation>
    </message>
    <message>
        <source>Blue Door</source>
        <translation>Blaue Tür</translation>
    </message>
    <message>
        <source>White Door</source>
        <translation>Weiße Tür</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>Seil</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Treadmill</source>
        <translation>Laufband</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Treadmill Left</source>
        <translation>Laufband links</translation>
    </message>
    <message>
        <source>Treadmill Right</source>
        <translation>Laufband rechts</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Mirrored Copy</source>
        <translation>Kopie mit Spiegelung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>ToolPalette</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
</TS>
