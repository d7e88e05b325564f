<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppMenu</name>
    <message>
        <source>B&amp;eenden	ALT+F4</source>
        <translation>E&amp;xit	ALT+F4</translation>
    </message>
    <message>
        <source>Cycloide</source>
        <translation>Cycloids</translation>
    </message>
    <message>
        <source>Parabel</source>
        <translation>Parabolas</translation>
    </message>
    <message>
        <source>Lissajous</source>
        <translation>Lissajous</translation>
    </message>
    <message>
        <source>Cosinus Phi</source>
        <translation>Cosine Phi</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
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
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Kurvix mit Custom Controls</source>
        <translation>Kurvix with Custom Controls</translation>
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
        <source>Informationen über das Programm  'Kurvix' </source>
        <translation>About the program  'Kurvix' </translation>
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
        <source>Ohm'scher Widerstand</source>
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
    <name>gui::CustomControl</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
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
        <source>Das Bild konnte nicht in der Datei „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved in the file “%1”.

%2</translation>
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
