<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件</translation>
    </message>
</context>
</TS>
