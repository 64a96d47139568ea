<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zentrel::Dialog</name>
    <message>
        <source>Enter angle of rotation (radians):</source>
        <extracomment>The angle the cube turns by at each tick. Where the decimal mark is the comma, name the form (0,05)</extracomment>
        <translation>Drehwinkel im Bogenmaß eingeben (eine Zahl wie 0,05):</translation>
    </message>
    <message>
        <source>Angle of Rotation</source>
        <extracomment>the title of the dialog that asks for the angle</extracomment>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Enter distance to Point of View:</source>
        <extracomment>The eye&apos;s distance from the cube&apos;s centre, in the drawing&apos;s own units, the ones the cube&apos;s size is measured in</extracomment>
        <translation>Abstand des Augpunkts eingeben (eine Zahl wie 5000 oder 2500,5):</translation>
    </message>
    <message>
        <source>Point of View</source>
        <extracomment>the title of the dialog that asks for the distance</extracomment>
        <translation>Augpunkt</translation>
    </message>
    <message>
        <source>Enter rotation interval (ms):</source>
        <extracomment>The time between two ticks of the turn; ms: milliseconds</extracomment>
        <translation>Zeitintervall in ms eingeben (eine ganze Zahl wie 50):</translation>
    </message>
    <message>
        <source>Rotation Interval</source>
        <extracomment>the title of the dialog that asks for the interval</extracomment>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>a button of the web page&apos;s dialogs</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>a button of the web page&apos;s input dialog</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>the button that starts the web page&apos;s run again after it ended</extracomment>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>zentrel::Menu</name>
    <message>
        <source>A&amp;ngle of rotation (%1)</source>
        <extracomment>%1: the angle in radians</extracomment>
        <translation>&amp;Drehwinkel (%1)</translation>
    </message>
    <message>
        <source>&amp;Point of View (%1)</source>
        <extracomment>%1: the eye&apos;s distance, in the cube&apos;s units</extracomment>
        <translation>&amp;Augpunkt (%1)</translation>
    </message>
    <message>
        <source>Rotation &amp;Interval (%1)</source>
        <extracomment>%1: the time between two ticks, in milliseconds</extracomment>
        <translation>Zeit&amp;intervall (%1)</translation>
    </message>
    <message>
        <source>&amp;Allow Rotation by Mouse</source>
        <extracomment>dragging with the left button turns the cube</extracomment>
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
        <source>&amp;Shade</source>
        <extracomment>a drawing stage: the faces filled with red</extracomment>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>P&amp;rojection</source>
        <extracomment>a drawing stage: the perspective projection; off, a flat view</extracomment>
        <translation>&amp;Perspektivische Projektion</translation>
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
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <extracomment>one step of the turn, then stopped</extracomment>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <extracomment>the cube turns the other way</extracomment>
        <translation>Richtung &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>the cube back as it was at the start</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Point of View (5000)</source>
        <extracomment>opens a dialog; the eye&apos;s distance from the cube, in the drawing&apos;s units, at its start value</extracomment>
        <translation>&amp;Augpunkt (5000)</translation>
    </message>
    <message>
        <source>Rotation &amp;Interval (50)</source>
        <extracomment>opens a dialog; the time between two steps, in milliseconds, at its start value</extracomment>
        <translation>Zeit&amp;intervall (50)</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <extracomment>doubles the time between two steps</extracomment>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <extracomment>halves the time between two steps</extracomment>
        <translation>Schn&amp;eller</translation>
    </message>
    <message>
        <source>&amp;Rendering</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>every drawing stage of this menu on</extracomment>
        <translation>&amp;Alle Stufen</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>every drawing stage of this menu off</extracomment>
        <translation>&amp;Keine Stufe</translation>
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
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>&amp;All Rendering</source>
        <extracomment>every drawing stage on</extracomment>
        <translation>&amp;Alle Stufen</translation>
    </message>
    <message>
        <source>N&amp;o Rendering</source>
        <extracomment>every drawing stage off</extracomment>
        <translation>&amp;Keine Stufe</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;List Visible Faces</source>
        <extracomment>shows the numbers of the faces drawn, in a line over the drawing</extracomment>
        <translation>&amp;Sichtbare Flächen auflisten</translation>
    </message>
    <message>
        <source>&amp;Painter&apos;s Algorithm</source>
        <extracomment>a drawing stage: faces drawn from the farthest to the nearest</extracomment>
        <translation>&amp;Maleralgorithmus</translation>
    </message>
    <message>
        <source>&amp;Backface Culling</source>
        <extracomment>a drawing stage: faces turned away from the eye are left out</extracomment>
        <translation>&amp;Rückseitenentfernung</translation>
    </message>
    <message>
        <source>&amp;non-API FloodFill</source>
        <extracomment>faces filled by the program&apos;s own fan of lines instead of a flood fill</extracomment>
        <translation>&amp;Fächer statt Flutfüllung</translation>
    </message>
    <message>
        <source>A&amp;ngle of Rotation (.05)</source>
        <extracomment>opens a dialog; the angle of each step, in radians, at its start value: write the number as the language does (0,05)</extracomment>
        <translation>&amp;Drehwinkel (0,05)</translation>
    </message>
    <message>
        <source>3D Cube Rotation</source>
        <extracomment>the window&apos;s title</extracomment>
        <translation>3D-Würfeldrehung</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>the context menu&apos;s name, as a screen reader on the web page says it</extracomment>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <extracomment>the web page&apos;s menu bar, as a screen reader names it</extracomment>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>The turning cube</source>
        <extracomment>the web page&apos;s drawing, as a screen reader names it</extracomment>
        <translation>Der sich drehende Würfel</translation>
    </message>
    <message>
        <source>Visible faces</source>
        <extracomment>the web page&apos;s list of the faces drawn, as a screen reader names it</extracomment>
        <translation>Sichtbare Flächen</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>Kontextmenü</translation>
    </message>
</context>
<context>
    <name>zentrel::Message</name>
    <message>
        <source>Could not locate web site!  Error %1</source>
        <extracomment>%1: the error&apos;s number, 1 (the stored host is not a host name) or 2 (no program could be started to open the page)</extracomment>
        <translation>Die Webseite konnte nicht geöffnet werden (Fehler %1).</translation>
    </message>
    <message>
        <source>Nothing was entered.</source>
        <translation>Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <extracomment>%1 is the answer as typed. Where the language writes a decimal comma, say so: name the form a number is written in (0,05).</extracomment>
        <translation>„%1“ ist keine Zahl. Eine Zahl wird mit Dezimalkomma geschrieben, etwa 0,05.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far below zero.</source>
        <extracomment>%1 is the answer as typed, a number below the least one the value can take</extracomment>
        <translation>„%1“ ist zu klein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <extracomment>%1 is the answer as typed</extracomment>
        <translation>„%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could mean %2 or %3; write it without the point.</source>
        <extracomment>Shown only where the decimal mark is the comma: %1 is the answer as typed, with a point that may be a decimal mark or may group thousands; %2 is it read with the decimal comma (5,000), %3 read as a whole number (5000)</extracomment>
        <translation>„%1“ kann %2 oder %3 bedeuten; bitte ohne Punkt schreiben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is below zero; an interval is 0 ms or more.</source>
        <extracomment>%1 is the answer as typed; ms: milliseconds</extracomment>
        <translation>„%1“ liegt unter null; ein Zeitintervall ist 0 ms oder länger.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal mark of this language: &quot;.&quot; or &quot;,&quot;, and nothing else. With &quot;,&quot;, answers are read and numbers shown with the comma</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <extracomment>%1: the file&apos;s path; a device: a device file</extracomment>
        <translation>%1 ist eine Gerätedatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is damaged and could not be kept aside, so it is left as it is</source>
        <extracomment>%1: the file&apos;s path. Kept aside: moved to another name</extracomment>
        <translation>%1 ist beschädigt und konnte nicht beiseitegelegt werden; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>%1: a folder on the file&apos;s path</extracomment>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The settings could not be read: %1. What could not be read starts from the defaults.</source>
        <extracomment>%1: why, naming the file (&quot;&lt;file&gt; is damaged&quot;). The program starts with the default value of every setting it could not read</extracomment>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1. Für alles, was nicht gelesen werden konnte, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1. It is kept as %2. What could not be read starts from the defaults.</source>
        <extracomment>%1: why, naming the file (&quot;&lt;file&gt; is damaged&quot;); %2: the name the damaged file was moved to, kept for the person to look at</extracomment>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1. Die Datei ist als %2 aufbewahrt. Für alles, was nicht gelesen werden konnte, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <extracomment>%1: why, naming the file (&quot;&lt;file&gt; could not be written&quot;)</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>the browser&apos;s local storage is blocked</source>
        <extracomment>the page&apos;s settings store: the browser refuses it to this page</extracomment>
        <translation>der lokale Speicher des Browsers ist gesperrt</translation>
    </message>
    <message>
        <source>the browser&apos;s local storage is full</source>
        <translation>der lokale Speicher des Browsers ist voll</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between two names or numbers of a list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No stage on: a wire frame.</source>
        <translation>Keine Stufe an: ein Drahtmodell.</translation>
    </message>
    <message>
        <source>Stages on: %1.</source>
        <translation>Stufen an: %1.</translation>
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
    <message>
        <source>Faces seen: %1.</source>
        <extracomment>the numbers of the faces drawn</extracomment>
        <translation>Sichtbare Flächen: %1.</translation>
    </message>
    <message>
        <source>%1 (ended)</source>
        <extracomment>the web page&apos;s title once the program has ended; %1: the title</extracomment>
        <translation>%1 (beendet)</translation>
    </message>
    <message>
        <source>Zentrel has ended.</source>
        <extracomment>the web page once File &gt; Exit has ended the run</extracomment>
        <translation>Zentrel ist beendet.</translation>
    </message>
    <message>
        <source>%1 checked.</source>
        <extracomment>the web page tells a screen reader that an item&apos;s mark is on</extracomment>
        <translation>%1 markiert.</translation>
    </message>
    <message>
        <source>%1 not checked.</source>
        <extracomment>the web page tells a screen reader that an item&apos;s mark is off</extracomment>
        <translation>%1 nicht markiert.</translation>
    </message>
    <message>
        <source>The animation is stopped, as reduced motion is asked for. Start starts it.</source>
        <extracomment>the web page&apos;s first words to a screen reader when the system asks for less motion</extracomment>
        <translation>Die Animation ist angehalten, weil weniger Bewegung gewünscht ist. Starten startet sie.</translation>
    </message>
</context>
<context>
    <name>zentrel::frmMain</name>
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
