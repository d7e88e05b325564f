<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnimationCommandLine</name>
    <message>
        <source>Speichert den Ton der Zeichnung als WAV-Datei (.wav).</source>
        <translation>Saves the drawing&apos;s sound as a WAV file (.wav).</translation>
    </message>
    <message>
        <source>„%1“: eine Tondatei endet auf .wav.</source>
        <translation>“%1”: a sound file ends in .wav.</translation>
    </message>
    <message>
        <source>Ein Ton kommt aus einer Unterrichtsdatei, nicht aus %1.</source>
        <translation>A sound comes from one lesson file, not from %1.</translation>
    </message>
    <message>
        <source>Speichert die Zeichnung als Animation (.gif, .mp4, .webm).</source>
        <translation>Saves the drawing as an animation (.gif, .mp4, .webm).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Das Werkzeug: %1.</source>
        <translation>The tool: %1.</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <translation>tool</translation>
    </message>
    <message>
        <source>Eine Einstellung des Werkzeugs.</source>
        <translation>A setting of the tool.</translation>
    </message>
    <message>
        <source>Feld=Wert</source>
        <translation>field=value</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde, %1 bis %2.</source>
        <translation>Frames per second, %1 to %2.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Die Länge in Sekunden, %1 bis %2.</source>
        <translation>The length in seconds, %1 to %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>„%1“: eine Animation endet auf .gif, .mp4 oder .webm.</source>
        <translation>“%1”: an animation ends in .gif, .mp4 or .webm.</translation>
    </message>
    <message>
        <source>Ein Werkzeug „%1“ gibt es nicht; es gibt %2.</source>
        <translation>There is no tool “%1”; there are %2.</translation>
    </message>
    <message>
        <source>Welches Werkzeug? --tool nennt eines von %1, oder eine Unterrichtsdatei.</source>
        <translation>Which tool? --tool names one of %1, or a lesson file does.</translation>
    </message>
    <message>
        <source>Eine Animation zeichnet aus einer Unterrichtsdatei, nicht aus %1.</source>
        <translation>An animation is drawn from one lesson file, not from %1.</translation>
    </message>
    <message>
        <source>Entweder eine Unterrichtsdatei oder --tool mit --set, nicht beides.</source>
        <translation>Either a lesson file or --tool with --set, not both.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht verwenden:</source>
        <translation>%1 cannot be used:</translation>
    </message>
    <message>
        <source>%1 hat kein Fenster, das sich zeichnen ließe.</source>
        <translation>%1 has no window that could be drawn.</translation>
    </message>
    <message>
        <source>„%1“: eine Einstellung wird als Feld=Wert geschrieben.</source>
        <translation>“%1”: a setting is written as field=value.</translation>
    </message>
    <message>
        <source>--fps „%1“: erlaubt sind ganze Zahlen von %2 bis %3.</source>
        <translation>--fps “%1”: whole numbers from %2 to %3 are allowed.</translation>
    </message>
    <message>
        <source>--seconds „%1“: erlaubt sind %2 bis %3 Sekunden.</source>
        <translation>--seconds “%1”: %2 to %3 seconds are allowed.</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>Als Animation speichern</source>
        <translation>Save as Animation</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>MP4 (H.264)</source>
        <translation>MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM (VP9)</source>
        <translation>WebM (VP9)</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>&amp;Sekunden:</source>
        <translation>&amp;Seconds:</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>&amp;wie gezeichnet</source>
        <translation>&amp;as drawn</translation>
    </message>
    <message>
        <source>&amp;Bilder pro Sekunde:</source>
        <translation>Fra&amp;mes per second:</translation>
    </message>
    <message>
        <source>G&amp;röße:</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>wie die Leinwand</source>
        <translation>as the canvas</translation>
    </message>
    <message>
        <source>doppelt (2×)</source>
        <translation>double (2×)</translation>
    </message>
    <message>
        <source>dreifach (3×)</source>
        <translation>triple (3×)</translation>
    </message>
    <message>
        <source>&amp;Endlos wiederholen (GIF)</source>
        <translation>&amp;Repeat without end (GIF)</translation>
    </message>
    <message>
        <source>&amp;Helles Bild</source>
        <translation>&amp;Light Picture</translation>
    </message>
    <message>
        <source>MP4 und WebM sind nicht verfügbar. %1</source>
        <translation>MP4 and WebM are not available. %1</translation>
    </message>
</context>
<context>
    <name>AnimationFrames</name>
    <message>
        <source>Wie gezeichnet dauert diese Zeichnung %L1 s, länger als %L2 s. Bitte eine Länge in Sekunden wählen.</source>
        <translation>As drawn, this drawing takes %L1 s, longer than %L2 s. Please choose a length in seconds.</translation>
    </message>
    <message>
        <source>Diese Zeichnung hat mehr als %L1 Linien; so lang wird keine Animation. Bitte weniger Durchläufe wählen.</source>
        <translation>This drawing has more than %L1 lines, too many for an animation. Please choose fewer runs.</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>B&amp;eenden	ALT+F4</source>
        <translation>E&amp;xit	ALT+F4</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Anleitung	F1</source>
        <translation>Manual	F1</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Größer	Strg++</source>
        <translation>Zoom In	Ctrl++</translation>
    </message>
    <message>
        <source>Kleiner	Strg+-</source>
        <translation>Zoom Out	Ctrl+-</translation>
    </message>
    <message>
        <source>Normalgröße	Strg+0</source>
        <translation>Normal Size	Ctrl+0</translation>
    </message>
    <message>
        <source>Vollbild	F11</source>
        <translation>Full Screen	F11</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Farbenblind-sicher</source>
        <translation>Colour-Blind Safe</translation>
    </message>
    <message>
        <source>Hoher Kontrast</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>1 Pixel</source>
        <translation>1 Pixel</translation>
    </message>
    <message>
        <source>2 Pixel</source>
        <translation>2 Pixels</translation>
    </message>
    <message>
        <source>3 Pixel</source>
        <translation>3 Pixels</translation>
    </message>
    <message>
        <source>4 Pixel</source>
        <translation>4 Pixels</translation>
    </message>
    <message>
        <source>Öffnen …	Strg+O</source>
        <translation>Open …	Ctrl+O</translation>
    </message>
    <message>
        <source>Speichern	Strg+S</source>
        <translation>Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Speichern unter …	Strg+Umschalt+S</source>
        <translation>Save As …	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>Beim Start wiederherstellen</source>
        <translation>Restore at Start</translation>
    </message>
    <message>
        <source>&amp;Cycloide</source>
        <translation>&amp;Cycloids</translation>
    </message>
    <message>
        <source>&amp;Parabel</source>
        <translation>&amp;Parabolas</translation>
    </message>
    <message>
        <source>&amp;Lissajous</source>
        <translation>&amp;Lissajous</translation>
    </message>
    <message>
        <source>C&amp;osinus Phi</source>
        <translation>C&amp;osine Phi</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Unterricht</source>
        <translation>L&amp;esson</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;RLC-Kreis</source>
        <translation>&amp;RLC Circuit</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Kurvix mit Custom Controls</source>
        <translation>Kurvix with Custom Controls</translation>
    </message>
</context>
<context>
    <name>CanvasDescription</name>
    <message>
        <source>Nichts gezeichnet</source>
        <translation>Nothing drawn</translation>
    </message>
    <message>
        <source>%1, angehalten</source>
        <translation>%1, halted</translation>
    </message>
    <message>
        <source>%1, fertig</source>
        <translation>%1, finished</translation>
    </message>
    <message>
        <source>%1, abgebrochen</source>
        <translation>%1, stopped</translation>
    </message>
    <message>
        <source>%1. Messpunkt: %2</source>
        <translation>%1. Measuring point: %2</translation>
    </message>
</context>
<context>
    <name>CanvasMenu</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
</context>
<context>
    <name>CanvasPicture</name>
    <message>
        <source>Diese Zeichnung hat mehr als %L1 Linien. Als Vektorgrafik ist sie darum nicht verfügbar; als PNG-Bild lässt sie sich speichern.</source>
        <translation>This drawing has more than %L1 lines, so it is not available as a vector picture; it can be saved as a PNG image.</translation>
    </message>
</context>
<context>
    <name>ClipboardPicture</name>
    <message>
        <source>Die Zwischenablage ist nicht verfügbar.</source>
        <translation>The clipboard is not available.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm.</source>
        <translation>The window fills the whole screen.</translation>
    </message>
    <message>
        <source>Alle Fenster so groß (%1 bis %2 %).</source>
        <translation>Every window this large (%1 to %2 %).</translation>
    </message>
    <message>
        <source>PROZENT</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>Die Sprache: de oder en.</source>
        <translation>The language: de or en.</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster des Werkzeugs (%1).</source>
        <translation>Opens a window of the tool (%1).</translation>
    </message>
    <message>
        <source>Setzt ein Feld des Werkzeugs; mehrmals möglich.</source>
        <translation>Sets a field of the tool; may be repeated.</translation>
    </message>
    <message>
        <source>FELD=WERT</source>
        <translation>FIELD=VALUE</translation>
    </message>
    <message>
        <source>Das Werkzeug zeichnet gleich.</source>
        <translation>The tool draws at once.</translation>
    </message>
    <message>
        <source>Zeichnet Kurven Schritt für Schritt.</source>
        <translation>Draws curves step by step.</translation>
    </message>
    <message>
        <source>unterricht.kurvix</source>
        <translation>lesson.kurvix</translation>
    </message>
    <message>
        <source>Der Unterricht, der sich öffnet.</source>
        <translation>The lesson to open.</translation>
    </message>
    <message>
        <source>[unterricht.kurvix]</source>
        <translation>[lesson.kurvix]</translation>
    </message>
    <message>
        <source>Nur ein Unterricht auf einmal: %1</source>
        <translation>Only one lesson at a time: %1</translation>
    </message>
    <message>
        <source>--language: „%1“ ist weder de noch en</source>
        <translation>--language: “%1” is neither de nor en</translation>
    </message>
    <message>
        <source>--zoom: „%1“ ist keine Prozentzahl von %2 bis %3</source>
        <translation>--zoom: “%1” is no percentage from %2 to %3</translation>
    </message>
    <message>
        <source>--set und --draw gelten dem Werkzeug von --tool</source>
        <translation>--set and --draw apply to the tool of --tool</translation>
    </message>
    <message>
        <source>--tool: kein Werkzeug „%1“ (es gibt %2)</source>
        <translation>--tool: no tool “%1” (there are %2)</translation>
    </message>
    <message>
        <source>--set: „%1“ ist nicht FELD=WERT</source>
        <translation>--set: “%1” is not FIELD=VALUE</translation>
    </message>
    <message>
        <source>Zeichnet die Kurve des ersten Fensters der Datei IN als PNG-Bild OUT von SIZE Pixeln, ohne Fenster.</source>
        <translation>Draws the curve of the first window of the file IN as the PNG picture OUT of SIZE pixels, without a window.</translation>
    </message>
    <message>
        <source>--thumbnail: IN OUT SIZE, SIZE von 1 bis %1</source>
        <translation>--thumbnail: IN OUT SIZE, SIZE from 1 to %1</translation>
    </message>
    <message>
        <source>Nennt die Felder des Werkzeugs, die --set setzt.</source>
        <translation>Lists the fields of the tool that --set sets.</translation>
    </message>
    <message>
        <source>Alle Optionen: %1 --help</source>
        <translation>All options: %1 --help</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --%2</source>
        <translation>--%1 only goes together with --%2</translation>
    </message>
    <message>
        <source>--%1 geht nicht zusammen mit --%2</source>
        <translation>--%1 does not go together with --%2</translation>
    </message>
    <message>
        <source>--help-fields: kein Werkzeug „%1“ (es gibt %2)</source>
        <translation>--help-fields: no tool “%1” (there are %2)</translation>
    </message>
    <message>
        <source>--set: %1 hat kein Feld „%2“ (es gibt %3)</source>
        <translation>--set: %1 has no field “%2” (there are %3)</translation>
    </message>
</context>
<context>
    <name>CommandLineRun</name>
    <message>
        <source>Die Felder von %1 für --set FELD=WERT, mit ihren Startwerten:</source>
        <translation>The fields of %1 for --set FIELD=VALUE, with their start values:</translation>
    </message>
</context>
<context>
    <name>CosPhiCompensationGroup</name>
    <message>
        <source>Kompensation</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>Der Ohm&apos;sche Widerstand braucht keine Kompensation: er nimmt keine Blindleistung auf.</source>
        <translation>The ohmic resistor needs no compensation: it takes no reactive power.</translation>
    </message>
    <message>
        <source>Ohne Wirkleistung (P = 0) bleibt cos φ bei 0, was man auch parallel schaltet: ein Ziel-cos φ hat hier keinen Sinn.</source>
        <translation>Without active power (P = 0) cos φ stays 0, whatever is connected in parallel: a target cos φ means nothing here.</translation>
    </message>
    <message>
        <source>Kondensator C</source>
        <translation>Capacitor C</translation>
    </message>
    <message>
        <source>Ziel-cos φ</source>
        <translation>Target cos φ</translation>
    </message>
    <message>
        <source>Kompensieren</source>
        <translation>Compensate</translation>
    </message>
    <message>
        <source>vorher</source>
        <translation>before</translation>
    </message>
    <message>
        <source>nachher</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Netzstrom</source>
        <translation>Line current</translation>
    </message>
    <message>
        <source>Den Strom der Zuleitung bei jedem Lauf gestrichelt mitzeichnen</source>
        <translation>Draw the current in the supply line, dashed, with every run</translation>
    </message>
    <message>
        <source>Die Last erreicht den Ziel-cos φ schon: nichts hinzugefügt.</source>
        <translation>The load reaches the target cos φ already: nothing added.</translation>
    </message>
    <message>
        <source>Spule L</source>
        <translation>Coil L</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 vorher</source>
        <translation>%1 before</translation>
    </message>
    <message>
        <source>%1 nachher</source>
        <translation>%1 after</translation>
    </message>
    <message>
        <source>%1 induktiv</source>
        <translation>%1 inductive</translation>
    </message>
    <message>
        <source>%1 kapazitiv</source>
        <translation>%1 capacitive</translation>
    </message>
    <message>
        <source>eine Spule unter %1 mH schlösse das Netz kurz</source>
        <translation>a coil below %1 mH would short the mains</translation>
    </message>
</context>
<context>
    <name>CosPhiExample</name>
    <message>
        <source>45° induktiv</source>
        <translation>45° inductive</translation>
    </message>
    <message>
        <source>45° kapazitiv</source>
        <translation>45° capacitive</translation>
    </message>
</context>
<context>
    <name>CosPhiPanel</name>
    <message>
        <source>Die geänderten Einstellungen gelten ab dem nächsten Lauf.</source>
        <translation>The changed settings take effect with the next run.</translation>
    </message>
    <message>
        <source>Die Kurven zeigen noch den letzten Lauf: φ = %1, Ieff = %2.</source>
        <translation>The waves still show the last run: φ = %1, Ieff = %2.</translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Leistungsdreieck</source>
        <translation>Power triangle</translation>
    </message>
    <message>
        <source>Maßstab je Kästchen</source>
        <translation>Scale per grid square</translation>
    </message>
    <message>
        <source>Mittelwert P</source>
        <translation>Mean P</translation>
    </message>
    <message>
        <source>Nach jedem vollständigen Lauf eine gestrichelte Linie beim Mittelwert der Leistung</source>
        <translation>After every complete run, a dashed line at the mean of the power</translation>
    </message>
    <message>
        <source>Werte bei %1 V, %2 Hz</source>
        <translation>Values at %1 V, %2 Hz</translation>
    </message>
    <message>
        <source>Strom: %1 % Amplitude entspricht %2 Scheitelwert</source>
        <translation>Current: %1 % amplitude is a peak of %2</translation>
    </message>
    <message>
        <source>%1 induktiv</source>
        <translation>%1 inductive</translation>
    </message>
    <message>
        <source>%1 kapazitiv</source>
        <translation>%1 capacitive</translation>
    </message>
    <message>
        <source>%1 ohmsch</source>
        <translation>%1 resistive</translation>
    </message>
    <message>
        <source>Werte verdecken</source>
        <translation>Cover values</translation>
    </message>
    <message>
        <source>Die Werte zeigen „?“, bis man sie anklickt oder „Aufdecken“ drückt</source>
        <translation>The values show “?” until they are clicked or “Uncover” is pressed</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Uncover</translation>
    </message>
    <message>
        <source>Kompensation</source>
        <translation>Compensation</translation>
    </message>
</context>
<context>
    <name>CosPhiPhasorDiagram</name>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Netz</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>CosPhiPowerTriangle</name>
    <message>
        <source>Leistungsdreieck</source>
        <translation>Power triangle</translation>
    </message>
    <message>
        <source>Netz</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>CycloidExample</name>
    <message>
        <source>Kardioide</source>
        <translation>Cardioid</translation>
    </message>
    <message>
        <source>Nephroide</source>
        <translation>Nephroid</translation>
    </message>
    <message>
        <source>Astroide</source>
        <translation>Astroid</translation>
    </message>
    <message>
        <source>Deltoide</source>
        <translation>Deltoid</translation>
    </message>
    <message>
        <source>Verlängerte Zykloide</source>
        <translation>Prolate cycloid</translation>
    </message>
    <message>
        <source>Verkürzte Zykloide</source>
        <translation>Curtate cycloid</translation>
    </message>
</context>
<context>
    <name>DrawingHalt</name>
    <message>
        <source>Anhalten</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single Step</translation>
    </message>
    <message>
        <source> – angehalten</source>
        <translation> – halted</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>The folder “%1” may not be written to.</translation>
    </message>
    <message>
        <source>Das System nannte keinen Grund.</source>
        <translation>The system gave no reason.</translation>
    </message>
</context>
<context>
    <name>FileTarget</name>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine Pipe</source>
        <translation>a pipe</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Diese Datei gibt es nicht.</source>
        <translation>This file does not exist.</translation>
    </message>
    <message>
        <source>Das ist %1, keine gewöhnliche Datei.</source>
        <translation>This is %1, not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %L1 MiB.</source>
        <translation>The file is larger than %L1 MiB.</translation>
    </message>
    <message>
        <source>Das ist %1, keine gewöhnliche Datei; dorthin wird nichts geschrieben.</source>
        <translation>This is %1, not a regular file; nothing is written there.</translation>
    </message>
    <message>
        <source>Kein freier Speicherplatz.</source>
        <translation>No space left on the disk.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kurvix – Anleitung</source>
        <translation>Kurvix – Manual</translation>
    </message>
</context>
<context>
    <name>INFO_vo</name>
    <message>
        <source>Systemresourcen:</source>
        <translation>System resources:</translation>
    </message>
    <message>
        <source>Freier Speicher:</source>
        <translation>Free memory:</translation>
    </message>
    <message>
        <source>SCHLIESSEN</source>
        <translation>CLOSE</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Version  </source>
        <translation>Version  </translation>
    </message>
    <message>
        <source>Informationen über das Programm  &apos;Kurvix&apos; </source>
        <translation>About the program  &apos;Kurvix&apos; </translation>
    </message>
    <message>
        <source>%1 KB frei</source>
        <translation>%1 KB free</translation>
    </message>
    <message>
        <source>%1 % frei</source>
        <translation>%1 % free</translation>
    </message>
</context>
<context>
    <name>LessonDialogs</name>
    <message>
        <source>Kurvix-Unterricht (*.%1)</source>
        <translation>Kurvix lesson (*.%1)</translation>
    </message>
    <message>
        <source>Unterricht öffnen</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>Unterricht speichern</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>Unterricht</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Der Unterricht „%1“ wurde geändert. Die Änderungen speichern?</source>
        <translation>The lesson “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Trotzdem öffnen</source>
        <translation>Open Anyway</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Ein Unterricht hat höchstens %L1 Fenster; offen sind %L2.</source>
        <translation>A lesson has at most %L1 windows; %L2 are open.</translation>
    </message>
</context>
<context>
    <name>LessonReader</name>
    <message>
        <source>Fenster %1 (%2)</source>
        <translation>Window %1 (%2)</translation>
    </message>
    <message>
        <source>kein JSON: %1 in Zeile %2, Spalte %3</source>
        <translation>not JSON: %1 in line %2, column %3</translation>
    </message>
    <message>
        <source>keine Unterrichtsdatei von Kurvix</source>
        <translation>not a Kurvix lesson file</translation>
    </message>
    <message>
        <source>aus einer neueren Version von Kurvix (Format %1, dieses Programm liest bis %2)</source>
        <translation>from a newer version of Kurvix (format %1, this program reads up to %2)</translation>
    </message>
    <message>
        <source>Zoom: „%1“ ist keine Prozentzahl</source>
        <translation>Zoom: “%1” is not a percentage</translation>
    </message>
    <message>
        <source>Darstellung: „%1“ ist keine von %2</source>
        <translation>Display: “%1” is none of %2</translation>
    </message>
    <message>
        <source>Linienstärke: „%1“ liegt nicht zwischen %2 und %3</source>
        <translation>Line width: “%1” is not between %2 and %3</translation>
    </message>
    <message>
        <source>%1: „%2“ ist weder an noch aus</source>
        <translation>%1: “%2” is neither on nor off</translation>
    </message>
    <message>
        <source>%1: Zustand „%2“ ist keiner von normal, maximised, minimised</source>
        <translation>%1: state “%2” is none of normal, maximised, minimised</translation>
    </message>
    <message>
        <source>%1: kein Feld „%2“</source>
        <translation>%1: no field “%2”</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>eine Gruppe von Werten</source>
        <translation>a group of values</translation>
    </message>
    <message>
        <source>ein leerer Wert</source>
        <translation>an empty value</translation>
    </message>
    <message>
        <source>Helles Bild</source>
        <translation>Light Picture</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Die Liste der Fenster lässt sich nicht lesen.</source>
        <translation>The list of windows cannot be read.</translation>
    </message>
    <message>
        <source>Fenster %1: nennt kein Werkzeug</source>
        <translation>Window %1: names no tool</translation>
    </message>
    <message>
        <source>Fenster %1: kein Werkzeug „%2“</source>
        <translation>Window %1: no tool “%2”</translation>
    </message>
    <message>
        <source>%1: der Platz ist kein Rechteck aus ganzen Bildpunkten; das Fenster öffnet sich, wo sein Werkzeug es öffnet</source>
        <translation>%1: the place is no rectangle of whole pixels; the window opens where its tool opens it</translation>
    </message>
    <message>
        <source>%1, Zeichnen beim Öffnen: „%2“ ist weder an noch aus</source>
        <translation>%1, drawing on opening: “%2” is neither on nor off</translation>
    </message>
    <message>
        <source>%1, Ton: „%2“ ist weder an noch aus</source>
        <translation>%1, sound: “%2” is neither on nor off</translation>
    </message>
    <message>
        <source>%1, Ton zum Oszilloskop: „%2“ ist weder an noch aus</source>
        <translation>%1, sound to oscilloscope: “%2” is neither on nor off</translation>
    </message>
    <message>
        <source>%1, %2: %3 kann kein Feld halten</source>
        <translation>%1, %2: %3 cannot be held by a field</translation>
    </message>
    <message>
        <source>%L1 Fenster, mehr als die %L2, die ein Unterricht haben kann</source>
        <translation>%L1 windows, more than the %L2 a lesson can have</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>unbenannt</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Unterricht öffnen</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht öffnen:</source>
        <translation>%1 cannot be opened:</translation>
    </message>
    <message>
        <source>In %1 lässt sich nicht alles verwenden:</source>
        <translation>Not everything in %1 can be used:</translation>
    </message>
    <message>
        <source>Unterricht</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Unterricht speichern</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1 gibt es nicht mehr; der Unterricht ist aus der Liste genommen.</source>
        <translation>%1 is gone; the lesson has been taken off the list.</translation>
    </message>
    <message>
        <source>Fenster und Felder, die dieses Programm nicht kennt, bleiben beim Speichern unverändert in der Datei.</source>
        <translation>Windows and fields this program does not know stay in the file unchanged when it is saved.</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>Freie Software: GNU GPL, Version 3 oder später</source>
        <translation>Free software: GNU GPL, version 3 or later</translation>
    </message>
    <message>
        <source>Lizenz %1: GNU GPL Version 3 oder später &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.</source>
        <translation>License %1: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</translation>
    </message>
</context>
<context>
    <name>LissajousExample</name>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>1 : 2</source>
        <translation>1 : 2</translation>
    </message>
    <message>
        <source>2 : 3</source>
        <translation>2 : 3</translation>
    </message>
    <message>
        <source>3 : 4</source>
        <translation>3 : 4</translation>
    </message>
</context>
<context>
    <name>ParabelExample</name>
    <message>
        <source>Normalparabel</source>
        <translation>Standard parabola</translation>
    </message>
    <message>
        <source>Verschobene Parabel</source>
        <translation>Shifted parabola</translation>
    </message>
    <message>
        <source>Kubische Parabel</source>
        <translation>Cubic parabola</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Diese Zeichnung lässt sich nicht als Ton speichern.</source>
        <translation>This drawing cannot be saved as a sound.</translation>
    </message>
    <message>
        <source>Der Ton wird gespeichert …</source>
        <translation>Saving the sound …</translation>
    </message>
    <message>
        <source>Der Ton konnte nicht in der Datei „%1“ gespeichert werden.

%2</source>
        <translation>The sound could not be saved in the file “%1”.

%2</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedruckt werden.

%1</source>
        <translation>The picture could not be printed.

%1</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht auf „%1“ gedruckt werden.

%2</source>
        <translation>The picture could not be printed on “%1”.

%2</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in der Datei „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved in the file “%1”.

%2</translation>
    </message>
    <message>
        <source>Diese Zeichnung lässt sich nicht als Animation speichern.</source>
        <translation>This drawing cannot be saved as an animation.</translation>
    </message>
    <message>
        <source>Die Animation wird gespeichert …</source>
        <translation>Saving the animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht in der Datei „%1“ gespeichert werden.

%2</source>
        <translation>The animation could not be saved in the file “%1”.

%2</translation>
    </message>
</context>
<context>
    <name>PictureDialogs</name>
    <message>
        <source>WAV-Tondateien (*.wav)</source>
        <translation>WAV sound files (*.wav)</translation>
    </message>
    <message>
        <source>Als Ton speichern</source>
        <translation>Save as Sound</translation>
    </message>
    <message>
        <source>Auf diesem Rechner ist kein Drucker eingerichtet. In den Einstellungen von Windows lässt sich einer hinzufügen, auch einer, der in eine PDF-Datei druckt.</source>
        <translation>No printer is set up on this computer. Windows&apos;s settings can add one, also one that prints into a PDF file.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bilder (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Als SVG speichern</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>GIF-Animationen (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>MP4-Videos (*.mp4)</source>
        <translation>MP4 videos (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Videos (*.webm)</source>
        <translation>WebM videos (*.webm)</translation>
    </message>
    <message>
        <source>Als Animation speichern</source>
        <translation>Save as Animation</translation>
    </message>
</context>
<context>
    <name>PictureEntries</name>
    <message>
        <source>Als Ton speichern …</source>
        <translation>Save as Sound …</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save Picture …</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Als SVG speichern …</source>
        <translation>Save as SVG …</translation>
    </message>
    <message>
        <source>Als Animation speichern …</source>
        <translation>Save as Animation …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Helles Bild</source>
        <translation>Light Picture</translation>
    </message>
</context>
<context>
    <name>PrintedPicture</name>
    <message>
        <source>Es ist kein Drucker da.</source>
        <translation>There is no printer.</translation>
    </message>
    <message>
        <source>Der Drucker nahm den Auftrag nicht an.</source>
        <translation>The printer did not accept the job.</translation>
    </message>
</context>
<context>
    <name>RlcExample</name>
    <message>
        <source>Reihenschwingkreis in Resonanz</source>
        <translation>Series resonant circuit at resonance</translation>
    </message>
    <message>
        <source>Spannungsüberhöhung</source>
        <translation>Voltage magnification</translation>
    </message>
    <message>
        <source>Parallelschwingkreis (Sperrkreis)</source>
        <translation>Parallel resonant circuit (band-stop)</translation>
    </message>
    <message>
        <source>RC-Tiefpass</source>
        <translation>RC low-pass filter</translation>
    </message>
    <message>
        <source>Spule mit Wicklungswiderstand</source>
        <translation>Coil with winding resistance</translation>
    </message>
</context>
<context>
    <name>RlcPanel</name>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Resonanz</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>Ein Kästchen</source>
        <translation>One grid square</translation>
    </message>
    <message>
        <source>Werte verdecken</source>
        <translation>Cover values</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Uncover</translation>
    </message>
    <message>
        <source>Güte</source>
        <translation>Quality factor</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source> (induktiv)</source>
        <translation> (inductive)</translation>
    </message>
    <message>
        <source> (kapazitiv)</source>
        <translation> (capacitive)</translation>
    </message>
    <message>
        <source>Nichts begrenzt den Strom: er wächst ohne Grenze.</source>
        <translation>Nothing limits the current: it grows without bound.</translation>
    </message>
    <message>
        <source>Die Schaltung sperrt: es fließt kein Strom.</source>
        <translation>The circuit blocks: no current flows.</translation>
    </message>
</context>
<context>
    <name>RlcPhasorDiagram</name>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
</context>
<context>
    <name>RlcResonanceView</name>
    <message>
        <source>Resonanzkurve</source>
        <translation>Resonance curve</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>f₀ = %1, ausserhalb des Bereichs</source>
        <translation>f₀ = %1, outside the range</translation>
    </message>
    <message>
        <source>Strom I über der Frequenz f, %1 bis %2</source>
        <translation>Current I against the frequency f, %1 to %2</translation>
    </message>
    <message>
        <source>Scheinwiderstand |Z| über der Frequenz f, %1 bis %2</source>
        <translation>Impedance |Z| against the frequency f, %1 to %2</translation>
    </message>
    <message>
        <source>bei f = %1: %2</source>
        <translation>at f = %1: %2</translation>
    </message>
    <message>
        <source>Bandbreite %1</source>
        <translation>bandwidth %1</translation>
    </message>
</context>
<context>
    <name>SoundEntries</name>
    <message>
        <source>Ton</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Ton zum Oszilloskop</source>
        <translation>Sound to oscilloscope</translation>
    </message>
    <message>
        <source>Kein Ton: %1</source>
        <translation>No sound: %1</translation>
    </message>
    <message>
        <source>Kein Ton: Es ist kein Tonausgabegerät da.</source>
        <translation>No sound: there is no sound output device.</translation>
    </message>
    <message>
        <source>Kein Ton: Das Tonausgabegerät spielt nicht.</source>
        <translation>No sound: the sound output device does not play.</translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>Diese Zeichnung hat mehr als %L1 Linien; so lang wird keine Tondatei. Bitte weniger Durchläufe wählen.</source>
        <translation>This drawing has more than %L1 lines, too many for a sound file. Please choose fewer runs.</translation>
    </message>
    <message>
        <source>Wie gezeichnet dauert diese Zeichnung länger als %L1 s; so lang wird keine Tondatei. Bitte weniger Durchläufe wählen.</source>
        <translation>As drawn, this drawing takes longer than %L1 s, too long for a sound file. Please choose fewer runs.</translation>
    </message>
</context>
<context>
    <name>SoundSupport</name>
    <message>
        <source>Dieses Kurvix wurde ohne Ton gebaut.</source>
        <translation>This Kurvix was built without sound.</translation>
    </message>
    <message>
        <source>Das Ton-Modul „%1“ ließ sich nicht laden: %2</source>
        <translation>The sound plugin “%1” could not be loaded: %2</translation>
    </message>
    <message>
        <source>Das Ton-Modul „%1“ ist nicht installiert (gesucht in: %2).</source>
        <translation>The sound plugin “%1” is not installed (looked in: %2).</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Dialog Caption</source>
        <translation>Dialog Caption</translation>
    </message>
    <message>
        <source>Kurvix  ·  Version %1  ·  Quarnholt</source>
        <translation>Kurvix  ·  Version %1  ·  Quarnholt</translation>
    </message>
</context>
<context>
    <name>SvgFile</name>
    <message>
        <source>Gezeichnet mit %1</source>
        <translation>Drawn with %1</translation>
    </message>
    <message>
        <source>Die SVG-Datei ließ sich nicht anlegen.</source>
        <translation>The SVG file could not be created.</translation>
    </message>
</context>
<context>
    <name>Thumbnail</name>
    <message>
        <source>kein Fenster</source>
        <translation>no window</translation>
    </message>
    <message>
        <source>keine Zeichenfläche</source>
        <translation>no drawing surface</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG schreiben.</source>
        <translation>The picture could not be made into a PNG.</translation>
    </message>
</context>
<context>
    <name>VideoSupport</name>
    <message>
        <source>Das Video-Modul „%1“ ließ sich nicht laden: %2</source>
        <translation>The video plugin “%1” could not be loaded: %2</translation>
    </message>
    <message>
        <source>Das Video-Modul „%1“ ist nicht installiert (gesucht in: %2).</source>
        <translation>The video plugin “%1” is not installed (looked in: %2).</translation>
    </message>
</context>
<context>
    <name>ccCosPhi</name>
    <message>
        <source>ωt = %1°   t = %2 ms</source>
        <translation>ωt = %1°   t = %2 ms</translation>
    </message>
    <message>
        <source>   u = %1 V</source>
        <translation>   u = %1 V</translation>
    </message>
    <message>
        <source>   i = %1 A</source>
        <translation>   i = %1 A</translation>
    </message>
    <message>
        <source>   p = %1 W</source>
        <translation>   p = %1 W</translation>
    </message>
    <message>
        <source>   i Netz = %1 A</source>
        <translation>   i line = %1 A</translation>
    </message>
</context>
<context>
    <name>ccOszillograph</name>
    <message>
        <source>Messwert kopieren</source>
        <translation>Copy Measurement</translation>
    </message>
    <message>
        <source>x = %1   y = %2</source>
        <translation>x = %1   y = %2</translation>
    </message>
</context>
<context>
    <name>ccParabel</name>
    <message>
        <source>%1   Kurve: y = %2</source>
        <translation>%1   curve: y = %2</translation>
    </message>
</context>
<context>
    <name>ccRLCKreis</name>
    <message>
        <source>t = %1 ms</source>
        <translation>t = %1 ms</translation>
    </message>
    <message>
        <source>   u = %1 V</source>
        <translation>   u = %1 V</translation>
    </message>
    <message>
        <source>   i = %1 A</source>
        <translation>   i = %1 A</translation>
    </message>
</context>
<context>
    <name>dtaCosPhi</name>
    <message>
        <source>Spannung, Strom und Leistung</source>
        <translation>Voltage, current and power</translation>
    </message>
    <message>
        <source>Spannung und Strom</source>
        <translation>Voltage and current</translation>
    </message>
    <message>
        <source>Spannung und Leistung</source>
        <translation>Voltage and power</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>am Ohm&apos;schen Widerstand</source>
        <translation>at the ohmic resistor</translation>
    </message>
    <message>
        <source>an der idealen Spule</source>
        <translation>at the ideal coil</translation>
    </message>
    <message>
        <source>am idealen Kondensator</source>
        <translation>at the ideal capacitor</translation>
    </message>
    <message>
        <source>an einer induktiven Last</source>
        <translation>at an inductive load</translation>
    </message>
    <message>
        <source>an einer kapazitiven Last</source>
        <translation>at a capacitive load</translation>
    </message>
    <message>
        <source>%1 %2, φ = %3</source>
        <translation>%1 %2, φ = %3</translation>
    </message>
</context>
<context>
    <name>dtaCosPhi_vo</name>
    <message>
        <source>Demo Blindleistung / Phasenwinkel</source>
        <translation>Reactive Power / Phase Angle Demo</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Ohm&apos;scher Widerstand</source>
        <translation>Ohmic resistor</translation>
    </message>
    <message>
        <source>Ideale Spule</source>
        <translation>Ideal inductor</translation>
    </message>
    <message>
        <source>Idealer Kondensator</source>
        <translation>Ideal capacitor</translation>
    </message>
    <message>
        <source>Phasenwinkel Cos-Phi</source>
        <translation>Phase angle cos phi</translation>
    </message>
    <message>
        <source> Anzeige </source>
        <translation> Show </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>niedrig Widerstand hoch</source>
        <translation>low resistance high</translation>
    </message>
    <message>
        <source>  niedrig     Widerstand       hoch</source>
        <translation>  low       Resistance        high</translation>
    </message>
    <message>
        <source>Loschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zeichnungs Geschwindigkeit</source>
        <translation>Drawing speed</translation>
    </message>
</context>
<context>
    <name>dtaCycloide</name>
    <message>
        <source>Hypocycloide, Rollkreis %1, Festkreis %2</source>
        <translation>Hypocycloid, rolling circle %1, fixed circle %2</translation>
    </message>
    <message>
        <source>Epicycloide, Rollkreis %1, Festkreis %2</source>
        <translation>Epicycloid, rolling circle %1, fixed circle %2</translation>
    </message>
    <message>
        <source>Cycloide, Rollkreis %1</source>
        <translation>Cycloid, rolling circle %1</translation>
    </message>
    <message>
        <source>Keine Kurve</source>
        <translation>No curve</translation>
    </message>
    <message>
        <source>%1, Durchlauf %2 von %3</source>
        <translation>%1, run %2 of %3</translation>
    </message>
</context>
<context>
    <name>dtaCycloide_vo</name>
    <message>
        <source>Cycloiden</source>
        <translation>Cycloids</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Festkreis</source>
        <translation>Fixed circle</translation>
    </message>
    <message>
        <source>Rollkreis</source>
        <translation>Rolling circle</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pause (msec)</source>
        <translation>Pause (ms)</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Durchläufe</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Aktueller Durchlauf</source>
        <translation>Current run</translation>
    </message>
    <message>
        <source>Mit Rollkreis</source>
        <translation>Show rolling circle</translation>
    </message>
    <message>
        <source>Mit Festkreis</source>
        <translation>Show fixed circle</translation>
    </message>
    <message>
        <source>Kreis aussen (Epicycloide)</source>
        <translation>Outside the circle (epicycloid)</translation>
    </message>
    <message>
        <source>Kreis innen (Hypocycloide)</source>
        <translation>Inside the circle (hypocycloid)</translation>
    </message>
    <message>
        <source>Auf der Ebene (Cycloide)</source>
        <translation>On a straight line (cycloid)</translation>
    </message>
</context>
<context>
    <name>dtaLissajous</name>
    <message>
        <source>Lissajous-Figur %1 : %2, Phase %3°</source>
        <translation>Lissajous figure %1 : %2, phase %3°</translation>
    </message>
</context>
<context>
    <name>dtaLissajous_vo</name>
    <message>
        <source>Demo Lissajous Figuren</source>
        <translation>Lissajous Figures Demo</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Amplitude X (%)</source>
        <translation>Amplitude X (%)</translation>
    </message>
    <message>
        <source>Amplitude Y (%)</source>
        <translation>Amplitude Y (%)</translation>
    </message>
    <message>
        <source>Phasenwinkel Schrittweite</source>
        <translation>Phase step</translation>
    </message>
    <message>
        <source>Kreisdurchläufe</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Frequenz X</source>
        <translation>Frequency X</translation>
    </message>
    <message>
        <source>Frequenz Y</source>
        <translation>Frequency Y</translation>
    </message>
    <message>
        <source>Pause (msec)</source>
        <translation>Pause (ms)</translation>
    </message>
</context>
<context>
    <name>dtaParabel</name>
    <message>
        <source>Kubische Parabel %1</source>
        <translation>Cubic parabola %1</translation>
    </message>
    <message>
        <source>Parabel %1</source>
        <translation>Parabola %1</translation>
    </message>
</context>
<context>
    <name>dtaParabel_vo</name>
    <message>
        <source>Parabeln </source>
        <translation>Parabolas </translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Automatisch Zeichnen</source>
        <translation>Draw automatically</translation>
    </message>
    <message>
        <source>Exponent Z=2</source>
        <translation>Exponent Z=2</translation>
    </message>
    <message>
        <source>Exponent Z=3</source>
        <translation>Exponent Z=3</translation>
    </message>
</context>
<context>
    <name>dtaRLCKreis</name>
    <message>
        <source>Teilströme</source>
        <translation>Part currents</translation>
    </message>
    <message>
        <source>Teilspannungen</source>
        <translation>Part voltages</translation>
    </message>
    <message>
        <source>Reihenschaltung</source>
        <translation>Series circuit</translation>
    </message>
    <message>
        <source>Parallelschaltung</source>
        <translation>Parallel circuit</translation>
    </message>
    <message>
        <source>%1 aus %2, %3 V, %4 Hz: φ = %5</source>
        <translation>%1 of %2, %3 V, %4 Hz: φ = %5</translation>
    </message>
</context>
<context>
    <name>dtaRLCKreis_vo</name>
    <message>
        <source>Wechselstromkreis mit R, L und C</source>
        <translation>AC circuit with R, L and C</translation>
    </message>
    <message>
        <source>Schaltung</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Reihenschaltung</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Parallelschaltung</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Bauteile</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Widerstand R</source>
        <translation>Resistor R</translation>
    </message>
    <message>
        <source>Spule L</source>
        <translation>Coil L</translation>
    </message>
    <message>
        <source>Induktivität L</source>
        <translation>Inductance L</translation>
    </message>
    <message>
        <source>Kondensator C</source>
        <translation>Capacitor C</translation>
    </message>
    <message>
        <source>Kapazität C</source>
        <translation>Capacitance C</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Spannung U</source>
        <translation>Voltage U</translation>
    </message>
    <message>
        <source>Frequenz f</source>
        <translation>Frequency f</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Teilspannungen</source>
        <translation>Part voltages</translation>
    </message>
    <message>
        <source>Zeichnungs Geschwindigkeit</source>
        <translation>Drawing speed</translation>
    </message>
    <message>
        <source>Resonanzkurve</source>
        <translation>Resonance curve</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Frequenz durchfahren</source>
        <translation>Sweep frequency</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>gui::Control</name>
    <message>
        <source>hält keine Einstellung</source>
        <translation>holds no setting</translation>
    </message>
    <message>
        <source>„%1“ ist weder an noch aus</source>
        <translation>“%1” is neither on nor off</translation>
    </message>
    <message>
        <source>„%1“ ist keine der Wahlen %2</source>
        <translation>“%1” is none of the choices %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Text</source>
        <translation>“%1” is no text</translation>
    </message>
    <message>
        <source>„%1“ hat mehr als eine Zeile</source>
        <translation>“%1” has more than one line</translation>
    </message>
    <message>
        <source>„%1“ ist länger, als das Feld fasst</source>
        <translation>“%1” is longer than the field holds</translation>
    </message>
    <message>
        <source>„%1“ nimmt das Feld nicht an</source>
        <translation>the field does not take “%1”</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>%1 liegt nicht zwischen %2 und %3</source>
        <translation>%1 is not between %2 and %3</translation>
    </message>
    <message>
        <source>kein Feld mit Einstellung</source>
        <translation>no field with a setting</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
</context>
<context>
    <name>gui::VerticalSpinner</name>
    <message>
        <source>%1 erhöhen</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>%1 verringern</source>
        <translation>Decrease %1</translation>
    </message>
</context>
</TS>
