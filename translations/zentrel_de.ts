<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QtSettingsStore</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is damaged and could not be kept aside, so it is left as it is</source>
        <translation>%1 ist beschädigt und konnte nicht beiseitegelegt werden, darum bleibt sie, wie sie ist</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>zentrel::PictureTexts</name>
    <message>
        <source>No stage on: a wire frame.</source>
        <translation>Keine Stufe an: ein Drahtmodell.</translation>
    </message>
    <message>
        <source>Stages on: %1.</source>
        <translation>Stufen an: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Faces filled by a fan of lines.</source>
        <translation>Flächen mit einem Fächer aus Linien gefüllt.</translation>
    </message>
    <message>
        <source>Faces filled by a flood fill.</source>
        <translation>Flächen mit einer Flutfüllung gefüllt.</translation>
    </message>
    <message>
        <source>Turning.</source>
        <translation>Dreht sich.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
</context>
<context>
    <name>zentrel::Text</name>
    <message>
        <source>&amp;Allow Rotation by Mouse</source>
        <translation>Drehen mit der &amp;Maus erlauben</translation>
    </message>
    <message>
        <source>Rotate about &amp;X Axis</source>
        <translation>Um die &amp;X-Achse drehen</translation>
    </message>
    <message>
        <source>Rotate about &amp;Y Axis</source>
        <translation>Um die &amp;Y-Achse drehen</translation>
    </message>
    <message>
        <source>Rotate about &amp;Z Axis</source>
        <translation>Um die &amp;Z-Achse drehen</translation>
    </message>
    <message>
        <source>&amp;List Visible Faces</source>
        <translation>&amp;Sichtbare Flächen auflisten</translation>
    </message>
    <message>
        <source>&amp;Shade</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>&amp;Painter&apos;s Algorithm</source>
        <translation>&amp;Maleralgorithmus</translation>
    </message>
    <message>
        <source>&amp;Backface Culling</source>
        <translation>&amp;Rückseiten weglassen</translation>
    </message>
    <message>
        <source>P&amp;rojection</source>
        <translation>&amp;Perspektive</translation>
    </message>
    <message>
        <source>&amp;non-API FloodFill</source>
        <translation>Füllen &amp;ohne API</translation>
    </message>
    <message>
        <source>Enter angle of rotation (radians):</source>
        <translation>Drehwinkel eingeben (Bogenmaß):</translation>
    </message>
    <message>
        <source>Angle of Rotation</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>A&amp;ngle of rotation (%1)</source>
        <translation>&amp;Drehwinkel (%1)</translation>
    </message>
    <message>
        <source>Enter distance to Point of View:</source>
        <translation>Abstand zum Blickpunkt eingeben:</translation>
    </message>
    <message>
        <source>Point of View</source>
        <translation>Blickpunkt</translation>
    </message>
    <message>
        <source>&amp;Point of View (%1)</source>
        <translation>&amp;Blickpunkt (%1)</translation>
    </message>
    <message>
        <source>Enter rotation interval (ms):</source>
        <translation>Drehintervall eingeben (ms):</translation>
    </message>
    <message>
        <source>Rotation Interval</source>
        <translation>Drehintervall</translation>
    </message>
    <message>
        <source>Rotation &amp;Interval (%1)</source>
        <translation>Dreh&amp;intervall (%1)</translation>
    </message>
    <message>
        <source>Could not locate web site!  Error %1</source>
        <translation>Webseite nicht gefunden!  Fehler %1</translation>
    </message>
    <message>
        <source>Nothing was entered.</source>
        <translation>Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is too far below zero.</source>
        <translation>%1 liegt zu weit unter null.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is below zero; an interval is 0 ms or more.</source>
        <translation>%1 liegt unter null; ein Intervall ist 0 ms oder mehr.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1. What could not be read starts from the defaults.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1. Was nicht gelesen werden konnte, beginnt mit den Vorgaben.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1. It is kept as %2. What could not be read starts from the defaults.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1. Sie sind als %2 aufbewahrt. Was nicht gelesen werden konnte, beginnt mit den Vorgaben.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>A&amp;ngle of Rotation (.05)</source>
        <translation>&amp;Drehwinkel (.05)</translation>
    </message>
    <message>
        <source>&amp;Point of View (5000)</source>
        <translation>&amp;Blickpunkt (5000)</translation>
    </message>
    <message>
        <source>Rotation &amp;Interval (50)</source>
        <translation>Dreh&amp;intervall (50)</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Schn&amp;eller</translation>
    </message>
    <message>
        <source>&amp;Rendering</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Web Site</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;All Rendering</source>
        <translation>&amp;Alle Stufen</translation>
    </message>
    <message>
        <source>N&amp;o Rendering</source>
        <translation>&amp;Keine Stufe</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Langsamer</translation>
    </message>
</context>
<context>
    <name>zentrel::frmMain</name>
    <message>
        <source>3D Cube Rotation</source>
        <translation>3D-Würfeldrehung</translation>
    </message>
    <message>
        <source>Visible faces</source>
        <translation>Sichtbare Flächen</translation>
    </message>
    <message>
        <source>Cube drawing</source>
        <translation>Würfelzeichnung</translation>
    </message>
</context>
</TS>
