<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleRooms</name>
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
    <name>Check</name>
    <message>
        <source>reaches %1, outside the room; the game may draw past its edge</source>
        <translation>ragt mit %1 aus dem Raum; das Spiel zeichnet womöglich über seinen Rand hinaus</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>columns %1 to %2</source>
        <translation>Spalten %1 bis %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1 to %2</source>
        <translation>Zeilen %1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 items and doors, more than the %2 a room can hold</source>
        <translation>%1 Gegenstände und Türen, mehr als die %2, die ein Raum fassen kann</translation>
    </message>
    <message>
        <source>%1 enemies, more than the %2 a room can hold</source>
        <translation>%1 Gegner, mehr als die %2, die ein Raum fassen kann</translation>
    </message>
    <message>
        <source>a snake and a spider in the same room, which the game does not allow</source>
        <translation>eine Schlange und eine Spinne im selben Raum, was das Spiel nicht erlaubt</translation>
    </message>
    <message>
        <source>room %1 copies room %2</source>
        <translation>Raum %1 kopiert Raum %2</translation>
    </message>
    <message>
        <source>room %1 copies room %2 mirrored</source>
        <translation>Raum %1 kopiert Raum %2 gespiegelt</translation>
    </message>
    <message>
        <source>room %1 copies itself</source>
        <translation>Raum %1 kopiert sich selbst</translation>
    </message>
    <message>
        <source>room %1 copies itself mirrored</source>
        <translation>Raum %1 kopiert sich selbst gespiegelt</translation>
    </message>
    <message>
        <source>%1, which copies room %2</source>
        <translation>%1, der Raum %2 kopiert</translation>
    </message>
    <message>
        <source>%1, which copies room %2 mirrored</source>
        <translation>%1, der Raum %2 gespiegelt kopiert</translation>
    </message>
    <message>
        <source>%1: the copies never end, and the game may never finish drawing the room</source>
        <translation>%1: die Kopien enden nie, und das Spiel wird mit dem Zeichnen des Raums womöglich nie fertig</translation>
    </message>
    <message>
        <source>error: room %1, object %2: %3: %4</source>
        <translation>Fehler: Raum %1, Objekt %2: %3: %4</translation>
    </message>
    <message>
        <source>warning: room %1, object %2: %3: %4</source>
        <translation>Warnung: Raum %1, Objekt %2: %3: %4</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>cannot be exported: %1: %2</source>
        <translation>nicht exportierbar: %1: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the pyramid is too large to export: from room %1 on the data does not fit</source>
        <translation>die Pyramide ist zu groß für den Export: ab Raum %1 passen die Daten nicht mehr</translation>
    </message>
    <message>
        <source>the pyramid is too large to export</source>
        <translation>die Pyramide ist zu groß für den Export</translation>
    </message>
    <message>
        <source>items and doors %1/%2, enemies %3/%4</source>
        <translation>Gegenstände und Türen %1/%2, Gegner %3/%4</translation>
    </message>
    <message>
        <source>Room %1: %2 byte</source>
        <translation>Raum %1: %2 Byte</translation>
    </message>
    <message>
        <source>Room %1: %2 bytes</source>
        <translation>Raum %1: %2 Bytes</translation>
    </message>
    <message>
        <source>pyramid %1 of %2</source>
        <translation>Pyramide %1 von %2</translation>
    </message>
    <message>
        <source>Room %1 copies this room and changes with it</source>
        <translation>Raum %1 kopiert diesen Raum und ändert sich mit ihm</translation>
    </message>
    <message>
        <source>Rooms %1 copy this room and change with it</source>
        <translation>Die Räume %1 kopieren diesen Raum und ändern sich mit ihm</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Missing value after &apos;--original&apos;.</source>
        <translation>Nach „--original“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>--original is given twice</source>
        <translation>--original ist zweimal angegeben</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--original needs a game file</source>
        <translation>--original braucht eine Spieldatei</translation>
    </message>
    <message>
        <source>give at most one pyramid file</source>
        <translation>höchstens eine Pyramidendatei angeben</translation>
    </message>
    <message>
        <source>Usage: brakmoor-editor [--help] [--version] [PYRAMID.json | GAME.xex] [--original GAME.xex]</source>
        <translation>Aufruf: brakmoor-editor [--help] [--version] [PYRAMIDE.json | SPIEL.xex] [--original SPIEL.xex]</translation>
    </message>
    <message>
        <source>Brakmoor Level Editor: edits the rooms of the Atari 800 game Brakmoor,
saves and loads them as a pyramid file (JSON) and exports a playable game
file. PYRAMID.json is opened at start. A game file (an Atari binary load
file, told by its first bytes) opens as File &gt; Open Game File opens it:
its rooms as a new pyramid, the file itself as the original game that
exports append to. Other files are chosen in the File menu. The window
also takes the usual Qt options, such as -platform.</source>
        <translation>Brakmoor Level Editor: bearbeitet die Räume des Atari-800-Spiels Brakmoor,
speichert und lädt sie als Pyramidendatei (JSON) und exportiert eine spielbare
Spieldatei. PYRAMIDE.json wird beim Start geöffnet. Eine Spieldatei (eine
Atari-Binärladedatei, an den ersten Bytes erkannt) öffnet sich, wie
Datei &gt; Spieldatei öffnen sie öffnet: ihre Räume als neue Pyramide, die Datei
selbst als Originalspiel, an das Exporte anhängen. Andere Dateien wählt man im
Menü Datei. Das Fenster versteht auch die üblichen Qt-Optionen wie -platform.</translation>
    </message>
    <message>
        <source>  --original GAME.xex  your copy of the original game (an Atari binary load
                       file), imported at start and remembered, as File &gt;
                       Import Original XEX File does; without it the file
                       imported last time is read again</source>
        <translation>  --original SPIEL.xex Ihre Kopie des Originalspiels (eine Atari-
                       Binärladedatei), beim Start importiert und gemerkt, wie
                       Datei &gt; Original-XEX-Datei importieren es tut; ohne sie
                       wird die zuletzt importierte Datei erneut gelesen</translation>
    </message>
    <message>
        <source>  --help, -h           print this help and exit</source>
        <translation>  --help, -h           diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>  --version            print the version and exit</source>
        <translation>  --version            die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>  BRAKMOOR_EMULATOR    the command File &gt; Export and Run (F5) starts, in
                       place of the one set in Edit &gt; Preferences, e.g.
                       &quot;atari800 -run {file}&quot; ({file}: the exported game
                       file, {room}: the current room); run without a shell</source>
        <translation>  BRAKMOOR_EMULATOR    der Befehl, den Datei &gt; Exportieren und ausführen (F5)
                       startet, statt dessen aus Bearbeiten &gt; Einstellungen,
                       z. B. &quot;atari800 -run {file}&quot; ({file}: die exportierte
                       Datei, {room}: der aktuelle Raum); läuft ohne Shell</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>(--help lists the options)</source>
        <translation>(--help listet die Optionen auf)</translation>
    </message>
</context>
<context>
    <name>Edits</name>
    <message>
        <source>room %1 is absent</source>
        <translation>Raum %1 fehlt</translation>
    </message>
    <message>
        <source>object index past the end of the room</source>
        <translation>Objektnummer hinter dem Ende des Raums</translation>
    </message>
    <message>
        <source>no objects to put in</source>
        <translation>keine Objekte zum Einfügen</translation>
    </message>
    <message>
        <source>no objects to take out</source>
        <translation>keine Objekte zum Entfernen</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>room %1: %2: %3</source>
        <translation>Raum %1: %2: %3</translation>
    </message>
    <message>
        <source>room %1: %2</source>
        <translation>Raum %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the room data takes %1 bytes, more than the %2 bytes available; from room %3 on the data does not fit</source>
        <translation>die Raumdaten belegen %1 Bytes, mehr als die verfügbaren %2 Bytes; ab Raum %3 passen die Daten nicht mehr</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>die %1 fehlt</translation>
    </message>
    <message>
        <source>the %1 %2 is not a whole number</source>
        <translation>die %1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 in the command line is outside %3 %4 to %5</source>
        <translation>%1 %2 in der Befehlszeile liegt außerhalb %3 %4 bis %5</translation>
    </message>
    <message>
        <source>the direction %1 is not ul, ur, dl or dr</source>
        <translation>die Richtung %1 ist nicht ul, ur, dl oder dr</translation>
    </message>
    <message>
        <source>triangle size %1 is below 1</source>
        <translation>Dreiecksgröße %1 ist kleiner als 1</translation>
    </message>
    <message>
        <source>the line contains &quot;room&quot; and would be taken for a room header</source>
        <translation>die Zeile enthält „room“ und würde für einen Raumkopf gehalten</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>door row</source>
        <translation>Türzeile</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>triangle size</source>
        <translation>Dreiecksgröße</translation>
    </message>
    <message>
        <source>enemy column</source>
        <translation>Gegnerspalte</translation>
    </message>
    <message>
        <source>enemy row</source>
        <translation>Gegnerzeile</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>room number</source>
        <translation>Raumnummer</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>der Spalten</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>der Zeilen</translation>
    </message>
    <message>
        <source>the byte range</source>
        <translation>des Bytebereichs</translation>
    </message>
    <message>
        <source>the game&apos;s levels</source>
        <translation>der Ebenen des Spiels</translation>
    </message>
    <message>
        <source>the rooms</source>
        <translation>der Räume</translation>
    </message>
</context>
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
    <message>
        <source>up, left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>up, right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>down, left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>down, right</source>
        <translation>unten rechts</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Drag width</source>
        <translation>Ziehbreite</translation>
    </message>
    <message>
        <source>The game does not read this width; it is kept from the drag. A mirrored copy of this room places the object by it: the copy&apos;s column is 41 minus the column and the width.</source>
        <translation>Das Spiel liest diese Breite nicht; sie stammt vom Ziehen. Eine gespiegelte Kopie dieses Raums setzt das Objekt nach ihr: Die Spalte der Kopie ist 41 minus Spalte und Breite.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Drag height</source>
        <translation>Ziehhöhe</translation>
    </message>
    <message>
        <source>The game does not read this height; it is kept from the drag and written to the pyramid file, as the drag made it.</source>
        <translation>Das Spiel liest diese Höhe nicht; sie stammt vom Ziehen und wird so, wie das Ziehen sie ergab, in die Pyramidendatei geschrieben.</translation>
    </message>
    <message>
        <source>%1 %2 is no enemy column, so it is %3</source>
        <translation>%1 %2 ist keine Gegnerspalte, daher gilt %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2 does not fit: it may be %3 here, so it is %4</source>
        <translation>%1 %2 passt nicht: hier ist %3 möglich, daher gilt %4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot tell which file %1 is: %2 names in its folder differ only in bytes that are not UTF-8; rename all but one</source>
        <translation>es ist nicht zu erkennen, welche Datei %1 ist: %2 Namen in ihrem Ordner unterscheiden sich nur in Bytes, die kein UTF-8 sind; bitte alle bis auf einen umbenennen</translation>
    </message>
    <message>
        <source>cannot read %1: it belongs to another user</source>
        <translation>%1 kann nicht gelesen werden: die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>cannot use %1: it holds no file name</source>
        <translation>%1 kann nicht verwendet werden: die Datei enthält keinen Dateinamen</translation>
    </message>
    <message>
        <source>cannot make the recovery folder %1: %2</source>
        <translation>der Wiederherstellungsordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is a FIFO, and only regular files are read</source>
        <translation>%1 kann nicht gelesen werden: es ist ein FIFO, und nur reguläre Dateien werden gelesen</translation>
    </message>
    <message>
        <source>cannot read %1: it is a character device, and only regular files are read</source>
        <translation>%1 kann nicht gelesen werden: es ist ein zeichenorientiertes Gerät, und nur reguläre Dateien werden gelesen</translation>
    </message>
    <message>
        <source>cannot read %1: it is a block device, and only regular files are read</source>
        <translation>%1 kann nicht gelesen werden: es ist ein blockorientiertes Gerät, und nur reguläre Dateien werden gelesen</translation>
    </message>
    <message>
        <source>cannot read %1: it is a socket, and only regular files are read</source>
        <translation>%1 kann nicht gelesen werden: es ist ein Socket, und nur reguläre Dateien werden gelesen</translation>
    </message>
    <message>
        <source>cannot read %1: it is not a regular file, and only regular files are read</source>
        <translation>%1 kann nicht gelesen werden: es ist keine reguläre Datei, und nur reguläre Dateien werden gelesen</translation>
    </message>
    <message>
        <source>cannot read %1: it holds more than the %2 bytes that are read of a file</source>
        <translation>%1 kann nicht gelesen werden: sie enthält mehr als die %2 Bytes, die von einer Datei gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1: it holds more than the %2 bytes (%3 MiB) that are read of a file</source>
        <translation>%1 kann nicht gelesen werden: sie enthält mehr als die %2 Bytes (%3 MiB), die von einer Datei gelesen werden</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: its earlier content cannot be kept while it is written: %2</source>
        <translation>%1 kann nicht geschrieben werden: ihr bisheriger Inhalt kann während des Schreibens nicht aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: its earlier content cannot be kept in %2 while it is written: %3</source>
        <translation>%1 kann nicht geschrieben werden: ihr bisheriger Inhalt kann während des Schreibens nicht in %2 aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2; its earlier content could not be put back and is kept in %3</source>
        <translation>%1 kann nicht geschrieben werden: %2; ihr bisheriger Inhalt konnte nicht zurückgeschrieben werden und liegt in %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2; its earlier content could not be put back</source>
        <translation>%1 kann nicht geschrieben werden: %2; ihr bisheriger Inhalt konnte nicht zurückgeschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1: nothing reads from it</source>
        <translation>%1 kann nicht geschrieben werden: nichts liest daraus</translation>
    </message>
    <message>
        <source>cannot write a file without a name</source>
        <translation>eine Datei ohne Namen kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not encode the picture as PNG: it has no pixels</source>
        <translation>das Bild konnte nicht als PNG kodiert werden: es hat keine Pixel</translation>
    </message>
    <message>
        <source>could not encode the picture as PNG: libpng failed</source>
        <translation>das Bild konnte nicht als PNG kodiert werden: libpng schlug fehl</translation>
    </message>
    <message>
        <source>could not encode the picture as PNG: %1</source>
        <translation>das Bild konnte nicht als PNG kodiert werden: %1</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>starts no command</source>
        <translation>beginnt keinen Befehl</translation>
    </message>
    <message>
        <source>starts a %1 command of %2 bytes, which runs past the room&apos;s end at %3</source>
        <translation>beginnt einen %1-Befehl von %2 Bytes, der über das Ende des Raums bei %3 hinausreicht</translation>
    </message>
    <message>
        <source>copies room %1, but the game has rooms 0 to %2</source>
        <translation>kopiert Raum %1, aber das Spiel hat die Räume 0 bis %2</translation>
    </message>
    <message>
        <source>gives the cell offset %1, beyond the room&apos;s last cell %2</source>
        <translation>gibt den Zellenversatz %1 an, hinter der letzten Zelle %2 des Raums</translation>
    </message>
    <message>
        <source>places a door below the room&apos;s last row</source>
        <translation>setzt eine Tür unter die letzte Zeile des Raums</translation>
    </message>
    <message>
        <source>is a triangle byte with bits 7 and 6 set, which no triangle has</source>
        <translation>ist ein Dreiecksbyte mit gesetzten Bits 7 und 6, was bei keinem Dreieck vorkommt</translation>
    </message>
    <message>
        <source>is a triangle byte of size 0</source>
        <translation>ist ein Dreiecksbyte der Größe 0</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>Raum %1</translation>
    </message>
    <message>
        <source>file offset %1</source>
        <translation>Dateiposition %1</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file loads no table of rooms at %1 to %2: nothing is loaded at %3</source>
        <translation>die Datei lädt keine Raumtabelle nach %1 bis %2: nach %3 wird nichts geladen</translation>
    </message>
    <message>
        <source>the table goes backwards: the room starts at %1 and ends at %2</source>
        <translation>die Tabelle läuft rückwärts: der Raum beginnt bei %1 und endet bei %2</translation>
    </message>
    <message>
        <source>the table gives the room the bytes %1 to %2, but the file loads nothing at %3</source>
        <translation>die Tabelle gibt dem Raum die Bytes %1 bis %2, aber die Datei lädt nichts nach %3</translation>
    </message>
    <message>
        <source>file offset %1: %2</source>
        <translation>Dateiposition %1: %2</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than the %2 (1 MiB) that are read of a game file</source>
        <translation>die Datei enthält %1 Bytes, mehr als die %2 (1 MiB), die von einer Spieldatei gelesen werden</translation>
    </message>
    <message>
        <source>the file does not begin with $FF $FF, so it is no Atari binary load file</source>
        <translation>die Datei beginnt nicht mit $FF $FF und ist daher keine Atari-Binärladedatei</translation>
    </message>
    <message>
        <source>the file ends after a $FF $FF header, with no segment</source>
        <translation>die Datei endet nach einem Kopf $FF $FF, ohne Segment</translation>
    </message>
    <message>
        <source>the segment header is cut off: it needs 4 bytes (start and end address), the file has %1 left</source>
        <translation>der Kopf des Segments ist abgeschnitten: er braucht 4 Bytes (Anfangs- und Endadresse), die Datei hat noch %1</translation>
    </message>
    <message>
        <source>the segment ends at %1, below its start %2</source>
        <translation>das Segment endet bei %1, vor seinem Anfang %2</translation>
    </message>
    <message>
        <source>the segment %1 to %2 is cut off: it needs %3 bytes, the file has %4 left</source>
        <translation>das Segment %1 bis %2 ist abgeschnitten: es braucht %3 Bytes, die Datei hat noch %4</translation>
    </message>
    <message>
        <source>the original game file is empty, not an Atari binary load file, which begins with the bytes $FF $FF</source>
        <translation>die originale Spieldatei ist leer, keine Atari-Binärladedatei, die mit den Bytes $FF $FF beginnt</translation>
    </message>
    <message>
        <source>the original game file is not an Atari binary load file, which begins with the bytes $FF $FF</source>
        <translation>die originale Spieldatei ist keine Atari-Binärladedatei, die mit den Bytes $FF $FF beginnt</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: it is the original game file, which the export never replaces; choose another name</source>
        <translation>%1 kann nicht geschrieben werden: es ist die originale Spieldatei, die der Export nie ersetzt; bitte einen anderen Namen wählen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A tool&apos;s name in capitals and what it does, or a key and the tool it chooses.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>WELCOME</source>
        <translation>WILLKOMMEN</translation>
    </message>
    <message>
        <source>Welcome to the Brakmoor Level Editor, a level editor for the Atari 800 game Brakmoor. With it you can build every room of the game anew, using the very drawing instructions the game itself draws its rooms with. The game&apos;s code stays untouched: only the room data is replaced.</source>
        <translation>Willkommen beim Brakmoor Level Editor, einem Level-Editor für das Atari-800-Spiel Brakmoor. Mit ihm können Sie jeden Raum des Spiels neu bauen, mit genau den Zeichenbefehlen, mit denen das Spiel selbst seine Räume zeichnet. Der Code des Spiels bleibt unberührt: Nur die Raumdaten werden ersetzt.</translation>
    </message>
    <message>
        <source>The tools draw rectangles and triangles of wall, space and fire, and place items, platforms, enemies and much more directly in the room.</source>
        <translation>Die Werkzeuge zeichnen Rechtecke und Dreiecke aus Wand, Leerraum und Feuer und setzen Gegenstände, Plattformen, Gegner und vieles mehr direkt in den Raum.</translation>
    </message>
    <message>
        <source>HOW TO USE</source>
        <translation>BEDIENUNG</translation>
    </message>
    <message>
        <source>To start, pick a room in the pyramid diagram at the top right, pick a tool in the Tools menu and click in the room. Save your work in progress with &quot;File ▸ Save Pyramid&quot; and carry on later with &quot;File ▸ Load Pyramid&quot;. To export a new XEX file, first import the original game&apos;s XEX file with &quot;File ▸ Import Original XEX File&quot;. &quot;File ▸ Export XEX File&quot; then writes a new file under the name you enter, or overwrites an earlier export; take care not to overwrite your original game file. Only the XEX format is supported. The editor remembers the imported file for later sessions. To change some rooms of a game, open its XEX file with &quot;File ▸ Open Game File&quot;: its rooms open as a new pyramid, and the file becomes the original that exports append to, so every room you leave alone stays as it was. To try your rooms in the game, set your emulator&apos;s command in &quot;Edit ▸ Preferences&quot; (for example &quot;atari800 -run {file}&quot;; with atari800 installed and no command set, that one is used) and press F5 (&quot;File ▸ Export and Run&quot;): the pyramid is exported to a play-test file of the editor&apos;s own and the emulator starts with it. The status bar shows how many bytes your rooms take of the 20256 bytes available for room data. The export refuses rooms the game cannot hold, such as an enemy in the lowest row or a door in the top row, and its message names the room and the line to fix. To change what you placed, choose &quot;Tools ▸ Select&quot;: click an object to select it (click again to reach the ones beneath it), drag it to move it, drag its handles to resize it, or change its fields in the panel below the object list. &quot;Edit ▸ Undo&quot; takes back any step; &quot;Help ▸ Keyboard Shortcuts&quot; lists the keys.</source>
        <translation>Wählen Sie zu Beginn einen Raum in der Pyramidenübersicht oben rechts und ein Werkzeug im Menü Werkzeuge und klicken Sie in den Raum. Sichern Sie Ihre Arbeit mit „Datei ▸ Pyramide speichern“ und setzen Sie sie später mit „Datei ▸ Pyramide laden“ fort. Um eine neue XEX-Datei zu exportieren, importieren Sie zuerst die XEX-Datei des Originalspiels mit „Datei ▸ Original-XEX-Datei importieren“. „Datei ▸ XEX-Datei exportieren“ schreibt dann eine neue Datei unter dem Namen, den Sie eingeben, oder überschreibt einen früheren Export; achten Sie darauf, Ihre originale Spieldatei nicht zu überschreiben. Nur das XEX-Format wird unterstützt. Der Editor merkt sich die importierte Datei für spätere Sitzungen. Um einige Räume eines Spiels zu ändern, öffnen Sie seine XEX-Datei mit „Datei ▸ Spieldatei öffnen“: Seine Räume öffnen sich als neue Pyramide, und die Datei wird zum Original, an das Exporte angehängt werden, sodass jeder Raum, den Sie nicht anrühren, so bleibt, wie er war. Um Ihre Räume im Spiel auszuprobieren, tragen Sie den Befehl Ihres Emulators in „Bearbeiten ▸ Einstellungen“ ein (zum Beispiel „atari800 -run {file}“; ist atari800 installiert und kein Befehl gesetzt, wird dieser verwendet) und drücken Sie F5 („Datei ▸ Exportieren und ausführen“): Die Pyramide wird in eine eigene Testspiel-Datei des Editors exportiert, und der Emulator startet damit. Die Statusleiste zeigt, wie viele der 20256 Bytes, die für Raumdaten verfügbar sind, Ihre Räume belegen. Der Export weist Räume zurück, die das Spiel nicht aufnehmen kann, etwa einen Gegner in der untersten Zeile oder eine Tür in der obersten, und seine Meldung nennt den Raum und die Zeile, die zu berichtigen ist. Um Platziertes zu ändern, wählen Sie „Werkzeuge ▸ Auswählen“: Klicken Sie ein Objekt an, um es auszuwählen (ein weiterer Klick erreicht die darunterliegenden), ziehen Sie es, um es zu verschieben, ziehen Sie an seinen Griffen, um seine Größe zu ändern, oder ändern Sie seine Felder im Bereich unter der Objektliste. „Bearbeiten ▸ Rückgängig“ nimmt jeden Schritt zurück; „Hilfe ▸ Tastenkürzel“ listet die Tasten auf.</translation>
    </message>
    <message>
        <source>THE TOOLS</source>
        <translation>DIE WERKZEUGE</translation>
    </message>
    <message>
        <source>GUIDELINES</source>
        <translation>RICHTLINIEN</translation>
    </message>
    <message>
        <source>The game&apos;s logic is not changed, so a few rules apply when you design rooms:</source>
        <translation>Die Logik des Spiels bleibt unverändert, daher gelten beim Entwerfen von Räumen einige Regeln:</translation>
    </message>
    <message>
        <source>1. In the game, horizontal room changes always happen with the floor at y-coordinate 10. Other heights work, but a player who dies respawns at height 10 and not where they came in, so make rooms with other exit heights impossible to die in. A later version might patch this behaviour into the game.</source>
        <translation>1. Im Spiel finden waagerechte Raumwechsel immer mit dem Boden auf y-Koordinate 10 statt. Andere Höhen funktionieren, aber ein Spieler, der stirbt, erscheint wieder auf Höhe 10 und nicht dort, wo er hereinkam; gestalten Sie Räume mit anderen Ausgangshöhen also so, dass man in ihnen nicht sterben kann. Eine spätere Version könnte dieses Verhalten im Spiel nachbessern.</translation>
    </message>
    <message>
        <source>2. Vertical room changes always go through a ladder at x-coordinates 20-21. Other setups can respawn a dying player in free fall or in a soft-lock; experiment to see whether your setup works.</source>
        <translation>2. Senkrechte Raumwechsel gehen immer über eine Leiter auf den x-Koordinaten 20-21. Bei anderen Aufbauten kann ein sterbender Spieler im freien Fall oder in einer ausweglosen Lage wieder erscheinen; probieren Sie aus, ob Ihr Aufbau funktioniert.</translation>
    </message>
    <message>
        <source>3. The game keeps each enemy coordinate in half a byte, which gives 16 positions per axis. Vertically only the bottom 16 rows are allowed, so no enemy goes above coordinate 8. Horizontally the allowed positions are 3, 5, 7, 9, 11, 13, 17, 18, 21, 23, 27, 29, 31, 33, 35 and 37. The editor snaps every enemy to the nearest allowed position.</source>
        <translation>3. Das Spiel hält jede Koordinate eines Gegners in einem halben Byte, was 16 Positionen je Achse ergibt. Senkrecht sind nur die unteren 16 Zeilen erlaubt, daher steht kein Gegner über Koordinate 8. Waagerecht sind die erlaubten Positionen 3, 5, 7, 9, 11, 13, 17, 18, 21, 23, 27, 29, 31, 33, 35 und 37. Der Editor rückt jeden Gegner auf die nächste erlaubte Position.</translation>
    </message>
    <message>
        <source>4. A room has 8 slots shared by items and doors, and more than 8 cause glitches. Enemies have 8 slots too, and too many enemies, or enemies close together, cause problems. A snake and a spider in the same room is a bad idea: the one room of the game that has both shows a glitched spider. The Problems panel (F8) and the outlines of the room selector warn about these, and about what the game cannot draw well: an object that reaches outside the room (the game may draw past the room&apos;s edge), and a room that copies itself, directly or through other rooms (&quot;room 11 copies room 12, which copies room 11&quot;), whose copies never end. When the pyramid no longer fits the game&apos;s 20256 bytes, every room from the first that does not fit is outlined in red.</source>
        <translation>4. Ein Raum hat 8 Plätze, die sich Gegenstände und Türen teilen, und mehr als 8 führen zu Grafikfehlern. Auch Gegner haben 8 Plätze, und zu viele Gegner oder Gegner dicht beieinander machen Probleme. Eine Schlange und eine Spinne im selben Raum sind keine gute Idee: Der einzige Raum des Spiels, der beide hat, zeigt eine fehlerhafte Spinne. Der Bereich Probleme (F8) und die Umrandungen der Raumauswahl warnen davor und vor dem, was das Spiel nicht gut zeichnen kann: ein Objekt, das über den Raum hinausreicht (das Spiel zeichnet womöglich über den Rand des Raums hinaus), und ein Raum, der sich selbst kopiert, direkt oder über andere Räume („Raum 11 kopiert Raum 12, der Raum 11 kopiert“), dessen Kopien nie enden. Passt die Pyramide nicht mehr in die 20256 Bytes des Spiels, wird jeder Raum ab dem ersten, der nicht mehr passt, rot umrandet.</translation>
    </message>
    <message>
        <source>5. Use the tools economically. Carve space out of a wall rather than drawing the walls around the space, and never draw tile by tile, since one instruction draws a large block of wall, space or fire. The file size depends on the number of instructions, not on the number of tiles. The room data moves from its old address $B495 to $4000, where there is room for about four full pyramids; the byte count in the status bar shows how much of it you use.</source>
        <translation>5. Gehen Sie sparsam mit den Werkzeugen um. Schneiden Sie Leerraum aus einer Wand, statt die Wände um den Leerraum herum zu zeichnen, und zeichnen Sie nie Kachel für Kachel, denn ein Befehl zeichnet einen großen Block aus Wand, Leerraum oder Feuer. Die Dateigröße hängt von der Zahl der Befehle ab, nicht von der Zahl der Kacheln. Die Raumdaten ziehen von ihrer alten Adresse $B495 nach $4000 um, wo Platz für etwa vier volle Pyramiden ist; die Bytezahl in der Statusleiste zeigt, wie viel davon Sie nutzen.</translation>
    </message>
    <message>
        <source>6. When in doubt, experiment. The program is small and simple and can be improved.</source>
        <translation>6. Im Zweifel ausprobieren. Das Programm ist klein und einfach und lässt sich verbessern.</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>WERKZEUGE</translation>
    </message>
    <message>
        <source>EDITING</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>%1: Undo</source>
        <translation>%1: Rückgängig</translation>
    </message>
    <message>
        <source>%1 or %2: Redo</source>
        <translation>%1 oder %2: Wiederholen</translation>
    </message>
    <message>
        <source>%1: Cut the selected objects</source>
        <translation>%1: Die ausgewählten Objekte ausschneiden</translation>
    </message>
    <message>
        <source>%1: Copy the selected objects</source>
        <translation>%1: Die ausgewählten Objekte kopieren</translation>
    </message>
    <message>
        <source>%1: Paste after the selected object</source>
        <translation>%1: Nach dem ausgewählten Objekt einfügen</translation>
    </message>
    <message>
        <source>%1: Duplicate the selected objects</source>
        <translation>%1: Die ausgewählten Objekte duplizieren</translation>
    </message>
    <message>
        <source>%1: Select every object of the room</source>
        <translation>%1: Alle Objekte des Raums auswählen</translation>
    </message>
    <message>
        <source>Delete: Delete the selected objects</source>
        <translation>Entf: Die ausgewählten Objekte löschen</translation>
    </message>
    <message>
        <source>Arrow keys: Move the selected objects by one cell (Select, the room focused)</source>
        <translation>Pfeiltasten: Die ausgewählten Objekte um eine Zelle verschieben (Auswählen, der Raum im Fokus)</translation>
    </message>
    <message>
        <source>Arrow keys with a drawing tool: Move the cell cursor in the room</source>
        <translation>Pfeiltasten mit einem Zeichenwerkzeug: Den Zellcursor im Raum bewegen</translation>
    </message>
    <message>
        <source>%1 or %2 with a drawing tool: Press at the cell cursor; a second one releases a shape there</source>
        <translation>%1 oder %2 mit einem Zeichenwerkzeug: Am Zellcursor drücken; ein zweites Mal lässt dort eine Form los</translation>
    </message>
    <message>
        <source>Escape: Cancel a drag in progress, or drop the selection</source>
        <translation>Esc: Ein laufendes Ziehen abbrechen oder die Auswahl aufheben</translation>
    </message>
    <message>
        <source>Right button: Cancel a drag in progress</source>
        <translation>Rechte Maustaste: Ein laufendes Ziehen abbrechen</translation>
    </message>
    <message>
        <source>Shift+click or Ctrl+click: Add an object to the selection, or take it away</source>
        <translation>Umschalt+Klick oder Strg+Klick: Ein Objekt zur Auswahl hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <source>Double-click or %1 on a list row: Edit the object&apos;s fields</source>
        <translation>Doppelklick oder %1 auf einer Listenzeile: Die Felder des Objekts bearbeiten</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>%1: Problems panel of the whole pyramid</source>
        <translation>%1: Bereich Probleme der ganzen Pyramide</translation>
    </message>
    <message>
        <source>%1: History of the steps, to go back or forward to one</source>
        <translation>%1: Verlauf der Schritte, um zu einem zurück- oder vorzugehen</translation>
    </message>
    <message>
        <source>Double-click or %1 on a problem: Go to its room and object</source>
        <translation>Doppelklick oder %1 auf einem Problem: Zu seinem Raum und Objekt gehen</translation>
    </message>
    <message>
        <source>%1: Show Other Levels Dimmed</source>
        <translation>%1: Andere Ebenen abgedunkelt zeigen</translation>
    </message>
    <message>
        <source>%1: Pyramid Map</source>
        <translation>%1: Pyramidenkarte</translation>
    </message>
    <message>
        <source>%1: Show Side Panel</source>
        <translation>%1: Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4: Go to the room beside, above or below</source>
        <translation>%1, %2, %3, %4: Zum Raum daneben, darüber oder darunter gehen</translation>
    </message>
    <message>
        <source>Arrow keys in the room selector: The same</source>
        <translation>Pfeiltasten in der Raumauswahl: Dasselbe</translation>
    </message>
    <message>
        <source>%1 or %2: The focus to the room, palette, selector, list, buttons, Level View, fields</source>
        <translation>%1 oder %2: Der Fokus zum Raum, zur Palette, Raumauswahl, Liste, zu den Knöpfen, der Ebenenansicht, den Feldern</translation>
    </message>
    <message>
        <source>Ctrl+wheel, %1 or %2: Zoom the room in or out about the pointer</source>
        <translation>Strg+Mausrad, %1 oder %2: Den Raum um den Mauszeiger vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>%1: Fit the room to the window again</source>
        <translation>%1: Den Raum wieder an das Fenster anpassen</translation>
    </message>
    <message>
        <source>Wheel, Shift+wheel or a middle-button drag: Scroll a zoomed room</source>
        <translation>Mausrad, Umschalt+Mausrad oder Ziehen mit der mittleren Maustaste: Einen vergrößerten Raum rollen</translation>
    </message>
    <message>
        <source>FILES AND HELP</source>
        <translation>DATEIEN UND HILFE</translation>
    </message>
    <message>
        <source>Alt and a menu&apos;s underlined letter: Open the menu (Alt+F: File)</source>
        <translation>Alt und der unterstrichene Buchstabe eines Menüs: Das Menü öffnen (Alt+D: Datei)</translation>
    </message>
    <message>
        <source>%1: New pyramid</source>
        <translation>%1: Neue Pyramide</translation>
    </message>
    <message>
        <source>%1: Load Pyramid</source>
        <translation>%1: Pyramide laden</translation>
    </message>
    <message>
        <source>%1: Save Pyramid</source>
        <translation>%1: Pyramide speichern</translation>
    </message>
    <message>
        <source>%1: Save Pyramid As</source>
        <translation>%1: Pyramide speichern unter</translation>
    </message>
    <message>
        <source>%1: Export and Run (play-test the pyramid in the emulator)</source>
        <translation>%1: Exportieren und ausführen (die Pyramide im Emulator testen)</translation>
    </message>
    <message>
        <source>%1: Quit</source>
        <translation>%1: Beenden</translation>
    </message>
    <message>
        <source>%1: FAQ</source>
        <translation>%1: Häufige Fragen</translation>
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
    <name>Kinds</name>
    <message>
        <source>Space</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Disappearing Platform</source>
        <translation>Verschwindende Plattform</translation>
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
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Enter room number for &apos;copy&apos;:</source>
        <translation>Raumnummer für &apos;copy&apos; eingeben:</translation>
    </message>
    <message>
        <source>Mirrored Copy</source>
        <translation>Kopie mit Spiegelung</translation>
    </message>
    <message>
        <source>Enter room number for &apos;copy_m&apos;:</source>
        <translation>Raumnummer für &apos;copy_m&apos; eingeben:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Enter level number (2-4):</source>
        <translation>Nummer der Ebene eingeben (2-4):</translation>
    </message>
    <message>
        <source>Horizontal Frame</source>
        <translation>Waagerechter Rahmen</translation>
    </message>
    <message>
        <source>Vertical Frame</source>
        <translation>Senkrechter Rahmen</translation>
    </message>
    <message>
        <source>Bottom Frame</source>
        <translation>Unterer Rahmen</translation>
    </message>
    <message>
        <source>A ladder is two columns wide: the last column cannot hold one</source>
        <translation>Eine Leiter ist zwei Spalten breit: in der letzten Spalte hat keine Platz</translation>
    </message>
    <message>
        <source>An item is two columns wide: the last column cannot hold one</source>
        <translation>Ein Gegenstand ist zwei Spalten breit: in der letzten Spalte hat keiner Platz</translation>
    </message>
    <message>
        <source>An item is two rows high: the bottom row cannot hold one</source>
        <translation>Ein Gegenstand ist zwei Zeilen hoch: in der untersten Zeile hat keiner Platz</translation>
    </message>
    <message>
        <source>An enemy is two columns wide: the last column cannot hold one</source>
        <translation>Ein Gegner ist zwei Spalten breit: in der letzten Spalte hat keiner Platz</translation>
    </message>
    <message>
        <source>An enemy must stand lower: the game holds an enemy only with its top in rows 8 to 23</source>
        <translation>Ein Gegner muss tiefer stehen: das Spiel hält ihn nur mit der Oberkante in Zeile 8 bis 23</translation>
    </message>
    <message>
        <source>An enemy must stand higher: the game holds an enemy only with its top in rows 8 to 23</source>
        <translation>Ein Gegner muss höher stehen: das Spiel hält ihn nur mit der Oberkante in Zeile 8 bis 23</translation>
    </message>
    <message>
        <source>A door needs a row above it: the top row cannot hold one</source>
        <translation>Eine Tür braucht eine Zeile über sich: in der obersten Zeile hat keine Platz</translation>
    </message>
    <message>
        <source>A door is four rows high: its top must be in rows 2 to 22</source>
        <translation>Eine Tür ist vier Zeilen hoch: ihre Oberkante muss in Zeile 2 bis 22 liegen</translation>
    </message>
    <message>
        <source>A chain is four rows high: its top must be in rows 1 to 22</source>
        <translation>Eine Kette ist vier Zeilen hoch: ihre Oberkante muss in Zeile 1 bis 22 liegen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Platform or Treadmill</source>
        <translation>Plattform oder Laufband</translation>
    </message>
    <message>
        <source>Rope or Tube</source>
        <translation>Seil oder Rohr</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Special Command</source>
        <translation>Sonderbefehl</translation>
    </message>
    <message>
        <source>Frame Piece</source>
        <translation>Rahmenstück</translation>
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
        <source>Platform</source>
        <translation>Plattform</translation>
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
        <source>Draws a rectangle of space, handy for carving rooms out of a wall. Every rectangle tool works the same way: press, drag and release.</source>
        <translation>Zeichnet ein Rechteck aus Leerraum, praktisch, um Räume aus einer Wand herauszuschneiden. Jedes Rechteck-Werkzeug arbeitet gleich: drücken, ziehen und loslassen.</translation>
    </message>
    <message>
        <source>Draws a rectangle of wall.</source>
        <translation>Zeichnet ein Rechteck aus Wand.</translation>
    </message>
    <message>
        <source>Draws a triangle of space.</source>
        <translation>Zeichnet ein Dreieck aus Leerraum.</translation>
    </message>
    <message>
        <source>Draws a triangle of wall. The cell you press is one end of the triangle&apos;s vertical side, and the horizontal side runs from that side&apos;s other end. This is the tool that gives rooms the pyramid look so typical of the game.</source>
        <translation>Zeichnet ein Dreieck aus Wand. Die gedrückte Zelle ist ein Ende der senkrechten Seite des Dreiecks, und die waagerechte Seite geht vom anderen Ende dieser Seite aus. Dieses Werkzeug gibt den Räumen das für das Spiel so typische Aussehen einer Pyramide.</translation>
    </message>
    <message>
        <source>Draws a horizontal line of small bricks.</source>
        <translation>Zeichnet eine waagerechte Linie aus kleinen Ziegeln.</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Places an item. The tile you click becomes the top-left tile of the item&apos;s 2 x 2 sprite.</source>
        <translation>Platziert einen Gegenstand. Die angeklickte Kachel wird die linke obere Kachel seines Sprites aus 2 x 2 Kacheln.</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Places an enemy, just like an item. See the guidelines below for the coordinates an enemy can take.</source>
        <translation>Platziert einen Gegner, genau wie einen Gegenstand. Welche Koordinaten ein Gegner annehmen kann, steht in den Hinweisen weiter unten.</translation>
    </message>
    <message>
        <source>Doors</source>
        <translation>Türen</translation>
    </message>
    <message>
        <source>Places a door of the chosen colour. The tile you click is the top of the door, and the game also puts a wall tile above it, so a door cannot go in the top row.</source>
        <translation>Platziert eine Tür in der gewählten Farbe. Die angeklickte Kachel ist das obere Ende der Tür, und das Spiel setzt zusätzlich eine Wandkachel darüber, daher kann eine Tür nicht in der obersten Zeile stehen.</translation>
    </message>
    <message>
        <source>Draws a rope of any length.</source>
        <translation>Zeichnet ein Seil beliebiger Länge.</translation>
    </message>
    <message>
        <source>Works just like the rope.</source>
        <translation>Funktioniert genau wie das Seil.</translation>
    </message>
    <message>
        <source>Places a chain, 1 x 4 tiles.</source>
        <translation>Platziert eine Kette, 1 x 4 Kacheln.</translation>
    </message>
    <message>
        <source>Draws a ladder of the length you drag.</source>
        <translation>Zeichnet eine Leiter in der gezogenen Länge.</translation>
    </message>
    <message>
        <source>Draws a disappearing horizontal platform of any length.</source>
        <translation>Zeichnet eine verschwindende waagerechte Plattform beliebiger Länge.</translation>
    </message>
    <message>
        <source>Treadmill</source>
        <translation>Laufband</translation>
    </message>
    <message>
        <source>Draws a treadmill of the length you drag, moving left or right.</source>
        <translation>Zeichnet ein Laufband in der gezogenen Länge, das nach links oder rechts läuft.</translation>
    </message>
    <message>
        <source>Draws a rectangle of fire with flames along its top.</source>
        <translation>Zeichnet ein Rechteck aus Feuer mit Flammen an der Oberkante.</translation>
    </message>
    <message>
        <source>A special command that reuses the drawing of another room to save ROM space. Only the room&apos;s structure is copied: items, doors and enemies are not. Later changes to the copied room show up in this room too.</source>
        <translation>Ein Sonderbefehl, der die Zeichnung eines anderen Raums wiederverwendet, um Platz im ROM zu sparen. Kopiert wird nur der Aufbau des Raums, nicht seine Gegenstände, Türen und Gegner. Spätere Änderungen am kopierten Raum zeigen sich auch in diesem Raum.</translation>
    </message>
    <message>
        <source>Like COPY, with the copied room flipped horizontally.</source>
        <translation>Wie KOPIE, mit dem kopierten Raum waagerecht gespiegelt.</translation>
    </message>
    <message>
        <source>A modifier. The objects that follow it in the room appear only from the chosen level on. Use the &quot;Level View&quot; chooser at the bottom right to pick the level you see.</source>
        <translation>Ein Modifikator. Die Objekte, die ihm im Raum folgen, erscheinen erst ab der gewählten Ebene. Mit der Auswahl „Ebenenansicht“ unten rechts lässt sich die angezeigte Ebene wählen.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PlayTest</name>
    <message>
        <source>the command is longer than %1 characters</source>
        <translation>der Befehl ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a quote (%1) is not closed</source>
        <translation>ein Anführungszeichen (%1) ist nicht geschlossen</translation>
    </message>
    <message>
        <source>no emulator command is set</source>
        <translation>es ist kein Emulator-Befehl gesetzt</translation>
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
    <name>PyramidFile</name>
    <message>
        <source>only white space may follow the value</source>
        <translation>nach dem Wert dürfen nur Leerzeichen folgen</translation>
    </message>
    <message>
        <source>the text ends too early</source>
        <translation>der Text endet zu früh</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>ein NUL-Byte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; where it has no place</source>
        <translation>&apos;%1&apos; an einer Stelle, an der es nicht stehen darf</translation>
    </message>
    <message>
        <source>byte %1 where it has no place</source>
        <translation>Byte %1 an einer Stelle, an der es nicht stehen darf</translation>
    </message>
    <message>
        <source>an incomplete byte order mark</source>
        <translation>eine unvollständige Byte-Order-Markierung</translation>
    </message>
    <message>
        <source>the reader of the text stopped</source>
        <translation>das Lesen des Textes wurde abgebrochen</translation>
    </message>
    <message>
        <source>lists or objects nested more than %1 deep</source>
        <translation>Listen oder Objekte, tiefer als %1 verschachtelt</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>eine Zeichenkette ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a control character in a string, which must be escaped</source>
        <translation>ein Steuerzeichen in einer Zeichenkette, das maskiert werden muss</translation>
    </message>
    <message>
        <source>an escape that JSON does not have</source>
        <translation>eine Escape-Sequenz, die JSON nicht kennt</translation>
    </message>
    <message>
        <source>a \u escape of half a character</source>
        <translation>eine \u-Escape-Sequenz eines halben Zeichens</translation>
    </message>
    <message>
        <source>a \u escape without four hex digits</source>
        <translation>eine \u-Escape-Sequenz ohne vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>ein Byte, das kein UTF-8 ist</translation>
    </message>
    <message>
        <source>a number without digits</source>
        <translation>eine Zahl ohne Ziffern</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>eine Zahl ohne Ziffern nach ihrem Punkt</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>eine Zahl ohne Ziffern in ihrem Exponenten</translation>
    </message>
    <message>
        <source>a number the reader cannot read</source>
        <translation>eine Zahl, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>a number too large for the reader</source>
        <translation>eine Zahl, die zu groß zum Lesen ist</translation>
    </message>
    <message>
        <source>the text is not a JSON list of objects</source>
        <translation>der Text ist keine JSON-Liste von Objekten</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>Objekt %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 holds white space or a control character, which no room-drawing instruction has</source>
        <translation>&quot;%1&quot; %2 enthält Leerzeichen oder ein Steuerzeichen, was in keinem Befehl zum Zeichnen eines Raums vorkommt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from -2147483648 to 2147483647</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 is not a tile</source>
        <translation>&quot;%1&quot; %2 ist keine Kachel</translation>
    </message>
    <message>
        <source>the top level is not a JSON object</source>
        <translation>der äußerste Wert ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the room name %1 is not a whole number</source>
        <translation>der Raumname %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>room %1: not a list of objects</source>
        <translation>Raum %1: keine Liste von Objekten</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the file nests lists or objects more than %1 deep</source>
        <translation>die Datei verschachtelt Listen oder Objekte tiefer als %1</translation>
    </message>
    <message>
        <source>the file is not valid JSON: %1 at byte %2</source>
        <translation>die Datei ist kein gültiges JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>room %1, object %2: %3</source>
        <translation>Raum %1, Objekt %2: %3</translation>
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
    <message>
        <source>&lt;file&gt;</source>
        <extracomment>Stands in the preview for the game file the export writes.</extracomment>
        <translation>&lt;Datei&gt;</translation>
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
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A tool&apos;s name and the size of the shape in hand, in cells.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ToolPalette</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>%1 was refused: %2</source>
        <translation>„%1“ wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 objects</source>
        <translation>%1 Objekte hinzufügen</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Paste %1 objects</source>
        <translation>%1 Objekte einfügen</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message>
        <source>Duplicate %1 objects</source>
        <translation>%1 Objekte duplizieren</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 objects</source>
        <translation>%1 Objekte löschen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Cut %1 objects</source>
        <translation>%1 Objekte ausschneiden</translation>
    </message>
    <message>
        <source>Move Up %1</source>
        <translation>%1 nach oben schieben</translation>
    </message>
    <message>
        <source>Move Up %1 objects</source>
        <translation>%1 Objekte nach oben schieben</translation>
    </message>
    <message>
        <source>Move Down %1</source>
        <translation>%1 nach unten schieben</translation>
    </message>
    <message>
        <source>Move Down %1 objects</source>
        <translation>%1 Objekte nach unten schieben</translation>
    </message>
    <message>
        <source>Reorder %1</source>
        <translation>%1 umstellen</translation>
    </message>
    <message>
        <source>Reorder %1 objects</source>
        <translation>%1 Objekte umstellen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Change %1 objects</source>
        <translation>%1 Objekte ändern</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Move %1 objects</source>
        <translation>%1 Objekte verschieben</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <translation>Größe von %1 ändern</translation>
    </message>
    <message>
        <source>Resize %1 objects</source>
        <translation>Größe von %1 Objekten ändern</translation>
    </message>
    <message>
        <source>Nudge %1</source>
        <translation>%1 schrittweise verschieben</translation>
    </message>
    <message>
        <source>Nudge %1 objects</source>
        <translation>%1 Objekte schrittweise verschieben</translation>
    </message>
    <message>
        <source>Clear Room %1</source>
        <translation>Raum %1 leeren</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1 - Room %2 </source>
        <translation>%1 - Raum %2 </translation>
    </message>
    <message>
        <source>%1 - Room %2 [Tool: %3]</source>
        <translation>%1 - Raum %2 [Werkzeug: %3]</translation>
    </message>
    <message>
        <source>%1 - Room %2 [Tool: %3 - %4]</source>
        <translation>%1 - Raum %2 [Werkzeug: %3 - %4]</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
</TS>
