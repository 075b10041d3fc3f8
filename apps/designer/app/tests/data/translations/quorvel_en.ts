<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>File (English catalogue)</translation>
    </message>
</context>
</TS>
