<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
